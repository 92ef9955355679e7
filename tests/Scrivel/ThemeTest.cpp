// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/DefaultTheme.h"
#include "scrivel/HighlightName.h"

#include <gtest/gtest.h>

namespace {

using namespace Scrivel;

TEST(ThemeTest, CaptureNamesFallBackToTheirMostSpecificKnownPrefix) {
    const std::pair<const char*, std::optional<HighlightName>> cases[] = {
        {"variable.builtin", HighlightName::variableBuiltin},
        {"variable.builtin.this", HighlightName::variableBuiltin},
        {"constant.builtin.boolean", HighlightName::constantBuiltin},
        {"function.method", HighlightName::function},
        {"keyword.operator", HighlightName::keyword},
        {"punctuation.bracket", HighlightName::punctuation},
        {"string..special", HighlightName::string},
        {"variable", std::nullopt},
        {"constant", std::nullopt},
        {"...", std::nullopt},
        {"", std::nullopt},
        {"Keyword", std::nullopt},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(highlightNameFromCaptureName(QString::fromLatin1(name)), expected) << name;
    EXPECT_FALSE(highlightNameFromRawValue("punctuation.bracket"));
    EXPECT_EQ(rawValue(HighlightName::variableBuiltin), "variable.builtin");
}

TEST(ThemeTest, TheDefaultThemeColoursAndBoldsByName) {
    for (Appearance appearance : {Appearance::light, Appearance::dark}) {
        const DefaultTheme theme(appearance);
        EXPECT_TRUE(theme.textColor.isValid());
        EXPECT_EQ(theme.selectedLinesGutterBackgroundColor, theme.gutterBackgroundColor);
        EXPECT_EQ(theme.textColorFor("comment.line.double-slash"),
                  EditorResources::colour("theme_comment", appearance));
        EXPECT_EQ(theme.textColorFor("keyword..x"), EditorResources::colour("theme_keyword", appearance));
        EXPECT_FALSE(theme.textColorFor("variable"));
        EXPECT_FALSE(theme.textColorFor("variable.parameter"));
        EXPECT_FALSE(theme.textColorFor("plain.text"));
        EXPECT_FALSE(theme.textColorFor("tag"));
        EXPECT_EQ(theme.fontTraits("keyword.function"), FontTraits{FontTraits::bold});
        EXPECT_TRUE(theme.fontTraits("function").isEmpty());
        EXPECT_TRUE(theme.font.fixedPitch());
        EXPECT_EQ(theme.font.pointSizeF(), 12);
    }
    EXPECT_NE(DefaultTheme(Appearance::light).textColor, DefaultTheme(Appearance::dark).textColor);
    EXPECT_GT(screenHairlineWidth(), 0);
}

TEST(ThemeTest, TraitsAndTextsOfTheEditor) {
    const FontTraits both{FontTraits::bold, FontTraits::italic};
    EXPECT_EQ(both.rawValue(), 3);
    EXPECT_TRUE(FontTraits{FontTraits::bold}.isSubset(both));
    EXPECT_TRUE((both - FontTraits{FontTraits::bold}).contains(FontTraits::italic));
    EXPECT_TRUE(FontTraits{FontTraits::bold}.isDisjoint(FontTraits{FontTraits::italic}));
    EXPECT_EQ(EditorResources::cutMenuTitle(), "Cut");
    EXPECT_EQ(EditorResources::copyMenuTitle(), "Copy");
    EXPECT_EQ(EditorResources::pasteMenuTitle(), "Paste");
    EXPECT_EQ(EditorResources::typingUndoActionName(), "Typing");
    EXPECT_EQ(EditorResources::text("no.such.key", "100%% done"), "100% done");
}

} // namespace
