// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/NotifyKit.h"

#include "RecordingExchangePort.h"
#include "data/RProject.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Automation.h"
#include "settings/SettingsKeys_General.h"
#include "support/LoopbackHttpServer.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Drives NotifyKit against a loopback HTTP server and a recording port, then compares what the
// server received with what the kit asked the port to show. The kit takes its webhook address from
// the settings, so SetUp stores one that points at the server and a test that needs another writes
// it before sending. Sending is asynchronous: send() waits for the finished signal, while tests
// that expect no request call the kit directly and run the event loop briefly before they look at
// the server.
class NotifyKitTest : public testing::Test {
protected:
    // The server has to listen before its base address is read, since the stored webhook is built
    // from it. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(server.listen());
        SettingsStore::write(SettingsKey::enable_analytics, true);
        setWebhook(server.baseUrl().toString() + QStringLiteral("/services/T000/B000/secretpart"));
    }
    // The setting outlives the fixture, so the address is blanked for whatever test runs next. The
    // analytics switch needs no such care because SetUp writes it again.
    void TearDown() override { SettingsStore::write(SettingsKey::remote_notify_slack_webhook_url, QString()); }

    static void setWebhook(const QString& address) {
        SettingsStore::write(SettingsKey::remote_notify_slack_webhook_url, address);
    }
    // Sends and waits for the outcome; false when none came.
    bool send(const QString& message, bool isTest) {
        QSignalSpy done(&kit, &NotifyKit::finished);
        kit.sendSlackMessage(message, isTest);
        // wait() counts only signals that arrive while it waits. An outcome emitted inside
        // sendSlackMessage itself would therefore give false after the 5 seconds.
        return done.wait(5000);
    }

    LoopbackHttpServer server;
    QNetworkAccessManager network;
    RecordingExchangePort port;
    // Declared last, so that the network manager and the port exist before the kit and are
    // destroyed after it.
    NotifyKit kit{network, port};
};

const QString kHookPath = QStringLiteral("/services/T000/B000/secretpart");

} // namespace

TEST_F(NotifyKitTest, PostsTheMessageAsOneJsonTextMember) {
    server.setRoute(kHookPath, LoopbackHttpServer::Reply{200, {}, "ok"});
    // The line break and the quotes need JSON escaping and the check mark needs UTF-8, so an equal
    // string after parsing proves the whole round trip.
    const QString message = QStringLiteral("line one\nline \"two\" ✓");
    ASSERT_TRUE(send(message, false));
    ASSERT_EQ(server.requests().size(), 1);
    const auto request = server.requests().first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.header("content-type"), "application/json");
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    EXPECT_EQ(body.keys(), QStringList{QStringLiteral("text")});
    EXPECT_EQ(body.value(QStringLiteral("text")).toString(), message);
    EXPECT_TRUE(port.alerts.isEmpty()) << "an automatic message that succeeds shows nothing";
    EXPECT_TRUE(port.errorAlerts.isEmpty());
    // Analytics is on from SetUp, so an empty list means that an automatic message tracks no
    // event.
    EXPECT_TRUE(port.events.isEmpty());
}

TEST_F(NotifyKitTest, OutcomeOfEachAnswer) {
    struct Case {
        const char* name;
        int status;
        bool isTest;
        bool analytics;
        QStringList alerts, errorAlerts, events;
    };
    const QString success = QStringLiteral("🎉 ") + MText::sysTestSuccess();
    const QString fail = QStringLiteral("❗") + MText::sysTestFail();
    // Both 200 and 204 count as delivered. The 204 row turns analytics off, so its alert stays but
    // its event goes. Refusals alert for test and automatic messages alike and track nothing, even
    // with analytics on.
    const QList<Case> cases{
        {"test delivered", 200, true, true, {success}, {}, {QStringLiteral("Slack Test Success")}},
        {"test delivered, no analytics", 204, true, false, {success}, {}, {}},
        {"not found", 404, true, true, {}, {fail}, {}},
        {"automatic, refused", 400, false, true, {}, {fail}, {}},
        {"server error", 503, false, true, {}, {fail}, {}},
    };
    for (const Case& c : cases) {
        // Assignment empties the lists in place, so the kit keeps its port and each case starts
        // from zero.
        port = RecordingExchangePort();
        SettingsStore::write(SettingsKey::enable_analytics, c.analytics);
        server.setRoute(kHookPath, LoopbackHttpServer::Reply{c.status, {}, "x"});
        ASSERT_TRUE(send(QStringLiteral("hello"), c.isTest)) << c.name;
        EXPECT_EQ(port.alerts, c.alerts) << c.name;
        EXPECT_EQ(port.errorAlerts, c.errorAlerts) << c.name;
        EXPECT_EQ(port.events, c.events) << c.name;
    }
}

TEST_F(NotifyKitTest, FollowsARedirectAndTheFinalStatusDecides) {
    // Status 307 makes the client repeat the POST at the new address. The path is hook, 307,
    // /moved, 404: two requests, and the 404 gives the failure alert.
    server.setRoute(
        kHookPath, LoopbackHttpServer::Reply{307, {{"Location", server.baseUrl().toString().toUtf8() + "/moved"}}, {}});
    server.setRoute(QStringLiteral("/moved"), LoopbackHttpServer::Reply{404, {}, {}});
    ASSERT_TRUE(send(QStringLiteral("hello"), true));
    EXPECT_EQ(server.requests().size(), 2);
    EXPECT_EQ(port.errorAlerts, QStringList{QStringLiteral("❗") + MText::sysTestFail()});
}

TEST_F(NotifyKitTest, TransportFailureRaisesARedactedErrorAlert) {
    server.setRoute(kHookPath, LoopbackHttpServer::Reply{200, {}, {}, true});
    ASSERT_TRUE(send(QStringLiteral("hello"), false));
    ASSERT_EQ(port.errorAlerts.size(), 1) << "an automatic message that fails still alerts";
    EXPECT_FALSE(port.errorAlerts.first().isEmpty());
    // Whoever knows the full webhook address can post with it, so its last segment must not show
    // up in the alert text.
    EXPECT_FALSE(port.errorAlerts.first().contains(QStringLiteral("secretpart")));
}

TEST_F(NotifyKitTest, EmptyOrUnusableAddressSendsNothing) {
    setWebhook(QString());
    // The automatic message stays silent and only the test message asks for the address, so the
    // two calls together leave one alert.
    kit.sendSlackMessage(QStringLiteral("auto"), false);
    kit.sendSlackMessage(QStringLiteral("test"), true);
    EXPECT_EQ(port.alerts, QStringList{Texts::textPleaseInputTheWebhookUrl()});
    EXPECT_TRUE(port.errorAlerts.isEmpty());

    // Blanks are not empty: the attempt fails with the error alert.
    for (const QString& address : {QStringLiteral("   "), QStringLiteral("http://hooks.example.org/services/x")}) {
        port = RecordingExchangePort();
        setWebhook(address);
        kit.sendSlackMessage(QStringLiteral("auto"), false);
        // Checked right after the call with no wait, so the refusal has to come from inside
        // sendSlackMessage.
        EXPECT_EQ(port.errorAlerts.size(), 1) << address.toStdString();
        EXPECT_FALSE(port.errorAlerts.value(0).contains(QStringLiteral("hooks.example.org")));
    }
    // Gives a request started by mistake the time to reach the server before the list is checked.
    QTest::qWait(50);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(NotifyKitTest, ProjectFinishOnlyWithItsAutomaticOption) {
    server.setRoute(kHookPath, LoopbackHttpServer::Reply{200, {}, {}});
    RProject project;
    project.fileName = QStringLiteral("talk.final.mp3");
    kit.notifySlackProjectFinished(project);
    QTest::qWait(50);
    EXPECT_TRUE(server.requests().isEmpty());

    project.autoSlack = true;
    // Made after the first call, so that it can report only the second one.
    QSignalSpy done(&kit, &NotifyKit::finished);
    kit.notifySlackProjectFinished(project);
    ASSERT_TRUE(done.wait(5000));
    const QJsonObject body = QJsonDocument::fromJson(server.requests().value(0).body).object();
    EXPECT_EQ(body.value(QStringLiteral("text")).toString(),
              QStringLiteral("🎉 talk.final ") + Texts::textTranscribeComplete());
}

TEST(NotifyKitMessages, FinishMessageDropsOnlyTheLastExtension) {
    const QString done = Texts::textTranscribeComplete();
    EXPECT_EQ(NotifyKit::projectFinishedMessage(QStringLiteral("talk.final.mp3")),
              QStringLiteral("🎉 talk.final ") + done);
    EXPECT_EQ(NotifyKit::projectFinishedMessage(QStringLiteral("README")), QStringLiteral("🎉 README ") + done);
    // The dot in "a.b/c" stands before the slash and belongs to the folder part, so nothing is
    // cut. "README" has no dot and stays whole too.
    EXPECT_EQ(NotifyKit::projectFinishedMessage(QStringLiteral("a.b/c")), QStringLiteral("🎉 a.b/c ") + done);
}
