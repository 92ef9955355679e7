// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <utility>
#include <vector>

struct whisper_context;

// What whisper.cpp heard in one piece of audio: the text of all segments
// joined with nothing between them (empty when nothing was recognised), the
// language it detected when asked to, and where each segment was spoken, in
// seconds from the piece's first sample.
struct WhisperHeard {
    struct Segment {
        QString text;
        double t0 = 0;
        double t1 = 0;
    };
    QString text;
    std::optional<QString> detectedLang;
    std::vector<Segment> segments;
};

// The whisper.cpp context of a live recording: loaded once when the recording
// starts, then handed short pieces of captured 16 kHz mono audio one at a
// time. Pieces are decoded with fixed parameters for short audio and nothing
// of one piece carries over to the next. Calls are taken one at a time.
class Whisper {
public:
    // Reads "is_use_gpu" and "latest_flash_attention_stream" (flash attention
    // only on arm64); retries on the CPU when a GPU context fails. Throws
    // WhisperError::couldNotInitializeContext with the path and the reason.
    explicit Whisper(const QString& path);
    ~Whisper();
    Whisper(const Whisper&) = delete;
    Whisper& operator=(const Whisper&) = delete;

    // The language is detected only when it is "auto" and a segment came out.
    // The piece is decoded as one segment whose timestamp tokens mark where
    // its sentences were spoken. useVAD has no effect when the application
    // has no Silero model.
    WhisperHeard transcribe(std::span<const float> samples, const QString& language, bool translate, bool useVAD);

    // One token of a decoded segment: its bytes, or the time it marks.
    struct Token {
        QByteArray bytes;
        std::optional<double> timestamp;
    };
    // The sentences between a segment's timestamp tokens, each from the mark
    // before it to the mark after it; text after the last mark runs to
    // segmentEnd. Whitespace alone between two marks is no sentence.
    static std::vector<WhisperHeard::Segment> timedSegments(const std::vector<Token>& tokens, double segmentStart,
                                                            double segmentEnd);

    // The Silero model's path found at load; empty when the application has none.
    QString fileSilero() const { return m_fileSilero; }

private:
    struct ContextDeleter {
        void operator()(whisper_context* context) const;
    };
    std::unique_ptr<whisper_context, ContextDeleter> m_context;
    QString m_fileSilero;
    std::mutex m_mutex;
};
