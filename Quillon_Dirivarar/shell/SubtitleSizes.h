// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include <optional>

// The ladders that the keyboard steps subtitle sizes along: the transcript
// table's font size, and the preview subtitle's fixed size or scale.
namespace SubtitleSizes {

inline const QList<qint64> fontSizes{10, 11, 12, 13, 14, 15, 16, 18, 20, 22, 24, 26, 28, 30, 34, 40, 50, 60, 80, 100};
inline const QList<qint64> fontSizesPreviewer{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
inline const QList<double> fontScalePreviewer{0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2,
                                              1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2.0};

// The rung next to the value (up or down); none when the value is on no rung
// or the step would leave the ladder.
std::optional<qint64> step(const QList<qint64>& ladder, qint64 value, bool up);
// The rung next to the one nearest the value (the first of two equally near);
// none at the ends.
std::optional<double> stepScale(double value, bool up);

} // namespace SubtitleSizes
