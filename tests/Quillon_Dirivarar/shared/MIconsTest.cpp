#include "shared/MIcons.h"

#include <QApplication>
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

TEST(MIconsTest, EverySymbolOfTheTableIsDrawnFromTheIconTheme) {
    for (const auto& [symbol, names] : MIcons::themeIconNames())
        EXPECT_FALSE(MIcons::symbolIcon(symbol).isNull()) << symbol.toStdString();
    for (const auto& row : MIcons::fileTypeIcons())
        EXPECT_FALSE(MIcons::symbolPixmap(row.symbol, 14, QColor("#" + row.colour)).isNull()) << row.key.toStdString();
}

TEST(MIconsTest, SmallIconsAreTwelveHighAndFileIconsTakeTheirWidth) {
    QWidget host;
    for (QLabel* icon : {MIcons::infoIcon(&host), MIcons::helpIcon(&host), MIcons::settingsIcon(&host),
                         MIcons::warningIcon(&host), MIcons::contextVisibleIcon(&host)}) {
        EXPECT_EQ(icon->pixmap().height(), 12) << icon->objectName().toStdString();
        EXPECT_EQ(icon->height(), 12);
    }
    QLabel* file = MIcons::fileTypeIcon("/m/a.mp3", false, 18, &host);
    EXPECT_EQ(file->width(), 18);
    EXPECT_EQ(file->property("iconColour").toString(), "ac4142");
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
