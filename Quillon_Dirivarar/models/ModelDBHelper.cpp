// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/ModelDBHelper.h"

#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Live.h"
#include "settings/SettingsKeys_Transcription.h"
#include "shared/LogMan.h"

#include <algorithm>

namespace ModelDBHelper {

namespace {

// Fills the table of speech model records and answers small queries on it. The seeding functions
// test one guard key, build records with builtIn and pass them to saveModels, which numbers and
// names them and inserts them in a single transaction. A fresh catalogue gets the full list at
// once, so the later catalogue steps then find their guard keys and add nothing. resetModelFlags
// repairs states that a stopped run left in the records. The FirstTimeKit functions give projects
// without a model something to transcribe with, then store that choice in the settings.
RModel builtIn(const char* key, const char* fileSize, ModelLang lang, ModelSize size, const char* coreMLSize,
               bool hasCoreML = true) {
    RModel m;
    m.modelKey = QString::fromLatin1(key);
    m.fileSize = QString::fromLatin1(fileSize);
    m.lang = lang;
    m.mSize = size;
    m.isHasCoreML = hasCoreML;
    m.coreMLSize = QString::fromLatin1(coreMLSize);
    m.type = ModelType::sys;
    m.realWebFileName = std::nullopt;
    return m;
}

bool exists(const QString& key) {
    return ObjectStore::object<RModel>(key).has_value();
}

const LogMan& log() {
    return LogMan::app();
}

} // namespace

QList<RModel> builtInModels() {
    using L = ModelLang;
    using S = ModelSize;
    // The position in this list becomes mOrder when a new catalogue is seeded from 0: "ggml-tiny"
    // gets 0, "ggml-large-v3-turbo" 7 and "ggml-medium.en" 11. Moving a line therefore changes the
    // order only for catalogues written afterwards.
    return {
        builtIn("ggml-tiny", "77.7 MB", L::multiLang, S::tiny, "15 MB"),
        builtIn("ggml-base", "148 MB", L::multiLang, S::base, "38 MB"),
        builtIn("ggml-small", "488 MB", L::multiLang, S::small, "168 MB"),
        builtIn("ggml-medium", "1.53 GB", L::multiLang, S::medium, "569 MB"),
        builtIn("ggml-large-v1", "3.09 GB", L::multiLang, S::large, "1.18 GB"),
        builtIn("ggml-large-v2", "3.09 GB", L::multiLang, S::large, "1.18 GB"),
        builtIn("ggml-large-v3", "3.10 GB", L::multiLang, S::large, ""),
        builtIn("ggml-large-v3-turbo", "1.62 GB", L::multiLang, S::large, "1.18 GB"),
        builtIn("ggml-tiny.en", "77.7 MB", L::en, S::tiny, "15 MB"),
        builtIn("ggml-base.en", "148 MB", L::en, S::base, "38 MB"),
        builtIn("ggml-small.en", "488 MB", L::en, S::small, "163 MB"),
        builtIn("ggml-medium.en", "1.53 GB", L::en, S::medium, "567 MB"),
    };
}

void seedSpeechModelCatalogue() {
    // One key can stand for the whole list because saveModels commits all twelve records or none.
    if (exists(QStringLiteral("ggml-small"))) {
        log().debug(QStringLiteral("whisper models inited."));
        return;
    }
    log().info(QStringLiteral("ready to init whisper models."));
    saveModels(0, builtInModels(), false);
    // The list just saved contains "ggml-large-v2", so this call finds its guard and returns
    // without adding a record.
    seedSpeechModelCatalogueV543();
    log().info(QStringLiteral("whisper models inited."));
}

void seedSpeechModelCatalogueV543() {
    if (exists(QStringLiteral("ggml-large-v2"))) {
        log().debug(QStringLiteral("whisper models V5.4.3 inited."));
        return;
    }
    log().info(QStringLiteral("ready to init whisper models V5.4.3."));
    QList<RModel> added{
        builtIn("ggml-large-v2", "3.09 GB", ModelLang::multiLang, ModelSize::large, "1.18 GB"),
        builtIn("ggml-large-v3", "3.10 GB", ModelLang::multiLang, ModelSize::large, "", false),
    };
    // A catalogue whose records were removed singly may still hold one of them.
    added.erase(std::remove_if(added.begin(), added.end(), [](const RModel& m) { return exists(m.modelKey); }),
                added.end());
    // The guard has shown that "ggml-large-v2" is missing, so it always passes the filter and gets
    // mOrder 10. "ggml-large-v3" gets 11 if it was missing too. Without the filter, an existing
    // "ggml-large-v3" would make the whole insert fail.
    saveModels(10, added, false);
    log().info(QStringLiteral("whisper models V5.4.3 inited."));
}

void seedSpeechModelCatalogueV66() {
    if (exists(QStringLiteral("ggml-large-v3-turbo"))) {
        log().debug(QStringLiteral("whisper models V6.6 inited."));
        return;
    }
    log().info(QStringLiteral("ready to init whisper models V6.6"));
    // In a catalogue that lacked it the model gets mOrder 11, while a newly seeded catalogue has
    // it at 7, so its place in the list depends on how the catalogue came about.
    saveModels(11, {builtIn("ggml-large-v3-turbo", "1.62 GB", ModelLang::multiLang, ModelSize::large, "1.18 GB")},
               false);
    log().info(QStringLiteral("whisper models V6.6 inited."));
}

void resetModelFlags() {
    ObjectStore::write([](WriteTxn& txn) {
        // Both conditions must hold: a record marked compiling whose encoder is not in the
        // downloaded state is left as it is.
        const auto compiling = ObjectStore::objects<RModel>(
            Query()
                .where(QStringLiteral("coreMLState"), ModelCoreMLState::downloaded)
                .where(QStringLiteral("coreMLActiveState"), ModelCoreMLActiveState::compiling));
        // The loop works on copies of the records, so a changed flag reaches the database only
        // through txn.update.
        for (RModel m : compiling) {
            m.coreMLActiveState = ModelCoreMLActiveState::waitCompile;
            txn.update(m);
            log().info(QStringLiteral("fixed compiling model to waitCompile"));
        }
    });
    // This is a second transaction, so its query runs after the encoder repair has ended. A model
    // that needs both repairs is read here with waitCompile already set, and the update does not
    // bring the old state back.
    ObjectStore::write([](WriteTxn& txn) {
        for (RModel m : ObjectStore::objects<RModel>(Query().where(QStringLiteral("isTesting"), true))) {
            m.isTesting = false;
            txn.update(m);
            log().info(QStringLiteral("fixed testing model to false"));
        }
    });
}

QHash<QString, std::function<void()>> launchSteps() {
    // A QHash keeps no order, so whoever looks the steps up must choose the sequence. On an empty
    // catalogue seedSpeechModelCatalogue has to run before seedSpeechModelCatalogueV66; the other
    // way round "ggml-large-v3-turbo" would exist already and the insert of the twelve models
    // would fail as a whole.
    return {
        {QStringLiteral("seedSpeechModelCatalogue"), seedSpeechModelCatalogue},
        {QStringLiteral("seedSpeechModelCatalogueV66"), seedSpeechModelCatalogueV66},
        {QStringLiteral("resetModelFlags"), resetModelFlags},
    };
}

void saveModels(qint64 startOrder, QList<RModel> models, bool gguf) {
    // An empty list ends here, before a write transaction is opened.
    if (models.isEmpty())
        return;
    const QString extension = gguf ? QStringLiteral(".gguf") : QStringLiteral(".bin");
    ObjectStore::write([&](WriteTxn& txn) {
        for (qsizetype i = 0; i < models.size(); ++i) {
            RModel& m = models[i];
            // Order and file name are set on this function's own copy of the list and replace
            // whatever the caller had put there; the caller's records do not show them afterwards.
            m.mOrder = startOrder + i;
            m.fileName = m.modelKey + extension;
            txn.add(m);
        }
    });
}

QList<RModel> fetchDownloadedModels() {
    // mOrder only decides between models of the same size class. In a newly seeded catalogue
    // "ggml-tiny" (0) and "ggml-tiny.en" (8) both come before "ggml-base" (1).
    return ObjectStore::objects<RModel>(Query()
                                            .where(QStringLiteral("state"), QNModelState::downloaded)
                                            .orderBy(QStringLiteral("mSize"))
                                            .orderBy(QStringLiteral("mOrder")));
}

QList<RMonitorFolder> fetchActiveMonitorFolders() {
    return ObjectStore::objects<RMonitorFolder>(Query().where(QStringLiteral("state"), MonitorFolderState::active));
}

QList<RProjectPreset> fetchPresets() {
    // The filter excludes the deleted state instead of naming the wanted ones, so a preset in any
    // other state is returned.
    return ObjectStore::objects<RProjectPreset>(Query()
                                                    .where(QStringLiteral("state"), Query::Op::ne, PresetState::deleted)
                                                    .orderBy(QStringLiteral("presetType"), Query::Order::descending)
                                                    .orderBy(QStringLiteral("presetName")));
}

} // namespace ModelDBHelper

namespace FirstTimeKit {

void assignModelToProjects(const RModel& model, const QList<RProject>& listedProjects) {
    ObjectStore::write([&](WriteTxn& txn) {
        for (const RProject& listed : listedProjects) {
            if (listed.engine != TranscribeEngine::localWhisper || listed.model)
                continue;
            txn.modify<RProject>(listed.projectId, [&](RProject& p) {
                // The listed project is a copy that may be out of date. The conditions are tested
                // again on the stored record, so a project that has received a model or another
                // engine in the meantime keeps it.
                if (p.engine == TranscribeEngine::localWhisper && !p.model)
                    p.model = Link<RModel>::to(model);
            });
        }
    });
    // The setting is written after the project transaction and does not depend on a match: with an
    // empty list the model is still remembered.
    SettingsStore::write(SettingsKey::latest_use_model, std::optional<QString>(model.modelKey));
}

void assignSystemRecognizerToProjects(const QString& locale, const QList<RProject>& listedProjects) {
    ObjectStore::write([&](WriteTxn& txn) {
        for (const RProject& listed : listedProjects) {
            if (listed.engine != TranscribeEngine::localWhisper || listed.model)
                continue;
            txn.modify<RProject>(listed.projectId, [&](RProject& p) {
                // Tested again on the stored record for the same reason as in
                // assignModelToProjects. It also makes a project listed twice harmless, because
                // after the first pass its engine is no longer localWhisper.
                if (p.engine != TranscribeEngine::localWhisper || p.model)
                    return;
                p.engine = TranscribeEngine::apple;
                p.modelApple = locale;
            });
        }
    });
    // These settings are separate writes after the transaction, made even when no project was
    // moved.
    SettingsStore::write(SettingsKey::latest_engine, TranscribeEngine::apple);
    // New live projects follow the choice too.
    SettingsStore::write(SettingsKey::latest_engine_stream, TranscribeEngine::apple);
    SettingsStore::write(SettingsKey::latest_use_model_apple, std::optional<QString>(locale));
}

} // namespace FirstTimeKit
