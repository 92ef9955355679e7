// SPDX-License-Identifier: GPL-3.0-or-later
#include "../../editor/EditorFixture.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "support/TestWork.h"
#include "support/WindowWait.h"
#include "velkkit/KitSettingsKeys.h"
#include "waveform/EditorWaveform.h"
#include "waveform/views/WaveformCanvas.h"
#include "waveform/views/WaveformCanvasPainter.h"
#include "waveform/views/WaveformEnergyView.h"
#include "waveform/views/WaveformImageCache.h"


#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include <cmath>

namespace {

const QColor background(0, 0, 128);

bool near(const QColor& a, const QColor& b, int tolerance = 40) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}
bool isOrange(const QColor& c) {
    return c.red() > 200 && c.green() > 110 && c.green() < 190 && c.blue() < 80;
}
bool isCyan(const QColor& c) {
    return c.red() < 140 && c.green() > 150 && c.blue() > 200;
}
bool isGreen(const QColor& c) {
    return c.green() > 150 && c.red() < 120 && c.blue() < 140;
}
bool isRed(const QColor& c) {
    return c.red() > 180 && c.green() < 110 && c.blue() < 110;
}

double barCentreAt(qint64 bar) {
    return WaveformGeometry::barCentre(bar, 1);
}

// The canvas has ended its glide within a pixel of the offset.
bool settledAt(WaveformCanvas& canvas, double offset) {
    return !canvas.isGliding() && std::abs(canvas.scrollOffset() - offset) <= 1;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray png(int width, int height, const QColor& colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class WaveformViewTest : public EditorTest {
protected:
    WaveformViewTest() { QDir(projectFolderPath(project.projectId)).removeRecursively(); }
    ~WaveformViewTest() override {
        view.reset();
        waveform.reset();
        QDir(projectFolderPath(project.projectId)).removeRecursively();
    }

    // The editor with its waveform loaded from a level file.
    EditorWaveform& load(const QByteArray& levels) {
        writeFile(project.waveformDataPath(), levels);
        open();
        vm->attachPlayer(&player);
        waveform = std::make_unique<EditorWaveform>(*vm, work.runner());
        waveform->loadOnce();
        QElapsedTimer timer;
        timer.start();
        while (waveform->loadState() == WaveformLoadState::loading && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_EQ(waveform->loadState(), WaveformLoadState::success);
        return *waveform;
    }
    WaveformEnergyView& show(int width = 1000) {
        view = std::make_unique<WaveformEnergyView>(*vm, *waveform, nullptr, 250);
        view->resize(width, 330);
        view->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(view->canvas()->viewWidth(), width);
        return *view;
    }
    // One paint of the scene from the left edge of the content.
    QImage paint(const WaveformCanvasScene& scene, double width = 1000, double from = 0) {
        QImage image(int(width), int(scene.height()), QImage::Format_ARGB32);
        image.fill(background);
        QPainter painter(&image);
        painter.translate(-from, 0);
        painter_.paint(painter, scene, QRectF(from, 0, width, scene.height()), width);
        return image;
    }
    // Tells the view that the editor's throttled scroll mark moved.
    void raiseScrollMark(double seconds) {
        vm->currentPlayerTime = seconds;
        ++vm->updateWaveformScrollViewMark4UI;
        emit vm->changed();
    }

    TestWork work;
    std::unique_ptr<EditorWaveform> waveform;
    std::unique_ptr<WaveformEnergyView> view;
    WaveformImageCache images;
    WaveformCanvasPainter painter_{images};
};

// 10 s: silence for the first second, then half of full scale.
QByteArray tenSeconds() {
    QByteArray levels(1000, char(127));
    for (int i = 0; i < 100; ++i)
        levels[i] = 0;
    return levels;
}

} // namespace

TEST_F(WaveformViewTest, ThePictureShowsBarsRulerRowsMarkersAndThePlaybackLineButNoErasedRow) {
    const QList<RSubtitle> rows =
        addRows({{1, 1000, 2000, "Hello"}, {2, 3000, 4000, "Gone"}, {3, 5000, 6000, "Picked"}});
    writeRow(rows[1].id, [](RSubtitle& r) { r.erased = true; });
    load(tenSeconds());
    settle();
    vm->currentPlayerTime = 2.5;
    vm->waveformSelectedSubtitle = rows[2];
    show();
    const QImage image = view->canvas()->viewport()->grab().toImage();
    ASSERT_EQ(image.width(), 1000);

    const QImage picture = paint(view->scene());
    // Bars: half of full scale around y = 150 from the second second on; none in the silence.
    EXPECT_TRUE(near(picture.pixelColor(225, 150), QColor(0x8e, 0x8e, 0x93), 10))
        << picture.pixelColor(225, 150).name().toStdString();
    EXPECT_TRUE(near(picture.pixelColor(75, 150), background));
    // The row box, dark over the background; the erased row draws nothing.
    EXPECT_LT(picture.pixelColor(250, 5).blue(), 60);
    EXPECT_TRUE(near(picture.pixelColor(520, 5), background, 5));
    WaveformCanvasScene withoutErased = view->scene();
    QList<RSubtitle> shown = vm->subtitles();
    shown.removeIf([](const RSubtitle& r) { return r.erased; });
    ASSERT_EQ(shown.size(), 2);
    withoutErased.rows = &shown;
    EXPECT_EQ(paint(withoutErased), picture); // nor its markers or text
    // The selected row's border is orange; the others are not.
    EXPECT_TRUE(isOrange(picture.pixelColor(750, 15))) << picture.pixelColor(750, 15).name().toStdString();
    EXPECT_FALSE(isOrange(picture.pixelColor(150, 15)));
    // "[" green at the start, "]" red at the end, inside the row.
    EXPECT_TRUE(isGreen(picture.pixelColor(152, 41))) << picture.pixelColor(152, 41).name().toStdString();
    EXPECT_TRUE(isRed(picture.pixelColor(298, 41))) << picture.pixelColor(298, 41).name().toStdString();
    // The playback line at the centre of bar 250.
    EXPECT_TRUE(isCyan(picture.pixelColor(375, 5))) << picture.pixelColor(375, 5).name().toStdString();
    // A tick at second 1 under the bars, none at second 0.
    EXPECT_FALSE(near(picture.pixelColor(150, 262), background, 10));
    EXPECT_TRUE(near(picture.pixelColor(0, 262), background, 10));

    // The widget paints the same layers where it is shown.
    EXPECT_TRUE(isCyan(image.pixelColor(375, 5)));
    EXPECT_TRUE(isOrange(image.pixelColor(750, 15)));
}

TEST_F(WaveformViewTest, TranslationShowsText1AndFallsBackToTheText) {
    addRows({{1, 1000, 3000, "Hello", {}, "Bonjour"}, {2, 4000, 6000, "World"}});
    load(tenSeconds());
    settle();
    show();
    WaveformCanvasScene scene = view->scene();
    const QImage text = paint(scene);
    scene.showTranslation = true;
    const QImage translated = paint(scene);
    // The first row changes, the second (no translation) does not.
    EXPECT_NE(text.copy(150, 0, 300, 34), translated.copy(150, 0, 300, 34));
    EXPECT_EQ(text.copy(600, 0, 300, 34), translated.copy(600, 0, 300, 34));
    view->setShowTranslateText(true);
    EXPECT_TRUE(view->scene().showTranslation);
}

TEST_F(WaveformViewTest, BadInputDrawsNothingOrWhatItCanWithoutError) {
    const QList<RSubtitle> rows = addRows({{1, 50000, 52000, "Past the end"}, {2, 1000, 2000, "In range"}});
    load(tenSeconds());
    settle();
    show();
    WaveformCanvasScene scene = view->scene();
    QImage blank(1000, int(scene.height()), QImage::Format_ARGB32);
    blank.fill(background);

    for (double zoom : {0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        WaveformCanvasScene bad = scene;
        bad.zoom = zoom;
        EXPECT_EQ(paint(bad), blank) << zoom;
    }
    const QList<float> none;
    WaveformCanvasScene empty = scene;
    empty.values = &none;
    EXPECT_EQ(paint(empty), blank);

    // A drag of a row that is gone, a playback time past the end, a paint
    // beyond the content: drawn without error.
    WaveformCanvasScene odd = scene;
    odd.drag.isDragging = true;
    odd.drag.draggedSubtitleIndex = 7;
    odd.playerSeconds = 1e12;
    EXPECT_NE(paint(odd), blank);
    EXPECT_EQ(paint(scene, 1000, 50000), blank);
    EXPECT_TRUE(scene.rows->size() == 2);
}

TEST_F(WaveformViewTest, ScreenshotsAreDecodedOnceAndTakeTheFirstOnesWidthWhileTheSettingAndVideoAllowThem) {
    load(QByteArray(1000, '\0')); // no bars behind the images
    updateProject([](RProject& p) { p.scenes = {1.0, 2.0, 3.0}; });
    vm->reloadRecords();
    const QString scenes = QDir(projectFolderPath(project.projectId)).filePath("scene");
    writeFile(scenes + "/0.png", png(40, 20, Qt::red));    // twice as wide as high: 120 wide
    writeFile(scenes + "/1.png", "not an image");          // skipped
    writeFile(scenes + "/2.png", png(20, 20, Qt::yellow)); // square, drawn 120 wide all the same
    show();
    EXPECT_FALSE(view->scene().showSceneCuts); // the setting is off
    SettingsStore::write(SettingsKey::waveform_scene_cut_control, true);
    QCoreApplication::processEvents();
    ASSERT_TRUE(view->waveformSceneCutControl()); // told at once
    WaveformCanvasScene scene = view->scene();
    ASSERT_TRUE(scene.showSceneCuts);

    const QImage first = paint(scene);
    const double top = scene.height() - 60;
    const int y = int(top + 30);
    EXPECT_TRUE(isOrange(first.pixelColor(int(barCentreAt(100)), y)));
    EXPECT_TRUE(isRed(first.pixelColor(int(barCentreAt(100)) + 100, y)));
    // The square screenshot stretched to 120: yellow 100 points on.
    const QColor stretched = first.pixelColor(int(barCentreAt(300)) + 100, y);
    EXPECT_TRUE(stretched.red() > 200 && stretched.green() > 200 && stretched.blue() < 80)
        << stretched.name().toStdString();
    // The undecodable file is skipped: the line only.
    EXPECT_TRUE(near(first.pixelColor(int(barCentreAt(200)) + 30, y), background, 5));
    const qint64 decodes = images.decodeCount();
    EXPECT_EQ(decodes, 3);
    paint(scene);
    EXPECT_EQ(images.decodeCount(), decodes); // cached by path and modification time
    writeFile(scenes + "/0.png", png(60, 20, Qt::red));
    QFile(scenes + "/0.png").setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
    paint(scene);
    EXPECT_EQ(images.decodeCount(), decodes + 1);

    // Media without video shows no scene cuts.
    updateProject([](RProject& p) { p.isNoVideoStream = true; });
    vm->reloadRecords();
    EXPECT_FALSE(view->scene().showSceneCuts);
    SettingsStore::write(SettingsKey::waveform_scene_cut_control, false);
}

TEST_F(WaveformViewTest, RowThumbnailsShowOnTheWaveformOnlyWhenTheTaskSaysSo) {
    const QList<RSubtitle> rows = addRows({{1, 1000, 2000, "A"}, {2, 3000, 4000, "B"}});
    writeRow(rows[0].id, [](RSubtitle& r) { r.thumbnail = true; });
    writeRow(rows[1].id, [](RSubtitle& r) {
        r.thumbnail = true;
        r.erased = true;
    });
    load(QByteArray(1000, '\0'));
    settle();
    const QString folder = QDir(projectFolderPath(project.projectId)).filePath("thumbnails");
    for (const RSubtitle& row : vm->subtitles())
        writeFile(folder + "/" + row.thumbnailFileName(), png(20, 20, Qt::green));
    show();
    EXPECT_FALSE(view->scene().showThumbnails);
    updateTask([](RTask& t) { t.thumbnailShowIn = ThumbnailShowIn::waveform; });
    vm->reloadRecords();
    const WaveformCanvasScene scene = view->scene();
    ASSERT_TRUE(scene.showThumbnails);
    const QImage picture = paint(scene);
    const int y = int(scene.height() - 30);
    EXPECT_TRUE(isGreen(picture.pixelColor(160, y))) << picture.pixelColor(160, y).name().toStdString();
    EXPECT_TRUE(near(picture.pixelColor(460, y), background, 5)); // the erased row has none
}

TEST_F(WaveformViewTest, TheViewFollowsThePlaybackLineInJumpsAndHoldsStillWhileTheCanvasIsDragged) {
    load(QByteArray(60000, char(60))); // 10 minutes
    vm->currentPlayerTime = 200.005;
    show();
    WaveformCanvas& canvas = *view->canvas();
    // Loaded: the first check 0.3 s on scrolls without testing, the line 6 % from the left.
    EXPECT_TRUE(QTest::qWaitFor([&] { return settledAt(canvas, 30000.5 - 60); }, kWindowWaitMs));
    EXPECT_NEAR(canvas.scrollOffset(), 30000.5 - 60, 1);
    EXPECT_NEAR(view->lastScrollPosition(), 30000.5 / 89999.5, 1e-9);

    // Not far enough: stays.
    raiseScrollMark(203);
    EXPECT_FALSE(canvas.isGliding());
    // Far and at the edge, but the canvas is dragged: stays.
    WaveformDragState drag;
    drag.isCanvasDragging = true;
    view->setDragState(drag);
    raiseScrollMark(206);
    EXPECT_FALSE(canvas.isGliding());
    view->setDragState({});
    raiseScrollMark(206.005);
    EXPECT_TRUE(canvas.isGliding());
    EXPECT_TRUE(QTest::qWaitFor([&] { return settledAt(canvas, 30900.5 - 60); }, kWindowWaitMs));
    EXPECT_NEAR(canvas.scrollOffset(), 30900.5 - 60, 1);

    // A zoom step animates, then the line is brought to 6 % again.
    waveform->nextZoomLevel();
    EXPECT_EQ(view->lastScrollPosition(), 0);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return view->drawnZoom() == 2.0 && settledAt(canvas, 20600 * 3 + 1 - 60); }, kWindowWaitMs));
    EXPECT_DOUBLE_EQ(view->drawnZoom(), 2.0);
    EXPECT_NEAR(canvas.contentWidth(), 179999, 1e-6);
    EXPECT_NEAR(canvas.scrollOffset(), 20600 * 3 + 1 - 60, 1);

    // A manual scroll to the start: the next check scrolls without testing.
    canvas.horizontalScrollBar()->setValue(0);
    EXPECT_EQ(view->lastScrollPosition(), 0);
    raiseScrollMark(206.005);
    EXPECT_TRUE(canvas.isGliding());
    EXPECT_TRUE(QTest::qWaitFor([&] { return settledAt(canvas, 20600 * 3 + 1 - 60); }, kWindowWaitMs));
    EXPECT_NEAR(canvas.scrollOffset(), 20600 * 3 + 1 - 60, 1);
    // A manual scroll elsewhere is the shared position.
    canvas.horizontalScrollBar()->setValue(int(canvas.scrollRange() / 2));
    EXPECT_NEAR(view->lastScrollPosition(), 0.5, 1e-3);
}

TEST_F(WaveformViewTest, SettingsChangedElsewhereShowAtOnceAndDenoiseResetsTheScrollPosition) {
    load(QByteArray(60000, char(60)));
    vm->currentPlayerTime = 100;
    show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->lastScrollPosition() > 0; }, kWindowWaitMs));
    SettingsStore::write(SettingsKey::waveform_scroll_sensitivity, 10.0);
    SettingsStore::write(SettingsKey::waveform_dragable, true);
    SettingsStore::write(SettingsKey::color_scheme_light, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->waveformScrollSensitivity(), 10.0);
    EXPECT_TRUE(view->waveformDragable());
    EXPECT_TRUE(view->themeLight());
    EXPECT_TRUE(view->scene().lightScheme);
    SettingsStore::write(SettingsKey::waveform_denoise, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->lastScrollPosition(), 0);
    EXPECT_TRUE(view->waveformDenoise());
}
