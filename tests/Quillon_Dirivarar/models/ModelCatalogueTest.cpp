// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModelsFixture.h"

#include "data/DBStartup.h"
#include "models/ModelDBHelper.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Transcription.h"

namespace {

// Covers the stored model catalogue: seeding it on launch, upgrading an older one, repairing stale
// flags, adding and listing models, and handing a first model to projects. Tests put records into
// the store, run one helper and compare what is stored afterwards. Most launches here call the
// three seeding and repair steps directly, in a fixed order, while the first test goes through the
// upgrade runner. Reading the catalogue by its order field lets tests compare it by position.
class ModelCatalogueTest : public ModelsTest {
protected:
    static void launch() {
        const auto steps = ModelDBHelper::launchSteps();
        for (const char* name : {"seedSpeechModelCatalogue", "seedSpeechModelCatalogueV66", "resetModelFlags"})
            steps.value(QString::fromLatin1(name))();
    }
    static QList<RModel> all() { return ObjectStore::objects<RModel>(Query().orderBy(QStringLiteral("mOrder"))); }
};

TEST_F(ModelCatalogueTest, FirstLaunchThroughTheUpgradeRunnerWritesTheTwelveBuiltInModels) {
    DBStartup::runUpgrades(ModelDBHelper::launchSteps());

    // The position in this list is also the expected order number, so moving a key changes what is
    // tested.
    const QStringList expectedKeys{"ggml-tiny",     "ggml-base",     "ggml-small",    "ggml-medium",
                                   "ggml-large-v1", "ggml-large-v2", "ggml-large-v3", "ggml-large-v3-turbo",
                                   "ggml-tiny.en",  "ggml-base.en",  "ggml-small.en", "ggml-medium.en"};
    const QList<RModel> models = all();
    ASSERT_EQ(models.size(), 12);
    for (qsizetype i = 0; i < models.size(); ++i) {
        const RModel& m = models[i];
        SCOPED_TRACE(m.modelKey.toStdString());
        EXPECT_EQ(m.modelKey, expectedKeys[i]);
        EXPECT_EQ(m.mOrder, i);
        EXPECT_EQ(m.fileName, m.modelKey + ".bin");
        EXPECT_EQ(m.state, QNModelState::notDownload);
        EXPECT_EQ(m.type, ModelType::sys);
        EXPECT_TRUE(m.isHasCoreML);
        // No separate web file name is stored for a built-in model.
        EXPECT_FALSE(m.realWebFileName.has_value());
    }
    // The positions refer to the key list above: 7 is the turbo model, 10 "ggml-small.en", 6
    // "ggml-large-v3", 8 "ggml-tiny.en" and 3 "ggml-medium".
    EXPECT_EQ(models[7].fileSize, "1.62 GB");
    EXPECT_EQ(models[10].coreMLSize, "163 MB");
    EXPECT_TRUE(models[6].coreMLSize.isEmpty());
    EXPECT_EQ(models[8].lang, ModelLang::en);
    EXPECT_EQ(models[3].mSize, ModelSize::medium);
}

TEST_F(ModelCatalogueTest, LaterLaunchesKeepEveryRecordAsItIs) {
    launch();
    RModel tiny = stored("ggml-tiny");
    // These values differ from those of a freshly seeded record, so a second seeding that
    // overwrote it would show.
    tiny.state = QNModelState::downloaded;
    tiny.progress = 1;
    tiny.errorMsg = "kept";
    put(tiny);
    const QList<RModel> before = all();

    launch();

    const QList<RModel> after = all();
    ASSERT_EQ(after.size(), before.size());
    // Whole records are compared, so a change to any field that takes part in equality fails the
    // test.
    for (qsizetype i = 0; i < after.size(); ++i)
        EXPECT_TRUE(after[i] == before[i]) << after[i].modelKey.toStdString();
}

TEST_F(ModelCatalogueTest, AnOlderCatalogueGainsOnlyTheTurboModel) {
    QList<RModel> older = ModelDBHelper::builtInModels();
    // Leaves the eleven models of a catalogue made before the turbo model, numbered 0 to 10 by the
    // save below.
    older.removeIf([](const RModel& m) { return m.modelKey == "ggml-large-v3-turbo"; });
    ModelDBHelper::saveModels(0, older, false);
    RModel small = stored("ggml-small");
    // Gives one old record download states that the upgrade must not reset.
    small.state = QNModelState::downloaded;
    small.coreMLState = ModelCoreMLState::downloaded;
    put(small);

    launch();

    EXPECT_EQ(all().size(), 12);
    const RModel turbo = stored("ggml-large-v3-turbo");
    // The added model goes to the end with order 11, not to position 7 as in a new catalogue, so
    // the existing records keep their numbers.
    EXPECT_EQ(turbo.mOrder, 11);
    EXPECT_EQ(turbo.fileName, "ggml-large-v3-turbo.bin");
    EXPECT_EQ(turbo.coreMLSize, "1.18 GB");
    EXPECT_TRUE(stored("ggml-small") == small);
}

// A compilation is stale only when the Core ML file is already downloaded: "a" goes back to
// waiting, while "b" is still downloading and keeps its state. An active model such as "c" is left
// alone. The testing mark is cleared in all three cases.
TEST_F(ModelCatalogueTest, FlagRepairTouchesOnlyStaleCompilationsAndTests) {
    struct Case {
        const char* key;
        ModelCoreMLState coreML;
        ModelCoreMLActiveState active;
        bool testing;
        ModelCoreMLActiveState expectedActive;
    };
    const Case cases[] = {
        {"a", ModelCoreMLState::downloaded, ModelCoreMLActiveState::compiling, false,
         ModelCoreMLActiveState::waitCompile},
        {"b", ModelCoreMLState::downloading, ModelCoreMLActiveState::compiling, true,
         ModelCoreMLActiveState::compiling},
        {"c", ModelCoreMLState::downloaded, ModelCoreMLActiveState::active, true, ModelCoreMLActiveState::active},
    };
    for (const Case& c : cases) {
        RModel m;
        m.modelKey = c.key;
        m.coreMLState = c.coreML;
        m.coreMLActiveState = c.active;
        m.isTesting = c.testing;
        put(m);
    }

    // One call repairs all records, so the cases also show that they do not affect each other.
    ModelDBHelper::resetModelFlags();

    for (const Case& c : cases) {
        const RModel m = stored(c.key);
        EXPECT_EQ(m.coreMLActiveState, c.expectedActive) << c.key;
        EXPECT_FALSE(m.isTesting) << c.key;
    }
}

TEST_F(ModelCatalogueTest, SaveModelsOrdersAndNamesNewRecordsAndRefusesATakenKey) {
    RModel a, b;
    a.modelKey = "one";
    b.modelKey = "two";
    // Orders count up from the first argument, giving 100 and 101, and the last argument selects
    // the ".gguf" ending for the file names.
    ModelDBHelper::saveModels(100, {a, b}, true);
    EXPECT_EQ(stored("one").mOrder, 100);
    EXPECT_EQ(stored("two").mOrder, 101);
    EXPECT_EQ(stored("two").fileName, "two.gguf");

    // An empty list is accepted and changes nothing.
    ModelDBHelper::saveModels(5, {}, false);
    EXPECT_EQ(ObjectStore::count<RModel>(), 2);

    // A taken key fails the whole insert: the new record beside it is not written either.
    RModel c;
    c.modelKey = "three";
    // The new record stands before the taken one, so it would remain in the store if the records
    // were written one by one.
    EXPECT_THROW(ModelDBHelper::saveModels(0, {c, a}, false), ObjectStoreError);
    EXPECT_FALSE(ObjectStore::object<RModel>("three").has_value());
    // The record that held the key keeps its file name; the refused save has not touched it.
    EXPECT_EQ(stored("one").fileName, "one.gguf");
}

// Downloaded models are sorted by size and then by order, so "tiny-a" (2) and "tiny-b" (5) come
// before "large", although its order is 1. "missing" has the lowest order but is not downloaded,
// so it is left out.
TEST_F(ModelCatalogueTest, ListQueriesFilterAndSort) {
    const struct {
        const char* key;
        QNModelState state;
        ModelSize size;
        qint64 order;
    } models[] = {
        {"large", QNModelState::downloaded, ModelSize::large, 1},
        {"tiny-b", QNModelState::downloaded, ModelSize::tiny, 5},
        {"tiny-a", QNModelState::downloaded, ModelSize::tiny, 2},
        {"missing", QNModelState::notDownload, ModelSize::tiny, 0},
    };
    for (const auto& row : models) {
        RModel m;
        m.modelKey = row.key;
        m.state = row.state;
        m.mSize = row.size;
        m.mOrder = row.order;
        put(m);
    }
    QStringList keys;
    for (const RModel& m : ModelDBHelper::fetchDownloadedModels())
        keys.append(m.modelKey);
    EXPECT_EQ(keys, QStringList({"tiny-a", "tiny-b", "large"}));

    // Deleted presets are dropped and disabled ones stay. System presets come before user ones,
    // and names sort only within a type, which puts "z" ahead of "a" and "b".
    const struct {
        const char* id;
        const char* name;
        PresetType type;
        PresetState state;
    } presets[] = {
        {"1", "b", PresetType::user, PresetState::active},
        {"2", "a", PresetType::user, PresetState::disabled},
        {"3", "z", PresetType::system, PresetState::active},
        {"4", "c", PresetType::system, PresetState::deleted},
    };
    ObjectStore::write([&](WriteTxn& t) {
        for (const auto& row : presets) {
            RProjectPreset p;
            p.presetId = row.id;
            p.presetName = row.name;
            p.presetType = row.type;
            p.state = row.state;
            t.add(p);
        }
    });
    QStringList names;
    for (const RProjectPreset& p : ModelDBHelper::fetchPresets())
        names.append(p.presetName);
    EXPECT_EQ(names, QStringList({"z", "a", "b"}));
}

// Only a project that uses local Whisper and has no model yet receives one: "p1" gets the tiny
// model, "p2" keeps its own, and "p3" stays without because it uses another engine.
TEST_F(ModelCatalogueTest, TheFirstModelGoesToWhisperProjectsWithoutOne) {
    launch();
    const RModel tiny = stored("ggml-tiny");
    const RModel base = stored("ggml-base");
    struct Row {
        const char* id;
        TranscribeEngine engine;
        std::optional<RModel> model;
        const char* expected;
    };
    const Row rows[] = {
        {"p1", TranscribeEngine::localWhisper, std::nullopt, "ggml-tiny"},
        {"p2", TranscribeEngine::localWhisper, base, "ggml-base"},
        {"p3", TranscribeEngine::deepgram, std::nullopt, ""},
    };
    // Holds copies of the projects as they were stored. The helper gets these, so the results must
    // be read from the store again.
    QList<RProject> listed;
    ObjectStore::write([&](WriteTxn& t) {
        for (const Row& row : rows) {
            RProject p;
            p.projectId = row.id;
            p.engine = row.engine;
            if (row.model)
                p.model = Link<RModel>::to(*row.model);
            t.add(p);
            listed.append(p);
        }
    });

    FirstTimeKit::assignModelToProjects(tiny, listed);

    for (const Row& row : rows) {
        const auto p = ObjectStore::object<RProject>(row.id);
        // A project without a model has no key, which is compared here as an empty text.
        EXPECT_EQ(p->model.key().value_or(QString()), QString::fromLatin1(row.expected)) << row.id;
    }
    // The model is also remembered as the latest one used, apart from which projects took it.
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_use_model), std::optional<QString>("ggml-tiny"));

    // With no project to change the latest model is still remembered.
    FirstTimeKit::assignModelToProjects(base, {});
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_use_model), std::optional<QString>("ggml-base"));
}

} // namespace
