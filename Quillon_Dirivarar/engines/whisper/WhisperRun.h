// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pipeline/WhisperContextApi.h"
#include "vocab/PersistedEnums.h"

#include <QString>

#include <vector>

// The text and times (hundredths of a second) of one whisper.cpp segment.
struct WhisperSegmentText {
    QString text;
    qint64 t0 = 0;
    qint64 t1 = 0;
};

namespace WhisperRun {

// The rows that a new-segment report makes of its segments (all of them new),
// in milliseconds from the start of the samples handed to the run: with
// inlineBreak or markChar one row of the trimmed texts joined by "\n" or
// " [M] ", else a row per segment with its text as it is; empty texts are
// dropped. A report of two or more segments marks the joined row, or the row
// of its first segment, as wrapped.
std::vector<TranscribedSegment> rowsForNewSegments(const std::vector<WhisperSegmentText>& segments, RWrap wrap);

// The memory the system can hand out at once (MemAvailable), in bytes; 0 when unknown.
quint64 availableMemoryBytes();

} // namespace WhisperRun
