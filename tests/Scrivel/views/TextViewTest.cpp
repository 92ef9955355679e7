// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/views/TextView.h"
#include "scrivel/themes/Themes.h"
#include "scrivel/ts/TreeSitterLanguage.h"
#include "scrivel/views/CodeEditorLook.h"
#include "scrivel/views/FindBar.h"
#include "scrivel/views/TextPreview.h"
#include "scrivel/views/TextViewController.h"
#include "scrivel/views/TextViewState.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Scrivel;

namespace {

// Drives a shown TextView with synthesized keys, mouse, clipboard and input-method events, then
// checks its text, selection, scroll position, rows and colours. Each view test starts with
// open(), which builds the view, hands its undo manager a clock that runs only by hand, and lays
// the view out. Geometry is read after layoutIfNeeded(), since a resize or an edit can leave rows
// that are not yet set. A separate group works on LineTypesetter without a view and compares rows
// kept across a change with rows typeset from nothing.
class TextViewTestClock : public UndoGroupClock {
public:
    // The delay is ignored: the callback waits until the test calls fire(), and a second start
    // replaces the one still pending.
    void start(std::chrono::milliseconds, std::function<void()> fire) override { m_fire = std::move(fire); }
    void stop() override { m_fire = nullptr; }
    bool isRunning() const override { return m_fire != nullptr; }
    void fire() {
        // The callback is taken out before it runs, so one that starts the clock again keeps its
        // new callback instead of having it cleared afterwards. With nothing pending this does
        // nothing.
        if (auto fire = std::exchange(m_fire, nullptr))
            fire();
    }

private:
    std::function<void()> m_fire;
};

// A view set up as the template and script editors set theirs up, with a
// JavaScript state and a manual undo clock.
class TextViewTest : public testing::Test {
protected:
    // May be called again within a test: the old view is destroyed first, and references into its
    // controller, like the old clock pointer, are dead from then on.
    void open(const QString& text, QSize size = {480, 320}, bool javaScript = true) {
        view = std::make_unique<TextView>();
        view->resize(size);
        theme = makeEditorTheme(0);
        applyCodeEditorLook(*view, theme);
        auto owned = std::make_unique<TextViewTestClock>();
        // The raw pointer is taken before ownership moves to the undo manager. It is good only as
        // long as that manager keeps the clock, so tests must not use it past the view's end.
        clock = owned.get();
        // Set before any key is typed, so that no undo group in a test closes by real time.
        view->undoManager().setClock(std::move(owned));
        if (javaScript)
            view->setState(TextViewState(text, theme, TreeSitterLanguage::jsx()), false);
        else
            view->setState(TextViewState(text, theme), false);
        view->show();
        view->activateWindow();
        view->setFocus();
        // Showing, activation and focus take effect through events. They are worked off here so
        // that the keys and points that follow meet a view that is ready for them.
        QApplication::processEvents();
        view->layoutIfNeeded();
    }
    void type(const QString& keys) {
        // toLatin1() gives 0 for a character outside Latin-1, so other text has to come in through
        // insertText, a paste or an input-method event.
        for (const QChar c : keys)
            QTest::keyClick(view.get(), c.toLatin1());
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(view.get(), k, modifiers); }
    Utf16Range selection() const { return view->selectedRange(); }
    // Gives the viewport point at the middle of the caret's height before the character at
    // `location`. A click there puts the caret at `location` itself.
    QPoint pointAt(qint64 location) {
        view->layoutIfNeeded();
        const QRectF caret = view->controller().caretRect(location);
        return view->viewportPoint(caret.center()).toPoint();
    }

    std::unique_ptr<TextView> view;
    std::shared_ptr<EditorTheme> theme;
    TextViewTestClock* clock = nullptr;
};

} // namespace

TEST_F(TextViewTest, TypedPairIsOneUndoStep) {
    open(QString());
    // The closing parenthesis typed last has to step over the one put in with the opening one;
    // otherwise the text would read "(x))".
    type("(x)");
    EXPECT_EQ(view->text(), "(x)");
    EXPECT_EQ(selection(), (Utf16Range{3, 0}));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(view->text(), "");
    key(Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(view->text(), "(x)");
    // A closing component is stepped over only at a caret: over a selection
    // it is typed like any character.
    view->setSelectedRange({1, 1});
    // The selected "x" at 1 is replaced, which leaves two closing parentheses side by side.
    type(")");
    EXPECT_EQ(view->text(), "())");
    // An opening one wraps the selection and keeps it selected.
    view->setSelectedRange({1, 1});
    // The selection covers the first ")" at 1. The bracket put before it moves it to 2, where it
    // is still selected with length 1.
    type("[");
    EXPECT_EQ(view->text(), "([)])");
    EXPECT_EQ(selection(), (Utf16Range{2, 1}));
}

TEST_F(TextViewTest, UndoGroupsCloseOnTheClock) {
    open(QString());
    type("ab");
    // Firing ends the group that holds "ab", so "cd" starts another and the two undo separately.
    clock->fire();
    type("cd");
    EXPECT_EQ(view->text(), "abcd");
    view->undo();
    EXPECT_EQ(view->text(), "ab");
    view->undo();
    EXPECT_EQ(view->text(), "");
    // A deleted selection is a step of its own even while typing groups.
    type("one two");
    view->setSelectedRange({3, 4});
    // The range {3, 4} is " two". The clock has not fired since the typing, so if the deletion
    // joined the open group, one undo would not stop at "one two".
    key(Qt::Key_Backspace);
    EXPECT_EQ(view->text(), "one");
    view->undo();
    EXPECT_EQ(view->text(), "one two");
}

TEST_F(TextViewTest, TabAndReturnInsideBraces) {
    open(QStringLiteral("function f() {}"));
    // Offset 14 lies between the braces. Return puts a break at 14 and two spaces at 15 and 16, so
    // the caret lands on 17, and the closing brace moves to a line of its own.
    view->setSelectedRange({14, 0});
    key(Qt::Key_Return);
    EXPECT_EQ(view->text(), "function f() {\n  \n}");
    EXPECT_EQ(selection(), (Utf16Range{17, 0}));
    key(Qt::Key_Tab);
    EXPECT_EQ(view->text(), "function f() {\n    \n}");
    // Backspace on a level boundary in the indentation takes the level.
    key(Qt::Key_Backspace);
    EXPECT_EQ(view->text(), "function f() {\n  \n}");
}

TEST_F(TextViewTest, ClickDoubleTripleAndDrag) {
    open(QStringLiteral("alpha beta gamma\nsecond line"));
    // Offset 7 is the "e" of "beta", which spans 6 to 10, so the double click has to reach back to
    // 6 to select the whole word.
    const QPoint beta = pointAt(7);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, beta);
    EXPECT_EQ(selection(), (Utf16Range{7, 0}));
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, beta);
    EXPECT_EQ(selection(), (Utf16Range{6, 4}));
    // A press that follows the double click at once, at the same point, counts as the third click.
    // The row has 16 characters and its break makes 17.
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, beta);
    EXPECT_EQ(selection(), (Utf16Range{0, 17})) << "a third click takes the row with its break";
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, beta);
    // Waits out the double-click interval, or the next press could be counted as one more click of
    // the same series.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // A drag from the second line back into the first selects backwards too.
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, pointAt(20));
    // Built by hand so that it carries the left button as held down, which is what tells a drag
    // from a plain move.
    QMouseEvent move(QEvent::MouseMove, QPointF(pointAt(3)), view->viewport()->mapToGlobal(QPointF(pointAt(3))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, pointAt(3));
    // The anchor at 20 becomes the end and the pointer at 3 the start: 20 - 3 = 17.
    EXPECT_EQ(selection(), (Utf16Range{3, 17}));
}

TEST_F(TextViewTest, RightClickOutsideSelectionSelectsTheWordFirst) {
    open(QStringLiteral("alpha beta gamma"));
    // A backward selection over "beta" still counts as the range it shows.
    view->setSelectedRange({10, -4});
    // Queued before the event is sent, so that a menu running its own event loop is closed from
    // inside that loop and the test goes on.
    QTimer::singleShot(0, [this] { view->contextMenu().close(); });
    QContextMenuEvent inside(QContextMenuEvent::Mouse, pointAt(8), view->viewport()->mapToGlobal(pointAt(8)));
    QApplication::sendEvent(view->viewport(), &inside);
    EXPECT_EQ(selection(), (Utf16Range{6, 4}));
    QTimer::singleShot(0, [this] { view->contextMenu().close(); });
    // Offset 13 lies in "gamma", which starts at 11 and has 5 characters, outside the selected
    // "beta".
    QContextMenuEvent outside(QContextMenuEvent::Mouse, pointAt(13), view->viewport()->mapToGlobal(pointAt(13)));
    QApplication::sendEvent(view->viewport(), &outside);
    EXPECT_EQ(selection(), (Utf16Range{11, 5}));
}

TEST_F(TextViewTest, GutterWidensFromNineToTenLines) {
    // Eight breaks make nine lines, the last one empty. The Return at offset 8 adds the tenth, the
    // first line number with two digits.
    open(QString(8, u'\n'));
    EXPECT_EQ(view->controller().document.lines().lineCount(), 9);
    const double nine = view->gutterWidth();
    view->setSelectedRange({8, 0});
    key(Qt::Key_Return);
    EXPECT_EQ(view->controller().document.lines().lineCount(), 10);
    const double ten = view->gutterWidth();
    const double digit = QFontMetricsF(theme->lineNumberFont).horizontalAdvance(u'8');
    // The gutter may grow by the width of one digit, give or take a pixel for rounding.
    EXPECT_NEAR(ten - nine, digit, 1.0);
    // The viewport starts at the next whole pixel after the gutter, so the two never overlap.
    EXPECT_EQ(view->viewport()->geometry().left(), int(std::ceil(ten)));
}

TEST_F(TextViewTest, RewrapsOnWidthChangeOnly) {
    open(QString(400, u'x') + QStringLiteral(" end"), {480, 320});
    // Scroll bars that come and go would change the width too.
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QApplication::processEvents();
    view->layoutIfNeeded();
    TextViewController& c = view->controller();
    const Line line = c.document.lines().line(0);
    const qint64 rows = c.lineControllerStorage.lineController(line).lineFragments().size();
    // The line must wrap from the start, or the comparisons of row counts below would say little.
    EXPECT_GT(rows, 1);
    // Only the height changes, so the typeset rows must stay valid and keep their number.
    view->resize(480, 200);
    QApplication::processEvents();
    view->layoutIfNeeded();
    EXPECT_FALSE(c.lineControllerStorage.lineController(line).isTypesetterInvalid);
    EXPECT_EQ(c.lineControllerStorage.lineController(line).lineFragments().size(), rows);
    // A narrower view fits fewer characters on a row, so the same line needs more rows.
    view->resize(300, 200);
    QApplication::processEvents();
    view->layoutIfNeeded();
    EXPECT_GT(c.lineControllerStorage.lineController(line).lineFragments().size(), rows);
}

TEST_F(TextViewTest, CtrlEndInASmallViewportScrollsTheCaretIn) {
    QString text;
    for (int i = 0; i < 200; ++i)
        text += QStringLiteral("const line%1 = %1;\n").arg(i);
    open(text, {320, 120});
    key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(selection(), (Utf16Range{text.size(), 0}));
    view->layoutIfNeeded();
    const QRectF caret = view->controller().caretRect(text.size());
    const QRectF visible = view->visibleDocumentRect();
    EXPECT_GT(view->verticalScrollBar()->value(), 0);
    EXPECT_GE(caret.top(), visible.top());
    // Half a pixel is allowed because the scroll bar moves in whole pixels while caret rectangles
    // are fractional.
    EXPECT_LE(caret.bottom(), visible.bottom() + 0.5);
    key(Qt::Key_Home, Qt::ControlModifier);
    // Compared with the top of the first caret rather than with 0, so a margin above the text may
    // stay scrolled out but the first row may not.
    EXPECT_LE(view->verticalScrollBar()->value(), view->controller().caretRect(0).top());
}

TEST_F(TextViewTest, ARangeTallerThanTheViewBelowItIsShownFromItsTop) {
    QString text;
    for (int i = 0; i < 200; ++i)
        text += QStringLiteral("const line%1 = %1;\n").arg(i);
    open(text, {320, 120});
    view->layoutIfNeeded();
    const qsizetype from = text.indexOf(QStringLiteral("const line100 "));
    const qsizetype to = text.indexOf(QStringLiteral("const line150 "));
    // Fifty lines cannot fit into a view 120 pixels high, so showing the end of the range would
    // push its start out of sight.
    view->scrollRangeToVisible(Utf16Range{from, to - from});
    view->layoutIfNeeded();
    const QRectF start = view->controller().caretRect(from);
    const QRectF visible = view->visibleDocumentRect();
    EXPECT_GE(start.top(), visible.top());
    // Together with the check above, this places the start within one caret height of the visible
    // top, so it is the first row shown.
    EXPECT_LT(start.top(), visible.top() + start.height());
}

TEST_F(TextViewTest, PasteNormalisesLineEndingsAndTypingKeepsThem) {
    open(QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("a\r\nb\rc\n"));
    // Both the CR LF and the lone CR become LF on a paste, while insertText below keeps the CR LF
    // it is given.
    view->paste();
    EXPECT_EQ(view->text(), "a\nb\nc\n");
    view->selectAll();
    view->insertText(QStringLiteral("x\r\ny"));
    EXPECT_EQ(view->text(), "x\r\ny");
    // A CR LF is one character to the caret and to a backward deletion.
    view->setSelectedRange({3, 0});
    // In "x\r\ny" the caret at 3 stands behind the LF at 2. The deletion takes the CR at 1 too,
    // since removing the LF alone would leave a stray CR.
    view->deleteBackward();
    EXPECT_EQ(view->text(), "xy");
}

TEST_F(TextViewTest, CaretNeverSplitsAClusterOrAPair) {
    // Three emoji of two UTF-16 units each and two joiners make 8 units, which the caret crosses
    // in one step, from 1 to 9.
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    open(QStringLiteral("a") + family + QStringLiteral("b\r\nc"), {480, 320}, false);
    view->setSelectedRange({1, 0});
    key(Qt::Key_Right);
    EXPECT_EQ(selection().location, 1 + family.size());
    key(Qt::Key_Left);
    EXPECT_EQ(selection().location, 1);
    // With a family of 8 units this is offset 10, between "b" and the CR. One step right crosses
    // CR and LF to 12.
    view->setSelectedRange({2 + family.size(), 0});
    key(Qt::Key_Right);
    EXPECT_EQ(selection().location, 4 + family.size());
    key(Qt::Key_Backspace);
    EXPECT_EQ(view->text(), QStringLiteral("a") + family + QStringLiteral("bc"));
}

TEST_F(TextViewTest, LongLinesAreCutBetweenCharacters) {
    // A family emoji straddling the segment cut stays whole on its row.
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    // The emoji starts three units before the segment length, so a cut made by counting units
    // alone would fall inside it.
    const QString text = QString(LineTypesetter::segmentLength - 3, u'a') + family + QString(50, u'b');
    open(text, {480, 320}, false);
    TextViewController& c = view->controller();
    const auto& rows = c.lineControllerStorage.lineController(c.document.lines().line(0)).typesetLineFragments();
    ASSERT_FALSE(rows.isEmpty());
    const qint64 familyStart = LineTypesetter::segmentLength - 3;
    for (const LineFragment& row : rows) {
        // A row may end right before the emoji or right behind it, but at no offset between.
        EXPECT_FALSE(row.end() > familyStart && row.end() < familyStart + family.size())
            << "a row ends inside the emoji at " << row.end();
    }
}

namespace {

// What the rows are, one a line: where each lies in its line and where it is drawn.
std::string rowsOf(const QList<LineFragment>& rows) {
    // Rows are compared as text so that a failed expectation prints which row differs and in which
    // value.
    QStringList out;
    for (const LineFragment& row : rows)
        out << QStringLiteral("%1+%2+%3 y%4 w%5")
                   .arg(row.visibleRange.location)
                   .arg(row.visibleRange.length)
                   .arg(row.hiddenLength)
                   .arg(row.yPosition)
                   .arg(row.baseSize.width());
    return out.join(u'\n').toStdString();
}

// A line of words, long runs without a space, tabs and an emoji, longer
// than several segments.
QString mixedLongLine() {
    // The runs grow from 300 to 573 letters, so breaks fall at a different place in each round.
    // With words, tabs, emoji and the final break the line comes to 18011 UTF-16 units.
    QString line;
    for (int i = 0; i < 40; ++i)
        line += QStringLiteral("word%1 ").arg(i) + QString(300 + 7 * i, QChar(u'a' + i % 26)) +
                QStringLiteral("\t\U0001F468\u200D\U0001F469 ");
    return line + QStringLiteral("\n");
}

} // namespace

// A typesetter given a changed text or changed colours keeps the rows it had
// before them, and every row comes out as a fresh typesetter sets it: edits
// at the line's start, at a segment's cut, in the middle and at its end,
// colours that change mid-line, and another width.
TEST(LineTypesetterTest, AKeptStartTypesetsAsAFreshLine) {
    const QFont font(QStringLiteral("monospace"), 12);
    const QString before = mixedLongLine();
    // The edits below are meant to fall into different segments, which needs a line of several.
    ASSERT_GT(before.size(), 4 * LineTypesetter::segmentLength);
    const QList<QTextLayout::FormatRange> plain{{0, int(before.size()), QTextCharFormat()}};
    // The reference: a new typesetter with nothing to keep sets the same text, formats and width.
    const auto fresh = [&](const QString& text, const QList<QTextLayout::FormatRange>& formats, double width) {
        LineTypesetter t(QStringLiteral("line"));
        t.constrainingWidth = width;
        t.setText(text, 1, formats, font, 40);
        return rowsOf(t.typeset());
    };
    struct Edit {
        const char* what;
        // Also the length of the unchanged start, which is passed to setTextKeeping as the part of
        // the text that may be kept.
        qint64 at;
        qint64 removed;
        QString inserted;
    };
    const qint64 cut = LineTypesetter::segmentLength;
    const QList<Edit> edits{
        {"at the start", 0, 0, QStringLiteral("x")},
        {"just before a cut", cut - 2, 0, QStringLiteral("yy yy")},
        {"just after a cut", cut + 3, 4, QString()},
        {"in the middle", before.size() / 2, 10, QStringLiteral("a longer text put in")},
        {"at the end", before.size() - 1, 0, QStringLiteral("z")},
    };
    for (const Edit& edit : edits) {
        LineTypesetter kept(QStringLiteral("line"));
        kept.constrainingWidth = 400;
        kept.setText(before, 1, plain, font, 40);
        // Typeset once before the change, since without rows there would be nothing to keep and
        // the comparison would prove nothing.
        kept.typeset();
        QString after = before;
        after.replace(edit.at, edit.removed, edit.inserted);
        // The format range is built anew because its length has to follow the edited text.
        const QList<QTextLayout::FormatRange> formats{{0, int(after.size()), QTextCharFormat()}};
        kept.setTextKeeping(after, 1, formats, font, 40, edit.at);
        EXPECT_EQ(rowsOf(kept.typeset()), fresh(after, formats, 400)) << edit.what;
    }
    // Bold from the middle on: the rows after it wrap anew.
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    // The bold range lies over the plain one, from the middle on for 500 characters.
    const QList<QTextLayout::FormatRange> coloured{plain.first(), {int(before.size() / 2), 500, bold}};
    LineTypesetter recoloured(QStringLiteral("line"));
    recoloured.constrainingWidth = 400;
    recoloured.setText(before, 1, plain, font, 40);
    recoloured.typeset();
    // The text is the same to its end, so its full length is passed as unchanged. That the rows
    // from the middle on are out of date can be told only from the formats.
    recoloured.setTextKeeping(before, 1, coloured, font, 40, before.size());
    EXPECT_EQ(rowsOf(recoloured.typeset()), fresh(before, coloured, 400)) << "colours changed mid-line";
    // Another width keeps nothing.
    recoloured.constrainingWidth = 250;
    // Text and formats are those of the call before; the width alone differs, and rows set for 400
    // would be wrong at 250.
    recoloured.setTextKeeping(before, 1, coloured, font, 40, before.size());
    EXPECT_EQ(rowsOf(recoloured.typeset()), fresh(before, coloured, 250)) << "another width";
}

// Keys typed and deleted along a long line in the view leave its rows as a
// view opened on the resulting text lays them out.
TEST_F(TextViewTest, TypingAlongALongLineLaysItOutAsAFreshView) {
    const QString text = mixedLongLine() + QStringLiteral("next\n");
    open(text, {480, 320}, false);
    TextViewController& c = view->controller();
    // Where the line's second segment starts.
    qint64 cut = 0;
    for (const LineFragment& row :
         c.lineControllerStorage.lineController(c.document.lines().line(0)).typesetLineFragments())
        if (row.segment == 1 && cut == 0)
            cut = row.visibleRange.location;
    ASSERT_GT(cut, 100);
    // The places run from the end of the line towards its start, so an edit never shifts a place
    // still to come. The first, six before the end of the text, is just before the long line's
    // break. Each round leaves "ab " behind, as Backspace takes the "c" again.
    for (const qint64 at : {qint64(text.size() - 6), cut + 1, cut - 3, qint64(5)}) {
        view->setSelectedRange({at, 0});
        type("ab c");
        key(Qt::Key_Backspace);
    }
    view->layoutIfNeeded();
    const QString edited = view->text();
    // Turned into text before open() is called again, which destroys the view that `c` and its
    // rows belong to.
    const std::string rows =
        rowsOf(c.lineControllerStorage.lineController(c.document.lines().line(0)).typesetLineFragments());
    open(edited, {480, 320}, false);
    TextViewController& f = view->controller();
    EXPECT_EQ(rows, rowsOf(f.lineControllerStorage.lineController(f.document.lines().line(0)).typesetLineFragments()));
}

TEST_F(TextViewTest, HardInputKeepsTheText) {
    // A long line, NUL, right-to-left text and broken JavaScript.
    const QString hard = QString(200000, u'a') + QStringLiteral("\n\u0000x\n\u05E9\u05DC\u05D5\u05DD abc\nif ( {\n");
    open(hard);
    EXPECT_EQ(view->text(), hard);
    view->setSelectedRange({200001, 0});
    // The long line and its break take up 200001 units, so the caret starts before the NUL and
    // must pass it as one character.
    key(Qt::Key_Right);
    EXPECT_EQ(selection().location, 200002);
    key(Qt::Key_End, Qt::ControlModifier);
    type("z");
    EXPECT_EQ(view->text(), hard + "z");
    // A preedit alone changes nothing; a commit inserts.
    QInputMethodEvent preedit(QStringLiteral("ka"), {});
    QApplication::sendEvent(view.get(), &preedit);
    EXPECT_EQ(view->text(), hard + "z");
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("\u304B"));
    QApplication::sendEvent(view.get(), &commit);
    EXPECT_EQ(view->text(), hard + "z\u304B");
    // A 10 MB paste arrives whole and undoes in one step.
    clock->fire();
    QString big;
    while (big.size() * 2 < 10 * 1024 * 1024)
        big += QStringLiteral("const value = compute(index, \"some text\"); // a comment of a line\r\n");
    QGuiApplication::clipboard()->setText(big);
    view->paste();
    // The 2 stands for the typed "z" and the committed character, one unit each. The paste drops
    // the CR of each CR LF, so their number is taken off.
    EXPECT_EQ(view->text().size(), hard.size() + 2 + big.size() - big.count(u'\r'));
    view->undo();
    EXPECT_EQ(view->text(), hard + "z\u304B");
}

TEST_F(TextViewTest, FindBarFindsAndReplacesUndoably) {
    open(QStringLiteral("let a = 1;\nlet b = a + a;\n"));
    key(Qt::Key_F, Qt::ControlModifier);
    FindBar& bar = view->findBar();
    ASSERT_TRUE(bar.isVisible());
    // Setting the field is enough to search. The matches lie at 4, 19 and 23, and the first one is
    // selected.
    bar.findField().setText(QStringLiteral("a"));
    EXPECT_EQ(bar.matches().size(), 3);
    EXPECT_EQ(view->highlightedRanges().size(), 3);
    EXPECT_EQ(selection(), (Utf16Range{4, 1}));
    view->performTextFinderAction(TextFinderAction::nextMatch);
    EXPECT_EQ(selection(), (Utf16Range{19, 1}));
    view->performTextFinderAction(TextFinderAction::showReplaceInterface);
    bar.replaceField().setText(QStringLiteral("count"));
    // The three replacements must form one undo step, as a single undo below restores the text.
    view->performTextFinderAction(TextFinderAction::replaceAll);
    EXPECT_EQ(view->text(), "let count = 1;\nlet b = count + count;\n");
    view->undo();
    EXPECT_EQ(view->text(), "let a = 1;\nlet b = a + a;\n");
    view->performTextFinderAction(TextFinderAction::hideFindInterface);
    EXPECT_FALSE(bar.isVisible());
    EXPECT_TRUE(view->highlightedRanges().isEmpty());
}

TEST_F(TextViewTest, StateAdoptionAndSettingTheText) {
    open(QStringLiteral("one\r\ntwo\r\n"));
    TextViewState state(QStringLiteral("x\r\ny\r\n"), theme);
    EXPECT_EQ(state.detectedLineEndings(), LineEnding::crlf);
    // No line of this text is indented, so there is nothing to detect a strategy from.
    EXPECT_EQ(state.detectedIndentStrategy().kind, DetectedIndentStrategy::Kind::unknown);
    view->setSelectedRange({8, 0});
    type("q");
    // The caret stands at 9 after the "q", beyond the six units of the new text, so it cannot stay
    // where it was.
    view->setState(state, true);
    EXPECT_EQ(view->text(), "x\r\ny\r\n");
    EXPECT_LE(selection().end(), view->text().size()) << "the selection stays inside the new text";
    view->undo();
    EXPECT_EQ(view->text(), "one\r\ntwoq\r\n") << "adoption with an undo action brings the old text back";
    // Setting the same text changes nothing; another clears the undo stack.
    view->setText(view->text());
    EXPECT_TRUE(view->undoManager().canUndo());
    view->setText(QStringLiteral("fresh"));
    EXPECT_FALSE(view->undoManager().canUndo());
}

TEST_F(TextViewTest, JavaScriptRowsGetColoursAfterLayout) {
    open(QStringLiteral("const a = 'x'; // note\n"));
    TextViewController& c = view->controller();
    LineController& line = c.lineControllerStorage.lineController(c.document.lines().line(0));
    // The colours arrive from the highlighter's thread.
    for (int i = 0; i < 50 && line.isSyntaxHighlightingInvalid; ++i) {
        // Waiting ends the work on the pool, and processing events then lets results queued for
        // this thread arrive. The loop is bounded, so colours that never come fail the test
        // instead of hanging it.
        c.highlightPool.waitForDone();
        QApplication::processEvents();
    }
    EXPECT_FALSE(line.isSyntaxHighlightingInvalid);
    EXPECT_GT(line.formats().size(), 3) << "keyword, string and comment are coloured";
}

TEST_F(TextViewTest, PreviewTakesTheExcerptWithItsColours) {
    open(QStringLiteral("const first = 1;\nlet second = 'two';\n"));
    TextViewController& c = view->controller();
    LineManager& lines = c.document.lines();
    QList<LineController*> controllers{&c.lineControllerStorage.lineController(lines.line(0)),
                                       &c.lineControllerStorage.lineController(lines.line(1))};
    // From "first" into the second line, up to "second".
    TextPreview preview({6, 5}, {6, 21}, controllers);
    // The preview starts at the needle's own offset 6, so within the preview the needle starts at
    // 0.
    EXPECT_EQ(preview.needleInPreviewRange, (Utf16Range{0, 5}));
    // The test does not wait for the highlighter's thread, so the text and its colours have to be
    // there once this returns.
    preview.prepare();
    ASSERT_TRUE(preview.attributedString());
    EXPECT_EQ(preview.attributedString()->text, "first = 1;\nlet second");
    const auto& formats = preview.attributedString()->formats;
    const bool keywordColoured = std::any_of(formats.begin(), formats.end(), [](const QTextLayout::FormatRange& f) {
        // "let" stands at 17 in the document and the excerpt starts at 6, which puts it at 11 in
        // the preview.
        return f.start == 11 && f.length == 3 && f.format.hasProperty(QTextFormat::ForegroundBrush);
    });
    EXPECT_TRUE(keywordColoured) << "\"let\" keeps its keyword colour";
    TextFinderClient client(view.get());
    EXPECT_EQ(client.string(), view->text());
    // The client outlives the view on purpose and must notice that it is gone. The controller
    // pointers gathered above must not be used after this either.
    view.reset();
    EXPECT_EQ(client.string(), QString()) << "the find client reads nothing once its view is gone";
}
