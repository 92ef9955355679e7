// SPDX-License-Identifier: GPL-3.0-or-later
// The realtime test window against a loopback service, offscreen: the
// settings form of each kind and its simple mode, the key kept in the
// keychain, the connect switch with its conversation, the system prompt sent
// on success, messages and their answers, the demo recordings, the default
// prompt, closing the window, and the connections that fail.
#include "platform/bundle/Bundle.h"
#include "platform/keychain/Keychain.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/UserDefaults.h"
#include "realtime/views/ORealSettingsView.h"
#include "realtime/views/ORealTestContainerView.h"
#include "realtime/views/ORealTestWin.h"
#include "settings/SettingsKeys_Live.h"
#include "support/LoopWatch.h"
#include "support/LoopbackHttpServer.h"
#include "support/RealtimeStubServer.h"
#include "texts/InterfaceLanguage.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/VelkAlert.h"
#include "support/WindowWait.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Realtime::Conversation;

class RealtimeTestWindowTest : public testing::Test {
protected:
    void SetUp() override {
        Bundle::setResourcesPath(QStringLiteral(QUILLON_RESOURCES_DIR));
        ASSERT_TRUE(stub.listen());
        stub.onConnect({RealtimeStubServer::sessionCreated()});
        SettingsStore::write(SettingsKey::openai_realtime_api_url, stub.url().toString());
        SettingsStore::write(SettingsKey::openai_realtime_api_token, QStringLiteral("sk-test-key"));
    }
    void TearDown() override { delete window.data(); }

    ORealTestWin& open() {
        window = ORealTestWin::open();
        return *window;
    }
    ORealTestContainerView& view() { return *window->content(); }
    ORealSettingsView& settings() { return *window->content()->settingsView(); }
    void connectAndWait() {
        QTest::mouseClick(settings().connectButton(), Qt::LeftButton);
        WAIT_UNTIL(view().connectedLine()->isVisible());
    }

    RealtimeStubServer stub;
    QPointer<ORealTestWin> window;
};

TEST_F(RealtimeTestWindowTest, FieldsFollowTheKindAndSimpleModeHidesThem) {
    open();
    ORealSettingsView& form = settings();
    EXPECT_EQ(form.visibleFields(), (QList<QLineEdit*>{form.apiUrlField(), form.modelField(), form.tokenField()}));
    EXPECT_EQ(form.documentAddress()->text(), ORealSettingsView::openAIGuideAddress());
    EXPECT_EQ(form.modelField()->text(), "gpt-4o-realtime-preview-2025-06-03");
    EXPECT_EQ(form.tokenField()->echoMode(), QLineEdit::Password);

    QTest::mouseClick(form.azureButton(), Qt::LeftButton);
    EXPECT_EQ(SettingsStore::read(SettingsKey::openai_realtime_server), ORealTimeAPIServer::azure);
    EXPECT_EQ(form.visibleFields(), (QList<QLineEdit*>{form.azureBaseField(), form.deploymentField(),
                                                       form.apiVersionField(), form.azureKeyField()}));
    EXPECT_EQ(form.documentAddress()->text(), ORealSettingsView::azureGuideAddress());
    EXPECT_EQ(form.deploymentField()->text(), "gpt-4o-realtime-preview");
    EXPECT_EQ(form.apiVersionField()->text(), "2024-10-01-preview");
    form.apiVersionField()->clear();
    EXPECT_EQ(form.apiVersionField()->placeholderText(), "2024-12-17-preview");
    // The other kind's values stay.
    EXPECT_EQ(SettingsStore::read(SettingsKey::openai_realtime_api_url), stub.url().toString());

    QTest::mouseClick(form.simpleToggle(), Qt::LeftButton);
    EXPECT_TRUE(SettingsStore::read(SettingsKey::openai_realtime_simple));
    EXPECT_TRUE(form.visibleFields().isEmpty());
    EXPECT_FALSE(form.notice()->isVisible());
    EXPECT_EQ(form.simpleToggle()->arrowType(), Qt::RightArrow);
    EXPECT_TRUE(form.documentAddress()->isVisible());
    EXPECT_TRUE(form.promptEditor()->isVisible());
    QTest::mouseClick(form.simpleToggle(), Qt::LeftButton);
    EXPECT_EQ(form.visibleFields().size(), 4);
    EXPECT_TRUE(form.notice()->isVisible());
    EXPECT_EQ(form.simpleToggle()->arrowType(), Qt::DownArrow);
}

// A key typed goes to the keychain once typed and never into the settings file.
TEST_F(RealtimeTestWindowTest, TypedKeysAreKeptInTheKeychainOnly) {
    SettingsStore::write(SettingsKey::openai_realtime_api_token, QString());
    SettingsStore::write(SettingsKey::openai_realtime_server, ORealTimeAPIServer::azure);
    open();
    QTest::keyClicks(settings().azureKeyField(), QStringLiteral("azure-typed-key"));
    QTest::keyClick(settings().azureKeyField(), Qt::Key_Return);
    QTest::mouseClick(settings().openAIButton(), Qt::LeftButton);
    QTest::keyClicks(settings().tokenField(), QStringLiteral("sk-typed-token"));
    QTest::keyClick(settings().tokenField(), Qt::Key_Return);
    EXPECT_EQ(SettingsStore::read(SettingsKey::openai_realtime_azure_apikey), "azure-typed-key");
    EXPECT_EQ(SettingsStore::read(SettingsKey::openai_realtime_api_token), "sk-typed-token");
    EXPECT_FALSE(settings().keyRefused()->isVisible());
    QFile file(UserDefaults::standard().filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QByteArray stored = file.readAll();
    EXPECT_TRUE(stored.contains("openai_realtime_server"));
    EXPECT_FALSE(stored.contains("typed")) << stored.toStdString();
}

// A keychain that keeps nothing: the key is used for this session, and the
// field says under it that it will be asked for again.
TEST_F(RealtimeTestWindowTest, AKeyTheKeychainRefusesIsNamedUnderTheField) {
    class Refusing final : public SecretStore {
        std::optional<QString> read(const QString&) override { return std::nullopt; }
        bool write(const QString&, const QString&) override { return false; }
        bool remove(const QString&) override { return false; }
    };
    const auto kept = Keychain::store();
    Keychain::setStore(std::make_shared<Refusing>());
    open();
    QTest::keyClicks(settings().tokenField(), QStringLiteral("sk"));
    QTest::keyClick(settings().tokenField(), Qt::Key_Return);
    EXPECT_TRUE(settings().keyRefused()->isVisible());
    EXPECT_EQ(settings().keyRefused()->text(), Texts::textTheKeychainDidNotKeepTheKeyItIsUsedUntilQuil());
    EXPECT_EQ(settings().tokenField()->text(), QStringLiteral("sk"));
    EXPECT_EQ(SettingsStore::read(SettingsKey::openai_realtime_api_token), QStringLiteral("sk"));
    Keychain::forgetSessionValues();
    Keychain::setStore(kept);
}

TEST_F(RealtimeTestWindowTest, ConnectingSwitchesTheEngineOnAndSendsThePrompt) {
    SettingsStore::write(SettingsKey::openai_realtime_system_prompt, QStringLiteral("Write down what is said."));
    open();
    EXPECT_EQ(settings().connectButton()->text(), MText::sysConnect());
    EXPECT_TRUE(settings().connectButton()->isDefault());
    EXPECT_FALSE(view().demoRow()->isVisible());
    // Return in a field of the form presses the connect button while it is off.
    QTest::keyClick(settings().modelField(), Qt::Key_Return);
    WAIT_UNTIL(view().connectedLine()->isVisible());
    EXPECT_EQ(settings().connectButton()->text(), MText::sysDisconnect());
    EXPECT_FALSE(settings().connectButton()->isDefault());
    EXPECT_TRUE(SettingsStore::read(SettingsKey::openai_realtime_active));
    EXPECT_EQ(view().connectedLine()->text(), QStringLiteral("✅ ") + Texts::textConnectSuccessYouCanChatNow());
    EXPECT_TRUE(view().serverLine()->isVisible());
    EXPECT_EQ(view().serverLine()->text(), MText::sysServer() + ": " + stub.url().toString());
    EXPECT_TRUE(view().demoRow()->isVisible());
    QTest::mouseClick(settings().simpleToggle(), Qt::LeftButton);
    EXPECT_FALSE(view().serverLine()->isVisible());
    WAIT_UNTIL(!stub.receivedOfType("conversation.item.create").isEmpty());
    const QJsonObject item = stub.receivedOfType("conversation.item.create").first()["item"].toObject();
    EXPECT_EQ(item["role"].toString(), "system");
    EXPECT_EQ(item["content"].toArray().first()["text"].toString(), "Write down what is said.");
    EXPECT_EQ(stub.handshakes().first().header("Authorization"), "Bearer sk-test-key");

    // Turning it off drops the conversation, whose connection goes away.
    QTest::mouseClick(settings().connectButton(), Qt::LeftButton);
    EXPECT_EQ(view().conversation(), nullptr);
    EXPECT_FALSE(view().connectedLine()->isVisible());
    EXPECT_FALSE(view().serverLine()->isVisible());
    EXPECT_FALSE(view().demoRow()->isVisible());
    WAIT_UNTIL(stub.lastCloseCode() == 1001);
    EXPECT_TRUE(SettingsStore::read(SettingsKey::openai_realtime_active));
}

// Not shown, so no default prompt is stored: an empty prompt sends nothing.
TEST_F(RealtimeTestWindowTest, AnEmptyPromptIsNotSent) {
    ORealTestViewModel vm;
    ORealTestContainerView view(vm);
    vm.setConnectMark(true);
    WAIT_UNTIL(view.conversation() && view.conversation()->connected);
    EXPECT_TRUE(SettingsStore::read(SettingsKey::openai_realtime_active));
    QTest::qWait(300);
    EXPECT_TRUE(stub.receivedOfType("conversation.item.create").isEmpty());
}

TEST_F(RealtimeTestWindowTest, MessagesGoOutOnlyWhenConnectedAndTheAnswerShows) {
    stub.on("response.create",
            [](const QJsonObject&) { return RealtimeStubServer::assistantText("answer-1", "Hello from the stub."); });
    SettingsStore::write(SettingsKey::openai_realtime_active, true); // no default prompt is stored
    open();
    QLineEdit* field = view().messageField();
    EXPECT_EQ(field->text(), "Hello, World!");
    EXPECT_EQ(field->placeholderText(), MText::sysChat());
    EXPECT_FALSE(view().sendButton()->isEnabled());

    // Return without a conversation presses the window's default, Connect;
    // the text stays in the field, unsent.
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    WAIT_UNTIL(view().connectedLine()->isVisible());
    EXPECT_EQ(settings().connectButton()->text(), MText::sysDisconnect());
    QTest::qWait(1300);
    EXPECT_EQ(field->text(), "Hello, World!");
    EXPECT_TRUE(stub.receivedOfType("conversation.item.create").isEmpty());
    EXPECT_TRUE(view().sendButton()->isEnabled());
    field->clear();
    EXPECT_FALSE(view().sendButton()->isEnabled());
    QTest::keyClicks(field, QStringLiteral("What time is it?"));
    ASSERT_TRUE(view().sendButton()->isEnabled());
    QTest::mouseClick(view().sendButton(), Qt::LeftButton);
    WAIT_UNTIL(stub.receivedTypes().contains("response.cancel"));
    EXPECT_FALSE(stub.receivedTypes().contains("conversation.item.create")); // a second passes first
    WAIT_UNTIL(field->text().isEmpty());
    WAIT_UNTIL(stub.receivedTypes().contains("response.create"));
    const QStringList types = stub.receivedTypes();
    EXPECT_EQ(types.mid(types.indexOf("response.cancel")),
              (QStringList{"response.cancel", "conversation.item.create", "response.create"}));
    const QJsonObject item = stub.receivedOfType("conversation.item.create").first()["item"].toObject();
    EXPECT_EQ(item["role"].toString(), "user");
    EXPECT_EQ(item["content"].toArray().first()["text"].toString(), "What time is it?");
    using Row = QPair<QString, QString>;
    WAIT_UNTIL(view().messageRows().contains(Row(MText::sysAssistant() + ":", "Hello from the stub.")));
}

// The message list follows the rows that come while it shows its end; a
// person who scrolled up to read keeps the place.
TEST_F(RealtimeTestWindowTest, TheMessageListFollowsNewRows) {
    SettingsStore::write(SettingsKey::openai_realtime_active, true);
    open();
    window->resize(600, 650);
    connectAndWait();
    QScrollBar* bar = view().messageScroll()->verticalScrollBar();
    for (int i = 1; i <= 25; ++i)
        for (const QString& line :
             RealtimeStubServer::assistantText(QString("a%1").arg(i), QString("Answer number %1").arg(i)))
            stub.send(line);
    WAIT_UNTIL(view().messageRows().size() == 25);
    WAIT_UNTIL(bar->maximum() > 0 && bar->value() == bar->maximum());

    bar->setValue(0);
    for (const QString& line : RealtimeStubServer::assistantText("a26", "Answer number 26"))
        stub.send(line);
    WAIT_UNTIL(view().messageRows().size() == 26);
    QTest::qWait(100);
    EXPECT_EQ(bar->value(), 0);

    bar->setValue(bar->maximum());
    for (const QString& line : RealtimeStubServer::assistantText("a27", "Answer number 27"))
        stub.send(line);
    WAIT_UNTIL(view().messageRows().size() == 27);
    WAIT_UNTIL(bar->value() == bar->maximum());
}

// A service that floods the window with answers, most of them never given
// a text: no row without text is shown, the rows with one all are, and the
// window keeps answering while they come.
TEST_F(RealtimeTestWindowTest, AFloodOfAnswersAddsNoEmptyRowsAndTheWindowKeepsAnswering) {
    SettingsStore::write(SettingsKey::openai_realtime_active, true);
    open();
    connectAndWait();
    constexpr int kAnswers = 4800;
    constexpr int kEveryWithText = 24;
    LoopWatch watch;
    for (int i = 1; i <= kAnswers; ++i) {
        QStringList events = RealtimeStubServer::assistantText(QString("f%1").arg(i), QString("Answer %1").arg(i));
        // Without its last event the answer keeps its empty text part.
        if (i % kEveryWithText != 0)
            events.removeLast();
        for (const QString& event : events)
            stub.send(event);
    }
    WAIT_UNTIL(view().conversation() && view().conversation()->entries.size() >= size_t(kAnswers));
    WAIT_UNTIL(view().messageRows().size() == kAnswers / kEveryWithText);
    for (const auto& [label, text] : view().messageRows())
        EXPECT_FALSE(text.trimmed().isEmpty()) << label.toStdString();
    EXPECT_EQ(view().messageRows().last().second, QString("Answer %1").arg(kAnswers));
    // Generous, for a loaded machine: the list made anew on every event held it for many seconds.
    EXPECT_LT(watch.longestMs(), 2000);
}

// A mixed flood, every fourth answer real, all arriving at once: the list
// makes its rows a slice at a time, each turn of the event loop making no
// more than kRowsPerTurn, so the window answers between them; every real
// answer gets its row, in order.
TEST_F(RealtimeTestWindowTest, AMixedFloodIsShownASliceAtATime) {
    SettingsStore::write(SettingsKey::openai_realtime_active, true);
    open();
    connectAndWait();
    constexpr int kAnswers = 2400;
    constexpr int kEveryWithText = 4;
    for (int i = 1; i <= kAnswers; ++i) {
        QStringList events = RealtimeStubServer::assistantText(QString("x%1").arg(i), QString("Answer %1").arg(i));
        if (i % kEveryWithText != 0)
            events.removeLast();
        for (const QString& event : events)
            stub.send(event);
    }
    QWidget* list = view().messageScroll()->widget();
    qsizetype seen = 0;
    qsizetype largestStep = 0;
    QTimer turn;
    QObject::connect(&turn, &QTimer::timeout, [&] {
        const qsizetype now = list->findChildren<QLabel*>(QStringLiteral("realtimeRowText")).size();
        largestStep = std::max(largestStep, now - seen);
        seen = now;
    });
    turn.start(0);
    WAIT_UNTIL(view().messageRows().size() == kAnswers / kEveryWithText);
    turn.stop();
    EXPECT_LE(largestStep, ORealTestContainerView::kRowsPerTurn);
    const auto rows = view().messageRows();
    for (int i = 0; i < rows.size(); ++i)
        ASSERT_EQ(rows.at(i).second, QString("Answer %1").arg((i + 1) * kEveryWithText)) << i;
}

// Answers that show nothing, empty or of zero-width characters alone, make
// no row; one line under the list counts them, and the answer with a text
// after them shows.
TEST_F(RealtimeTestWindowTest, EmptyAndInvisibleAnswersMakeNoRowsAndAreToldInOneLine) {
    SettingsStore::write(SettingsKey::openai_realtime_active, true);
    open();
    connectAndWait();
    const QStringList invisible{QString(391, QChar(0x200B)), QStringLiteral("\u200C\u200D\uFEFF \n\u2060"),
                                QStringLiteral("\u3164\u115F"), QString()};
    int sent = 0;
    for (int round = 0; round < 10; ++round)
        for (const QString& text : invisible)
            for (const QString& event : RealtimeStubServer::assistantText(QString("z%1").arg(++sent), text))
                stub.send(event);
    for (const QString& event : RealtimeStubServer::assistantText("real", "A real answer."))
        stub.send(event);
    using Row = QPair<QString, QString>;
    WAIT_UNTIL(view().messageRows().contains(Row(MText::sysAssistant() + ":", "A real answer.")));
    EXPECT_EQ(view().messageRows().size(), 1);
    QLabel* told = view().blankAnswersLine();
    WAIT_UNTIL(told->isVisibleTo(&view()));
    EXPECT_EQ(told->text(), Texts::counted("textNAnswersOfTheServiceShowedNothing", sent));
    // No row of the list is taller than its one line of text.
    for (QLabel* label : view().messageScroll()->widget()->findChildren<QLabel*>())
        EXPECT_LT(label->height(), 200) << label->text().toStdString();
}

// A flood that changes early answers, mixed with new ones: each row keeps
// its widget and takes its new text, and the window keeps answering.
TEST_F(RealtimeTestWindowTest, ChangedEarlyAnswersKeepTheirRowsAndTheWindowKeepsAnswering) {
    SettingsStore::write(SettingsKey::openai_realtime_active, true);
    open();
    connectAndWait();
    constexpr int kAnswers = 300;
    for (int i = 1; i <= kAnswers; ++i)
        for (const QString& event :
             RealtimeStubServer::assistantText(QString("m%1").arg(i), QString("Answer %1").arg(i)))
            stub.send(event);
    WAIT_UNTIL(view().messageRows().size() == kAnswers);
    QWidget* list = view().messageScroll()->widget();
    const QList<QLabel*> labels = list->findChildren<QLabel*>(QStringLiteral("realtimeRowText"));
    ASSERT_EQ(labels.size(), kAnswers);
    LoopWatch watch;
    for (int i = 1; i <= kAnswers; ++i) {
        // The last event of an answer again, with another text, then a new answer.
        stub.send(RealtimeStubServer::assistantText(QString("m%1").arg(i), QString("Changed %1").arg(i)).last());
        if (i % 10 == 0)
            for (const QString& event :
                 RealtimeStubServer::assistantText(QString("n%1").arg(i), QString("New %1").arg(i)))
                stub.send(event);
    }
    WAIT_UNTIL(view().messageRows().size() == kAnswers + kAnswers / 10);
    WAIT_UNTIL(view().messageRows().at(kAnswers - 1).second == QString("Changed %1").arg(kAnswers));
    EXPECT_EQ(view().messageRows().first().second, QStringLiteral("Changed 1"));
    // The rows that were there are the same widgets, with the new texts.
    const QList<QLabel*> after = list->findChildren<QLabel*>(QStringLiteral("realtimeRowText"));
    EXPECT_EQ(after.size(), kAnswers + kAnswers / 10);
    for (QLabel* label : labels)
        EXPECT_TRUE(after.contains(label));
    // Generous, for a loaded machine.
    EXPECT_LT(watch.longestMs(), 1000);
}

TEST_F(RealtimeTestWindowTest, DemoAudioGoesOutWholeAndItsMarkStaysOneSecondMore) {
    SettingsStore::write(SettingsKey::openai_realtime_active, true);
    open();
    connectAndWait();
    QFile demo(ORealTestContainerView::demoPath(false));
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly)) << "demo recording A is built beside the program";
    const QByteArray bytes = demo.readAll();
    EXPECT_EQ(bytes.mid(24, 4), QByteArray::fromHex("c05d0000")); // 24000 Hz
    EXPECT_EQ(bytes.mid(22, 2), QByteArray::fromHex("0100"));     // mono
    ASSERT_FALSE(ORealTestContainerView::demoPath(true).isEmpty());

    QPushButton* a = view().demoButton(false);
    QPushButton* b = view().demoButton(true);
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_TRUE(window->viewModel().isSendingDemoB());
    EXPECT_FALSE(b->isEnabled());
    QTest::mouseClick(a, Qt::LeftButton);
    EXPECT_TRUE(window->viewModel().isSendingDemoA());
    EXPECT_TRUE(a->isEnabled());
    EXPECT_TRUE(a->findChild<QProgressBar*>()->isVisible());
    WAIT_UNTIL(stub.receivedOfType("input_audio_buffer.append").size() == 2);
    const auto appends = stub.receivedOfType("input_audio_buffer.append");
    EXPECT_EQ(QByteArray::fromBase64(appends.at(1)["audio"].toString().toLatin1()), bytes);
    EXPECT_FALSE(stub.receivedTypes().contains("input_audio_buffer.commit"));
    // The marks stay for one more second after the send.
    EXPECT_TRUE(window->viewModel().isSendingDemoA());
    WAIT_UNTIL(!window->viewModel().isSendingDemoA() && !window->viewModel().isSendingDemoB());
    EXPECT_TRUE(b->isEnabled());
    EXPECT_FALSE(a->findChild<QProgressBar*>()->isVisible());
}

// With German as the interface language the default prompt names the
// language in its own words; a cancelled reset keeps the prompt.
TEST_F(RealtimeTestWindowTest, TheDefaultPromptNamesTheInterfaceLanguageAndCancelKeepsThePrompt) {
    InterfaceLanguage::install(MLang::german, {});
    open();
    const QString prompt = SettingsStore::read(SettingsKey::openai_realtime_system_prompt);
    EXPECT_TRUE(prompt.contains("Transcribe all speech into Deutsch text.")) << prompt.toStdString();
    EXPECT_EQ(settings().promptEditor()->toPlainText(), prompt);

    settings().promptEditor()->setPlainText(QStringLiteral("My own prompt"));
    EXPECT_EQ(SettingsStore::read(SettingsKey::openai_realtime_system_prompt), "My own prompt");
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, kWindowWaitMs));
    QString asked;
    QTimer::singleShot(50, [&] {
        auto* alert = qobject_cast<VelkAlert*>(QApplication::activeModalWidget());
        ASSERT_NE(alert, nullptr);
        asked = alert->informativeText();
        alert->buttons().at(1)->click();
    });
    QTest::mouseClick(settings().resetPromptButton(), Qt::LeftButton);
    EXPECT_EQ(asked, Texts::textReplaceCurrentSystemPromptToDefaultPrompt());
    EXPECT_EQ(SettingsStore::read(SettingsKey::openai_realtime_system_prompt), "My own prompt");
    EXPECT_EQ(settings().promptEditor()->toPlainText(), "My own prompt");
    InterfaceLanguage::install(MLang::english, {});
}

TEST_F(RealtimeTestWindowTest, ClosingTheWindowEndsItsConversation) {
    SettingsStore::write(SettingsKey::openai_realtime_active, true);
    ORealTestWin& first = open();
    EXPECT_EQ(first.windowTitle(), Texts::textOpenaiRealtimeApiTest());
    EXPECT_EQ(first.frameAutosaveName(), Texts::textOpenaiRealtimeApiTest() + " Window 7");
    std::unique_ptr<ORealTestWin> second(new ORealTestWin);
    connectAndWait();
    EXPECT_EQ(second->content()->conversation(), nullptr);
    // The close mark's first write closes the window, and with it the conversation.
    first.viewModel().setWinCloseMark(false);
    WAIT_UNTIL(!window);
    WAIT_UNTIL(stub.lastCloseCode() == 1001);
}

// Each failure shows in the error line, and the switch turns off again.
TEST_F(RealtimeTestWindowTest, FailedConnectionsShowInTheErrorLine) {
    LoopbackHttpServer http;
    ASSERT_TRUE(http.listen());
    http.setRoute("/refused", LoopbackHttpServer::Reply{401, {}, "unauthorized"});
    LoopbackHttpServer::Reply silent;
    silent.silent = true;
    http.setRoute("/silent", silent);
    const QString loopback = QStringLiteral("ws://127.0.0.1:%1").arg(http.port());
    struct Case {
        QString address;
        QString token;
        QString error; // the start of the line
    };
    const QList<Case> cases{
        {stub.url().toString(), "", Texts::textPleaseEnterTheKeyOfTheRealtimeService()},
        {"not an address", "k", Texts::textTheRealtimeServiceAddressIsNotAValidAddress()},
        {"ws://example.com/v1/realtime", "k", Texts::textTheRealtimeServiceAddressMustUseWssWsOnlyToT()},
        // A refused key is named as such, with the service's answer.
        {loopback + "/refused", "k",
         Texts::textTheRealtimeServiceRefusedTheKey1CheckTheKeyI().arg("HTTP 401 Unauthorized")},
        {"ws://127.0.0.1:1/v1/realtime", "k", "The connection to the realtime service failed: "},
        {loopback + "/silent", "k", Texts::textTheRealtimeServiceDidNotGetReadyInTime()},
    };
    SettingsStore::write(SettingsKey::openai_realtime_active, true);
    open();
    view().setConnectTimeoutMs(1500);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        SettingsStore::write(SettingsKey::openai_realtime_api_url, c.address);
        SettingsStore::write(SettingsKey::openai_realtime_api_token, c.token);
        QTest::mouseClick(settings().connectButton(), Qt::LeftButton);
        WAIT_UNTIL(view().errorLine()->isVisible());
        EXPECT_TRUE(view().errorLine()->text().startsWith(c.error)) << view().errorLine()->text().toStdString();
        EXPECT_FALSE(view().errorLine()->text().contains("sk-"));
        EXPECT_FALSE(view().connectedLine()->isVisible());
        EXPECT_FALSE(view().connectingLine()->isVisible());
        // Nothing is connected: the button offers Connect again, the reason stays.
        WAIT_UNTIL(settings().connectButton()->text() == MText::sysConnect());
        EXPECT_EQ(view().conversation(), nullptr);
        EXPECT_TRUE(view().errorLine()->isVisible());
        EXPECT_TRUE(view().errorLine()->text().startsWith(c.error));
    }
    // The next attempt clears it; a disconnect from a connection too.
    SettingsStore::write(SettingsKey::openai_realtime_api_url, stub.url().toString());
    SettingsStore::write(SettingsKey::openai_realtime_api_token, QStringLiteral("k"));
    QTest::mouseClick(settings().connectButton(), Qt::LeftButton);
    WAIT_UNTIL(view().connectedLine()->isVisible());
    EXPECT_FALSE(view().errorLine()->isVisible());
    EXPECT_EQ(settings().connectButton()->text(), MText::sysDisconnect());
    QTest::mouseClick(settings().connectButton(), Qt::LeftButton);
    EXPECT_FALSE(view().errorLine()->isVisible());
    EXPECT_EQ(settings().connectButton()->text(), MText::sysConnect());
    EXPECT_EQ(stub.connections(), 1);
}

} // namespace
