// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// What the model catalogue asks of its surroundings: the questions and
// messages the user sees, the browser and file manager, notifications and
// usage events, and the global state's project list and downloaded models.
// The views library implements it with dialogs; tests record the calls.
class ModelCataloguePort {
public:
    virtual ~ModelCataloguePort() = default;

    // A modal question with Delete and Cancel; true for Delete.
    virtual bool confirmDelete(const QString& message) = 0;
    // A modal question with two buttons; true for the first.
    virtual bool confirm(const QString& title, const QString& message, const QString& confirmTitle,
                         const QString& cancelTitle) = 0;
    // An error alert, shown later on the main thread.
    virtual void showError(const QString& message) = 0;
    // An informational alert without a title.
    virtual void showInfo(const QString& message) = 0;
    // The model file the user picks ("bin" or "gguf"); none when cancelled.
    virtual std::optional<QString> chooseModelFile() = 0;
    virtual void openUrl(const QUrl& url) = 0;
    virtual void revealFile(const QString& path) = 0;
    virtual void notify(const QString& title) = 0;
    // A usage event, sent only while the user allows analytics.
    virtual void track(const QString& event, const QHash<QString, QString>& properties) = 0;

    // The global state: its listed projects, and a refresh of its downloaded
    // models queued on the main thread.
    virtual QList<RProject> listedProjects() = 0;
    virtual void reloadDownloadedModels() = 0;
};
