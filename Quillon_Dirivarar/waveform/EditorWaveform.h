// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"
#include "velkkit/WorkRunner.h"
#include "waveform/WaveformEnergy.h"
#include "waveform/WaveformLoadState.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class TaskEditorViewModel;

// The waveform of one editor: its values (one float from 0 to 1 per 10 ms of
// the project's audio) with their load state, the zoom, the typed play time,
// and the commands that change rows or values from the waveform: stretching a
// row to its neighbours, aligning rows to speech energy and removing a
// background-music floor. Lives on the main thread, as a child of its editor;
// loading and the run over all rows happen on the work runner.
class EditorWaveform : public QObject {
    Q_OBJECT
public:
    struct ZoomLevel {
        double scale;
        const char* label;
    };
    static constexpr std::array<ZoomLevel, 4> zoomLevels{{{0.25, "25%"}, {0.5, "50%"}, {1.0, "100%"}, {2.0, "200%"}}};
    // A scale this close to a level counts as that level.
    static constexpr double zoomTolerance = 0.01;

    EditorWaveform(TaskEditorViewModel& editor, WorkRunner runner, QObject* parent = nullptr);
    ~EditorWaveform() override;

    TaskEditorViewModel& editor() const { return m_editor; }

    // --- Values ---------------------------------------------------------------------------------
    const QList<float>& datas() const { return m_datas; }
    // The values carry the background-music removal (until the next reload).
    bool datasRemoved() const { return m_datasRemoved; }
    WaveformLoadState loadState() const { return m_loadState; }
    // The load failed because the media holds no sound at all: the view says
    // so instead of a failure.
    bool isWithoutSound() const { return m_withoutSound; }
    // Why the last load failed, in the person's words; empty when it did not
    // or gave no reason.
    const QString& failureReason() const { return m_failureReason; }
    // The status line while ffmpeg makes the values ("(12.3%)"); absent otherwise.
    const std::optional<QString>& extraState() const { return m_extraState; }

    // The first appearance of the panel: loads unless a load has started.
    void loadOnce();
    bool hasStartedLoading() const { return m_loadStarted; }
    // The reload command: loads again (refreshing) without the removal.
    void reload();
    // Sets the state and loads; a load still running is cancelled (its ffmpeg
    // ended) and only the latest load publishes its values, before its state.
    // A switch of the denoise setting loads again by itself.
    void load(WaveformLoadState startState);

    // --- Zoom -----------------------------------------------------------------------------------
    double zoomScale() const { return m_zoomScale; }
    void setZoomScale(double scale);
    void nextZoomLevel();
    void previousZoomLevel();

    // --- Typed play time ------------------------------------------------------------------------
    QString currentPlayerTimeEditText;
    bool currentPlayerTimeEditMode = false;
    // Seeks to the typed "HH:MM:SS,mmm" and leaves the edit mode; a text that
    // does not read is logged and the edit mode stays.
    void applyCurrentTimeEdit();

    // --- Stretching -----------------------------------------------------------------------------
    // The row's start to the end of the visible row before it (0 for the
    // first), its end to the start of the visible row after it (the audio
    // length for the last); the row keeps at least 100 ms.
    void extendToPrevious(const RSubtitle& row);
    void extendToNext(const RSubtitle& row);
    static constexpr qint64 minimumStretchedLengthMs = 100;

    // --- Alignment to speech energy -------------------------------------------------------------
    // Requires values.
    WaveformEnergy::Stats energyStatistics() const;
    // One row, at once, on the main thread.
    void alignSubtitleToWaveform(const RSubtitle& row);
    // Every row of the task (erased ones too), after a confirmation while
    // asked at most three times and a snapshot when the task has at most one;
    // returns at once. The run works on its own copy of the values and rows;
    // the new times land on the main thread in row order, rows arriving
    // together in one transaction; a row deleted meanwhile is skipped.
    void alignAllSubtitlesToWaveform();
    bool isAligning() const { return m_aligning; }
    qint64 alignTotal() const { return m_alignTotal; }
    qint64 alignCurrent() const { return m_alignCurrent; }
    // Rows of the last run that were gone when their times arrived.
    qint64 alignSkipped() const { return m_alignSkipped; }
    // "12/80"
    QString alignCountText() const;

    // --- Background music -----------------------------------------------------------------------
    // On the values in memory only; false when nothing was changed.
    bool removeBackgroundMusic();
    // The command: the removal, or a warning toast when it changed nothing.
    void removeBackgroundMusicOrWarn();

    // --- Edge drops -----------------------------------------------------------------------------
    // Writes the dropped edge of the row with this id (the start when isStart)
    // at ms, keeping the row at least 100 ms long, with its length and time
    // text, in one write. Then the player seeks to the new edge, a moved start
    // asks for the row's thumbnail when it has one, and the usage event
    // "Waveform Align" goes out (once per run). A row that is gone changes
    // nothing; a failed write changes nothing, seeks nowhere and shows the
    // error. The new edge in seconds, or none.
    std::optional<double> dropEdge(qint64 rowId, bool isStart, qint64 ms);

    // --- Scene cuts -----------------------------------------------------------------------------
    SceneCutLoadState sceneCutState() const { return m_sceneCutState; }
    void setSceneCutState(SceneCutLoadState state);
    // The count of cuts found so far while a detection runs; absent otherwise.
    const std::optional<QString>& sceneCutProgress() const { return m_sceneCutProgress; }

    // A jump over the stored cut times (in their stored order) from the play
    // time: the target (none: no seek) and the log line.
    struct SceneJump {
        std::optional<double> target;
        QString line;
    };
    static SceneJump sceneJump(const QList<double>& scenes, double current, bool backward, double tolerance);
    // Seeks to the previous or next cut outside the tolerance of the play time.
    void jumpToScene(bool backward, double tolerance);
    // Moves the play time by the step, never below 0.
    void nudgePlayer(bool backward, double step);
    static double nudgeTarget(double current, bool backward, double step);
    // Detects the cuts of the project's video at the threshold ("0.2" ... "0.5")
    // on the work runner: loading until the result lands in applySceneCuts or
    // failSceneCuts on the main thread.
    void detectSceneCuts(const QString& threshold);
    // One write: the new times in their order, the threshold, no extra state.
    void applySceneCuts(const QList<double>& scenes, const QString& threshold);
    // The old times stay; the extra state goes and the error is shown.
    void failSceneCuts(const QString& error);

signals:
    void changed();
    // The zoom scale changed; animated for a step between levels.
    void zoomScaleChanged(bool animated);

private:
    struct AlignRun;
    void setLoadState(WaveformLoadState state);
    void stepZoom(int direction);
    void writeTimes(const QList<std::pair<RSubtitle, WaveformEnergy::AlignedTimes>>& rows);
    void drainAlignments(const std::shared_ptr<AlignRun>& run);
    void alignmentEnded(const std::shared_ptr<AlignRun>& run, const WorkResult<void>& result);
    std::optional<RSubtitle> stretchNeighbour(const RSubtitle& row, bool forward) const;
    void writeStretch(const RSubtitle& row, qint64 t0, qint64 t1);

    TaskEditorViewModel& m_editor;
    WorkRunner m_runner;

    QList<float> m_datas;
    bool m_datasRemoved = false;
    WaveformLoadState m_loadState = WaveformLoadState::unload;
    bool m_withoutSound = false;
    QString m_failureReason;
    std::optional<QString> m_extraState;
    bool m_loadStarted = false;
    quint64 m_loadGeneration = 0;
    WorkHandle m_loadWork;

    double m_zoomScale = 1.0;

    bool m_aligning = false;
    // The undo step of the run under way: its rows' times are one step.
    std::optional<qint64> m_alignStep;
    qint64 m_alignTotal = 0;
    qint64 m_alignCurrent = 0;
    qint64 m_alignSkipped = 0;
    QList<WorkHandle> m_alignWork;

    SceneCutLoadState m_sceneCutState = SceneCutLoadState::unload;
    std::optional<QString> m_sceneCutProgress;
    quint64 m_sceneCutGeneration = 0;
};
