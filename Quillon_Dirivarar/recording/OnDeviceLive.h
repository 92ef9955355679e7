// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recognizers/RecognizerResult.h"
#include "recording/LiveEngine.h"
#include "recording/LiveLines.h"
#include "recording/LiveRuns.h"
#include "subtitles/WordTimestamps.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

class LiveLineWriter;
class SerialWorker;
class RecordPort;
class SessionClock;

// ---- Parakeet -------------------------------------------------------------------------------------

// The streaming values of a Parakeet stream, in seconds.
struct ParakeetStreamConfig {
    double chunkSeconds = 11;
    double hypothesisSeconds = 1;
    double leftContextSeconds = 2;
    double rightContextSeconds = 2;
    double minContextForConfirmation = 10;
    double confirmationThreshold = 0.8;
};

// The frames a buffer of `frames` at `sourceRate` gives at 16 kHz, counted
// in unsigned 32-bit arithmetic (product first, truncated).
uint32_t parakeetOutputCapacity(uint32_t frames, uint32_t sourceRate);

// One update of a stream: the text heard since its last confirmation,
// whether it is confirmed (its line is then closed) and, when the recogniser
// timed its words, where in the stream (seconds from its first sample) they
// were spoken.
struct LiveStreamUpdate {
    QString text;
    bool confirmed = false;
    std::optional<AudioTimeRange> heard;
};

// A streaming recogniser over a whole-window recogniser: every hypothesis
// step the audio since the last confirmation (with its left context, whose
// words are not repeated) is recognised again; once the audio holds the
// confirmation context and the hypothesis stays as it was (or the chunk is
// full), it is confirmed and the stream moves on, keeping the left context.
// Updates are timed from their first word's start to their last word's end.
class ParakeetSlidingStream {
public:
    // Seconds from the start of the audio handed to the recogniser.
    struct Token {
        QString text;
        double start = 0;
        double end = 0;
    };
    struct Heard {
        QString text;
        std::optional<std::vector<Token>> tokens;
    };
    using Recognize = std::function<Heard(std::span<const float> samples)>;

    explicit ParakeetSlidingStream(Recognize recognize, ParakeetStreamConfig config = {});
    QList<LiveStreamUpdate> append(std::span<const float> samples);

private:
    Recognize m_recognize;
    ParakeetStreamConfig m_config;
    std::vector<float> m_left;
    std::vector<float> m_pending;
    size_t m_sinceHypothesis = 0;
    // Samples appended since the stream began.
    size_t m_appended = 0;
    QString m_previous;
};

// One stream's listening loop: skips empty updates, writes the others as
// its source's line, and ends for good at the first update that comes once
// the session stops.
class LiveStreamListener {
public:
    LiveStreamListener(std::shared_ptr<LiveLineWriter> writer, bool isMic, std::function<bool()> stopping);
    // Whether the loop goes on.
    bool update(const LiveStreamUpdate& update);

private:
    std::shared_ptr<LiveLineWriter> m_writer;
    bool m_isMic;
    std::function<bool()> m_stopping;
    bool m_ended = false;
};

// The Whisper variant's streaming transcriber: each second of new audio that
// is not silent, the unconfirmed audio is transcribed again; segments before
// the last are confirmed (the audio moves past them) and the last one is the
// hypothesis, timed where the engine heard it (seconds from the stream's
// first sample).
class WhisperKitStream {
public:
    static constexpr float kSilenceThreshold = 0.18f;
    static constexpr double kMaxSeconds = 30;
    using Transcribe = std::function<std::optional<EngineTranscription>(std::span<const float> samples)>;

    explicit WhisperKitStream(Transcribe transcribe);
    // The lines the new audio writes.
    QList<LiveLines::HypothesisLines::Write> append(std::span<const float> samples);

private:
    Transcribe m_transcribe;
    std::vector<float> m_buffer;
    // Samples appended since the stream began.
    size_t m_appended = 0;
    size_t m_since = 0;
    LiveLines::HypothesisLines m_lines;
};

// ---- The engines ------------------------------------------------------------------------------------

// What the on-device live engines share: a model loaded off the main thread
// for each session (capture starts once it is there; a model that cannot be
// loaded is shown and leaves the session at modelNotInited), streams fed on
// their own worker thread, and the run dropped at stop with whatever results
// were still on their way.
class OnDeviceLiveEngine : public LiveEngine {
public:
    OnDeviceLiveEngine(RecordPort& port, SessionClock& clock);
    ~OnDeviceLiveEngine() override;

    void start(RecordViewModel& session) override;
    void feed(std::span<const float>, bool) override {}
    void feedSession(RecordViewModel& session, std::span<const float> samples, bool isMic) override;
    void stop(RecordViewModel& session) override;

protected:
    class Run;
    // The session's model file; throws DomainError with the load error.
    virtual QString modelFile(const RecordViewModel& session) const = 0;
    // Loads the model and makes the run's streams; off the main thread. Throws.
    virtual void load(Run& run, const QString& modelFile) = 0;

    RecordPort& m_port;
    SessionClock& m_clock;

private:
    LiveRuns<Run> m_runs;
    // Where stopped runs are let go.
    std::unique_ptr<SerialWorker> m_reaper;
};

// Parakeet live: one sliding stream for the system audio and, when the
// recording keeps the microphone apart, one for the microphone.
class ParakeetLiveEngine : public OnDeviceLiveEngine {
public:
    using OnDeviceLiveEngine::OnDeviceLiveEngine;

protected:
    QString modelFile(const RecordViewModel& session) const override;
    void load(Run& run, const QString& modelFile) override;
};

// The Whisper variant live: a streaming transcriber over the engine that
// hears the session's main source (the application audio, or the microphone
// of a microphone recording) and reports its unconfirmed segment.
class WhisperKitLiveEngine : public OnDeviceLiveEngine {
public:
    using OnDeviceLiveEngine::OnDeviceLiveEngine;
    std::optional<QString> startProblem(const RecordViewModel& session) const override;

protected:
    QString modelFile(const RecordViewModel& session) const override;
    void load(Run& run, const QString& modelFile) override;
};

// 0 to 1: the loudness of samples, -60 dBFS and below being 0.
float liveRelativeEnergy(std::span<const float> samples);
