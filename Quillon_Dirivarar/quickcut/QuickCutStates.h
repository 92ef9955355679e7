// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "media/QCProbeInfo.h"

#include <QString>
#include <QUuid>

// Where the 16 kHz WAV of the session's media stands. A failed preparation
// ends at failed (with its reason kept by the session), from which a retry
// starts again.
enum class CutMediaWavState { notProcess, extractingWav, wavDone, failed };

// Whether the waveform of the current media is drawn yet.
enum class WaveformState { drawing, drawDone };

// The running export action's state, for the batch buttons.
enum class ActionState { normal, running, finished };

// The kind of the running action; the session holds it as optional.
enum class CurrentQCAction { outChunks, outChunksMerge, sendWhisper, chunksStrategy };

// One step of the playhead keys, by case index.
enum class PositionStep { forwardShort = 0, forwardLong = 1, backwardShort = 2, backwardLong = 3 };

// The seconds a step moves the playhead: ±0.1 or ±5.
double positionStepSeconds(PositionStep step);
bool isBackward(PositionStep step);

// A media information line with a new identity (a hyphenated upper-case UUID),
// so that lines with the same label stay apart in a list.
inline QCProbeInfo makeProbeInfo(const QString& name, const QString& value) {
    return QCProbeInfo{name, value, QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()};
}
