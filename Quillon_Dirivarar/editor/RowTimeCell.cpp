// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/RowTimeCell.h"

#include "data/RChapter.h"
#include "editor/TaskEditorViewModel.h"
#include "pipeline/PipelinePort.h"
#include "platform/objectstore/ObjectStore.h"
#include "velkkit/DateKit.h"

#include <QPointer>

namespace RowTimeCell {

// The first matching case wins: a placeholder comes before editing, editing before the chapter
// label, and the stream forms come last. An erased row still gets its normal content and is only
// flagged as dimmed.
Look look(const RSubtitle& row, const RTask& task, bool editMode, bool chaptersShown) {
    Look look;
    const bool stream = task.fileKind == TaskFileKind::stream;
    look.chunkMark = row.chunkFirst && !stream;
    look.dimmed = row.erased;
    // A chapter that the store no longer finds gives none, and the cell then falls back to a time
    // range.
    const std::optional<RChapter> chapter =
        row.chapter ? ObjectStore::object<RChapter>(*row.chapter.key()) : std::nullopt;
    if (row.virtual_) {
        look.content = Content::none;
    } else if (editMode || row.editable) {
        look.content = Content::editField;
    } else if (chaptersShown && chapter) {
        look.content = Content::chapter;
        // The stored order counts from zero here: mOrder 0 with the title Intro gives "1. Intro".
        look.chapterLabel = QString::number(chapter->mOrder + 1) + QStringLiteral(". ") + chapter->title;
        look.rangeText = row.timeRangeText();
    } else if (stream) {
        look.rangeText = row.clockRangeText();
        // The row with oid 1 shows the short range even when it starts a chunk, as does a row
        // without a sid.
        if (row.chunkFirst && row.oid != 1.0 && row.sid) {
            look.content = Content::streamFileBlock;
            look.streamFile = QStringLiteral("📍") + QString::number(*row.sid);
            look.createdText = Date::monthDayTimeText(row.createTime);
        } else {
            look.content = Content::shortRange;
        }
    } else {
        look.content = Content::longRange;
        look.rangeText = row.timeRangeText();
    }
    return look;
}

void showStreamFileRows(TaskEditorViewModel& editor, const RSubtitle& row) {
    if (!row.sid)
        return;
    editor.switchTask(editor.task(), std::nullopt, row.sid);
    // The editor can be destroyed before the delayed call runs; the QPointer is null by then and
    // the scroll is skipped.
    QPointer<TaskEditorViewModel> model(&editor);
    editor.services().clock.after(100, &editor, [model] {
        if (model)
            model->scrollToLastRow();
    });
}

} // namespace RowTimeCell
