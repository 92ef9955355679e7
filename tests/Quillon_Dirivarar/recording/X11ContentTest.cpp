// SPDX-License-Identifier: GPL-3.0-or-later
// The capturable windows of a real X server: a private Xvfb with another
// program's windows, once without a window manager and once under openbox,
// and the desktop entry that names the program and starts it again.
#include "recording/CaptureTargets.h"
#include "recording/DesktopApps.h"
#include "recording/X11ShareableContent.h"
#include "velkkit/WorkSynchronizer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QThreadPool>
#include <QtEndian>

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

// The application's work as the launch makes it: one pool, its synchronizer,
// and the quit's shut-down of both.
struct AppWorkLike {
    QThreadPool pool;
    WorkSynchronizer synchronizer;
    WorkRunner runner() { return {pool, synchronizer}; }
    void shutDown() {
        synchronizer.shutDown();
        pool.waitForDone();
    }
};

// An X server that takes a connection and then never answers a request, as
// a server does that hangs (or a client holds grabbed). It listens as display
// `number` and counts the bytes of the requests that came after the setup.
class SilentXServer {
public:
    bool listen() {
        QDir().mkpath("/tmp/.X11-unix");
        for (int number = 4000 + int(getpid() % 2000); number < 8000; ++number) {
            const QString path = QString("/tmp/.X11-unix/X%1").arg(number);
            if (QFile::exists(path) || QFile::exists(QString("/tmp/.X%1-lock").arg(number)))
                continue;
            if (m_server.listen(path)) {
                display = ":" + QByteArray::number(number);
                QObject::connect(&m_server, &QLocalServer::newConnection, [this] { accept(); });
                return true;
            }
        }
        return false;
    }

    QByteArray display;
    qint64 requestBytes = 0;

private:
    void accept() {
        QLocalSocket* client = m_server.nextPendingConnection();
        auto received = std::make_shared<QByteArray>();
        auto setUp = std::make_shared<bool>(false);
        QObject::connect(client, &QLocalSocket::readyRead, client, [this, client, received, setUp] {
            if (*setUp) {
                requestBytes += client->readAll().size();
                return;
            }
            received->append(client->readAll());
            // Byte order, protocol version, then the lengths of the
            // authorization's name and data, each padded to 4 bytes.
            if (received->size() < 12)
                return;
            const auto pad = [](int n) { return (n + 3) & ~3; };
            const int name = qFromLittleEndian<quint16>(received->constData() + 6);
            const int data = qFromLittleEndian<quint16>(received->constData() + 8);
            if (received->size() < 12 + pad(name) + pad(data))
                return;
            *setUp = true;
            requestBytes += received->size() - (12 + pad(name) + pad(data));
            client->write(setupReply());
        });
    }
    // Success, with one 1280 by 800 screen and nothing else.
    static QByteArray setupReply() {
        QByteArray body;
        const auto u8 = [&](quint8 v) { body.append(char(v)); };
        const auto u16 = [&](quint16 v) { body.append(reinterpret_cast<const char*>(&v), 2); };
        const auto u32 = [&](quint32 v) { body.append(reinterpret_cast<const char*>(&v), 4); };
        u32(0), u32(0x00200000), u32(0x001fffff), u32(0); // release, id base and mask, motion buffer
        u16(0), u16(0xffff), u8(1), u8(0);                // vendor, longest request, screens, formats
        u8(0), u8(0), u8(32), u8(32), u8(8), u8(255), u32(0);
        u32(0x100), u32(0x20), u32(0xffffff), u32(0), u32(0); // root, colormap, white, black, event mask
        u16(1280), u16(800), u16(300), u16(200), u16(1), u16(1), u32(0x21);
        u8(0), u8(0), u8(24), u8(0); // no depths
        QByteArray reply;
        reply.append(char(1)).append(char(0));
        const quint16 header[] = {11, 0, quint16(body.size() / 4)};
        reply.append(reinterpret_cast<const char*>(header), sizeof header);
        return reply + body;
    }

    QLocalServer m_server;
};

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
        // No reset as its last client leaves: one connecting meanwhile would be refused.
        m_server->start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"});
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

    // Through the source, as a session asks: answered on the main thread.
    AppWorkLike work;
    X11ShareableContentSource source(work.runner(), {display, "x11"});
    std::optional<ShareableContentResult> result;
    const Qt::HANDLE mainThread = QThread::currentThreadId();
    bool onMainThread = false;
    source.listContentResult([&](ShareableContentResult r) {
        onMainThread = QThread::currentThreadId() == mainThread;
        result = std::move(r);
    });
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(onMainThread);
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

// A source goes (its session is released) or the application quits while
// its listings still run: the quit waits for them, and no answer reaches a
// source, or what its answer holds, that is gone.
TEST_F(X11ContentTest, ListingsOutlivedByTheirSourceOrCutShortByTheQuitAnswerNothingLate) {
    twoWindows();
    struct Case {
        const char* name;
        bool sourceGoesFirst;
    };
    for (const Case c : {Case{"the source goes", true}, Case{"the application quits", false}}) {
        SCOPED_TRACE(c.name);
        AppWorkLike work;
        auto source = std::make_unique<X11ShareableContentSource>(work.runner(),
                                                                  X11ShareableContentSource::Options{display, "x11"});
        // Set when the source went: an answer after that is one too late.
        auto gone = std::make_shared<bool>(false);
        auto late = std::make_shared<int>(0);
        auto answers = std::make_shared<int>(0);
        for (int i = 0; i < 8; ++i)
            source->listContentResult([gone, late, answers](const ShareableContentResult&) {
                ++*answers;
                if (*gone)
                    ++*late;
            });
        if (c.sourceGoesFirst) {
            source.reset();
            *gone = true;
        }
        work.shutDown();
        EXPECT_EQ(work.synchronizer.runningCount(), 0);
        EXPECT_EQ(work.pool.activeThreadCount(), 0);
        source.reset();
        *gone = true;
        // Nothing was left queued for later either.
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 300)
            QCoreApplication::processEvents();
        EXPECT_EQ(*late, 0);
        if (c.sourceGoesFirst) {
            EXPECT_EQ(*answers, 0);
        }
    }
}

// A server that takes the connection and then answers nothing: the listing
// ends at its limit with a refusal, and the quit ends a listing that waits
// (given a day to wait, one the quit did not cut short would outlast the
// hang report's limit).
TEST(X11ContentSilentServer, AServerThatStopsAnsweringHoldsNeitherTheListingNorTheQuit) {
    {
        SilentXServer server;
        ASSERT_TRUE(server.listen());
        AppWorkLike work;
        X11ShareableContentSource source(work.runner(), {server.display, "x11", 200});
        std::optional<ShareableContentResult> result;
        source.listContentResult([&](ShareableContentResult r) { result = std::move(r); });
        ASSERT_TRUE(waitUntil([&] { return result.has_value(); }, 120000));
        EXPECT_TRUE(result->refused);
        EXPECT_FALSE(result->content);
        work.shutDown();
    }
    SilentXServer server;
    ASSERT_TRUE(server.listen());
    AppWorkLike work;
    X11ShareableContentSource source(work.runner(), {server.display, "x11", 24 * 3600 * 1000});
    bool answered = false;
    source.listContentResult([&](const ShareableContentResult&) { answered = true; });
    // The listing has connected and waits for its first answer.
    ASSERT_TRUE(waitUntil([&] { return server.requestBytes > 0; }));
    work.shutDown();
    EXPECT_EQ(work.pool.activeThreadCount(), 0);
    EXPECT_FALSE(answered);
}

TEST(X11ContentRefusal, AWaylandSessionListsTheDisplaysAndNoWindows) {
    // The desktop's screen-sharing dialog chooses there, at the start.
    AppWorkLike work;
    X11ShareableContentSource source(work.runner(), {":0", "wayland"});
    std::optional<ShareableContentResult> result;
    source.listContentResult([&](ShareableContentResult r) { result = std::move(r); });
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->refused);
    ASSERT_TRUE(result->content);
    EXPECT_EQ(result->content->displays.size(), QGuiApplication::screens().size());
    EXPECT_TRUE(result->content->windows.isEmpty());
    EXPECT_TRUE(result->content->applications.isEmpty());
}
