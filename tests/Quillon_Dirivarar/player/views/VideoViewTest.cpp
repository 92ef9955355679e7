// SPDX-License-Identifier: GPL-3.0-or-later
// Runs on a real X server (Xvfb): the video view needs OpenGL.
#include "../../media/MediaFixtures.h"
#include "support/ImageColours.h"

#include "player/MPlayerViewModel.h"
#include "player/MPreference.h"
#include "player/PlayerCore.h"
#include "player/PlayerPool.h"
#include "player/SleepPreventer.h"
#include "player/views/MPlayerView.h"
#include "player/views/VideoView.h"

#include "platform/settings/UserDefaults.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <QThread>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Polls on the calling thread and runs the Qt event loop between checks, so frames and player
// reports queued for this thread can change what the condition reads. The condition is tested
// before the clock, so one that already holds returns without handling any event, and false means
// that more than timeoutMs had passed after a failed check. It may be called many times and has to
// bear that.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 30000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        // Without this call, queued events and repaints would wait until the loop ended. It
        // returns as soon as nothing is pending, so the short sleep below keeps the loop from
        // spinning.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

// Writes only when the environment names a folder; the result of the save is not looked at, so it
// cannot change a test's outcome.
void saveScreenshot(const QImage& image, const QString& name) {
    const QString folder = qEnvironmentVariable("QUILLON_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        image.save(folder + QLatin1Char('/') + name);
}

class VideoViewTest : public testing::Test {
protected:
    // The order counts. Stored settings are cleared before the pool exists, and the numeric locale
    // is set before mpv starts, because libmpv refuses to create a player unless LC_NUMERIC is
    // "C". The pool is built over the sleep preventer, which therefore comes first.
    void SetUp() override {
        UserDefaults::standard().removePersistentDomain();
        MPlayerKit::useCNumericLocale();
        MPlayerKit::initMPV();
        MpvLaunchOptions options; // vo "libmpv"
        // The null output lets playback run on a machine without a sound device.
        options.ao = QStringLiteral("null");
        sleepPreventer = std::make_unique<SleepPreventer>(SleepPreventer::Backend{
            [](const QString&, int&) -> std::optional<quint32> { return 1; }, [](quint32) { return true; }});
        pool = std::make_unique<PlayerPool>(options, *sleepPreventer);
    }
    // Reverse order of SetUp. A test's own locals, such as its model and windows, are already gone
    // here, since the test body ends before TearDown runs.
    void TearDown() override {
        pool.reset();
        sleepPreventer.reset();
    }

    // Half a minute of test picture: it still plays while a loaded machine
    // draws its first frames, which a player drops when it falls behind.
    QString testPicture(const QString& name) {
        // 30 seconds at 25 frames a second make 750 frames.
        return media.make(name, {"-f", "lavfi", "-i", "testsrc=s=320x240:r=25:d=30", "-pix_fmt", "yuv420p", "-y"});
    }
    // A player view host filling the window, which is resized and shown.
    static MPlayerView* showHost(QWidget& window, const QString& file, MPlayerViewModel& model, QSize size) {
        window.resize(size);
        // The window is the host's parent and deletes it, so the returned pointer is good only as
        // long as the window lives.
        auto* host = new MPlayerView(QUrl::fromLocalFile(file), model, &window);
        (new QVBoxLayout(&window))->addWidget(host);
        window.show();
        return host;
    }

    MediaFixtures media;
    std::unique_ptr<SleepPreventer> sleepPreventer;
    std::unique_ptr<PlayerPool> pool;
};

} // namespace

TEST_F(VideoViewTest, DrawsTheVideoAndSurvivesAMoveToAnotherWindow) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server for OpenGL";
    const QString file = testPicture(QStringLiteral("bars.mp4"));
    MPlayerViewModel model(*pool, QUrl::fromLocalFile(file), std::nullopt, nullptr, MPlayerPlace::quickPlayer, false,
                           1.0);
    auto window = std::make_unique<QWidget>();
    // The host goes with its window at the reset below, so it must not be used after that; the
    // view reference is.
    MPlayerView* host = showHost(*window, file, model, QSize(320, 240));

    VideoView& view = host->videoView();
    ASSERT_TRUE(waitFor([&] { return model.initState() == MPlayerInitState::inited && view.renderedFrames() > 2; }));
    EXPECT_TRUE(host->isInitedGL());
    QImage frame = view.grabFramebuffer();
    saveScreenshot(frame, QStringLiteral("video-view-first.png"));
    EXPECT_GT(coarseColourCount(frame), 8) << "the frame shows the test picture, not a blank";

    // Another window: with the application's shared OpenGL contexts the view
    // keeps its context, and mpv its render context, through the move.
    window.reset();
    EXPECT_TRUE(view.hasRenderContext());
    QWidget second;
    EXPECT_EQ(&showHost(second, file, model, QSize(400, 300))->videoView(), &view) << "the core's view is reused";
    // The same view goes on counting through the move, so the count is read afresh here. At least
    // three frames beyond it show that drawing goes on in the second window.
    const int before = view.renderedFrames();
    model.player().seekToSeconds(2.0);
    ASSERT_TRUE(waitFor([&] { return view.hasRenderContext() && view.renderedFrames() > before + 2; }));
    frame = view.grabFramebuffer();
    saveScreenshot(frame, QStringLiteral("video-view-moved.png"));
    EXPECT_GT(coarseColourCount(frame), 8);
}

// A paused video moved to another window (the floating preview closing, say)
// shows its frame there again without playing on or seeking.
TEST_F(VideoViewTest, APausedVideoShowsItsFrameAgainAfterAMove) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server for OpenGL";
    const QString file = testPicture(QStringLiteral("paused.mp4"));
    MPlayerViewModel model(*pool, QUrl::fromLocalFile(file), std::nullopt, nullptr, MPlayerPlace::quickPlayer, false,
                           1.0);
    auto window = std::make_unique<QWidget>();
    VideoView& view = showHost(*window, file, model, QSize(320, 240))->videoView();
    ASSERT_TRUE(waitFor([&] { return model.initState() == MPlayerInitState::inited && view.renderedFrames() > 0; }));
    // A counted frame need not show the picture yet. Waiting for its colours makes sure there was
    // something to lose before the move.
    ASSERT_TRUE(waitFor([&] { return coarseColourCount(view.grabFramebuffer()) > 8; }));
    // The call toggles, so it is made only while playing; otherwise it would start a paused video.
    if (!model.player().isPausedNow())
        model.player().togglePause();
    ASSERT_TRUE(waitFor([&] { return model.player().info().isPaused; }));
    // Runs the event loop a little longer, so frames still under way at the pause are handled
    // before the move and not taken for the redraw.
    QTest::qWait(300);

    window.reset();
    // Declared after the model, so it is destroyed first, and the host inside it never outlives
    // the model it was given.
    QWidget second;
    showHost(second, file, model, QSize(400, 300));
    // Expected rather than asserted, so a failure still leaves a screenshot of what was drawn.
    EXPECT_TRUE(
        waitFor([&] { return view.hasRenderContext() && coarseColourCount(view.grabFramebuffer()) > 8; }, 30000))
        << "the paused frame is drawn again in the new window";
    saveScreenshot(view.grabFramebuffer(), QStringLiteral("video-view-paused-moved.png"));
    EXPECT_TRUE(model.player().info().isPaused);
}

TEST_F(VideoViewTest, WithoutOpenGLTheHostSaysSoAndItsWindowIsDrawn) {
    if (MPlayerView::canShowVideo())
        GTEST_SKIP() << "this display offers OpenGL";
    const QString file = testPicture(QStringLiteral("bars.mp4"));
    MPlayerViewModel model(*pool, QUrl::fromLocalFile(file), std::nullopt, nullptr, MPlayerPlace::quickPlayer, false,
                           1.0);
    QWidget window;
    MPlayerView* host = showHost(window, file, model, QSize(320, 240));
    QCoreApplication::processEvents();
    EXPECT_TRUE(host->findChild<QWidget*>(QStringLiteral("noVideoNotice")));
    // The host still hands out its video view, but the view stays outside this window's widget
    // tree.
    EXPECT_FALSE(window.isAncestorOf(&host->videoView()));
    // A window holding a video view without OpenGL could not be drawn at all.
    EXPECT_FALSE(window.grab().isNull());
}
