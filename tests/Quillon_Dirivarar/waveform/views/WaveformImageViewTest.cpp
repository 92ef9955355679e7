// SPDX-License-Identifier: GPL-3.0-or-later
#include "../WaveformImageFixtures.h"

#include "shared/LogMan.h"
#include "support/TestWork.h"
#include "waveform/WaveformRenderer.h"
#include "waveform/views/WaveformLiveCanvas.h"
#include "waveform/views/WaveformView.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs the event loop in slices of at most 10 ms until done() holds or ms has passed. The
// condition is asked once more at the end, so one that came true in the last slice still counts. A
// timeout only returns false, which is why callers wrap the call in ASSERT_TRUE.
bool waitUntil(const std::function<bool()>& done, int ms = 30000) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// The condition never holds, so events run for the full time. Tests call this before checking that
// something did not happen, to give a late signal the chance to arrive.
void settle(int ms = 100) {
    waitUntil([] { return false; }, ms);
}

// Counts occurrences, so a line holding the text twice counts as two. A log that can't be opened
// gives 0. The log may already hold entries from earlier, so tests compare counts taken before and
// after.
int logLinesWith(const QString& text) {
    QFile file(LogMan::app().logFileURL());
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return int(QString::fromUtf8(file.readAll()).count(text));
}

// The share of the image's columns that hold any drawn pixel.
double drawnColumnShare(const QImage& image) {
    int drawn = 0;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qAlpha(image.pixel(x, y)) > 0) {
                ++drawn;
                // One drawn pixel is enough for a column, so the share says nothing about how tall
                // the drawing is.
                break;
            }
    // A null image has width 0 and gives a share of 0 instead of a division by zero.
    return image.width() ? double(drawn) / image.width() : 0;
}

// The views are locals of the test bodies, so they are destroyed before the runner, the renderer
// and the state list they use. Within the fixture, work is declared last and so is destroyed
// first.
class WaveformImageViewTest : public testing::Test {
protected:
    // Records every state the view tells, as QuickCut's model would hold it.
    void record(WaveformView& view) {
        // The view is also the context object, so the connection ends with it. The list is not
        // cleared here: a test that records a second view must clear it first.
        QObject::connect(&view, &WaveformView::waveformStateChanged, &view, [this](bool state) { states << state; });
    }
    // The fixed default scale of 2 makes the expected pixel sizes independent of the screen: a 300
    // x 60 view gives a 600 x 120 image.
    Waveform::Configuration striped(double scale = 2) {
        return WaveformView::quickCutConfiguration(true, false, scale);
    }

    WaveformAudio audio;
    std::shared_ptr<const WaveformRenderer> linear = std::make_shared<LinearWaveformRenderer>();
    QList<bool> states;
    TestWork work;
};

} // namespace

TEST_F(WaveformImageViewTest, RendersWhenFirstShownAtItsSizeTimesTheScaleThenOnlyStretches) {
    WaveformView view(audio.bursts("bursts.wav", 4), striped(), linear, work.runner());
    record(view);
    view.resize(300, 60);
    settle();
    EXPECT_TRUE(states.isEmpty()); // construction starts nothing
    view.show();
    // No events are run between show() and this check, so the false has to be told from within
    // show() itself.
    EXPECT_EQ(states, QList<bool>({false}));
    ASSERT_TRUE(waitUntil([&] { return !view.isRendering(); }));
    EXPECT_EQ(states, QList<bool>({false, true}));
    EXPECT_EQ(view.waveformImage().size(), QSize(600, 120));
    EXPECT_DOUBLE_EQ(view.waveformImage().devicePixelRatio(), 2);

    const QImage first = view.waveformImage();
    view.resize(500, 100);
    view.hide();
    view.show();
    settle();
    EXPECT_FALSE(view.isRendering());
    EXPECT_EQ(states.size(), 2); // resizing and showing again render nothing
    EXPECT_EQ(view.waveformImage(), first);
    // A grab is measured in device pixels, hence the factor. The picture now fills 500 x 100
    // points while the image behind it is still the 600 x 120 one.
    EXPECT_EQ(view.grab().size(), QSize(500, 100) * view.devicePixelRatio());
}

TEST_F(WaveformImageViewTest, ARedrawRendersAgainAndTheNewerRenderWins) {
    WaveformView view(audio.bursts("bursts.wav", 4), striped(), linear, work.runner());
    record(view);
    view.resize(200, 40);
    view.show();
    ASSERT_TRUE(waitUntil([&] { return !view.isRendering(); }));
    states.clear();

    view.resize(300, 40);
    view.redraw();
    view.redraw(); // the first is cancelled and its result dropped
    ASSERT_TRUE(waitUntil([&] { return !view.isRendering(); }));
    // If the dropped render still reported its end, that would show up here as a fourth state.
    settle();
    // Each redraw tells false as it starts, but only the render that wins tells true.
    EXPECT_EQ(states, QList<bool>({false, false, true}));
    EXPECT_EQ(view.waveformImage().size(), QSize(600, 80));
}

TEST_F(WaveformImageViewTest, ARenderCancelledByANewerOneLeavesNoImage) {
    WaveformView view(audio.bursts("long.wav", 120), striped(), linear, work.runner());
    record(view);
    view.resize(400, 40);
    view.show(); // renders the long file
    // Changing the path starts a second render while the first is under way. The new path has no
    // file, so an image at the end could only come from the long file.
    view.setAudioPath(audio.path("missing.wav"));
    ASSERT_TRUE(waitUntil([&] { return !view.isRendering(); }));
    settle(300);
    EXPECT_TRUE(view.waveformImage().isNull());
    EXPECT_EQ(states, QList<bool>({false, false, true}));
}

// Each input gets a view of its own and must end in the same way: no image, and the states false
// then true. The folder and the text file carry a .wav name, so the extension can't tell them
// apart from audio.
TEST_F(WaveformImageViewTest, BadInputShowsNoImageEndsTheWaitAndLogsNothing) {
    QDir().mkpath(audio.path("folder.wav"));
    QFile text(audio.path("notes.wav"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not audio\n");
    text.close();
    const QString inputs[] = {audio.path("missing.wav"), audio.path("folder.wav"), audio.fifo("pipe.wav"),
                              text.fileName(),           audio.silentVideo(),      audio.truncatedM4a("cut.m4a")};
    // Taken once before the loop and compared once after it, so a single entry from any of the
    // inputs fails the test.
    const int logged = logLinesWith(WaveformImageDrawer::kErrorDomain);
    for (const QString& input : inputs) {
        states.clear();
        WaveformView view(input, striped(), linear, work.runner());
        record(view);
        view.resize(200, 40);
        view.show();
        ASSERT_TRUE(waitUntil([&] { return !view.isRendering(); })) << input.toStdString();
        EXPECT_TRUE(view.waveformImage().isNull()) << input.toStdString();
        EXPECT_EQ(states, QList<bool>({false, true})) << input.toStdString();
    }
    EXPECT_EQ(logLinesWith(WaveformImageDrawer::kErrorDomain), logged);
}

TEST_F(WaveformImageViewTest, AViewWithoutWidthFailsUntilALaterRenderAtAUsableSize) {
    WaveformView view(audio.bursts("bursts.wav", 2), striped(), linear, work.runner());
    view.resize(0, 40);
    view.show();
    ASSERT_TRUE(waitUntil([&] { return !view.isRendering(); }));
    EXPECT_TRUE(view.waveformImage().isNull());
    view.resize(100, 40);
    // Resizing alone renders nothing, so the redraw is what picks up the usable width.
    view.redraw();
    ASSERT_TRUE(waitUntil([&] { return !view.isRendering(); }));
    EXPECT_EQ(view.waveformImage().size(), QSize(200, 80));
}

TEST_F(WaveformImageViewTest, ThePreviewLogsAFailedRenderAsAWarning) {
    WaveformViewPreview preview(audio.path("missing.wav"), std::nullopt, linear, work.runner());
    // Showing the preview starts the render, so the count has to be taken before that.
    const int before = logLinesWith(WaveformImageDrawer::kErrorDomain);
    preview.resize(200, 40);
    preview.show();
    ASSERT_TRUE(waitUntil([&] { return !preview.isRendering(); }));
    EXPECT_TRUE(preview.waveformImage().isNull());
    // Without a log file the count is 0 both times, and before + 1 could not be reached.
    if (!LogMan::app().logFileURL().isEmpty()) {
        EXPECT_EQ(logLinesWith(WaveformImageDrawer::kErrorDomain), before + 1);
    }
}

TEST_F(WaveformImageViewTest, TheDefaultConfigurationIsAGreyGradientDampedOnBothSides) {
    const Waveform::Configuration& c = WaveformView::defaultConfiguration();
    EXPECT_EQ(c.size(), QSizeF(0, 0));
    EXPECT_EQ(c.backgroundColor().alpha(), 0);
    const auto* gradient = std::get_if<Waveform::Gradient>(&c.style());
    ASSERT_TRUE(gradient);
    // QColor compares 16-bit components, so the grey has to be built from 0.5 here as well:
    // QColor(128, 128, 128) holds 0x8080 where fromRgbF(0.5) holds 0x8000, and the two are not
    // equal.
    EXPECT_EQ(gradient->colors, QList<QColor>({QColor(Qt::black), QColor::fromRgbF(0.5f, 0.5f, 0.5f)}));
    ASSERT_TRUE(c.damping());
    EXPECT_EQ(*c.damping(), Waveform::Damping(0.125f, Waveform::Damping::Sides::both));
    EXPECT_DOUBLE_EQ(c.scale(), QGuiApplication::primaryScreen()->devicePixelRatio());
    EXPECT_DOUBLE_EQ(c.verticalScalingFactor(), 0.95);
    EXPECT_FALSE(c.shouldAntialias());
    // Compares addresses: both classes must hand out the same object, not merely equal ones.
    EXPECT_EQ(&WaveformLiveCanvas::defaultConfiguration(), &c);

    // A view given no configuration uses it, and renders a gradient image.
    WaveformViewPreview preview(audio.bursts("bursts.wav", 2), std::nullopt, linear, work.runner());
    EXPECT_EQ(preview.configuration(), c);
    preview.resize(120, 40);
    preview.show();
    ASSERT_TRUE(waitUntil([&] { return !preview.isRendering(); }));
    EXPECT_FALSE(preview.waveformImage().isNull());
}

TEST_F(WaveformImageViewTest, TheLiveCanvasDrawsTheNewestSamplesThroughItsOwnDrawer) {
    // At scale 1 a widget point is one image pixel, so the columns and rows checked below can be
    // read straight from the painted image.
    const Waveform::Configuration c = WaveformView::quickCutConfiguration(true, false, 1);
    WaveformLiveCanvas canvas({}, c, linear, true);
    canvas.resize(100, 40);
    const auto paint = [&] {
        QImage image(100, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        canvas.render(&image, QPoint(), QRegion(), QWidget::DrawChildren); // no window background
        return image;
    };
    canvas.setSamples(QList<float>(10, 0.0f));
    const QImage first = paint();
    EXPECT_EQ(canvas.drawer().lastSampleCount(), 10);
    // The offset follows the sample count modulo 4, the distance between stripes: 10 samples give
    // 2, and 13 give 1.
    EXPECT_EQ(canvas.drawer().lastOffset(), 10 % 4);
    canvas.setSamples(QList<float>(13, 0.0f));
    paint();
    EXPECT_EQ(canvas.drawer().lastOffset(), 13 % 4);
    // Loud stripes at the right edge (x = 95 and 99), a silent band on the left.
    EXPECT_GT(qAlpha(first.pixel(95, 5)), 0);
    // Column 97 lies in the gap between the stripes at 95 and 99.
    EXPECT_EQ(qAlpha(first.pixel(97, 5)), 0);
    EXPECT_EQ(qAlpha(first.pixel(20, 5)), 0);
    // Row 20 is the middle of the 40-pixel canvas, where silence still leaves a thin mark. The
    // alphas of two neighbouring columns are added so that a mark in either one is enough.
    EXPECT_GT(qAlpha(first.pixel(20, 20)) + qAlpha(first.pixel(19, 20)), 0);
}

// QuickCut's two styles over a generated 30 s file, side by side in one
// window; the picture is written into the build folder to be looked at.
TEST_F(WaveformImageViewTest, QuickCutStylesOverAThirtySecondFile) {
    const QString file = audio.bursts("thirty.wav", 30);
    QWidget window;
    window.setWindowTitle(QStringLiteral("QuickCut waveform styles"));
    // The window owns the layout, the labels and both views, and deletes them when it goes out of
    // scope, so none is deleted by hand.
    auto* layout = new QVBoxLayout(&window);
    const double scale = window.devicePixelRatio();
    auto* stripedView =
        new WaveformView(file, WaveformView::quickCutConfiguration(true, false, scale), linear, work.runner(), &window);
    auto* filledView = new WaveformView(file, WaveformView::quickCutConfiguration(false, false, scale), linear,
                                        work.runner(), &window);
    layout->addWidget(new QLabel(QStringLiteral("Striped")));
    layout->addWidget(stripedView, 1);
    layout->addWidget(new QLabel(QStringLiteral("Filled")));
    layout->addWidget(filledView, 1);
    window.resize(900, 360);
    window.show();
    // Waits for the images rather than for the end of rendering, so a failed render runs into the
    // timeout and stops the test before the null image is measured.
    ASSERT_TRUE(
        waitUntil([&] { return !stripedView->waveformImage().isNull() && !filledView->waveformImage().isNull(); }));
    // An unset or non-numeric variable reads as 0 and skips the hold. Otherwise the window stays
    // up and responsive for that many milliseconds.
    if (const int hold = qEnvironmentVariableIntValue("QUILLON_WAVEFORM_SHOT_HOLD_MS"))
        settle(hold);
    settle();
    const QImage shot = window.grab().toImage();
    const QString picture = QDir(QStringLiteral(QUILLON_SCREENSHOT_DIR)).filePath("waveform_quickcut_styles.png");
    // QImage::save creates no folders, so the screenshot folder must exist beforehand.
    EXPECT_TRUE(shot.save(picture));

    // Stripes leave gaps between them; the filled style covers every column.
    const double stripedShare = drawnColumnShare(stripedView->waveformImage());
    // The lower bound rules out a nearly blank image, the upper one an image without gaps.
    EXPECT_GT(stripedShare, 0.3);
    EXPECT_LT(stripedShare, 0.8);
    EXPECT_GT(drawnColumnShare(filledView->waveformImage()), 0.99);
    // The swelling loudness shows: quiet columns hold less than loud ones.
    const QImage filled = filledView->waveformImage();
    // Counts the drawn pixels of a column, wherever in the column they are.
    const auto height = [&](int x) {
        int drawn = 0;
        for (int y = 0; y < filled.height(); ++y)
            drawn += qAlpha(filled.pixel(x, y)) > 0;
        return drawn;
    };
    // The start values are the opposite extremes, so the first column measured replaces both
    // unless it is full or empty.
    int lowest = filled.height();
    int highest = 0;
    for (int x = 0; x < filled.width(); x += 4) {
        lowest = std::min(lowest, height(x));
        highest = std::max(highest, height(x));
    }
    // The tallest column must be more than three times the shortest: with a lowest of 10 pixels,
    // the highest has to reach at least 31.
    EXPECT_LT(lowest * 3, highest);
}
