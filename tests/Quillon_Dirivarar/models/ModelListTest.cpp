// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModelsFixture.h"

#include "support/TestWork.h"

#include "../engines/WhisperTestSupport.h"
#include "engines/whisper/WhisperContext.h"
#include "models/ModelConfViewModel.h"
#include "models/ModelDBHelper.h"
#include "models/ModelFiles.h"
#include "support/TinyWhisperModel.h"
#include "texts/Texts.h"

#include <QRandomGenerator>
#include <QSignalSpy>

namespace {

// Checks how ModelConfViewModel keeps its list, the stored records and the models folder in step
// when models are listed, verified, imported and deleted. The view models made here get a folder
// and a recording port but no network. They have no runner either, so file checks are finished
// when the call returns; the one test about worker threads builds its own services. Tests prepare
// records and files first, create the view model, then read the result from the store, the folder
// and the port.
class ModelListTest : public ModelsTest {
protected:
    void SetUp() override {
        ModelsTest::SetUp();
        ModelDBHelper::seedSpeechModelCatalogue();
        ModelDBHelper::seedSpeechModelCatalogueV66();
    }
    std::unique_ptr<ModelConfViewModel> makeViewModel() {
        ModelCatalogueServices services;
        services.modelsFolder = modelsFolder();
        services.port = &port;
        return std::make_unique<ModelConfViewModel>(services);
    }
    static RModel model(const QString& key, ModelType type, QNModelState state, const QString& fileName) {
        RModel m;
        m.modelKey = key;
        m.type = type;
        m.state = state;
        m.fileName = fileName;
        // The same order value that imported models get.
        m.mOrder = 100;
        return m;
    }

    RecordingCataloguePort port;
};

TEST_F(ModelListTest, TheListLeavesDeletedModelsOutAndFiltersByCategory) {
    put(model("mine", ModelType::local, QNModelState::downloaded, "mine.bin"));
    put(model("online", ModelType::cloud, QNModelState::downloaded, "online.bin"));
    put(model("gone", ModelType::local, QNModelState::deleted, "gone.bin"));
    put(model("tuned", ModelType::tuned, QNModelState::notDownload, "tuned.bin"));
    auto vm = makeViewModel();

    // Both counts rest on the seeded catalogue plus the records put above, so a change to the
    // seeds changes them. The deleted record is in the store but must not be counted.
    EXPECT_EQ(vm->models.size(), 15);
    EXPECT_EQ(vm->models.first().modelKey, "ggml-tiny");
    EXPECT_EQ(vm->filteredModels().size(), 12);
    // The cloud and local categories select the same group: either one shows both kinds.
    for (auto category : {WhisperCPPModelCategory::cloud, WhisperCPPModelCategory::local}) {
        vm->selectedCPPCategory = category;
        QStringList keys;
        for (const RModel& m : vm->filteredModels())
            keys.append(m.modelKey);
        EXPECT_EQ(keys, QStringList({"mine", "online"}));
    }
    EXPECT_GE(port.reloads, 1);
}

// Gives each downloaded record a different state on the disk: a real file, a folder of that name,
// only a partial download, nothing, or a file outside the folder. Only the first may keep its
// state.
TEST_F(ModelListTest, TheLaunchCheckResetsModelsWhoseFileIsGone) {
    ASSERT_TRUE(TinyWhisperModel::write(inModels("ggml-base.bin")));
    ASSERT_TRUE(QDir().mkpath(inModels("ggml-small.bin"))); // a folder where the file should be
    ASSERT_TRUE(writeBytes(scratch("outside.bin"), "keep me"));
    ASSERT_TRUE(writeBytes(inModels("ggml-tiny.bin.download"), "partial"));
    // No record has this file name, unlike the partial file of ggml-tiny, so the check is expected
    // to remove it.
    ASSERT_TRUE(writeBytes(inModels("gone.bin.download"), "partial"));
    for (const char* key : {"ggml-tiny", "ggml-base", "ggml-small"}) {
        RModel m = stored(key);
        m.state = QNModelState::downloaded;
        // Progress and error text are filled in so that their reset can be seen.
        m.progress = 1;
        m.errorMsg = "old";
        put(m);
    }
    put(model("mine", ModelType::local, QNModelState::downloaded, "mine.bin"));
    // A record naming a file outside the folder counts as missing; the file there is left alone.
    put(model("escape", ModelType::cloud, QNModelState::downloaded, "../outside.bin"));
    auto vm = makeViewModel();
    // Creating the view model may already have caused reloads, so only the difference counts.
    const int reloadsBefore = port.reloads;

    vm->verifyModelFiles();

    for (const char* key : {"ggml-tiny", "ggml-small"}) {
        const RModel m = stored(key);
        EXPECT_EQ(m.state, QNModelState::notDownload) << key;
        EXPECT_EQ(m.progress, 0) << key;
        EXPECT_TRUE(m.errorMsg.isEmpty()) << key;
    }
    EXPECT_EQ(stored("ggml-base").state, QNModelState::downloaded);
    // Catalogue models go back to notDownload, but these local and cloud records become deleted
    // and leave the list.
    EXPECT_EQ(stored("mine").state, QNModelState::deleted);
    EXPECT_EQ(stored("escape").state, QNModelState::deleted);
    EXPECT_EQ(readBytes(scratch("outside.bin")), "keep me");
    // A listed model's partial download stays for its next download to continue.
    EXPECT_TRUE(QFile::exists(inModels("ggml-tiny.bin.download")));
    EXPECT_FALSE(QFile::exists(inModels("gone.bin.download")));
    // One reload covers all the changed records together.
    EXPECT_EQ(port.reloads, reloadsBefore + 1);
    EXPECT_FALSE(vm->model("mine").has_value());
}

TEST_F(ModelListTest, TheLaunchCheckLooksAtTheFilesOnAWorker) {
    // Marked as downloaded with no file on the disk, so the check has something to correct.
    RModel m = stored("ggml-base");
    m.state = QNModelState::downloaded;
    put(m);
    // Declared before the view model, so it is destroyed after it and the runner stays usable for
    // the view model's whole life.
    TestWork work;
    ModelCatalogueServices services;
    services.modelsFolder = modelsFolder();
    services.port = &port;
    services.runner = work.runner();
    ModelConfViewModel vm(services);
    QSignalSpy verified(&vm, &ModelConfViewModel::modelFilesVerified);

    vm.verifyModelFiles();
    EXPECT_EQ(stored("ggml-base").state, QNModelState::downloaded); // not yet: the worker looks first
    // When the signal arrives, the result must be both in the store and in the view model's own
    // list.
    ASSERT_TRUE(verified.wait(10'000));
    EXPECT_EQ(stored("ggml-base").state, QNModelState::notDownload);
    EXPECT_EQ(vm.model("ggml-base")->state, QNModelState::notDownload);
}

TEST_F(ModelListTest, AnImportedModelIsCopiedAndListed) {
    // The space and the accented letter are not allowed in model names, so the key cannot be the
    // plain file name.
    ASSERT_TRUE(TinyWhisperModel::write(scratch("my model é.bin")));
    ASSERT_TRUE(TinyWhisperModel::write(scratch("shouting.GGUF")));
    auto vm = makeViewModel();

    ASSERT_TRUE(vm->addImportedModel(scratch("my model é.bin")));
    ASSERT_TRUE(vm->addImportedModel(scratch("shouting.GGUF")));

    const auto imported = ObjectStore::objects<RModel>(Query().where(QStringLiteral("type"), ModelType::local));
    ASSERT_EQ(imported.size(), 2);
    for (const RModel& m : imported) {
        SCOPED_TRACE(m.modelKey.toStdString());
        EXPECT_TRUE(ModelFiles::isSafeName(m.modelKey));
        EXPECT_EQ(m.fileName, m.modelKey + ".bin"); // the extension test is case-sensitive
        EXPECT_EQ(m.mOrder, 100);
        EXPECT_EQ(m.state, QNModelState::downloaded);
        EXPECT_EQ(m.lang, ModelLang::local);
        // The generated file is far below the bound of 100,000,000 bytes.
        EXPECT_EQ(m.mSize, ModelSize::tiny);
        EXPECT_FALSE(m.fileSize.isEmpty());
        // Both copies are compared with one source, which works because TinyWhisperModel::write
        // gives the same bytes each time.
        EXPECT_EQ(readBytes(inModels(m.fileName)), readBytes(scratch("shouting.GGUF")));
    }
    // Each character that is not allowed becomes one underscore: "my model é" turns into
    // "my_model__". The query sets no order, so either record may be the one.
    EXPECT_TRUE(imported.first().modelKey.startsWith("my_model__") ||
                imported.last().modelKey.startsWith("my_model__"));
    EXPECT_TRUE(vm->model(imported.first().modelKey).has_value());
    EXPECT_TRUE(port.errors.isEmpty());
}

// Loads the copied file from the models folder, not the source, and runs the engine on it, which
// shows that the import left a working model.
TEST_F(ModelListTest, AnImportedModelTranscribes) {
    ASSERT_TRUE(TinyWhisperModel::write(scratch("generated.bin")));
    auto vm = makeViewModel();
    ASSERT_TRUE(vm->addImportedModel(scratch("generated.bin")));
    const RModel m = ObjectStore::objects<RModel>(Query().where(QStringLiteral("type"), ModelType::local)).first();

    const auto context = WhisperContext::createContext(inModels(m.fileName), false, false);
    RecordingTarget target;
    target.run(*context, silence(1), QStringLiteral("en"));

    // back() on an empty container is undefined, so the test has to stop here if no progress was
    // reported.
    ASSERT_FALSE(target.progress.empty());
    EXPECT_EQ(target.progress.back(), 100);
}

TEST_F(ModelListTest, AFileThatIsNoModelIsRefusedWithItsReason) {
    QByteArray random(500'000, Qt::Uninitialized);
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    QRandomGenerator generator(7);
    // Fills 125,000 words of four bytes, which is exactly the 500,000 bytes of the array.
    generator.fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);
    ASSERT_TRUE(TinyWhisperModel::write(scratch("whole.bin")));
    const QByteArray whole = readBytes(scratch("whole.bin"));
    const struct {
        const char* name;
        // No value means that the file is not created at all, which differs from a file of zero
        // length.
        std::optional<QByteArray> bytes;
        const char* reason;
    } cases[] = {
        {"missing.bin", std::nullopt, "not found"},
        {"empty.bin", QByteArray(), "empty"},
        {"random.bin", random, ""},
        {"truncated.bin", whole.left(whole.size() / 2), ""},
        {"fake.gguf", QByteArray("not a gguf file"), "GGUF"},
    };
    auto vm = makeViewModel();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.bytes) {
            ASSERT_TRUE(writeBytes(scratch(c.name), *c.bytes));
        }
        port.errors.clear();
        EXPECT_FALSE(vm->addImportedModel(scratch(c.name)));
        ASSERT_EQ(port.errors.size(), 1);
        EXPECT_TRUE(port.errors.first().contains(QString::fromLatin1(c.reason))) << port.errors.first().toStdString();
    }
    EXPECT_EQ(ObjectStore::count<RModel>(Query().where(QStringLiteral("type"), ModelType::local)), 0);
    // A refused import must not leave a copy behind, whole or partial.
    EXPECT_TRUE(QDir(modelsFolder()).entryList(QDir::Files).isEmpty());
}

// A bound still belongs to the smaller class: 100,000,000 bytes is tiny and one byte more is base;
// 3,000,000,000 is medium and one byte more is large.
TEST_F(ModelListTest, SizeClassesUseStrictBounds) {
    const struct {
        qint64 bytes;
        ModelSize size;
    } cases[] = {
        {0, ModelSize::tiny},
        {100'000'000, ModelSize::tiny},
        {100'000'001, ModelSize::base},
        {400'000'001, ModelSize::small},
        {1'000'000'001, ModelSize::medium},
        {3'000'000'000, ModelSize::medium},
        {3'000'000'001, ModelSize::large},
    };
    for (const auto& c : cases)
        EXPECT_EQ(modelSizeClass(c.bytes), c.size) << c.bytes;
}

TEST_F(ModelListTest, DeletingResetsBuiltInModelsAndRemovesOthers) {
    ASSERT_TRUE(writeBytes(inModels("ggml-base.bin"), "weights"));
    // The encoder folder lies beside the model file and must go with it, as the check for an empty
    // folder at the end shows.
    ASSERT_TRUE(QDir().mkpath(inModels("ggml-base-encoder.mlmodelc0")));
    RModel base = stored("ggml-base");
    base.state = QNModelState::downloaded;
    // These values differ from the ones expected after the reset, so a field left untouched would
    // show.
    base.coreMLState = ModelCoreMLState::downloaded;
    base.coreMLActiveState = ModelCoreMLActiveState::inActive;
    base.progress = 1;
    base.errorMsg = "last error";
    put(base);
    ASSERT_TRUE(writeBytes(inModels("mine.bin"), "weights"));
    put(model("mine", ModelType::local, QNModelState::downloaded, "mine.bin"));
    auto vm = makeViewModel();

    // The port answers the delete question with no, and the file must stay.
    port.answerDelete = false;
    vm->deleteModel("ggml-base");
    EXPECT_TRUE(QFile::exists(inModels("ggml-base.bin")));

    port.answerDelete = true;
    vm->deleteModel("ggml-base");
    vm->deleteModel("mine");

    EXPECT_EQ(port.deleteQuestions.last(), Texts::textDelete1().arg("mine"));
    const RModel reset = stored("ggml-base");
    EXPECT_EQ(reset.state, QNModelState::notDownload);
    EXPECT_EQ(reset.coreMLState, ModelCoreMLState::notDownload);
    EXPECT_EQ(reset.coreMLActiveState, ModelCoreMLActiveState::waitCompile);
    EXPECT_EQ(reset.progress, 0);
    // Deleting keeps the last error text, whereas the launch check clears it.
    EXPECT_EQ(reset.errorMsg, "last error");
    EXPECT_EQ(stored("mine").state, QNModelState::deleted);
    EXPECT_FALSE(vm->model("mine").has_value());
    EXPECT_TRUE(QDir(modelsFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(ModelListTest, NamesOutsideTheAllowedSetNeverBecomePaths) {
    const struct {
        const char* name;
        bool safe;
    } cases[] = {
        {"ggml-base.en.bin", true},
        {"a_b-C.9", true},
        {"..", false},
        {".", false},
        {"../x.bin", false},
        {"a/b", false},
        {"/etc/passwd", false},
        {"", false},
        {"a b", false},
        {"é", false},
        {"a\\b", false},
    };
    // resolve() must agree with isSafeName() on each name and give no path for a refused one. Dots
    // are fine inside a name, but "." and ".." alone stand for folders and are refused.
    for (const auto& c : cases) {
        // Read as UTF-8 so that the accented letter is tested as one character and not as two
        // bytes.
        EXPECT_EQ(ModelFiles::isSafeName(QString::fromUtf8(c.name)), c.safe) << c.name;
        EXPECT_EQ(ModelFiles::resolve(modelsFolder(), QString::fromUtf8(c.name)).has_value(), c.safe) << c.name;
    }
}

} // namespace
