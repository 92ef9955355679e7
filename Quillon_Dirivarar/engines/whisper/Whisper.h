// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <utility>

struct whisper_context;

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

    // The text of all segments joined with nothing between them (empty when
    // nothing was recognised) and, when language is "auto" and a segment came
    // out, the language whisper.cpp detected. useVAD has no effect when the
    // application has no Silero model.
    std::pair<QString, std::optional<QString>> transcribe(std::span<const float> samples, const QString& language,
                                                          bool translate, bool useVAD);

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
