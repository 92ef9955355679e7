// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pipeline/WhisperContextApi.h"

#include <QString>

#include <memory>
#include <mutex>
#include <vector>

struct whisper_context;

// One whisper.cpp context for the runs of one transcription task: made from the
// task's model file, used for the whole audio or once per chunk in chunk
// order, and freed when the task's run drops it. It takes one call at a time:
// a call made while another runs waits for it.
class WhisperContext : public WhisperContextApi {
public:
    // Loads the model, on the GPU when asked and retrying on the CPU when that
    // fails. Throws WhisperError::couldNotInitializeContext with the reason
    // (missing, unreadable, empty, too small, or refused by whisper.cpp).
    static std::unique_ptr<WhisperContext> createContext(const QString& path, bool useGPU, bool flashAttention);

    ~WhisperContext() override;
    WhisperContext(const WhisperContext&) = delete;
    WhisperContext& operator=(const WhisperContext&) = delete;

    // Transcribes 16 kHz mono samples with the run's options: rows, progress,
    // the detected language and the encoder passes travel through the
    // observer, on the calling thread. chunk, when given, is the chunk being
    // transcribed (a resumed task starts inside it). language is a whisper.cpp
    // code ("auto" lets whisper.cpp detect it). A cancelled token ends the run
    // at the next encoder pass or graph step and returns normally; empty
    // samples are logged and skipped. Throws WhisperError::transcriptionFailed
    // when whisper_full fails: the rows reported before stay reported.
    void fullTranscribe(const QList<float>& samples, WhisperRunObserver& projectViewModel,
                        const std::optional<RChunk>& chunk, const QString& language, const QString& prompt,
                        const WhisperOptions& options, const CancelToken& cancel) override;
    QStringList segmentTexts() const override;

    // The rows of the last run, in order.
    std::vector<TranscribedSegment> lastSegments() const;

    // The Silero voice-activity model among the application's resources
    // ("ggml-silero-v6.2.0.bin"); empty when it is missing.
    static QString vadModelPath();

private:
    explicit WhisperContext(whisper_context* context);

    struct ContextDeleter {
        void operator()(whisper_context* context) const;
    };
    mutable std::mutex m_mutex;
    std::unique_ptr<whisper_context, ContextDeleter> m_context;
    std::vector<TranscribedSegment> m_lastSegments;
};

// The application's whisper.cpp engine as the pipeline loads it.
class WhisperContexts : public WhisperContextFactory {
public:
    std::unique_ptr<WhisperContextApi> createContext(const QString& path, bool useGPU, bool flashAttn) override;
    std::unique_ptr<WhisperLanguageDetector> createLanguageDetector(const QString& path, bool useGPU,
                                                                    bool flashAttn) override;
};
