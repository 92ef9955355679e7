// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class Whisper;

// What recognises one window of live audio: the text (empty when nothing was
// heard) and, for the language "auto", the language it detected.
class LiveRecognizer {
public:
    virtual ~LiveRecognizer() = default;
    virtual std::pair<QString, std::optional<QString>>
    transcribe(std::span<const float> samples, const QString& language, bool translate, bool useVAD) = 0;
};

// The recording's whisper.cpp stream context as a recogniser.
class WhisperLiveRecognizer : public LiveRecognizer {
public:
    explicit WhisperLiveRecognizer(std::shared_ptr<Whisper> whisper) : m_whisper(std::move(whisper)) {}
    std::pair<QString, std::optional<QString>> transcribe(std::span<const float> samples, const QString& language,
                                                          bool translate, bool useVAD) override;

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
// Everything here belongs to the one thread that calls feed() (the
// session's whisper worker): the sample buffers, the window count, the lines
// and the line times. Only stop() is called from elsewhere.
class WhisperLiveChunker {
public:
    static constexpr int kSampleRate = 16000;
    static constexpr size_t kCarriedSamples = 5333;

    // now gives the recording clock; report gets every line result, on the
    // feeding thread.
    WhisperLiveChunker(std::shared_ptr<LiveRecognizer> recognizer, LiveChunkerOptions options,
                       std::optional<double> startTime, std::function<double()> now,
                       std::function<void(const LiveLineReport&)> report);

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
    void transcribeWindow(const std::vector<float>& window, bool newLine, bool firstOfLine);

    std::shared_ptr<LiveRecognizer> m_recognizer;
    LiveChunkerOptions m_options;
    std::function<double()> m_now;
    std::function<void(const LiveLineReport&)> m_report;
    std::atomic<bool> m_stopped{false};
    std::vector<float> m_buffer;
    std::vector<float> m_oldBuffer;
    int m_iter = 0;
    QStringList m_transcript{QString()};
    std::optional<QString> m_latestDetectedLang;
    std::optional<double> m_t0Time;
    std::optional<double> m_t1Time;
};
