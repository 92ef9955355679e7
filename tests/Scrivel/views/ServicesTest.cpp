// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/DefaultTheme.h"
#include "scrivel/ts/TreeSitterInternalLanguageMode.h"
#include "scrivel/ts/TreeSitterLanguage.h"
#include "scrivel/views/GutterWidthService.h"
#include "scrivel/views/HighlightedRange.h"
#include "scrivel/views/IndentController.h"
#include "scrivel/views/PageGuideController.h"
#include "scrivel/views/SearchTypes.h"
#include "scrivel/views/TimedUndoManager.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Scrivel;

// ---- Timed undo -------------------------------------------------------------

// A clock the test fires by hand; it counts its starts.
class ServicesTestManualClock : public UndoGroupClock {
public:
    // Nothing is timed here: the interval is only recorded and the callback kept, so a group stays
    // open until the test calls fire() or ends it some other way.
    void start(std::chrono::milliseconds interval, std::function<void()> fire) override {
        ++starts;
        lastInterval = interval;
        m_fire = std::move(fire);
        m_running = true;
    }
    // The callback stays stored after a stop; the running flag alone is what makes a later fire()
    // fail.
    void stop() override { m_running = false; }
    bool isRunning() const override { return m_running; }
    void fire() {
        ASSERT_TRUE(m_running);
        // The flag is cleared before the callback runs, so the clock already reads as stopped
        // inside it. Clearing it afterwards would wipe out a start made by the callback itself.
        m_running = false;
        m_fire();
    }

    int starts = 0;
    std::chrono::milliseconds lastInterval{0};

private:
    std::function<void()> m_fire;
    bool m_running = false;
};

// A text edited the way the view edits: open a group, make the edit, register it.
class TimedUndoManagerTest : public testing::Test {
protected:
    TimedUndoManagerTest() {
        auto owned = std::make_unique<ServicesTestManualClock>();
        // The raw pointer is taken before the move, since owned is null afterwards. The clock
        // belongs to the manager from then on, so this pointer must not be used once the manager
        // is gone.
        clock = owned.get();
        manager = std::make_unique<TimedUndoManager>(std::move(owned));
    }
    // Begins a group but never ends it: closing is left to the clock, to an undo or to an explicit
    // end, which is what lets several calls fall into one group.
    void type(const QString& typed) {
        manager->beginUndoGrouping();
        const QString before = text;
        text += typed;
        const QString after = text;
        // Both closures hold a copy of the whole text, not a difference. Undoing a group therefore
        // has to run its edits backwards: after "a", "b", "c" the text goes through "ab" and "a"
        // to "".
        manager->registerUndoAction([this, before] { text = before; }, [this, after] { text = after; });
    }

    QString text;
    ServicesTestManualClock* clock = nullptr;
    std::unique_ptr<TimedUndoManager> manager;
};

TEST_F(TimedUndoManagerTest, EditsUntilTheClockFiresAreOneGroup) {
    type("a");
    type("b");
    type("c");
    EXPECT_EQ(text, "abc");
    // The second and third edits find the group already open and do not restart the clock, so the
    // interval runs from the first edit of a group, not from the last.
    EXPECT_EQ(clock->starts, 1);
    EXPECT_EQ(clock->lastInterval, std::chrono::milliseconds(1000));
    EXPECT_EQ(manager->groupingLevel(), 1);
    clock->fire();
    EXPECT_EQ(manager->groupingLevel(), 0);

    type("d"); // after the clock fired: a group of its own
    EXPECT_EQ(clock->starts, 2);
    // The group holding "d" is still open, as the clock has not fired a second time. This undo
    // closes it and takes back only "d"; the next one takes back the three earlier edits together.
    manager->undo();
    EXPECT_EQ(text, "abc");
    manager->undo();
    EXPECT_EQ(text, "");
    EXPECT_FALSE(manager->canUndo());
    // The first redo of a registered edit is the one push makes; later ones replay.
    manager->redo();
    EXPECT_EQ(text, "abc");
    manager->redo();
    EXPECT_EQ(text, "abcd");
    EXPECT_FALSE(manager->canRedo());
}

TEST_F(TimedUndoManagerTest, UndoWhileAGroupIsOpenRevertsThatGroup) {
    type("a");
    // Closes the group of "a", so that the undo below has an earlier step that it must leave
    // alone.
    clock->fire();
    type("b");
    type("c");
    EXPECT_TRUE(manager->canUndo());
    manager->undo();
    EXPECT_EQ(text, "a");
    EXPECT_EQ(manager->groupingLevel(), 0);
    // The undo has to stop the clock as well as close the group; otherwise the old start could
    // still fire into a group opened later.
    EXPECT_FALSE(clock->isRunning());
    manager->undo();
    EXPECT_EQ(text, "");
}

TEST_F(TimedUndoManagerTest, NestedBeginsOpenOneGroupAndOneClock) {
    manager->beginUndoGrouping();
    manager->beginUndoGrouping();
    // A begin inside an open group does not nest: the level stays at 1 however many begins follow.
    EXPECT_EQ(manager->groupingLevel(), 1);
    EXPECT_EQ(clock->starts, 1);
    type("a");
    type("b");
    EXPECT_EQ(clock->starts, 1);
    // Four begins have been made by now, two here and two inside type(), yet a single end closes
    // the group. Begins and ends are not counted against each other.
    manager->endUndoGrouping();
    EXPECT_EQ(manager->groupingLevel(), 0);
    EXPECT_FALSE(clock->isRunning());
    EXPECT_EQ(manager->stack().count(), 1);
    manager->undo();
    EXPECT_EQ(text, "");
}

TEST_F(TimedUndoManagerTest, RemovingAllActionsStopsTheClockAndTheNextEditStartsAfresh) {
    type("a");
    // Called while the group of "a" is still open, so the open group has to be dropped along with
    // the finished steps.
    manager->removeAllActions();
    EXPECT_FALSE(clock->isRunning());
    EXPECT_EQ(manager->groupingLevel(), 0);
    EXPECT_FALSE(manager->canUndo());
    type("b");
    EXPECT_EQ(clock->starts, 2);
    EXPECT_EQ(manager->groupingLevel(), 1);
    manager->undo();
    // Removing the actions left the text alone, so "b" was added to "a" and its snapshot from
    // before the edit is "a". The first edit can no longer be undone.
    EXPECT_EQ(text, "a");
    EXPECT_FALSE(manager->canUndo());
}

// A group without edits leaves no empty step; edits replayed by undo and redo
// register nothing; groups carry the action name.
TEST_F(TimedUndoManagerTest, EmptyGroupsReplaysAndNames) {
    manager->beginUndoGrouping();
    manager->endUndoGrouping();
    EXPECT_EQ(manager->stack().count(), 0);
    EXPECT_FALSE(manager->canUndo());

    // The name is set before the group begins and is kept for it. It can be read back only once
    // the group has closed, hence the empty name checked further down.
    manager->setActionName("Typing");
    manager->beginUndoGrouping();
    text = "x";
    manager->registerUndoAction(
        [this] {
            text.clear();
            // Stands for a view that registers every change of its text, even one caused by an
            // undo. Had this call been recorded, the step count or the child count at the end
            // would be more than 1.
            manager->registerUndoAction([] {}, [] {});
        },
        [this] {
            text = "x";
            manager->registerUndoAction([] {}, [] {});
        });
    EXPECT_EQ(manager->undoActionName(), "");
    manager->endUndoGrouping();
    EXPECT_EQ(manager->undoActionName(), "Typing");
    manager->undo();
    manager->redo();
    EXPECT_EQ(text, "x");
    EXPECT_EQ(manager->stack().count(), 1);
    // The group is one command on the stack and each registered edit is a child of it, so one edit
    // gives one child even after an undo and a redo.
    EXPECT_EQ(manager->stack().command(0)->childCount(), 1);
}

TEST(TimedUndoManagerClockTest, TheTimerClosesTheGroup) {
    TimedUndoManager manager;
    // Set before the group begins, because the interval is handed to the clock when it starts.
    // Even with 0 the group does not close at once: the level is still 1 until the event loop
    // runs.
    manager.endGroupingInterval = 0;
    manager.beginUndoGrouping();
    manager.registerUndoAction([] {}, [] {});
    EXPECT_EQ(manager.groupingLevel(), 1);
    // Waiting runs the event loop, without which the timer could not fire. The wait ends as soon
    // as the group closes; the 30 seconds are only an upper limit for slow machines.
    EXPECT_TRUE(QTest::qWaitFor([&] { return manager.groupingLevel() == 0; }, 30000));
    EXPECT_TRUE(manager.canUndo());
}

// ---- Gutter width -----------------------------------------------------------

class GutterWidthServiceTest : public testing::Test {
protected:
    void setLineCount(qint64 count) {
        // A text with n breaks has n + 1 lines, so 10 lines take 9 breaks and 1 line is the empty
        // text. The count must be at least 1.
        document.text().setString(QString(qsizetype(count - 1), QLatin1Char('\n')));
        // Setting the string does not bring the lines up to date, so they are rebuilt before
        // anything reads the count.
        document.lines().rebuildLines();
        ASSERT_EQ(document.lines().lineCount(), count);
    }
    // The expected width: one digit 8 for each character, rounded up to a whole number. It
    // measures in the same way as the service, so the tests can compare for exact equality.
    static double widthOf(qint64 characters, const QFont& font) {
        return std::ceil(QFontMetricsF(font).horizontalAdvance(QString(qsizetype(characters), QLatin1Char('8'))));
    }

    TextDocument document;
    // Holds on to the document above, so it must stay declared after it: members are built in
    // order and destroyed in reverse.
    GutterWidthService service{document};
};

TEST_F(GutterWidthServiceTest, MeasuresTheDigitsOfTheLineCount) {
    struct Case {
        qint64 lines;
        std::optional<qint64> minimum;
        qint64 characters;
    };
    // The larger of the digit count and the minimum wins: 12 lines with a minimum of 3 are
    // measured as three digits, while 1000 lines with the same minimum still get four.
    const Case cases[] = {{1, {}, 1}, {9, {}, 1}, {10, {}, 2}, {99, {}, 2}, {100, {}, 3}, {12, 3, 3}, {1000, 3, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lines << " lines");
        setLineCount(c.lines);
        service.setGutterMinimumCharacterCount(c.minimum);
        EXPECT_EQ(service.lineNumberWidth(), widthOf(c.characters, service.font()));
    }
    // Guards the cases above: with a font in which two digits were no wider than one, they would
    // pass without telling the digit counts apart.
    EXPECT_GT(widthOf(2, service.font()), widthOf(1, service.font()));
}

TEST_F(GutterWidthServiceTest, AnnouncesOnlyChangedWidths) {
    QSignalSpy spy(&service, &GutterWidthService::didUpdateGutterWidth);
    service.gutterLeadingPadding = 3;
    service.gutterTrailingPadding = 4;
    setLineCount(9);
    service.setShowLineNumbers(true);
    // Showing the numbers announces the new width at once, before anything has read it.
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(service.gutterWidth(), widthOf(1, service.font()) + 7);
    // The same read twice on purpose: reading an unchanged width must not announce it again.
    EXPECT_EQ(service.gutterWidth(), widthOf(1, service.font()) + 7);
    service.sendGutterWidthUpdatedIfNeeded();
    EXPECT_EQ(spy.count(), 1);

    // A tenth line is seen on the next read without being told.
    setLineCount(10);
    // Going from 9 to 10 lines adds a digit. The read itself notices this, returns the new width
    // and sends the second signal.
    EXPECT_EQ(service.gutterWidth(), widthOf(2, service.font()) + 7);
    EXPECT_EQ(spy.count(), 2);

    service.setShowLineNumbers(false);
    EXPECT_EQ(spy.count(), 3);
    // A hidden gutter is 0 wide, without even the 3 and 4 of padding.
    EXPECT_EQ(service.gutterWidth(), 0);
    service.setShowLineNumbers(false);
    EXPECT_EQ(spy.count(), 3);
}

TEST_F(GutterWidthServiceTest, AnotherFontIsMeasuredAgain) {
    setLineCount(100);
    service.setShowLineNumbers(true);
    // Read before the spy exists, so the single signal counted below comes from the change of
    // font.
    const double before = service.lineNumberWidth();
    QSignalSpy spy(&service, &GutterWidthService::didUpdateGutterWidth);
    QFont larger = service.font();
    larger.setPointSizeF(larger.pointSizeF() * 3);
    service.setFont(larger);
    EXPECT_EQ(service.lineNumberWidth(), widthOf(3, larger));
    EXPECT_GT(service.lineNumberWidth(), before);
    EXPECT_EQ(spy.count(), 1);
}

// ---- Highlighted ranges -----------------------------------------------------

class HighlightedRangeTest : public testing::Test {
protected:
    // The rows start at 0, 6 and 12 and, with their breaks, are 6, 6 and 3 long, so the text ends
    // at 15. The expected pieces below rest on these numbers.
    HighlightedRangeTest() { setText("hello\nworld\nxyz"); }
    void setText(const QString& text) {
        document.text().setString(text);
        document.lines().rebuildLines();
    }
    // Pieces are stored by line id, not by row, so the row is looked up in the current lines each
    // time.
    QList<HighlightedRangeFragment> fragments(qint64 row) const {
        return service.fragments(document.lines().line(row)->id);
    }

    TextDocument document;
    HighlightedRangeService service{document};
    const QColor red{Qt::red};
    const QColor blue{Qt::blue};
};

TEST_F(HighlightedRangeTest, RangesAreCutIntoPiecesPerLine) {
    using Pieces = QList<HighlightedRangeFragment>;
    struct Case {
        const char* name;
        QList<HighlightedRange> ranges;
        // Needs one entry for each of the three rows, an empty one where no piece is expected,
        // since the loop reads it by row.
        QList<Pieces> perRow;
    };
    // A piece's position counts from the start of its line, and its two flags tell whether it
    // holds the range's start and end. The range {3, 6} runs from 3 to 9: row 0 gives {3, 3} with
    // the start, and row 1, which begins at 6, gives {0, 3} with the end. The range {13, 40} is
    // cut to {1, 2} on row 2 and lacks the end flag, as its end lies beyond the text.
    const Case cases[] = {
        {"two characters, the break and three of the next line",
         {{"a", {3, 6}, red, 2}},
         {{{{3, 3}, true, false, red, 2}}, {{{0, 3}, false, true, red, 2}}, {}}},
        {"inside one line", {{"a", {1, 2}, red}}, {{{{1, 2}, true, true, red, 0}}, {}, {}}},
        {"two on one line keep the array's order",
         {{"a", {4, 1}, red}, {"b", {0, 2}, blue}},
         {{{{4, 1}, true, true, red, 0}, {{0, 2}, true, true, blue, 0}}, {}, {}}},
        {"a whole middle line with its break", {{"a", {6, 6}, red}}, {{}, {{{0, 6}, true, true, red, 0}}, {}}},
        {"length 0", {{"a", {3, 0}, red}}, {{}, {}, {}}},
        {"before the text", {{"a", {-4, 2}, red}}, {{}, {}, {}}},
        {"past the text's end", {{"a", {13, 40}, red}}, {{}, {}, {{{1, 2}, true, false, red, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service.setHighlightedRanges(c.ranges);
        for (qint64 row = 0; row < 3; ++row)
            EXPECT_EQ(fragments(row), c.perRow.at(row)) << "row " << row;
        // Clearing the ranges must leave no entries behind, not even empty ones, and each case
        // then starts from nothing.
        service.setHighlightedRanges({});
        EXPECT_TRUE(service.highlightedRangeFragmentsPerLine().isEmpty());
    }
}

TEST_F(HighlightedRangeTest, AnEqualArrayRebuildsNothing) {
    // The result tells whether the pieces were rebuilt.
    EXPECT_TRUE(service.setHighlightedRanges({{"a", {1, 2}, red, 2}}));
    const LineNodeID oldLine = document.lines().line(0)->id;
    // New lines (new ids), and only the corner radius differs: nothing is rebuilt.
    setText("hello\nworld\nxyz");
    // Ranges compare equal when only the radius differs, so the whole new array is dropped: the
    // stored radius stays 2 and the pieces stay under the old line's id, where the new line does
    // not find them.
    EXPECT_FALSE(service.setHighlightedRanges({{"a", {1, 2}, red, 9}}));
    EXPECT_EQ(service.highlightedRanges().at(0).cornerRadius, 2);
    EXPECT_EQ(service.fragments(oldLine).size(), 1);
    EXPECT_TRUE(fragments(0).isEmpty());
    // Replacing the text rebuilds from the current ranges.
    service.invalidateHighlightedRangeFragments();
    EXPECT_TRUE(service.fragments(oldLine).isEmpty());
    EXPECT_EQ(fragments(0), (QList<HighlightedRangeFragment>{{{1, 2}, true, true, red, 2}}));
    // Unlike the radius, the color takes part in the comparison, so this array counts as new and
    // the pieces are rebuilt.
    EXPECT_TRUE(service.setHighlightedRanges({{"a", {1, 2}, blue, 2}}));
    EXPECT_EQ(fragments(0).at(0).color, blue);
}

TEST_F(HighlightedRangeTest, PiecesClipToARowOfTheLine) {
    service.setHighlightedRanges({{"a", {1, 3}, red}});
    const LineNodeID line = document.lines().line(0)->id;
    using Pieces = QList<HighlightedRangeFragment>;
    // The second argument is a row's start and length within the line. The range covers 1 to 4, so
    // the row from 0 to 2 gets one character and the start flag.
    EXPECT_EQ(service.fragments(line, {0, 2}), (Pieces{{{1, 1}, true, false, red, 0}}));
    // The clipped piece still counts from the start of the line, not of the row: it is {2, 2}, not
    // {0, 2}.
    EXPECT_EQ(service.fragments(line, {2, 4}), (Pieces{{{2, 2}, false, true, red, 0}}));
    // This row begins exactly where the range ends. Touching is not overlapping, so there is no
    // empty piece.
    EXPECT_EQ(service.fragments(line, {4, 2}), Pieces{});
}

TEST(HighlightedRangeValueTest, EqualityAndDescription) {
    const HighlightedRange range{"id", {5, 3}, Qt::red, 4};
    EXPECT_EQ(range.debugDescription(), "[HighightedRange range={5, 3}]");
    EXPECT_EQ(range, (HighlightedRange{"id", {5, 3}, Qt::red, 0}));
    EXPECT_NE(range, (HighlightedRange{"other", {5, 3}, Qt::red, 4}));
    EXPECT_NE(range, (HighlightedRange{"id", {5, 3}, Qt::blue, 4}));
    const HighlightedRangeFragment piece{{0, 1}, true, true, Qt::red, 4};
    // Pieces do compare their radius, unlike the ranges they are cut from.
    EXPECT_NE(piece, (HighlightedRangeFragment{{0, 1}, true, true, Qt::red, 0}));
    EXPECT_NE(piece, (HighlightedRangeFragment{{0, 1}, true, false, Qt::red, 4}));
}

TEST(HighlightedRangeNavigationTest, NextAndPreviousFollowTheTextAndLoopWhenAsked) {
    HighlightedRangeNavigationController navigation;
    // Out of text order on purpose; the empty one is never chosen.
    navigation.highlightedRanges = {
        {"c", {10, 1}, Qt::red}, {"a", {0, 2}, Qt::red}, {"b", {5, 3}, Qt::red}, {"e", {20, 0}, Qt::red}};
    const auto id = [](const std::optional<HighlightedRange>& range) { return range ? range->id : QString("none"); };
    // Starts as true so that the check below proves the call writes false and does not just leave
    // the variable alone.
    bool looped = true;
    // With no selection, next means the first range in the text and previous the last one that is
    // not empty: c at 10, not e at 20.
    EXPECT_EQ(id(navigation.nextRange(&looped)), "a");
    EXPECT_FALSE(looped);
    EXPECT_EQ(id(navigation.previousRange()), "c");

    navigation.selectedRange = Utf16Range{5, 3};
    EXPECT_EQ(id(navigation.nextRange()), "c");
    EXPECT_EQ(id(navigation.previousRange()), "a");
    navigation.selectedRange = Utf16Range{6, 0}; // a caret inside b
    // The range around the caret is skipped both ways: b runs from 5 to 8, so next is c at 10 and
    // previous is a, which ends at 2.
    EXPECT_EQ(id(navigation.nextRange()), "c");
    EXPECT_EQ(id(navigation.previousRange()), "a");

    navigation.selectedRange = Utf16Range{10, 1};
    // Only the empty e lies after c, and without looping that means there is no next range.
    EXPECT_EQ(id(navigation.nextRange()), "none");
    navigation.selectedRange = Utf16Range{0, 2};
    EXPECT_EQ(id(navigation.previousRange()), "none");

    navigation.loopRanges = true;
    // The selection is still a, the first range, so going back wraps round to c and reports it.
    EXPECT_EQ(id(navigation.previousRange(&looped)), "c");
    EXPECT_TRUE(looped);
    navigation.selectedRange = Utf16Range{10, 1};
    EXPECT_EQ(id(navigation.nextRange(&looped)), "a");
    EXPECT_TRUE(looped);

    navigation.highlightedRanges.clear();
    // Looping is still on here; with no ranges to wrap to, the answer is none.
    EXPECT_EQ(id(navigation.nextRange()), "none");
    EXPECT_EQ(id(navigation.previousRange()), "none");
}

// ---- Indentation ------------------------------------------------------------

class ServicesTestIndentDelegate : public IndentControllerDelegate {
public:
    // Only records the request. The document keeps its text, so each expectation is about what the
    // controller asks for, not about an edited result.
    void indentControllerReplaceText(Utf16Range range, const QString& text) override {
        replacements.append({range, text});
    }
    void indentControllerSelectRange(Utf16Range range) override { selections.append(range); }
    void indentControllerDidUpdateTabWidth() override { ++tabWidthUpdates; }

    QList<std::pair<Utf16Range, QString>> replacements;
    QList<Utf16Range> selections;
    int tabWidthUpdates = 0;
};

class IndentControllerTest : public testing::Test {
protected:
    IndentControllerTest() { controller.delegate = &delegate; }
    // The text, in JavaScript or in plain text.
    void setText(const QString& text, bool javaScript) {
        document.text().setString(text);
        document.lines().rebuildLines();
        if (javaScript)
            document.languageMode = makeInternalLanguageMode(TreeSitterLanguageMode(TreeSitterLanguage::javaScript()),
                                                             document.stringView, document.lineManager);
        else
            document.languageMode = std::make_shared<PlainTextInternalLanguageMode>();
        // Comes last, as the parser needs the text, its lines and the language mode to be in place
        // already.
        document.languageMode->parseText(text);
    }

    TextDocument document;
    IndentController controller{document};
    ServicesTestIndentDelegate delegate;
};

TEST_F(IndentControllerTest, DeletingBackwardsTakesAWholeUnitOfIndentation) {
    const IndentStrategy spaces4{IndentStrategy::Kind::space, 4};
    const IndentStrategy tabs4{IndentStrategy::Kind::tab, 4};
    struct Case {
        const char* text;
        bool javaScript;
        IndentStrategy strategy;
        qint64 location;
        std::optional<Utf16Range> expected;
    };
    // A unit is taken only when the caret stands at a whole level inside the leading white space.
    // With four spaces a level, 8 gives {4, 4} and 4 gives {0, 4}, while 6 and 3 are between
    // levels and 9 is behind the letter. In the text starting with "x\n" the line begins at 2, so
    // 10 is column 8 and gives {6, 4}. The locations -1 and 11 lie outside the 10 characters of
    // the text.
    const Case cases[] = {
        {"        a\n", true, spaces4, 8, Utf16Range{4, 4}},
        {"        a\n", true, spaces4, 4, Utf16Range{0, 4}},
        {"        a\n", true, spaces4, 6, std::nullopt},
        {"        a\n", true, spaces4, 9, std::nullopt},
        {"        a\n", true, spaces4, 3, std::nullopt},
        {"x\n        a", true, spaces4, 10, Utf16Range{6, 4}},
        {"\t\ta\n", true, tabs4, 2, Utf16Range{1, 1}},
        {"\t\ta\n", true, tabs4, 3, std::nullopt},
        // A tab and three spaces are a level by the string's length but seven
        // columns wide: no unit to take at once.
        {"\t   a\n", true, spaces4, 4, std::nullopt},
        // Plain text has no indentation levels.
        {"        a\n", false, spaces4, 8, std::nullopt},
        {"        a\n", true, spaces4, -1, std::nullopt},
        {"        a\n", true, spaces4, 11, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " at " << c.location);
        setText(c.text, c.javaScript);
        controller.setIndentStrategy(c.strategy);
        EXPECT_EQ(controller.indentRangeBeforeLocation(c.location), c.expected);
    }
}

TEST_F(IndentControllerTest, ALineBreakBetweenAPairPutsTheClosingPartOnALineOfItsOwn) {
    setText("function f() {}", true);
    controller.setIndentStrategy({IndentStrategy::Kind::space, 2});
    // Location 14 is between the braces: the opening one is at 13 and the closing one at 14.
    controller.insertLineBreak({14, 0}, "\n");
    ASSERT_EQ(delegate.replacements.size(), 1);
    EXPECT_EQ(delegate.replacements.at(0), std::pair(Utf16Range{14, 0}, QString("\n  \n")));
    // The caret goes to the end of the indented middle line: 14, plus 1 for the break, plus 2
    // spaces, is 17. It must be asked for, as it would otherwise not end up in the middle of the
    // inserted text.
    EXPECT_EQ(delegate.selections, QList<Utf16Range>{(Utf16Range{17, 0})});

    // Plain text: the line break alone, the caret left to the edit.
    delegate.replacements.clear();
    delegate.selections.clear();
    setText("{}", false);
    controller.insertLineBreak({1, 1}, "\r\n");
    EXPECT_EQ(delegate.replacements, (QList<std::pair<Utf16Range, QString>>{{{1, 1}, "\r\n"}}));
    EXPECT_TRUE(delegate.selections.isEmpty());

    // A range outside the text edits nothing.
    delegate.replacements.clear();
    // The text is two characters long, so this range starts inside it but ends at 6, which is
    // enough to refuse it.
    controller.insertLineBreak({1, 5}, "\n");
    controller.insertLineBreak({-1, 0}, "\n");
    EXPECT_TRUE(delegate.replacements.isEmpty());
}

TEST_F(IndentControllerTest, TheTabIsAsWideAsItsSpacesAndMeasuredOnce) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(14);
    controller.setIndentFont(font);
    controller.setIndentStrategy({IndentStrategy::Kind::tab, 4});
    // The controller rounds the width to a whole number, so the expected value is rounded in the
    // same way.
    const double expected = std::round(QFontMetricsF(font).horizontalAdvance(QStringLiteral("    ")));
    EXPECT_GT(expected, 0);
    EXPECT_EQ(controller.tabWidth(), expected);
    // The second read must return the kept width; measuring again would raise the update count to
    // 2.
    EXPECT_EQ(controller.tabWidth(), expected);
    EXPECT_EQ(delegate.tabWidthUpdates, 1);

    // The same strategy or font keeps the width; another measures again.
    controller.setIndentStrategy({IndentStrategy::Kind::tab, 4});
    controller.setIndentFont(font);
    // The result is not needed: the read would measure again if either setter had dropped the
    // width, and the count below would show it.
    controller.tabWidth();
    EXPECT_EQ(delegate.tabWidthUpdates, 1);
    controller.setIndentStrategy({IndentStrategy::Kind::space, 8});
    // The tab width follows the strategy's length even when the strategy indents with spaces.
    EXPECT_EQ(controller.tabWidth(), std::round(QFontMetricsF(font).horizontalAdvance(QString(8, ' '))));
    EXPECT_EQ(delegate.tabWidthUpdates, 2);
    QFont larger = font;
    larger.setPointSizeF(28);
    controller.setIndentFont(larger);
    EXPECT_GT(controller.tabWidth(), expected);
    EXPECT_EQ(delegate.tabWidthUpdates, 3);

    // A length of 0 is taken as 1.
    controller.setIndentStrategy({IndentStrategy::Kind::space, 0});
    EXPECT_EQ(controller.indentStrategy().length, 1);
}

TEST(IndentStringTest, LevelsOfTabsOrSpaces) {
    // For tabs the length plays no part: two levels are two tabs. For spaces it is multiplied, so
    // two levels of 3 are six spaces.
    EXPECT_EQ(indentString({IndentStrategy::Kind::tab, 4}, 2), "\t\t");
    EXPECT_EQ(indentString({IndentStrategy::Kind::space, 3}, 2), "      ");
    EXPECT_EQ(indentString({IndentStrategy::Kind::space, 3}, 0), "");
    EXPECT_EQ(indentString({IndentStrategy::Kind::space, 3}, -2), "");
}

// ---- Page guide -------------------------------------------------------------

TEST(PageGuideControllerTest, TheOffsetIsCachedUntilFontKernOrColumnChange) {
    PageGuideController guide;
    EXPECT_EQ(guide.column(), 120);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    EXPECT_TRUE(guide.setFont(font));
    EXPECT_TRUE(guide.setKern(0.5));
    const double offset = guide.columnOffset();
    // The kern is added once for each column: 120 times 0.5 is the 60 on top of the spaces' own
    // width.
    EXPECT_DOUBLE_EQ(offset, QFontMetricsF(font).horizontalAdvance(QString(120, ' ')) + 60);
    // The setters report whether anything changed; setting the values already held must also keep
    // the cached offset.
    EXPECT_FALSE(guide.setColumn(120));
    EXPECT_FALSE(guide.setKern(0.5));
    EXPECT_FALSE(guide.setFont(font));
    EXPECT_TRUE(guide.hasCachedColumnOffset());
    EXPECT_TRUE(guide.setColumn(80));
    EXPECT_FALSE(guide.hasCachedColumnOffset());
    // The offset was only dropped by the new column and is worked out again on this read.
    EXPECT_LT(guide.columnOffset(), offset);
    EXPECT_TRUE(guide.setColumn(-5));
    // A negative column is raised to 0, which puts the guide at offset 0 in spite of the kern.
    EXPECT_EQ(guide.column(), 0);
    EXPECT_EQ(guide.columnOffset(), 0);

    // A theme with another font drops the offset; one with the font the
    // guide has keeps it.
    const DefaultTheme theme;
    guide.setFont(QFont("Serif", 31));
    // Read only to fill the cache, so that the theme below has an offset to drop.
    guide.columnOffset();
    EXPECT_TRUE(guide.applyTheme(theme));
    EXPECT_FALSE(guide.hasCachedColumnOffset());
    guide.columnOffset();
    EXPECT_FALSE(guide.applyTheme(theme));
    EXPECT_TRUE(guide.hasCachedColumnOffset());
    EXPECT_EQ(guide.hairlineColor, theme.pageGuideHairlineColor);
    EXPECT_EQ(guide.backgroundColor, theme.pageGuideBackgroundColor);
    // The line is one device pixel thick: at a pixel ratio of 2 that is 0.5. This needs a running
    // application with a screen.
    EXPECT_DOUBLE_EQ(guide.hairlineWidth, 1.0 / QGuiApplication::primaryScreen()->devicePixelRatio());
}

// ---- Search and replace values ----------------------------------------------

TEST(SearchTypesTest, ValuesCompareAndHashOverAllTheirFields) {
    const SearchQuery whole{"x", SearchQuery::MatchMethod::contains, false, std::nullopt};
    const SearchQuery empty{"x", SearchQuery::MatchMethod::contains, false, Utf16Range{0, 0}};
    // No range at all and an empty range at 0 are different queries, and the set below must keep
    // them apart too.
    EXPECT_NE(whole, empty);
    EXPECT_EQ(empty, (SearchQuery{"x", SearchQuery::MatchMethod::contains, false, Utf16Range{0, 0}}));
    EXPECT_EQ((QSet<SearchQuery>{whole, empty, whole}).size(), 2);

    const SearchResult first{};
    SearchResult second = first;
    // A copy keeps the id and so stays equal; a fresh id alone makes it another result, even with
    // all else the same.
    EXPECT_EQ(first, second);
    second.id = newSearchResultID();
    EXPECT_NE(first, second);
    EXPECT_EQ(first.id.size(), 36);
    EXPECT_EQ(first.id, first.id.toUpper());

    const BatchReplaceSet set{{{{0, 1}, "a"}, {{4, 2}, "b"}}};
    EXPECT_EQ((QSet<BatchReplaceSet>{set, set}).size(), 1);

    for (StringModifier modifier : {StringModifier::uppercaseLetter, StringModifier::uppercaseAllLetters,
                                    StringModifier::lowercaseLetter, StringModifier::lowercaseAllLetters})
        EXPECT_EQ(stringModifier(rawValue(modifier)), modifier);
    EXPECT_EQ(stringModifier(QLatin1Char('x')), std::nullopt);
}

TEST(SearchTypesTest, ParsedReplacementDescribesItsComponents) {
    using Parsed = ParsedReplacementString;
    const Parsed parsed{
        {Parsed::Component::text("a \"b\""),
         Parsed::Component::placeholder({StringModifier::lowercaseLetter, StringModifier::uppercaseAllLetters}, 2)}};
    // The quotes inside the text are not escaped, and the modifiers appear as their letters in the
    // order given, l before U, ahead of the quoted index.
    EXPECT_EQ(parsed.debugDescription(), ".text(\"a \"b\"\"), .placeholder(lU\"2\")");
    EXPECT_EQ(parsed, (Parsed{{Parsed::Component::text("a \"b\""),
                               Parsed::Component::placeholder(
                                   {StringModifier::lowercaseLetter, StringModifier::uppercaseAllLetters}, 2)}}));
    EXPECT_NE(Parsed::Component::placeholder({}, 1), Parsed::Component::placeholder({}, 2));
    // The kind counts as well as the content: the text "1" is not the placeholder 1.
    EXPECT_NE(Parsed::Component::text("1"), Parsed::Component::placeholder({}, 1));
}

} // namespace
