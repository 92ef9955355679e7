// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

// The steady floor that background music or noise leaves under speech:
// estimated from the quiet stretches of the waveform values, subtracted from
// every value (what lies below it becomes 0), and the rest stretched back up
// when the peaks became much smaller.
namespace BackgroundMusic {

inline constexpr int window = 50, windowStep = 25;
inline constexpr float bucketWidth = 0.001f;
inline constexpr float smallestBaseline = 0.001f;
inline constexpr float maxScale = 2.0f;

// The factor that stretches the values back up after the subtraction: 0.8 x
// maximum / new maximum, at most 2.0, when the new maximum is below half the
// old one; 1 otherwise.
float rescaleFactor(float maximum, float newMaximum);

// Changes the values in place and returns true, or returns false and leaves
// them as they were when there are none or the floor is 0.001 or less.
bool remove(QList<float>& values);

} // namespace BackgroundMusic
