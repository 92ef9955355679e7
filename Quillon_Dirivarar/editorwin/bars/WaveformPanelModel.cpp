// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorwin/bars/WaveformPanelModel.h"

#include "media/MediaAnalysis.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "velkkit/DomainError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <algorithm>

namespace WaveformLoading {

namespace {
// The whole file is read at once and handed on as UTF-8 text. A file that cannot be opened is an
// error here, not an empty waveform.
QList<float> readAmplitudes(const QString& dataPath) {
    QFile file(dataPath);
    if (!file.open(QIODevice::ReadOnly))
        throw DomainError::text(QStringLiteral("The waveform data cannot be read: %1").arg(dataPath));
    return MediaKit::waveformAmplitudes(QString::fromUtf8(file.readAll()));
}
} // namespace

QList<float> load(const RProject& project, bool denoise, const StatusWriter& status, const CancelToken& cancel) {
    // An existing data file is used as it is: neither denoise nor the extracted audio is looked at
    // then.
    const QString dataPath = project.waveformDataPath();
    if (!QFileInfo::exists(dataPath)) {
        const std::optional<QString> wav = project.audioWavPath();
        if (!wav || !QFileInfo::exists(*wav))
            throw DomainError::text(QStringLiteral("The project has no extracted audio for its waveform."));
        // This call has to leave its result at dataPath, because the read below opens that same
        // path.
        MediaKit::waveformData(*wav, dataPath, denoise, status, cancel);
    }
    return readAmplitudes(dataPath);
}

// Levels are measured against the loudest amplitude, so a quiet recording still reaches full
// height. With {0.1, 0.4, 0.2, 0.2} and 2 buckets the peaks are 0.4 and 0.2, which gives the
// samples 0 and 0.5.
QList<float> peakSamples(const QList<float>& amplitudes, int buckets) {
    QList<float> samples;
    if (amplitudes.isEmpty() || buckets <= 0)
        return samples;
    // The floor keeps the division below defined when all amplitudes are 0; each sample is then 1,
    // silence.
    const float loudest = std::max(*std::max_element(amplitudes.begin(), amplitudes.end()), 1e-6f);
    samples.reserve(buckets);
    const double share = double(amplitudes.size()) / double(buckets);
    for (int b = 0; b < buckets; ++b) {
        // Shares may be fractional: 5 amplitudes in 2 buckets make a share of 2.5 and the ranges
        // 0-1 and 2-4. With fewer amplitudes than buckets, from + 1 keeps a range from being
        // empty, so 2 amplitudes in 4 buckets are each used twice.
        const qsizetype from = qsizetype(b * share);
        const qsizetype to = std::max(from + 1, qsizetype((b + 1) * share));
        float peak = 0;
        for (qsizetype i = from; i < std::min(to, amplitudes.size()); ++i)
            peak = std::max(peak, amplitudes.at(i));
        samples.append(1.0f - std::clamp(peak / loudest, 0.0f, 1.0f));
    }
    return samples;
}

} // namespace WaveformLoading

WaveformPanelModel::WaveformPanelModel(const RProject& project, WorkRunner runner, QObject* parent)
    : QObject(parent), m_project(project), m_runner(runner) {}

WaveformPanelModel::~WaveformPanelModel() {
    m_work.cancel();
}

void WaveformPanelModel::setLoadState(WaveformLoadState state) {
    if (m_loadState == state)
        return;
    m_loadState = state;
    emit changed();
}

// Emits on each call without comparing, unlike the setters that return early on an equal value.
void WaveformPanelModel::setAlignment(bool aligning, qint64 current, qint64 total) {
    m_aligning = aligning;
    m_alignCurrent = current;
    m_alignTotal = total;
    emit changed();
}

QString WaveformPanelModel::alignCountText() const {
    return QString::number(m_alignCurrent) + QLatin1Char('/') + QString::number(m_alignTotal);
}

void WaveformPanelModel::setSceneCutState(SceneCutLoadState state) {
    if (m_sceneCutState == state)
        return;
    m_sceneCutState = state;
    emit changed();
}

void WaveformPanelModel::setExtraState(const std::optional<QString>& text) {
    if (m_extraState == text)
        return;
    m_extraState = text;
    emit changed();
}

// The started flag is not cleared again, so a failed load is not tried a second time by another
// call.
void WaveformPanelModel::loadOnce() {
    if (m_started)
        return;
    m_started = true;
    setLoadState(WaveformLoadState::loading);
    // The worker gets copies of the project and the setting, so later changes to either do not
    // reach a running load.
    const RProject frozen = m_project;
    const bool denoise = SettingsStore::read(SettingsKey::waveform_denoise);
    // A status text can still be queued when the panel is gone. It is posted to the application
    // object, and the pointer is tested only when the text arrives.
    QPointer<WaveformPanelModel> self(this);
    // The media tools' status line reaches the panel on the main thread.
    WaveformLoading::StatusWriter status = [self](const std::optional<QString>& text) {
        QMetaObject::invokeMethod(
            qApp,
            [self, text] {
                if (self)
                    self->setExtraState(text);
            },
            Qt::QueuedConnection);
    };
    m_work = m_runner.run(
        this,
        [frozen, denoise, status](const CancelToken& cancel) {
            return WaveformLoading::load(frozen, denoise, status, cancel);
        },
        std::function<void(const WorkResult<QList<float>>&)>([this](const WorkResult<QList<float>>& result) {
            // An empty result counts as a failure. The state is set directly, not through
            // setLoadState, so that listeners get one signal with amplitudes and state already in
            // step.
            if (result.succeeded() && !result.value->isEmpty()) {
                m_amplitudes = *result.value;
                m_loadState = WaveformLoadState::success;
            } else {
                m_loadState = WaveformLoadState::fail;
            }
            emit changed();
        }));
}
