// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TaskEditorViewModel.h"

#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"

// Opens an editor model on a project's latest task, creating and linking one when none resolves,
// and later detaches the model from its player and rows while the object itself lives on.
std::unique_ptr<TaskEditorViewModel>
TaskEditorViewModel::forProject(EditorServices services, const RProject& project,
                                const std::function<RTask(const RProject&)>& createTask) {
    std::optional<RTask> task = ObjectStore::resolve(project.latestTask);
    // The stored project wins over the caller's copy, which serves only when the store has none.
    RProject current = ObjectStore::object<RProject>(project.projectId).value_or(project);
    if (!task) {
        task = createTask(current);
        ObjectStore::write([&](WriteTxn& txn) {
            // Read again inside the write, so the link lands on the project as createTask left it;
            // with no stored project the new task still opens, unlinked.
            if (auto stored = ObjectStore::object<RProject>(project.projectId)) {
                writeLatestTask(*stored, *task);
                txn.update(*stored);
                current = *stored;
            }
        });
    }
    return std::make_unique<TaskEditorViewModel>(services, current, *task);
}

void TaskEditorViewModel::releaseResources() {
    LogMan::app().trace(QStringLiteral("✅✅✅ TaskVM %1 release resources").arg(m_instanceNumber));
    m_released = true;
    m_player = nullptr;
    // Row changes and the player's reports end here. The throttles stay: a
    // delayed firing already queued still needs them.
    disconnect(m_rows, nullptr, this, nullptr);
    disconnect(this, &TaskEditorViewModel::playerTimeArrived, this, nullptr);
    disconnect(this, &TaskEditorViewModel::videoSizeArrived, this, nullptr);
    disconnect(this, &TaskEditorViewModel::rowsToSelectArrived, this, nullptr);
    setStSelection({});
}
