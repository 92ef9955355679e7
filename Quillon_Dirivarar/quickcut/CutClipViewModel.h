// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "media/MediaCutting.h"
#include "quickcut/ClipRun.h"
#include "velkkit/WorkHandle.h"
#include "velkkit/WorkRunner.h"

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class DomainError;
class MFileBook;

// What the clip cutter shows and asks through its window.
class CutClipPort {
public:
    virtual ~CutClipPort() = default;
    // The save dialog with the suggested name; the chosen absolute path, none
    // when the user cancelled.
    virtual std::optional<QString> chooseOutputFile(const RProject& project, const QString& suggestedName) = 0;
    // A modal error alert (the range check's, the target check's refusal).
    virtual void showErrorAlert(const QString& text) = 0;
    // The target check's question before a file is replaced; true for Replace.
    virtual bool confirmReplace(const QString& question) = 0;
    // A failed job: the error reporter with its alert.
    virtual void reportError(const DomainError& error) = 0;
    // The finished file, selected in the file manager.
    virtual void reveal(const QString& path) = 0;
    // An informational alert: something the person should know of the finished file.
    virtual void showNotice(const QString& text) = 0;
};

// The clip cutter: the media under the runs of consecutive selected rows of
// one project, cut to the frame (MediaKit::cutVideoSequence), one piece per
// run, and joined into one file when there are several. Lives on the main thread; the job runs on the
// work runner and its progress and end reach the main thread.
//
// The file is written under a hidden name beside the chosen one and renamed
// over it only when whole, so a failed or cancelled job leaves the chosen
// file as it was. A cancel stops the job before its next run, ends the running
// ffmpeg and ends in `cancelled` without an alert. Destroying the model
// cancels a running job and waits for it, so no ffmpeg outlives it.
class CutClipViewModel : public QObject, private MediaKit::ClipJob {
    Q_OBJECT
public:
    using State = MediaKit::CutClipState;
    // The media file of a project as the job may read it (the bookmark of a
    // file outside the data folder resolved); none when it cannot be reached.
    using MediaResolver = std::function<std::optional<QString>(const RProject&)>;

    CutClipViewModel(QList<ClipRun> runs, QString projectId, WorkRunner runner, CutClipPort& port,
                     QObject* parent = nullptr);
    ~CutClipViewModel() override;

    // The project's media through the file book (the default reads fileUrl
    // as a local address).
    void setMediaResolver(MediaResolver resolver) { m_resolveMedia = std::move(resolver); }
    static MediaResolver bookResolver(const MFileBook& book);

    // --- Runs and totals ------------------------------------------------------------
    const QList<ClipRun>& runs() const { return m_runs; }
    // The editor's selection changed: the runs, range texts and totals follow.
    void setRuns(QList<ClipRun> runs);
    // The user's range text of one run (checked only when exporting).
    void setRangeText(qsizetype index, const QString& text);
    const QString& from() const { return m_from; }
    const QString& to() const { return m_to; }
    // The runs' lengths added up, in seconds rounded to the nearest.
    qint64 audioLen() const { return m_audioLen; }
    qint64 selectedRows() const { return m_selectedRows; }
    const QString& projectId() const { return m_projectId; }

    // --- The job --------------------------------------------------------------------
    State state() const { return m_state; }
    // The job's progress as a fraction of the runs' length; its text has one fraction digit ("43.0%").
    double percent() const { return m_percent; }
    QString percentText() const;
    const std::optional<QString>& resultFile() const { return m_resultFile; }
    // What the running job tells before its wait: that the clip's picture is
    // encoded whole, why and about how long it takes; empty otherwise.
    const QString& notice() const { return m_notice; }
    bool canExport() const { return m_state != State::exporting && m_state != State::cancelling; }

    // "<media name>_<from>-<to>.<media extension>", every ":" as ".".
    static QString suggestedFileName(const RProject& project, const QString& from, const QString& to);

    // Checks every run's range (the alert at the first that does not read),
    // asks for the file and starts the job. Does nothing for a deleted
    // project, without runs or while a job runs.
    void exportClip();
    // Stops the running job: its state becomes cancelled once it has ended.
    void cancelExport();

    // Recomputed by refreshRange; exposed for the view's tests.
    void refreshRange();
    void recomputeTotals();
    // Processed milliseconds of the whole job; any thread.
    void reportProgress(qint64 ms) override;

signals:
    void runsChanged();
    void stateChanged();
    void percentChanged();
    void noticeChanged();

private:
    // The job's side, called on the worker.
    QList<MediaKit::ClipRange> selectedRanges() const override;
    State stateThread() const override { return m_stateThread.load(); }
    void setStateThread(State state) override { m_stateThread.store(state); }
    void setResult(const QString& file, const QString& folder) override;
    void markClipExporting() override;
    void noteEncodedAs(const QString& codec) override;
    void setSession(std::shared_ptr<FFmpegSession> session) override;

    void startJob(const RProject& project, const QString& output);
    void runJob(const RProject& project, const QString& output, const CancelToken& cancel);
    void finishJob(const WorkResult<void>& result, const QString& output);
    void setState(State state);
    void setNotice(const QString& notice);

    QList<ClipRun> m_runs;
    QString m_projectId;
    WorkRunner m_runner;
    CutClipPort& m_port;
    MediaResolver m_resolveMedia;
    QString m_from;
    QString m_to;
    qint64 m_audioLen = 0;
    qint64 m_lengthMs = 0;
    qint64 m_selectedRows = 0;

    State m_state = State::inited;
    double m_percent = 0;
    QString m_notice;
    // The whole encoding under way, whose notice follows its measured speed.
    std::optional<MediaKit::WholeEncodingClock> m_wholeEncoding;
    std::optional<QString> m_resultFile;
    WorkHandle m_job;

    // Shared with the worker.
    std::atomic<State> m_stateThread{State::inited};
    std::atomic<qint64> m_totalMs{0};
    mutable std::mutex m_mutex;
    QList<MediaKit::ClipRange> m_jobRanges;
    QString m_encodedAs;
    std::shared_ptr<FFmpegSession> m_session;
};
