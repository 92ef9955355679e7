// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "subtitles/WordTimestamps.h"
#include "velkkit/CancelToken.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

struct whisper_context;

// The settings of one Whisper variant run, filled from the project when the
// run starts.
struct WKContext {
    bool isVAD = false;
    bool enablePromptPrefill = true;
    bool enableCachePrefill = true;
    qint64 concurrentWorkerCount = 4;
    float temperatureStart = 0.0f;
    qint64 fallbackCount = 5;
    double compressionCheckWindow = 60.0;
    qint64 sampleLength = 224;
    std::optional<QString> languageCode; // none: the engine detects the language
    QString initPrompt;
};

// The decoding values of a run, each clamped to what whisper.cpp can take.
struct WhisperKitDecoding {
    int threads = 4;
    float temperature = 0.0f;
    // The temperature step of a fallback; 0 turns fallbacks off.
    float temperatureInc = 0.2f;
    int sampleLength = 224;
    int bestOf = 5;
    bool promptPrefill = true;
    bool cachePrefill = true;
    bool vad = false;
    QString language; // "auto" lets whisper.cpp detect it

    // Workers between 1 and the processor count (0 or less: 4); temperature
    // between 0 and 1; fallbacks off at 0; sample length between 1 and 224.
    static WhisperKitDecoding from(const WKContext& context, int processors);
};

// The Whisper variant engine on whisper.cpp: one ggml model loaded from a
// model folder, transcribing whole files with word timings. One caller at a
// time.
class WhisperKitEngine {
public:
    // Segments as whisper.cpp discovers them, times in seconds of the audio.
    using Segments = std::function<void(const std::vector<EngineTranscription::Segment>&)>;
    // The fraction done, 0 to 1.
    using Progress = std::function<void(float)>;

    // Loads the ggml file of the folder on the CPU. Throws
    // WhisperError::couldNotInitializeContext with the reason.
    explicit WhisperKitEngine(const QString& modelFile);
    ~WhisperKitEngine();
    WhisperKitEngine(const WhisperKitEngine&) = delete;
    WhisperKitEngine& operator=(const WhisperKitEngine&) = delete;

    // Transcribes 16 kHz mono samples. Returns the merged result (all
    // segments, with words, in order), none for empty samples or when the
    // token stopped the run. Throws WhisperError::transcriptionFailed when
    // whisper_full fails.
    std::optional<EngineTranscription> transcribe(std::span<const float> samples, const WKContext& context,
                                                  const Segments& onSegments, const Progress& onProgress,
                                                  const CancelToken& cancel);

    // The prompt's token ids below the first special token.
    std::vector<int> promptTokens(const QString& prompt) const;

private:
    struct ContextDeleter {
        void operator()(whisper_context* context) const;
    };
    std::unique_ptr<whisper_context, ContextDeleter> m_context;
};
