// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/ImageKit.h"
#include "velkkit/URLExt.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Vertical stripes: each (end x, colour) fills from the previous end.
QImage stripes(int width, int height, const QList<QPair<int, QColor>>& bands) {
    // QImage leaves the pixels of a new image uninitialised, so the bands must reach the full
    // width; columns past the last end would hold arbitrary values.
    QImage image(width, height, QImage::Format_ARGB32);
    QPainter painter(&image);
    int start = 0;
    for (const auto& [end, colour] : bands) {
        // Ends are exclusive: {100, blue}, {300, red} paints columns 0 to 99 blue and 100 to 299
        // red.
        painter.fillRect(start, 0, end - start, height, colour);
        start = end;
    }
    return image;
}

// One band ending at the width, so every pixel is opaque.
QImage solid(int width, int height, QColor colour = Qt::red) {
    return stripes(width, height, {{width, colour}});
}

// Transparency needs its own check because QColor built from a pixel value ignores the alpha byte:
// a clear pixel would compare as an opaque colour.
int alphaAt(const QImage& image, int x, int y) {
    return qAlpha(image.pixel(x, y));
}

// A file that can't be opened gives an empty array and a short one gives fewer bytes, so a
// comparison with the expected bytes fails instead of the read.
QByteArray head(const QString& path, int length) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(length) : QByteArray();
}

TEST(ImageKitTest, AspectFitAndFillAreCentred) {
    const QImage source = stripes(400, 200, {{100, Qt::blue}, {300, Qt::red}, {400, Qt::green}});

    // The scale is min(100/400, 100/200) = 0.25, so the picture is 100 x 50 and covers rows 25 to
    // 74. Rows 24 and 75 are the nearest ones outside it.
    const QImage fit = NSImage::resized(source, QSizeF(100, 100), NSImage::ScalingMode::aspectFit);
    ASSERT_EQ(fit.size(), QSize(100, 100));
    EXPECT_EQ(alphaAt(fit, 50, 24), 0); // margin above
    EXPECT_EQ(alphaAt(fit, 50, 75), 0); // margin below
    // The stripe ends shrink to 25, 75 and 100, which puts column 10 in blue and column 50 in red.
    EXPECT_EQ(QColor(fit.pixel(10, 50)), QColor(Qt::blue));
    EXPECT_EQ(QColor(fit.pixel(50, 26)), QColor(Qt::red));

    // Fill draws at (-50, 0) with size 200 x 100: the outer stripes are cut off.
    const QImage fill = NSImage::resized(source, QSizeF(100, 100), NSImage::ScalingMode::aspectFill);
    ASSERT_EQ(fill.size(), QSize(100, 100));
    // At scale 0.5 the red stripe spans 50 to 150, and the shift by -50 moves it to 0 to 100, so
    // it fills the whole result.
    for (const QPoint point : {QPoint(1, 1), QPoint(98, 98), QPoint(50, 50)})
        EXPECT_EQ(QColor(fill.pixel(point)), QColor(Qt::red)) << point.x();

    // The side is the longer one, 300, and the picture keeps its scale: (300 - 100) / 2 = 100
    // clear rows above, then rows 100 to 199 opaque.
    const QImage square = NSImage::squared(solid(300, 100));
    ASSERT_EQ(square.size(), QSize(300, 300));
    EXPECT_EQ(alphaAt(square, 150, 99), 0);
    EXPECT_EQ(alphaAt(square, 150, 100), 255);
    EXPECT_EQ(alphaAt(square, 150, 199), 255);
    EXPECT_EQ(alphaAt(square, 150, 200), 0);

    // A null source stays null; it does not become a clear canvas of the asked size.
    EXPECT_TRUE(NSImage::resized(QImage(), QSizeF(10, 10), NSImage::ScalingMode::aspectFit).isNull());
}

TEST(ImageKitTest, FillScalingRoundsDownAndCropsTheCentre) {
    // The larger ratio, 100/200 = 0.5, decides the scale: 300 x 200 becomes 150 x 100 and the
    // stripe ends move to 20, 130 and 150.
    const QImage source = stripes(300, 200, {{40, Qt::blue}, {260, Qt::red}, {300, Qt::green}});
    const auto filled = NSImage::scaledToFill(source, 100, 100);
    ASSERT_TRUE(filled);
    EXPECT_EQ(filled->size(), QSize(150, 100));

    // Cut from (25, 0, 100, 100) of the 150 x 100 image: neither outer stripe shows.
    for (const auto& cropped :
         {NSImage::filledAndCroppedByDrawing(source, 100, 100), NSImage::filledAndCropped(source, 100, 100)}) {
        // The results are optionals, so this has to stop the test before the dereferences below.
        ASSERT_TRUE(cropped);
        ASSERT_EQ(cropped->size(), QSize(100, 100));
        // The cut takes columns 25 to 124 and red spans 20 to 129, so a cut more than five pixels
        // off centre would show blue or green at one of these two edges.
        EXPECT_EQ(QColor(cropped->pixel(0, 50)), QColor(Qt::red));
        EXPECT_EQ(QColor(cropped->pixel(99, 50)), QColor(Qt::red));
    }
    EXPECT_FALSE(NSImage::scaledToFill(QImage(), 10, 10));
}

TEST(ImageKitTest, CroppingByPixels) {
    const QImage wide = stripes(300, 200, {{100, Qt::blue}, {300, Qt::red}});
    // The side is the shorter one, min(300, 200) = 200.
    const QImage square = NSImage::squareCropped(wide);
    ASSERT_EQ(square.size(), QSize(200, 200));
    EXPECT_EQ(QColor(square.pixel(0, 0)), QColor(Qt::blue)); // the top-left square
    EXPECT_EQ(NSImage::squareCropped(solid(200, 200)).size(), QSize(200, 200));

    // The rectangle starts beyond the 300 x 200 source. The result still has the asked size, with
    // clear pixels where the source has none.
    const QImage outside = NSImage::cropped(wide, 500, 500, 40, 30);
    EXPECT_EQ(outside.size(), QSize(40, 30));
    EXPECT_EQ(alphaAt(outside, 0, 0), 0);

    EXPECT_EQ(NSImage::squareOfShorterSide(wide)->size(), QSize(200, 200));
    EXPECT_EQ(NSImage::pixelSize(wide), QSizeF(300, 200));
}

TEST(ImageKitTest, PointSizeFollowsTheDevicePixelRatio) {
    QImage retina = solid(200, 100);
    // The ratio changes the logical size and leaves the pixels alone: 200 x 100 pixels now read as
    // 100 x 50 points.
    retina.setDevicePixelRatio(2);
    EXPECT_EQ(NSImage::width(retina), 100);
    EXPECT_EQ(NSImage::height(retina), 50);
    EXPECT_EQ(NSImage::pixelSize(retina), QSizeF(200, 100));
    // The target counts pixels of the result: a source with ratio 2 does not double it to 100 x
    // 50.
    EXPECT_EQ(NSImage::resized(retina, 50, 25).size(), QSize(50, 25));
}

TEST(ImageKitTest, PixelFiltersAndOrientation) {
    // Here the result takes exactly the asked size although the proportions differ; the fill
    // variant below keeps 3:2 and overshoots the width.
    EXPECT_EQ(CIImage::scaled(solid(200, 100), 100, 100).size(), QSize(100, 100));
    EXPECT_EQ(CIImage::scaledToFill(solid(300, 200), 100, 100).size(), QSize(150, 100));

    QImage translucent(100, 80, QImage::Format_ARGB32);
    // Alpha 100 of 255 makes the source truly translucent, so the missing alpha channel checked
    // below comes from the blur. The size check shows that the blur adds no border.
    translucent.fill(QColor(255, 0, 0, 100));
    const auto blurred = CIImage::blurred(translucent, 5);
    ASSERT_TRUE(blurred);
    EXPECT_EQ(blurred->size(), QSize(100, 80));
    EXPECT_FALSE(blurred->hasAlphaChannel());

    const QImage pair = stripes(2, 1, {{1, Qt::red}, {2, Qt::green}});
    // A quarter turn to the right brings the left end to the top, so red comes first. The turn to
    // the left brings up green, and passing true there swaps the ends again.
    const QImage right = CIImage::orientedRight(pair, false);
    ASSERT_EQ(right.size(), QSize(1, 2));
    EXPECT_EQ(QColor(right.pixel(0, 0)), QColor(Qt::red));
    const QImage left = CIImage::orientedLeft(pair, false);
    EXPECT_EQ(QColor(left.pixel(0, 0)), QColor(Qt::green));
    EXPECT_EQ(QColor(CIImage::orientedLeft(pair, true).pixel(0, 0)), QColor(Qt::red));

    EXPECT_EQ(QColor(CIImage::inverted(solid(2, 2, Qt::white))->pixel(0, 0)), QColor(Qt::black));

    QImage grey(4, 4, QImage::Format_Grayscale8);
    grey.fill(128);
    EXPECT_EQ(CGImage::convertedToRGB(grey).format(), QImage::Format_RGB32);
    // A NaN side gives no image. With valid sides each one scales by itself: 4 x 4 becomes 8 x 2.
    EXPECT_FALSE(CGImage::resized(grey, std::nan(""), 4));
    EXPECT_EQ(CGImage::resized(grey, 8, 2)->size(), QSize(8, 2));
}

TEST(ImageKitTest, MaskShowsTheImageWhereTheMaskIsBright) {
    // Scaled to 20 x 20, the black half covers columns 0 to 9 and hides the image there. Columns 2
    // and 15 lie well away from the boundary at 10, where scaling may blend the halves.
    const QImage mask = stripes(10, 10, {{5, Qt::black}, {10, Qt::white}});
    const QImage masked = NSImage::masked(solid(20, 20), mask); // mask scaled to 20 high
    ASSERT_EQ(masked.size(), QSize(20, 20));
    EXPECT_EQ(alphaAt(masked, 2, 10), 0);
    EXPECT_EQ(alphaAt(masked, 15, 10), 255);
}

TEST(ImageKitTest, WritersPickTheEncoderByExtension) {
    QTemporaryDir folder;
    const QImage image = solid(8, 8);
    // The explicit lengths keep just the leading signature bytes, which identify the encoder
    // whatever the file is called.
    const QByteArray png("\x89PNG", 4);
    const QByteArray jpeg("\xFF\xD8", 2);
    struct Case {
        const char* name;
        QByteArray magic;
    };
    // The extension is matched without regard to case, and names other than the two JPEG ones get
    // PNG data, even .tif and .webp.
    for (const Case& c :
         {Case{"a.JPG", jpeg}, Case{"b.jpeg", jpeg}, Case{"c.tif", png}, Case{"d.webp", png}, Case{"e.png", png}}) {
        const QString path = folder.filePath(QString::fromLatin1(c.name));
        NSImage::writeImage(image, path, 1.0);
        EXPECT_EQ(head(path, c.magic.size()), c.magic) << c.name;
    }

    const QString written = folder.filePath("w.png");
    NSImage::writePNG(image, written);
    EXPECT_EQ(head(written, 4), png);
    // A try block instead of EXPECT_THROW, since the error's value is compared and not just its
    // type.
    try {
        NSImage::writePNG(QImage(), folder.filePath("none.png"));
        ADD_FAILURE() << "an empty image has no PNG data";
    } catch (const DomainError& error) {
        EXPECT_EQ(error, NSImageExtensionError::unwrappingPNGRepresentationFailed());
    }
    // The failure has to come before the file is created, so no empty file is left behind.
    EXPECT_FALSE(QFile::exists(folder.filePath("none.png")));

    // The factor 0.5 halves both sides, 8 to 4; the size is checked on the file as decoded again.
    CIImage::writeJPG(image, folder.filePath("half.jpg"), 0.5f, 0.8f);
    EXPECT_EQ(QImage(folder.filePath("half.jpg")).size(), QSize(4, 4));

    // Here 0.5 does not touch the dimensions: the image passes through JPEG and keeps 8 x 8.
    EXPECT_EQ(NSImage::rebuildImage(image, URL::BitmapFileType::jpeg, 0.5).size(), QSize(8, 8));
    EXPECT_TRUE(NSImage::pngData(image));
    EXPECT_FALSE(NSImage::pngData(QImage()));
}

TEST(ImageKitTest, UiImagesFromFilesRecordTheirPixelSize) {
    QTemporaryDir folder;
    const QString path = folder.filePath("photo.png");
    ASSERT_TRUE(solid(30, 20).save(path));
    EXPECT_EQ(Image::fromFile(path).size(), QSize(30, 20));
    EXPECT_EQ(URL::imageWidth(path), 30);
    EXPECT_EQ(URL::imageHeight(path), 20);

    // Written and then removed, so the path is well formed but has no file behind it. That reads
    // as a null image and a width of 0, not as an exception.
    const QString gone = folder.filePath("gone.png");
    ASSERT_TRUE(solid(5, 5).save(gone));
    QFile::remove(gone);
    EXPECT_TRUE(Image::fromFile(gone).isNull());
    EXPECT_EQ(URL::imageWidth(gone), 0);
    EXPECT_TRUE(Image::fromFile(std::nullopt).isNull());

    EXPECT_TRUE(Image::fromURLString(QStringLiteral("::not a url")).isNull());
    // Unlike a missing file, a missing kit resource still gives an image that is not null.
    EXPECT_FALSE(Image::kitResource(QStringLiteral("no-such-resource"), QStringLiteral("png")).isNull());

    // Without a source the result is a clear pixmap of the asked size, so a caller's layout keeps
    // its space.
    const QPixmap clear = Image::resized(std::nullopt, 12, 6);
    EXPECT_EQ(clear.size(), QSize(12, 6));
    EXPECT_EQ(qAlpha(clear.toImage().pixel(3, 3)), 0);
    EXPECT_EQ(Image::resized(solid(30, 20), 15, 10).size(), QSize(15, 10));
}

} // namespace
