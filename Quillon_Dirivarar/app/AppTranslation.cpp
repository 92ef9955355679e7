// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppTranslation.h"

#include "app/AppEditorNeighbours.h"
#include "app/AppPipeline.h"
#include "dict/DictManager.h"
#include "editorwin/views/EditorWinHooks.h"
#include "pipeline/SystemProjectTest.h"
#include "texts/Texts.h"
#include "translation/views/QuickTranslationSettingsView.h"
#include "translation/views/TranslateControlView.h"
#include "translation/views/TranslateEngineNewView.h"
#include "velkkit/MacOSKit.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QVBoxLayout>

#include <memory>

// Owns the translation engines and per-project translation state, and connects them to the
// pipeline, the editors and the settings views. Construction lends the shared projects object to
// the pipeline and the editors by pointer, and destruction takes it back. The view factories all
// get their hooks from viewHooks, so each view opens preferences through the callback its caller
// supplied. The port's own notices go to the kit's dialogs or to optional callbacks, which are
// skipped when unset.
void AppTranslatePort::showErrorAlert(const QString& message) {
    MacOSKit::showError(message);
}

void AppTranslatePort::openTranslatePreferences() {
    if (onOpenPreferences)
        onOpenPreferences();
}

void AppTranslatePort::showToast(const QString& text) {
    if (onToast)
        onToast(text);
}

bool AppTranslatePort::confirmWarning(const QString& message, const QString& confirmTitle) {
    return MacOSKit::confirmWarning(message, confirmTitle);
}

// The services keep a lambda over this and one over the pipeline, so engine setup and preset
// saving happen when a translation asks for them, not here. The pipeline and the editors must
// outlive this object, since the destructor writes to both.
AppTranslation::AppTranslation(QNetworkAccessManager& network, AppPipelineNeighbours& pipeline,
                               AppEditorNeighbours& editors, LLMGlobalVM& llm, LLMChatOllama& ollama)
    : m_engines(network, &llm, &ollama),
      m_services{m_port,
                 network,
                 m_onDevice,
                 m_onDeviceSessions,
                 [](qint64 group) { return DictManager::shared().loadDictItems(group, true); },
                 [this](const EngineRequest& request) { return m_engines.setup(request); },
                 [&pipeline](const RProject& project) { pipeline.saveChangedSettingsToSystemPreset(project); }},
      m_pipeline(pipeline), m_editors(editors) {
    m_pipeline.setTranslation(&m_projects);
    m_editors.translation = &m_projects;
}

AppTranslation::~AppTranslation() {
    // Both borrowed pointers are cleared before the interrupts, so neither the pipeline nor the
    // editors can reach m_projects through them while its work is being stopped.
    m_pipeline.setTranslation(nullptr);
    m_editors.translation = nullptr;
    m_projects.interruptAll();
    m_hub.interruptAll();
}

// On-device availability is read once, when the hooks are built; views made later from the same
// hooks see that value. The hint pointer is passed on as it is, and callers without a hint give
// nullptr.
TranslateViewHooks AppTranslation::viewHooks(std::function<void(const QString& paneId)> openPreferences,
                                             bool* translationHint2) {
    TranslateViewHooks hooks;
    hooks.onDeviceAvailable = m_onDevice.isAvailable();
    hooks.openPreferences = std::move(openPreferences);
    hooks.translationHint2 = translationHint2;
    return hooks;
}

void AppTranslation::attachEditorBars(EditorWinHooks& hooks, bool* translationHint2,
                                      std::function<void(const QString& paneId)> openPreferences) {
    // The stored factory captures this and takes each editor's model from m_projects, so it must
    // not be called after this object is gone.
    hooks.makeBars = [this, barHooks = viewHooks(std::move(openPreferences), translationHint2)](
                         ProjectEditorViewModel&, TaskEditorViewModel& editor, QWidget* parent) -> QWidget* {
        return new TranslateControlView(editor, m_projects.editorModel(editor), barHooks, parent);
    };
}

std::function<QWidget*(const QString& projectId, QWidget* parent)>
AppTranslation::projectChooser(std::function<void(const QString& paneId)> openPreferences) {
    // Only the finished hooks are captured, not this, so the factory itself does not reach back
    // into this object.
    return [hooks = viewHooks(std::move(openPreferences), nullptr)](const QString& projectId,
                                                                    QWidget* parent) -> QWidget* {
        return new TranslateEngineNewView(projectId, {}, hooks, parent);
    };
}

std::function<QWidget*(QWidget* parent)>
AppTranslation::selectorPreview(std::function<void(const QString& paneId)> openPreferences) {
    return [hooks = viewHooks(std::move(openPreferences), nullptr)](QWidget* parent) -> QWidget* {
        TranslateEngineNewView::Options options;
        options.isShowDictOption = true;
        options.isShowPartial = true;
        options.isInPrefPage = true;
        options.isShowDisableTransltionOption = true;
        // The preference page has no project of its own to name, so the view is given the system
        // project's key where projectChooser passes the caller's id.
        return new TranslateEngineNewView(SystemProjectTest::projectKey, options, hooks, parent);
    };
}

void AppTranslation::showQuickSettings(std::function<void(const QString& paneId)> openPreferences) {
    auto* sheet = new QDialog(QApplication::activeWindow());
    // No pointer to the sheet is kept, so closing it must also free it, along with the views
    // parented to it.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setWindowTitle(Texts::textQuickTranslationSettings());
    auto* column = new QVBoxLayout(sheet);
    column->addWidget(new QuickTranslationSettingsView(viewHooks(std::move(openPreferences), nullptr), sheet));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, sheet);
    // The Close button has the reject role and so arrives as rejected; sending it to close() makes
    // the delete-on-close attribute apply.
    QObject::connect(buttons, &QDialogButtonBox::rejected, sheet, &QDialog::close);
    column->addWidget(buttons);
    // show() does not block, so this method returns while the sheet is still open.
    sheet->show();
    sheet->raise();
    sheet->activateWindow();
}
