// SPDX-License-Identifier: GPL-3.0-or-later
#include "WhisperTestSupport.h"

#include "platform/bundle/Bundle.h"
#include "support/TinyWhisperModel.h"

#include <QFile>

#include <chrono>

namespace {
// Shared helpers for tests that run whisper on a model without weights. A RecordingTarget passes
// itself to the context as observer, along with its options and cancel token; its callbacks note
// the time, store what was reported and, at the chosen point, cancel the run from inside.
// WhisperFiles supplies the model and redirects the resources folder of the whole process, so it
// must outlive the runs that use it.
qint64 nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
// Worked out anew on each call, so it follows the folder that WhisperFiles has set.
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

void RecordingTarget::called() {
    m_last = nowNs();
    // A negative value means no call yet. After a single call, both times are equal.
    if (m_first < 0)
        m_first = m_last;
}

void RecordingTarget::run(WhisperContextApi& context, const std::vector<float>& samples, const QString& language,
                          const std::optional<RChunk>& chunk) {
    // Cancelled before the context is called, so the run begins with a token that is already
    // cancelled.
    if (cancelAt == CancelAt::start)
        cancel.cancel();
    context.fullTranscribe(QList<float>(samples.begin(), samples.end()), *this, chunk, language, QString(), options,
                           cancel);
}

void RecordingTarget::addTranscribedSegment(const TranscribedSegment& row) {
    called();
    rows.push_back(row);
}

void RecordingTarget::onEngineProgress(int percent) {
    called();
    // Stored before cancelling, so the report that triggers the cancel is also recorded.
    progress.push_back(percent);
    if (cancelAt == CancelAt::firstProgress)
        cancel.cancel();
}

void RecordingTarget::onLanguageDetected(const QString& code) {
    called();
    languages.push_back(code);
}

void RecordingTarget::onCoreMLUsage(bool used) {
    called();
    ++coreMLWrites;
    coreML = used;
}

void RecordingTarget::onEngineStarted() {
    called();
    ++encoderStarts;
    if (cancelAt == CancelAt::firstEncoderPass)
        cancel.cancel();
}

void RecordingTarget::onEngineCancelled() {
    called();
    ++interruptions;
}

std::vector<float> silence(double seconds) {
    // A fraction of a sample is dropped; 0.5 seconds gives 8000 samples. The length must not be
    // negative.
    return std::vector<float>(size_t(seconds * 16000), 0.0f);
}

WhisperFiles::WhisperFiles() {
    TinyWhisperModel::write(model());
    Bundle::setResourcesPath(m_dir.path());
}

WhisperFiles::~WhisperFiles() {
    // Runs before m_dir is destroyed, so the resources path is reset while the folder still
    // exists.
    Bundle::setResourcesPath(QString());
}

void WhisperFiles::putSilero(bool valid) const {
    if (valid) {
        TinyWhisperModel::writeSileroVad(sileroPath());
        return;
    }
    QFile file(sileroPath());
    // Truncate clears a model written earlier, leaving just the filler bytes.
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(QByteArray(4096, 'x'));
}

void WhisperFiles::removeSilero() const {
    QFile::remove(sileroPath());
}
