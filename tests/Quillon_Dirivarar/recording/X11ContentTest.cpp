// SPDX-License-Identifier: GPL-3.0-or-later
// The capturable windows of a real X server: a private Xvfb with another
// program's windows, once without a window manager and once under openbox,
// and the desktop entry that names the program and starts it again.
#include "recording/CaptureTargets.h"
#include "recording/DesktopApps.h"
#include "recording/X11ShareableContent.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <memory>

namespace {

bool waitUntil(const std::function<bool()>& condition, int ms = 10000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms)
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(50);
    }
    return true;
}

const X11ClientWindow* titled(const X11WindowListing& listing, const QString& title) {
    for (const X11ClientWindow& w : listing.windows)
        if (w.title == title)
            return &w;
    return nullptr;
}

class X11ContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty())
            GTEST_SKIP() << "needs Xvfb (the setup installs it)";
        m_server = std::make_unique<QProcess>();
        m_server->start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
        ASSERT_TRUE(m_server->waitForStarted(5000));
        ASSERT_TRUE(waitUntil([&] { return m_server->canReadLine(); }));
        display = ":" + m_server->readLine().trimmed();
        qputenv("DISPLAY", display);
        // The program's desktop entry, found by its window class.
        const QString folder = qEnvironmentVariable("XDG_DATA_HOME") + "/applications";
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile entry(folder + "/org.example.Notes.desktop");
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nName=Notes\nStartupWMClass=QuillonNotes\nExec=" +
                    QByteArray(QUILLON_X11_TEST_WINDOWS) + " 640x480::Launched\n");
    }
    void TearDown() override {
        for (auto& p : m_programs) {
            p->kill();
            p->waitForFinished(3000);
        }
        m_programs.clear();
        if (m_server) {
            m_server->terminate();
            m_server->waitForFinished(3000);
        }
    }
    QProcess& program(const QString& path, const QStringList& arguments, bool waitReady) {
        auto& p = m_programs.emplace_back(std::make_unique<QProcess>());
        p->start(path, arguments);
        EXPECT_TRUE(p->waitForStarted(5000));
        if (waitReady) {
            EXPECT_TRUE(waitUntil([&] { return p->canReadLine(); })) << p->readAllStandardError().toStdString();
        }
        return *p;
    }
    // One titled window and one of exactly 500 by 500, as the test program draws them.
    void twoWindows() { program(QUILLON_X11_TEST_WINDOWS, {"800x600::Notes (2)", "500x500:notitle:"}, true); }
    X11WindowListing list() const { return listX11Windows(display, QCoreApplication::applicationPid()); }

    QByteArray display;

private:
    std::unique_ptr<QProcess> m_server;
    std::vector<std::unique_ptr<QProcess>> m_programs;
};

} // namespace

TEST_F(X11ContentTest, WithoutAWindowManagerTheMappedWindowsAreListed) {
    const QString longTitle = "\x01"
                              "Bell\x7f" +
                              QString(10000, QLatin1Char('x'));
    twoWindows();
    program(QUILLON_X11_TEST_WINDOWS, {"640x480:nopid:" + longTitle, "1280x40:dock:Panel"}, true);
    const X11WindowListing listing = list();
    ASSERT_TRUE(listing.connected);
    EXPECT_FALSE(listing.fromWindowManager);
    // The dock is no normal window.
    ASSERT_EQ(listing.windows.size(), 3);
    EXPECT_FALSE(titled(listing, "Panel"));
    const X11ClientWindow* notes = titled(listing, "Notes (2)");
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->frame.size(), QSize(800, 600));
    EXPECT_EQ(notes->clientSize, QSize(800, 600));
    EXPECT_EQ(notes->wmClass, "QuillonNotes");
    EXPECT_TRUE(notes->pid);
    const X11ClientWindow* noisy = nullptr;
    for (const X11ClientWindow& w : listing.windows)
        if (!w.pid)
            noisy = &w;
    ASSERT_TRUE(noisy);
    EXPECT_EQ(noisy->title->size(), 512);
    EXPECT_TRUE(noisy->title->startsWith(" Bell x"));

    // The program is named by its desktop entry; only the titled window is worth recording.
    const ShareableContent content = shareableContentOf(listing, {}, DesktopAppIndex::load());
    const CaptureApp app{"org.example.Notes", "Notes"};
    EXPECT_EQ(content.applications, QList<CaptureApp>{app});
    const QList<CaptureWindow> offered = appWindowsToRecord(content, app);
    ASSERT_EQ(offered.size(), 2);
    EXPECT_EQ(windowPickerText(*chooseRecordWindow(offered, ""), false), "Notes  - 800 x 600");
}

TEST_F(X11ContentTest, UnderAWindowManagerItsClientListAndFramesCount) {
    if (QStandardPaths::findExecutable("openbox").isEmpty())
        GTEST_SKIP() << "needs openbox (the setup installs it)";
    twoWindows();
    program("openbox", {"--sm-disable"}, false);
    X11WindowListing listing;
    ASSERT_TRUE(waitUntil([&] {
        listing = list();
        return listing.fromWindowManager && listing.windows.size() == 2 && titled(listing, "Notes (2)") &&
               titled(listing, "Notes (2)")->frame.height() > 600;
    })) << "openbox did not manage both windows";
    // The frame holds the window manager's decorations; the program's own
    // size stays what it asked for.
    const X11ClientWindow* notes = titled(listing, "Notes (2)");
    EXPECT_GE(notes->frame.width(), 800);
    EXPECT_EQ(notes->clientSize, QSize(800, 600));
    const X11ClientWindow* square = nullptr;
    for (const X11ClientWindow& w : listing.windows)
        if (w.id != notes->id)
            square = &w;
    ASSERT_TRUE(square);
    EXPECT_EQ(square->clientSize, QSize(500, 500));
    EXPECT_NE(square->frame.size(), QSize(500, 500));

    // Through the source, as a session asks: answered on another thread.
    X11ShareableContentSource source({display, "x11"});
    std::optional<ShareableContentResult> result;
    std::mutex lock;
    source.listContentResult([&](ShareableContentResult r) {
        std::lock_guard guard(lock);
        result = std::move(r);
    });
    ASSERT_TRUE(waitUntil([&] {
        std::lock_guard guard(lock);
        return result.has_value();
    }));
    ASSERT_TRUE(result->content);
    const FoundAppWindow found = findRecordAppWindow(*result->content, "org.example.Notes", "");
    ASSERT_TRUE(found.window);
    EXPECT_EQ(found.window->title, "Notes (2)");
    // The decorated 500 by 500 window is still not offered, and the offered
    // one is named with the size the desktop shows.
    ASSERT_TRUE(found.app);
    const QList<CaptureWindow> offered = appWindowsToRecord(*result->content, *found.app);
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(windowPickerText(offered.first(), false),
              QString("Notes  - %1 x %2").arg(notes->frame.width()).arg(notes->frame.height()));
}

TEST_F(X11ContentTest, TheRememberedProgramStartsFromItsDesktopEntryOnly) {
    EXPECT_TRUE(hasDesktopApp("org.example.Notes"));
    EXPECT_FALSE(hasDesktopApp("org.example.Gone"));
    EXPECT_FALSE(hasDesktopApp("../applications/org.example.Notes"));
    EXPECT_TRUE(launchDesktopApp("org.example.Gone").has_value());
    ASSERT_EQ(launchDesktopApp("org.example.Notes"), std::nullopt);
    X11WindowListing listing;
    EXPECT_TRUE(waitUntil([&] {
        listing = list();
        return titled(listing, "Launched") != nullptr;
    }));
    // The started program ends with the server.
}

TEST(X11ContentRefusal, AWaylandSessionListsTheDisplaysAndNoWindows) {
    // The desktop's screen-sharing dialog chooses there, at the start.
    X11ShareableContentSource source({":0", "wayland"});
    std::optional<ShareableContentResult> result;
    source.listContentResult([&](ShareableContentResult r) { result = std::move(r); });
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->refused);
    ASSERT_TRUE(result->content);
    EXPECT_EQ(result->content->displays.size(), QGuiApplication::screens().size());
    EXPECT_TRUE(result->content->windows.isEmpty());
    EXPECT_TRUE(result->content->applications.isEmpty());
}
