// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/Colours.h"
#include "platform/settings/SettingsStore.h"
#include "velkkit/KitSettingsKeys.h"

#include <gtest/gtest.h>

namespace {

struct Rgba {
    int r, g, b, a;
};

// Channels are compared as whole bytes from 0 to 255. The label goes into each failure message,
// since the line number here is the same for every table row.
void expectColor(const QColor& color, Rgba expected, const char* label) {
    EXPECT_EQ(color.red(), expected.r) << label;
    EXPECT_EQ(color.green(), expected.g) << label;
    EXPECT_EQ(color.blue(), expected.b) << label;
    EXPECT_EQ(color.alpha(), expected.a) << label;
}

// The two readers disagree on purpose-built inputs. NSColor reads the text as one number, so "FFF"
// is 0x000FFF, giving 0, 15, 255, and text it cannot read, a leading space included, gives black.
// Its alpha argument is held between 0 and 1: 1.5 gives 255, -0.2 gives 0, and 0.5 rounds to 128.
TEST(Colours, HexReadersOfBothKinds) {
    struct Case {
        const char* text;
        double alpha;
        Rgba expected;
    } widgetCases[] = {
        {"#FF8000", 1, {255, 128, 0, 255}},
        {"FF8000", 1, {255, 128, 0, 255}},
        {"80FF0000", 0.5, {255, 0, 0, 128}},
        {"FFF", 1, {0, 15, 255, 255}},
        {"#", 1, {0, 0, 0, 255}},
        {"", 1, {0, 0, 0, 255}},
        {"12G456", 1, {0, 0, 0, 255}},
        {" FF8000", 1, {0, 0, 0, 255}},
        {"#FFFFFF", 1.5, {255, 255, 255, 255}},
        {"#FFFFFF", -0.2, {255, 255, 255, 0}},
    };
    for (const auto& c : widgetCases)
        expectColor(NSColor::fromHex(QString::fromUtf8(c.text), c.alpha), c.expected, c.text);

    // Color trims the text and goes by its length. Three digits are doubled, so FFF is white, and
    // eight digits start with alpha. Five digits fit no form and give a nearly clear colour, with
    // alpha 1 out of 255.
    struct ViewCase {
        const char* text;
        Rgba expected;
    } viewCases[] = {
        {"#FFF", {255, 255, 255, 255}},
        {"  #336699 ", {0x33, 0x66, 0x99, 255}},
        {"80FF0000", {255, 0, 0, 128}},
        {"ABCDE", {1, 1, 0, 1}},
    };
    for (const auto& c : viewCases)
        expectColor(Color::fromHex(QString::fromUtf8(c.text)), c.expected, c.text);
}

TEST(Colours, TextWriters) {
    // Bytes are truncated: 127/255 of a full byte writes 7F, and a transparency
    // of 1 - 128/255 writes 7F too.
    const QColor grey(127, 127, 127);
    const QColor halfRed(255, 0, 0, 127);
    const QColor red(255, 0, 0);
    // ASS text starts with transparency, the reverse of alpha, and then runs blue, green, red, so
    // opaque red is 00 0000FF. The NSColor writer closes the text with "&" and the Color writer
    // does not. A red of 0.999 is 254.7 of 255 and is cut to FE.
    struct Case {
        QString text;
        const char* expected;
    } cases[] = {
        {NSColor::hexText(grey), "#7F7F7F"},
        {NSColor::argbHexText(halfRed), "#7FFF0000"},
        {NSColor::assText(red), "&H000000FF&"},
        {NSColor::assText(QColor(255, 0, 0, 128)), "&H7F0000FF&"},
        {Color::assText(red), "&H000000FF"},
        {Color::assText(QColor::fromRgbF(0, 0, 1, 0.5)), "&H7FFF0000"},
        {Color::assText(QColor::fromRgbF(0.999, 0, 0, 1)), "&H000000FE"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, QString::fromUtf8(c.expected));
}

// The reader has to accept both ASS endings and hex with or without alpha. As alpha is compared
// after hexText too, that writer must keep it for a translucent colour, though opaque grey gets
// six digits. One step of difference is allowed because the writers truncate.
TEST(Colours, TextsWrittenByOneRoutineReadBackInTheOther) {
    const QColor colours[] = {QColor::fromRgbF(1, 0, 0, 0.5), QColor(0x33, 0x66, 0x99), QColor(10, 200, 30, 77)};
    for (const QColor& colour : colours) {
        const QColor viaHex = Color::fromHex(NSColor::hexText(colour));
        const QColor viaArgb = Color::fromHex(NSColor::argbHexText(colour));
        const QColor viaWidgetAss = Color::fromAssText(NSColor::assText(colour));
        const QColor viaViewAss = Color::fromAssText(Color::assText(colour));
        for (const QColor& back : {viaHex, viaArgb, viaWidgetAss, viaViewAss}) {
            EXPECT_NEAR(back.red(), colour.red(), 1);
            EXPECT_NEAR(back.green(), colour.green(), 1);
            EXPECT_NEAR(back.blue(), colour.blue(), 1);
            EXPECT_NEAR(back.alpha(), colour.alpha(), 1);
        }
    }
    // Written and read again, a text stays the same text instead of drifting a step each time.
    const QString halfClear = QStringLiteral("&H7F102030");
    EXPECT_EQ(Color::assText(Color::fromAssText(halfClear)), halfClear);
    EXPECT_EQ(Color::assText(Color::fromAssText(Color::assText(Color::fromAssText(halfClear)))), halfClear);
    expectColor(Color::fromAssText(QStringLiteral("&H000000FF")), {255, 0, 0, 255}, "opaque red");
    // Transparency 0x80 is 128, which leaves an alpha of 255 - 128 = 127.
    expectColor(Color::fromAssText(QStringLiteral("&H80FF0000")), {0, 0, 255, 127}, "half blue");
    // Empty or unreadable ASS text gives a fully clear colour, unlike the hex reader of NSColor,
    // which falls back to opaque black.
    EXPECT_EQ(Color::fromAssText(QString()).alpha(), 0);
    EXPECT_EQ(Color::fromAssText(QStringLiteral("&Hzz")).alpha(), 0);
}

TEST(Colours, AdjustingAndBlending) {
    // The amount is subtracted from each channel and not multiplied: 0.5 becomes 0.3 and 1.0
    // becomes 0.8, while 0.1 stops at 0. The tolerance covers QColor's 16-bit channel storage.
    const QColor darker = NSColor::darker(QColor::fromRgbF(0.1, 0.5, 1.0), 0.2);
    EXPECT_NEAR(darker.redF(), 0.0, 1e-4);
    EXPECT_NEAR(darker.greenF(), 0.3, 1e-4);
    EXPECT_NEAR(darker.blueF(), 0.8, 1e-4);
    // Black whitened by 0.25 reaches 0.5, so the amount is not simply added to the channel.
    const QColor whitened = NSColor::whitened(QColor::fromRgbF(0, 0, 0), 0.25);
    EXPECT_NEAR(whitened.redF(), 0.5, 1e-4);
    EXPECT_EQ(NSColor::fromRGB(0x336699, 1), QColor(0x33, 0x66, 0x99));
}

TEST(Colours, AppearanceNames) {
    using namespace NSAppearance;
    // The flag asks for the dark form when true. The vibrant and high-contrast families keep their
    // kind when switched, while an unknown name falls back to aqua even if dark is asked for.
    EXPECT_EQ(variantName(vibrantLight(), true), vibrantDark());
    EXPECT_EQ(variantName(QStringLiteral("NSAppearanceNameAccessibilityHighContrastDarkAqua"), false),
              QStringLiteral("NSAppearanceNameAccessibilityHighContrastAqua"));
    EXPECT_EQ(variantName(QStringLiteral("Other"), true), aqua());
    EXPECT_TRUE(isDark(darkAqua()));
    EXPECT_FALSE(isDark(aqua()));
}

TEST(Colours, SwitchingColoursFollowTheApplicationsLook) {
    // Both colours are made before the setting is written, which proves that resolved() reads it
    // at each call. Code that keeps the resolved QColor would miss a later switch.
    const SchemeColor colour = NSColor::fromLightHexDark(QStringLiteral("#FFFFFF"), QColor(Qt::black));
    const SchemeColor muted = Color::mutedBackground();
    SettingsStore::write(SettingsKey::color_scheme_light, true);
    EXPECT_EQ(colour.resolved(), QColor(Qt::white));
    EXPECT_EQ(muted.resolved(), QColor(0xCC, 0xCC, 0xCC));
    SettingsStore::write(SettingsKey::color_scheme_light, false);
    EXPECT_EQ(colour.resolved(), QColor(Qt::black));
    EXPECT_EQ(muted.resolved(), QColor(Qt::black));
}

} // namespace
