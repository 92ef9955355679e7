// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"
#include "data/RTask.h"

#include <QString>

class TaskEditorViewModel;

// What the time-range cell of a row shows, for the table's delegate to
// paint, and what a click on a stream-file block does. No widgets.
namespace RowTimeCell {

enum class Content {
    none,            // a placeholder row
    editField,       // the time-range editor (createCellEditor "time")
    chapter,         // the chapter label over the long range
    streamFileBlock, // where a new recorded stream file begins: clickable
    shortRange,      // "00:01:01 - 01:02:03", secondary
    longRange,       // "00:01:01,999 - 01:02:03,500", primary
};

struct Look {
    // The scissors of a row that starts a processing chunk (file tasks only).
    bool chunkMark = false;
    Content content = Content::longRange;
    // "1. Intro" for the chapter content.
    QString chapterLabel;
    // The range in the form the content shows.
    QString rangeText;
    // The stream-file block: "📍" and the file's id, and the row's creation time.
    QString streamFile;
    QString createdText;
    // An erased row is drawn dimmed, mark and content alike.
    bool dimmed = false;
};

// editMode: the table's edit mode; chaptersShown: the inspector's chapter
// tab is on. A row in editing (editable) shows the edit field.
Look look(const RSubtitle& row, const RTask& task, bool editMode, bool chaptersShown);

// The click on a stream-file block: the table narrows to the rows of the
// row's stream file and, a moment later, scrolls to the last of them.
void showStreamFileRows(TaskEditorViewModel& editor, const RSubtitle& row);

} // namespace RowTimeCell
