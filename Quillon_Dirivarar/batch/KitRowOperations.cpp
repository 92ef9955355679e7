// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/KitRowOperations.h"

#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel.h"
#include "editor/kits/RowMergeKit.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"

namespace KitRowOperations {

namespace {
// The rows as stored now, in the order given; rows gone meanwhile are left out.
QList<RSubtitle> storedRows(const QList<RSubtitle>& rows) {
    // Deleted rows stay in the store with a state, so a row is left out both when its id is no
    // longer found and when its state is deleted. The result can therefore be shorter than the
    // list passed in, and its indexes don't line up with the caller's.
    QList<RSubtitle> out;
    out.reserve(rows.size());
    for (const RSubtitle& row : rows)
        if (auto stored = ObjectStore::object<RSubtitle>(row.id); stored && stored->state != SubtitleState::deleted)
            out.append(*stored);
    return out;
}

// Writes the rows whose text or translation differs from before; their ids.
QList<qint64> writeChanged(WriteTxn& txn, const QList<RSubtitle>& before, const QList<RSubtitle>& after) {
    QList<qint64> changed;
    // Rows are paired by index, so after must have the length and order of before; a step between
    // the two may edit rows but must not add, drop or move them. Untouched rows are neither
    // written nor reported.
    for (qsizetype i = 0; i < after.size(); ++i) {
        if (after.at(i).text == before.at(i).text && after.at(i).text1 == before.at(i).text1)
            continue;
        txn.update(after.at(i));
        changed.append(after.at(i).id);
    }
    return changed;
}
} // namespace

qint64 mergeTranslateToOriginal(const QList<RSubtitle>& rows) {
    return ObjectStore::write([&](WriteTxn& txn) {
        const QList<RSubtitle> before = storedRows(rows);
        // The edit runs on a second copy, and before stays as read, so the comparison finds
        // exactly the rows the edit touched.
        QList<RSubtitle> after = before;
        TaskEditorViewModel::mergeTranslationIntoText(after);
        const QList<qint64> changed = writeChanged(txn, before, after);
        // Retired inside the write, and only for the rows that really changed; the others keep
        // their text history.
        TaskEditorViewModel::dropTextHistory(changed);
        return qint64(changed.size());
    });
}

qint64 splitOriginalToTranslate(TaskEditorViewModel& editor, const QList<RSubtitle>& rows) {
    const qint64 count = ObjectStore::write([&](WriteTxn& txn) {
        const QList<RSubtitle> before = storedRows(rows);
        QList<RSubtitle> after = before;
        // Works on after alone, as in mergeTranslateToOriginal, so a row it leaves as it was is
        // not written.
        TaskEditorViewModel::splitTwoLineText(after);
        const QList<qint64> changed = writeChanged(txn, before, after);
        TaskEditorViewModel::dropTextHistory(changed);
        // This doesn't depend on the count: the translation column is switched on even when no row
        // was split.
        txn.modify<RTask>(editor.task().taskId, [](RTask& task) { task.showText1 = true; });
        return qint64(changed.size());
    });
    // The reload follows the write, so the editor reads the new rows and the task's new flag
    // before its views are told.
    editor.reloadRecords();
    emit editor.changed();
    return count;
}

// One pass with one open run. Speakers A, A, none, B, B, B, A give {0, 1} and {3, 4, 5}: the empty
// speaker closes the first run, and the last A stays alone and is dropped.
QList<QList<qsizetype>> speakerRuns(const QList<RSubtitle>& rows) {
    QList<QList<qsizetype>> runs;
    QList<qsizetype> current;
    const auto close = [&] {
        if (current.size() >= 2)
            runs.append(current);
        current.clear();
    };
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString& speaker = rows.at(i).speaker;
        if (speaker.isEmpty()) {
            close();
            continue;
        }
        // Comparing with the run's first row is enough, as a row only joins when its speaker
        // equals that one.
        if (!current.isEmpty() && rows.at(current.first()).speaker != speaker)
            close();
        current.append(i);
    }
    // Without this a run that reaches the last row would be lost, since nothing after it closes
    // it.
    close();
    return runs;
}

void mergeContinuousSpeakerRows(TaskEditorViewModel& editor, const QList<RSubtitle>& rows, bool separateByLineBreaks) {
    LogMan::app().info(QStringLiteral("merge subtitles by continue speaker"));
    // A snapshot list that isn't loaded, or holds at most one entry, gets a backup first. This
    // comes before the runs are looked for, so it also happens when nothing is merged.
    if (!editor.snapshots || editor.snapshots->size() <= 1) {
        editor.quickBackup();
        LogMan::app().info(QStringLiteral("no snapshot, create one"));
    }
    const QList<QList<qsizetype>> runs = speakerRuns(rows);
    if (runs.isEmpty()) {
        editor.raiseToast(Texts::textNoRowsNeedToMerge());
        return;
    }
    const RTask& task = editor.task();
    // The separators are chosen once, with the translation of the first run's first row as the
    // sample, and serve every run.
    const RowMergeKit::Separators separators = RowMergeKit::separators(
        separateByLineBreaks, task.lang, task.langTranslate, rows.at(runs.first().first()).text1);
    qint64 merged = 0;
    ObjectStore::write([&](WriteTxn& txn) {
        for (const QList<qsizetype>& run : runs) {
            // The runs come from the caller's list, but the rows are read again here. When the
            // first row is gone the whole run is skipped, as there is nothing to fold into.
            auto first = ObjectStore::object<RSubtitle>(rows.at(run.first()).id);
            if (!first || first->state == SubtitleState::deleted)
                continue;
            QList<RSubtitle> absorbed;
            for (qsizetype k = 1; k < run.size(); ++k)
                if (auto row = ObjectStore::object<RSubtitle>(rows.at(run.at(k)).id);
                    row && row->state != SubtitleState::deleted)
                    absorbed.append(*row);
            // The later rows may all have been deleted since the list was taken; a lone first row
            // stays untouched.
            if (absorbed.isEmpty())
                continue;
            RowMergeKit::mergeGroup(*first, absorbed, separators, true);
            txn.update(*first);
            QList<qint64> ids{first->id};
            // The absorbed rows are written back as well, so what the merge did to them is stored
            // together with the first row.
            for (const RSubtitle& row : absorbed) {
                txn.update(row);
                ids.append(row.id);
            }
            TaskEditorViewModel::dropTextHistory(ids);
            // Counts runs, not rows: a run of three rows adds one.
            ++merged;
        }
    });
    LogMan::app().info(QStringLiteral("merge by continue speaker subtitles %1").arg(merged));
    editor.services().port.trackEvent(QStringLiteral("Merge By Speaker"), true);
}

} // namespace KitRowOperations
