// SPDX-License-Identifier: GPL-3.0-or-later
// The screen through the desktop's screen-sharing service, against a fake
// service on a private message bus: the calls and their options, the token
// kept for the next start, each refusal, the time limit, and which way a
// session takes by its session type.
#include "recording/ScreenCapture.h"
#include "recording/ScreenCastCapture.h"
#include "recording/SessionClock.h"
#include "support/FakeScreenCastPortal.h"
#include "texts/Texts.h"

#include <QDBusMetaType>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each test runs on its own private bus: the fake service holds one connection to it and the code
// under test another, so the calls really cross D-Bus and the fake's records show what arrived. A
// fatal assertion in SetUp keeps the test body from running.
class ScreenCastPortalTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start";
        registerScreenCastTypes();
        portal = std::make_unique<FakeScreenCastPortal>(bus.connect(QStringLiteral("portal")));
        ASSERT_TRUE(portal->registerOn());
    }
    // A fresh client per call, so that a test can choose its own time limits. The tests reach the
    // service through this client and inspect it through the portal member.
    ScreenCastPortal client(ScreenCastLimits limits = {}) {
        return ScreenCastPortal(bus.connect(QStringLiteral("client")), limits);
    }

    // Declared before the fake service, so it is destroyed after it: the bus outlives the object
    // registered on it.
    PrivateSessionBus bus;
    std::unique_ptr<FakeScreenCastPortal> portal;
};

// Swallows what a capture delivers, for tests that look only at what start returns. Video needs no
// override here because the base class already has a body for it.
class NoSink : public CaptureSink {
public:
    void capturedAudio(const CapturedAudio&) override {}
    void captureStopped(const QString&) override {}
};

} // namespace

TEST_F(ScreenCastPortalTest, AsksForTheChosenKindOfScreenAndHandsOutTheStream) {
    // The two numbers are bit values of the ScreenCast portal: types 1 is a monitor and 2 a
    // window; cursor mode 2 draws the pointer into the picture and 1 hides it.
    struct Case {
        bool window;
        bool hideCursor;
        uint types;
        uint cursorMode;
    };
    for (const Case c : {Case{false, false, 1, 2}, Case{true, true, 2, 1}}) {
        // One fake serves both passes, so the record is emptied first; otherwise calls[1] below
        // would still be the first pass's request.
        portal->calls.clear();
        ScreenCastPortal sharing = client();
        ScreenCastChoice choice;
        choice.window = c.window;
        choice.hideCursor = c.hideCursor;
        const ScreenCastOutcome outcome = sharing.open(choice);
        ASSERT_TRUE(outcome.grant) << outcome.detail.toStdString();
        // The order matters as well as the names: it makes calls[0] the session request and
        // calls[1] the source selection, which the checks below index directly.
        EXPECT_EQ(portal->methods(), (QStringList{"CreateSession", "SelectSources", "Start", "OpenPipeWireRemote"}));
        const QVariantMap select = portal->calls[1].options;
        EXPECT_EQ(select.value("types").toUInt(), c.types);
        EXPECT_EQ(select.value("cursor_mode").toUInt(), c.cursorMode);
        // Mode 2 asks the service to keep the permission until it is revoked, which is what makes
        // a token for the next start possible.
        EXPECT_EQ(select.value("persist_mode").toUInt(), 2u);
        EXPECT_FALSE(select.value("multiple").toBool());
        EXPECT_FALSE(select.contains("restore_token"));
        // Every request carries a token of its own.
        EXPECT_NE(portal->calls[0].options.value("handle_token"), select.value("handle_token"));
        ASSERT_EQ(outcome.grant->streams.size(), 1u);
        EXPECT_EQ(outcome.grant->streams[0].node, 57u);
        EXPECT_EQ(outcome.grant->streams[0].size, QSize(1280, 720));
        EXPECT_EQ(outcome.grant->restoreToken, "token-1");
        // The grant hands over an open descriptor, and the test, as its receiver, closes it
        // itself.
        EXPECT_GE(outcome.grant->pipeWireFd, 0);
        ::close(outcome.grant->pipeWireFd);
        sharing.close();
        // The close message arrives later through the event loop, so the test keeps that loop
        // running until the fake has noted it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return portal->sessions.closed.contains(portal->lastSession); }, 30000));
    }
}

TEST_F(ScreenCastPortalTest, ReusesTheTokenAndAsksAgainWhenItIsNoLongerAccepted) {
    ScreenCastPortal sharing = client();
    ScreenCastChoice choice;
    choice.restoreToken = QStringLiteral("token-1");
    ScreenCastOutcome outcome = sharing.open(choice);
    ASSERT_TRUE(outcome.grant);
    ::close(outcome.grant->pipeWireFd);
    EXPECT_EQ(portal->calls[1].options.value("restore_token").toString(), "token-1");

    // Revoked since: the user is asked once more, without the token.
    portal->calls.clear();
    portal->staleTokens = {QStringLiteral("token-1")};
    portal->grantedToken = QStringLiteral("token-2");
    outcome = sharing.open(choice);
    ASSERT_TRUE(outcome.grant) << outcome.detail.toStdString();
    ::close(outcome.grant->pipeWireFd);
    // The stale token is turned down at the source selection, so a second session is created and
    // Start is reached only once, in that second session. This makes calls[3] the repeated
    // selection.
    EXPECT_EQ(portal->methods(), (QStringList{"CreateSession", "SelectSources", "CreateSession", "SelectSources",
                                              "Start", "OpenPipeWireRemote"}));
    EXPECT_FALSE(portal->calls[3].options.contains("restore_token"));
    EXPECT_EQ(outcome.grant->restoreToken, "token-2");
}

TEST_F(ScreenCastPortalTest, RefusalsAndSilenceGiveTheirReason) {
    // The node is what the fake shares, with 0 standing for a grant without streams. A code of -1
    // leaves the call unanswered, and shown is the text the user gets.
    struct Case {
        const char* method;
        int code;
        quint32 node;
        ScreenCastRefusal refusal;
        bool permission;
        QString shown;
    };
    // Only a refusal by the service counts as a missing permission; an empty grant or a silent
    // service does not. For code 2 the text names the failing call as well, such as Start or
    // CreateSession.
    const Case cases[] = {
        {"Start", 1, 57, ScreenCastRefusal::cancelled, true, Texts::textTheScreenSharingWasDeclined()},
        {"Start", 2, 57, ScreenCastRefusal::other, true,
         Texts::textTheScreenSharingWasRefused1().arg("Start: " + Texts::textRefusedCode1().arg(2))},
        {"CreateSession", 2, 57, ScreenCastRefusal::other, true,
         Texts::textTheScreenSharingWasRefused1().arg("CreateSession: " + Texts::textRefusedCode1().arg(2))},
        {"Start", 0, 0, ScreenCastRefusal::noStreams, false, Texts::textTheScreenSharingServiceGrantedNoScreen()},
        {"SelectSources", -1, 57, ScreenCastRefusal::timedOut, false,
         Texts::textTheScreenSharingServiceDidNotAnswerInTime()},
    };
    SteadySessionClock clock;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method + std::to_string(c.code));
        portal->codes = {{QString::fromUtf8(c.method), c.code}};
        portal->node = c.node;
        portal->calls.clear();
        // Short limits keep the unanswered SelectSources case from holding up the run.
        ScreenCastPortal sharing = client({300, 300});
        const ScreenCastOutcome outcome = sharing.open({});
        EXPECT_FALSE(outcome.grant);
        EXPECT_EQ(outcome.refusal, c.refusal);
        // No remote is opened after a refusal, so there is no descriptor to close here.
        EXPECT_FALSE(portal->methods().contains("OpenPipeWireRemote"));

        // What the user is told, through the capture a session starts.
        CaptureRequest request;
        request.video = true;
        request.display = CaptureDisplay{};
        // The fake keeps its codes, so this second attempt through a whole capture meets the same
        // refusal as the direct call above.
        ScreenCastCapture::Options options{bus.connect(QStringLiteral("client")), {300, 300}, 1000};
        ScreenCastCapture capture(request, clock, options);
        NoSink sink;
        EXPECT_EQ(capture.start(sink).value_or(QString()), c.shown);
        EXPECT_EQ(capture.permissionRefused(), c.permission);
    }
}

TEST(ScreenCastService, NoServiceOnTheBusIsAWithheldScreen) {
    PrivateSessionBus bus;
    ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start";
    SteadySessionClock clock;
    CaptureRequest request;
    request.video = true;
    ScreenCastCapture capture(request, clock, {bus.connect(QStringLiteral("client")), {2000, 2000}, 1000});
    NoSink sink;
    EXPECT_EQ(capture.start(sink).value_or(QString()), Texts::textNoScreenSharingServiceAnswersOnThisDesktop());
    EXPECT_TRUE(capture.permissionRefused());
}

TEST(ScreenCastService, TheSessionTypeChoosesTheWay) {
    struct Case {
        const char* type;
        const char* wayland;
        const char* display;
        bool portal;
    };
    // A named type decides: wayland and tty take the portal even when tty has no display at all,
    // x11 does not. With an empty type, a Wayland display selects the portal, and a lone X display
    // does not.
    const Case cases[] = {
        {"wayland", "wayland-0", ":0", true},
        {"x11", "", ":0", false},
        {"", "wayland-0", ":0", true},
        {"tty", "", "", true},
        {"", "", ":5", false},
    };
    // The environment belongs to the whole process, so the values are put back at the end. The
    // loop uses EXPECT, which lets a failed case still reach that step.
    const QByteArray saved[] = {qgetenv("XDG_SESSION_TYPE"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY")};
    for (const Case& c : cases) {
        qputenv("XDG_SESSION_TYPE", c.type);
        qputenv("WAYLAND_DISPLAY", c.wayland);
        qputenv("DISPLAY", c.display);
        EXPECT_EQ(screenSharedThroughPortal(), c.portal) << c.type << " " << c.wayland << " " << c.display;
    }
    qputenv("XDG_SESSION_TYPE", saved[0]);
    qputenv("WAYLAND_DISPLAY", saved[1]);
    qputenv("DISPLAY", saved[2]);
}
