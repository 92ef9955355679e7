// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppTranslation.h"

#include "app/AppEditorNeighbours.h"
#include "app/AppPipeline.h"
#include "dict/DictManager.h"
#include "velkkit/MacOSKit.h"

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

AppTranslation::AppTranslation(QNetworkAccessManager& network, AppPipelineNeighbours& pipeline,
                               AppEditorNeighbours& editors)
    : m_services{m_port,
                 network,
                 m_onDevice,
                 m_onDeviceSessions,
                 [](qint64 group) { return DictManager::shared().loadDictItems(group, true); },
                 {},
                 [&pipeline](const RProject& project) { pipeline.saveChangedSettingsToSystemPreset(project); }},
      m_pipeline(pipeline), m_editors(editors) {
    m_pipeline.setTranslation(&m_projects);
    m_editors.translation = &m_projects;
}

AppTranslation::~AppTranslation() {
    m_pipeline.setTranslation(nullptr);
    m_editors.translation = nullptr;
    m_projects.interruptAll();
    m_hub.interruptAll();
}
