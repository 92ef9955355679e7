// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models/ModelCataloguePort.h"

class GlobalViewModel;

// The catalogue's questions and messages as the application's dialogs, the
// browser, the file manager and desktop notifications; the project list and
// downloaded models of the global state.
class ModelCatalogueDialogs : public ModelCataloguePort {
public:
    explicit ModelCatalogueDialogs(GlobalViewModel& globalViewModel);

    bool confirmDelete(const QString& message) override;
    bool confirm(const QString& title, const QString& message, const QString& confirmTitle,
                 const QString& cancelTitle) override;
    void showError(const QString& message) override;
    void showInfo(const QString& message) override;
    std::optional<QString> chooseModelFile() override;
    void openUrl(const QUrl& url) override;
    void revealFile(const QString& path) override;
    void notify(const QString& title) override;
    void track(const QString& event, const QHash<QString, QString>& properties) override;
    QList<RProject> listedProjects() override;
    void reloadDownloadedModels() override;

private:
    GlobalViewModel& m_globalViewModel;
};
