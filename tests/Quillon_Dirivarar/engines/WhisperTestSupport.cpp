// SPDX-License-Identifier: GPL-3.0-or-later
#include "WhisperTestSupport.h"

#include "platform/bundle/Bundle.h"
#include "support/TinyWhisperModel.h"

#include <QFile>

#include <chrono>

namespace {
qint64 nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
QString sileroPath() {
    return Bundle::resourcesPath() + QStringLiteral("/ggml-silero-v6.2.0.bin");
}
} // namespace

WhisperOptions cheapOptions() {
    WhisperOptions options;
    options.whisperThreads = 2;
    options.whisperTemperatureInc = 0;
    return options;
}

void RecordingTarget::called() const {
    m_last = nowNs();
    if (m_first < 0)
        m_first = m_last;
}

WhisperOptions RecordingTarget::whisperOptions() const {
    called();
    if (cancelAt == CancelAt::start)
        m_cancelled = true;
    return options;
}

bool RecordingTarget::isTaskCancelled() const {
    return m_cancelled;
}

void RecordingTarget::setCurrentTaskUsingCoreMLModule(bool using_) {
    called();
    ++coreMLModuleWrites;
    coreMLModule = using_;
}

void RecordingTarget::addTranscribedSegment(const WhisperSegmentRow& row) {
    called();
    rows.push_back(row);
}

void RecordingTarget::setWhisperProgress(int percent) {
    called();
    progress.push_back(percent);
    if (cancelAt == CancelAt::firstProgress)
        m_cancelled = true;
}

void RecordingTarget::setDetectedLanguage(const QString& code) {
    called();
    languages.push_back(code);
}

void RecordingTarget::setUsingCoreML(bool using_) {
    called();
    coreML = using_;
}

void RecordingTarget::whisperEncoderStarted() {
    called();
    ++encoderStarts;
    if (cancelAt == CancelAt::firstEncoderPass)
        m_cancelled = true;
}

void RecordingTarget::whisperRunInterrupted() {
    called();
    ++interruptions;
}

std::vector<float> silence(double seconds) {
    return std::vector<float>(size_t(seconds * 16000), 0.0f);
}

WhisperFiles::WhisperFiles() {
    TinyWhisperModel::write(model());
    Bundle::setResourcesPath(m_dir.path());
}

WhisperFiles::~WhisperFiles() {
    Bundle::setResourcesPath(QString());
}

void WhisperFiles::putSilero(bool valid) const {
    if (valid) {
        TinyWhisperModel::writeSileroVad(sileroPath());
        return;
    }
    QFile file(sileroPath());
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(QByteArray(4096, 'x'));
}

void WhisperFiles::removeSilero() const {
    QFile::remove(sileroPath());
}
