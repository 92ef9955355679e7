// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RChunk.h"
#include "velkkit/CancelToken.h"
#include "vocab/PersistedEnums.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The pipeline's view of the whisper.cpp context: the calls a run makes on it
// and the calls it makes back while it transcribes. The engines library
// implements the context; tests drive the pipeline with a scripted one.

// The decoding options of one run, taken from the project or its task when the
// run starts. The defaults are a new project view model's: temperature step
// 0.1, non-speech tokens suppressed.
struct WhisperOptions {
    qint64 whisperThreads = 0;
    float whisperBeamSize = -1.0f; // -1 exactly means greedy decoding
    float whisperTemperatureInc = 0.1f;
    float whisperEntropyThold = 2.4f;
    qint64 whisperNMaxTextContext = 16384;
    bool whisperEnglish = false; // translate into English
    bool whisperSuppressSilentAhead = false;
    bool whisperSuppressNonSpeechTokens = true;
    qint64 whisperSegmentMaxLen = 0; // characters
    RWrap whisperWrap = RWrap::noWrap;
    bool whisperVAD = false;
    // Only logged by the context: the prompt of a run is its own argument.
    QString whisperPrompt;
    // Where a resumed run goes on, in milliseconds of the audio given.
    qint64 taskT1 = 0;
};

// One recognised row: times in milliseconds of the audio the context was
// given; wrapped when the context joined several of its segments into it.
struct TranscribedSegment {
    qint64 t0 = 0;
    qint64 t1 = 0;
    QString text;
    bool wrapped = false;
    std::optional<qint64> segmentId;
    friend bool operator==(const TranscribedSegment&, const TranscribedSegment&) = default;
};

// What the context tells the project view model while it runs. Called on the
// context's thread; the pipeline carries each call to the main thread, in the
// order made.
class WhisperRunObserver {
public:
    virtual ~WhisperRunObserver() = default;
    virtual void addTranscribedSegment(const TranscribedSegment& segment) = 0;
    // Before each encoding: whether the run goes on is the cancel token's.
    virtual void onEngineStarted() = 0;
    virtual void onEngineCancelled() = 0;
    // With the first progress report.
    virtual void onLanguageDetected(const QString& lang) = 0;
    virtual void onCoreMLUsage(bool used) = 0;
    // Every later progress report, 0 to 100.
    virtual void onEngineProgress(int percent) = 0;
};

// A loaded model. Serialises its calls: one transcription at a time.
class WhisperContextApi {
public:
    virtual ~WhisperContextApi() = default;
    // Transcribes 16 kHz mono samples; chunk is the piece of a chunked run.
    // Returns when done or cancelled (the token ends the run early, without
    // an error); throws DomainError when whisper.cpp fails.
    virtual void fullTranscribe(const QList<float>& samples, WhisperRunObserver& projectVM,
                                const std::optional<RChunk>& chunk, const QString& lang, const QString& prompt,
                                const WhisperOptions& options, const CancelToken& cancel) = 0;
    // The texts of the segments of the last run, in order.
    virtual QStringList segmentTexts() const = 0;
};

// The language whisper.cpp hears in a stretch of audio, with its probability
// (0 to 1).
struct LanguageGuess {
    QString code;
    float probability = 0;
};

// A model loaded for spoken-language detection only; one caller at a time.
class WhisperLanguageDetector {
public:
    virtual ~WhisperLanguageDetector() = default;
    // The most probable language of 16 kHz mono samples; none when the model
    // could not tell.
    virtual std::optional<LanguageGuess> detect(const QList<float>& samples, int threads) = 0;
};

// Loads models. Throws DomainError (a plain text beginning "couldn't load
// model: ") when the model cannot be loaded.
class WhisperContextFactory {
public:
    virtual ~WhisperContextFactory() = default;
    virtual std::unique_ptr<WhisperContextApi> createContext(const QString& path, bool useGPU, bool flashAttn) = 0;
    // A context of its own for language detection; none when the model cannot
    // be loaded.
    virtual std::unique_ptr<WhisperLanguageDetector> createLanguageDetector(const QString& path, bool useGPU,
                                                                            bool flashAttn) = 0;
};
