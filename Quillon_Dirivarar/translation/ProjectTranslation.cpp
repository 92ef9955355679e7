// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation/ProjectTranslation.h"

#include "editor/TaskEditorViewModel.h"
#include "pipeline/ProjectViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "translation/TranslatePort.h"
#include "velkkit/DomainError.h"

void ProjectTranslation::translateRowsSilently(const QList<RSubtitle>& rows, ProjectViewModel& vm) {
    m_hub.taskViewModel(vm.projectId, nullptr)->translateRowsSilently(rows, &vm, std::nullopt, {});
}

void ProjectTranslation::translateRows(const QList<RSubtitle>& rows, ProjectViewModel& vm, std::function<void()> done) {
    m_hub.taskViewModel(vm.projectId, nullptr)->translateRowsSilently(rows, &vm, std::nullopt, std::move(done));
}

bool ProjectTranslation::interruptTranslation(ProjectViewModel& vm) {
    const auto model = m_hub.existing(vm.projectId);
    return model && model->interrupt();
}

std::shared_ptr<TranslateTaskViewModel> ProjectTranslation::editorModel(TaskEditorViewModel& editor) {
    if (const auto kept = m_editorModels.value(&editor))
        return kept;
    auto model = m_hub.taskViewModel(editor.project().projectId, &editor);
    m_editorModels.insert(&editor, model);
    QObject::connect(&editor, &QObject::destroyed, &m_context, [this, key = &editor] { m_editorModels.remove(key); });
    return model;
}

void ProjectTranslation::translateSelection(TaskEditorViewModel& editor) {
    const auto model = editorModel(editor);
    TranslateTaskViewModel::takeSourceLanguage(editor.project().projectId);
    const RProject project = ObjectStore::object<RProject>(editor.project().projectId).value_or(editor.project());
    try {
        if (project.autoTransEngine == TransEngine::appleTranslate ||
            project.autoTransEngine == TransEngine::appleTranslate26)
            model->startAppleTranslation(project.autoTransFrom, project.autoTransTo);
        else
            model->startTranslate(project, editor.task(), project.autoTransFrom, project.autoTransTo, true);
    } catch (const DomainError& error) {
        LogMan::app().error(QStringLiteral("translate: ") + error.localizedDescription());
        model->services().port.showToast(error.localizedDescription());
    }
}

bool ProjectTranslation::interruptTranslation(TaskEditorViewModel& editor) {
    const auto model = m_editorModels.value(&editor);
    return model && model->interrupt();
}

void ProjectTranslation::translateLiveRows(TaskEditorViewModel& editor, const QList<RSubtitle>& rows,
                                           const RProject& project, std::function<void()> done) {
    editorModel(editor)->translateRowsSilently(rows, nullptr, project, std::move(done));
}

void ProjectTranslation::interruptAll() {
    for (const auto& model : std::as_const(m_editorModels))
        model->interrupt();
}
