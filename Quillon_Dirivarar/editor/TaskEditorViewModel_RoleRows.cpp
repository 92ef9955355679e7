// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TaskEditorViewModel.h"

#include "editor/EditorNeighbours.h"
#include "editor/EditorPort.h"

#include "data/LLMRTables.h"
#include "platform/objectstore/ObjectStoreError.h"
#include "shared/LogMan.h"
#include "shared/StoreFailure.h"
#include "texts/Texts.h"

// --- Rows for the LLM views -----------------------------------------------------------------------

// A failed write changes no row (the transaction rolls back) and is told to
// the user with its reason.
void TaskEditorViewModel::setSpeakerForSelectedRows(const QString& name) {
    const QList<RSubtitle> rows = selectedRowsWithErased();
    if (rows.isEmpty()) {
        m_services.port.showAlert(QString(), Texts::textPleaseSelectRows());
        return;
    }
    try {
        // The undo step encloses the whole write, so one undo gives all the rows their former
        // speakers back.
        recordRowStep(EditorHistory::idsOf(rows), [&] {
            ObjectStore::write([&](WriteTxn& txn) {
                for (const RSubtitle& row : rows) {
                    // Each row is read again inside the write, and the name is set on that record.
                    // Writing the listed copy instead could put older values back into its other
                    // fields. A row that is gone from the store is passed over.
                    auto stored = ObjectStore::object<RSubtitle>(row.id);
                    if (!stored)
                        continue;
                    stored->speaker = name;
                    txn.update(*stored);
                }
            });
        });
    } catch (const ObjectStoreError& error) {
        LogMan::app().error(QStringLiteral("set speaker failed: ") + error.message());
        m_services.port.showFailure(QString(), StoreFailure::sentence(error));
    }
}

// There are three answers: no value means the role must not start and the user has been told why,
// a filled list holds the rows to work on, and an empty list belongs to a role that picks no rows
// here. Callers must therefore test for the value and not for emptiness. A project rule leaves
// erased rows out; a selected rule keeps them.
std::optional<QList<RSubtitle>> TaskEditorViewModel::rowsForLLMRole(const RLLMRole& role) {
    if (role.isProjectRule() || role.isSelectedRule()) {
        const QList<RSubtitle> rows = role.isProjectRule() ? visibleRows() : selectedRowsWithErased();
        if (rows.isEmpty()) {
            m_services.port.showAlert(QString(), Texts::textPleaseSelectRows());
            return std::nullopt;
        }
        return rows;
    }
    if (role.rule == RLLMRoleProcessRule::prompt && m_task.llmUserInput.isEmpty()) {
        m_services.port.showAlert(QString(), Texts::textPleaseEnterTheKeyInformationYouWouldLikeToPr());
        return std::nullopt;
    }
    return QList<RSubtitle>();
}

void TaskEditorViewModel::runLLMRole(const RLLMRole& role) {
    // An endpoint counts when it is validated and not deleted. This is asked before the rows, so a
    // user without one is led to the configuration first.
    const qint64 validated =
        ObjectStore::count<RLLMConnect>(Query()
                                            .where(QStringLiteral("state"), Query::Op::ne, RLLMConnectState::deleted)
                                            .where(QStringLiteral("validated"), true));
    if (validated == 0) {
        m_services.port.showAlert(QString(), Texts::textPleaseCreateAnApiEndpointForConnectingToTheL());
        m_services.neighbours.showLLMConfWin();
        return;
    }
    const auto rows = rowsForLLMRole(role);
    if (!rows)
        return;
    m_services.neighbours.startLLMRole(*this, role, *rows);
}
