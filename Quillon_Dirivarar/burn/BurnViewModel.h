// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"
#include "media/FFmpegSession.h"
#include "vocab/PersistedEnums.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

class QTimer;
class TaskEditorViewModel;

// The job model of the burn window: the rows one export takes, whether it is
// a short test, its state and progress, the running ffmpeg session (so that it
// can be cancelled), the result file and the error text. The shown fields
// (state, percent, rows, style text) live on the main thread; the export runs
// on a worker and reports through stateThread, reportProgress and the
// session, which are safe to touch from any thread.
class BurnViewModel : public QObject {
    Q_OBJECT
public:
    explicit BurnViewModel(QObject* parent = nullptr);

    // The window's filling: the project's audio length, the editor's selected
    // rows that are among its current rows (in cue order) and the flag.
    void fillFromEditor(const TaskEditorViewModel& editor, bool fromContextMenu);
    // The quick export panel's model also follows the editor's selection
    // after that: the first change is taken at once, later ones at most every
    // 0.1 s, the latest of them (a burst of changes assigns the rows twice).
    void followEditor(TaskEditorViewModel& editor);
    // A command on the selected rows (an export) reads the followed
    // editor's selection as it is at that moment, not the copy the panel
    // shows a moment later.
    void takeFollowedSelection();

    HardExportState state() const { return m_state; }
    void setState(HardExportState state);
    // Written by the export's worker and by cancel; any thread.
    HardExportState stateThread() const { return m_stateThread.load(); }
    void setStateThread(HardExportState state) { m_stateThread.store(state); }

    double percent() const { return m_percent; }
    void setPercent(double percent);

    const QString& customFormat() const { return m_customFormat; }
    void setCustomFormat(const QString& text);

    // Every assignment sorts the rows in cue order (oid ascending, newest
    // first on a tie) and computes their span again, so the first row always
    // starts the span whatever order they were picked in.
    const QList<RSubtitle>& selectedRows() const { return m_selectedRows; }
    void setSelectedRows(QList<RSubtitle> rows);
    // The last row's end minus the first row's start; 0 without rows.
    qint64 audioLenSelectedRows() const { return m_audioLenSelectedRows.load(); }

    qint64 audioLen() const { return m_audioLen.load(); }
    void setAudioLen(qint64 ms) { m_audioLen.store(ms); }
    bool isTestExport() const { return m_isTestExport.load(); }
    void setTestExport(bool test) { m_isTestExport.store(test); }
    qint64 testLen() const { return m_testLen.load(); }
    void setTestLen(qint64 seconds) { m_testLen.store(seconds); }
    // Whether the running export covers the selected rows' span (set by the
    // export when it starts): the progress is measured against that span.
    void setRangeProgress(bool range) { m_rangeProgress.store(range); }
    bool isFromContextMenu = false;

    std::optional<QString> errorMessage;
    std::optional<QString> resultFolder;
    std::optional<QString> resultFile;

    // ffmpeg's own words on why the last run failed (its last log line);
    // none after a success or a cancel. Any thread.
    std::optional<QString> failureText() const;
    void setFailureText(std::optional<QString> text);

    std::shared_ptr<FFmpegSession> session() const;
    void setSession(std::shared_ptr<FFmpegSession> session);

    // The processed time of the running job, from the runner's thread: the
    // fraction of the test length, of the selected span or of the audio
    // length, published on the main thread. Nothing is published while the
    // audio length or the divisor is 0.
    void reportProgress(qint64 ms);
    // The progress a processed time gives now; none for a zero divisor.
    std::optional<double> progressFraction(qint64 ms) const;

    // The cancel button: with a running session, marks the job as cancelling
    // and ends ffmpeg; the state moves on when the export hears of its end.
    // Without a session nothing happens.
    void cancel();
    bool isRunning() const { return m_state == HardExportState::exporting || m_state == HardExportState::cancelling; }

    // The project's export picture size, each one write of the stored record.
    static void resetExportSize(const QString& projectId);
    static void setExportWidth(const QString& projectId, const QString& width);
    static void toggleExportResize(const QString& projectId);
    // The resize switch itself, written as it now shows.
    static void setExportResize(const QString& projectId, bool resize);
    // The height that keeps the source's aspect ratio for the export width;
    // nothing without a source size or a positive width.
    static void fitExportHeight(const QString& projectId);

signals:
    void stateChanged();
    void percentChanged();
    void customFormatChanged();
    void selectedRowsChanged();

private:
    HardExportState m_state = HardExportState::inited;
    std::atomic<HardExportState> m_stateThread{HardExportState::inited};
    double m_percent = 0;
    QString m_customFormat;
    QList<RSubtitle> m_selectedRows;
    std::atomic<qint64> m_audioLenSelectedRows{0};
    std::atomic<qint64> m_audioLen{0};
    std::atomic<bool> m_isTestExport{false};
    std::atomic<qint64> m_testLen{60};
    std::atomic<bool> m_rangeProgress{false};
    mutable std::mutex m_sessionMutex;
    std::shared_ptr<FFmpegSession> m_session;
    std::optional<QString> m_failureText;
    QTimer* m_selectionThrottle = nullptr;
    bool m_selectionPending = false;
    QPointer<TaskEditorViewModel> m_followed;
};
