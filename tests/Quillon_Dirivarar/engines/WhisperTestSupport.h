// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engines/whisper/WhisperRun.h"

#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <vector>

WhisperOptions cheapOptions();

// Records what a run of the file context reports, and cancels the task when told.
class RecordingTarget : public WhisperRunTarget {
public:
    enum class CancelAt { never, start, firstEncoderPass, firstProgress };

    // Two threads and no temperature fallback keep a run on the weightless
    // model short; they take effect with "use_extra_whispercpp" on.
    WhisperOptions options = cheapOptions();
    CancelAt cancelAt = CancelAt::never;

    std::vector<WhisperSegmentRow> rows;
    std::vector<int> progress;
    std::vector<QString> languages;
    int encoderStarts = 0;
    int interruptions = 0;
    int coreMLModuleWrites = 0;
    bool coreMLModule = true;
    bool coreML = true;

    // Monotonic times of the first and the last call of the run, in nanoseconds.
    qint64 firstCallNs() const { return m_first; }
    qint64 lastCallNs() const { return m_last; }

    WhisperOptions whisperOptions() const override;
    bool isTaskCancelled() const override;
    void setCurrentTaskUsingCoreMLModule(bool using_) override;
    void addTranscribedSegment(const WhisperSegmentRow& row) override;
    void setWhisperProgress(int percent) override;
    void setDetectedLanguage(const QString& code) override;
    void setUsingCoreML(bool using_) override;
    void whisperEncoderStarted() override;
    void whisperRunInterrupted() override;

private:
    void called() const;
    mutable std::atomic<bool> m_cancelled{false};
    mutable qint64 m_first = -1;
    mutable qint64 m_last = -1;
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
