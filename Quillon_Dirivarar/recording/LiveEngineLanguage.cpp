// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/LiveEngineLanguage.h"

#include "data/RProject.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "recognizers/PocketsphinxModels.h"
#include "settings/SettingsKeys_Transcription.h"
#include "shared/LogMan.h"
#include "shared/MErr.h"

#include <QPointer>
#include <QTimer>

#include <exception>

namespace {

bool isLive(const RProject& project) {
    return project.fileKind == ProjectFileKind::stream;
}

bool needsAuto(const RProject& project) {
    return isLive(project) && project.engine == TranscribeEngine::parakeet && project.lang != QStringLiteral("auto");
}

bool needsRecognizerLanguage(const RProject& project) {
    return isLive(project) && project.engine == TranscribeEngine::apple &&
           project.modelApple.value_or(QString()).isEmpty();
}

// A live project of the user's (not the built-in ones presets are edited on).
bool cannotRunWhisper(const RProject& project) {
    return isLive(project) && !project.projectId.startsWith(QStringLiteral("sys.")) &&
           project.engine == TranscribeEngine::localWhisper && !project.model.key();
}

} // namespace

LiveEngineLanguage::LiveEngineLanguage(std::function<QStringList()> installedLocales, QObject* parent)
    : QObject(parent), m_installedLocales(std::move(installedLocales)) {
    if (!m_installedLocales)
        m_installedLocales = [] { return PocketsphinxModels().installedLocales(); };
    ObjectStore::observe<RProject>(this, [this](const RecordChange& change) {
        const auto look = [this](const QVariantList& ids, bool inserted) {
            for (const QVariant& id : ids) {
                const auto project = ObjectStore::object<RProject>(id.toString());
                if (!project ||
                    !(needsAuto(*project) || needsRecognizerLanguage(*project) || (inserted && cannotRunWhisper(*project))))
                    continue;
                // After the commit being announced, in a write of its own.
                QTimer::singleShot(0, this, [this, projectId = project->projectId, inserted] {
                    settle(projectId, inserted);
                });
            }
        };
        look(change.insertions, true);
        look(change.modifications, false);
    });
}

QString LiveEngineLanguage::recognizerLocale() const {
    const QStringList installed = m_installedLocales();
    const QString latest = SettingsStore::read(SettingsKey::latest_use_model_apple).value_or(QString());
    if (!latest.isEmpty() && installed.contains(latest))
        return latest;
    if (installed.contains(QStringLiteral("en_US")))
        return QStringLiteral("en_US");
    return installed.isEmpty() ? QString() : installed.first();
}

void LiveEngineLanguage::settle(const QString& projectId, bool inserted) {
    const auto project = ObjectStore::object<RProject>(projectId);
    if (!project)
        return;
    const bool switchEngine = inserted && cannotRunWhisper(*project);
    const bool chooseLanguage = switchEngine || needsRecognizerLanguage(*project);
    const QString locale = chooseLanguage ? recognizerLocale() : QString();
    if (!needsAuto(*project) && locale.isEmpty())
        return;
    try {
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(projectId, [&](RProject& stored) {
                if (needsAuto(stored))
                    stored.lang = QStringLiteral("auto");
                if (locale.isEmpty())
                    return;
                if (switchEngine && cannotRunWhisper(stored))
                    stored.engine = TranscribeEngine::apple;
                if (needsRecognizerLanguage(stored))
                    stored.modelApple = locale;
            });
        });
    } catch (const std::exception& e) {
        MErr::report(e, QStringLiteral("live engine and language"), true);
        return;
    }
    if (switchEngine)
        LogMan::app().info(QStringLiteral("the new live project has no whisper.cpp model: it starts on the system "
                                          "recognizer (") +
                           locale + QLatin1Char(')'));
}
