// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TaskEditorViewModel.h"

#include "data/REditorHistory.h"
#include "data/SubTitleDBHelper.h"
#include "shared/LogMan.h"
#include "platform/objectstore/ObjectStore.h"

// A rewrite by an operation is not a step of the row's history: undoing it
// would put back a text that the rewrite replaced, or walk entries recorded
// against a text the row no longer holds. So the row starts a new history.
void TaskEditorViewModel::dropTextHistory(const QList<qint64>& rowIds) {
    if (rowIds.isEmpty())
        return;
    ObjectStore::write([&](WriteTxn& txn) {
        for (qint64 id : rowIds) {
            for (REditorHistory entry : ObjectStore::objects<REditorHistory>(
                     Query().where(QStringLiteral("stId"), id).where(QStringLiteral("state"), RBaseState::active))) {
                entry.state = RBaseState::deleted;
                txn.update(entry);
            }
            auto row = ObjectStore::object<RSubtitle>(id);
            if (row && row->cursor != 0) {
                row->cursor = 0;
                txn.update(*row);
            }
        }
    });
}

// Once every step of this run is taken back (or after a relaunch, when there
// is none), undo walks each selected row one entry back through its stored
// record of text edits, and redo one forward; a row with nothing there is
// left as it is, and so is one whose text is no longer the one its record
// names. The walk is a step of the history beyond its ends, so the
// history's own undo and redo go back and forth over it in order.
bool TaskEditorViewModel::walkStoredHistory(bool back) {
    const QList<RSubtitle> rows = selectedRowsWithErased();
    if (rows.isEmpty())
        return false;
    qsizetype walked = 0;
    m_history->recordBeyond(back, EditorHistory::idsOf(rows), [&] {
        ObjectStore::write([&](WriteTxn&) {
            for (const RSubtitle& shown : rows) {
                auto row = ObjectStore::object<RSubtitle>(shown.id);
                if (!row)
                    continue;
                if (back && row->cursor < 1) {
                    LogMan::app().trace(QStringLiteral("undo skip. cursor < 1"));
                    continue;
                }
                const auto entry = SubTitleDBHelper::historyEntry(*row, back ? row->cursor : row->cursor + 1);
                if (!entry) {
                    LogMan::app().trace(back ? QStringLiteral("undo skip. no history")
                                             : QStringLiteral("redo skip. no redo history exist"));
                    continue;
                }
                // A text changed since by something that kept no record (an
                // engine's run, another window) is never walked over.
                if (row->text != (back ? entry->toStr : entry->fromStr)) {
                    LogMan::app().trace(QStringLiteral("%1 skip. the text changed since").arg(back ? "undo" : "redo"));
                    continue;
                }
                if (back) {
                    SubTitleDBHelper::applyUndo(*row, *entry);
                    LogMan::app().trace(QStringLiteral("undo success"));
                } else {
                    SubTitleDBHelper::applyRedo(*row, *entry);
                }
                ++walked;
            }
        });
    });
    return walked > 0;
}
