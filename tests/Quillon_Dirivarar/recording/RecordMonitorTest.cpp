// SPDX-License-Identifier: GPL-3.0-or-later
// The keyword monitor: matching, its alerts and their texts, the row marks
// and the options' test, through a session of a live project.
#include "../exchange/LoopbackSmtpServer.h"
#include "../exchange/RecordingExchangePort.h"
#include "RecordSessionFixture.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestWork.h"

#include "editor/TaskEditorViewModel.h"
#include "exchange/DesktopNotifications.h"
#include "exchange/MailKit.h"
#include "exchange/NotifyKit.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "recording/RecordMonitor.h"
#include "settings/SettingsKeys_Automation.h"
#include "settings/SettingsKeys_Live.h"
#include "settings/SettingsKeys_Transcription.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QDBusConnection>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

// Gives the tests a live session with the monitor on and a way to run the row test.
// RecordMonitorDeliveryTest builds on it for stored, change and testOn, but makes its sessions
// through a registry of its own.
class RecordMonitorTest : public RecordSessionTest {
protected:
    // A live project watching for the keywords with the given ways on.
    std::shared_ptr<RecordViewModel> monitored(const QString& id, const std::function<void(RProject&)>& adjust) {
        // adjust runs after the defaults, so a test can override them: "refusals" starts with no
        // keywords by setting them to an empty string here.
        const RProject p = addLiveProject(id, [&](RProject& r) {
            r.recordMonitor = true;
            r.recordMonitorKeys = "alpha;beta";
            adjust(r);
        });
        auto vm = session(p);
        // The tests store rows without starting a stream first, so the session gets its start time
        // by hand. With 0.0 the seconds passed to saveStreamSubtitle are also the row's times, and
        // an end of 2.0 is stored as 2000.
        vm->startTime = 0.0;
        vm->maxStreamSubtitleOid();
        return vm;
    }
    // Reads the row anew, since the copy a test got from saveStreamSubtitle does not show marks or
    // times written later. The result is dereferenced unchecked, so the row has to be in the
    // store.
    static RSubtitle stored(const RSubtitle& row) { return *ObjectStore::object<RSubtitle>(row.id); }
    // Edits the stored project only and leaves the session alone. The tests count on the session
    // following the stored settings from one line or test to the next.
    static void change(const QString& projectId, const std::function<void(RProject&)>& edit) {
        ObjectStore::write([&](WriteTxn& t) { t.modify<RProject>(projectId, edit); });
    }
    // Runs the test on the row, selected alone in an editor of the session.
    void testOn(RecordViewModel& vm, const std::optional<RSubtitle>& row) {
        // The editor is built from the project as stored now, so an earlier change() is seen. It
        // lives only for this call, while a mail may still be under way when the call returns;
        // what ends the test later must not need the editor.
        const auto editor = std::make_unique<TaskEditorViewModel>(EditorServices{editorPort, clock, editorNeighbours},
                                                                  project(vm.project.projectId), vm.task);
        // With no row the editor is left without a selection, which is the first refusal the test
        // has to give.
        if (row)
            editor->selectOnlyRow(*row);
        vm.testRowMonitor(editor.get());
        // Runs the event loop for a moment, so that queued results arrive before the caller checks
        // them.
        QTest::qWait(20);
    }

    QuietEditorPort editorPort;
    NoEditorNeighbours editorNeighbours;
};

// At most one keyword comes back, in the spelling of the list and not of the text. The order of
// the list decides, not the place in the text: BETA stands first in the sentence, yet "alpha;beta"
// gives alpha.
TEST(RecordMonitorRules, MatchingFoldsCaseOnBothSidesAndTheFirstKeywordWins) {
    struct Case {
        const char* keys;
        const char* text;
        QStringList found;
    };
    // Empty entries between semicolons are dropped; kept, they would be found in any text, even in
    // "". Case is folded letter by letter: É meets é, but ß does not become SS, so "Straße" misses
    // "STRASSE".
    const QList<Case> cases{
        {"alpha;beta", "BETA came before ALPHA", {"alpha"}},
        {"beta;alpha", "BETA came before ALPHA", {"beta"}},
        {";", "anything ; at all", {}},
        {";;", "", {}},
        {"", "hello", {}},
        {"Hello", "well, hello there", {"Hello"}},
        {"Straße", "STRASSE", {}},
        {"ÉTÉ", "un été chaud", {"ÉTÉ"}},
        {"gamma;;delta", "no DELTA here? yes", {"delta"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecordMonitor::matchKeywords(c.text, c.keys), c.found) << c.keys << " / " << c.text;

    // A long list pasted in: the last keyword still counts.
    QStringList many;
    // The closing x keeps a shorter keyword from being part of a longer one. Without it "word4"
    // would be found in "WORD4999" and, standing earlier in the list, would win over the last
    // keyword that this check is about.
    for (int i = 0; i < 5000; ++i)
        many << QString("word%1x").arg(i);
    EXPECT_EQ(RecordMonitor::matchKeywords("we said WORD4999X today", many.join(';')), QStringList{"word4999x"});
}

// The text is split at semicolons, trimmed, and empty entries are skipped. One unusable entry
// refuses the whole list: addresses is then empty, even if a good address came before it, and
// refused holds that entry for the message.
TEST(RecordMonitorRules, RecipientsAreCheckedOneByOneAndLineBreaksRefused) {
    struct Case {
        const char* text;
        QStringList addresses;
        std::optional<QString> refused;
    };
    const QList<Case> cases{
        {"a@example.org", {"a@example.org"}, {}},
        {" a@example.org ; b@example.org;", {"a@example.org", "b@example.org"}, {}},
        {"a@example.org;;b@example.org", {"a@example.org", "b@example.org"}, {}},
        {" ; ", {}, {}},
        {"a@example.org; bad address@example.org", {}, "bad address@example.org"},
        {"a@example.org\r\nBcc: evil@example.org", {}, "a@example.org\r\nBcc: evil@example.org"},
        {"a@example.org\n", {}, "a@example.org"},
        {"no-at-sign", {}, "no-at-sign"},
    };
    for (const Case& c : cases) {
        const auto r = RecordMonitor::recipients(c.text);
        EXPECT_EQ(r.addresses, c.addresses) << c.text;
        EXPECT_EQ(r.refused, c.refused) << c.text;
    }
}

// Follows one row through its life: the first alert on every way, the same line stored again, a
// repeat folded into it, and at last its translation.
TEST_F(RecordMonitorTest, ALiveMatchAlertsEveryWayAndMarksTheWatchedText) {
    const auto vm = monitored("live", [](RProject& r) {
        r.recordMonitorSys = true;
        r.recordMonitorSound = true;
        r.recordMonitorSlack = true;
        r.recordMonitorMail = true;
        r.recordMonitorMailTo = "boss@example.org; me@example.org";
        r.recordMonitorTarget = RRecordMonitorTarget::both;
    });
    // Both keywords occur and BETA comes first in the text, but alpha is first in the list, so
    // each alert and the mark name alpha alone.
    const RSubtitle row =
        vm->saveStreamSubtitle(0, "Then BETA and Alpha spoke", 0.0, 1.0, true, false, {}, false).value();
    QTest::qWait(20);
    EXPECT_EQ(monitorAlerts.notifications, QStringList{QStringLiteral(u"✨ alpha|Then BETA and Alpha spoke")});
    EXPECT_EQ(monitorAlerts.sounds, 1);
    EXPECT_EQ(monitorAlerts.slack, QStringList{QStringLiteral(u"✨ alpha\n\nThen BETA and Alpha spoke")});
    ASSERT_EQ(monitorAlerts.mails.size(), 1);
    EXPECT_EQ(monitorAlerts.mails[0].to, QStringList({"boss@example.org", "me@example.org"}));
    EXPECT_EQ(monitorAlerts.mails[0].subject, QStringLiteral(u"✨ alpha"));
    EXPECT_EQ(monitorAlerts.mails[0].body, "Then BETA and Alpha spoke");
    // The target is both, but the row has no translation yet, so only matchKeys is filled.
    EXPECT_TRUE(stored(row).match);
    EXPECT_EQ(stored(row).matchKeys, "alpha");
    EXPECT_EQ(stored(row).matchKeysTrans, "");

    // The same final line stored again stays, and alerts no second time; a
    // repeated line folds into it without alerts of its own.
    vm->saveStreamSubtitle(0, "Then BETA and Alpha spoke", 0.0, 1.0, true, false, {}, false);
    // Had the second save been taken for a new or repeated line, the row's state could have
    // changed; it has to stay normal.
    EXPECT_EQ(stored(row).state, SubtitleState::normal);
    vm->saveStreamSubtitle(1, "Then BETA and Alpha spoke", 1.0, 2.0, true, false, {}, false);
    QTest::qWait(20);
    EXPECT_EQ(monitorAlerts.notifications.size(), 1);
    // The repeat ran from 1.0 to 2.0 seconds. Folding it in moves the end of the first row from
    // 1000 to 2000 and leaves the count of notifications at one.
    EXPECT_EQ(stored(row).t1, 2000);

    // The translation of the row, when it comes, is watched and marked apart.
    RSubtitle translated = stored(row);
    // text1 holds the translation. The changed copy is handed straight to handleMonitorResult, so
    // only the marks are expected to reach the stored row.
    translated.text1 = "nothing here";
    vm->handleMonitorResult(translated, true, false);
    EXPECT_EQ(stored(row).matchKeysTrans, "");
    // Only beta occurs here, so the two marks end up different: alpha for the text, beta for the
    // translation. A mark written to the wrong field would show.
    translated.text1 = "ein Beta";
    vm->handleMonitorResult(translated, true, false);
    EXPECT_EQ(stored(row).matchKeysTrans, "beta");
    EXPECT_EQ(stored(row).matchKeys, "alpha");
    EXPECT_TRUE(recordPort.alerts.isEmpty()) << "a live session never shows an alert";
}

// The same session stores two lines and the system notification is switched on between them. The
// second heading changes at once, so the setting has to be read for each line and not kept from
// the start.
TEST_F(RecordMonitorTest, HeadingIsTheSparkleOnlyWithTheSystemNotification) {
    const auto vm = monitored("heading", [](RProject& r) { r.recordMonitorSlack = true; });
    vm->saveStreamSubtitle(0, "alpha", 0.0, 1.0, true, false, {}, false);
    change("heading", [](RProject& r) { r.recordMonitorSys = true; });
    vm->saveStreamSubtitle(1, "and beta", 1.0, 2.0, true, false, {}, false);
    EXPECT_EQ(monitorAlerts.slack,
              QStringList({Texts::textMatchedKeyword() + " - alpha\n\nalpha", QStringLiteral(u"✨ beta\n\nand beta")}));
}

// The order is: a selected row, a way to alert, keywords, a mail address, and last whether that
// address is usable.
TEST_F(RecordMonitorTest, TheTestRefusesInItsOrderAndNeverMarks) {
    const auto vm = monitored("refusals", [](RProject& r) { r.recordMonitorKeys = ""; });
    const RSubtitle row = vm->saveStreamSubtitle(0, "Say Hello now", 0.0, 1.0, true, false, {}, false).value();
    struct Step {
        std::function<void(RProject&)> edit;
        std::optional<RSubtitle> selected;
        QString shown;
        bool failure = false; // told under the error icon, else asked for
    };
    // The edits add up: each step supplies what the step before asked for, so the next refusal
    // comes to light. Steps can't be reordered or dropped alone. " ; " counts as no address and
    // gets the same request as an empty field.
    const QList<Step> steps{
        {[](RProject&) {}, std::nullopt, Texts::textPleaseSelectOneRowInEditorT()},
        {[](RProject&) {}, row, Texts::textPleaseSelectAnNotificationT()},
        {[](RProject& r) { r.recordMonitorMail = true; }, row, Texts::textPleaseEnterKeywordsToTestIs()},
        {[](RProject& r) { r.recordMonitorKeys = "hello"; }, row, Texts::textPleaseEnterAnMailToAddress()},
        {[](RProject& r) { r.recordMonitorMailTo = " ; "; }, row, Texts::textPleaseEnterAnMailToAddress()},
        {[](RProject& r) { r.recordMonitorMailTo = "me@example.org\nBcc: x@example.org"; }, row,
         Texts::textThisIsNotAUsableEMailAddres().arg("me@example.org\nBcc: x@example.org"), true},
    };
    for (const Step& s : steps) {
        recordPort.alerts.clear();
        recordPort.errors.clear();
        change("refusals", s.edit);
        testOn(*vm, s.selected);
        // Exactly one message is expected, in one of the two lists, with the other empty. The
        // testing flag has to be down again too, as a refused test has nothing left to wait for.
        EXPECT_EQ(s.failure ? recordPort.errors : recordPort.alerts, QStringList{s.shown});
        EXPECT_TRUE((s.failure ? recordPort.alerts : recordPort.errors).isEmpty()) << s.shown.toStdString();
        EXPECT_FALSE(vm->isMonitorTesting);
    }
    EXPECT_TRUE(monitorAlerts.mails.isEmpty()) << "no address with a line break reaches the mail";

    // All set: the test alerts, ends, and leaves the row unmarked.
    recordPort.alerts.clear();
    // Mail goes off because the last step left an unusable address in the project, which would
    // refuse this test as well.
    change("refusals", [](RProject& r) {
        r.recordMonitorMail = false;
        r.recordMonitorSys = true;
        r.recordMonitorSlack = true;
    });
    testOn(*vm, stored(row));
    EXPECT_TRUE(recordPort.alerts.isEmpty());
    EXPECT_EQ(monitorAlerts.notifications, QStringList{QStringLiteral(u"✨ hello|Say Hello now")});
    // The recorded Slack text carries "(test)" while the notification does not. The text that
    // reaches the server in the delivery test is without it.
    EXPECT_EQ(monitorAlerts.slack, QStringList{QStringLiteral(u"✨ hello\n\nSay Hello now (test)")});
    EXPECT_FALSE(vm->isMonitorTesting);
    // The row was stored while the keyword list was empty, so it had no mark before; one found
    // here could only come from the test.
    EXPECT_FALSE(stored(row).match);
    EXPECT_EQ(stored(row).matchKeys, "");
}

// Runs two tests on one row: first no keyword is found in either watched text, then one is found
// but the mail ends in an error.
TEST_F(RecordMonitorTest, ATestWithoutMatchTellsEachWatchedTextAndAFailedMailSaysSo) {
    const auto vm = monitored("nomatch", [](RProject& r) {
        r.recordMonitorSound = true;
        r.recordMonitorTarget = RRecordMonitorTarget::both;
    });
    const RSubtitle row = vm->saveStreamSubtitle(0, "nothing to see", 0.0, 1.0, true, false, {}, false).value();
    testOn(*vm, row);
    // With the target both there is one message for each text, transcript first. The second ends
    // after the colon, as the row has no translation to show.
    EXPECT_EQ(recordPort.alerts, QStringList({Texts::textNoMatchKeywords() + " \nnothing to see",
                                              Texts::textNoMatchKeywords() + " \n" + Texts::textTranslate() + ":"}))
        << "a row without translation watches an empty text";
    EXPECT_EQ(monitorAlerts.sounds, 0);

    // The mail fails: the test ends and says why.
    recordPort.alerts.clear();
    // Only the transcript is watched now, and "SEE" is found in "nothing to see", so the test gets
    // as far as the mail.
    change("nomatch", [](RProject& r) {
        r.recordMonitorTarget = RRecordMonitorTarget::transcribe;
        r.recordMonitorMail = true;
        r.recordMonitorMailTo = "me@example.org";
        r.recordMonitorKeys = "SEE";
    });
    monitorAlerts.mailEnds = RSendMailState::error;
    monitorAlerts.mailError = "Connection refused";
    testOn(*vm, row);
    EXPECT_FALSE(vm->isMonitorTesting);
    EXPECT_EQ(recordPort.errors, QStringList{Texts::textTheKeywordAlertEMailCouldNo().arg("Connection refused")});
    EXPECT_FALSE(stored(row).match);
}

// ---- Through the program's exchanges ------------------------------------------------------------

namespace {

// A notification service of the test's own on a private session bus.
class FakeNotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QStringList shown; // summary + "|" + body
public slots:
    // The parameter types form the D-Bus signature that the client's call has to match, so they
    // can't be changed freely, even where a value is unused.
    uint Notify(const QString&, uint, const QString&, const QString& summary, const QString& body, const QStringList&,
                const QVariantMap&, int) {
        shown << summary + "|" + body;
        // The size after adding serves as the notification's id, so ids start at 1 and never are
        // 0, which the notification protocol does not allow as an id.
        return uint(shown.size());
    }
};

// Runs a dbus-daemon for the life of the object, so the tests neither need nor disturb the
// desktop's own session bus. The address stays empty if the daemon fails to start or prints
// nothing in time; SetUp checks for that.
class PrivateBus {
public:
    PrivateBus() {
        // --nofork keeps the daemon as the child process itself, so that kill() in the destructor
        // reaches it. --print-address writes the address to standard output, where it is read as
        // the first line.
        m_daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        if (m_daemon.waitForStarted(5000) && m_daemon.waitForReadyRead(5000))
            address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus() {
        // Qt keeps connections by name for the whole process. Unless both names are given up, the
        // next test's connectToBus would get the old connection, to a daemon that is gone. The
        // names have to match those used in SetUp.
        QDBusConnection::disconnectFromBus("monitor-service");
        QDBusConnection::disconnectFromBus("monitor-client");
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }
    QString address;

private:
    QProcess m_daemon;
};

// Says the keyword once the first audio of the capture arrives.
class SayingEngine : public LiveEngine {
public:
    QString words;
    // exchange() lets only the first feed speak, even if feeds came from more than one thread.
    std::atomic<bool> said{false};
    void start(RecordViewModel& session) override {
        m_session = &session;
        session.startRecording();
    }
    void feed(std::span<const float>, bool) override {
        if (said.exchange(true))
            return;
        // With the session as context the call runs on the session's thread, queued if feed came
        // on another. The lambda uses this, so the engine has to be alive until it has run.
        QMetaObject::invokeMethod(m_session, [this] {
            // The same line comes twice under index 0, first unfinished and then final with a
            // later end, as an engine refines what it heard. Together they count as one row.
            m_session->saveStreamSubtitle(0, words, 0.0, 1.0, false, false, std::nullopt, false);
            m_session->saveStreamSubtitle(0, words, 0.0, 1.2, true, false, std::nullopt, false);
        });
    }
    void stop(RecordViewModel&) override {}

private:
    // Not owned. It is null until start() sets it, so no audio may be fed before that.
    RecordViewModel* m_session = nullptr;
};

} // namespace

// Puts the program's own notification, Slack and mail classes behind the monitor and points them
// at local servers, so a test can check what arrives at the far end. Only the sound is merely
// counted.
class RecordMonitorDeliveryTest : public RecordMonitorTest {
protected:
    void SetUp() override {
        ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start";
        serviceBus = QDBusConnection::connectToBus(bus.address, "monitor-service");
        // The object is registered before the service name, so whoever finds the name also finds
        // the object behind it.
        ASSERT_TRUE(
            serviceBus.registerObject(DesktopNotifications::objectPath, &service, QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(serviceBus.registerService(DesktopNotifications::serviceName));
        ASSERT_TRUE(slackServer.listen());
        slackServer.setRoute("/services/T1/B1/hook", LoopbackHttpServer::Reply{200, {}, "ok"});
        SettingsStore::write(SettingsKey::remote_notify_slack_webhook_url,
                             slackServer.baseUrl().toString() + "/services/T1/B1/hook");
        ASSERT_TRUE(smtp.listen());
        SettingsStore::write(SettingsKey::smtp_host, QStringLiteral("127.0.0.1"));
        SettingsStore::write(SettingsKey::smtp_port, QString::number(smtp.port()));
        SettingsStore::write(SettingsKey::smtp_from, QStringLiteral("robot@example.org"));
        // The client has a connection of its own to the same bus, so each notification travels
        // through the daemon to the fake service.
        notifications = std::make_unique<DesktopNotifications>(
            QDBusConnection::connectToBus(bus.address, "monitor-client"),
            NotificationIdentity{"Quillon", "com.pelloran.Quillon", "com.pelloran.Quillon"});
        slack = std::make_unique<NotifyKit>(network, exchangePort);
        alerts = std::make_unique<ExchangeMonitorAlerts>(*notifications, *slack, mail, [this] { ++sounds; });
        // Takes the session fixture's parts but replaces the alerts and the Deepgram engine. Both
        // are passed as plain pointers, so alerts and engine have to outlive the registry. It is
        // built last, once s is complete.
        RecordServices s{*global, recordPort, captures, writers, content, sessionClock, {}, 300};
        s.monitorAlerts = alerts.get();
        s.engines[TranscribeEngine::deepgram] = &engine;
        exchangeRegistry = std::make_unique<RecordSessionRegistry>(s);
    }
    void TearDown() override {
        // The registry goes first, while the alerts and the engine that its services point to
        // still exist.
        exchangeRegistry.reset();
        SettingsStore::write(SettingsKey::remote_notify_slack_webhook_url, QString());
        SettingsStore::write(SettingsKey::deepgram_api_token, QString());
    }

    // Declared first and so destroyed last: the members that talk over the bus are gone before the
    // daemon is killed.
    PrivateBus bus;
    // An empty name gives an unconnected placeholder; SetUp puts the service's connection in its
    // place.
    QDBusConnection serviceBus{QString()};
    FakeNotificationService service;
    LoopbackHttpServer slackServer;
    LoopbackSmtpServer smtp;
    QNetworkAccessManager network;
    RecordingExchangePort exchangePort;
    // Has to stand before mail, which takes its runner on construction.
    TestWork work;
    MailKit mail{work.runner()};
    int sounds = 0;
    std::unique_ptr<DesktopNotifications> notifications;
    std::unique_ptr<NotifyKit> slack;
    // Refers to notifications, slack and mail, so it is declared after them and destroyed before
    // them.
    std::unique_ptr<ExchangeMonitorAlerts> alerts;
    SayingEngine engine;
    std::unique_ptr<RecordSessionRegistry> exchangeRegistry;
};

TEST_F(RecordMonitorDeliveryTest, TheTestReachesTheServicesAndALiveSessionMarksItsRow) {
    const RProject p = addLiveProject("delivered", [](RProject& r) {
        r.recordMonitorKeys = "Hello";
        r.recordMonitorSys = true;
        r.recordMonitorSlack = true;
        r.recordMonitorMail = true;
        r.recordMonitorMailTo = "boss@example.org";
        r.recordTranscribe = true;
        r.engine = TranscribeEngine::deepgram;
        r.lang = "en";
    });
    SettingsStore::write(SettingsKey::deepgram_api_token, QStringLiteral("key"));
    const auto vm = exchangeRegistry->modelFor(project(p.projectId));
    vm->startTime = 0.0;
    vm->maxStreamSubtitleOid();
    // A row as pasted in, before the monitor is switched on.
    const RSubtitle pasted = vm->saveStreamSubtitle(0, "well hello there", 0.0, 1.0, true, false, {}, false).value();
    // The pasted row contains the keyword. Had the monitor been on when it was stored, it would
    // have alerted and been marked, and the counts and the check for no mark below would fail.
    change("delivered", [](RProject& r) { r.recordMonitor = true; });
    vm->selectedMic = InputDevice{"m", "Mic"};

    testOn(*vm, stored(pasted));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !vm->isMonitorTesting; }, 20000));
    // The end of the test doesn't promise that the notification and the Slack post have arrived,
    // so these are waited for separately.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !slackServer.requests().isEmpty() && !service.shown.isEmpty(); }));
    EXPECT_EQ(service.shown, QStringList{QStringLiteral(u"✨ Hello|well hello there")});
    EXPECT_EQ(QJsonDocument::fromJson(slackServer.requests().first().body).object().value("text").toString(),
              QStringLiteral(u"✨ Hello\n\nwell hello there"));
    ASSERT_EQ(smtp.messages.size(), 1);
    EXPECT_TRUE(smtp.messages.first().contains("well hello there"));
    EXPECT_TRUE(smtp.commands.contains("RCPT TO:<boss@example.org>")) << smtp.commands.join("|").toStdString();
    EXPECT_FALSE(stored(pasted).match) << "a test never marks";
    EXPECT_TRUE(recordPort.alerts.isEmpty()) << recordPort.alerts.join("|").toStdString();

    // A live session whose engine says the keyword.
    engine.words = "Hello everyone, the meeting starts";
    vm->startStream();
    ASSERT_EQ(vm->streamState(), StreamState::capturing) << recordPort.errors.join("|").toStdString();
    // The audio played here is what makes the engine speak, through its first feed.
    play(1.0);
    // Two on each side: one from the test above, one from the live line.
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.shown.size() == 2 && slackServer.requests().size() == 2; }));
    vm->toggleRecording();
    ASSERT_TRUE(waitState(*vm, StreamState::finished));
    EXPECT_EQ(service.shown.last(), QStringLiteral(u"✨ Hello|Hello everyone, the meeting starts"));
    const QList<RSubtitle> rows = ObjectStore::objects<RSubtitle>(Query().where("taskId", vm->task.taskId));
    // The comparison minds case, so the pasted "well hello there" can't be taken for the row of
    // the engine.
    const auto said =
        std::find_if(rows.begin(), rows.end(), [](const RSubtitle& r) { return r.text.startsWith("Hello"); });
    ASSERT_NE(said, rows.end());
    EXPECT_TRUE(said->match);
    EXPECT_EQ(said->matchKeys, "Hello");
    ASSERT_TRUE(QTest::qWaitFor([&] { return smtp.messages.size() == 2; }));
}

// Slack answers 500 and the mail server refuses the recipient. The test has to report both, while
// a live line is marked all the same.
TEST_F(RecordMonitorDeliveryTest, FailingServicesAreToldInATestAndTheLiveRowIsStillMarked) {
    slackServer.setRoute("/services/T1/B1/hook", LoopbackHttpServer::Reply{500, {}, "no"});
    smtp.refusedRecipients.insert("boss@example.org");
    const RProject p = addLiveProject("failing", [](RProject& r) {
        r.recordMonitorKeys = "budget";
        r.recordMonitorSlack = true;
        r.recordMonitorMail = true;
        r.recordMonitorMailTo = "boss@example.org";
    });
    const auto vm = exchangeRegistry->modelFor(project(p.projectId));
    vm->startTime = 0.0;
    vm->maxStreamSubtitleOid();
    const RSubtitle row = vm->saveStreamSubtitle(0, "The Budget is gone", 0.0, 1.0, true, false, {}, false).value();
    change("failing", [](RProject& r) { r.recordMonitor = true; });

    testOn(*vm, stored(row));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !vm->isMonitorTesting; }, 20000));
    // The two failures arrive by different ports: Slack's through the exchange port, the mail's
    // through the session's port as an error.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !exchangePort.errorAlerts.isEmpty(); }));
    EXPECT_EQ(exchangePort.errorAlerts, QStringList{QStringLiteral(u"❗") + MText::sysTestFail()});
    ASSERT_EQ(recordPort.errors.size(), 1);
    // Filling the placeholder with nothing leaves the fixed start of the message. What follows is
    // the reason for the failure, which is not compared.
    EXPECT_TRUE(recordPort.errors.first().startsWith(Texts::textTheKeywordAlertEMailCouldNo().arg("")))
        << recordPort.errors.first().toStdString();
    EXPECT_FALSE(stored(row).match);

    // Live, the same failures leave the row marked and show the session nothing.
    recordPort.alerts.clear();
    const RSubtitle live = vm->saveStreamSubtitle(1, "budget again", 1.0, 2.0, true, false, {}, false).value();
    EXPECT_TRUE(stored(live).match);
    EXPECT_EQ(stored(live).matchKeys, "budget");
    // The first RCPT came from the test, the second from the live line. Waiting for it makes sure
    // the live mail was tried, and the short wait after it gives the failure time to come back
    // before the alerts are read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return smtp.commands.filter("RCPT").size() == 2; }, 20000));
    QTest::qWait(50);
    EXPECT_TRUE(recordPort.alerts.isEmpty()) << recordPort.alerts.join("|").toStdString();
}

#include "RecordMonitorTest.moc"
