// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/CancelToken.h"

#include <QString>

#include <memory>
#include <optional>
#include <span>
#include <vector>

struct parakeet_context;

// One recognised token with its times in seconds from the start of the samples.
struct ParakeetTokenTiming {
    QString text;
    double start = 0;
    double end = 0;
};

// What a Parakeet recognition gives: the whole text and, when the engine has
// them, the timings of its tokens.
struct ParakeetResult {
    QString text;
    std::optional<std::vector<ParakeetTokenTiming>> tokenTimings;
};

// Parakeet TDT recognition through whisper.cpp's Parakeet library: one ggml
// model loaded from a file, whole files recognised in one call at 16 kHz
// (the library cuts long audio into windows itself). One caller at a time.
class ParakeetEngine {
public:
    // The ggml file inside a model folder.
    static inline const QString kModelFileName = QStringLiteral("ggml-parakeet.bin");

    // Walks the file as the library's loader will; empty when it can read it
    // to its end, otherwise what is wrong. A missing, empty, truncated or
    // foreign file never reaches the loader.
    static std::optional<QString> layoutProblem(const QString& path);

    // Loads the model on the CPU. Throws DomainError (domain "ParakeetEngine",
    // code 1) "Could not load the Parakeet model: <reason>, path: <path>".
    explicit ParakeetEngine(const QString& modelFile);
    ~ParakeetEngine();
    ParakeetEngine(const ParakeetEngine&) = delete;
    ParakeetEngine& operator=(const ParakeetEngine&) = delete;

    // Recognises 16 kHz mono samples with the given threads. None when the
    // token stopped it; throws DomainError (code 2) when parakeet_full fails.
    std::optional<ParakeetResult> recognize(std::span<const float> samples, int threads, const CancelToken& cancel);

private:
    struct ContextDeleter {
        void operator()(parakeet_context* context) const;
    };
    std::unique_ptr<parakeet_context, ContextDeleter> m_context;
};
