// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engines/whisper/Whisper.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

// What recognises one window of live audio: the text (empty when nothing was
// heard), for the language "auto" the language it detected, and where in the
// window each segment was spoken.
class LiveRecognizer {
public:
    virtual ~LiveRecognizer() = default;
    virtual WhisperHeard transcribe(std::span<const float> samples, const QString& language, bool translate,
                                    bool useVAD) = 0;
};

// The recording's whisper.cpp stream context as a recogniser.
class WhisperLiveRecognizer : public LiveRecognizer {
public:
    explicit WhisperLiveRecognizer(std::shared_ptr<Whisper> whisper) : m_whisper(std::move(whisper)) {}
    WhisperHeard transcribe(std::span<const float> samples, const QString& language, bool translate,
                            bool useVAD) override;

private:
    std::shared_ptr<Whisper> m_whisper;
};

// One result of a live line: provisional while the line grows, final once.
struct LiveLineReport {
    int index = 0;
    QString text;
    std::optional<double> start;
    std::optional<double> end;
    bool isFinal = false;
    std::optional<QString> detectedLang;
    bool silent = false;
};

struct LiveChunkerOptions {
    int recordSampleChunkSize = 2; // seconds of new audio per window
    int recordSubLenSize = 5;
    std::optional<QString> langStr;
    bool translate2En = false;
    bool whisperVAD = false;
    bool realtime_multi_auto_break = false;
};

// The whisper.cpp live engine of one recording: collects 16 kHz mono samples
// and, each time more than a step of new audio has come, recognises a sliding
// window of recent audio. The text of a window replaces the line in progress;
// every few windows the line is finished and the next one starts with a third
// of a second of audio carried over; a change of the detected language may
// finish a line early. Repetition of the previous line is cut.
//
// A line is timed where its speech was heard: the window's place in the
// recording (the samples fed before it, counted from the recording's first
// sample at startTime) plus the times of the window's first and last
// segments. A line never starts before the previous line's row ended, and a
// window in which nothing was heard spans from there to the window's end.
//
// Everything here belongs to the one thread that calls feed() (the
// session's whisper worker): the sample buffers, the window count, the lines
// and the line times. Only stop() is called from elsewhere.
class WhisperLiveChunker {
public:
    static constexpr int kSampleRate = 16000;
    static constexpr size_t kCarriedSamples = 5333;

    // report gets every line result, on the feeding thread. Without a
    // startTime the lines carry no times.
    WhisperLiveChunker(std::shared_ptr<LiveRecognizer> recognizer, LiveChunkerOptions options,
                       std::optional<double> startTime, std::function<void(const LiveLineReport&)> report);

    void feed(std::span<const float> samples);
    // Windows still queued and windows fed later end without a result.
    void stop() { m_stopped = true; }
    bool stopped() const { return m_stopped.load(); }

    size_t stepSamples() const { return size_t(m_options.recordSampleChunkSize) * kSampleRate; }
    size_t keptWindowSamples() const;
    int lineCycle() const;
    const QStringList& transcript() const { return m_transcript; }
    int iter() const { return m_iter; }

private:
    // The segments of what was heard that the kept text (the heard text
    // without the words the previous line already had) still holds.
    static WhisperHeard keptSegments(const WhisperHeard& heard, const QString& kept);
    void transcribeWindow(const std::vector<float>& window, double windowStart, bool newLine, bool firstOfLine);
    // The line's start and end in the recording's clock for what the window
    // starting windowStart seconds into the recording heard.
    std::pair<std::optional<double>, std::optional<double>> lineTimes(const WhisperHeard& heard, double windowStart,
                                                                      size_t windowSamples) const;

    std::shared_ptr<LiveRecognizer> m_recognizer;
    LiveChunkerOptions m_options;
    std::function<void(const LiveLineReport&)> m_report;
    std::atomic<bool> m_stopped{false};
    std::vector<float> m_buffer;
    std::vector<float> m_oldBuffer;
    int m_iter = 0;
    QStringList m_transcript{QString()};
    std::optional<QString> m_latestDetectedLang;
    std::optional<double> m_startTime;
    // Samples fed since the recording began.
    size_t m_fed = 0;
    // Where the previous line's row ended; the recording's start before the first.
    std::optional<double> m_previousEnd;
    // Where the line in progress was last reported to end.
    std::optional<double> m_lineEnd;
};
