// SPDX-License-Identifier: GPL-3.0-or-later
// The range re-transcription bar, the chapter panel and the quick row editor
// on the offscreen platform, over an editor model in a test database.
#include "docmodes/views/ProjectChaptersView.h"
#include "docmodes/views/QuickSubtitleEditorView.h"
#include "docmodes/views/RetransBottomBarView.h"

#include "Quillon_Dirivarar/editor/EditorFixture.h"
#include "editor/kits/WrapViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Templates.h"
#include "texts/Texts.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextCursor>

namespace {

// Drives the bar, the chapter panel and the quick editor as real widgets over an opened editor. A
// test acts on a widget, the editor or the store, lets the work settle, and then compares all
// three. Saves from the quick editor are deferred, so the clock must be advanced before settle()
// for them to reach the store. Rows one and two meet at 1000, two and three at 4000, and row one
// starts at 30, close enough to zero for a margin to run past the start of the audio.
class DocModesPanelsTest : public EditorTest {
protected:
    DocModesPanelsTest() {
        rows = addRows({{1, 30, 1000, "one"}, {2, 1000, 4000, "two"}, {3, 4000, 6000, "three"}});
        updateProject([](RProject& p) { p.audioLen = 10000; });
    }
    // Copies from the time the rows were added. Tests use them for ids and original values;
    // stored(id) gives the current row.
    QList<RSubtitle> rows;
};

TEST_F(DocModesPanelsTest, TheBarShowsTheLockedRowsAndFollowsTheMargin) {
    TaskEditorViewModel& editor = open();
    SettingsStore::write(SettingsKey::retrans_extend, qint64(50));
    editor.setStSelection({rows[0].id, rows[1].id});
    editor.enterRangeRetranscription();
    QStringList made;
    // The bar gets its selector from this factory, so the test can record the project id and hand
    // back a plain widget.
    RetransBottomBarView bar(editor, [&](const QString& projectId, QWidget* parent) {
        made << projectId;
        return new QWidget(parent);
    });
    EXPECT_EQ(made, QStringList{project.projectId}) << "the selector of the source task's project";
    EXPECT_EQ(bar.lockedRowsTable()->rowCount(), 2);
    EXPECT_EQ(bar.lockedRowsTable()->item(0, 0)->text(), rows[0].timeRangeText());
    // The locked rows span 30 to 4000. A margin of 50 would start at -20, which is held at 0, and
    // end at 4050, which is within the audio length of 10000.
    EXPECT_EQ(std::make_pair(editor.retransRangeStart, editor.retransRangeEnd),
              std::make_pair(qint64(0), qint64(4050)));

    bar.marginPicker()->setCurrentIndex(int(RetransBottomBarView::margins().indexOf(0)));
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the test
    // emits it itself.
    emit bar.marginPicker()->activated(bar.marginPicker()->currentIndex());
    QApplication::processEvents();
    EXPECT_EQ(std::make_pair(editor.retransRangeStart, editor.retransRangeEnd),
              std::make_pair(qint64(30), qint64(4000)));

    // While the audio is cut the progress stands in for Cancel and Run.
    bar.show();
    editor.setRetransState(RetransPreState::cutting);
    EXPECT_TRUE(bar.cutProgress()->isVisible());
    EXPECT_FALSE(bar.runButton()->isVisible());
    editor.setRetransState(RetransPreState::error);
    EXPECT_TRUE(bar.runButton()->isVisible()) << "Run is offered again after a failed cut";

    bar.runButton()->click();
    settle();
    // Run passes on the range as it stands after the margin was set to 0, not the earlier 0 to
    // 4050.
    EXPECT_TRUE(neighbours.calls.contains("retrans 30-4000"));
    bar.cancelButton()->click();
    EXPECT_FALSE(editor.isShowQuickRetranSidebar);
    // Leaves the setting at the 50 the test began with, whatever the picker wrote.
    SettingsStore::write(SettingsKey::retrans_extend, qint64(50));
}

TEST_F(DocModesPanelsTest, OnTheRangeTaskBackfillWaitsForTheFinishedTask) {
    TaskEditorViewModel& editor = open();
    RTask range = addTask(QStringLiteral("Range-1"), clock.current);
    ObjectStore::write([&](WriteTxn& txn) {
        range.taskType = RTaskType::range;
        // The link names the task to fill back into, and the id list names the row there that the
        // new rows replace, here row two.
        range.subRefillTask = Link<RTask>(task.taskId);
        range.subRangeIds = QString::number(rows[1].id);
        range.state = TaskState::processing;
        range.currentPrecent = 0.4f;
        txn.put(range);
    });
    // Two rows inside row two's span of 1000 to 4000, stored under the range task and not under
    // the source task.
    addRows({{1, 1000, 2500, "dos"}, {2, 2500, 3900, "tres"}}, range.taskId);
    editor.switchTask(range);
    // Set by hand so that the last check can show the backfill closing the sidebar.
    editor.isShowQuickRetranSidebar = true;
    RetransBottomBarView bar(editor, {});
    bar.show();
    EXPECT_TRUE(bar.isRangeForm());
    EXPECT_FALSE(bar.backfillButton()->isVisible());
    // The stored share of 0.4 is shown as 40 percent.
    EXPECT_EQ(bar.taskProgress()->value(), 40);
    ObjectStore::write([&](WriteTxn& txn) {
        range.state = TaskState::finished;
        txn.put(range);
    });
    settle();
    QApplication::processEvents();
    // click() also works on a hidden button, so the test must stop here if the button has not
    // appeared.
    ASSERT_TRUE(bar.backfillButton()->isVisible());
    bar.backfillButton()->click();
    settle();
    // The backfill returns the editor to the source task. Row two is kept there and marked as
    // replaced, not removed.
    EXPECT_EQ(editor.task().taskId, task.taskId);
    EXPECT_EQ(stored(rows[1].id).state, SubtitleState::replaced);
    EXPECT_FALSE(editor.isShowQuickRetranSidebar);
}

TEST_F(DocModesPanelsTest, TheChapterPanelListsJumpsAndEditsInPlace) {
    TaskEditorViewModel& editor = open();
    // Jumps go to this player, whose seeks list is how the test sees them.
    editor.attachPlayer(&player);
    ProjectChaptersView panel(editor);
    panel.show();
    EXPECT_TRUE(panel.emptyState()->isVisible());
    EXPECT_FALSE(panel.editButton()->isVisible());
    editor.setStSelection({rows[2].id});
    editor.addChapterAtSelection();
    settle();
    QApplication::processEvents();
    // One chapter was added at row three, yet two are listed: the stretch before it, from 0 to
    // 4000, becomes a chapter of its own.
    ASSERT_EQ(panel.rows().size(), 2);
    EXPECT_FALSE(panel.emptyState()->isVisible());
    EXPECT_EQ(ChapterView::timeText(panel.rows()[0]->chapter()), "00:00:00 - 00:00:04");
    // The last chapter has no following one to end it, so a word stands in place of its end time.
    EXPECT_TRUE(ChapterView::timeText(panel.rows()[1]->chapter()).endsWith(Texts::textEnd()));

    QTest::mouseClick(panel.rows()[1], Qt::LeftButton);
    // Rows keep milliseconds and the player takes seconds, so a start of 4000 becomes 4.0.
    EXPECT_DOUBLE_EQ(player.seeks.last(), 4.0);
    // A screen reader meets each row as a list item named by its number and
    // title, its span said after it; pressing it jumps as a click does.
    for (ChapterView* row : panel.rows()) {
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(row);
        ASSERT_TRUE(spoken && spoken->actionInterface());
        EXPECT_EQ(spoken->role(), QAccessible::ListItem);
        // mOrder counts from 0, while the spoken number counts from 1.
        EXPECT_EQ(spoken->text(QAccessible::Name),
                  QString::number(row->chapter().mOrder + 1) + ". " + row->chapter().title);
        EXPECT_EQ(spoken->text(QAccessible::Description), ChapterView::timeText(row->chapter()));
    }
    QAccessible::queryAccessibleInterface(panel.rows()[0])
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_DOUBLE_EQ(player.seeks.last(), 0.0);

    panel.editButton()->click();
    QApplication::processEvents();
    ASSERT_EQ(panel.rows().size(), 2);
    EXPECT_FALSE(panel.rows()[0]->deleteButton()) << "the first chapter stays";
    ASSERT_TRUE(panel.rows()[1]->deleteButton());
    QLineEdit* title = panel.rows()[1]->titleField();
    ASSERT_TRUE(title);
    title->setFocus();
    QTest::keyClicks(title, "X");
    settle();
    QApplication::processEvents();
    // The chapter took its title from row three's text, so one typed letter gives "threeX".
    EXPECT_EQ(editor.chapters()[1].title, "threeX") << "written with the keystroke";
    // The write changes the chapters the panel shows. If that replaced the field, the user would
    // lose focus and cursor after each letter.
    EXPECT_EQ(panel.rows()[1]->titleField(), title) << "the field stays while typing";
    const int seeks = int(player.seeks.size());
    QTest::mouseClick(panel.rows()[1], Qt::LeftButton);
    EXPECT_EQ(player.seeks.size(), seeks) << "no jump in edit mode";

    panel.rows()[1]->deleteButton()->click();
    settle();
    QApplication::processEvents();
    // Deleting the second chapter leaves only the one from the start, which divides nothing, so
    // the list becomes empty.
    EXPECT_TRUE(editor.chapters().isEmpty()) << "one chapter left is none";
    EXPECT_TRUE(panel.emptyState()->isVisible());
}

TEST_F(DocModesPanelsTest, TheQuickEditorTurnsTwoRowsIntoThreeAndUndoBringsThemBack) {
    TaskEditorViewModel& editor = open();
    editor.setStSelection({rows[0].id, rows[1].id});
    settle();
    QuickSubtitleEditorView view(editor, false);
    view.show();
    // The box joins the selected rows with line breaks, one line for each row here.
    EXPECT_EQ(view.textBox()->toPlainText(), "one\ntwo");
    EXPECT_FALSE(view.isSingleRowMode());
    EXPECT_TRUE(view.mergeButton()->isVisible());
    view.textBox()->setPlainText("one\ntwo\nextra");
    EXPECT_EQ(view.newLines(), 3);
    EXPECT_TRUE(view.saveButton()->text().contains("3"));
    EXPECT_EQ(stored(rows[0].id).text, "one") << "nothing written before the commit";
    view.saveButton()->click();
    clock.advance(1000);
    settle();
    // The commit selects the three rows it made, and the box is filled again from that selection.
    EXPECT_EQ(editor.stSelectionRows().size(), 3);
    EXPECT_EQ(view.textBox()->toPlainText(), "one\ntwo\nextra") << "refilled from the new selection";
    editor.undo();
    clock.advance(1000);
    settle();
    EXPECT_EQ(editor.stSelectionRows().size(), 2);
    // Undo restores the times as well as the texts: row two ends at 4000 again, and the two
    // original rows are selected.
    EXPECT_EQ(stored(rows[1].id).t1, 4000);
    EXPECT_EQ(stored(rows[1].id).text, "two");
}

TEST_F(DocModesPanelsTest, OneRowIsSavedAsTypedIntoTheRowItWasTypedInto) {
    TaskEditorViewModel& editor = open();
    editor.setStSelection({rows[0].id});
    settle();
    QuickSubtitleEditorView view(editor, false);
    view.show();
    EXPECT_TRUE(view.isSingleRowMode());
    // A single row saves itself as it is typed, so there is no button to press.
    EXPECT_FALSE(view.saveButton()->isVisible());
    view.textBox()->setPlainText("uno");
    // The selection moves before the deferred save runs.
    editor.setStSelection({rows[1].id});
    clock.advance(1000);
    settle();
    EXPECT_EQ(stored(rows[0].id).text, "uno");
    EXPECT_EQ(stored(rows[1].id).text, "two");
    EXPECT_EQ(view.textBox()->toPlainText(), "two");
}

TEST_F(DocModesPanelsTest, TheFineTuneWindowsCommitReachesTheEditorWithEdits) {
    TaskEditorViewModel& editor = open();
    editor.setStSelection({rows[0].id, rows[1].id});
    settle();
    QuickSubtitleEditorView view(editor, false);
    editor.toggleTuneRowsMark();
    settle();
    // The mark changes here too, but the box still matches its rows, so nothing is written.
    EXPECT_EQ(ObjectStore::count<RSubtitle>(), 3) << "nothing to commit";
    view.textBox()->setPlainText("a\nb\nc");
    editor.toggleTuneRowsMark();
    settle();
    // Three lines over two rows add one row, which with the untouched third row makes four.
    EXPECT_EQ(ObjectStore::count<RSubtitle>(), 4);
}

// A row changed behind the one-row box (a table edit, a kit) comes into the
// box with the cursor kept, and the next keystroke goes on from the new text.
TEST_F(DocModesPanelsTest, TheOneRowBoxFollowsItsRowAndTypesOnFromTheNewText) {
    TaskEditorViewModel& editor = open();
    editor.setStSelection({rows[2].id});
    settle();
    QuickSubtitleEditorView view(editor, false);
    view.show();
    view.textBox()->setFocus();
    QTextCursor cursor = view.textBox()->textCursor();
    cursor.movePosition(QTextCursor::End);
    // textCursor() returns a copy, so a moved cursor has no effect until it is set back.
    view.textBox()->setTextCursor(cursor);

    // The table's edit of the row.
    editor.editRowText(rows[2].id, "the three");
    settle();
    EXPECT_EQ(view.textBox()->toPlainText(), "the three");
    // The cursor stood behind "three" at 5 and is now behind "the three" at 9, so it followed the
    // end and not its old number.
    EXPECT_EQ(view.textBox()->textCursor().position(), 9) << "at the end still";
    QTest::keyClicks(view.textBox(), "!");
    clock.advance(10);
    settle();
    EXPECT_EQ(stored(rows[2].id).text, "the three!");

    // A kit over the selection: the row is wrapped into two lines.
    editor.editRowText(rows[2].id, "aaaa bbbb cccc");
    settle();
    cursor = view.textBox()->textCursor();
    cursor.setPosition(2);
    view.textBox()->setTextCursor(cursor);
    WrapViewModel wrap;
    // The first two words with their space are exactly 9 characters long. The return value counts
    // the rows changed.
    ASSERT_EQ(editor.wrapRows(wrap, 9), 1);
    settle();
    const QString wrapped = stored(rows[2].id).text;
    ASSERT_NE(wrapped, "aaaa bbbb cccc");
    EXPECT_EQ(view.textBox()->toPlainText(), wrapped);
    EXPECT_EQ(view.textBox()->textCursor().position(), 2) << "in front of the change: kept";
    QTest::keyClicks(view.textBox(), "X");
    clock.advance(10);
    settle();
    // The letter goes in after the first two characters, and the rest is taken from the wrapped
    // text, so the check does not depend on how the line break was made.
    EXPECT_EQ(stored(rows[2].id).text, "aaXaa" + wrapped.mid(4));

    // The translation box follows its row's translation the same way.
    writeRow(rows[2].id, [](RSubtitle& r) { r.text1 = "trois"; });
    settle();
    EXPECT_EQ(view.translationBox()->toPlainText(), "trois");
    cursor = view.translationBox()->textCursor();
    cursor.movePosition(QTextCursor::End);
    view.translationBox()->setTextCursor(cursor);
    QTest::keyClicks(view.translationBox(), "!");
    clock.advance(10);
    settle();
    EXPECT_EQ(stored(rows[2].id).text1, "trois!");
}

// A save on its way when the row changes is dropped: the row's newer text
// stays, and comes into the box.
TEST_F(DocModesPanelsTest, ASaveMadeOnAnOlderTextLeavesTheNewerRowText) {
    TaskEditorViewModel& editor = open();
    editor.setStSelection({rows[0].id});
    settle();
    QuickSubtitleEditorView view(editor, false);
    QTest::keyClicks(view.textBox(), "x");
    QTest::keyClicks(view.textBox(), "y");
    // The clock has not moved since the two keystrokes, so their save is still waiting when the
    // row changes under it.
    writeRow(rows[0].id, [](RSubtitle& r) { r.text = "newer"; });
    clock.advance(10);
    settle();
    EXPECT_EQ(stored(rows[0].id).text, "newer");
    EXPECT_EQ(view.textBox()->toPlainText(), "newer");
    QTest::keyClicks(view.textBox(), "!");
    clock.advance(10);
    settle();
    // What was typed and "newer" share no first or last letter, so the whole text counts as
    // replaced and the cursor goes behind it. The new save starts from "newer" and is accepted.
    EXPECT_EQ(stored(rows[0].id).text, "newer!");
}

// A row typed out of the search that shows it stays in the box.
TEST_F(DocModesPanelsTest, ARowTypedOutOfTheSearchStaysInTheBox) {
    TaskEditorViewModel& editor = open();
    // The search ignores case and looks for "one", which "uno" does not contain, so the save
    // itself takes the row out of the list.
    editor.narrowRows({Query::cond(QStringLiteral("text"), Query::Op::containsNoCase, QStringLiteral("one"))});
    editor.setStSelection({rows[0].id});
    settle();
    QuickSubtitleEditorView view(editor, false);
    view.textBox()->setPlainText("uno");
    clock.advance(10);
    settle();
    ASSERT_EQ(stored(rows[0].id).text, "uno");
    EXPECT_TRUE(editor.subtitles().isEmpty()) << "the search no longer shows the row";
    EXPECT_TRUE(view.isSingleRowMode());
    EXPECT_EQ(view.textBox()->toPlainText(), "uno");
    QTest::keyClicks(view.textBox(), "!");
    clock.advance(10);
    settle();
    // setPlainText puts the cursor at the start, so the "!" comes first. A refill or a dropped row
    // would have shown here.
    EXPECT_EQ(stored(rows[0].id).text, "!uno");
}

// With several rows the untouched lines follow their rows; the edited line
// stays as typed, and the commit writes both.
TEST_F(DocModesPanelsTest, SeveralRowsFollowTheUntouchedLinesAndKeepTheEditedOnes) {
    TaskEditorViewModel& editor = open();
    editor.setStSelection({rows[0].id, rows[1].id, rows[2].id});
    settle();
    QuickSubtitleEditorView view(editor, false);
    editor.editRowText(rows[0].id, "ONE");
    settle();
    EXPECT_EQ(view.textBox()->toPlainText(), "ONE\ntwo\nthree") << "no edit of its own: refilled";
    // Only the second line now differs from its row, and that difference is what marks it as
    // edited.
    view.textBox()->setPlainText("ONE\ntwo, edited\nthree");
    editor.editRowText(rows[0].id, "One.");
    editor.editRowText(rows[1].id, "TWO");
    editor.editRowText(rows[2].id, "Three.");
    settle();
    // Lines one and three take their rows' new texts. Line two keeps the typed text although its
    // row is now "TWO", and the commit writes over that.
    EXPECT_EQ(view.textBox()->toPlainText(), "One.\ntwo, edited\nThree.");
    view.commit();
    settle();
    EXPECT_EQ(stored(rows[0].id).text, "One.");
    EXPECT_EQ(stored(rows[1].id).text, "two, edited");
    EXPECT_EQ(stored(rows[2].id).text, "Three.");
}

TEST(QuickSubtitleEditorViewTest, FollowedLinesAndKeptPositions) {
    const auto rowsOf = [](const QStringList& texts) {
        QList<RSubtitle> rows;
        for (const QString& text : texts) {
            RSubtitle row;
            // The id is taken before the append, so ids run from 1 and the same place in both
            // lists means the same row.
            row.id = rows.size() + 1;
            row.text = text;
            rows.append(row);
        }
        return rows;
    };
    struct Case {
        QStringList before, after;
        QString box, expected;
    };
    // A removed line stays removed, as "a\nc" gives "A\nC", and an added one is kept. In the fifth
    // case the first row grows from two lines to three, and the edited "b!" must still be matched
    // to the second row and not to a line number.
    const Case cases[] = {
        {{"a", "b", "c"}, {"A", "B", "C"}, "a\nb\nc", "A\nB\nC"},
        {{"a", "b", "c"}, {"A", "B", "C"}, "a\nedited\nc", "A\nedited\nC"},
        {{"a", "b", "c"}, {"A", "B", "C"}, "a\nb\nc\nadded", "A\nB\nC\nadded"},
        {{"a", "b", "c"}, {"A", "B", "C"}, "a\nc", "A\nC"},
        {{"a\nline", "b"}, {"A\nLINE\nmore", "B"}, "a\nline\nb!", "A\nLINE\nmore\nb!"},
        {{"a", "b"}, {"A", "B"}, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuickSubtitleEditorView::followedLines(rowsOf(c.before), rowsOf(c.after), c.box), c.expected)
            << c.box.toStdString();

    struct Position {
        QString before, after;
        qsizetype at, expected;
    };
    // Here "[Sound]" with 7 characters becomes "X" with 1. Position 0 is before the change and
    // stays, 12 is after it and becomes 12 - 7 + 1 = 6, and 3 is inside it and moves behind the
    // "X" at 1. The last case counts UTF-16 units: each emoji takes two, and the pair differs only
    // in the second, so the end is at 3.
    const Position positions[] = {
        {"[Sound] here", "X here", 0, 0},
        {"[Sound] here", "X here", 12, 6},
        {"[Sound] here", "X here", 3, 1},
        {"teh cat", "the dog", 7, 7},
        {"abc", "", 2, 0},
        {"", "abc", 0, 0},
        {"x\U0001F3B6", "x\U0001F3B7", 3, 3},
    };
    for (const Position& p : positions)
        EXPECT_EQ(QuickSubtitleEditorView::keptPosition(p.before, p.after, p.at), p.expected)
            << p.before.toStdString() << " @" << p.at;
}

} // namespace
