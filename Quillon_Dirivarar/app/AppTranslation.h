// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "translation/OnDeviceTranslation.h"
#include "translation/ProjectTranslation.h"
#include "translation/ServiceEngines.h"
#include "translation/TranslateHUB.h"
#include "translation/TranslatePort.h"
#include "translation/TranslateTaskQueue.h"
#include "translation/views/TranslateEngineNewView.h"

#include <functional>

class AppPipelineNeighbours;
class AppEditorNeighbours;
class LLMChatOllama;
class LLMGlobalVM;
class QNetworkAccessManager;
struct EditorWinHooks;

// What translation shows: the kit's alerts and confirmation, the main
// window's toast and the translation preferences, through what the launch lends.
class AppTranslatePort : public TranslatePort {
public:
    void showErrorAlert(const QString& message) override;
    void openTranslatePreferences() override;
    void showToast(const QString& text) override;
    bool confirmWarning(const QString& message, const QString& confirmTitle) override;

    std::function<void()> onOpenPreferences;
    std::function<void(const QString&)> onToast;
};

// The application's translation: the registry of translation models and the
// single-text queue, made once by the launch and lent to the pipeline and the
// editors; this desktop's on-device translation layer (none installed). Taken
// back from both before it goes, its runs stopped.
class AppTranslation {
public:
    // The LLM slots send through the LLM core's request log and Ollama back end.
    AppTranslation(QNetworkAccessManager& network, AppPipelineNeighbours& pipeline, AppEditorNeighbours& editors,
                   LLMGlobalVM& llm, LLMChatOllama& ollama);
    ~AppTranslation();
    AppTranslation(const AppTranslation&) = delete;
    AppTranslation& operator=(const AppTranslation&) = delete;

    AppTranslatePort& port() { return m_port; }
    TranslateHUB& hub() { return m_hub; }
    TranslateTaskQueue& queue() { return m_queue; }
    TranslateKit& kit() { return m_kit; }
    ProjectTranslation& projects() { return m_projects; }
    // The editors' translation bar, in the place the translate button toggles.
    void attachEditorBars(EditorWinHooks& hooks, bool* translationHint2,
                          std::function<void(const QString& paneId)> openPreferences);
    // The quick translation settings of new web-address projects ("sys.compile"),
    // in a small window of their own over the active one.
    void showQuickSettings(std::function<void(const QString& paneId)> openPreferences);
    // Makes a project's translation chooser, the one the engine selectors
    // show beside the language menu while the project translates.
    std::function<QWidget*(const QString& projectId, QWidget* parent)>
    projectChooser(std::function<void(const QString& paneId)> openPreferences);
    // The translation pane's preview: the working chooser over the built-in
    // project, with the options the preferences show it with.
    std::function<QWidget*(QWidget* parent)>
    selectorPreview(std::function<void(const QString& paneId)> openPreferences);

    // What a translation chooser placed elsewhere (the live options) is lent.
    TranslateViewHooks chooserHooks(std::function<void(const QString& paneId)> openPreferences) {
        return viewHooks(std::move(openPreferences), nullptr);
    }

private:
    TranslateViewHooks viewHooks(std::function<void(const QString& paneId)> openPreferences, bool* translationHint2);

    AppTranslatePort m_port;
    NoOnDeviceTranslation m_onDevice;
    OnDeviceSessions m_onDeviceSessions{m_onDevice};
    ServiceEngines m_engines;
    TranslateServices m_services;
    TranslateHUB m_hub{m_services};
    TranslateTaskQueue m_queue;
    TranslateKit m_kit{m_queue, m_services};
    ProjectTranslation m_projects{m_hub};
    AppPipelineNeighbours& m_pipeline;
    AppEditorNeighbours& m_editors;
};
