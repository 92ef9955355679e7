// SPDX-License-Identifier: GPL-3.0-or-later
// The model tests of the on-device catalogues: the built-in project
// transcribed through the pipeline with the model under test, one test at a
// time, and the error when the built-in project is missing.
#include "../models/ModelsFixture.h"
#include "../pipeline/PipelineFixture.h"

#include "engines/coreml/ParakeetRun.h"
#include "engines/coreml/WhisperKitModels.h"
#include "engines/coreml/WhisperKitRun.h"
#include "ondevice/FluidAudioConfViewModel.h"
#include "ondevice/WhisperKitViewModel.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Transcription.h"
#include "support/TinyWhisperModel.h"
#include "texts/Texts.h"

#include <QNetworkAccessManager>

namespace {

// Runs the model tests of both on-device catalogues from the call to the final report. Kind picks
// the view model, model file and expected engine, so one test body serves both engines. The
// fixture hooks the pipeline up to the real run functions, so a usable model file and the built-in
// project must be in place for a run to finish. Each view model keeps the name under test in
// currentTestingModel, and an empty value means that it is free. The view models get
// cataloguePort, while the messages checked here arrive at the port of the pipeline fixture.
enum class Kind { whisperKit, parakeet };

const QString kWhisperKitModel = QStringLiteral("openai_whisper-tiny-test");
// The key under which the built-in project is looked up: a test fails with 4020 when no project is
// stored under it.
const QString kSystemProject = QStringLiteral("sys.compile");

class OnDeviceModelTestRunTest : public PipelineTest {
protected:
    // Members are built in the order of their declaration, so network and cataloguePort, declared
    // first, exist when both view models receive them.
    OnDeviceModelTestRunTest() : variants(network, cataloguePort), toolkit(network, cataloguePort) {
        neighbours.whisperKit = [](ProjectViewModel& vm, const RTask& task, const QString& wav) {
            WhisperKitRun::runCoreMLWhisperTask(vm, task, wav, false);
        };
        neighbours.parakeet = [](ProjectViewModel& vm, const RTask& task, const QString& wav) {
            ParakeetRun::runParakeetTask(vm, task, wav);
        };
        // Turns off the first-use notes, which would otherwise add an alert and upset the exact
        // alert lists and counts below.
        SettingsStore::write(SettingsKey::is_firsttime_test_whisperkit, false);
        SettingsStore::write(SettingsKey::is_firsttime_test_fluidaudio, false);
    }

    static QString modelName(Kind kind) {
        return kind == Kind::whisperKit ? kWhisperKitModel : FluidAudioConfViewModel::kParakeetV3;
    }
    // Puts the generated model in place; false when it cannot be made here.
    static bool putModel(Kind kind) {
        if (kind == Kind::whisperKit) {
            const QString path = WhisperKitModels::modelFilePath(*WhisperKitModels::modelFolderPath(kWhisperKitModel));
            QDir().mkpath(QFileInfo(path).absolutePath());
            return TinyWhisperModel::write(path);
        }
#ifdef QUILLON_PARAKEET_TEST_MODEL
        const QString path = *ParakeetRun::modelFolderPath(modelName(kind)) + QStringLiteral("/ggml-parakeet.bin");
        QDir().mkpath(QFileInfo(path).absolutePath());
        // QFile::copy does not overwrite, so a copy left by an earlier run has to go first or the
        // call returns false.
        QFile::remove(path);
        return QFile::copy(QStringLiteral(QUILLON_PARAKEET_TEST_MODEL), path);
#else
        // Without a Parakeet file given at build time there is nothing to copy, and the caller
        // skips that engine.
        return false;
#endif
    }
    bool test(Kind kind, const QString& name) {
        return kind == Kind::whisperKit ? variants.testModel(name, services) : toolkit.testModel(name, services);
    }
    // Returns a reference to the view model's own field, so a caller that polls it sees the slot
    // being freed.
    QString& slot(Kind kind) {
        return kind == Kind::whisperKit ? variants.currentTestingModel : toolkit.currentTestingModel;
    }

    QNetworkAccessManager network;
    RecordingCataloguePort cataloguePort;
    WhisperKitViewModel variants;
    FluidAudioConfViewModel toolkit;
};

TEST_F(OnDeviceModelTestRunTest, WithoutTheBuiltInProjectATestFailsWith4020) {
    // Each engine reports under the name of its own view model as the error domain; code and text
    // are the same for both.
    const QList<QPair<Kind, QString>> cases{{Kind::whisperKit, QStringLiteral("WhisperKitViewModel")},
                                            {Kind::parakeet, QStringLiteral("FluidAudioConfViewModel")}};
    for (const auto& [kind, domain] : cases) {
        port.errors.clear();
        EXPECT_FALSE(test(kind, modelName(kind)));
        ASSERT_EQ(port.errors.size(), 1);
        EXPECT_EQ(port.errors.at(0).domain(), domain);
        EXPECT_EQ(port.errors.at(0).code(), 4020);
        EXPECT_EQ(port.errors.at(0).localizedDescription(), Texts::textSystemErrorCantGetSyste());
        EXPECT_TRUE(slot(kind).isEmpty()) << "the slot is free again";
    }
    // The failure comes before a task is created, so the store must hold none.
    EXPECT_TRUE(ObjectStore::objects<RTask>(Query()).isEmpty());
}

TEST_F(OnDeviceModelTestRunTest, ATestTranscribesTheBuiltInProjectOneAtATime) {
    for (const Kind kind : {Kind::whisperKit, Kind::parakeet}) {
        SCOPED_TRACE(int(kind));
        if (!putModel(kind)) {
            // A missing model is acceptable for Parakeet alone; for WhisperKit, whose file is
            // generated, it fails the test. The skip comes in the second round, after the
            // WhisperKit round has run.
            ASSERT_EQ(kind, Kind::parakeet);
            GTEST_SKIP() << "no Parakeet test model: install python3-numpy and rebuild";
        }
        // The second round would otherwise find the project of the first, with its latest task
        // still linked.
        ObjectStore::write([](WriteTxn& t) { t.remove<RProject>(kSystemProject); });
        // Language and engine are set to values that the run must not use. The finished task has
        // to show "en" and the engine under test, which proves that the test overrides the
        // project's own choice.
        addReadyProject(kSystemProject, [](RProject& p) {
            p.lang = QStringLiteral("de");
            p.engine = TranscribeEngine::localWhisper;
            p.wkMaxFallbackCount = 0;
            p.wkWorkers = 1;
            p.threads = 1;
        });
        port.alerts.clear();
        port.notifications.clear();
        const QString name = modelName(kind);
        ASSERT_TRUE(test(kind, name));
        // The slot is taken within the call, so the second start on the next line is refused while
        // the first goes on.
        EXPECT_EQ(slot(kind), name);
        EXPECT_FALSE(test(kind, name)) << "a second test while one runs";
        EXPECT_EQ(port.alerts, QStringList{"|" + Texts::textCantTestTwoModelsAtTheSameTimePleaseWaitTheP()});
        // The steps after a run wait on the clock, which moves only when told.
        ASSERT_TRUE(waitFor(
            [&] {
                // Each poll moves the fake clock on by 500; without it the steps after the run
                // would not come due and the wait would time out.
                clock.advance(500);
                return slot(kind).isEmpty();
            },
            120000));

        const RTask t = task(*project(kSystemProject).latestTask.key());
        EXPECT_EQ(t.state, TaskState::finished);
        EXPECT_EQ(t.lang, QStringLiteral("en"));
        // Each engine has its own model field in the task, so the one that belongs to this kind is
        // compared.
        EXPECT_EQ(kind == Kind::whisperKit ? t.modelKeyWk : t.modelKeyParakeet, name);
        EXPECT_EQ(t.engine, kind == Kind::whisperKit ? TranscribeEngine::whisperkit : TranscribeEngine::parakeet);
        ASSERT_EQ(port.notifications.size(), 1);
        EXPECT_TRUE(port.notifications.at(0).startsWith(Texts::textTestCompletedTotalUseTi() + " "));
        // The first alert is the refusal of the second start and the second is the result, hence
        // index 1 below.
        ASSERT_EQ(port.alerts.size(), 2);
        EXPECT_TRUE(port.alerts.at(1).startsWith("|Model: " + name + " \n" + Texts::textLanguage() + ": en\n"));
        EXPECT_TRUE(port.errors.isEmpty())
            << port.errors.value(0, DomainError::text(QString())).localizedDescription().toStdString();
    }
}

// The toolkit's other model kinds do not run here: nothing starts.
TEST_F(OnDeviceModelTestRunTest, OnlyParakeetModelsOfTheToolkitAreTested) {
    // The project is ready, so the refusals below come from the kind of model and not from a
    // missing project.
    addReadyProject(kSystemProject);
    for (const QString& name : {FluidAudioConfViewModel::kDiarization, FluidAudioConfViewModel::kKokoro,
                                FluidAudioConfViewModel::kStreamingFolder + QStringLiteral("/160ms")}) {
        EXPECT_FALSE(toolkit.testModel(name, services)) << name.toStdString();
        EXPECT_TRUE(toolkit.currentTestingModel.isEmpty());
    }
    EXPECT_TRUE(port.alerts.isEmpty());
    // Besides staying silent, the refused calls must not have linked a task to the project.
    EXPECT_FALSE(project(kSystemProject).latestTask.key());
}

// The first test of an installation says it may take a while, once.
TEST_F(OnDeviceModelTestRunTest, TheFirstTestSaysItMayTakeAWhileOnce) {
    // Overrides the false written by the fixture's constructor, so this test starts as a fresh
    // installation would.
    SettingsStore::write(SettingsKey::is_firsttime_test_whisperkit, true);
    // No built-in project is stored, so both calls fail and their results are not looked at. The
    // note is shown all the same, and as a failure frees the slot, the second call is not turned
    // away as a concurrent test.
    variants.testModel(kWhisperKitModel, services);
    variants.testModel(kWhisperKitModel, services);
    const QString note = "|✨" + Texts::textTheInitialUseOfEachLocalCoremlModelMayTakeAd();
    // Counts this exact text because the list may hold other alerts.
    EXPECT_EQ(port.alerts.count(note), 1);
    EXPECT_FALSE(SettingsStore::read(SettingsKey::is_firsttime_test_whisperkit));
}

} // namespace
