// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "vocab/SettingsEnums.h"

#include <QList>
#include <QString>

class TaskEditorViewModel;

enum class ThumbnailAction { generateAll, generateSpeakerTurn, cleanAll };

// What the thumbnail bar offers and does, without widgets. Thumbnails are one
// file per row in the project's thumbnails folder, named from the row's start
// time; the folder is the project's, shared by all its tasks, so removing it
// clears the thumbnail mark of every row of the project.
namespace ThumbnailBar {

struct ActionEntry {
    ThumbnailAction action;
    QString text;
    QString tooltip;
};
// The width the action entries name: the pixels, or "*" for the source's own size.
QString widthText(ThumbnailExtractSize size);
QList<ActionEntry> actionEntries(ThumbnailExtractSize size);

struct RunLabel {
    QString iconName;
    QString text;
};
RunLabel runLabel(ThumbnailAction action, bool thumbnailGenerated);
// The progress stands in the run button's place while a generation runs,
// unless its current batch holds exactly one row.
bool showsProgress(bool generating, qsizetype runningCount);
QString progressText(qsizetype queued, qsizetype runningCount);

// The thumbnail file of a row start time (milliseconds) in the project's folder.
QString thumbnailPath(const RProject& project, qint64 t0);

// The rows a generation takes, in cue order: all visible rows, or those whose
// speaker differs from the row before (the first row included).
QList<RSubtitle> rowsToGenerate(const TaskEditorViewModel& editor, ThumbnailAction action);

// Starts a generation: removes the project's thumbnails, marks the task as
// having thumbnails (shown in the rows when they were hidden) and hands the
// rows to the thumbnail maker. The rows handed on; none when nothing is chosen.
QList<RSubtitle> generate(TaskEditorViewModel& editor, ThumbnailAction action);
// Removes the project's thumbnails folder and every row's mark, hides the
// thumbnails of the task and shows the done toast.
void cleanAll(TaskEditorViewModel& editor);
// Where the task shows its thumbnails; choosing the waveform opens the
// waveform panel when it is closed.
void setShowIn(TaskEditorViewModel& editor, ThumbnailShowIn showIn);

} // namespace ThumbnailBar
