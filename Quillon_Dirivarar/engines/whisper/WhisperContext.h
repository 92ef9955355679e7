// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engines/whisper/WhisperRun.h"

#include <QString>

#include <memory>
#include <mutex>
#include <span>
#include <vector>

struct RChunk;
struct whisper_context;

// One whisper.cpp context for the runs of one transcription task: made from the
// task's model file, used for the whole audio or once per chunk in chunk
// order, and freed when the task's run drops it. It takes one call at a time:
// a call made while another runs waits for it.
class WhisperContext {
public:
    // Loads the model, on the GPU when asked and retrying on the CPU when that
    // fails. Throws WhisperError::couldNotInitializeContext with the reason
    // (missing, unreadable, empty, too small, or refused by whisper.cpp).
    static std::unique_ptr<WhisperContext> createContext(const QString& path, bool useGPU, bool flashAttention);

    ~WhisperContext();
    WhisperContext(const WhisperContext&) = delete;
    WhisperContext& operator=(const WhisperContext&) = delete;

    // Transcribes 16 kHz mono samples with the project's options: rows,
    // progress, the detected language and cancellation travel through the
    // target, on the calling thread. chunk, when given, is the chunk being
    // transcribed; its chunkTexts get each row's text, so nothing else may
    // touch it until the call returns. language is a whisper.cpp code ("auto"
    // lets whisper.cpp detect it). A cancelled task ends the run at the next
    // encoder pass or graph step and returns normally; empty samples are
    // logged and skipped. Throws WhisperError::transcriptionFailed when
    // whisper_full fails: the rows reported before stay reported.
    void fullTranscribe(std::span<const float> samples, WhisperRunTarget& projectViewModel, RChunk* chunk,
                        const QString& language, const QString& prompt);

    // The rows of the last run, in order.
    std::vector<WhisperSegmentRow> lastSegments() const;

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
    std::vector<WhisperSegmentRow> m_lastSegments;
};
