// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/DesktopGate.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/ProgramQuit.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(SystemLinks, OnlyWebAndMailAddressesReachTheDesktop) {
    QStringList opened;
    // The handler refers to a local list, so it has to be removed before the test returns.
    DesktopGate::setHandlerForTesting([&opened](DesktopGate::Request request, const QStringList& arguments) {
        if (request == DesktopGate::Request::openUrl)
            opened << arguments;
        return true;
    });
    struct Case {
        const char* text;
        bool opens;
    } cases[] = {
        {"https://example.org/models", true}, {"http://example.org", true}, {"mailto:support@example.org", true},
        {"file:///etc/passwd", false},        {"/usr/bin/xterm", false},    {"javascript:alert(1)", false},
        {"smb://server/share", false},        {"https://", false},          {"", false},
    };
    for (const auto& c : cases) {
        // Cleared for each row, so that the count below belongs to this address alone.
        opened.clear();
        // The result must agree with what happened: true with one request sent, false with none.
        EXPECT_EQ(MacOSKit::openURL(QString::fromUtf8(c.text)), c.opens) << c.text;
        EXPECT_EQ(opened.size(), c.opens ? 1 : 0) << c.text;
    }
    opened.clear();
    // A settings link is held to the same rule: a file address must not go out as an address to
    // open.
    MacOSKit::openSettingsURL(QStringLiteral("file:///bin/sh"));
    EXPECT_TRUE(opened.isEmpty());
    DesktopGate::setHandlerForTesting({});
}

TEST(SystemLinks, SettingsLinksOpenTheNearestDesktopPanel) {
    QTemporaryDir bin;
    const QString tool = bin.filePath(QStringLiteral("gnome-control-center"));
    QFile script(tool);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    QStringList started;
    DesktopGate::setHandlerForTesting([&started](DesktopGate::Request request, const QStringList& arguments) {
        if (request == DesktopGate::Request::startDetached)
            started = arguments;
        return true;
    });

    // With this folder as the whole search path, a settings program installed on the machine
    // cannot be found in its place.
    qputenv("PATH", QFile::encodeName(bin.path()));
    struct Case {
        // A std::function lets plain functions and lambdas that supply an argument share the
        // table.
        std::function<bool()> open;
        const char* panel;
    } cases[] = {
        {MacOSKit::openMicrophonePrivacy, "sound"},
        {MacOSKit::openScreenCapturePrivacy, "sharing"},
        {[] { return MacOSKit::openSettingsURL(QString()); }, "privacy"},
        {[] { return MacOSKit::openSettingsURL(QStringLiteral("not a link")); }, "privacy"},
    };
    for (const auto& c : cases) {
        started.clear();
        EXPECT_TRUE(c.open());
        // The tool is started by its full path with the panel name as its only argument. An empty
        // or unusable link falls back to the privacy panel.
        EXPECT_EQ(started, (QStringList{tool, QString::fromUtf8(c.panel)}));
    }
    // With no tool to be found the call must report failure, although the handler would answer
    // true.
    qputenv("PATH", QByteArray("/nonexistent"));
    EXPECT_FALSE(MacOSKit::openCameraPrivacy());
    // Restored because later tests in the same process use the search path too.
    qputenv("PATH", path);
    DesktopGate::setHandlerForTesting({});
}

TEST(SystemFacts, DisplaySleepKeepsOneAssertion) {
    EXPECT_GE(MacOSKit::processorCount(), 1);

    // The order matters: while the first request is held a second gets nothing, and one release
    // ends it, so a second release has nothing to do and returns false.
    EXPECT_TRUE(MacOSKit::preventDisplaySleep(QStringLiteral("Playing")).has_value());
    EXPECT_FALSE(MacOSKit::preventDisplaySleep(QStringLiteral("Again")).has_value());
    EXPECT_TRUE(MacOSKit::allowDisplaySleep());
    EXPECT_FALSE(MacOSKit::allowDisplaySleep());
}

TEST(SystemFacts, ModifierKeysText) {
    // Control is shown as "Command" and Alt as "Option". Each key name brings its own space, hence
    // the two spaces before "keyCode"; "None" has one.
    EXPECT_EQ(MacOSKit::modifierKeysText(Qt::ControlModifier | Qt::ShiftModifier, 12),
              QStringLiteral("modified keys: Command Shift  keyCode: 12"));
    EXPECT_EQ(MacOSKit::modifierKeysText(Qt::NoModifier, 0), QStringLiteral("modified keys: None keyCode: 0"));
    const QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(MacOSKit::modifierKeysText(press).startsWith(QStringLiteral("modified keys: Option  keyCode: ")));
}

TEST(SystemFacts, BadgeSitsInTheBottomRightCorner) {
    QImage base(100, 80, QImage::Format_ARGB32);
    base.fill(Qt::white);
    QImage badge(10, 10, QImage::Format_ARGB32);
    badge.fill(Qt::red);
    // The badge is scaled to 20 by 10 and set 5 from the right and bottom edges, so it covers x 75
    // to 94 and y 65 to 74. The points below lie inside it, above it and in the margin.
    const QImage result = MacOSKit::badgedImage(base, badge, 20, 10, 5);
    EXPECT_EQ(result.size(), base.size());
    EXPECT_EQ(QColor(result.pixel(85, 70)), QColor(Qt::red));
    EXPECT_EQ(QColor(result.pixel(85, 60)), QColor(Qt::white));
    EXPECT_EQ(QColor(result.pixel(97, 77)), QColor(Qt::white));
    EXPECT_FALSE(MacOSKit::textImage(QStringLiteral("Aa"), 14).isNull());
    EXPECT_FALSE(MacOSKit::notificationAttachment(QStringLiteral("/no/such/image.png")));
}

TEST(SystemFacts, NotificationCarriesTheImageOnlyWhenItExists) {
    QTemporaryDir dir;
    const QString image = dir.filePath(QStringLiteral("cover.png"));
    QFile file(image);
    // Opening the file for writing creates it empty; that it exists is enough, since its content
    // is no real image.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QVariantList withImage =
        MacOSKit::notificationArguments(QStringLiteral("Done"), QStringLiteral("talk.mp4"), image);
    // The entries are read by position below, so a list of another length ends the test here.
    ASSERT_EQ(withImage.size(), 8);
    EXPECT_EQ(withImage[3], QStringLiteral("Done"));
    EXPECT_EQ(withImage[4], QStringLiteral("talk.mp4"));
    EXPECT_EQ(withImage[6].toMap().value(QStringLiteral("image-path")), QUrl::fromLocalFile(image).toString(QUrl::FullyEncoded));
    const QVariantList missing =
        MacOSKit::notificationArguments(QStringLiteral("Done"), QString(), dir.filePath(QStringLiteral("gone.png")));
    // A missing image only empties the map of extras; the notification itself is still built.
    EXPECT_TRUE(missing[6].toMap().isEmpty());
}

TEST(Relaunch, StartsTheProgramAgainAndQuitsThroughTheEventLoop) {
    QTemporaryDir dir;
    // After "-c" and its script, the shell takes the next argument as $0 and the one after as $1.
    // It therefore writes "--same-arguments" into this file.
    const QString marker = dir.filePath(QStringLiteral("started"));
    // A stand-in for this program that leaves its arguments behind.
    ASSERT_TRUE(MacOSKit::relaunch(QStringLiteral("/bin/sh"),
                                   {QStringLiteral("-c"), QStringLiteral("printf '%s' \"$0\" > \"$1\""),
                                    QStringLiteral("--same-arguments"), marker}));
    // If no quit request comes, this ends the loop with 1 after ten seconds, so the test fails and
    // does not hang.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), 0) << "the quit request reached the event loop";
    EXPECT_TRUE(ProgramQuit::hasBegun());
    // The mark that quitting has begun outlives the event loop, so it is cleared for the tests
    // that follow.
    ProgramQuit::reset();
    QFile started(marker);
    // The new process runs on its own and may be later than the quit. The shell creates the file
    // before printf fills it, so existence alone would be too early to read.
    EXPECT_TRUE(QTest::qWaitFor([&] { return started.exists() && started.size() > 0; }, 30000));
    ASSERT_TRUE(started.open(QIODevice::ReadOnly));
    EXPECT_EQ(started.readAll(), "--same-arguments");
}

TEST(Relaunch, AProgramThatCannotStartLeavesTheApplicationRunning) {
    EXPECT_FALSE(MacOSKit::relaunch(QStringLiteral("/nonexistent/quillon"), {}));
    // Nothing was queued: a later event loop runs until it is told to stop.
    QTimer::singleShot(50, [] { QCoreApplication::exit(7); });
    // A quit request left over from the failed start would end the loop with 0 before the timer
    // gives 7.
    EXPECT_EQ(QCoreApplication::exec(), 7);
}

} // namespace
