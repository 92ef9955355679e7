// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/MIcons.h"

#include <QApplication>
#include <QDirIterator>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(MIconsTest, FileTypeRowsByLastExtension) {
    struct Case {
        const char* path;
        bool isStream;
        const char* colour;
        const char* symbol;
    };
    const Case cases[] = {
        {"/m/clip.MOV", false, "71c6b1", "video"},
        {"/m/noext", false, "aa759f", "video"},
        {"", false, "aa759f", "video"},
        {"/m/notes.txt", false, "aa759f", "video"},
        {"/m/archive.tar.gz", false, "aa759f", "video"},
        {"/m/subs.srt", true, "ac4142", "record.circle"},
        {"/m/subs.srt", false, "7bb972", "platter.2.filled.ipad.landscape"},
        {"/m/take.wav", false, "ee9e2e", "speaker.wave.2"},
    };
    for (const Case& c : cases) {
        const auto& row = MIcons::fileTypeIconRow(c.path, c.isStream);
        EXPECT_EQ(row.colour, c.colour) << c.path;
        EXPECT_EQ(row.symbol, c.symbol) << c.path;
    }
    EXPECT_EQ(MIcons::fileTypeIcons().size(), 35u);
}

// How much of the image is drawn, in whole pixels' worth of alpha.
double ink(const QImage& image) {
    double alpha = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            alpha += qAlpha(image.pixel(x, y)) / 255.0;
    return alpha;
}

// Whether every fully opaque pixel has the colour (edges blend into transparency).
bool drawnIn(const QImage& image, const QColor& colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255 && QColor(image.pixel(x, y)).rgb() != colour.rgb())
                return false;
    return true;
}

TEST(MIconsTest, EveryMappedSymbolDrawsAtTheAskedHeightInTheTint) {
    const QColor tint(QStringLiteral("#ac4142"));
    for (const auto& [symbol, file] : MIcons::symbolFiles()) {
        const double aspectRatio = MIcons::symbolAspectRatio(symbol);
        ASSERT_GT(aspectRatio, 0) << symbol.toStdString() << " has no drawing " << file.toStdString();
        for (const int height : {12, 14, 18, 50}) {
            const QImage image = MIcons::symbolPixmap(symbol, height, tint).toImage();
            const std::string where = symbol.toStdString() + " at " + std::to_string(height);
            ASSERT_EQ(image.height(), height) << where;
            EXPECT_EQ(image.width(), qMax(1, qRound(height * aspectRatio))) << where;
            // A quarter of a row's worth of ink at least: even a thin minus sign has more.
            EXPECT_GT(ink(image), height / 4.0) << where << " is blank";
            EXPECT_LT(ink(image), 0.9 * image.width() * image.height()) << where << " is a solid block";
            EXPECT_TRUE(drawnIn(image, tint)) << where;
        }
    }
}

TEST(MIconsTest, EveryDrawingCarriedIsNamedByTheTable) {
    QSet<QString> named;
    for (const auto& [symbol, file] : MIcons::symbolFiles()) {
        named.insert(QStringLiteral(":/symbols/%1.svg").arg(file));
        EXPECT_EQ(MIcons::symbolResource(symbol), QStringLiteral(":/symbols/%1.svg").arg(file));
    }
    int carried = 0;
    QDirIterator files(QStringLiteral(":/symbols"), {QStringLiteral("*.svg")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        ++carried;
        EXPECT_TRUE(named.contains(path)) << path.toStdString() << " is carried but no symbol uses it";
    }
    EXPECT_EQ(carried, named.size());
}

TEST(MIconsTest, UnknownNamesDrawNothing) {
    EXPECT_TRUE(MIcons::symbolResource(QStringLiteral("no.such.symbol")).isEmpty());
    EXPECT_TRUE(MIcons::symbolPixmap(QStringLiteral("no.such.symbol"), 12).isNull());
    EXPECT_TRUE(MIcons::symbolIcon(QStringLiteral("no.such.symbol")).isNull());
    EXPECT_TRUE(MIcons::symbolPixmap(QStringLiteral("trash"), 0).isNull());
}

TEST(MIconsTest, SymbolIconsFitTheAskedSizeInThePaletteColours) {
    const QIcon icon = MIcons::symbolIcon(QStringLiteral("trash"));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.actualSize(QSize(64, 16)), QSize(16, 16));
    EXPECT_EQ(icon.actualSize(QSize(20, 40)), QSize(20, 20));
    const struct {
        QIcon::Mode mode;
        QColor colour;
    } cases[] = {
        {QIcon::Normal, QGuiApplication::palette().color(QPalette::WindowText)},
        {QIcon::Disabled, QGuiApplication::palette().color(QPalette::Disabled, QPalette::WindowText)},
        {QIcon::Selected, QGuiApplication::palette().color(QPalette::HighlightedText)},
    };
    for (const auto& c : cases) {
        const QImage image = icon.pixmap(QSize(32, 32), c.mode).toImage();
        ASSERT_EQ(image.size(), QSize(32, 32)) << c.mode;
        EXPECT_GT(ink(image), 8) << c.mode;
        EXPECT_TRUE(drawnIn(image, c.colour)) << c.mode;
    }
}

TEST(MIconsTest, SmallIconsAreTwelveHighAndFileIconsTakeTheirWidth) {
    QWidget host;
    for (QLabel* icon : {MIcons::infoIcon(&host), MIcons::helpIcon(&host), MIcons::settingsIcon(&host),
                         MIcons::warningIcon(&host), MIcons::contextVisibleIcon(&host)}) {
        EXPECT_EQ(icon->pixmap().height(), 12) << icon->objectName().toStdString();
        EXPECT_EQ(icon->height(), 12);
    }
    for (const float size : {14.0f, 18.0f})
        for (const auto& row : MIcons::fileTypeIcons()) {
            QLabel* file = MIcons::fileTypeIcon(QStringLiteral("/m/a.") + row.key, row.key == "stream", size, &host);
            const std::string where = row.key.toStdString() + " at " + std::to_string(size);
            EXPECT_EQ(file->width(), qRound(size)) << where;
            EXPECT_EQ(file->pixmap().width(), qRound(size)) << where;
            // The file-type drawings are square: as high as they are wide.
            EXPECT_EQ(file->pixmap().height(), qRound(size)) << where;
            EXPECT_EQ(file->property("iconColour").toString(), row.colour) << where;
        }
}

TEST(MIconsTest, InfoIconExplainsOnClick) {
    KInfoIcon icon("Why this matters", 200);
    icon.show();
    QTest::mouseClick(&icon, Qt::LeftButton);
    ASSERT_TRUE(icon.popup());
    auto* text = icon.popup()->findChild<QLabel*>("popupText");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "Why this matters");
    EXPECT_EQ(text->width(), 200);
}

} // namespace
