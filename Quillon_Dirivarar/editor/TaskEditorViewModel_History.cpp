// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TaskEditorViewModel.h"

#include "data/REditorHistory.h"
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
