// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RMediaFormat.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "subtitles/Subtitles.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class PipelineNeighbours;
class PipelinePort;
class ProjectViewModel;
class WriteTxn;

// The project toolbox: the rows of a task in the order every list, export and
// processor uses, snapshots, cues stored as a task, and the repeated-row merge
// that runs after a run and on request. Main thread; every write is one
// transaction of its own unless a transaction is handed in.
class ProjectKit {
public:
    ProjectKit() = delete;

    // --- Rows in cue order ---------------------------------------------------------
    // The cue order: oid ascending, the newer row first among equal oids.
    static bool cueOrderLess(const RSubtitle& a, const RSubtitle& b);
    static void sortInCueOrder(QList<RSubtitle>& rows);
    // A task's active rows (state normal) as the database sorts them: by oid only.
    static QList<RSubtitle> activeSubtitles(const QString& taskId);
    // The latest task's active rows in cue order; none without a latest task.
    static QList<RSubtitle> sortedSubtitles(const RProject& project);
    // The rows of a live project for an export, on one timeline: each
    // recording's rows are timed from the start of their own file, so the
    // recordings of the rows' task are laid end to end as the file list's
    // merge joins them (in the project's order of files, merged files left
    // out), each row moved by the lengths of the files before its own. A row
    // of no such file keeps the move of the row before it. The rows of other
    // projects come back as they are.
    static QList<RSubtitle> onRecordingTimeline(const RProject& project, QList<RSubtitle> rows);
    // The project's active media formats, in stored order.
    static QList<RMediaFormat> mediaFormats(const RProject& project);
    // The text of the bundled resource "<name>.txt"; none when it is missing.
    static std::optional<QString> bundleText(const QString& name);

    // --- Snapshots ------------------------------------------------------------------
    // A finished copy of the task under a new id and name, with its own copy
    // of the active rows unless withoutRows. The source is left as it was.
    static RTask createSnapshot(const RTask& source, const QString& name, bool withoutRows,
                                const QDateTime& now = QDateTime::currentDateTime());
    // A snapshot of the latest task named after the automation and the time.
    static void createAutoSnapshot(const RProject& project, const QDateTime& now = QDateTime::currentDateTime());
    // The row of a cue for a task of the project, numbered order; no id or
    // creation time yet. A cue that does not end after its start gets a warning.
    static RSubtitle cueRow(const Subtitles::Cue& cue, const RProject& project, const QString& projectName,
                            const QString& taskId, qint64 order);
    // Inside a write: stores task as a new task with the given id and name and
    // one row per cue, numbered from 1. A cue that does not end after its
    // start is stored with a warning.
    static void writeCuesAsTask(RTask task, const QString& taskId, const QString& name, WriteTxn& txn,
                                const QList<Subtitles::Cue>& cues, const RProject& project,
                                const QDateTime& now = QDateTime::currentDateTime());

    // --- Repeated rows ----------------------------------------------------------------
    // Finds runs of consecutive rows with equal trimmed text. Merging stretches
    // each run's first row over the run and deletes the repeats; marking only
    // flags them. Returns the heads, in row order, each with its repeats in
    // needMergeSts. One write for all rows; the report goes to the port.
    static QList<RSubtitle> mergeGhostSubtitles(QList<RSubtitle> rows, bool showReport, bool markOnly,
                                                PipelinePort& port);
    // Merges or marks the latest task's active rows and counts the groups on
    // the task. Returns the heads; none without a latest task.
    static std::optional<QList<RSubtitle>> mergeAfterRun(const RProject& project, bool markOnly, PipelinePort& port);
    // Inside a write: a live row that repeats the row before it joins it.
    static void mergeRowIntoPrevious(RSubtitle& previous, RSubtitle& row, WriteTxn& txn);

    // --- Re-transcription of ranges ----------------------------------------------------
    // Called with the finished range task, or none when the range could not run.
    using RangeDone = std::function<void(const std::optional<RTask>&)>;
    // Margin added on both sides of a group's span before it is cut.
    static constexpr qint64 kRangeMargin = 50;

    // After a run: the groups of three rows or more that the merge marked are
    // transcribed again one at a time and refilled into the task; then next.
    static void runAutoRetrans(const RProject& project, ProjectViewModel& vm, std::function<void()> next);
    // Cuts start..end of the project's audio, stores a range task for it and
    // has the run queue start it beside the finishing run. A cut that fails is
    // reported, and done hears of it with no task.
    static void retransRange(ProjectViewModel& vm, const RProject& project, qint64 start, qint64 end,
                             const RTask& mainTask, const QList<RSubtitle>& rows, RangeDone done);
    // The range task of a cut: a copy of the main task with the range, the
    // replaced rows and the project's decoding settings.
    static RTask makeRangeTask(const RTask& mainTask, const RProject& project, const QString& taskId, qint64 start,
                               qint64 end, const QList<RSubtitle>& rows, qint64 audioLen, const QDateTime& now);
    // "0:00:09,950": hours, minutes, seconds and milliseconds of a time.
    static QString rangeTimeText(qint64 ms);
    // Puts the range task's rows (or the given ones) in place of the rows it
    // replaces, right after the last of them; the last new row ends where the
    // old ones ended. shift moves the new rows to project time when the range
    // task placed them from another start. No new row keeps the old rows.
    static void refillRangeRows(const RTask& rangeTask, const std::optional<QList<RSubtitle>>& newRows,
                                PipelinePort& port, qint64 shift = 0);
    // The same without the alert: what the refill found and did.
    enum class RefillOutcome { refilled, noSourceRows, noNewRows };
    static RefillOutcome refillRows(const RTask& rangeTask, const std::optional<QList<RSubtitle>>& newRows,
                                    qint64 shift = 0);

    // --- Processors after a run ------------------------------------------------------------
    // The project's dictionary group over the latest task's rows, in the
    // background; the changed rows are written on the main thread, then next.
    static void applyAutoDictionary(const RProject& project, ProjectViewModel& vm, std::function<void()> next);
    // Translates the rows that have no translation yet; the run is marked
    // finished in every outcome before next.
    static void translateOnFinish(const RProject& project, ProjectViewModel& vm, std::function<void()> next);
    // The project's script processor over the latest task's rows, in the
    // background; next once it has ended, and in every other outcome.
    static void runAutoJsProcessor(const RProject& project, PipelineNeighbours& neighbours, std::function<void()> next);
    // The project's LLM role over the run's rows; next in every outcome.
    static void runAutoLLMProcessor(const RProject& project, ProjectViewModel& vm, std::function<void()> next);
    // The task and the project finished, in one write.
    static void markTranslateFinished(const QString& projectId, const QString& taskId, const QDateTime& now);
};
