// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/DefaultTheme.h"
#include "scrivel/views/NavigationService.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace {

using namespace Scrivel;

constexpr auto navigationForward = TextDirection::forward;
constexpr auto navigationBackward = TextDirection::backward;

// A document with its line controllers; lines are laid out in `width` the
// first time a service needs their rows. With the default width every line
// is one row.
class NavigationTest : public testing::Test {
protected:
    TextDocument document;
    LineControllerStorage storage{document, std::make_shared<InvisibleCharacterConfiguration>()};
    double width = 100000;
    NavigationLayoutWidth layoutWidth = [this] { return width; };

    void setText(const QString& text) {
        storage.removeAllLineControllers();
        document.stringView->setString(text);
        document.lines().rebuildLines();
    }
    StringTokenizer tokenizer() { return StringTokenizer(document, storage, layoutWidth); }
    // Wide enough for about `characters` characters of the editor's font.
    static double widthOf(int characters) {
        return QFontMetricsF(DefaultTheme().font).horizontalAdvance(QString(characters, u'a')) + 1;
    }
    // The rows of a line, as the services see them.
    QList<LineFragment> rowsOf(qint64 row) {
        LineController& controller = storage.lineController(document.lines().line(row));
        if (controller.typesetter().constrainingWidth <= 0)
            controller.typesetter().constrainingWidth = width;
        return controller.typesetLineFragments();
    }
};

// ---- Words and characters ---------------------------------------------------

TEST_F(NavigationTest, WordMovesStopAtWordStartsAndEnds) {
    setText(QStringLiteral("abc_def ghi"));
    struct Case {
        qint64 from;
        qint64 count;
        TextDirection direction;
        qint64 expected;
    };
    const Case cases[] = {
        {0, 1, navigationForward, 3},   {3, 1, navigationForward, 7},   {7, 1, navigationForward, 11},
        {11, 1, navigationForward, 11}, {1, 1, navigationForward, 3},   {0, 2, navigationForward, 7},
        {11, 1, navigationBackward, 8}, {8, 1, navigationBackward, 4},  {6, 1, navigationBackward, 4},
        {4, 1, navigationBackward, 0},  {0, 1, navigationBackward, 0},  {11, 3, navigationBackward, 0},
        {-5, 1, navigationForward, 3},  {99, 1, navigationBackward, 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tokenizer().wordBoundary(c.from, c.count, c.direction), c.expected)
            << "from " << c.from << " count " << c.count
            << (c.direction == navigationForward ? " forward" : " backward");
}

TEST_F(NavigationTest, WordTestsTakeWholeCharactersAndUnicodeCategories) {
    // A combining accent belongs to its word; an emoji and an underscore do not.
    const QString text = QStringLiteral("cafe\u0301 \U0001F600x9_\U0001D400");
    setText(text);
    EXPECT_TRUE(isWordEnd(text, 5));
    EXPECT_FALSE(isWordEnd(text, 4)); // between the e and its accent
    EXPECT_FALSE(isWordStart(text, 4));
    EXPECT_TRUE(isWordStart(text, 8));  // x after the emoji
    EXPECT_TRUE(isWordEnd(text, 10));   // 9 before the underscore
    EXPECT_TRUE(isWordStart(text, 11)); // a mathematical bold A, a surrogate pair
    EXPECT_FALSE(isWordStart(text, 12));
    EXPECT_TRUE(isWordEnd(text, 13));
    EXPECT_FALSE(isWordStart(text, 13));
    EXPECT_FALSE(isWordEnd(text, 0));
    EXPECT_FALSE(isWordStart(text, -1));
    EXPECT_FALSE(isWordEnd(text, 99));
    EXPECT_EQ(tokenizer().wordBoundary(0, 1, navigationForward), 5);
    EXPECT_EQ(tokenizer().wordBoundary(5, 1, navigationForward), 10);
    EXPECT_EQ(tokenizer().wordBoundary(13, 1, navigationBackward), 11);
    EXPECT_TRUE(tokenizer().isWordBoundary(8, navigationBackward));
    EXPECT_FALSE(tokenizer().isWordBoundary(8, navigationForward));
}

TEST_F(NavigationTest, CharacterStepsNeverStopInsideACharacter) {
    // a, a surrogate pair, b, CR LF, c, a family emoji (three people joined
    // by zero-width joiners, 8 units), d.
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    setText(QStringLiteral("a\U0001F600b\r\nc") + family + QStringLiteral("d"));
    NavigationService navigation(document, storage, layoutWidth);
    struct Case {
        qint64 from;
        qint64 count;
        TextDirection direction;
        qint64 expected;
    };
    const Case cases[] = {
        {0, 1, navigationForward, 1},   {1, 1, navigationForward, 3},   {3, 1, navigationBackward, 1},
        {4, 1, navigationForward, 6},   {6, 1, navigationBackward, 4},  {7, 1, navigationForward, 15},
        {15, 1, navigationBackward, 7}, {0, 2, navigationForward, 3},   {0, 1, navigationBackward, 0},
        {16, 1, navigationForward, 16}, {15, 1, navigationForward, 16}, {1, 1, navigationBackward, 0},
        {3, 40, navigationForward, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(navigation.characterStep(c.from, c.count, c.direction), c.expected)
            << "from " << c.from << " count " << c.count
            << (c.direction == navigationForward ? " forward" : " backward");

    EXPECT_EQ(tokenizer().composedCharacter(7), family);
    EXPECT_EQ(tokenizer().composedCharacter(10), family);
    EXPECT_EQ(tokenizer().composedCharacter(5), QStringLiteral("\r\n"));
    EXPECT_EQ(tokenizer().composedCharacter(2), QStringLiteral("\U0001F600"));
    EXPECT_FALSE(tokenizer().composedCharacter(16));
    EXPECT_FALSE(tokenizer().composedCharacter(-1));
}

TEST_F(NavigationTest, CharactersOfVeryLongLinesAreFoundAwayFromTheirEdges) {
    // Far from any line break the character is looked up in a window of the line.
    QString text(2000, u'x');
    text.insert(1000, QStringLiteral("e\u0301\u0302"));
    setText(text);
    NavigationService navigation(document, storage, layoutWidth);
    EXPECT_EQ(tokenizer().composedCharacter(1001), QStringLiteral("e\u0301\u0302"));
    EXPECT_EQ(navigation.characterStep(1000, 1, navigationForward), 1003);
    EXPECT_EQ(navigation.characterStep(1003, 1, navigationBackward), 1000);
    EXPECT_EQ(tokenizer().wordBoundary(1500, 1, navigationForward), text.size());
}

// ---- Paragraphs and rows ----------------------------------------------------

TEST_F(NavigationTest, ParagraphBoundariesAreTheLineBreaks) {
    setText(QStringLiteral("\nab"));
    EXPECT_EQ(tokenizer().paragraphBoundary(3, navigationBackward), 1);
    EXPECT_EQ(tokenizer().paragraphBoundary(1, navigationBackward), 1);
    EXPECT_EQ(tokenizer().paragraphBoundary(0, navigationBackward), 0);
    EXPECT_EQ(tokenizer().paragraphBoundary(0, navigationForward), 0);
    EXPECT_EQ(tokenizer().paragraphBoundary(1, navigationForward), 3);

    setText(QStringLiteral("ab\r\ncd\ref"));
    EXPECT_EQ(tokenizer().paragraphBoundary(6, navigationBackward), 4);
    EXPECT_EQ(tokenizer().paragraphBoundary(9, navigationBackward), 7);
    EXPECT_EQ(tokenizer().paragraphBoundary(1, navigationForward), 2);
    EXPECT_EQ(tokenizer().paragraphBoundary(4, navigationForward), 6);
    EXPECT_EQ(tokenizer().paragraphBoundary(9, navigationForward), 9);
    EXPECT_EQ(tokenizer().paragraphBoundary(-3, navigationForward), -3);
    EXPECT_EQ(tokenizer().paragraphBoundary(50, navigationBackward), 7);
}

TEST_F(NavigationTest, LineFragmentBoundariesOfUnwrappedLines) {
    setText(QStringLiteral("abc\ndef\n"));
    EXPECT_EQ(tokenizer().lineFragmentBoundary(1, navigationForward), 3);
    EXPECT_EQ(tokenizer().lineFragmentBoundary(3, navigationForward), 3);
    EXPECT_EQ(tokenizer().lineFragmentBoundary(5, navigationBackward), 4);
    EXPECT_EQ(tokenizer().lineFragmentBoundary(4, navigationForward), 7);
    EXPECT_EQ(tokenizer().lineFragmentBoundary(0, navigationBackward), 0);
    // The empty last line is one empty row.
    EXPECT_EQ(tokenizer().lineFragmentBoundary(8, navigationBackward), 8);
    EXPECT_FALSE(tokenizer().lineFragmentBoundary(-1, navigationBackward));
    EXPECT_FALSE(tokenizer().lineFragmentBoundary(9, navigationForward));
}

TEST_F(NavigationTest, WrappedRowsHaveTheirOwnBoundariesAndTripleClick) {
    width = widthOf(7);
    setText(QStringLiteral("xy\naaaa bbbb cccc dddd\nz"));
    const QList<LineFragment> rows = rowsOf(1);
    ASSERT_GE(rows.size(), 3);
    const qint64 lineStart = 3;
    const LineFragment& middle = rows.at(1);
    ASSERT_GT(middle.visibleRange.length, 1);
    const qint64 inMiddle = lineStart + middle.visibleRange.location + 1;

    EXPECT_EQ(tokenizer().lineFragmentBoundary(inMiddle, navigationBackward), lineStart + middle.visibleRange.location);
    // Before the row's last unit, so the caret stays on the row.
    EXPECT_EQ(tokenizer().lineFragmentBoundary(inMiddle, navigationForward), lineStart + middle.end() - 1);
    EXPECT_EQ(tokenizer().lineFragmentBoundary(lineStart + rows.last().visibleRange.location, navigationForward),
              lineStart + 19);

    SelectionService selection(document, storage, layoutWidth);
    EXPECT_EQ(selection.rangeForTripleClick(inMiddle),
              (Utf16Range{lineStart + middle.visibleRange.location, middle.length()}));
    // The last row carries the line break.
    const LineFragment& last = rows.last();
    EXPECT_EQ(selection.rangeForTripleClick(lineStart + 18),
              (Utf16Range{lineStart + last.visibleRange.location, 20 - last.visibleRange.location}));

    // Down and up by rows inside the wrapped line keep the offset in the row.
    NavigationService navigation(document, storage, layoutWidth);
    const qint64 inFirst = lineStart + 2;
    EXPECT_EQ(navigation.verticalMove(inFirst, 1, navigationForward), lineStart + middle.visibleRange.location + 2);
    EXPECT_EQ(navigation.verticalMove(inFirst, 1, navigationBackward), inFirst);
    navigation.resetLineMemory();
    EXPECT_EQ(navigation.verticalMove(1, 1, navigationForward), lineStart + 1);
    EXPECT_EQ(navigation.verticalMove(1, qint64(rows.size()), navigationForward), lineStart + 19 + 2);
}

// ---- Vertical moves ---------------------------------------------------------

TEST_F(NavigationTest, VerticalMovesKeepTheColumnAcrossAShortLine) {
    setText(QStringLiteral("0123456789abcdef\nxy\n0123456789abcdef"));
    NavigationService navigation(document, storage, layoutWidth);
    EXPECT_EQ(navigation.verticalMove(10, 1, navigationForward), 19);
    EXPECT_EQ(navigation.verticalMove(19, 1, navigationForward), 30);
    EXPECT_EQ(navigation.verticalMove(30, 1, navigationBackward), 19);
    EXPECT_EQ(navigation.verticalMove(19, 1, navigationBackward), 10);
    // Beyond the first line: 0; beyond the last: the end of the text.
    EXPECT_EQ(navigation.verticalMove(10, 1, navigationBackward), 0);
    navigation.resetLineMemory();
    EXPECT_EQ(navigation.verticalMove(10, 3, navigationForward), 36);

    // A new run starts from the location given.
    navigation.resetLineMemory();
    EXPECT_EQ(navigation.verticalMove(18, 1, navigationForward), 21);
    EXPECT_EQ(navigation.lineNavigationLocationService().previousOperation(),
              (StatefulLineNavigationLocationFactory::MoveOperation{18, {1}, 21}));
}

TEST_F(NavigationTest, UpAfterPressingDownOnTheLastLineMovesAtOnce) {
    setText(QStringLiteral("0123456789\n0123456789"));
    NavigationService navigation(document, storage, layoutWidth);
    EXPECT_EQ(navigation.verticalMove(15, 1, navigationForward), 21);
    EXPECT_EQ(navigation.verticalMove(21, 1, navigationForward), 21);
    EXPECT_EQ(navigation.verticalMove(21, 1, navigationForward), 21);
    EXPECT_EQ(navigation.verticalMove(21, 1, navigationBackward), 15);
    EXPECT_EQ(navigation.verticalMove(15, 1, navigationBackward), 4);
}

TEST_F(NavigationTest, VerticalMovesLandOnWholeCharactersAndOnTheEmptyLastLine) {
    setText(QStringLiteral("abcd\n\U0001F600\U0001F600\nxyz\n"));
    NavigationService navigation(document, storage, layoutWidth);
    // Offset 1 would fall inside the first emoji.
    EXPECT_EQ(navigation.verticalMove(1, 1, navigationForward), 5);
    navigation.resetLineMemory();
    EXPECT_EQ(navigation.verticalMove(12, 1, navigationForward), 14);
    navigation.resetLineMemory();
    EXPECT_EQ(navigation.verticalMove(14, 1, navigationBackward), 10);
    navigation.resetLineMemory();
    EXPECT_EQ(navigation.verticalMove(14, 2, navigationBackward), 5);

    // An empty line in the middle is one row too.
    setText(QStringLiteral("ab\n\ncd"));
    navigation.resetLineMemory();
    EXPECT_EQ(navigation.verticalMove(1, 1, navigationForward), 3);
    EXPECT_EQ(navigation.verticalMove(3, 1, navigationForward), 5);
}

TEST_F(NavigationTest, VerticalMovesLayOutLinesNeverShown) {
    setText(QStringLiteral("abc\ndef\nghi"));
    // Without a width to lay out in, a line never shown has no rows: the
    // caret on one stays, and a move passes over one to the next line shown.
    NavigationService unlaid(document, storage, {});
    EXPECT_EQ(unlaid.verticalMove(1, 1, navigationForward), 1);
    unlaid.resetLineMemory();
    for (const qint64 row : {0, 2})
        storage.lineController(document.lines().line(row)).typesetter().constrainingWidth = width;
    EXPECT_EQ(unlaid.verticalMove(1, 1, navigationForward), 9);
    unlaid.resetLineMemory();
    EXPECT_EQ(unlaid.verticalMove(9, 1, navigationBackward), 1);

    // With one, every line walked through is laid out and landed on.
    storage.removeAllLineControllers();
    NavigationService navigation(document, storage, layoutWidth);
    EXPECT_EQ(navigation.verticalMove(1, 1, navigationForward), 5);
    EXPECT_EQ(navigation.verticalMove(5, 1, navigationForward), 9);
    EXPECT_EQ(navigation.verticalMove(9, 1, navigationBackward), 5);
    EXPECT_EQ(storage.count(), 3);
}

TEST_F(NavigationTest, VerticalMovesOnAnEmptyOrChangedText) {
    setText(QString());
    NavigationService navigation(document, storage, layoutWidth);
    EXPECT_EQ(navigation.verticalMove(0, 1, navigationForward), 0);
    EXPECT_EQ(navigation.verticalMove(0, 1, navigationBackward), 0);
    navigation.resetLineMemory();
    EXPECT_EQ(navigation.verticalMove(-3, 1, navigationBackward), -3);

    // A run that started beyond the text as it is now starts again.
    setText(QStringLiteral("0123456789\n0123456789"));
    navigation.resetLineMemory();
    EXPECT_EQ(navigation.verticalMove(20, 1, navigationBackward), 9);
    setText(QStringLiteral("ab\ncd"));
    EXPECT_EQ(navigation.verticalMove(4, 1, navigationBackward), 1);
}

// ---- Extending the selection ------------------------------------------------

TEST_F(NavigationTest, ExtendingByStepsMovesTheEdgeAwayFromTheOrigin) {
    setText(QStringLiteral("0123456789\nabc_def ghi"));
    SelectionService selection(document, storage, layoutWidth);
    using G = SelectionStepGranularity;

    const Utf16Range back = selection.extendedRange(Utf16Range{5, 0}, G::character, navigationBackward);
    EXPECT_EQ(back, (Utf16Range{4, 1}));
    EXPECT_EQ(selection.selectionOrigin, 5);
    EXPECT_EQ(selection.extendedRange(back, G::character, navigationForward), (Utf16Range{5, 0}));

    // Up past the first line from the end of (5, 2): the end passes the
    // start, and the length turns negative.
    selection.selectionOrigin = 5;
    const Utf16Range up = selection.extendedRange(Utf16Range{5, 2}, G::line, navigationBackward);
    EXPECT_EQ(up, (Utf16Range{5, -5}));
    EXPECT_EQ(selection.extendedRange(up, G::character, navigationForward), (Utf16Range{5, -4}));

    // Words from a caret, then back: the end moves both ways.
    const Utf16Range word = selection.extendedRange(Utf16Range{11, 0}, G::word, navigationForward);
    EXPECT_EQ(word, (Utf16Range{11, 3}));
    const Utf16Range twoWords = selection.extendedRange(word, G::word, navigationForward);
    EXPECT_EQ(twoWords, (Utf16Range{11, 7}));
    EXPECT_EQ(selection.extendedRange(twoWords, G::word, navigationBackward), (Utf16Range{11, 4}));
    // The start moves while the end sits on the origin.
    selection.selectionOrigin = 18;
    EXPECT_EQ(selection.extendedRange(Utf16Range{15, 3}, G::word, navigationBackward), (Utf16Range{11, 7}));
}

TEST_F(NavigationTest, LineExtensionsHoldTheirColumnUntilAnotherStep) {
    setText(QStringLiteral("0123456789abcdef\nxy\n0123456789abcdef"));
    SelectionService selection(document, storage, layoutWidth);
    using G = SelectionStepGranularity;
    Utf16Range range = selection.extendedRange(Utf16Range{10, 0}, G::line, navigationForward);
    EXPECT_EQ(range, (Utf16Range{10, 9}));
    range = selection.extendedRange(range, G::line, navigationForward);
    EXPECT_EQ(range, (Utf16Range{10, 20}));
    // A character step ends the run: the next line move starts from the edge.
    range = selection.extendedRange(range, G::character, navigationBackward);
    EXPECT_EQ(range, (Utf16Range{10, 19}));
    EXPECT_FALSE(selection.lineNavigationLocationService().previousOperation());
    range = selection.extendedRange(range, G::line, navigationBackward);
    EXPECT_EQ(range, (Utf16Range{10, 9}));
}

TEST_F(NavigationTest, ExtendingToBoundaries) {
    setText(QStringLiteral("ab cd\nef gh"));
    SelectionService selection(document, storage, layoutWidth);
    using B = SelectionBoundary;
    EXPECT_EQ(selection.extendedRange(Utf16Range{7, 0}, B::document, navigationForward), (Utf16Range{7, 4}));
    EXPECT_EQ(selection.extendedRange(Utf16Range{7, 0}, B::document, navigationBackward), (Utf16Range{0, 7}));
    EXPECT_EQ(selection.extendedRange(Utf16Range{7, 0}, B::paragraph, navigationBackward), (Utf16Range{6, 1}));
    EXPECT_EQ(selection.extendedRange(Utf16Range{1, 0}, B::paragraph, navigationForward), (Utf16Range{1, 4}));
    EXPECT_EQ(selection.extendedRange(Utf16Range{7, 0}, B::line, navigationForward), (Utf16Range{7, 4}));
    EXPECT_EQ(selection.extendedRange(Utf16Range{7, 0}, B::word, navigationBackward), (Utf16Range{6, 1}));
    // The end of (2, 5) is the edge away from the origin 2: it moves to its
    // row's start.
    selection.selectionOrigin = 2;
    EXPECT_EQ(selection.extendedRange(Utf16Range{2, 5}, B::line, navigationBackward), (Utf16Range{2, 4}));
    // No row beyond the text: unchanged.
    EXPECT_EQ(selection.extendedRange(Utf16Range{40, 0}, B::line, navigationForward), (Utf16Range{40, 0}));
    // A boundary extension ends a run of line extensions.
    selection.extendedRange(Utf16Range{1, 0}, SelectionStepGranularity::line, navigationForward);
    EXPECT_TRUE(selection.lineNavigationLocationService().previousOperation());
    selection.extendedRange(Utf16Range{1, 6}, B::word, navigationForward);
    EXPECT_FALSE(selection.lineNavigationLocationService().previousOperation());
}

// ---- Clicks -----------------------------------------------------------------

TEST_F(NavigationTest, DoubleClickSelections) {
    struct Case {
        const char16_t* text;
        qint64 location;
        Utf16Range expected;
    };
    const Case cases[] = {
        {u"hello world", 0, {0, 5}}, // the first letter: only that word
        {u"hello world", 8, {6, 5}},
        {u"abc_def", 3, {3, 1}}, // the underscore on its own
        {u"abc_def", 4, {4, 3}},
        {u"a   b", 2, {1, 3}}, // a run of three spaces
        {u"a \tb", 1, {1, 1}}, // spaces do not take a tab along
        {u"a\t\tb", 2, {1, 2}},
        {u"(a(b)c)", 0, {0, 7}}, // the outer block with a nested one
        {u"(a(b)c)", 2, {2, 3}},
        {u"(a(b)c)", 6, {0, 7}},
        {u"(ab)", 3, {0, 4}},  // the partner at 0
        {u"ab)", 2, {0, 3}},   // no partner: from 0
        {u"(ab", 0, {0, 3}},   // unmatched: to the end
        {u"x(", 1, {1, 1}},    // a bracket in the last position
        {u"(a]b)", 0, {0, 5}}, // other kinds are not counted
        {u"{a[b}c]", 0, {0, 5}},
        {u"ab", 2, {2, 0}}, // the end of the text
        {u"ab", -1, {-1, 0}},
        {u"", 0, {0, 0}},
        {u"ab\ncd", 2, {2, 1}},   // a line break
        {u"ab\r\ncd", 2, {2, 2}}, // CR LF whole
        {u"ab\r\ncd", 3, {2, 2}},
        {u"a+b", 1, {1, 1}},
        {u"a\U0001F600b", 1, {1, 2}},   // an emoji whole
        {u"x\u00A0\u00A0y", 1, {1, 2}}, // no-break spaces are white space too
    };
    for (const Case& c : cases) {
        setText(QString::fromUtf16(c.text));
        SelectionService selection(document, storage, layoutWidth);
        EXPECT_EQ(selection.rangeForDoubleClick(c.location), c.expected)
            << QString::fromUtf16(c.text).toStdString() << " at " << c.location;
    }
}

TEST_F(NavigationTest, TripleClickOutsideTheTextSelectsNothing) {
    setText(QStringLiteral("abc\ndef"));
    SelectionService selection(document, storage, layoutWidth);
    EXPECT_EQ(selection.rangeForTripleClick(1), (Utf16Range{0, 4}));
    EXPECT_EQ(selection.rangeForTripleClick(7), (Utf16Range{4, 3}));
    EXPECT_EQ(selection.rangeForTripleClick(8), (Utf16Range{8, 0}));
    EXPECT_EQ(selection.rangeForTripleClick(-1), (Utf16Range{-1, 0}));
}

} // namespace
