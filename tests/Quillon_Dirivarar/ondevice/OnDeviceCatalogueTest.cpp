// SPDX-License-Identifier: GPL-3.0-or-later
// The on-device engines' catalogues: what they offer, downloads against a
// loopback server (verified before use, one at a time), and deletions.
#include "../models/ModelsFixture.h"

#include "engines/coreml/ParakeetRun.h"
#include "engines/coreml/WhisperKitModels.h"
#include "ondevice/FluidAudioConfViewModel.h"
#include "ondevice/WhisperKitViewModel.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Models.h"
#include "settings/SettingsKeys_Transcription.h"
#include "shared/AppPaths.h"
#include "support/LoopbackHttpServer.h"
#include "support/TinyWhisperModel.h"
#include "texts/Texts.h"

#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QSignalSpy>

namespace {

// Checks the Whisper variant catalogue and the speech toolkit catalogue against model folders on
// disk and a loopback server. The fixture empties the folders and points the hub and own-server
// settings at the /hub and /own paths of that server, so a route also tells which source a
// download uses. Downloads are asynchronous: a test sets the route, starts the download, waits for
// downloadEnded within this limit of 20 seconds, and then looks at files, lists and messages. The
// recording port takes the user's place, keeping errors and answering delete questions.
constexpr int kWaitMs = 20'000;

// Owns the server, network and port that the view models are given. Those view models are locals
// of the tests, so they are gone before these members are destroyed.
class OnDeviceCatalogueTest : public ModelsTest {
protected:
    void SetUp() override {
        ModelsTest::SetUp();
        // These are the application's own paths and not scratch folders, so models left there by
        // an earlier test would show up in the local lists.
        QDir(AppPaths::coreMLWhisperPath()).removeRecursively();
        QDir(AppPaths::speechToolkitModelsPath()).removeRecursively();
        // The base URLs written below are the address of this server, so it has to be listening
        // first. A fatal failure in SetUp also keeps the test body from running.
        ASSERT_TRUE(server.listen());
        SettingsStore::write(SettingsKey::model_hub_base_url, server.baseUrl().toString() + "/hub");
        SettingsStore::write(SettingsKey::model_server_base_url, server.baseUrl().toString() + "/own");
        ASSERT_TRUE(TinyWhisperModel::write(scratch("served.bin")));
        served = readBytes(scratch("served.bin"));
    }
    // A failed ASSERT_ in a helper returns from the helper alone; the calling test goes on with
    // the failure recorded.
    static void makeFolder(const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); }
    // A variant model's folder with its model file in it.
    static void makeVariantModel(const QString& folder) {
        makeFolder(folder);
        QFile file(WhisperKitModels::modelFilePath(folder));
        // Opening for writing creates the file, and it stays empty. That is enough for the
        // listing, which counts such a folder as a local model.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // The served test model's digest stands in for the real files' ones.
    std::unique_ptr<WhisperKitViewModel> variant() {
        const QString digest =
            QString::fromLatin1(QCryptographicHash::hash(served, QCryptographicHash::Sha256).toHex());
        // The lookup ignores the model name and gives the same digest for all of them, so a
        // download passes when its bytes equal the served file and fails otherwise.
        return std::make_unique<WhisperKitViewModel>(network, port, [digest](const QString&) {
            return std::optional<ModelFiles::Digest>(ModelFiles::Digest{HashType::sha256, digest});
        });
    }

    LoopbackHttpServer server;
    QNetworkAccessManager network;
    RecordingCataloguePort port;
    QByteArray served;
};

TEST_F(OnDeviceCatalogueTest, TheVariantCatalogueOffersSelectedLocalPublicThenOwnNames) {
    // The selected name is stored before the view model is made, and its folder is created too, so
    // m1 is both selected and local but must be listed once.
    SettingsStore::write(SettingsKey::latest_use_model_wk, std::optional<QString>("m1"));
    makeVariantModel(AppPaths::coreMLWhisperHubPath() + "/m1");
    makeVariantModel(AppPaths::coreMLWhisperHubPath() + "/m2");
    // The same name sits in two repositories; the local list must merge them into one entry.
    makeVariantModel(AppPaths::coreMLWhisperOwnRepoPath() + "/m2");
    // Only the part of a broken-off download: no model yet.
    makeFolder(AppPaths::coreMLWhisperHubPath() + "/m3");
    WhisperKitViewModel vm(network, port);
    vm.prepareCatalogue();
    // The rest is built with the same rule of first place wins: the supported names, then the
    // built-in ones, each left out if it is already in the list.
    QStringList expected = {"m1", "m2"};
    for (const QString& name : WhisperKitViewModel::supportedModels() + WhisperKitModels::builtInModels())
        if (!expected.contains(name))
            expected.append(name);
    EXPECT_EQ(vm.availableModels, expected);
    EXPECT_EQ(vm.localModels.count("m2"), 1);
    EXPECT_FALSE(vm.localModels.contains("m3"));
    EXPECT_EQ(vm.remoteState, RWKRemoteState::finished);
    // The state describes the selected model: m1 has its file on disk, so it counts as downloaded.
    EXPECT_EQ(vm.currentModelState, WhisperKitViewModel::ModelState::downloaded);
}

TEST_F(OnDeviceCatalogueTest, AVariantDownloadIsVerifiedBeforeUseAndOneRunsAtATime) {
    // The variant name differs from the file fetched for it: openai_whisper-tiny is requested as
    // ggml-tiny.bin from the hub address.
    server.setRoute("/hub/ggml-tiny.bin", LoopbackHttpServer::Reply{200, {}, served});
    auto owner = variant();
    WhisperKitViewModel& vm = *owner;
    // The spy is attached before the start so that an early end signal is not missed.
    QSignalSpy ended(&vm, &WhisperKitViewModel::downloadEnded);
    vm.downloadModel("openai_whisper-tiny");
    EXPECT_EQ(vm.currentDownloadingModel, QStringLiteral("openai_whisper-tiny"));
    // Nothing has run the event loop since the first start, so that download is still under way.
    // The second is refused with one error and must leave the first untouched.
    vm.downloadModel("openai_whisper-base");
    EXPECT_EQ(port.errors, QStringList({Texts::textCantDownloadTwoModelsAtTheSameTimePleaseWait()}));
    ASSERT_TRUE(ended.wait(kWaitMs));
    // The signal's second argument tells whether the download succeeded.
    EXPECT_TRUE(ended.first().at(1).toBool());
    const QString file = WhisperKitModels::modelFilePath(*WhisperKitModels::modelFolderPath("openai_whisper-tiny"));
    EXPECT_EQ(readBytes(file), served);
    EXPECT_TRUE(vm.localModels.contains("openai_whisper-tiny"));
    EXPECT_TRUE(vm.currentDownloadingModel.isEmpty());
    // A single request shows that the refused second model never reached the server.
    EXPECT_EQ(server.requests().size(), 1);

    // On disk already: nothing is fetched.
    vm.downloadModel("openai_whisper-tiny");
    EXPECT_TRUE(vm.currentDownloadingModel.isEmpty());
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(OnDeviceCatalogueTest, AFailedDownloadLeavesNoModelAndSaysWhy) {
    struct Case {
        const char* name;
        LoopbackHttpServer::Reply reply;
    };
    LoopbackHttpServer::Reply cut{200, {}, served.left(1000)};
    // The header promises the full size while 1000 bytes are sent, so the reply is seen to be
    // incomplete and not just small.
    cut.declaredLength = served.size();
    LoopbackHttpServer::Reply hangUp;
    hangUp.hangUp = true;
    // The four cases fail at different points: an HTTP error, a body that ends early, a complete
    // 2,000,000-byte reply with the wrong digest, and a connection closed by the server. In the
    // third the transfer itself succeeds, so the check of the content has to refuse it.
    const Case cases[] = {
        {"not found", LoopbackHttpServer::Reply{404, {}, "no"}},
        {"cut short", cut},
        {"not a model", LoopbackHttpServer::Reply{200, {}, QByteArray(2'000'000, 'x')}},
        {"hung up", hangUp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The port is shared by all cases; clearing it lets each one expect exactly one error.
        port.errors.clear();
        server.setRoute("/hub/ggml-base.bin", c.reply);
        // A view model of its own keeps the state of one case out of the next, though the model
        // folder on disk is shared.
        auto owner = variant();
        WhisperKitViewModel& vm = *owner;
        QSignalSpy ended(&vm, &WhisperKitViewModel::downloadEnded);
        vm.downloadModel("openai_whisper-base");
        ASSERT_TRUE(ended.wait(kWaitMs));
        EXPECT_FALSE(ended.first().at(1).toBool());
        EXPECT_EQ(port.errors.size(), 1);
        // A cut connection keeps its part beside the model's place, to be continued.
        EXPECT_FALSE(QFileInfo::exists(
            WhisperKitModels::modelFilePath(*WhisperKitModels::modelFolderPath("openai_whisper-base"))));
        EXPECT_FALSE(vm.localModels.contains("openai_whisper-base"));
    }
}

TEST_F(OnDeviceCatalogueTest, UnsafeOrUnknownNamesFetchAndRemoveNothing) {
    WhisperKitViewModel vm(network, port);
    // A path that climbs out of the folder, a name with a separator, and a well-formed name that
    // no catalogue knows.
    for (const QString& name : {QStringLiteral("../../etc"), QStringLiteral("a/b"), QStringLiteral("unknown")}) {
        SCOPED_TRACE(name.toStdString());
        vm.downloadModel(name);
        EXPECT_TRUE(vm.currentDownloadingModel.isEmpty());
        vm.deleteModel(name);
    }
    EXPECT_TRUE(server.requests().isEmpty());
    // The names are turned away before the user is asked, so not even a question is recorded.
    EXPECT_TRUE(port.deleteQuestions.isEmpty());
}

TEST_F(OnDeviceCatalogueTest, DeletingAModelAsksFirst) {
    const QString folder = *WhisperKitModels::modelFolderPath("openai_whisper-small");
    // The bare folder will do, since deletion acts on the model's folder and not on a file in it.
    makeFolder(folder);
    WhisperKitViewModel vm(network, port);
    // With a refusal the folder must survive; the same call with consent removes it. Both calls
    // ask, which makes two questions.
    port.answerDelete = false;
    vm.deleteModel("openai_whisper-small");
    EXPECT_TRUE(QFileInfo::exists(folder));
    port.answerDelete = true;
    vm.deleteModel("openai_whisper-small");
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_FALSE(vm.localModels.contains("openai_whisper-small"));
    EXPECT_EQ(port.deleteQuestions.size(), 2);
}

TEST_F(OnDeviceCatalogueTest, TheToolkitCatalogueListsSetsOnDiskAndTheFixedNames) {
    // Streaming sets lie one level deeper and are listed with their parent's name, as
    // parakeet-eou-streaming/160ms. Names that start with a dot are left out on both levels.
    makeFolder(AppPaths::speechToolkitModelsPath() + "/parakeet-eou-streaming/160ms");
    makeFolder(AppPaths::speechToolkitModelsPath() + "/parakeet-eou-streaming/.DS_Store");
    makeFolder(AppPaths::speechToolkitModelsPath() + "/.hidden");
    // This set lies in the cache folder, a second place that the scan has to cover.
    makeFolder(*FluidAudioConfViewModel::cacheModelsFolder() + "/kokoro");
    FluidAudioConfViewModel vm(network, port);
    vm.loadModels();
    EXPECT_EQ(vm.localModels, QStringList({"parakeet-eou-streaming/160ms", "kokoro"}));
    // Local sets come first and the fixed names follow without repeats, so kokoro appears once.
    EXPECT_EQ(vm.availableModels, QStringList({"parakeet-eou-streaming/160ms", "kokoro", "parakeet-tdt-0.6b-v2-coreml",
                                               "parakeet-tdt-0.6b-v3-coreml", "speaker-diarization-coreml"}));
    EXPECT_TRUE(vm.isKokoroInstalled());
    // The port keeps its default answer here and the deletion goes through. The set leaves the
    // disk but stays on offer for another download.
    vm.deleteModel("kokoro");
    EXPECT_FALSE(vm.isKokoroInstalled());
    EXPECT_TRUE(vm.availableModels.contains("kokoro"));
}

TEST_F(OnDeviceCatalogueTest, AParakeetDownloadIsCheckedBeforeUse) {
    // A whisper.cpp file is no Parakeet model: refused, nothing left behind.
    server.setRoute("/own/parakeet-tdt-0.6b-v3-coreml.bin", LoopbackHttpServer::Reply{200, {}, served});
    FluidAudioConfViewModel vm(network, port);
    QSignalSpy ended(&vm, &FluidAudioConfViewModel::downloadEnded);
    vm.downloadModel(FluidAudioConfViewModel::kParakeetV3);
    ASSERT_TRUE(ended.wait(kWaitMs));
    EXPECT_FALSE(ended.first().at(1).toBool());
    // The whole folder has to be absent, not just the model file, or the next scan could take it
    // for a set.
    EXPECT_FALSE(QFileInfo::exists(*ParakeetRun::modelFolderPath(FluidAudioConfViewModel::kParakeetV3)));
    EXPECT_EQ(port.errors.size(), 1);

    // Kinds with no model that runs here are refused at once.
    port.errors.clear();
    vm.downloadModel(FluidAudioConfViewModel::kDiarization);
    // There is no wait before this check: the refusal happens within the call, and no download
    // slot is taken.
    EXPECT_TRUE(vm.currentDownloadingModel.isEmpty());
    EXPECT_EQ(port.errors.size(), 1);
}

#ifdef QUILLON_PARAKEET_TEST_MODEL
// Built when a Parakeet model path is given at compile time, because the generated Whisper file
// does not pass as one. It covers the successful path: same bytes on disk, a local entry and one
// notification.
TEST_F(OnDeviceCatalogueTest, AParakeetModelIsDownloadedIntoItsFolder) {
    QFile model(QStringLiteral(QUILLON_PARAKEET_TEST_MODEL));
    ASSERT_TRUE(model.open(QIODevice::ReadOnly));
    const QByteArray bytes = model.readAll();
    server.setRoute("/own/parakeet-tdt-0.6b-v2-coreml.bin", LoopbackHttpServer::Reply{200, {}, bytes});
    FluidAudioConfViewModel vm(network, port);
    QSignalSpy ended(&vm, &FluidAudioConfViewModel::downloadEnded);
    vm.downloadModel(FluidAudioConfViewModel::kParakeetV2);
    ASSERT_TRUE(ended.wait(kWaitMs));
    EXPECT_TRUE(ended.first().at(1).toBool());
    EXPECT_EQ(readBytes(*ParakeetRun::modelFolderPath(FluidAudioConfViewModel::kParakeetV2) + "/ggml-parakeet.bin"),
              bytes);
    EXPECT_TRUE(vm.localModels.contains(FluidAudioConfViewModel::kParakeetV2));
    EXPECT_EQ(port.notifications.size(), 1);
}
#endif

} // namespace
