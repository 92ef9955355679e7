// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engines/whisper/WhisperRun.h"
#include "velkkit/CancelToken.h"

#include <QString>
#include <QTemporaryDir>

#include <vector>

WhisperOptions cheapOptions();

// Records what a run of the file context reports, and cancels the run when told.
class RecordingTarget : public WhisperRunObserver {
public:
    enum class CancelAt { never, start, firstEncoderPass, firstProgress };

    // Two threads and no temperature fallback keep a run on the weightless
    // model short; they take effect with "use_extra_whispercpp" on.
    WhisperOptions options = cheapOptions();
    CancelAt cancelAt = CancelAt::never;
    CancelToken cancel;

    std::vector<TranscribedSegment> rows;
    std::vector<int> progress;
    std::vector<QString> languages;
    int encoderStarts = 0;
    int interruptions = 0;
    int coreMLWrites = 0;
    bool coreML = true;

    // Monotonic times of the first and the last call of the run, in nanoseconds.
    qint64 firstCallNs() const { return m_first; }
    qint64 lastCallNs() const { return m_last; }

    // Runs the context with this target's options and token.
    void run(WhisperContextApi& context, const std::vector<float>& samples, const QString& language,
             const std::optional<RChunk>& chunk = std::nullopt);

    void addTranscribedSegment(const TranscribedSegment& row) override;
    void onEngineStarted() override;
    void onEngineCancelled() override;
    void onLanguageDetected(const QString& code) override;
    void onCoreMLUsage(bool used) override;
    void onEngineProgress(int percent) override;

private:
    void called();
    qint64 m_first = -1;
    qint64 m_last = -1;
};

// Seconds of silence at 16 kHz.
std::vector<float> silence(double seconds);

// A temporary folder with the weightless test model, set as the application's
// resources folder; the Silero model is there only once a test puts it there.
class WhisperFiles {
public:
    WhisperFiles();
    ~WhisperFiles();
    QString model() const { return m_dir.filePath(QStringLiteral("ggml-tiny-test.bin")); }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // Writes the resource "ggml-silero-v6.2.0.bin": the weightless Silero
    // model, or bytes that are no model at all.
    void putSilero(bool valid) const;
    void removeSilero() const;

private:
    QTemporaryDir m_dir;
};
