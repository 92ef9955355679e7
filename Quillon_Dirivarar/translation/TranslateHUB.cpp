// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation/TranslateHUB.h"

#include "shared/LogMan.h"

// Reuses a project's stored model only while its editor is the one asked for; otherwise a new
// model takes its place in the map.
std::shared_ptr<TranslateTaskViewModel> TranslateHUB::taskViewModel(const QString& projectId,
                                                                    TaskEditorViewModel* editor) {
    if (const auto stored = m_projectIdMap.value(projectId); stored && stored->taskEditViewModel() == editor)
        return stored;
    auto model = std::make_shared<TranslateTaskViewModel>(m_services, editor);
    m_projectIdMap.insert(projectId, model);
    LogMan::app().trace(QStringLiteral("new translate vm for project -> ") + projectId);
    return model;
}

void TranslateHUB::interruptAll() {
    for (const auto& model : std::as_const(m_projectIdMap)) {
        // Emptied before the interrupt, so no silent task is left waiting when the loop ends.
        model->waitingTransTasks.clear();
        model->interrupt();
    }
}
