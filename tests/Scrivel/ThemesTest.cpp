// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/themes/Themes.h"
#include "scrivel/themes/OneDarkTheme.h"
#include "scrivel/themes/PlainTextTheme.h"
#include "scrivel/themes/ThemePalette.h"
#include "scrivel/themes/TomorrowNightTheme.h"
#include "scrivel/themes/TomorrowTheme.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <memory>
#include <typeinfo>

namespace {

using namespace Scrivel;

// A colour as the tests expect it: "#rrggbb" and an alpha; no hex for none.
struct ExpectedColour {
    const char* hex = nullptr;
    double alpha = 1;
};

constexpr ExpectedColour kNone{};

void expectColour(const std::optional<QColor>& actual, ExpectedColour expected, const std::string& where) {
    if (!expected.hex) {
        EXPECT_FALSE(actual) << where << " gave " << (actual ? actual->name(QColor::HexArgb).toStdString() : "");
        return;
    }
    ASSERT_TRUE(actual) << where;
    EXPECT_EQ(actual->name(QColor::HexRgb), QLatin1String(expected.hex)) << where;
    EXPECT_NEAR(actual->alphaF(), expected.alpha, 1e-3) << where;
}

// The four themes in one order: Tomorrow Night, One Dark, Tomorrow, plain text.
class ThemesTest : public testing::Test {
protected:
    static constexpr std::array<const char*, 4> kLabels{"TomorrowNight", "OneDark", "Tomorrow", "PlainText"};
    const std::array<std::shared_ptr<EditorTheme>, 4> themes{
        std::make_shared<TomorrowNightTheme>(), std::make_shared<OneDarkTheme>(), std::make_shared<TomorrowTheme>(),
        std::make_shared<PlainTextTheme>()};
};

TEST_F(ThemesTest, HighlightNamesGetThePaletteColourAndKeywordsBold) {
    struct Case {
        const char* name;
        std::array<ExpectedColour, 4> colours;
        bool bold;
    };
    const Case cases[] = {
        {"keyword.control.import", {{{"#b294bb"}, {"#c678dd"}, {"#8959a8"}, kNone}}, true},
        {"keyword", {{{"#b294bb"}, {"#c678dd"}, {"#8959a8"}, kNone}}, true},
        {"variable", {{kNone, kNone, kNone, kNone}}, false},
        {"variable.parameter", {{kNone, kNone, kNone, kNone}}, false},
        {"", {{kNone, kNone, kNone, kNone}}, false},
        {"...", {{kNone, kNone, kNone, kNone}}, false},
        {"variable.builtin.this", {{{"#cc6666"}, {"#e06c75"}, {"#c82829"}, kNone}}, false},
        {"constant.builtin", {{{"#cc6666"}, {"#e06c75"}, {"#c82829"}, kNone}}, false},
        {"tag", {{{"#cc6666", 0.55}, {"#e06c75", 0.75}, {"#c82829", 0.55}, kNone}}, false},
        {"number", {{{"#de935f"}, {"#e5c07b"}, {"#f5871f"}, kNone}}, false},
        {"comment.line", {{{"#969896"}, {"#5c6370"}, {"#8e908c"}, kNone}}, false},
        {"function.method", {{{"#81a2be"}, {"#61afef"}, {"#4271ae"}, kNone}}, false},
        {"property", {{{"#8abeb7"}, {"#56b6c2"}, {"#3e999f"}, kNone}}, false},
        {"string.special", {{{"#b5bd68"}, {"#98c379"}, {"#718c00"}, kNone}}, false},
        {"operator", {{{"#c5c8c6", 0.75}, {"#abb2bf", 0.75}, {"#4d4d4c", 0.75}, kNone}}, false},
        {"punctuation.bracket", {{{"#c5c8c6", 0.75}, {"#abb2bf", 0.75}, {"#4d4d4c", 0.75}, kNone}}, false},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        for (std::size_t i = 0; i < themes.size(); ++i) {
            const std::string where = std::string(kLabels[i]) + " \"" + c.name + "\"";
            expectColour(themes[i]->textColorFor(name), c.colours[i], where);
            EXPECT_EQ(themes[i]->fontTraits(name), c.bold ? FontTraits{FontTraits::bold} : FontTraits()) << where;
            EXPECT_FALSE(themes[i]->fontFor(name)) << where;
            EXPECT_FALSE(themes[i]->shadowFor(name)) << where;
        }
    }
}

TEST_F(ThemesTest, StoredColoursFollowEachPalette) {
    struct Case {
        ExpectedColour background, text, gutterBackground, gutterHairline, selectedLine, selectedLinesGutter,
            pageGuideHairline, pageGuideBackground;
    };
    const std::array<Case, 4> cases{{
        {{"#1d1f21"}, {"#c5c8c6"}, {"#282a2e"}, {"#969896"}, {"#282a2e"}, {"#000000", 0}, {"#c5c8c6"}, {"#282a2e"}},
        {{"#282c34"},
         {"#abb2bf"},
         {"#2c313c"},
         {"#ffffff", 0.1},
         {"#2c313c"},
         {"#000000", 0},
         {"#abb2bf"},
         {"#2c313c"}},
        {{"#ffffff"}, {"#4d4d4c"}, {"#efefef"}, {"#8e908c"}, {"#efefef"}, {"#000000", 0}, {"#4d4d4c"}, {"#efefef"}},
        {{"#ffffff"},
         {"#000000"},
         {"#ffffff"},
         {"#ffffff"},
         {"#000000", 0.07},
         {"#000000", 0.07},
         {"#000000", 0.1},
         {"#000000", 0.06}},
    }};
    for (std::size_t i = 0; i < themes.size(); ++i) {
        const EditorTheme& theme = *themes[i];
        const std::string label = kLabels[i];
        const Case& c = cases[i];
        expectColour(theme.backgroundColor, c.background, label + " background");
        expectColour(theme.textColor, c.text, label + " text");
        expectColour(theme.gutterBackgroundColor, c.gutterBackground, label + " gutter background");
        expectColour(theme.gutterHairlineColor, c.gutterHairline, label + " gutter hairline");
        expectColour(theme.selectedLineBackgroundColor, c.selectedLine, label + " selected line");
        expectColour(theme.selectedLinesGutterBackgroundColor, c.selectedLinesGutter, label + " selected gutter");
        expectColour(theme.pageGuideHairlineColor, c.pageGuideHairline, label + " page guide hairline");
        expectColour(theme.pageGuideBackgroundColor, c.pageGuideBackground, label + " page guide background");

        // The line numbers, invisible characters and marked text are the
        // text colour made translucent; the current line's number is opaque.
        const char* text = c.text.hex;
        const bool plain = i == 3;
        expectColour(theme.lineNumberColor, {text, 0.5}, label + " line number");
        expectColour(theme.selectedLinesLineNumberColor, {text, 1}, label + " selected line number");
        expectColour(theme.invisibleCharactersColor, {text, plain ? 0.5 : 0.7}, label + " invisible characters");
        expectColour(theme.markedTextBackgroundColor, {text, 0.1}, label + " marked text");
        EXPECT_EQ(theme.markedTextBackgroundCornerRadius, 4) << label;

        for (const QFont& font : {theme.font, theme.lineNumberFont}) {
            EXPECT_TRUE(font.fixedPitch()) << label;
            EXPECT_EQ(font.pointSizeF(), 12) << label;
            EXPECT_EQ(font.weight(), QFont::Normal) << label;
        }
    }
}

TEST(ThemesFactoryTest, AnIndexOutsideOneToThreeGivesTomorrowNight) {
    const std::pair<int, const std::type_info*> cases[] = {
        {0, &typeid(TomorrowNightTheme)},
        {1, &typeid(PlainTextTheme)},
        {2, &typeid(OneDarkTheme)},
        {3, &typeid(TomorrowTheme)},
        {4, &typeid(TomorrowNightTheme)},
        {-1, &typeid(TomorrowNightTheme)},
        {INT_MAX, &typeid(TomorrowNightTheme)},
        {INT_MIN, &typeid(TomorrowNightTheme)},
    };
    for (const auto& [index, type] : cases) {
        const std::shared_ptr<EditorTheme> theme = makeEditorTheme(index);
        ASSERT_TRUE(theme) << index;
        EXPECT_EQ(typeid(*theme), *type) << index;
    }
}

TEST(ThemePaletteDeathTest, AMissingTableOrColourStopsTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(ThemePalette(QStringLiteral(":/scrivel/themes/NoSuch.json"), "Themes_ScrivelTomorrowNightTheme", {}),
                 "unable to find bundle named Themes_ScrivelTomorrowNightTheme");

    // A value that is no colour counts as missing.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile table(dir.filePath(QStringLiteral("Broken.json")));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    table.write(R"({"BrokenRed": "#ff0000", "BrokenBlue": "blueish"})");
    table.close();
    EXPECT_DEATH(ThemePalette(table.fileName(), "Themes_Broken", {"BrokenRed", "BrokenGreen"}),
                 "The colour BrokenGreen is missing from Themes_Broken");
    EXPECT_DEATH(ThemePalette(table.fileName(), "Themes_Broken", {"BrokenRed", "BrokenBlue"}),
                 "The colour BrokenBlue is missing from Themes_Broken");
    EXPECT_DEATH(ThemePalette(table.fileName(), "Themes_Broken", {"BrokenRed"}).colour("BrokenAqua"),
                 "The colour BrokenAqua is missing from Themes_Broken");

    ASSERT_TRUE(table.open(QIODevice::WriteOnly | QIODevice::Truncate));
    table.write("[\"#ff0000\"]");
    table.close();
    EXPECT_DEATH(ThemePalette(table.fileName(), "Themes_Broken", {}), "colour table of Themes_Broken");
}

} // namespace
