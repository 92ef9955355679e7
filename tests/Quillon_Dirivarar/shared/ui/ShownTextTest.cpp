// SPDX-License-Identifier: GPL-3.0-or-later
// What of a text goes to a layout, and how much of it a text box edits.
#include "shared/ui/ShownText.h"

#include <QApplication>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

const QString kEllipsis = QString(QChar(0x2026));
// U+1F600, two code units.
const QString kSmile = QString::fromUcs4(U"\U0001F600");

TEST(ShownTextTest, TheHeadStopsAtItsLengthOrLineAndNeverSplitsACharacter) {
    struct Case {
        QString text;
        qsizetype chars;
        qsizetype lines;
        QString head;
    };
    const QList<Case> cases{
        {"short", 10, 0, "short"},
        {"exactly", 7, 0, "exactly"},
        {"a longer text", 8, 0, "a longer" + kEllipsis},
        {"one\ntwo\nthree", 100, 2, "one\ntwo" + kEllipsis},
        {"one\ntwo", 100, 2, "one\ntwo"},
        {"ab" + kSmile + "cd", 3, 0, "ab" + kEllipsis},
        {"ab" + kSmile + "cd", 4, 0, "ab" + kSmile + kEllipsis},
        {"", 5, 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShownText::head(c.text, c.chars, c.lines), c.head) << c.text.toStdString();
}

// A box holds as many characters as its narrowest ones fill: a line of ten
// million is cut to a few thousand, however it wraps, and a short text is
// left whole.
TEST(ShownTextTest, ABoxTakesWhatItsLinesCanHold) {
    const QFontMetrics metrics(QApplication::font());
    const QString line = QStringLiteral("iiii llll ").repeated(1000000);
    const QString shown = ShownText::forBox(line, metrics, 600, 30);
    EXPECT_TRUE(shown.endsWith(kEllipsis));
    EXPECT_LT(shown.size(), 100000);
    // Thirty lines of the narrowest letters fit in it.
    EXPECT_GE(metrics.horizontalAdvance(shown.chopped(1)), 30 * 600);
    EXPECT_EQ(ShownText::forBox(QStringLiteral("a row"), metrics, 600, 30), "a row");
    EXPECT_EQ(ShownText::forBox(QStringLiteral("a\nb\nc\nd"), metrics, 600, 2), "a\nb" + kEllipsis);
}

// A field edits a text up to where one of its lines grows past what it lays
// out at a keystroke; a text of many short lines is edited whole.
TEST(ShownTextTest, AFieldEditsUpToTheFirstOverlongLine) {
    const QString shortLines = QStringLiteral("a short line\n").repeated(100000);
    EXPECT_EQ(ShownText::editableLength(shortLines), shortLines.size());
    const QString overlong = QStringLiteral("x").repeated(50000);
    const QString text = QStringLiteral("first\n") + overlong + QStringLiteral("\nlast");
    const qsizetype held = ShownText::editableLength(text);
    EXPECT_GT(held, 6 + 10000);
    EXPECT_LT(held, 6 + 30000);
    // Not inside a character of two code units.
    const QString smiles = QStringLiteral("x") + kSmile.repeated(30000);
    const qsizetype cut = ShownText::editableLength(smiles);
    EXPECT_LT(cut, smiles.size());
    EXPECT_FALSE(smiles.at(cut - 1).isHighSurrogate());
}

// A page shows a usual answer as it is; one token repeated is cut, and its
// run is broken for the layout only by zero-width spaces, never inside a
// character of two code units.
TEST(ShownTextTest, APageCutsAndBreaksARunWithoutPlacesToBreak) {
    const QString usual = QStringLiteral("An answer of a few words.\nAnd a second line.");
    EXPECT_EQ(ShownText::forPage(usual), usual);
    const QString word(ShownText::pageRunChars(), u'x');
    EXPECT_EQ(ShownText::forPage(word + u' ' + word), word + u' ' + word);

    const QString stuck(2'000'000, u'x');
    const QString shown = ShownText::forPage(stuck);
    EXPECT_TRUE(shown.endsWith(kEllipsis));
    QString withoutBreaks = shown;
    withoutBreaks.remove(QChar(0x200B));
    EXPECT_EQ(withoutBreaks, stuck.left(ShownText::pageChars()) + kEllipsis);
    for (const QString& run : shown.split(QChar(0x200B)))
        EXPECT_LE(run.size(), ShownText::pageRunChars() + 1);
    // A share of a page is cut where it is given, and broken as a page.
    QString share = ShownText::forPage(stuck, 1000);
    // (the ellipsis after the last run counts with it)
    EXPECT_EQ(share.count(QChar(0x200B)), 1000 / ShownText::pageRunChars());
    share.remove(QChar(0x200B));
    EXPECT_EQ(share, stuck.left(1000) + kEllipsis);

    const QString smiles = kSmile.repeated(ShownText::pageRunChars());
    for (const QString& run : ShownText::forPage(smiles).split(QChar(0x200B))) {
        EXPECT_FALSE(run.front().isLowSurrogate());
        EXPECT_FALSE(run.back().isHighSurrogate());
    }
}

} // namespace
