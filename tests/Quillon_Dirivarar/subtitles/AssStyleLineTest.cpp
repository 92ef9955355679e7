// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/AssStyleLine.h"
#include "subtitles/SubtitleStylePresets.h"

#include "settings/SubtitleStyleSettings.h"

#include <gtest/gtest.h>

namespace {

using namespace AssStyleLine;

// Checks how one style line of an ASS format text is loaded, edited and saved back without
// disturbing the rest of the text. load finds the line of the target and splits it at its commas
// into an AssStyle, a test sets single fields by their position, and save writes that line into
// the same format text. kOri and kTra are the reference lines, tied to the application's default
// by the first test. The later tests cover the conversions between field texts and numbers or
// colours, and the border colour that follows from a new border size.
const QString kOri = QStringLiteral(
    "Style: ORI,Arial,${FontSize},&H00FFFFFF,&H00777777,&H00000000,&H00000000,0,0,0,0,100,100,0,0,1,3,3,2,15,15,10,1");
// Unlike ORI, this line has a bold of -1, a decimal outline and a calculated placeholder as its
// margin, which are the values a purely whole-number reading would lose.
const QString kTra = QStringLiteral(
    "Style: TRA,Arial,${FontSize},&H00FFFFFF,&H0055060A,&H0055060A,&H00000000,-1,0,0,0,100,100,0,0,1,4.5,"
    "3,2,15,15,${FontSize+20},1");

TEST(AssStyleLineTest, TheDefaultLinesSurviveLoadAndSaveByteForByte) {
    const QString format = SubtitleStyleSettings::defaultAssFormat();
    // Other tests use the default text and the two constants interchangeably, so this must hold
    // first.
    ASSERT_EQ(format, kOri + u'\n' + kTra);
    for (GenASSTarget target : {GenASSTarget::ori, GenASSTarget::tra}) {
        const LoadResult loaded = load(format, target);
        ASSERT_TRUE(loaded.style);
        EXPECT_FALSE(loaded.hadShortLine);
        // Saving an unedited style must return the complete two-line text, not just the target's
        // line.
        EXPECT_EQ(save(format, target, *loaded.style), format);
    }
}

TEST(AssStyleLineTest, TheTranslationLineKeepsItsDecimalOutlineAndPlaceholderMargin) {
    const LoadResult loaded = load(SubtitleStyleSettings::defaultAssFormat(), GenASSTarget::tra);
    ASSERT_TRUE(loaded.style);
    const AssStyle& tra = *loaded.style;
    EXPECT_EQ(tra.field(outline), "4.5");
    EXPECT_EQ(number(tra.field(outline)), 4.5);
    EXPECT_EQ(number(tra.field(shadow)), 3.0);
    EXPECT_EQ(tra.field(marginV), "${FontSize+20}");
    // A placeholder is no number, so number gives nullopt while the field keeps its text for
    // saving.
    EXPECT_EQ(number(tra.field(marginV)), std::nullopt);
    // ASS writes a switched-on flag as -1.
    EXPECT_TRUE(isOn(tra.field(bold)));

    // Bold off: only field 7 of the TRA line changes; ORI and the placeholders stay.
    AssStyle edited = tra;
    edited.set(bold, flagText(false));
    const QString saved = save(SubtitleStyleSettings::defaultAssFormat(), GenASSTarget::tra, edited);
    QString expected = kTra;
    // The colour in front of the flag is part of the pattern, so the replacement can hit only the
    // bold field.
    expected.replace(QStringLiteral("&H00000000,-1,"), QStringLiteral("&H00000000,0,"));
    EXPECT_EQ(saved, kOri + u'\n' + expected);
}

// Each control writes its own field and no other.
TEST(AssStyleLineTest, EditingOneFieldChangesOnlyThatField) {
    const QString format = kOri + u'\n' + kTra;
    const AssStyle ori = *load(format, GenASSTarget::ori).style;
    for (const Field field : kEditedFields) {
        AssStyle edited = ori;
        // No field of kOri is 77, so a write that is lost or lands in the wrong place shows up in
        // the comparison.
        edited.set(field, QStringLiteral("77"));
        const QStringList lines = save(format, GenASSTarget::ori, edited).split(u'\n');
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[1], kTra) << int(field);
        const QStringList before = splitFields(kOri);
        const QStringList after = splitFields(lines[0]);
        ASSERT_EQ(after.size(), before.size());
        // A Field value is also the position in the split line, which lets the loop index be
        // compared with it directly.
        for (int i = 0; i < before.size(); ++i)
            EXPECT_EQ(after[i], i == field ? QStringLiteral("77") : before[i]) << int(field) << " field " << i;
    }
}

TEST(AssStyleLineTest, EmptyFieldsKeepTheirPlaces) {
    // An empty Fontsize: MarginV is still field 21.
    const QString line = QStringLiteral(
        "Style: ORI,Arial,,&H00FFFFFF,&H00777777,&H00000000,&H00000000,0,0,0,0,100,100,0,0,1,3,3,2,15,15,10,1");
    const AssStyle style = *load(line, GenASSTarget::ori).style;
    EXPECT_EQ(style.field(fontSize), "");
    // The two commas after Arial must yield an empty field. If it were dropped, each later field
    // would move down by one and position 21 would read the final 1 instead of the margin 10.
    EXPECT_EQ(style.field(marginV), "10");
    AssStyle edited = style;
    edited.set(marginV, QStringLiteral("50"));
    EXPECT_EQ(save(line, GenASSTarget::ori, edited),
              QString(line).replace(QStringLiteral(",15,15,10,1"), QStringLiteral(",15,15,50,1")));
}

TEST(AssStyleLineTest, BadFormatTextsLoadNothingAndKeepTheirLines) {
    AssStyle style = *load(kOri, GenASSTarget::ori).style;
    // The same style, differing from kOri only in bold, is saved into each case. Where the ORI
    // line can be read, the change appears as -1; elsewhere the text must come back unchanged.
    style.set(bold, QStringLiteral("-1"));
    struct Case {
        const char* name;
        QString format;
        bool loads;
        bool shortLine;
        QString saved; // empty: the format itself
    };
    // Six fields instead of 23: the target line is found but not loaded, which hadShortLine tells
    // apart from a missing line.
    const QString shortOri = QStringLiteral("Style: ORI,Arial,${FontSize},&H00FFFFFF,0,0");
    const Case cases[] = {
        {"no target line", kTra, false, false, {}},
        {"garbage", QStringLiteral("[V4+ Styles]\n;;; ,,,\nStyle ORI nonsense"), false, false, {}},
        {"short line", shortOri + u'\n' + kTra, false, true, {}},
        {"empty", QString(), false, false, {}},
        {"windows line ends", kOri + QStringLiteral("\r\n") + kTra + QStringLiteral("\r\n"), true, false,
         QString(kOri).replace(QStringLiteral(",0,0,0,0,100"), QStringLiteral(",-1,0,0,0,100")) +
             QStringLiteral("\r\n") + kTra + QStringLiteral("\r\n")},
        {"comments around", QStringLiteral("; mine\n") + kOri + QStringLiteral("\nFormat: x"), true, false,
         QStringLiteral("; mine\n") +
             QString(kOri).replace(QStringLiteral(",0,0,0,0,100"), QStringLiteral(",-1,0,0,0,100")) +
             QStringLiteral("\nFormat: x")},
    };
    for (const Case& c : cases) {
        const LoadResult loaded = load(c.format, GenASSTarget::ori);
        EXPECT_EQ(loaded.style.has_value(), c.loads) << c.name;
        EXPECT_EQ(loaded.hadShortLine, c.shortLine) << c.name;
        // save is called even when load found nothing, so it has to leave an unusable format as it
        // is. In the loading cases the line ends and the neighbouring lines also stay.
        EXPECT_EQ(save(c.format, GenASSTarget::ori, style), c.saved.isEmpty() ? c.format : c.saved) << c.name;
    }
}

TEST(AssStyleLineTest, ColourTextsReadAsTheirColourOrClear) {
    // The digits after &H run transparency, blue, green, red, so a final FF is red, and a leading
    // 00 is opaque.
    EXPECT_EQ(colour(QStringLiteral("&H000000FF")), QColor(255, 0, 0));
    EXPECT_EQ(colour(QStringLiteral("&H00FF0000")), QColor(0, 0, 255));
    // Only &H followed by exactly eight hex digits counts. Six or nine digits, a closing & or a
    // leading space give a fully transparent colour instead of an error.
    for (const char* bad : {"", "&H", "&HFF", "&H0000FF", "H00FFFFFF", "&H00FFFFFF&", "&HGG000000", " &H00FFFFFF",
                            "&H00FFFFFF0", "#FFFFFFFF"})
        EXPECT_EQ(colour(QLatin1String(bad)).alpha(), 0) << bad;
}

TEST(AssStyleLineTest, ColoursRoundTripAtEveryOpacity) {
    struct Case {
        double alpha;
        const char* text;
    };
    // The text stores transparency, the reverse of alpha: at 0.5 the alpha byte is 128, and 255 -
    // 128 = 127 is 7F. The red of 128 stands last as 80.
    for (const Case& c : {Case{1.0, "&H0000FF80"}, Case{0.5, "&H7F00FF80"}, Case{0.0, "&HFF00FF80"}}) {
        QColor in(128, 255, 0);
        in.setAlphaF(float(c.alpha));
        const QString text = colourText(in);
        EXPECT_EQ(text, QLatin1String(c.text)) << c.alpha;
        const QColor back = colour(text);
        EXPECT_EQ(colourText(back), text) << c.alpha;
        // Alpha passes through a single byte, so it may come back one step of 1/255 away: 0.5
        // returns as 128/255, about 0.502.
        EXPECT_NEAR(back.alphaF(), c.alpha, 1.0 / 255 + 1e-6) << c.alpha;
        EXPECT_EQ(back.red(), 128);
    }
}

TEST(AssStyleLineTest, NumbersAreDecimalsAndNothingElse) {
    EXPECT_EQ(number("3"), 3.0);
    EXPECT_EQ(number("-1"), -1.0);
    EXPECT_EQ(number("+2"), 2.0);
    EXPECT_EQ(number("4.5"), 4.5);
    for (const char* bad : {"", "${FontSize}", "4,5", "1e3", "abc", " 3"})
        EXPECT_EQ(number(QLatin1String(bad)), std::nullopt) << bad;
}

// The SRT border picker's reaction to a new size.
TEST(SrtBorderColourTest, ANewBorderSizeSetsTheBorderColourAsTheBoxAndOutlineNeed) {
    const QColor clear(0, 0, 0, 0);
    const QColor black(Qt::black);
    const QColor yellow(Qt::yellow);
    // An expected nullopt means that the border colour is left alone, which differs from clear, a
    // colour to be set.
    struct Case {
        qint64 size;
        QColor border;
        QColor background;
        std::optional<QColor> expected;
    };
    const Case cases[] = {
        {10, black, yellow, clear},                                   // the box hides the outline
        {20, black, yellow, clear}, {10, black, clear, std::nullopt}, // no box without a background
        {10, clear, yellow, black}, // no visible border: black, as for any size from 1
        {3, clear, clear, black},   {3, yellow, clear, std::nullopt}, {0, clear, yellow, std::nullopt},
    };
    // With a size of at least 1, a visible border becomes clear over a visible background and
    // stays without one; an invisible border becomes black either way. Size 0 changes nothing.
    for (const Case& c : cases)
        EXPECT_EQ(SubtitleStylePresets::borderColourForSize(c.size, c.border, c.background), c.expected) << c.size;
}

} // namespace
