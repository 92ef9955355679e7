// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/PersistedEnums.h"

#include <QString>

#include <optional>
#include <vector>

struct RChunk;

// The project's whisper options for one run of the file context, as the
// project view model holds them.
struct WhisperOptions {
    qint64 whisperThreads = 0;
    float whisperBeamSize = -1.0f; // -1 exactly means greedy decoding
    double whisperTemperatureInc = 0.2;
    double whisperEntropyThold = 2.4;
    qint64 whisperNMaxTextContext = 16384;
    bool whisperEnglish = false; // translate into English
    bool whisperSuppressNonSpeechTokens = false;
    bool whisperSuppressSilentAhead = false;
    bool whisperVAD = false;
    RWrap whisperWrap = RWrap::noWrap;
    qint64 whisperSegmentMaxLen = 0; // characters
    QString whisperPrompt;           // only logged: the prompt of a run is its own argument
    qint64 taskT1 = 0;               // where the task stopped, in milliseconds
};

// One row for the pipeline's row writer. Times are in milliseconds from the
// start of the samples handed to the run; the row writer adds the chunk's or
// range's position.
struct WhisperSegmentRow {
    qint64 startMs = 0;
    qint64 endMs = 0;
    QString text;
    bool wrapped = false;          // several segments were joined, or the first of several
    const RChunk* chunk = nullptr; // the chunk of a chunked run
    friend bool operator==(const WhisperSegmentRow&, const WhisperSegmentRow&) = default;
};

// What one run of the file context reads and reports: the project's side of a
// transcription (the pipeline's project view model). Every call comes on the
// thread that runs whisper_full, in order, while the run lasts; an
// implementation living on another thread queues them there itself, which
// keeps the rows in order.
class WhisperRunTarget {
public:
    virtual ~WhisperRunTarget() = default;

    // Read once when the run starts.
    virtual WhisperOptions whisperOptions() const = 0;
    // Asked before each encoder pass and, while whisper.cpp computes, before
    // each step of its graphs: it must be cheap and thread-safe.
    virtual bool isTaskCancelled() const = 0;

    virtual void setCurrentTaskUsingCoreMLModule(bool using_) = 0;
    virtual void addTranscribedSegment(const WhisperSegmentRow& row) = 0;
    // 1 to 100.
    virtual void setWhisperProgress(int percent) = 0;
    virtual void setDetectedLanguage(const QString& code) = 0;
    virtual void setUsingCoreML(bool using_) = 0;
    virtual void whisperEncoderStarted() = 0;
    virtual void whisperRunInterrupted() = 0;
};

// The text and times (hundredths of a second) of one whisper.cpp segment.
struct WhisperSegmentText {
    QString text;
    qint64 t0 = 0;
    qint64 t1 = 0;
};

namespace WhisperRun {

// The rows that a new-segment report makes of its segments (all of them new):
// with inlineBreak or markChar one row of the trimmed texts joined by "\n" or
// " [M] ", else a row per segment with its text as it is; empty texts are
// dropped. A report of two or more segments marks the joined row, or the row
// of its first segment, as wrapped.
std::vector<WhisperSegmentRow> rowsForNewSegments(const std::vector<WhisperSegmentText>& segments, RWrap wrap,
                                                  const RChunk* chunk);

// The memory the system can hand out at once (MemAvailable), in bytes; 0 when unknown.
quint64 availableMemoryBytes();

} // namespace WhisperRun
