// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/LiveEngineLanguage.h"

#include "data/RProject.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "recognizers/PocketsphinxModels.h"
#include "settings/SettingsKeys_Transcription.h"
#include "shared/MErr.h"

#include <QPointer>
#include <QTimer>

#include <exception>

namespace {

bool isLive(const RProject& project) {
    return project.fileKind == ProjectFileKind::stream;
}

// False once the language is "auto", so the write made in settle() does not call for another.
bool needsAuto(const RProject& project) {
    return isLive(project) && project.engine == TranscribeEngine::parakeet && project.lang != QStringLiteral("auto");
}

// A missing model and an empty one count the same; a model already chosen is never replaced.
bool needsRecognizerLanguage(const RProject& project) {
    return isLive(project) && project.engine == TranscribeEngine::apple &&
           project.modelApple.value_or(QString()).isEmpty();
}

} // namespace

LiveEngineLanguage::LiveEngineLanguage(std::function<QStringList()> installedLocales, QObject* parent)
    : QObject(parent), m_installedLocales(std::move(installedLocales)) {
    // An empty function means the locales of the installed Pocketsphinx models.
    if (!m_installedLocales)
        m_installedLocales = [] { return PocketsphinxModels().installedLocales(); };
    ObjectStore::observe<RProject>(this, [this](const RecordChange& change) {
        QVariantList ids = change.insertions;
        ids += change.modifications;
        for (const QVariant& id : ids) {
            const auto project = ObjectStore::object<RProject>(id.toString());
            if (!project || !(needsAuto(*project) || needsRecognizerLanguage(*project)))
                continue;
            // After the commit being announced, in a write of its own.
            QTimer::singleShot(0, this, [this, projectId = project->projectId] { settle(projectId); });
        }
    });
}

// Prefers the last used locale while it is still installed, then en_US, then the first installed
// one; empty when there is none.
QString LiveEngineLanguage::recognizerLocale() const {
    const QStringList installed = m_installedLocales();
    const QString latest = SettingsStore::read(SettingsKey::latest_use_model_apple).value_or(QString());
    if (!latest.isEmpty() && installed.contains(latest))
        return latest;
    if (installed.contains(QStringLiteral("en_US")))
        return QStringLiteral("en_US");
    return installed.isEmpty() ? QString() : installed.first();
}

void LiveEngineLanguage::settle(const QString& projectId) {
    const auto project = ObjectStore::object<RProject>(projectId);
    if (!project)
        return;
    const QString locale = needsRecognizerLanguage(*project) ? recognizerLocale() : QString();
    // Nothing to store, for instance when no locale is installed, so no write is opened.
    if (!needsAuto(*project) && locale.isEmpty())
        return;
    try {
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(projectId, [&](RProject& stored) {
                // Both conditions are tested again on the stored project, so that a change made
                // since the read above is not overwritten.
                if (needsAuto(stored))
                    stored.lang = QStringLiteral("auto");
                if (!locale.isEmpty() && needsRecognizerLanguage(stored))
                    stored.modelApple = locale;
            });
        });
    } catch (const std::exception& e) {
        // This runs from a timer, where no caller could catch the exception.
        MErr::report(e, QStringLiteral("live engine and language"), true);
    }
}
