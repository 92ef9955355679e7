// SPDX-License-Identifier: GPL-3.0-or-later
#include "../../pipeline/PipelineFixture.h"
#include "../ModelsFixture.h"

#include "models/ModelConfViewModel.h"
#include "models/views/WelcomeWin.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SettingsKeys_Live.h"
#include "settings/SettingsKeys_Models.h"
#include "settings/SettingsKeys_Transcription.h"
#include "support/LoopbackHttpServer.h"
#include "support/WholeTexts.h"
#include "texts/InterfaceLanguage.h"
#include "texts/Texts.h"
#include "support/WindowWait.h"

#include <QComboBox>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace {

// Drives the welcome window against a loopback HTTP server and a recording catalogue port, then
// checks what its choices leave in the settings, the object store and the window itself. The
// fixture builds one ModelConfViewModel over that network and port, and its tests open their
// windows through make(). Records, routes and settings that a download depends on are put in place
// before it is started. The windows delete themselves on close, so the tests hold them in a
// QPointer and take its turning null as the sign that a window has closed.
class WelcomeWinTest : public PipelineTest {
protected:
    WelcomeWinTest() {
        // A constructor cannot use the ASSERT_ macros, which return from the function, so a failed
        // listen is recorded here but the set-up goes on.
        EXPECT_TRUE(server.listen());
        ModelCatalogueServices s;
        s.modelsFolder = m_dir.filePath("models");
        s.port = &catalogue;
        s.network = &network;
        viewModel = std::make_unique<ModelConfViewModel>(s);
    }
    // Stores a record with just a key and a file name; the other fields keep their defaults.
    // Without such a record startDownload() has nothing to load and reports that the model does
    // not exist.
    void addTinyRecord() {
        RModel m;
        m.modelKey = QStringLiteral("ggml-tiny");
        m.fileName = QStringLiteral("ggml-tiny.bin");
        ObjectStore::write([&](WriteTxn& t) { t.put(m); });
    }
    // Without a locale the window has no system recognizer button, and systemRecognizerButton()
    // returns null. The event callback appends to the fixture's list, which the tests can read
    // after the window is gone.
    QWidget* make(std::optional<QString> systemRecognizerLocale = std::nullopt) {
        auto* window = new WelcomeWin(
            *viewModel, *global, [this](const QString& event) { events << event; }, systemRecognizerLocale);
        // The window has no parent and no owning pointer, so closing it is what frees it. Qt
        // defers that deletion to the event loop, which is why tests wait with qWaitFor instead of
        // checking right after a close.
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        return window;
    }

    LoopbackHttpServer server;
    QNetworkAccessManager network;
    RecordingCataloguePort catalogue;
    // Declared after the network and the port whose addresses it is given, so it is destroyed
    // before them.
    std::unique_ptr<ModelConfViewModel> viewModel;
    QStringList events;
};

} // namespace

TEST(WelcomeWin, PercentTextHasOneFractionDigit) {
    // The argument is a fraction of one: 0.42 becomes 42.0%. The inputs here all give whole
    // percentages, so the test pins that the digit after the point is kept even when it is zero.
    EXPECT_EQ(WelcomeWin::percentText(0.5), QStringLiteral("50.0%"));
    EXPECT_EQ(WelcomeWin::percentText(1.0), QStringLiteral("100.0%"));
    EXPECT_EQ(WelcomeWin::percentText(0.42), QStringLiteral("42.0%"));
    EXPECT_EQ(WelcomeWin::percentText(0.0), QStringLiteral("0.0%"));
}

TEST_F(WelcomeWinTest, SkipClosesAndCountsOnlyWhileAnalyticsAreOn) {
    // Both rounds must close the window. With analytics on, one "Welcome Skip" event is recorded;
    // with them off, the list stays empty.
    for (const bool analytics : {true, false}) {
        SettingsStore::write(SettingsKey::enable_analytics, analytics);
        // The list belongs to the fixture and is shared by both rounds; the event of the first
        // would otherwise fail the second.
        events.clear();
        QPointer<QWidget> window = make();
        static_cast<WelcomeWin*>(window.data())->skip();
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 15000));
        EXPECT_EQ(events, analytics ? QStringList{QStringLiteral("Welcome Skip")} : QStringList());
    }
    // The last round left analytics off, so the setting is put back on for whatever runs next.
    SettingsStore::write(SettingsKey::enable_analytics, true);
}

TEST_F(WelcomeWinTest, AMissingModelRecordIsReportedAndTheButtonStays) {
    QPointer<QWidget> window = make();
    auto* welcome = static_cast<WelcomeWin*>(window.data());
    // No record was stored in this test, so the start ends in one info message. No current model
    // is set, and the button stays for another try.
    welcome->startDownload();
    EXPECT_EQ(catalogue.infos, QStringList{Texts::textModelNotExist()});
    EXPECT_FALSE(welcome->currentModel());
    EXPECT_TRUE(welcome->downloadButton()->isVisible());
    window->close();
}

TEST_F(WelcomeWinTest, AFailedDownloadFromTheBackupServerOffersTheButtonAgain) {
    addTinyRecord();
    // The /backup suffix marks this server in the request path: the base URL, a slash and the
    // record's file name give /backup/ggml-tiny.bin, the route set below.
    SettingsStore::write(SettingsKey::model_server_base_url, server.baseUrl().toString() + QStringLiteral("/backup"));
    server.setRoute(QStringLiteral("/backup/ggml-tiny.bin"), LoopbackHttpServer::Reply{404, {}, "gone"});
    QPointer<QWidget> window = make();
    auto* welcome = static_cast<WelcomeWin*>(window.data());
    // The entry is found by its data, the model key followed by @slaver, and not by its shown
    // text. The request path checked further down proves that the choice was followed.
    welcome->sourcePicker()->setCurrentIndex(welcome->sourcePicker()->findData(QStringLiteral("ggml-tiny@slaver")));
    welcome->startDownload();
    ASSERT_TRUE(welcome->currentModel());
    // The request is awaited before the button is looked at, so the visible button is judged after
    // the server has been asked and not from the state before the start.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !server.requests().isEmpty(); }, 30000));
    EXPECT_EQ(server.requests().first().path, QStringLiteral("/backup/ggml-tiny.bin"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return welcome->downloadButton()->isVisible(); }, 30000));
    EXPECT_FALSE(welcome->tryDemoButton()->isVisible());
    window->close();
}

TEST_F(WelcomeWinTest, TryDemoHandsTheDownloadedModelOut) {
    addTinyRecord();
    // The model link is cleared so that this project is one that the demo step has to supply with
    // the downloaded model.
    const RProject without = addReadyProject(QStringLiteral("without"), [](RProject& p) { p.model = {}; });
    SettingsStore::write(SettingsKey::model_hub_base_url, server.baseUrl().toString());
    // The window's own download is made to fail, which leaves the record as the sole source of the
    // downloaded state set later.
    server.setRoute(QStringLiteral("/ggml-tiny.bin"), LoopbackHttpServer::Reply{404, {}, "gone"});
    QPointer<QWidget> window = make();
    auto* welcome = static_cast<WelcomeWin*>(window.data());
    welcome->startDownload();
    ASSERT_TRUE(welcome->currentModel());
    EXPECT_TRUE(QTest::qWaitFor([&] { return welcome->downloadButton()->isVisible(); }, 30000));
    // The catalogue finishes the file some other way: the box follows the record.
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RModel>(QStringLiteral("ggml-tiny"), [](RModel& m) { m.state = QNModelState::downloaded; });
    });
    // The record was changed directly in the store, so the view model's signal is sent by hand to
    // make the window look at it again.
    emit viewModel->changed();
    ASSERT_TRUE(welcome->tryDemoButton()->isVisible());
    // One click has three effects, checked in turn: the window closes, the global flag is set, and
    // the project without a model gets a link to ggml-tiny.
    welcome->tryDemoButton()->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 15000));
    EXPECT_TRUE(global->isWelcomeWinDownloadedModel);
    EXPECT_EQ(project(without.projectId).model.key(), std::optional<QString>(QStringLiteral("ggml-tiny")));
}

// Without a network the download cannot work: an installed system recognizer
// is offered beside it and becomes the engine of the projects that have no
// model, and of new ones. The line on adding a model file by hand is always there.
TEST_F(WelcomeWinTest, AnInstalledSystemRecognizerIsOfferedBesideTheDownload) {
    QPointer<QWidget> plain = make();
    auto* withoutRecognizer = static_cast<WelcomeWin*>(plain.data());
    EXPECT_EQ(withoutRecognizer->systemRecognizerButton(), nullptr);
    EXPECT_TRUE(withoutRecognizer->modelFileHint()->isVisible());
    EXPECT_EQ(withoutRecognizer->modelFileHint()->text(), Texts::textToAddAWhisperCppModelFileBinYouAlreadyHavePr());
    plain->close();

    const RProject without = addReadyProject(QStringLiteral("without"), [](RProject& p) { p.model = {}; });
    // A project with an engine of its own is the counter-case: the recognizer choice must leave it
    // on deepgram.
    const RProject deepgram =
        addReadyProject(QStringLiteral("deepgram"), [](RProject& p) { p.engine = TranscribeEngine::deepgram; });
    // The window works with this global object, so both projects are put in its list, read afresh
    // from the store, before the button is clicked.
    global->projects = {project(without.projectId), project(deepgram.projectId)};
    QPointer<QWidget> window = make(QStringLiteral("en_US"));
    auto* welcome = static_cast<WelcomeWin*>(window.data());
    ASSERT_TRUE(welcome->systemRecognizerButton());
    EXPECT_TRUE(welcome->systemRecognizerButton()->isVisible());
    EXPECT_TRUE(welcome->downloadButton()->isVisible()) << "the download stays on offer";
    welcome->systemRecognizerButton()->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 15000));
    EXPECT_EQ(project(without.projectId).engine, TranscribeEngine::apple);
    EXPECT_EQ(project(without.projectId).modelApple, std::optional<QString>(QStringLiteral("en_US")));
    EXPECT_EQ(project(deepgram.projectId).engine, TranscribeEngine::deepgram);
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_engine), TranscribeEngine::apple);
    // The stream engine has a setting of its own beside latest_engine, so both are checked after
    // the one click.
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_engine_stream), TranscribeEngine::apple)
        << "new live projects follow the choice";
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_use_model_apple),
              std::optional<QString>(QStringLiteral("en_US")));
}

namespace {

// The first-run window in each translated language: every title, text and
// button shows whole. Each language runs in a process of its own, so every
// text reads in it.
class WelcomeWinLanguageTest : public WelcomeWinTest, public testing::WithParamInterface<const char*> {};

TEST_P(WelcomeWinLanguageTest, EveryTextShowsWhole) {
    const std::optional<MLang> language = interfaceLanguageFor(QString::fromLatin1(GetParam()));
    // A code that is not recognised gives an empty optional; stopping here keeps the next line
    // from dereferencing it.
    ASSERT_TRUE(language);
    // Installed before the window is made, so that the texts it sets while being built are already
    // in this language.
    InterfaceLanguage::install(*language, {});
    // A recognizer locale is passed so that the optional button is part of the window and its text
    // is checked too.
    QPointer<QWidget> window = make(QStringLiteral("en-US"));
    // Text can be measured against its widget once the window is on show and laid out; the events
    // processed next let pending layout work finish.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, kWindowWaitMs));
    QCoreApplication::processEvents();
    const QStringList cut = cutTexts(window);
    EXPECT_TRUE(cut.isEmpty()) << GetParam() << ": " << cut.join(u'\n').toStdString();
    window->close();
    // Puts English back, as the installed language is not tied to the window that was closed.
    InterfaceLanguage::install(MLang::english, {});
}

INSTANTIATE_TEST_SUITE_P(Translated, WelcomeWinLanguageTest,
                         testing::Values("de", "fr", "ja", "es", "it", "nl", "pt-PT", "pl", "sv", "fi", "nb", "tr",
                                         "uk", "ko", "zh-Hans", "zh-Hant", "th", "vi", "id"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // GoogleTest does not accept a hyphen in a parameterised test name,
                             // so "pt-PT" becomes "ptPT" and "zh-Hans" becomes "zhHans".
                             return QString::fromLatin1(info.param).remove(u'-').toStdString();
                         });

} // namespace
