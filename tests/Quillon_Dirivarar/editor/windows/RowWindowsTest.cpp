// SPDX-License-Identifier: GPL-3.0-or-later
// The split, fine-tune and wrap windows over a database built in the test:
// what their buttons and keys write, that each window answers only its own
// requests, and a picture of the split window for a person to look at.
#include "../EditorFixture.h"

#include "editor/kits/WrapViewModel.h"
#include "editor/windows/EditorWindowsOpener.h"
#include "editor/windows/SplitWin.h"
#include "editor/windows/TuneWin.h"
#include "editor/windows/WrapWin.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Export.h"
#include "texts/Texts.h"
#include "support/WindowWait.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

// The part of a row these tests compare: its times and its text. Ids and order keys are left out,
// so whole lists can be written down as literals.
struct Span {
    qint64 t0;
    qint64 t1;
    QString text;
    bool operator==(const Span&) const = default;
};

// GoogleTest finds this by argument lookup, which is why it sits in the same namespace as Span. A
// failed comparison then prints 0-3000 "one" instead of raw bytes.
void PrintTo(const Span& s, std::ostream* os) {
    *os << s.t0 << "-" << s.t1 << " \"" << s.text.toStdString() << '"';
}

} // namespace

class RowWindowsTest : public EditorTest {
protected:
    // The task's live rows in cue order.
    QList<RSubtitle> taskRows() const {
        // Only rows in the normal state are returned, so a row that a window has erased drops out
        // of the counts and lists below even if it still exists in the database.
        return ObjectStore::objects<RSubtitle>(Query()
                                                   .where(QStringLiteral("taskId"), task.taskId)
                                                   .where(QStringLiteral("state"), SubtitleState::normal)
                                                   .orderBy(QStringLiteral("oid")));
    }
    QList<Span> spans() const {
        QList<Span> result;
        for (const RSubtitle& r : taskRows())
            result.append({r.t0, r.t1, r.text});
        return result;
    }
    // Counts the database's change announcements while a window writes.
    int commitsDuring(const std::function<void()>& action) {
        int changes = 0;
        const auto connection = QObject::connect(vm.get(), &TaskEditorViewModel::rowsChanged, [&] { ++changes; });
        action();
        // Settling comes before the disconnect so that announcements still on their way are
        // counted too.
        settle();
        // The lambda holds a reference to the local counter, so the connection must not outlive
        // this call.
        QObject::disconnect(connection);
        return changes;
    }
};

// --- Split -----------------------------------------------------------------------------------

TEST_F(RowWindowsTest, SplitSharesTheRowsSpanAmongItsLines) {
    struct Case {
        qint64 t1;
        QString text;
        QList<Span> expected;
    };
    // Lines are trimmed and blank ones skipped before the span is shared out. The division is
    // whole and the last part takes the rest: 10000 / 3 gives 3333, so the parts start at 0, 3333
    // and 6666 and the last ends at 10000. A single line keeps the whole span and only replaces
    // the text.
    const QList<Case> cases{
        {9000, "one\ntwo\nthree", {{0, 3000, "one"}, {3000, 6000, "two"}, {6000, 9000, "three"}}},
        {10000, "one\n\n two \nthree\n", {{0, 3333, "one"}, {3333, 6666, "two"}, {6666, 10000, "three"}}},
        {9000, "  new words  ", {{0, 9000, "new words"}}},
        {9000, " \n \n", {{0, 9000, "old"}}}, // nothing to split by: nothing written
    };
    for (const Case& c : cases) {
        // Earlier parts have to go as well, since spans() lists every live row of the task.
        ObjectStore::write([](WriteTxn& txn) { txn.removeAll<RSubtitle>(); });
        const auto rows = addRows({{1, 0, c.t1, QStringLiteral("old")}});
        reopen();
        SplitWin window(rows[0], *vm);
        window.content()->textEditor()->setPlainText(c.text);
        window.content()->doneButton()->click();
        EXPECT_EQ(spans(), c.expected) << c.text.toStdString();
        // The mark is set only when there really was more than one part, so a plain change of text
        // does not count as a split.
        EXPECT_EQ(stored(rows[0].id).split, c.expected.size() > 1) << c.text.toStdString();
    }
}

TEST_F(RowWindowsTest, SplitPartsTakeKeysStrictlyBetweenTheNeighbours) {
    const auto rows = addRows({{1, 0, 12000, QStringLiteral("x")}, {2, 12000, 13000, QStringLiteral("next")}});
    open();
    SplitWin window(rows[0], *vm);
    QStringList lines;
    // Steps of 0.1 from key 1 would put the twelfth part at 2.1, behind the next row's key 2, so
    // the keys have to be packed more tightly.
    for (int i = 0; i < 12; ++i) // more parts than keys 0.1 apart fit before the next row
        lines << QStringLiteral("part %1").arg(i);
    window.content()->textEditor()->setPlainText(lines.join(u'\n'));
    window.content()->doneButton()->click();

    const QList<RSubtitle> after = taskRows();
    ASSERT_EQ(after.size(), 13);
    // Strictly smaller: two parts with equal keys would have no fixed order among themselves.
    for (qsizetype i = 1; i < after.size(); ++i)
        EXPECT_LT(after[i - 1].oid, after[i].oid) << i;
    // The first part is the original row itself, changed in place, so whatever refers to its id
    // still finds it.
    EXPECT_EQ(after.first().id, rows[0].id);
    EXPECT_EQ(after.last().id, rows[1].id);
    // The next row keeps its key. Making room by renumbering the rows behind would fail here.
    EXPECT_EQ(after.last().oid, 2);
    EXPECT_EQ(after[11].text, "part 11");
    // The parts become the selection shortly after.
    clock.advance(300);
    // The twelve parts and not the following row.
    EXPECT_EQ(vm->stSelection().size(), 12);
}

TEST_F(RowWindowsTest, SplitHeaderCountsRowsOnlyOnceTheTextHasTwoLines) {
    const auto rows = addRows({{1.5, 1000, 4500, QStringLiteral("a\nb")}});
    open();
    SplitWin window(rows[0], *vm);
    // No row count yet, although the row's own text contains a line break. The length is given in
    // whole seconds: 4500 - 1000 = 3500 ms is shown as 3s. The key 1.5 is printed as it is.
    EXPECT_EQ(window.content()->headerText(), "1.5 00:00:01,000 - 00:00:04,500 3s");
    window.content()->textEditor()->setPlainText("a\n\nb\nc");
    // Four lines, one of them blank; only lines that would become a row are counted.
    EXPECT_EQ(window.content()->newLines(), 3);
    EXPECT_TRUE(window.content()->headerText().endsWith(QStringLiteral("-->  3 rows")));
}

TEST_F(RowWindowsTest, EachSplitWindowAnswersOnlyItsOwnKeysAndButtons) {
    const auto rows = addRows({{1, 0, 2000, QStringLiteral("a")}, {2, 2000, 4000, QStringLiteral("b")}});
    open();
    // The pointer turns null when the window is deleted, which is how the test sees that closing a
    // window also disposes of it.
    QPointer<SplitWin> first = EditorWindowsOpener::openSplitWindow(*vm, rows[0]);
    QPointer<SplitWin> second = EditorWindowsOpener::openSplitWindow(*vm, rows[1]);
    first->content()->textEditor()->setPlainText("a1\na2");
    second->content()->textEditor()->setPlainText("b1\nb2");

    // Ctrl+Return in the first window splits its row and closes it alone.
    QTest::keyClick(first->content()->textEditor(), Qt::Key_Return, Qt::ControlModifier);
    QApplication::processEvents();
    // Two rows plus the one added by the split; the text pending in the second window has not been
    // written.
    EXPECT_EQ(taskRows().size(), 3);
    EXPECT_TRUE(first.isNull());
    // Stops the test here, as the following lines use the second window.
    ASSERT_FALSE(second.isNull());
    EXPECT_TRUE(second->isVisible());
    // Cancel in the second writes nothing.
    second->content()->cancelButton()->click();
    QApplication::processEvents();
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(stored(rows[1].id).text, "b");
}

TEST_F(RowWindowsTest, StayOnTopFollowsTheSettingInEverySplitWindow) {
    const auto rows = addRows({{1, 0, 2000, QStringLiteral("a")}});
    open();
    SplitWin a(rows[0], *vm);
    SplitWin b(rows[0], *vm);
    EXPECT_TRUE(a.stayOnTop());
    // Triggered in one window only. The other follows because both go by the stored setting and
    // neither keeps a state of its own.
    a.stayTopAction()->trigger();
    EXPECT_FALSE(SettingsStore::read(SettingsKey::staytop_splitwin));
    EXPECT_FALSE(a.stayOnTop());
    EXPECT_FALSE(b.stayOnTop());
    EXPECT_EQ(SplitWin::frameAutosaveName(), SplitWin::title() + " Window 4");
}

// The split window's picture: the header naming the row over the editor,
// whose three lines are drawn, and the two buttons under it with their labels.
TEST_F(RowWindowsTest, SplitWindowPicture) {
    const auto rows = addRows({{3, 61999, 70500,
                                QStringLiteral("So we started with the interviews in March. Then the lectures "
                                               "came, and the seminar recordings were last.")}});
    open();
    SplitWin window(rows[0], *vm);
    // The breaks are set here so that each line is short enough for the window's width; a wrapped
    // line would add a fourth band to the count below.
    window.content()->textEditor()->setPlainText(
        "So we started with the interviews in March.\nThen the lectures came,\nand the seminar recordings were last.");
    window.resize(560, 320);
    window.show();
    // Without an exposed window there is nothing to measure, so the test stops here instead of
    // reporting wrong band counts.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kWindowWaitMs));
    QTest::qWait(100);
    // A fixed format makes the pixel values read below independent of the platform's own pixmap
    // format.
    const QImage picture = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull());
    const QString path = QDir(QStringLiteral(QUILLON_SCREENSHOT_DIR)).filePath(QStringLiteral("split-window.png"));
    picture.save(path); // for a person to look at

    // Positions are turned into window coordinates and used directly as pixel positions, which
    // agrees at a device pixel ratio of 1. Clipping to the picture keeps the pixel reads inside
    // it.
    const auto areaOf = [&](const QWidget& widget) {
        return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size()).intersected(picture.rect());
    };
    // Rows of the area holding something other than its background colour,
    // grouped into bands (lines of text).
    const auto inkBands = [&](const QRect& area) {
        // The background is sampled near the lower right corner, so that corner has to be free of
        // text in each area measured.
        const QRgb background = picture.pixel(area.right() - 1, area.bottom() - 1);
        int bands = 0;
        bool inBand = false;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            bool ink = false;
            // Four pixels at each side are left out, so a frame at the edge does not count as
            // text, and the scan of a row ends at its first ink.
            for (int x = area.left() + 4; x <= area.right() - 4 && !ink; ++x)
                ink = std::abs(qGray(picture.pixel(x, y)) - qGray(background)) > 60;
            // A band is counted where ink follows a clear row: clear, ink, ink, clear, ink gives
            // 2. Lines of text therefore need at least one clear row between them.
            bands += ink && !inBand;
            inBand = ink;
        }
        return bands;
    };
    SplitRowView& content = *window.content();
    // The label is found by its text, so it stays null if the header shows the range in any other
    // form.
    QLabel* range = nullptr;
    for (QLabel* label : content.findChildren<QLabel*>())
        if (label->text() == rows[0].timeRangeText())
            range = label;
    ASSERT_TRUE(range);
    const QRect header = areaOf(*range);
    const QRect editor = areaOf(*content.textEditor()->viewport());
    EXPECT_EQ(inkBands(header), 1) << "the row's range is drawn";
    EXPECT_LT(header.bottom(), editor.top());
    EXPECT_EQ(inkBands(editor), 3) << "one band per line of the edited text";
    for (const QPushButton* button : {content.cancelButton(), content.doneButton()}) {
        const QRect area = areaOf(*button);
        EXPECT_GT(area.top(), editor.bottom()) << button->text().toStdString();
        // The three rows cut off at the top and bottom keep the button's border from being taken
        // for its label.
        EXPECT_GE(inkBands(area.adjusted(0, 3, 0, -3)), 1) << button->text().toStdString();
    }
}

// --- Fine-tune -----------------------------------------------------------------------------------

TEST_F(RowWindowsTest, TuneRewritesTheRowsInOneTransaction) {
    struct Case {
        QList<RowSpec> rows;
        QString text;
        QList<Span> expected;
    };
    // With more pieces than rows the whole span is shared evenly: 9000 / 4 = 2250, and of 10001
    // the last piece takes the odd millisecond, 7500 to 10001. Otherwise each piece keeps the span
    // of the row it replaces, and with fewer pieces the last one runs to the end: "cd" covers 2000
    // to 8000. Once "##" appears, it alone separates and line breaks stay inside a piece.
    const QList<Case> cases{
        {{{1, 0, 3000, "a"}, {2, 3000, 6000, "b"}, {3, 6000, 9000, "c"}},
         "a\nb\nc\nd",
         {{0, 2250, "a"}, {2250, 4500, "b"}, {4500, 6750, "c"}, {6750, 9000, "d"}}},
        {{{1, 0, 2000, "a"}, {2, 2000, 4000, "b"}, {3, 4000, 6000, "c"}, {4, 6000, 8000, "d"}},
         "ab\ncd",
         {{0, 2000, "ab"}, {2000, 8000, "cd"}}},
        {{{1, 0, 3000, "a"}, {2, 3000, 6000, "b"}, {3, 6000, 10001, "c"}},
         "1\n2\n3\n4",
         {{0, 2500, "1"}, {2500, 5000, "2"}, {5000, 7500, "3"}, {7500, 10001, "4"}}},
        {{{1, 1000, 3000, " a "}, {2, 3000, 9500, "b"}}, " x \ny", {{1000, 3000, "x"}, {3000, 9500, "y"}}},
        {{{1, 0, 3000, "a"}, {2, 3000, 6000, "b"}}, "one\ntwo##three", {{0, 3000, "one\ntwo"}, {3000, 6000, "three"}}},
    };
    for (const Case& c : cases) {
        ObjectStore::write([](WriteTxn& txn) { txn.removeAll<RSubtitle>(); });
        const auto rows = addRows(c.rows);
        reopen();
        TuneWin window(rows, *vm);
        window.content()->textEditor()->setPlainText(c.text);
        // One announcement for the whole rewrite, so nobody sees a state in which some rows are
        // new and others old.
        EXPECT_EQ(commitsDuring([&] { window.content()->doneButton()->click(); }), 1) << c.text.toStdString();
        EXPECT_EQ(spans(), c.expected) << c.text.toStdString();
    }
    EXPECT_TRUE(port.events.contains("Subtitle Tune"));
    // The count tells transactions apart: two writes are two announcements.
    const qint64 first = taskRows().first().id;
    EXPECT_EQ(commitsDuring([&] {
                  writeRow(first, [](RSubtitle& r) { r.text = QStringLiteral("x"); });
                  writeRow(first, [](RSubtitle& r) { r.text = QStringLiteral("y"); });
              }),
              2);
}

TEST_F(RowWindowsTest, TuneHeaderShowsTheSpanAndCountsPieces) {
    const auto rows = addRows({{1, 1000, 3000, "a"}, {2, 3000, 6000, "b"}, {3, 6000, 9500, "c"}});
    open();
    TuneWin window(rows, *vm);
    EXPECT_EQ(window.content()->textEditor()->toPlainText(), "a\nb\nc");
    // The span runs from the first row's start to the last row's end: 9500 - 1000 = 8500 ms, shown
    // as 8s. The first number is the rows taken in, the second the rows that would be written.
    EXPECT_EQ(window.content()->headerText(), QStringLiteral("00:00:01,000 - 00:00:09,500 8s 3 --> 3 rows"));
}

// Blank lines, a line break at the end and blank "##" pieces make no row: the
// header's count is the number of rows Done writes.
TEST_F(RowWindowsTest, TuneHeaderCountIsTheNumberOfRowsWritten) {
    // A text with nothing in it still leaves one empty row, so Done never removes the selection
    // without a trace. In "a####b" the piece between the two separators is empty and is dropped.
    const QList<std::pair<QString, QStringList>> cases{
        {"a\nb\nc\n", {"a", "b", "c"}},
        {"a\n\n  \nb\n", {"a", "b"}},
        {"\n\na\nb", {"a", "b"}},
        {"a##b\nc##", {"a", "b\nc"}},
        {"a####b", {"a", "b"}},
        {"one\ntwo\nthree\nfour", {"one", "two", "three", "four"}},
        {"", {""}},
        {" \n ", {""}},
    };
    for (const auto& [text, written] : cases) {
        ObjectStore::write([](WriteTxn& txn) { txn.removeAll<RSubtitle>(); });
        const auto rows = addRows({{1, 0, 3000, "a"}, {2, 3000, 6000, "b"}, {3, 6000, 9000, "c"}});
        reopen();
        TuneWin window(rows, *vm);
        window.content()->textEditor()->setPlainText(text);
        // Read before Done, while the window has written nothing. Checking it and the stored rows
        // against the same list ties the announced number to the real one.
        EXPECT_EQ(window.content()->newLines(), written.size()) << text.toStdString();
        window.content()->doneButton()->click();
        settle();
        QStringList texts;
        for (const RSubtitle& row : taskRows())
            texts << row.text;
        EXPECT_EQ(texts, written) << text.toStdString();
    }
}

TEST_F(RowWindowsTest, TuneKeysAndCancelBelongToTheirOwnWindow) {
    const auto rows = addRows({{1, 0, 2000, "a"}, {2, 2000, 4000, "b"}});
    open();
    QPointer<TuneWin> first = EditorWindowsOpener::openTuneWindow(*vm, {rows[0]});
    QPointer<TuneWin> second = EditorWindowsOpener::openTuneWindow(*vm, {rows[1]});
    first->content()->textEditor()->setPlainText("A");
    second->content()->textEditor()->setPlainText("B");
    // The keypad's Enter has a key code of its own, so this covers the second key that has to
    // commit besides Return.
    QTest::keyClick(second->content()->textEditor(), Qt::Key_Enter, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(stored(rows[1].id).text, "B");
    ASSERT_FALSE(first.isNull());
    first->content()->cancelButton()->click();
    QApplication::processEvents();
    EXPECT_TRUE(first.isNull());
    // The "A" typed into the cancelled window is dropped, and the other window's commit did not
    // carry it along.
    EXPECT_EQ(stored(rows[0].id).text, "a");
}

TEST_F(RowWindowsTest, TuneFontSizeIsStoredForLaterWindows) {
    const auto rows = addRows({{1, 0, 2000, "a"}});
    open();
    {
        // The block destroys this window before the next is built, so the later one can know the
        // size only from the stored setting.
        TuneWin window(rows, *vm);
        window.content()->fontSizePicker()->setCurrentText("30");
        EXPECT_EQ(window.content()->textEditor()->font().pointSize(), 30);
    }
    TuneWin later(rows, *vm);
    EXPECT_EQ(later.content()->textEditor()->font().pointSize(), 30);
    EXPECT_EQ(SettingsStore::read(SettingsKey::tune_editor_fontsize), 30);
}

// --- Wrap ------------------------------------------------------------------------------------------

TEST_F(RowWindowsTest, WrapRewritesTheChosenTextsOfTheSelectionInOneTransaction) {
    // The picker exists only if the task shows translations, so this has to be set before the
    // window is built; the next test leaves it out and gets none.
    updateTask([](RTask& t) { t.showText1 = true; });
    // The last row has neither text, which checks that an empty value passes through both
    // operations unchanged.
    const auto rows = addRows({{1, 0, 1000, "aaaaa bbbbbb", {}, "cc\ndd"},
                               {2, 1000, 2000, "eeeee ffffff", {}, "gg\nhh"},
                               {3, 2000, 3000, "", {}, ""}});
    open();
    SettingsStore::write(SettingsKey::wrap_common_line_maxchars, qint64(10));
    WrapWin window(*vm);
    // With translations shown the picker starts at both.
    ASSERT_NE(window.content()->targetPicker(), nullptr);
    EXPECT_EQ(window.model().wrapRowTo(), WrapRowTo::both);
    vm->setStSelection({rows[0].id});
    settle();
    EXPECT_EQ(commitsDuring([&] { window.content()->applyButton()->click(); }), 1);
    // The limit is 10 and the text has 12 characters, so it breaks at the space. The translation
    // "cc\ndd" becomes "cc dd": existing breaks are taken out first, and 5 characters then fit on
    // one line.
    EXPECT_EQ(stored(rows[0].id).text, "aaaaa\nbbbbbb");
    EXPECT_EQ(stored(rows[0].id).text1, "cc dd");
    EXPECT_EQ(stored(rows[1].id).text, "eeeee ffffff");

    // Nothing selected: every row, only the translation.
    vm->setStSelection({});
    // The index is the enum's value, so the picker's entries have to stay in the order of
    // WrapRowTo.
    window.content()->targetPicker()->setCurrentIndex(int(WrapRowTo::translate));
    EXPECT_EQ(commitsDuring([&] { window.content()->removeLineBreaksButton()->click(); }), 1);
    EXPECT_EQ(stored(rows[1].id).text1, "gg hh");
    EXPECT_EQ(stored(rows[1].id).text, "eeeee ffffff");
    EXPECT_EQ(stored(rows[2].id).text1, "");
}

TEST_F(RowWindowsTest, WrapLengthIsTheStoredSetting) {
    const auto rows = addRows({{1, 0, 1000, "abcdefgh xy"}});
    open();
    WrapWin window(*vm);
    EXPECT_EQ(window.content()->targetPicker(), nullptr);
    // Changing the number stores it at once, before anything is applied, and Apply then works with
    // the new value.
    window.content()->lineLength()->setValue(5);
    EXPECT_EQ(SettingsStore::read(SettingsKey::wrap_common_line_maxchars), 5);
    window.content()->applyButton()->click();
    // The first word has 8 characters and exceeds the limit of 5, yet it stays whole: lines break
    // only at spaces.
    EXPECT_EQ(stored(rows[0].id).text, "abcdefgh\nxy");
    EXPECT_EQ(WrapWin::frameAutosaveName(), WrapWin::title() + " Window 7");
}

// Each window's commit is one step: undo takes back the split, then the tune.
TEST_F(RowWindowsTest, ATuneAndASplitAreOneUndoStepEach) {
    const auto rows = addRows({{1, 0, 3000, "a"}, {2, 3000, 6000, "b"}});
    open();
    // Two edits of their own come first, so that an undo reaching too far back would show up as
    // "a" or "b" instead of the edited texts.
    vm->editRowText(rows[0].id, "a edited");
    vm->editRowText(rows[1].id, "b edited");
    settle();
    TuneWin tune(taskRows(), *vm);
    tune.content()->textEditor()->setPlainText("x\ny");
    tune.content()->doneButton()->click();
    settle();
    // The rows are read afresh, because the tune has just rewritten them.
    SplitWin split(taskRows().last(), *vm);
    split.content()->textEditor()->setPlainText("y1\ny2");
    split.content()->doneButton()->click();
    settle();
    vm->undo();
    settle();
    EXPECT_EQ((QStringList{stored(rows[0].id).text, stored(rows[1].id).text}), (QStringList{"x", "y"}));
    // The part added by the split is gone again, not merely its text.
    EXPECT_EQ(taskRows().size(), 2);
    vm->undo();
    settle();
    // One undo brings both texts back, so the rewrite of two rows is a single step, and the edits
    // made before it still stand.
    EXPECT_EQ((QStringList{stored(rows[0].id).text, stored(rows[1].id).text}), (QStringList{"a edited", "b edited"}));
}
