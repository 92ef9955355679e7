// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <functional>

// One piece of a recording: silence or speech, in seconds from its start.
struct AudioSegment {
    double startTime = 0;
    double endTime = 0;
    int index = 0; // its place in the list, from 1
    bool isSilence = false;

    bool operator==(const AudioSegment&) const = default;
};

// Cuts a PCM WAV file (16-bit integer or 32-bit float samples; of several
// channels only the first is measured) into silence and speech that alternate
// and together cover it from 0 to its duration. The level of every window of
// 512 frames is the root mean square of its samples at full scale 1.0; a
// window is silent when its level is at most `threshold`. Silences of at
// least `minimumSilence` seconds place cuts on whole seconds inside them; each
// piece between two cuts is silence when more than 85 % of its windows are,
// and neighbours of one kind are joined.
//
// Synchronous, for a worker thread; `progress` (may be empty) is called on
// that thread with the fraction read every 655,360 frames. A file that cannot
// be read, holds no frames or has another sample format gives an empty list;
// so does a minimum that is not a finite number of seconds. The step-by-step
// lines go to the "quillon.silence" debug category.
QList<AudioSegment> detectSilenceSegments(const QString& wavPath, const std::function<void(double)>& progress,
                                          float threshold, double minimumSilence);
