// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SubtitleStyleSettings.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Export.h"

#include <gtest/gtest.h>

namespace {

using namespace SubtitleStyleSettings;

// Checks the subtitle style settings through the settings store: size stepping, ASS placeholder
// resolution and the commands that replace the ASS format or layout. Most tests run a table of
// cases that writes the keys, calls one function and compares what it returns or stores. The store
// outlives a single test, so the fixture clears the persistent domain before each one, and an
// unwritten key then reads as its default.
class SubtitleStyleTest : public testing::Test {
protected:
    void SetUp() override { UserDefaults::standard().removePersistentDomain(); }
};

TEST_F(SubtitleStyleTest, LargerAndSmallerStepThroughTheirLists) {
    struct Case {
        bool fixed;
        qint64 size;
        double scale;
        bool larger;
        qint64 expectedSize;
        double expectedScale;
    };
    // The flag picks which value may move: fixed steps the size, otherwise the scale. A size off
    // the list, such as 55, stays put both ways, while an odd scale still moves: 1.25 goes up to
    // 1.3 and down to 1.1, as if counted from 1.2.
    const Case cases[] = {
        {true, 60, 1.0, true, 70, 1.0},    {true, 60, 1.0, false, 50, 1.0},  {true, 55, 1.0, true, 55, 1.0},
        {true, 55, 1.0, false, 55, 1.0},   {true, 100, 1.0, true, 100, 1.0}, {true, 10, 1.0, false, 10, 1.0},
        {false, 60, 1.0, true, 60, 1.1},   {false, 60, 1.0, false, 60, 0.9}, {false, 60, 2.0, true, 60, 2.0},
        {false, 60, 0.5, false, 60, 0.5},  {false, 60, 1.04, true, 60, 1.1}, {false, 60, 1.25, true, 60, 1.3},
        {false, 60, 1.25, false, 60, 1.1}, {false, 60, 3.7, true, 60, 3.7},  {false, 60, 3.7, false, 60, 1.9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fixed << ' ' << c.size << ' ' << c.scale << ' ' << c.larger);
        // All three keys are written on every pass, so no case depends on what the one before it
        // left behind.
        SettingsStore::write(SettingsKey::embed_st_font_size_fixed, c.fixed);
        SettingsStore::write(SettingsKey::embed_st_font_size, c.size);
        SettingsStore::write(SettingsKey::embed_st_font_scale, c.scale);
        const bool changed = stepEmbeddedSubtitleSize(c.larger);
        EXPECT_EQ(SettingsStore::read(SettingsKey::embed_st_font_size), c.expectedSize);
        EXPECT_EQ(SettingsStore::read(SettingsKey::embed_st_font_scale), c.expectedScale);
        // The return value must be true exactly when one of the two numbers moved; at the list
        // ends, such as 100 with larger, it is false.
        EXPECT_EQ(changed, c.size != c.expectedSize || c.scale != c.expectedScale);
    }
}

TEST_F(SubtitleStyleTest, AssPlaceholdersResolve) {
    struct Case {
        QString styles;
        double videoWidth;
        QString expected;
    };
    // Width 1920 gives a font size of 60, so FontSize-5 yields 55; 3840 gives 120 and so 115.
    // PlayResY comes from the third argument, whatever the width. An offset too large to parse,
    // another letter case or another operator leaves the placeholder as written.
    const Case cases[] = {
        {"${FontSize-5}", 1920, "55"},
        {"${FontSize-5}", 3840, "115"},
        {"${FontSize}|${FontSize+20}", 1920, "60|80"},
        {"${PlayResY}|${PlayResY-40}", 3000, "1080|1040"},
        {"${FontSize+99999999999999999999}", 1920, "${FontSize+99999999999999999999}"},
        {"${fontsize} $FontSize ${FontSize*2} ${Other}", 1920, "${fontsize} $FontSize ${FontSize*2} ${Other}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resolvedAssStyles(c.styles, assFontSize(c.videoWidth), 1080), c.expected) << c.styles.toStdString();

    const QStringList lines =
        resolvedAssStyles(SettingsStore::read(SettingsKey::previewer_ass_format), 60, 1080).split(u'\n');
    // An assertion that stops the test, because both lines are indexed next.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "Style: ORI,Arial,60,&H00FFFFFF,&H00777777,&H00000000,&H00000000,0,0,0,0,100,100,0,0,1,3,3,2,"
                        "15,15,10,1");
    EXPECT_EQ(lines[1], "Style: TRA,Arial,60,&H00FFFFFF,&H0055060A,&H0055060A,&H00000000,-1,0,0,0,100,100,0,0,1,4.5,"
                        "3,2,15,15,80,1");
}

TEST_F(SubtitleStyleTest, AssReplacementCommands) {
    struct Case {
        PlayerSubtitleLayout layout;
        bool notice;
    };
    const Case cases[] = {{PlayerSubtitleLayout::bottomSrc, true},
                          {PlayerSubtitleLayout::bottomTrans, true},
                          {PlayerSubtitleLayout::bottomTransSrc, false}};
    // The format stays in the store between passes, so the later passes also show that applying it
    // over itself gives the same text.
    for (const auto& c : cases) {
        SettingsStore::write(SettingsKey::player_subtitle_layout, c.layout);
        EXPECT_EQ(applyTopTranslationAssFormat(), c.notice);
        // The stored text keeps its FontSize placeholders; they are filled in only when the styles
        // are resolved.
        EXPECT_EQ(SettingsStore::read(SettingsKey::previewer_ass_format),
                  "Style: ORI,Arial,${FontSize},&H00FFFFFF,&H00777777,&H00000000,&H00000000,0,0,0,0,100,100,0,0,1,3,3,"
                  "2,15,15,20,1\nStyle: TRA,Arial,${FontSize},&H00FFFFFF,&H0055060A,&H0055060A,&H00000000,-1,0,0,0,"
                  "100,100,0,0,1,4.5,3,8,15,15,20,1");
    }
    showBothTextsLayout();
    EXPECT_EQ(SettingsStore::read(SettingsKey::player_subtitle_layout), PlayerSubtitleLayout::bottomSrcTrans);
    // The loop left the replacement format in the store, so the reset has something to undo.
    resetAssFormat();
    EXPECT_EQ(SettingsStore::read(SettingsKey::previewer_ass_format), defaultAssFormat());
}

} // namespace
