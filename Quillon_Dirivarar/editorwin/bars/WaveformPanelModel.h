// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "velkkit/CancelToken.h"
#include "velkkit/WorkRunner.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

enum class WaveformLoadState { unload, loading, success, refreshing, fail };
enum class SceneCutLoadState { unload, loading, success, refreshing, fail };

namespace WaveformLoading {
// The status line the media tools report while they work; called on the worker.
using StatusWriter = std::function<void(const std::optional<QString>& text)>;

// The loudness amplitudes of a project's waveform: read from its waveform
// data file, which is first computed from the extracted audio with the media
// tools when missing (denoised when asked). Runs on a worker; throws
// DomainError when there is no extracted audio or the media tools fail.
QList<float> load(const RProject& project, bool denoise, const StatusWriter& status, const CancelToken& cancel);

// The amplitudes folded to `buckets` peaks (the loudest of each share), as
// samples of the waveform drawing: 1 for silence, 0 for the loudest level.
QList<float> peakSamples(const QList<float>& amplitudes, int buckets);
} // namespace WaveformLoading

// What the waveform panel shows: the state of the waveform's data, of a batch
// alignment of rows to it and of the scene-boundary analysis, and the status
// line of the media tools. Loads the data once, on the work runner, from a
// frozen copy of the project; the result arrives on the main thread.
class WaveformPanelModel : public QObject {
    Q_OBJECT
public:
    WaveformPanelModel(const RProject& project, WorkRunner runner, QObject* parent = nullptr);
    ~WaveformPanelModel() override;

    WaveformLoadState loadState() const { return m_loadState; }
    void setLoadState(WaveformLoadState state);
    const QList<float>& amplitudes() const { return m_amplitudes; }

    bool isAligning() const { return m_aligning; }
    qint64 alignCurrent() const { return m_alignCurrent; }
    qint64 alignTotal() const { return m_alignTotal; }
    void setAlignment(bool aligning, qint64 current, qint64 total);
    // The count shown while aligning: "12/80".
    QString alignCountText() const;

    SceneCutLoadState sceneCutState() const { return m_sceneCutState; }
    void setSceneCutState(SceneCutLoadState state);

    const std::optional<QString>& extraState() const { return m_extraState; }
    void setExtraState(const std::optional<QString>& text);

    // The first call starts the load; later calls do nothing.
    void loadOnce();
    bool hasStartedLoading() const { return m_started; }

signals:
    void changed();

private:
    RProject m_project;
    WorkRunner m_runner;
    WorkHandle m_work;
    bool m_started = false;
    WaveformLoadState m_loadState = WaveformLoadState::unload;
    QList<float> m_amplitudes;
    bool m_aligning = false;
    qint64 m_alignCurrent = 0;
    qint64 m_alignTotal = 0;
    SceneCutLoadState m_sceneCutState = SceneCutLoadState::unload;
    std::optional<QString> m_extraState;
};
