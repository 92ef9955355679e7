// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorwin/bars/ThumbnailBarModel.h"

#include "data/RTask.h"
#include "editor/EditorNeighbours.h"
#include "editor/TaskEditorViewModel.h"
#include "media/MediaAnalysis.h"
#include "platform/objectstore/ObjectStore.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QDir>

namespace ThumbnailBar {

namespace {
// Prepares the thumbnail bar's texts, picks the rows to make thumbnails for and changes the stored
// project, task and rows. The text functions only compute from their arguments. Generating and
// cleaning share removeThumbnails, which deletes the project's folder, then clears row marks and
// changes the task in one transaction. Each action that writes then reloads the editor, so that it
// shows the new records; a generation hands its rows to the neighbour service only after that.
QString folderPath(const RProject& project) {
    return QDir(projectFolderPath(project.projectId)).filePath(QStringLiteral("thumbnails"));
}

// Removes the folder and clears the mark of every row of the project; with a
// task, also writes its change in the same transaction.
void removeThumbnails(const RProject& project, const std::function<void(RTask&)>& taskChange, const QString& taskId) {
    QDir(folderPath(project)).removeRecursively();
    ObjectStore::write([&](WriteTxn& txn) {
        // Only rows still marked are fetched, so the others are not rewritten.
        const auto marked = ObjectStore::objects<RSubtitle>(
            Query().where(QStringLiteral("projectId"), project.projectId).where(QStringLiteral("thumbnail"), true));
        for (RSubtitle row : marked) {
            row.thumbnail = false;
            txn.update(row);
        }
        // The task is read again inside the transaction, so the change lands on the stored state
        // and not on the editor's copy. If the id finds no task, the rows are still cleared and
        // the change is skipped.
        if (auto task = ObjectStore::object<RTask>(taskId)) {
            taskChange(*task);
            txn.update(*task);
        }
    });
}
} // namespace

QString widthText(ThumbnailExtractSize size) {
    return size == ThumbnailExtractSize::sAsSrc ? QStringLiteral("*")
                                                : QString::number(StoredEnum<ThumbnailExtractSize>::code(size));
}

QList<ActionEntry> actionEntries(ThumbnailExtractSize size) {
    const QString width = QStringLiteral(" - ") + widthText(size);
    return {
        {ThumbnailAction::generateAll, Texts::textAllSubtitles() + width,
         Texts::textGenerateThumbnailsForAllSubtitleLines()},
        {ThumbnailAction::generateSpeakerTurn, Texts::textSpeakerTurn() + width,
         Texts::textBeforeUsingThisFeaturePleaseRunSpeakerAnalys()},
        {ThumbnailAction::cleanAll, Texts::textCleanThumbnails(), QString()},
    };
}

RunLabel runLabel(ThumbnailAction action, bool thumbnailGenerated) {
    const QString generate = thumbnailGenerated ? Texts::textRegenerate() : MText::sysGenerate();
    switch (action) {
    case ThumbnailAction::cleanAll:
        return {QStringLiteral("trash"), MText::sysClean()};
    case ThumbnailAction::generateSpeakerTurn:
        return {QStringLiteral("shared.with.you"), generate};
    case ThumbnailAction::generateAll:
        break;
    }
    return {QStringLiteral("photo"), generate};
}

// While generating, counts of 0 and 2 show the progress and a count of 1 does not.
bool showsProgress(bool generating, qsizetype runningCount) {
    return generating && runningCount != 1;
}

// Counts the waiting rows and the running batch together: 5 queued and 3 running end the text in "
// - 8".
QString progressText(qsizetype queued, qsizetype runningCount) {
    return Texts::textGeneratingThumbnail() + QStringLiteral(" - ") + QString::number(queued + runningCount);
}

QString thumbnailPath(const RProject& project, qint64 t0) {
    return QDir(folderPath(project)).filePath(MediaKit::thumbnailFileName(t0));
}

QList<RSubtitle> rowsToGenerate(const TaskEditorViewModel& editor, ThumbnailAction action) {
    const QList<RSubtitle> rows = editor.visibleRows();
    if (action != ThumbnailAction::generateSpeakerTurn)
        return action == ThumbnailAction::generateAll ? rows : QList<RSubtitle>();
    QList<RSubtitle> turns;
    // Speakers A, A, B, B, A give rows 1, 3 and 5. The comparison is with the previous visible
    // row, so when a filter hides the B rows, only the first A row is left.
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (i == 0 || rows.at(i).speaker != rows.at(i - 1).speaker)
            turns.append(rows.at(i));
    return turns;
}

QList<RSubtitle> generate(TaskEditorViewModel& editor, ThumbnailAction action) {
    const QList<RSubtitle> rows = rowsToGenerate(editor, action);
    const bool chosen = !rows.isEmpty();
    removeThumbnails(
        editor.project(),
        [chosen](RTask& task) {
            // Without rows the old thumbnails are removed all the same, but the task keeps its
            // settings and no request goes out.
            if (!chosen)
                return;
            task.thumbnailGenerated = true;
            // Only a hidden display is switched on; a task that shows its thumbnails elsewhere
            // keeps that place.
            if (task.thumbnailShowIn == ThumbnailShowIn::hide)
                task.thumbnailShowIn = ThumbnailShowIn::subtitle;
        },
        editor.task().taskId);
    editor.reloadRecords();
    if (chosen)
        editor.services().neighbours.requestThumbnails(editor, rows);
    return rows;
}

void cleanAll(TaskEditorViewModel& editor) {
    removeThumbnails(
        editor.project(), [](RTask& task) { task.thumbnailShowIn = ThumbnailShowIn::hide; }, editor.task().taskId);
    editor.reloadRecords();
    editor.raiseToast(QStringLiteral("✅ ") + MText::sysDone());
}

void setShowIn(TaskEditorViewModel& editor, ThumbnailShowIn showIn) {
    ObjectStore::write([&](WriteTxn& txn) {
        if (auto task = ObjectStore::object<RTask>(editor.task().taskId)) {
            task->thumbnailShowIn = showIn;
            txn.update(*task);
        }
        // This leaves only the lambda: the task's change above stays part of the transaction and
        // the reload below still runs.
        if (showIn != ThumbnailShowIn::waveform)
            return;
        if (auto project = ObjectStore::object<RProject>(editor.project().projectId);
            project && !project->showWaveform) {
            project->showWaveform = true;
            txn.update(*project);
        }
    });
    editor.reloadRecords();
}

} // namespace ThumbnailBar
