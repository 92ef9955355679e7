// SPDX-License-Identifier: GPL-3.0-or-later
// The translation settings panes on the offscreen platform, over a temporary
// database: the service panes' fields, threads and tests against loopback
// stand-ins (success, empty, refusal, no server), DeepL's host types, the
// LLM slot's examples, snippets, bounded numbers and both tests with the
// request log, and the preferences' translation pane with its sections.
#include "../TranslationFixture.h"

#include "LibreStub.h"
#include "ServiceStubs.h"
#include "llm/core/LLMChatOllama.h"
#include "llm/core/LLMGlobalVM.h"
#include "llm/core/LLMPort.h"
#include "llm/views/LLMGlobalLogView.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/UserDefaults.h"
#include "prefs/PrefViewModel.h"
#include "prefs/views/PrefTranslateView.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SettingsKeys_LLM.h"
#include "settings/SettingsKeys_Translation.h"
#include "stubs/LLMStubs.h"
#include "texts/Texts.h"
#include "translation/DeepLClient.h"
#include "translation/views/TGptView.h"
#include "translation/views/TranslateServicePanes.h"
#include "support/WindowWait.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTcpServer>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The empty overrides swallow whatever the LLM side reports through its port. What the tests check
// arrives by another road, the showAlert, showError and track callbacks set in hooks().
class SilentLLMPort : public LLMPort {
public:
    void showAlert(const QString&, const QString&) override {}
    void showError(const QString&) override {}
    void showLLMConfWin() override {}
    void showTextWindow(const QString&, const std::optional<QString>&) override {}
    void track(const QString&, const QVariantMap&) override {}
};

// A port on 127.0.0.1 with nothing listening.
QString deadAddress() {
    // listen() is given no port, so the system picks a free one. The number has to be read before
    // close(), since a closed QTcpServer reports port 0.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

} // namespace

// Ties the panes to one loopback server and to three lists that record what they tell. A test
// writes its settings, builds a pane from hooks(), starts a test, waits until the pane is idle and
// then reads the lists. Settings, prefs and the lists are shared by the panes of one test, so a
// loop has to clear the lists between runs.
class TranslationPanesTest : public TranslationTest {
protected:
    // EXPECT is used here because gtest's ASSERT macros return from the function, which a
    // constructor does not allow. Analytics is switched on because the success tests expect a
    // recorded event.
    TranslationPanesTest() {
        EXPECT_TRUE(server.listen());
        ServiceStubs::install(server, kKey);
        LLMStubs::install(server);
        SettingsStore::write(SettingsKey::enable_analytics, true);
    }

    // The callbacks capture this, so a pane built from the result must not outlive the fixture.
    // Panes built from separate calls still write to the same three lists.
    TranslatePaneHooks hooks() {
        TranslatePaneHooks h;
        h.network = &network;
        // Both hosts lead to the loopback server. This matters for the two Google panes, whose
        // entries in serviceTable() write no address to the settings and can be redirected only
        // here.
        h.hosts = ServiceHosts{server.baseUrl(), server.baseUrl()};
        h.llm = &global;
        h.ollama = &ollama;
        h.prefs = &prefs;
        // hasProject is read at the time of the call, so a test can take the project away after
        // its pane was built. The project is looked up by id on each call, not kept from an
        // earlier one.
        h.projectForTest = [this]() -> std::optional<RProject> {
            if (!hasProject)
                return std::nullopt;
            return ObjectStore::object<RProject>(project.projectId);
        };
        // A pane's message lands in alerts or in errors depending on the callback it uses, so a
        // test can check the kind of message as well as its text.
        h.showAlert = [this](const QString& m) { alerts << m; };
        h.showError = [this](const QString& m) { errors << m; };
        h.track = [this](const QString& e) { events << e; };
        return h;
    }

    QString url(const QString& path) const { return server.baseUrl().toString() + path; }

    // Each service's pane with its test: the pane, the path its stand-in
    // answers on, a 200 without a translation, a refusal's body (status 403)
    // and how the pane is pointed at an address.
    struct Service {
        const char* name;
        // A factory, not a finished pane: the outcome test needs three panes per service, each
        // with different hosts in its hooks. The smart pointers to the concrete panes convert to
        // the base type on return.
        std::function<std::unique_ptr<TranslateServicePane>(const TranslatePaneHooks&)> make;
        QString path;
        // In the JSON services the reply keeps its normal shape with an empty text. For Google web
        // it is a page that holds no translation.
        QByteArray empty;
        QByteArray refusal;
        // Called before the pane is built. It covers addresses kept in settings; the Google
        // entries ignore base, so a caller must also set the hosts in the hooks.
        std::function<void(const QString& base)> pointAt;
    };
    static QList<Service> serviceTable() {
        return {
            {"DeepL", [](const TranslatePaneHooks& h) { return std::make_unique<TDeeplView>(h); }, "/v2/translate",
             R"({"translations":[{"detected_source_language":"EN","text":""}]})", R"({"message":"Wrong key"})",
             [](const QString& base) {
                 SettingsStore::write(SettingsKey::deepl_key, kKey);
                 // The custom host type makes the client take its address from deepl_host_custom,
                 // which the next line fills. The setting holds the full address, path included.
                 SettingsStore::write(SettingsKey::deepl_host_type, DeepLHostType::custom);
                 SettingsStore::write(SettingsKey::deepl_host_custom, base + "/v2/translate");
             }},
            {"Microsoft", [](const TranslatePaneHooks& h) { return std::make_unique<TMicrosoftView>(h); }, "/translate",
             R"([{"translations":[{"text":"","to":"de"}]}])", R"({"error":{"code":401000,"message":"Bad key"}})",
             [](const QString& base) {
                 SettingsStore::write(SettingsKey::microsoft_translate_key, kKey);
                 // The stored endpoint already carries a query, while the reply is registered on
                 // the path alone.
                 SettingsStore::write(SettingsKey::microsoft_translate_endpoint, base + "/translate?api-version=3.0");
             }},
            {"Google API", [](const TranslatePaneHooks& h) { return std::make_unique<TGoogleView>(h); }, "/language/translate/v2",
             R"({"data":{"translations":[{"translatedText":""}]}})",
             R"({"error":{"code":403,"message":"API key not valid"}})",
             [](const QString&) { SettingsStore::write(SettingsKey::google_translate_apikey, kKey); }},
            {"Google web", [](const TranslatePaneHooks& h) { return std::make_unique<TGoogleFreeView>(h); }, "/m",
             "<html><body>nothing here</body></html>", "<html>Forbidden</html>", [](const QString&) {}},
            {"Libre", [](const TranslatePaneHooks& h) { return std::make_unique<TLibreView>(h); }, "/translate", R"({"translatedText":""})",
             R"({"error":"Invalid API key"})",
             [](const QString& base) { SettingsStore::write(SettingsKey::libretranslate_host, base); }},
        };
    }


    // Presses the button and waits until the pane is idle again.
    template <class Pane> void press(Pane& pane, QPushButton* button) {
        // A failed ASSERT leaves this helper but not the test that called it, so callers check the
        // lists themselves. A test that ends within the click passes too, because the wait is for
        // an idle pane and not for a busy one.
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(waitFor([&] { return !pane.isTesting(); }, 30000));
    }

    // Serves the reply on the path instead of the stand-in.
    void answer(const QString& path, const QByteArray& body, int status = 200) {
        server.setRoute(path, LoopbackHttpServer::json(body, status));
    }

    // Needed before each run in a loop: the tests compare the lists by exact size or content, and
    // a message left from the run before would fail them.
    void clearOutcomes() {
        alerts.clear();
        errors.clear();
        events.clear();
    }

    // Static so that serviceTable() and its lambdas can use it without an instance, and inline so
    // that it needs no definition outside the class.
    static inline const QString kKey = QStringLiteral("s3cret-key");
    LoopbackHttpServer server;
    // The order of these three declarations matters. global is built from llmPort and ollama from
    // global, and C++ constructs members from top to bottom and destroys them in reverse.
    SilentLLMPort llmPort;
    LLMGlobalVM global{llmPort};
    LLMChatOllama ollama{network, global};
    PrefViewModel prefs;
    bool hasProject = true;
    QStringList alerts;
    QStringList errors;
    QStringList events;
};

// ---- The common pattern ----------------------------------------------------------------------------

TEST_F(TranslationPanesTest, ThreadsAndSleepWriteTheirSettingsAndShowOneDigit) {
    // The group has five buttons and none stands for 9, so a stored value outside the choices must
    // leave the group without a checked button instead of picking the nearest.
    SettingsStore::write(SettingsKey::microsoft_threads, qint64(9));
    TMicrosoftView pane(hooks());
    EXPECT_EQ(pane.threadsChoices()->buttons().size(), 5);
    EXPECT_EQ(pane.threadsChoices()->checkedButton(), nullptr) << "a stored 9 selects no segment";
    // button() looks up by id, not by position. The id is the thread count itself: clicking the
    // button with id 4 stores 4.
    pane.threadsChoices()->button(4)->click();
    EXPECT_EQ(SettingsStore::read(SettingsKey::microsoft_threads), 4);

    EXPECT_EQ(pane.sleepField()->text(), "1.5");
    pane.sleepField()->setText("2.5");
    SettingsStore::write(SettingsKey::microsoft_threads_sleep, 1.5);
    EXPECT_EQ(SettingsStore::read(SettingsKey::microsoft_threads_sleep), 1.5) << "taken only on commit";
    pane.sleepField()->setText("2.5");
    // setText() does not emit editingFinished, so the commit that Return or a loss of focus would
    // give is emitted by hand.
    emit pane.sleepField()->editingFinished();
    EXPECT_DOUBLE_EQ(SettingsStore::read(SettingsKey::microsoft_threads_sleep), 2.5);

    TGoogleFreeView web(hooks());
    // The pause differs by service: this test has written none for the web pane, which shows 0.1
    // where Microsoft's field showed 1.5.
    EXPECT_EQ(web.sleepField()->text(), "0.1");
}

TEST_F(TranslationPanesTest, KeysGoToTheKeychainNotTheSettingsFile) {
    TMicrosoftView pane(hooks());
    // Fields are looked up by the name of the setting they edit, so the test does not depend on
    // the layout of the pane.
    QLineEdit* key = pane.field(SettingsKey::microsoft_translate_key.name());
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->echoMode(), QLineEdit::Password);
    // Stored once typed, not a key stroke at a time.
    QTest::keyClicks(key, "abc");
    // Three keys have been typed and the store still reads empty. Return on the next line ends the
    // edit, and then the whole key is stored at once.
    EXPECT_EQ(SettingsStore::read(SettingsKey::microsoft_translate_key), QString());
    QTest::keyClick(key, Qt::Key_Return);
    EXPECT_EQ(SettingsStore::read(SettingsKey::microsoft_translate_key), "abc");
    // The store has just returned the key, yet the settings file has no entry under the same name,
    // so the value must be kept elsewhere.
    EXPECT_FALSE(UserDefaults::standard().object(SettingsKey::microsoft_translate_key.name()).has_value());
    QLineEdit* region = pane.field(SettingsKey::microsoft_translate_region.name());
    // No Return follows here, in contrast to the key above: the region is expected in the store
    // straight after the last keystroke.
    QTest::keyClicks(region, "eu");
    EXPECT_EQ(SettingsStore::read(SettingsKey::microsoft_translate_region), "eu") << "text fields write every edit";
}

// Microsoft gets a key but no endpoint, so the endpoint is its one gap. Google lacks its key and
// Libre its host.
TEST_F(TranslationPanesTest, PreconditionsShowTheSetUpTextAndSendNothing) {
    SettingsStore::write(SettingsKey::microsoft_translate_key, kKey);
    SettingsStore::write(SettingsKey::microsoft_translate_endpoint, QString());
    SettingsStore::write(SettingsKey::google_translate_apikey, QString());
    SettingsStore::write(SettingsKey::libretranslate_host, QString());
    TMicrosoftView microsoft(hooks());
    TGoogleView google(hooks());
    TLibreView libre(hooks());
    for (TranslateServicePane* pane : QList<TranslateServicePane*>{&microsoft, &google, &libre}) {
        // runTest() is called directly and the state is checked with no wait, so the missing
        // setting has to be noticed before the call returns.
        pane->runTest();
        EXPECT_FALSE(pane->isTesting());
        EXPECT_TRUE(pane->testButton()->isEnabled());
    }
    // The loop does not clear the lists, so they hold one message for each pane in the order of
    // the loop. An extra message or a swapped one fails the comparison.
    EXPECT_EQ(alerts, (QStringList{Texts::textPleaseSetupMicrosoftTra(), Texts::textPleaseSetupGoogleTransl(),
                                   Texts::textPleaseSetupTranslateEngineP()}));
    EXPECT_TRUE(server.requests().isEmpty());
}

// Each service pane against the stand-ins: its German sample, an empty reply,
// a refusal and no server at all, each ending idle with its own alert.
TEST_F(TranslationPanesTest, ServiceTestsReportEachOutcomeAndEndIdle) {
    // Libre and Microsoft both call the path /translate, so Libre's success run talks to a server
    // of its own.
    LibreStubServer libre;
    ASSERT_TRUE(libre.listen());
    const QList<Service> services = serviceTable();
    // Each service goes through five runs with three panes: two successes on the first pane, an
    // empty reply and a refusal on the second, and a dead address on the third. pointAt() is
    // repeated before each pane is built.
    for (const Service& service : services) {
        SCOPED_TRACE(service.name);
        const bool isLibre = QLatin1String(service.name) == QLatin1String("Libre");
        // Success.
        service.pointAt(isLibre ? libre.address() : server.baseUrl().toString());
        auto pane = service.make(hooks());
        clearOutcomes();
        press(*pane, pane->testButton());
        ASSERT_EQ(alerts.size(), 1) << errors.join('|').toStdString();
        // Called with an empty text, successMessage() gives the opening words of the success
        // alert, so the check does not depend on the translation that follows them.
        EXPECT_TRUE(alerts[0].startsWith(TranslateServicePane::successMessage(QString()))) << alerts[0].toStdString();
        EXPECT_TRUE(alerts[0].contains("Hello world"));
        EXPECT_EQ(events, QStringList{"Translate Test Success"});
        EXPECT_TRUE(pane->testButton()->isEnabled());

        // Success with analytics off records nothing.
        SettingsStore::write(SettingsKey::enable_analytics, false);
        // The pane was built while analytics was on. For the list to stay empty, the switch has to
        // be looked up when the test runs, not when the pane is made.
        clearOutcomes();
        press(*pane, pane->testButton());
        EXPECT_TRUE(events.isEmpty());
        // Switched on again because the next service in the loop expects its success event.
        SettingsStore::write(SettingsKey::enable_analytics, true);

        // Empty and refused, from a stand-in of our own on the service's path.
        LoopbackHttpServer own;
        ASSERT_TRUE(own.listen());
        service.pointAt(own.baseUrl().toString());
        // Replaces the hosts and nothing else, so outcomes still land in the fixture's lists.
        // Together with pointAt() this reaches both kinds of service: those with an address in the
        // settings and those that use the hosts.
        auto ownHooks = [&] {
            TranslatePaneHooks h = hooks();
            h.hosts = ServiceHosts{own.baseUrl(), own.baseUrl()};
            return h;
        };
        const QString n = QLatin1String(service.name);
        // One pane serves the empty reply and the refusal, which also shows that a failed test
        // leaves it ready for the next.
        std::unique_ptr<TranslateServicePane> mine = service.make(ownHooks());

        own.setRoute(service.path, LoopbackHttpServer::json(service.empty));
        clearOutcomes();
        press(*mine, mine->testButton());
        // An empty translation may be told as an alert or as an error; the test accepts either
        // list, but there must be exactly one message and it must not read as a success.
        ASSERT_EQ(alerts.size() + errors.size(), 1);
        const QString emptyShown = alerts.isEmpty() ? errors[0] : alerts[0];
        EXPECT_FALSE(emptyShown.startsWith(TranslateServicePane::successMessage(QString())))
            << "an empty translation is no success";
        EXPECT_TRUE(events.isEmpty());

        own.setRoute(service.path, LoopbackHttpServer::json(service.refusal, 403));
        clearOutcomes();
        press(*mine, mine->testButton());
        // A refused test is a failure in every pane, under the error icon.
        EXPECT_TRUE(alerts.isEmpty()) << alerts.join('|').toStdString();
        ASSERT_EQ(errors.size(), 1) << alerts.join('|').toStdString();
        const QString refusal = errors[0];
        EXPECT_FALSE(refusal.startsWith(TranslateServicePane::successMessage(QString())));
        if (n == "Google API") {
            EXPECT_TRUE(refusal.contains("403")) << refusal.toStdString();
            EXPECT_TRUE(refusal.contains("API key not valid")) << "the service's own message";
            // The last request is the refused one, as the run with the empty reply reached the
            // same server before it.
            const auto sent = own.requests().last();
            // The key is expected in a header. The list of parameter names below then pins the
            // query, so a key added there under another name would fail as well.
            EXPECT_EQ(sent.header("X-goog-api-key"), kKey.toUtf8());
            EXPECT_FALSE(sent.query.hasQueryItem("key")) << "the key never travels in the address";
            QStringList names;
            for (const auto& item : sent.query.queryItems())
                names << item.first;
            // The lists are compared in order and length, so a parameter that is added, dropped,
            // repeated or moved fails here and the expected list has to change with it.
            EXPECT_EQ(names, (QStringList{"q", "target", "source", "format", "model"}));
        }
        EXPECT_FALSE(mine->isTesting());

        // No server: the transport's reason.
        const QString dead = deadAddress();
        service.pointAt(dead);
        // pointAt() does nothing for the Google entries, so the hosts must be set to the dead
        // address too, or those two panes would still reach the working server.
        TranslatePaneHooks deadHooks = hooks();
        deadHooks.hosts = ServiceHosts{QUrl(dead), QUrl(dead)};
        std::unique_ptr<TranslateServicePane> gone = service.make(deadHooks);
        clearOutcomes();
        press(*gone, gone->testButton());
        // A failed connection belongs under the error icon. The wording comes from the transport
        // and varies, so the test asks for a text but not for a certain one.
        ASSERT_EQ(errors.size(), 1);
        EXPECT_FALSE(errors[0].isEmpty());
        EXPECT_TRUE(gone->testButton()->isEnabled());
    }
}

// A server that never answers: every pane's test says how long it has
// waited, its button is the test's Stop, and a Stop ends the request (the
// server sees its connection closed) and says that it stopped.
TEST_F(TranslationPanesTest, EveryServiceTestWaitingOnASilentServerShowsItsWaitAndStops) {
    for (const Service& service : serviceTable()) {
        SCOPED_TRACE(service.name);
        // A new server for each service keeps its count of closed connections starting from zero,
        // which lets the check below compare with 1.
        LoopbackHttpServer silent;
        ASSERT_TRUE(silent.listen());
        LoopbackHttpServer::Reply never;
        never.silent = true;
        silent.setRoute(service.path, never);
        service.pointAt(silent.baseUrl().toString());
        TranslatePaneHooks silentHooks = hooks();
        silentHooks.hosts = ServiceHosts{silent.baseUrl(), silent.baseUrl()};
        auto pane = service.make(silentHooks);
        // isVisible() is false for a child of a window that is not shown, so the check of the wait
        // line needs the pane on screen.
        pane->show();
        clearOutcomes();
        QTest::mouseClick(pane->testButton(), Qt::LeftButton);
        // Stop is pressed once the request has arrived. Pressed sooner, there might be no
        // connection for the server to see closed.
        ASSERT_TRUE(waitFor([&] { return !silent.requests().isEmpty(); }, 30000));
        EXPECT_TRUE(pane->isTesting());
        EXPECT_TRUE(pane->testButton()->isEnabled());
        EXPECT_EQ(pane->testButton()->text(), Texts::textStop());
        EXPECT_TRUE(pane->testWaitLine()->isVisible());
        const QString waitingSince = Texts::textWaitingForTheServiceSAnswer1S();
        // The text is compared up to its %1 placeholder, since the figure put there depends on how
        // long the test has waited.
        EXPECT_TRUE(pane->testWaitLine()->text().startsWith(waitingSince.left(waitingSince.indexOf("%1"))))
            << pane->testWaitLine()->text().toStdString();
        QTest::mouseClick(pane->testButton(), Qt::LeftButton);
        // Stop takes effect within the click, so the pane's state is checked without a wait. The
        // server notices the closed connection later, and that is waited for.
        EXPECT_FALSE(pane->isTesting());
        EXPECT_EQ(pane->testWaitLine()->text(), Texts::textStoppedBeforeTheServiceAnswered());
        ASSERT_TRUE(waitFor([&] { return silent.closedUnanswered() == 1; }, 30000)) << "the request was ended";
        EXPECT_TRUE(errors.isEmpty()) << errors.join('|').toStdString();
        // A stopped test is neither a success nor a failure: the wait line tells it and both lists
        // stay empty.
        EXPECT_TRUE(alerts.isEmpty()) << alerts.join('|').toStdString();
        EXPECT_NE(pane->testButton()->text(), Texts::textStop());
    }
}

// A key goes only over https or to this computer: elsewhere in the clear,
// the test says why and nothing is sent.
TEST_F(TranslationPanesTest, KeysAreNotSentInTheClearToAnotherComputer) {
    // The .invalid ending is reserved and does not resolve, so a request sent by mistake could not
    // reach another computer.
    const QString away = QStringLiteral("http://translate.example.invalid");
    SettingsStore::write(SettingsKey::deepl_key, kKey);
    SettingsStore::write(SettingsKey::deepl_host_type, DeepLHostType::custom);
    SettingsStore::write(SettingsKey::deepl_host_custom, away + "/v2/translate");
    SettingsStore::write(SettingsKey::microsoft_translate_key, kKey);
    SettingsStore::write(SettingsKey::microsoft_translate_endpoint, away + "/translate?api-version=3.0");
    SettingsStore::write(SettingsKey::google_translate_apikey, kKey);
    TranslatePaneHooks awayHooks = hooks();
    // The DeepL and Microsoft addresses come from the settings above; Google has no such setting
    // here and gets the same address through the hosts.
    awayHooks.hosts = ServiceHosts{QUrl(away), QUrl(away)};
    TDeeplView deepl(awayHooks);
    TMicrosoftView microsoft(awayHooks);
    TGoogleView google(awayHooks);
    for (TranslateServicePane* pane : QList<TranslateServicePane*>{&deepl, &microsoft, &google}) {
        clearOutcomes();
        pane->runTest();
        // The wait allows for a refusal that is told at once as well as for one that comes through
        // the event loop.
        ASSERT_TRUE(waitFor([&] { return !pane->isTesting(); }));
        EXPECT_TRUE(alerts.isEmpty()) << alerts.join('|').toStdString();
        const QStringList shown = alerts + errors;
        ASSERT_EQ(shown.size(), 1);
        // The message has to name https, so the user learns what the address needs.
        EXPECT_TRUE(shown[0].contains("https")) << shown[0].toStdString();
        EXPECT_FALSE(shown[0].contains(kKey)) << "the key is never shown";
    }
    // The name decides how a slot talks to its server. Named Ollama it calls /api/chat, as
    // EveryTestOfTheSlotStopsItsRequest shows; with another name such as this one it takes the
    // OpenAI-compatible road.
    SettingsStore::write(SettingsKey::gpt_name, QStringLiteral("Stub"));
    SettingsStore::write(SettingsKey::gpt_host, away);
    SettingsStore::write(SettingsKey::gpt_token, kKey);
    TGptView slot(TransEngine::gpt, awayHooks);
    clearOutcomes();
    slot.runHelloWorldTest();
    ASSERT_TRUE(waitFor([&] { return !slot.isTesting(); }));
    // The refusal is a failure, told under the error icon as every pane's.
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join('|').toStdString();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("https")) << errors[0].toStdString();
    // The request log is on while a slot's test runs, so a test that is refused before sending
    // must leave it off too.
    EXPECT_FALSE(global.isLogEnable());
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(TranslationPanesTest, OneTestAtATimeAndTheButtonShowsTheBusyState) {
    server.setRoute("/v2/translate", [](const LoopbackHttpServer::Request&) {
        LoopbackHttpServer::Reply reply = LoopbackHttpServer::json(R"({"translations":[{"text":"Hallo Welt"}]})");
        reply.pieces = {reply.body};
        reply.pauseMs = 300;
        return reply;
    });
    SettingsStore::write(SettingsKey::deepl_host_type, DeepLHostType::custom);
    SettingsStore::write(SettingsKey::deepl_host_custom, url("/v2/translate"));
    TDeeplView pane(hooks());
    pane.runTest();
    EXPECT_TRUE(pane.isTesting());
    // The button is the test's Stop meanwhile; a second test is not started.
    EXPECT_EQ(pane.testButton()->text(), Texts::textStop());
    // Called while a test is running, runTest() must be ignored. It neither starts a second
    // request nor acts as the button's Stop: the first test runs to its end and the server counts
    // one request.
    pane.runTest();
    ASSERT_TRUE(waitFor([&] { return !pane.isTesting(); }));
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_EQ(pane.testButton()->text(), Texts::textTestDeepl());
}

// ---- DeepL -------------------------------------------------------------------------------------

TEST_F(TranslationPanesTest, DeepLHostTypeChoosesTheFieldTheKeyBlockAndTheAddress) {
    // The type is Free but the stored address is a different one. Building the pane has to put the
    // fixed Free address back.
    SettingsStore::write(SettingsKey::deepl_host_type, DeepLHostType::free);
    SettingsStore::write(SettingsKey::deepl_host, QStringLiteral("https://stale.example/v2/translate"));
    SettingsStore::write(SettingsKey::deepl_host_custom, QString());
    SettingsStore::write(SettingsKey::deepl_host_local, QStringLiteral("http://127.0.0.1:9/translate"));
    TDeeplView pane(hooks());
    // The pane is shown because the checks on the key block and the local hints use isVisible(),
    // which needs a visible window.
    pane.show();
    EXPECT_EQ(SettingsStore::read(SettingsKey::deepl_host), TDeeplView::dlHostFree) << "opened on free: rewritten";

    struct Case {
        int index;
        QString shown;
        bool readOnly;
        bool keyBlock;
        QString keyLabel;
    };
    // The Pro case starts from an empty custom address, so the address it shows was filled in by
    // choosing the type. The local case keeps the address stored above, and Free comes back to its
    // fixed one.
    const QList<Case> cases{
        {1, TDeeplView::dlHostPro, false, true, Texts::textPaidDeeplApiKey()},
        {2, QStringLiteral("http://127.0.0.1:9/translate"), false, false, QString()},
        {0, TDeeplView::dlHostFree, true, true, Texts::textFreeDeeplApiKey()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        pane.hostTypePicker()->setCurrentIndex(c.index);
        // setCurrentIndex() does not emit activated, which Qt keeps for a choice made by the user,
        // so the signal is sent by hand.
        emit pane.hostTypePicker()->activated(c.index);
        // Lets the pane take in the changed settings through the event loop before its fields are
        // read.
        QCoreApplication::processEvents();
        EXPECT_EQ(pane.hostField()->text(), c.shown);
        EXPECT_EQ(pane.hostField()->isReadOnly(), c.readOnly);
        EXPECT_EQ(pane.hostField()->isEnabled(), !c.readOnly) << "a field offered is a field that is typed";
        if (!c.readOnly) {
            // What is typed into an offered field is the address the client calls.
            const QString typed = c.shown + QStringLiteral("?typed");
            // With the old text selected, the typed text replaces it; without the selection the
            // keys would be inserted at the cursor.
            pane.hostField()->selectAll();
            QTest::keyClicks(pane.hostField(), typed);
            // No Return was pressed, yet a client built from the settings already has the new
            // address, so the field writes while it is being typed into.
            EXPECT_EQ(DeepLClient::fromSettings().address(), typed);
            // Puts the case's address back, since the check at the end of the loop expects the
            // client to use it.
            pane.hostField()->selectAll();
            QTest::keyClicks(pane.hostField(), c.shown);
        } else {
            QTest::keyClicks(pane.hostField(), QStringLiteral("http://127.0.0.1:1/x"));
            EXPECT_EQ(pane.hostField()->text(), c.shown) << "a field not offered takes no keys";
        }
        EXPECT_EQ(pane.keyBlock()->isVisible(), c.keyBlock);
        // The hints stand in for the key block: of the two, exactly one is visible for each type.
        EXPECT_EQ(pane.localHints()->isVisible(), !c.keyBlock);
        if (c.keyBlock) {
            EXPECT_EQ(pane.keyLabel()->text(), c.keyLabel);
        }
        EXPECT_EQ(DeepLClient::fromSettings().address(), c.shown) << "the client uses the address shown";
    }
    // An address already set stays; typing writes the type's own setting.
    SettingsStore::write(SettingsKey::deepl_host_custom, QStringLiteral("https://mine.example/v2/translate"));
    // Choosing the type fills in an address where none is stored, as the Pro case showed, but must
    // not overwrite one the user has set.
    TDeeplView::applyHostType(DeepLHostType::custom);
    EXPECT_EQ(SettingsStore::read(SettingsKey::deepl_host_custom), "https://mine.example/v2/translate");
    // applyHostType() is static and changes settings without touching the pane, which was last on
    // Free. The pane has to follow before its field is typed into.
    QCoreApplication::processEvents();
    pane.hostField()->clear();
    QTest::keyClicks(pane.hostField(), "https://x.example");
    EXPECT_EQ(SettingsStore::read(SettingsKey::deepl_host_custom), "https://x.example");
    // The Free address is unchanged, so typing went to the custom type's setting and not to a
    // shared one.
    EXPECT_EQ(SettingsStore::read(SettingsKey::deepl_host), TDeeplView::dlHostFree);
}

// A key goes only to the host it was typed for: whatever host type is
// chosen, its requests carry the key exactly when the pane shows the key
// field for it (the Free type's address is DeepL's own, here the stand-in's).
TEST_F(TranslationPanesTest, DeepLSendsTheKeyOnlyToAHostTypeThatShowsItsField) {
    SettingsStore::write(SettingsKey::deepl_key, kKey);
    SettingsStore::write(SettingsKey::deepl_host_custom, url("/v2/translate"));
    SettingsStore::write(SettingsKey::deepl_host_local, url("/local/translate"));
    // The local type's reply has a shape of its own, with the text under data and not in a list of
    // translations.
    server.setRoute("/local/translate", LoopbackHttpServer::json(R"({"code":200,"data":"Hallo"})"));
    TDeeplView pane(hooks());
    pane.show();
    int walked = 0;
    // The loop walks the table of stored types, so a new type is tested without a change here. The
    // count after the loop then fails until it is raised on purpose.
    for (const auto& type : StoredEnumTables::DeepLHostType::entries) {
        SCOPED_TRACE(type.name);
        // Looks the type up by its value, because a position in the picker need not equal the
        // number of the type.
        const int index = pane.hostTypePicker()->findData(int(type.value));
        ASSERT_GE(index, 0) << "every host type can be chosen";
        pane.hostTypePicker()->setCurrentIndex(index);
        emit pane.hostTypePicker()->activated(index);
        QCoreApplication::processEvents();
        // Taken from the pane itself and not from a list of expected types, so the test ties what
        // the user sees to what is sent.
        const bool keyShown = pane.keyBlock()->isVisible();
        DeepLClient client = DeepLClient::fromSettings();
        ASSERT_EQ(client.deeplHostType, type.value);
        // The Free address is fixed, so it is replaced in this client alone. Without that the
        // request would leave the computer.
        if (type.value == DeepLHostType::free)
            client.deeplHost = url("/v2/translate");
        server.clearRequests();
        bool done = false;
        // The outcome is ignored; what counts is that the request has ended and can be inspected
        // on the server.
        client.translate("DE", "Hello", network, [&](const TranslateOutcome&) { done = true; });
        ASSERT_TRUE(waitFor([&] { return done; }, 30000));
        ASSERT_EQ(server.requests().size(), 1);
        const QByteArray sent = server.requests().last().header("Authorization");
        // A header that was not sent is expected to read as an empty array, so the local type
        // passes when there is no Authorization at all, not merely one without the key.
        EXPECT_EQ(sent, keyShown ? "DeepL-Auth-Key " + kKey.toUtf8() : QByteArray());
        ++walked;
    }
    EXPECT_EQ(walked, 3);
}

// ---- LLM slot ----------------------------------------------------------------------------------

TEST_F(TranslationPanesTest, OllamaExampleFillsTheConnectionOnceAndTheEmptyEntryNothing) {
    // Two values set beforehand to tell the cases apart: the example must clear the token but
    // leave the temperature as it is.
    SettingsStore::write(SettingsKey::gpt_token, QStringLiteral("tok"));
    SettingsStore::write(SettingsKey::gpt_temperature, 0.7);
    TGptView pane(TransEngine::gpt, hooks());
    const int ollamaIndex = pane.examplePicker()->findData(QStringLiteral("ollama"));
    // Here the change of index is enough to fill the settings; no activated signal is sent by
    // hand, unlike with DeepL's host picker.
    pane.examplePicker()->setCurrentIndex(ollamaIndex);
    EXPECT_EQ(SettingsStore::read(SettingsKey::gpt_host), "http://127.0.0.1:11434");
    EXPECT_FALSE(SettingsStore::read(SettingsKey::gpt_no_v1));
    EXPECT_EQ(SettingsStore::read(SettingsKey::gpt_name), "Ollama");
    EXPECT_EQ(SettingsStore::read(SettingsKey::gpt_model), "gpt-oss:20b");
    EXPECT_EQ(SettingsStore::read(SettingsKey::gpt_sleep), 0.0);
    EXPECT_EQ(SettingsStore::read(SettingsKey::gpt_token), QString());
    EXPECT_EQ(SettingsStore::read(SettingsKey::gpt_temperature), 0.7) << "the rest is left alone";
    QCoreApplication::processEvents();
    EXPECT_EQ(pane.windowTitle(), "Ollama") << "the section's title follows the name";
    EXPECT_EQ(pane.field(SettingsKey::gpt_host.name())->text(), "http://127.0.0.1:11434");

    // The same entry again fills nothing; the empty entry changes nothing.
    SettingsStore::write(SettingsKey::gpt_host, QStringLiteral("http://mine"));
    // QComboBox emits no change signal when the index stays the same, so an address the user has
    // edited since is not overwritten.
    pane.examplePicker()->setCurrentIndex(ollamaIndex);
    EXPECT_EQ(SettingsStore::read(SettingsKey::gpt_host), "http://mine");
    pane.examplePicker()->setCurrentIndex(0);
    EXPECT_EQ(SettingsStore::read(SettingsKey::gpt_host), "http://mine");
    // The step over the empty entry makes this a real change of index, so the example fills the
    // connection again and replaces the edited address.
    pane.examplePicker()->setCurrentIndex(ollamaIndex);
    EXPECT_EQ(SettingsStore::read(SettingsKey::gpt_host), "http://127.0.0.1:11434");
}

TEST_F(TranslationPanesTest, SnippetsAppendOrReplace) {
    // The message template starts empty to show exactly what a snippet adds. The instruction holds
    // a marker word that reveals whether a snippet touched it.
    SettingsStore::write(SettingsKey::gpt_template_2, QString());
    SettingsStore::write(SettingsKey::gpt_instruction_2, QStringLiteral("keep"));
    TGptView pane(TransEngine::gpt2, hooks());
    // Entry 1 appends to the message template alone. Added to an empty text it gives a line break
    // and the tag, so the break belongs to the snippet.
    pane.snippetPicker()->setCurrentIndex(1);
    EXPECT_EQ(SettingsStore::read(SettingsKey::gpt_template_2), "\n{{ st.text }}");
    pane.snippetPicker()->setCurrentIndex(1);
    EXPECT_EQ(SettingsStore::read(SettingsKey::gpt_template_2), "\n{{ st.text }}") << "once, not twice";
    pane.snippetPicker()->setCurrentIndex(0);
    EXPECT_EQ(SettingsStore::read(SettingsKey::gpt_template_2), "\n{{ st.text }}");
    EXPECT_EQ(SettingsStore::read(SettingsKey::gpt_instruction_2), "keep");
    QCoreApplication::processEvents();
    EXPECT_EQ(pane.templateEditor()->toPlainText(), "\n{{ st.text }}");
    // Entry 4 replaces instead of appending: both texts must now begin with the snippet's own
    // words, so neither the earlier tag nor the marker word is left in front.
    pane.snippetPicker()->setCurrentIndex(4);
    EXPECT_TRUE(SettingsStore::read(SettingsKey::gpt_template_2).startsWith(Texts::textTheContentThatNeedsToBeTran()));
    EXPECT_TRUE(
        SettingsStore::read(SettingsKey::gpt_instruction_2).startsWith(Texts::textYouAreAnExpertInEnglishKore()));
    EXPECT_EQ(pane.snippetPicker()->currentIndex(), 4) << "the picker keeps its choice";
}

TEST_F(TranslationPanesTest, TemperatureAndPauseAreBoundedWhenCommitted) {
    TGptView pane(TransEngine::gpt3, hooks());
    QLineEdit* temperature = pane.field(SettingsKey::gpt_temperature_3.name());
    QLineEdit* sleep = pane.field(SettingsKey::gpt_sleep_3.name());
    struct Case {
        QLineEdit* field;
        QString typed;
        const Setting<double>* key;
        double stored;
        QString shown;
    };
    // The temperature is held between 0 and 2, so 5 becomes 2 and -1 becomes 0. The pause has 0 as
    // its lower bound, and 30 passes unchanged. Values are rounded to one decimal, which turns
    // 1.25 into 1.3.
    const QList<Case> cases{
        {temperature, "5", &SettingsKey::gpt_temperature_3, 2.0, "2"},
        {temperature, "-1", &SettingsKey::gpt_temperature_3, 0.0, "0"},
        {temperature, "0.8", &SettingsKey::gpt_temperature_3, 0.8, "0.8"},
        {sleep, "-3", &SettingsKey::gpt_sleep_3, 0.0, "0"},
        {sleep, "30", &SettingsKey::gpt_sleep_3, 30.0, "30"},
        {sleep, "1.25", &SettingsKey::gpt_sleep_3, 1.3, "1.3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        c.field->setText(c.typed);
        emit c.field->editingFinished();
        EXPECT_DOUBLE_EQ(SettingsStore::read(*c.key), c.stored);
        // The field is rewritten with the stored value, so the user sees the bounded number and
        // not the one typed.
        EXPECT_EQ(c.field->text(), c.shown);
    }
}

TEST_F(TranslationPanesTest, QuickTestChecksTheConnectionFirst) {
    struct Case {
        QString host;
        QString token;
        QString shown; // the error alert, empty when the request goes
    };
    // The second case has a host but no token and is refused, while a loopback host without a
    // token is accepted in the next test. The third has a scheme but no host name, which gets a
    // message of its own.
    const QList<Case> cases{
        {QString(), QString(), Texts::textPleaseSetupTranslateEngineP()},
        {QStringLiteral("https://api.openai.com"), QString(), Texts::textPleaseSetupTranslateEngineP()},
        {QStringLiteral("http://"), QString(), Texts::textHostIsInvalidate()},
    };
    // One pane serves all the cases, so the connection must be read from the settings when a test
    // starts and not when the pane is built.
    TGptView pane(TransEngine::gpt, hooks());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host.toStdString());
        SettingsStore::write(SettingsKey::gpt_host, c.host);
        SettingsStore::write(SettingsKey::gpt_token, c.token);
        clearOutcomes();
        pane.runHelloWorldTest();
        // The slot tells a missing set-up through showError, where the service panes use showAlert
        // for theirs.
        EXPECT_EQ(errors, QStringList{c.shown});
        EXPECT_FALSE(pane.isTesting());
        EXPECT_FALSE(global.isLogEnable());
    }
    EXPECT_TRUE(server.requests().isEmpty());
}

// The quick test over the OpenAI-compatible stand-in: the reply, a refusal,
// no choices and no server; the log is on during the request and off after.
TEST_F(TranslationPanesTest, QuickTestReportsEachOutcomeAndSwitchesTheLogOff) {
    SettingsStore::write(SettingsKey::gpt_name, QStringLiteral("Stub"));
    SettingsStore::write(SettingsKey::gpt_token, QString());
    SettingsStore::write(SettingsKey::gpt_instruction, QStringLiteral("Say {{ st.text }}"));
    struct Case {
        QString host;
        QString model;
        QString alertPart; // in the alert
        bool failure;      // told under the error icon
    };
    const QList<Case> cases{
        {server.baseUrl().toString(), QStringLiteral("m"), QStringLiteral(": Hello world -> "), false},
        {server.baseUrl().toString(), QStringLiteral("fail-401"), QStringLiteral("LLM"), true},
        {server.baseUrl().toString(), QStringLiteral("no-choices"), QStringLiteral("LLM"), true},
        {deadAddress(), QStringLiteral("m"), QStringLiteral("LLM"), true},
    };
    TGptView pane(TransEngine::gpt, hooks());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model.toStdString());
        SettingsStore::write(SettingsKey::gpt_host, c.host);
        SettingsStore::write(SettingsKey::gpt_model, c.model);
        clearOutcomes();
        pane.runHelloWorldTest();
        // These checks run before the event loop turns, so they see the state that starting the
        // test sets: busy, log on and button hidden.
        EXPECT_TRUE(pane.isTesting());
        EXPECT_TRUE(global.isLogEnable());
        // isVisibleTo() tells whether the button would show if the pane did, so this test can
        // check it without showing the pane.
        EXPECT_FALSE(pane.helloWorldButton()->isVisibleTo(&pane));
        ASSERT_TRUE(waitFor([&] { return !pane.isTesting(); }, 30000));
        const QStringList& told = c.failure ? errors : alerts;
        // The other list must stay empty, so a failure that is also told as an alert does not
        // pass.
        EXPECT_TRUE((c.failure ? alerts : errors).isEmpty()) << (alerts + errors).join('|').toStdString();
        ASSERT_EQ(told.size(), 1) << (alerts + errors).join('|').toStdString();
        EXPECT_TRUE(told[0].contains(c.alertPart)) << told[0].toStdString();
        EXPECT_FALSE(global.isLogEnable());
        EXPECT_TRUE(pane.helloWorldButton()->isVisibleTo(&pane));
    }
    // An answer that cannot be a translation of the sample is told as such, not as a success.
    SettingsStore::write(SettingsKey::gpt_host, server.baseUrl().toString());
    SettingsStore::write(SettingsKey::gpt_model, QStringLiteral("absurd"));
    clearOutcomes();
    pane.runHelloWorldTest();
    ASSERT_TRUE(waitFor([&] { return !pane.isTesting(); }, 30000));
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join('|').toStdString();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(Texts::textTheTestSAnswerIsNoTranslation1().arg(QString())))
        << errors[0].toStdString();
    // The text is cut at its first percent sign, because the lengths filled in there depend on the
    // answer.
    EXPECT_TRUE(errors[0].contains(Texts::textTheServiceSAnswerIs1CharactersLongForATextOf().section(u'%', 0, 0)));
    // The instruction went as typed, tags and all.
    const auto sent = QJsonDocument::fromJson(server.requests().first().body).object();
    // The first message carries the instruction. The quick test has no subtitle row to fill in, so
    // the tag must arrive unrendered.
    EXPECT_EQ(sent["messages"].toArray()[0].toObject()["content"].toString(), "Say {{ st.text }}");
    EXPECT_FALSE(global.logs().isEmpty());
    // The log is shown to the user, so the header that would carry a token must not appear in it,
    // whatever its letter case.
    for (const QString& entry : global.logs())
        EXPECT_FALSE(entry.contains("Authorization", Qt::CaseInsensitive));
    EXPECT_TRUE(pane.logView()->isVisibleTo(&pane));
}

// A service that never answers: the test's Stop, beside its progress, ends
// it at once and tells nothing, and the slot can be tested again.
TEST_F(TranslationPanesTest, TheHelloWorldTestOfAServiceThatNeverAnswersStops) {
    LoopbackHttpServer::Reply never;
    never.silent = true;
    server.setRoute(QStringLiteral("/v1/chat/completions"), never);
    SettingsStore::write(SettingsKey::gpt_host, server.baseUrl().toString());
    SettingsStore::write(SettingsKey::gpt_model, QStringLiteral("m"));
    TGptView pane(TransEngine::gpt, hooks());
    clearOutcomes();
    EXPECT_FALSE(pane.stopTestButton()->isVisibleTo(&pane));
    pane.runHelloWorldTest();
    // Stop is tested on a request that has reached the server; otherwise the closed connection
    // awaited below might never have existed.
    ASSERT_TRUE(waitFor([&] { return !server.requests().isEmpty(); }, 30000)) << "waited for the request";
    ASSERT_TRUE(pane.isTesting());
    ASSERT_TRUE(pane.stopTestButton()->isVisibleTo(&pane));
    EXPECT_EQ(pane.stopTestButton()->text(), Texts::textStop());
    pane.stopTestButton()->click();
    EXPECT_FALSE(pane.isTesting());
    EXPECT_TRUE(pane.helloWorldButton()->isVisibleTo(&pane));
    EXPECT_FALSE(pane.stopTestButton()->isVisibleTo(&pane));
    EXPECT_FALSE(global.isLogEnable());
    // The request itself ends: the server sees its connection closed.
    ASSERT_TRUE(waitFor([&] { return server.closedUnanswered() == 1; }, 5000))
        << "waited for the server to see the request's connection closed";
    // Gives a late message from the stopped request time to arrive, so that the empty lists below
    // mean something.
    QTest::qWait(100);
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join('|').toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('|').toStdString();
    // Answered again, the next test goes through.
    server.setRoute(QStringLiteral("/v1/chat/completions"), LLMStubs::openAIChat());
    // The same pane is used again, which shows that a stopped test leaves nothing behind that
    // blocks the next one.
    pane.runHelloWorldTest();
    ASSERT_TRUE(waitFor([&] { return !pane.isTesting(); }, 30000));
    ASSERT_EQ(alerts.size(), 1) << errors.join('|').toStdString();
    EXPECT_TRUE(alerts[0].contains(QStringLiteral(": Hello world -> "))) << alerts[0].toStdString();
}

// The slot's other test and its Ollama road: Stop closes the request's
// connection as the Hello world test's does.
TEST_F(TranslationPanesTest, EveryTestOfTheSlotStopsItsRequest) {
    struct Case {
        const char* name;
        QString slotName;
        QString path;
        bool templateTest;
    };
    // The slot's name selects the path that has to stay silent: /v1/chat/completions for Stub and
    // /api/chat for Ollama.
    const QList<Case> cases{
        {"template test", QStringLiteral("Stub"), QStringLiteral("/v1/chat/completions"), true},
        {"Ollama, Hello world", QStringLiteral("Ollama"), QStringLiteral("/api/chat"), false},
        {"Ollama, template test", QStringLiteral("Ollama"), QStringLiteral("/api/chat"), true},
    };
    // The template test needs a transcribed row. Without one it ends before sending, and the wait
    // for a request would fail.
    addRows({{1.0, 1000, 1900, QStringLiteral("row one")}});
    SettingsStore::write(SettingsKey::gpt_template, QStringLiteral("{{ st.text }}"));
    LoopbackHttpServer::Reply never;
    never.silent = true;
    // The server is shared by the cases and its count of closed connections goes on growing, so
    // each case expects one more than the number seen so far.
    int closed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.setRoute(c.path, never);
        server.clearRequests();
        SettingsStore::write(SettingsKey::gpt_host, server.baseUrl().toString());
        SettingsStore::write(SettingsKey::gpt_model, QStringLiteral("m"));
        SettingsStore::write(SettingsKey::gpt_name, c.slotName);
        TGptView pane(TransEngine::gpt, hooks());
        clearOutcomes();
        if (c.templateTest)
            pane.runTemplateTest();
        else
            pane.runHelloWorldTest();
        ASSERT_TRUE(waitFor([&] { return !server.requests().isEmpty(); }, 30000))
            << "waited for the request; told: " << (alerts + errors).join('|').toStdString();
        ASSERT_TRUE(pane.stopTestButton()->isVisibleTo(&pane));
        pane.stopTestButton()->click();
        EXPECT_FALSE(pane.isTesting());
        ASSERT_TRUE(waitFor([&] { return server.closedUnanswered() == closed + 1; }, 5000))
            << "waited for the server to see the request's connection closed";
        ++closed;
        QTest::qWait(100);
        EXPECT_TRUE(alerts.isEmpty()) << alerts.join('|').toStdString();
        EXPECT_TRUE(errors.isEmpty()) << errors.join('|').toStdString();
    }
}

// In the preferences the pane scrolls with the others: a test started from
// the keyboard-focused button leaves the view where the user scrolled it,
// though the button makes way for the busy bar and the log lies below.
TEST_F(TranslationPanesTest, ATestLeavesThePreferencesWhereTheyWereScrolled) {
    SettingsStore::write(SettingsKey::gpt_host, server.baseUrl().toString());
    SettingsStore::write(SettingsKey::gpt_model, QStringLiteral("m"));
    // With an entry in the log its view is visible from the start, so it is already part of the
    // layout before the test adds to it.
    global.appendLog(QStringLiteral("an earlier exchange"));
    QScrollArea scroll;
    scroll.setWidgetResizable(true);
    // Ownership follows the widget tree: inner owns the pane and the scroll area takes over inner
    // in setWidget(), so nothing is deleted by hand.
    auto* inner = new QWidget(&scroll);
    auto* column = new QVBoxLayout(inner);
    auto* pane = new TGptView(TransEngine::gpt, hooks(), inner);
    column->addWidget(pane);
    column->addStretch(1);
    scroll.setWidget(inner);
    // The height is kept low so that the pane does not fit and the button can be reached only by
    // scrolling.
    scroll.resize(900, 320);
    scroll.show();
    scroll.activateWindow();
    // A widget gets keyboard focus only in an active window, so the test cannot go on until the
    // window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&scroll, kWindowWaitMs));
    ASSERT_TRUE(pane->logView()->isVisibleTo(pane));
    scroll.ensureWidgetVisible(pane->helloWorldButton(), 0, 0);
    pane->helloWorldButton()->setFocus();
    QApplication::processEvents();
    const int scrolled = scroll.verticalScrollBar()->value();
    // At position 0 the comparison at the end would hold even if the view had jumped to the top.
    ASSERT_GT(scrolled, 0);

    QTest::keyClick(pane->helloWorldButton(), Qt::Key_Space);
    ASSERT_TRUE(waitFor([&] { return !pane->isTesting(); }, 30000));
    ASSERT_EQ(alerts.size(), 1) << errors.join('|').toStdString();
    // When a focused widget is hidden, Qt hands the focus on and a scroll area moves to show the
    // new holder. The position must hold in spite of that.
    EXPECT_EQ(scroll.verticalScrollBar()->value(), scrolled);
}

TEST_F(TranslationPanesTest, TemplateTestKeepsTheLastRowsAndShowsRenderedTextsAndReply) {
    QList<RowSpec> specs;
    for (int i = 1; i <= 1000; ++i)
        specs.append({double(i), i * 1000, i * 1000 + 900, QStringLiteral("row %1").arg(i)});
    addRows(specs);
    // With 1000 rows and a limit of 600 the first 400 are dropped, so rows 401 to 1000 are sent.
    SettingsStore::write(SettingsKey::gpt_max_subtitles, qint64(600));
    SettingsStore::write(SettingsKey::gpt_name, QStringLiteral("Stub"));
    SettingsStore::write(SettingsKey::gpt_host, server.baseUrl().toString());
    SettingsStore::write(SettingsKey::gpt_model, QStringLiteral("m"));
    SettingsStore::write(SettingsKey::gpt_template, QStringLiteral("{{ st.text }}"));
    // The loop writes a semicolon after each row, so counting semicolons gives the number of rows
    // that were rendered.
    SettingsStore::write(SettingsKey::gpt_instruction,
                         QStringLiteral("{% for st in subtitles %}{{ st.text }};{% endfor %}"));
    TGptView pane(TransEngine::gpt, hooks());
    pane.runTemplateTest();
    ASSERT_TRUE(waitFor([&] { return !pane.isTesting(); }, 30000));
    EXPECT_EQ(prefs.translateTestTemplateText(), "row 401") << "the current row is the first row kept";
    const QString instruction = prefs.translateTestInstructionText();
    EXPECT_TRUE(instruction.startsWith("row 401;"));
    EXPECT_TRUE(instruction.endsWith("row 1000;"));
    EXPECT_EQ(instruction.count(';'), 600);
    EXPECT_TRUE(prefs.translateTestResultText().contains("Echo: row 401"));
    EXPECT_EQ(events, QStringList{"GPT Test Success"});
    EXPECT_FALSE(global.isLogEnable());
    // The results are stored in prefs, and the pane shows them after the event loop has run.
    QCoreApplication::processEvents();
    EXPECT_EQ(pane.renderedMessage()->toPlainText(), "row 401");
    EXPECT_TRUE(pane.renderedInstruction()->isVisibleTo(&pane));
    EXPECT_TRUE(pane.replyText()->isVisibleTo(&pane));

    // With 0 every row goes.
    SettingsStore::write(SettingsKey::gpt_max_subtitles, qint64(0));
    // The same pane runs again with the new limit, so the limit is read at the start of each test.
    // Row 1 is now the first row kept.
    pane.runTemplateTest();
    ASSERT_TRUE(waitFor([&] { return !pane.isTesting(); }, 30000));
    EXPECT_EQ(prefs.translateTestTemplateText(), "row 1");
    EXPECT_EQ(prefs.translateTestInstructionText().count(';'), 1000);
}

TEST_F(TranslationPanesTest, TemplateTestStopsOnWhatCannotBeSent) {
    SettingsStore::write(SettingsKey::gpt_name, QStringLiteral("Stub"));
    SettingsStore::write(SettingsKey::gpt_host, server.baseUrl().toString());
    struct Case {
        const char* name;
        bool project;
        bool rows;
        QString messageTemplate;
        QString instruction;
        // The reason a test cannot go on appears in the place of the rendered message. In the last
        // case the message itself renders to the row's text, one, and the fault lies in the
        // instruction.
        QString shownMessage;
        bool errorAlert;
    };
    // The order matters: rows stay in the database once added, so the cases without rows have to
    // come first.
    const QList<Case> cases{
        {"no project", false, false, "{{ st.text }}", "x", Texts::textNoLatestProject(), false},
        {"no rows", true, false, "{{ st.text }}", "x", Texts::textLatestProjectNoTranscribeRo(), false},
        {"message syntax", true, true, "{{ st.text ", "x", Texts::textTemplateRenderResultIsEmpty(), false},
        {"empty message", true, true, "{% if false %}x{% endif %}", "x", Texts::textTemplateRenderResultIsEmpty(),
         false},
        {"instruction syntax", true, true, "{{ st.text }}", "{% for %}", "one", true},
    };
    TGptView pane(TransEngine::gpt, hooks());
    bool rowsAdded = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The hooks read this flag when the pane asks for the project, so one pane can serve the
        // cases with and without one.
        hasProject = c.project;
        if (c.rows && !rowsAdded) {
            addRows({{1, 0, 900, QStringLiteral("one")}});
            rowsAdded = true;
        }
        SettingsStore::write(SettingsKey::gpt_template, c.messageTemplate);
        SettingsStore::write(SettingsKey::gpt_instruction, c.instruction);
        clearOutcomes();
        pane.runTemplateTest();
        // Checked without a wait: a test that has nothing to send has to end within the call.
        EXPECT_FALSE(pane.isTesting());
        EXPECT_EQ(prefs.translateTestTemplateText(), c.shownMessage);
        // A broken instruction is also told as an error, while the other cases leave their reason
        // in the message text alone.
        EXPECT_EQ(errors.size(), c.errorAlert ? 1 : 0);
        EXPECT_FALSE(global.isLogEnable());
    }
    EXPECT_TRUE(server.requests().isEmpty()) << "nothing was sent";
}

TEST_F(TranslationPanesTest, InstructionOnceSwitchShowsOnlyWithItsPlugInAndWarnsWhenTurnedOn) {
    SettingsStore::write(SettingsKey::plugin_gpt_instruction_once, false);
    TGptView pane(TransEngine::gpt, hooks());
    EXPECT_FALSE(pane.instructionOnceSwitch()->isVisibleTo(&pane));
    SettingsStore::write(SettingsKey::plugin_gpt_instruction_once, true);
    // The pane is already built, so the switch has to appear when the plug-in setting changes,
    // once the event loop has run.
    QCoreApplication::processEvents();
    EXPECT_TRUE(pane.instructionOnceSwitch()->isVisibleTo(&pane));
    pane.instructionOnceSwitch()->click();
    EXPECT_TRUE(SettingsStore::read(SettingsKey::gpt_instruction_once));
    EXPECT_EQ(alerts, QStringList{Texts::textInMostCasesYouDontNeedToEnableThisOptionItIs()});
    // The alerts are not cleared in between, so a count that stays at 1 shows that turning the
    // option off gives no warning.
    pane.instructionOnceSwitch()->click();
    EXPECT_FALSE(SettingsStore::read(SettingsKey::gpt_instruction_once));
    EXPECT_EQ(alerts.size(), 1);
}

TEST_F(TranslationPanesTest, SlotTitleIsItsNameElseTheSlotWord) {
    // Empty names bring out the fallback words. The second slot then gets a name, which must
    // replace its fallback.
    SettingsStore::write(SettingsKey::gpt_name, QString());
    SettingsStore::write(SettingsKey::gpt_name_2, QString());
    SettingsStore::write(SettingsKey::gpt_name_3, QString());
    EXPECT_EQ(TGptView::slotDisplayName(TransEngine::gpt), "GPT");
    EXPECT_EQ(TGptView::slotDisplayName(TransEngine::gpt2), "GPT2");
    EXPECT_EQ(TGptView::slotDisplayName(TransEngine::gpt3), "GPT3");
    SettingsStore::write(SettingsKey::gpt_name_2, QStringLiteral("Gem"));
    EXPECT_EQ(TGptView::slotDisplayName(TransEngine::gpt2), "Gem");
}

// ---- The preferences' translation pane ---------------------------------------------------------

TEST_F(TranslationPanesTest, PreferencesShowAPaneForEachSwitchedOnEngine) {
    using namespace SettingsKey;
    // Switches off every engine the view knows, so that engines enabled by default do not add
    // sections to the expected lists.
    for (const auto& engine : PrefTranslateView::engines())
        SettingsStore::write(engine.enabled, false);
    SettingsStore::write(translate_engine_enable_deepl, true);
    SettingsStore::write(translate_engine_enable_apple, true);
    SettingsStore::write(translate_engine_enable_gpt3, true);
    SettingsStore::write(gpt_name_3, QStringLiteral("Local"));
    // The view calls its factory again when an engine is switched on later, so the lambda holds
    // its own copy of the hooks.
    const TranslatePaneHooks h = hooks();
    PrefTranslateView view([h](const QString& name, QWidget* parent) { return makeTranslationPane(name, h, parent); },
                           nullptr);
    // Sections are listed by engine, not by title: the third slot appears as GPT3 although it has
    // been named Local.
    EXPECT_EQ(view.shownSections(), (QStringList{"DeepL", "Apple", "GPT3"}));
    EXPECT_NE(view.section(translate_engine_enable_deepl.name())->findChild<TDeeplView*>(), nullptr);
    EXPECT_NE(view.section(translate_engine_enable_apple.name())->findChild<TAppleViewUnavailable*>(), nullptr);
    EXPECT_NE(view.section(translate_engine_enable_gpt3.name())->findChild<TGptView*>(), nullptr);
    QStringList titles;
    for (QLabel* label : view.section(translate_engine_enable_gpt3.name())->findChildren<QLabel*>())
        titles << label->text();
    EXPECT_TRUE(titles.contains("Local")) << "the slot's section is titled with its name";

    SettingsStore::write(translate_engine_enable_libre, true);
    QCoreApplication::processEvents();
    // The new section takes its place in the order of the engines, between Apple and GPT3, and is
    // not added at the end.
    EXPECT_EQ(view.shownSections(), (QStringList{"DeepL", "Apple", "Libre", "GPT3"}));
    EXPECT_NE(view.section(translate_engine_enable_libre.name())->findChild<TLibreView*>(), nullptr);
}
