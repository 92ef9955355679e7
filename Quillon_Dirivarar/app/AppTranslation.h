// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "translation/OnDeviceTranslation.h"
#include "translation/ProjectTranslation.h"
#include "translation/TranslateHUB.h"
#include "translation/TranslatePort.h"
#include "translation/TranslateTaskQueue.h"

#include <functional>

class AppPipelineNeighbours;
class AppEditorNeighbours;
class QNetworkAccessManager;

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
    AppTranslation(QNetworkAccessManager& network, AppPipelineNeighbours& pipeline, AppEditorNeighbours& editors);
    ~AppTranslation();
    AppTranslation(const AppTranslation&) = delete;
    AppTranslation& operator=(const AppTranslation&) = delete;

    AppTranslatePort& port() { return m_port; }
    TranslateHUB& hub() { return m_hub; }
    TranslateTaskQueue& queue() { return m_queue; }
    TranslateKit& kit() { return m_kit; }
    ProjectTranslation& projects() { return m_projects; }

private:
    AppTranslatePort m_port;
    NoOnDeviceTranslation m_onDevice;
    OnDeviceSessions m_onDeviceSessions{m_onDevice};
    TranslateServices m_services;
    TranslateHUB m_hub{m_services};
    TranslateTaskQueue m_queue;
    TranslateKit m_kit{m_queue, m_services};
    ProjectTranslation m_projects{m_hub};
    AppPipelineNeighbours& m_pipeline;
    AppEditorNeighbours& m_editors;
};
