// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModelsFixture.h"

#include "models/ModelConfViewModel.h"
#include "models/ModelDBHelper.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Models.h"
#include "settings/SettingsKeys_Transcription.h"
#include "support/LoopbackHttpServer.h"
#include "support/TinyWhisperModel.h"
#include "texts/Texts.h"
#include "velkkit/NetworkAccess.h"
#include "velkkit/MText.h"

#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

namespace {

// Longest wait for one asynchronous step, 20 seconds. The waits return as soon as their condition
// holds, so only a failing test spends the whole time.
constexpr int downloadWaitMs = 20'000;

// Runs real downloads of ModelConfViewModel against a loopback HTTP server and checks what they
// leave behind. A test sets a route, starts a download, lets the event loop run until
// downloadEnded, then compares the stored model record, the files in the models folder and what
// the port recorded. The server number passed to a download picks the base address: 0 asks under
// /hub, 1 under /own, so the request path shows which setting was used. All view models read the
// fixture's digest through a callback, so a test can change it after creating one.
class ModelDownloadTest : public ModelsTest {
protected:
    void SetUp() override {
        ModelsTest::SetUp();
        ModelDBHelper::seedSpeechModelCatalogue();
        ModelDBHelper::seedSpeechModelCatalogueV66();
        // The two base addresses below are taken from this server, so it has to be started first.
        // A failure here ends SetUp and the test body is not run.
        ASSERT_TRUE(server.listen());
        SettingsStore::write(SettingsKey::model_hub_base_url, server.baseUrl().toString() + "/hub");
        SettingsStore::write(SettingsKey::model_server_base_url, server.baseUrl().toString() + "/own");
        ASSERT_TRUE(TinyWhisperModel::write(scratch("served.bin")));
        // The same bytes serve as response body and as the expected content of the finished file.
        served = readBytes(scratch("served.bin"));
        digest = QString::fromLatin1(QCryptographicHash::hash(served, QCryptographicHash::Sha256).toHex());
    }
    // A manager passed in is only pointed to, so it must outlive the view model; without one the
    // fixture's own is used.
    std::unique_ptr<ModelConfViewModel> makeViewModel(QNetworkAccessManager* over = nullptr) {
        ModelCatalogueServices services;
        services.modelsFolder = modelsFolder();
        services.network = over ? over : &network;
        services.port = &port;
        // The model key is ignored: each model gets the digest of the served bytes, so one body
        // can stand in for ggml-tiny as well as ggml-base. The digest is read at each call, not
        // copied when the view model is made.
        services.builtInDigest = [this](const QString&) -> std::optional<ModelFiles::Digest> {
            // Clearing the digest makes a model count as one without a known checksum.
            if (digest.isEmpty())
                return std::nullopt;
            return ModelFiles::Digest{HashType::sha256, digest};
        };
        return std::make_unique<ModelConfViewModel>(services);
    }
    // Starts a download and waits for its end; false when none ended in time.
    static bool downloadAndWait(ModelConfViewModel& vm, const QString& key, qint64 server = 0) {
        QSignalSpy ended(&vm, &ModelConfViewModel::downloadEnded);
        vm.downloadModelFile(key, server, false);
        // wait() counts only signals emitted while it runs. The end must therefore come from the
        // event loop; one emitted inside downloadModelFile would be missed and reported as a
        // timeout.
        return ended.wait(downloadWaitMs);
    }

    LoopbackHttpServer server;
    QNetworkAccessManager network;
    RecordingCataloguePort port;
    QByteArray served;
    QString digest;
};

// Follows one successful download through its stages: the record while it runs, the swap of the
// old file for the new one, and the notices and settings that come after it.
TEST_F(ModelDownloadTest, ADownloadReportsProgressAndReplacesTheFileOnlyOnceVerified) {
    server.setRoute("/hub/ggml-tiny.bin", LoopbackHttpServer::Reply{200, {}, served});
    ASSERT_TRUE(writeBytes(inModels("ggml-tiny.bin"), "old model"));
    // A project without a model, both stored and listed by the port. The check at the end reads
    // the stored copy, so the assignment must have reached the store.
    RProject waiting;
    waiting.projectId = "p1";
    ObjectStore::write([&](WriteTxn& t) { t.add(waiting); });
    port.projects = {waiting};
    auto vm = makeViewModel();

    QSignalSpy ended(vm.get(), &ModelConfViewModel::downloadEnded);
    vm->downloadModelFile("ggml-tiny", 0, false);
    ASSERT_TRUE(vm->currentDownload());
    // The download object already exists when downloadModelFile returns. Spying on it before the
    // event loop runs again means no progress signal of the body is missed.
    QSignalSpy progress(vm->currentDownload(), &ModelDownload::progress);
    EXPECT_EQ(stored("ggml-tiny").state, QNModelState::downloading);
    ASSERT_TRUE(ended.wait(downloadWaitMs));

    // The second argument of downloadEnded carries the outcome.
    EXPECT_EQ(ended.first().at(1).value<ModelDownload::Outcome>(), ModelDownload::Outcome::succeeded);
    EXPECT_GE(progress.size(), 1);
    const RModel m = stored("ggml-tiny");
    EXPECT_EQ(m.state, QNModelState::downloaded);
    EXPECT_EQ(m.progress, 1.0f);
    EXPECT_EQ(readBytes(inModels("ggml-tiny.bin")), served);
    // The body is collected under the .download name, which must be gone once the file has its
    // final name.
    EXPECT_FALSE(QFile::exists(inModels("ggml-tiny.bin.download")));
    EXPECT_FALSE(vm->currentModel.has_value());
    EXPECT_EQ(port.notifications, QStringList({"ggml-tiny  " + Texts::textModelDownloadCompleted() + "!"}));
    ASSERT_EQ(port.events.size(), 1);
    EXPECT_EQ(port.events.first().first, "Download Success");
    // The first completed download goes to the projects that have no model.
    EXPECT_TRUE(vm->closeWin);
    // The flag reads false once the first download has completed.
    EXPECT_FALSE(SettingsStore::read(SettingsKey::first_model_download_complete));
    EXPECT_EQ(ObjectStore::object<RProject>("p1")->model.key(), std::optional<QString>("ggml-tiny"));
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_use_model_server), 0);
    EXPECT_EQ(server.requests().first().path, "/hub/ggml-tiny.bin");
}

// Lets one model's download fail in several ways while an older file is in place. Each failure
// must put its reason in the record, report the same text once through the port and leave the old
// file as it was.
TEST_F(ModelDownloadTest, AFailedDownloadKeepsTheOldFileAndSaysWhy) {
    // Sends 1000 bytes but declares the full length, so the client can tell that the body ended
    // early.
    LoopbackHttpServer::Reply cut{200, {}, served.left(1000)};
    cut.declaredLength = served.size();
    QByteArray damaged = served;
    // XOR with a nonzero value is certain to change the byte. The length stays right, so only the
    // digest can reveal the damage.
    damaged[damaged.size() / 2] = char(damaged[damaged.size() / 2] ^ 0x55);
    // A body cut short is kept for the next download to continue.
    const struct {
        const char* label;
        LoopbackHttpServer::Reply reply;
        const char* reason;
        // Whether the .download file is still there after the failure.
        bool keepsPart;
    } cases[] = {
        {"not found", {404, {}, "no such file"}, "404", false},      {"server error", {503, {}, ""}, "503", false},
        {"connection cut", {200, {}, {}, true}, "broke off", false}, {"short body", cut, "incomplete", true},
        {"wrong checksum", {200, {}, damaged}, "checksum", false},
    };
    ASSERT_TRUE(writeBytes(inModels("ggml-base.bin"), "old model"));
    // One view model serves all the cases, which also shows that a failure leaves it able to start
    // the next download.
    auto vm = makeViewModel();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The cases build on each other: the short body leaves 1000 bytes behind, so the checksum
        // case starts with a kept part. Its route answers 200 with a whole body, and the part is
        // gone after the mismatch.
        server.setRoute("/own/ggml-base.bin", c.reply);
        // Errors add up in the port, and each case expects exactly one.
        port.errors.clear();
        ASSERT_TRUE(downloadAndWait(*vm, "ggml-base", 1));

        const RModel m = stored("ggml-base");
        // The state says notDownload even though the old file is still on the disk.
        EXPECT_EQ(m.state, QNModelState::notDownload);
        EXPECT_TRUE(m.errorMsg.contains(QString::fromLatin1(c.reason))) << m.errorMsg.toStdString();
        ASSERT_EQ(port.errors.size(), 1);
        EXPECT_EQ(port.errors.first(), m.errorMsg);
        EXPECT_EQ(readBytes(inModels("ggml-base.bin")), "old model");
        EXPECT_EQ(QFile::exists(inModels("ggml-base.bin.download")), c.keepsPart);
        EXPECT_FALSE(vm->currentModel.has_value());
    }

    // A redirect followed to a server that refuses: the refusal is told, not the redirect's status.
    QTcpServer closed;
    // Listening for a moment gets a free port number from the system. Once the socket is closed
    // nobody listens there, so a connection to that port is refused.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 refusing = closed.serverPort();
    closed.close();
    server.setRoute(
        "/own/ggml-base.bin",
        LoopbackHttpServer::Reply{
            307, {{"Location", QStringLiteral("http://127.0.0.1:%1/ggml-base.bin").arg(refusing).toUtf8()}}, {}});
    port.errors.clear();
    ASSERT_TRUE(downloadAndWait(*vm, "ggml-base", 1));
    const QString told = stored("ggml-base").errorMsg;
    EXPECT_TRUE(told.startsWith(Texts::textTheModelDownloadBrokeOff())) << told.toStdString();
    EXPECT_TRUE(told.contains(Texts::textTheServerAtTheAddressRefusedTheConnection())) << told.toStdString();
    EXPECT_EQ(readBytes(inModels("ggml-base.bin")), "old model");
}

// Starts each case with a 1000-byte .download file and varies how the server answers the ranged
// request. Success must always give the complete served file, whether the part was continued or
// thrown away.
TEST_F(ModelDownloadTest, AKeptPartIsContinuedOnlyWhenTheServerContinuesIt) {
    // Answers a ranged request as the case says; a request without a range gets the whole file.
    enum class Answer { continues, whole, wrongStart, unsatisfiable };
    // The literals "bytes 1000-" and "bytes=1000-" in this test repeat this number and must change
    // with it.
    const qint64 kept = 1000;
    const qint64 size = served.size();
    const auto answer = [&](Answer a) {
        // The case is captured by value because the handler outlives this call. The rest is
        // captured by reference, so those locals must live as long as requests can arrive.
        return [&, a](const LoopbackHttpServer::Request& r) {
            if (r.header("Range").isEmpty())
                return LoopbackHttpServer::Reply{200, {}, served};
            const QByteArray total = QByteArray::number(size);
            switch (a) {
            case Answer::continues:
                // The last position in Content-Range is inclusive. With a size of 5000 the header
                // would be "bytes 1000-4999/5000" and the body the remaining 4000 bytes.
                return LoopbackHttpServer::Reply{
                    206,
                    {{"Content-Range", "bytes 1000-" + QByteArray::number(size - 1) + "/" + total}},
                    served.mid(kept)};
            case Answer::whole:
                return LoopbackHttpServer::Reply{200, {}, served};
            case Answer::wrongStart:
                // A partial answer that begins at 0 instead of 1000. Appending it to the kept part
                // would repeat the first 1000 bytes.
                return LoopbackHttpServer::Reply{
                    206, {{"Content-Range", "bytes 0-" + QByteArray::number(size - 1) + "/" + total}}, served};
            case Answer::unsatisfiable:
                break;
            }
            return LoopbackHttpServer::Reply{416, {{"Content-Range", "bytes */" + total}}, {}};
        };
    };
    // The damage lies in the part already on the disk, so the bytes the server adds are right and
    // the joined file is still wrong.
    QByteArray spoiled = served.left(kept);
    spoiled[10] = char(spoiled[10] ^ 0x55);
    const struct {
        const char* label;
        Answer answer;
        QByteArray part;
        // Two requests mean that the answer to the ranged one could not be used and the file was
        // asked for again from the start.
        int requests;
        bool succeeds;
    } cases[] = {
        {"206 from the kept length", Answer::continues, served.left(kept), 1, true},
        {"200: the whole file again", Answer::whole, served.left(kept), 1, true},
        {"206 from elsewhere: starts over", Answer::wrongStart, served.left(kept), 2, true},
        {"416: starts over", Answer::unsatisfiable, served.left(kept), 2, true},
        // The digest covers the kept part too.
        {"a spoiled kept part", Answer::continues, spoiled, 1, false},
    };
    auto vm = makeViewModel();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A case that succeeds replaces this file, so it is written anew for each one.
        ASSERT_TRUE(writeBytes(inModels("ggml-tiny.bin"), "old model"));
        ASSERT_TRUE(writeBytes(inModels("ggml-tiny.bin.download"), c.part));
        server.setRoute("/hub/ggml-tiny.bin", answer(c.answer));
        server.clearRequests();

        QSignalSpy ended(vm.get(), &ModelConfViewModel::downloadEnded);
        vm->downloadModelFile("ggml-tiny", 0, false);
        ASSERT_TRUE(ended.wait(downloadWaitMs));

        const auto requests = server.requests();
        ASSERT_EQ(requests.size(), c.requests);
        EXPECT_EQ(requests.first().header("Range"), "bytes=1000-");
        // Where a second request is expected it must carry no Range, or it would get the same
        // unusable answer again.
        EXPECT_TRUE(requests.last().header("Range").isEmpty() || c.requests == 1);
        EXPECT_EQ(ended.first().at(1).value<ModelDownload::Outcome>(),
                  c.succeeds ? ModelDownload::Outcome::succeeded : ModelDownload::Outcome::failed);
        EXPECT_EQ(readBytes(inModels("ggml-tiny.bin")), c.succeeds ? served : QByteArray("old model"));
        // The part goes even when the checksum fails; continuing from spoiled bytes would only
        // fail again.
        EXPECT_FALSE(QFile::exists(inModels("ggml-tiny.bin.download")));
        if (c.succeeds)
            EXPECT_EQ(stored("ggml-tiny").state, QNModelState::downloaded);
        else
            EXPECT_TRUE(stored("ggml-tiny").errorMsg.contains("checksum"));
    }
}

// A range continues a file only if it is in bytes, starts at the offset, states the total and runs
// to the last byte. For offset 100 and total 1000, "100-999" fits, while "100-998" leaves one byte
// out and "99-999" starts one too early.
TEST_F(ModelDownloadTest, ContentRangesThatContinueAFile) {
    const struct {
        QByteArray range;
        qint64 offset;
        bool continues;
    } cases[] = {
        {"bytes 100-999/1000", 100, true},   {"bytes 100-998/1000", 100, false},
        {"bytes 99-999/1000", 100, false},   {"bytes 100-999/*", 100, false},
        {"bytes */1000", 100, false},        {"items 100-999/1000", 100, false},
        {"bytes 100-999/1000x", 100, false}, {"", 100, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ModelDownload::continuesAt(c.range, c.offset), c.continues) << c.range.toStdString();
}

TEST_F(ModelDownloadTest, AnImportedModelWithoutChecksumMustStillBeAModel) {
    RModel mine;
    mine.modelKey = "mine";
    mine.fileName = "mine.bin";
    mine.type = ModelType::local;
    put(mine);
    // The body arrives complete with status 200, so only a look at its content can refuse it.
    server.setRoute("/hub/mine.bin", LoopbackHttpServer::Reply{200, {}, QByteArray(2'000'000, 'x')});
    auto vm = makeViewModel();

    ASSERT_TRUE(downloadAndWait(*vm, "mine"));

    EXPECT_EQ(stored("mine").state, QNModelState::notDownload);
    // The fixture would hand out a digest for this key too, yet the reason is about the model and
    // not the checksum. For this local model it is the content that decides.
    EXPECT_TRUE(stored("mine").errorMsg.contains("not a usable model"));
    EXPECT_FALSE(QFile::exists(inModels("mine.bin")));
}

TEST_F(ModelDownloadTest, StoppingADownloadCancelsItAndKeepsTheOldFile) {
    server.setRoute("/hub/ggml-tiny.bin", LoopbackHttpServer::Reply{200, {}, served});
    ASSERT_TRUE(writeBytes(inModels("ggml-tiny.bin"), "old model"));
    auto vm = makeViewModel();
    QSignalSpy ended(vm.get(), &ModelConfViewModel::downloadEnded);

    vm->downloadModelFile("ggml-tiny", 0, false);
    // The stop button of another row stops the running download too.
    vm->stopOrDeleteModel("ggml-base");
    // The end may already have been signalled inside the stop call, and wait() would not see it,
    // hence the look at the spy first.
    ASSERT_TRUE(!ended.isEmpty() || ended.wait(downloadWaitMs));

    EXPECT_EQ(ended.first().at(1).value<ModelDownload::Outcome>(), ModelDownload::Outcome::cancelled);
    EXPECT_EQ(stored("ggml-tiny").state, QNModelState::notDownload);
    EXPECT_EQ(stored("ggml-tiny").errorMsg, MText::sysCancel());
    EXPECT_EQ(stored("ggml-base").state, QNModelState::notDownload);
    EXPECT_EQ(readBytes(inModels("ggml-tiny.bin")), "old model");
    EXPECT_FALSE(QFile::exists(inModels("ggml-tiny.bin.download")));
    // Cancelling is no error for the user: the text goes into the record but not to the port. Nor
    // is a delete question asked, as the call was taken as a stop.
    EXPECT_TRUE(port.errors.isEmpty());
    EXPECT_TRUE(port.deleteQuestions.isEmpty());
}

// A download stopped while its server stalls (no answer yet, or a body
// that stopped coming) closes its connection, and the next download is
// sent at once and arrives.
TEST_F(ModelDownloadTest, AStopWhileTheServerStallsClosesTheConnectionAndTheNextStartsAtOnce) {
    const struct {
        const char* name;
        LoopbackHttpServer::Reply stall;
    } cases[] = {
        {"a body that stops coming", [this] {
             LoopbackHttpServer::Reply r;
             r.pieces = {served.left(served.size() / 2), served.mid(served.size() / 2)};
             // Ten minutes between the halves, far beyond the 20-second waits, so the second half
             // cannot arrive during the test.
             r.pauseMs = 600'000;
             return r;
         }()},
        {"no answer", [] {
             LoopbackHttpServer::Reply r;
             r.silent = true;
             return r;
         }()},
    };
    for (const auto& c : cases) {
      // Behind a redirect the stalled request is the second one of the download, and the stop has
      // to reach that one as well.
      for (const bool redirected : {false, true}) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(redirected ? "after a redirect" : "straight");
        server.clearRequests();
        if (redirected) {
            server.setRoute("/hub/ggml-tiny.bin",
                            LoopbackHttpServer::Reply{302, {{"Location", server.baseUrl().toEncoded() + "/cdn/tiny"}}, {}});
            server.setRoute("/cdn/tiny", c.stall);
        } else {
            server.setRoute("/hub/ggml-tiny.bin", c.stall);
        }
        // The round before ended with a complete file. Without removing it, the comparison at the
        // end could pass on that old copy.
        QFile::remove(inModels("ggml-tiny.bin"));
        // The program's one manager, with its disk cache.
        NetworkAccess access(scratch(QStringLiteral("cache")));
        // Created after the network access and so destroyed before it, which keeps the manager
        // alive for as long as the view model uses it.
        auto vm = makeViewModel(&access.manager());
        QSignalSpy ended(vm.get(), &ModelConfViewModel::downloadEnded);
        // The server's count runs on through the rounds, so each round compares with its own
        // starting value.
        const int closedBefore = server.closedUnanswered();
        QSignalSpy received(&server, &LoopbackHttpServer::requestReceived);

        vm->downloadModelFile("ggml-tiny", 0, false);
        // Waits until the stalling request has reached the server: the first one when straight,
        // the second after the redirect. A stop before that would not test a stall.
        ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() == (redirected ? 2 : 1); }, downloadWaitMs));
        if (!c.stall.pieces.isEmpty()) {
            // Half of it arrived (some of it on the disk already).
            ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(inModels("ggml-tiny.bin.download")).size() > 0; },
                                        downloadWaitMs));
        }
        vm->stopOrDeleteModel("ggml-tiny");
        ASSERT_TRUE(!ended.isEmpty() || ended.wait(downloadWaitMs));
        EXPECT_EQ(ended.first().at(1).value<ModelDownload::Outcome>(), ModelDownload::Outcome::cancelled);

        // Asked again, it goes out at once and arrives whole, the stopped one's
        // server still stalling.
        server.setRoute(redirected ? "/cdn/tiny" : "/hub/ggml-tiny.bin", LoopbackHttpServer::Reply{200, {}, served});
        vm->downloadModelFile("ggml-tiny", 0, false);
        // The cancelled download gave the first signal, this one gives the second. A download
        // queued behind the stalled one would run into the time limit here.
        ASSERT_TRUE(QTest::qWaitFor([&] { return ended.size() == 2; }, downloadWaitMs))
            << "the next download waits; requests: " << server.requests().size();
        EXPECT_EQ(ended.last().at(1).value<ModelDownload::Outcome>(), ModelDownload::Outcome::succeeded);
        EXPECT_EQ(readBytes(inModels("ggml-tiny.bin")), served);
        // Checked for the silent reply only, since in the other case the server has already begun
        // to answer.
        if (c.stall.silent) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return server.closedUnanswered() > closedBefore; }, downloadWaitMs))
                << "the stopped download's connection is closed";
        }
      }
    }
}

// The three calls follow each other without a turn of the event loop, so the first download is
// certain to be running when the other two ask.
TEST_F(ModelDownloadTest, OneDownloadAtATime) {
    server.setRoute("/hub/ggml-tiny.bin", LoopbackHttpServer::Reply{200, {}, served});
    auto vm = makeViewModel();
    QSignalSpy ended(vm.get(), &ModelConfViewModel::downloadEnded);

    vm->downloadModelFile("ggml-tiny", 0, false);
    vm->downloadModelFile("ggml-base", 1, false);
    vm->downloadCoreMLEncoder("ggml-base", 2);

    EXPECT_EQ(port.errors, QStringList({Texts::textCurrentHasDownloadTask(), Texts::textCurrentHasDownloadTask()}));
    // A refused model-file download still stored its server; a refused encoder download did not.
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_use_model_server), 1);
    EXPECT_EQ(stored("ggml-base").state, QNModelState::notDownload);
    // The refusals must not have disturbed the download that was running.
    ASSERT_TRUE(ended.wait(downloadWaitMs));
    EXPECT_EQ(stored("ggml-tiny").state, QNModelState::downloaded);
}

TEST_F(ModelDownloadTest, UnsafeSourcesAndMissingChecksumsAreRefusedBeforeAnyRequest) {
    auto vm = makeViewModel();

    // Plain http to another host is refused, while the other tests use http on the loopback
    // address and get through.
    SettingsStore::write(SettingsKey::model_hub_base_url, QStringLiteral("http://example.invalid/hub"));
    // This refusal ends a started download and is signalled from the event loop. The two below
    // reach the port before downloadModelFile returns, so they need no wait.
    ASSERT_TRUE(downloadAndWait(*vm, "ggml-tiny"));
    EXPECT_TRUE(stored("ggml-tiny").errorMsg.contains("only https"));

    digest.clear();
    vm->downloadModelFile("ggml-base", 1, false);
    EXPECT_TRUE(port.errors.last().contains("No checksum"));
    EXPECT_EQ(stored("ggml-base").state, QNModelState::notDownload);
    EXPECT_FALSE(vm->currentModel.has_value());

    RModel odd;
    odd.modelKey = "odd";
    // The name would lead out of the models folder. The digest is still empty at this point, yet
    // the message must be about the name.
    odd.fileName = "../odd.bin";
    odd.type = ModelType::cloud;
    put(odd);
    vm->downloadModelFile("odd", 1, false);
    EXPECT_TRUE(port.errors.last().contains("not allowed"));
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(ModelDownloadTest, OpeningInTheBrowserStartsNoDownload) {
    auto vm = makeViewModel();
    vm->downloadModelFile("ggml-small.en", 1, true);
    // The address is the base of server 1 followed by the model's file name.
    EXPECT_EQ(port.openedUrls, QList<QUrl>({QUrl(server.baseUrl().toString() + "/own/ggml-small.en.bin")}));
    EXPECT_FALSE(vm->currentModel.has_value());
    EXPECT_EQ(stored("ggml-small.en").state, QNModelState::notDownload);

    // With the record of ggml-tiny removed, downloadDefaultModel has no model to start and throws
    // instead of returning quietly.
    EXPECT_THROW(
        {
            ObjectStore::write([](WriteTxn& t) { t.remove<RModel>(QStringLiteral("ggml-tiny")); });
            vm->downloadDefaultModel(0);
        },
        DomainError);
}

} // namespace
