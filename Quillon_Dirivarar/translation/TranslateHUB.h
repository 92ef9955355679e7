// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "translation/TranslateTaskViewModel.h"

#include <QHash>
#include <QString>

#include <memory>

// The translation models by project: one per project id, made for the editor
// that asked. Asked with another editor (or none, as the pipeline asks while
// the project's editor is open) it makes a new model and keeps that one; the
// editor keeps the model it got. The launch makes one and lends it. Main thread.
class TranslateHUB {
public:
    explicit TranslateHUB(TranslateServices& services) : m_services(services) {}

    std::shared_ptr<TranslateTaskViewModel> taskViewModel(const QString& projectId, TaskEditorViewModel* editor);
    // The stored model of the project, without making one.
    std::shared_ptr<TranslateTaskViewModel> existing(const QString& projectId) const {
        return m_projectIdMap.value(projectId);
    }
    // What the models are lent.
    TranslateServices& services() const { return m_services; }
    // Stops every running loop (at quit, before the services go).
    void interruptAll();

private:
    TranslateServices& m_services;
    QHash<QString, std::shared_ptr<TranslateTaskViewModel>> m_projectIdMap;
};
