// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/views/ModelCatalogueDialogs.h"

#include "models/ModelDBHelper.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "shared/LogMan.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/URLExt.h"

#include <QFileDialog>
#include <QPointer>
#include <QStringList>
#include <QTimer>

// Carries out the catalogue's requests to the user and the desktop, mostly by handing them to
// MacOSKit. The confirmations and the file chooser return the user's answer to the caller. Project
// and model lists come from the shared GlobalViewModel, which is held by reference and so must
// outlive this object.
ModelCatalogueDialogs::ModelCatalogueDialogs(GlobalViewModel& globalViewModel) : m_globalViewModel(globalViewModel) {}

bool ModelCatalogueDialogs::confirmDelete(const QString& message) {
    return MacOSKit::confirmDelete(message);
}

bool ModelCatalogueDialogs::confirm(const QString& title, const QString& message, const QString& confirmTitle,
                                    const QString& cancelTitle) {
    return MacOSKit::confirm(title, message, confirmTitle, cancelTitle);
}

void ModelCatalogueDialogs::showError(const QString& message) {
    MacOSKit::showError(message);
}

void ModelCatalogueDialogs::showInfo(const QString& message) {
    MacOSKit::showAlert(QString(), message);
}

std::optional<QString> ModelCatalogueDialogs::chooseModelFile() {
    const QString path =
        QFileDialog::getOpenFileName(nullptr, QString(), QString(), QStringLiteral("Model files (*.bin *.gguf)"));
    // A cancelled dialog returns an empty path, which callers receive as nullopt.
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

void ModelCatalogueDialogs::openUrl(const QUrl& url) {
    MacOSKit::openURL(url.toString(QUrl::FullyEncoded));
}

void ModelCatalogueDialogs::revealFile(const QString& path) {
    URL::revealAsked(path);
}

void ModelCatalogueDialogs::notify(const QString& title) {
    MacOSKit::postNotification(title, false, QString());
}

void ModelCatalogueDialogs::track(const QString& event, const QHash<QString, QString>& properties) {
    // Usage events stay on this computer: a debug line in the log.
    if (!SettingsStore::read(SettingsKey::enable_analytics))
        return;
    // QHash has no fixed order, so the key=value pairs can appear in a different order from one
    // line to the next.
    QStringList pairs;
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        pairs.append(it.key() + QLatin1Char('=') + it.value());
    LogMan::app().debug(QStringLiteral("event ") + event + QLatin1Char(' ') + pairs.join(QLatin1Char(' ')));
}

QList<RProject> ModelCatalogueDialogs::listedProjects() {
    return m_globalViewModel.projects;
}

void ModelCatalogueDialogs::reloadDownloadedModels() {
    // The reload waits for the next turn of the event loop. The lambda captures only the guarded
    // pointer, not this object, so it can still run after these dialogs are gone.
    QPointer<GlobalViewModel> target(&m_globalViewModel);
    QTimer::singleShot(0, &m_globalViewModel, [target] {
        if (!target)
            return;
        // The list is replaced before changed() is emitted, so that listeners read the new models.
        target->models = ModelDBHelper::fetchDownloadedModels();
        emit target->changed();
    });
}
