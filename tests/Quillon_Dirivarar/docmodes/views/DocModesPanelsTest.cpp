// SPDX-License-Identifier: GPL-3.0-or-later
// The range re-transcription bar, the chapter panel and the quick row editor
// on the offscreen platform, over an editor model in a test database.
#include "docmodes/views/ProjectChaptersView.h"
#include "docmodes/views/QuickSubtitleEditorView.h"
#include "docmodes/views/RetransBottomBarView.h"

#include "Quillon_Dirivarar/editor/EditorFixture.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Templates.h"
#include "texts/Texts.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

class DocModesPanelsTest : public EditorTest {
protected:
    DocModesPanelsTest() {
        rows = addRows({{1, 30, 1000, "one"}, {2, 1000, 4000, "two"}, {3, 4000, 6000, "three"}});
        updateProject([](RProject& p) { p.audioLen = 10000; });
    }
    QList<RSubtitle> rows;
};

TEST_F(DocModesPanelsTest, TheBarShowsTheLockedRowsAndFollowsTheMargin) {
    TaskEditorViewModel& editor = open();
    SettingsStore::write(SettingsKey::retrans_extend, qint64(50));
    editor.setStSelection({rows[0].id, rows[1].id});
    editor.enterRangeRetranscription();
    QStringList made;
    RetransBottomBarView bar(editor, [&](const QString& projectId, QWidget* parent) {
        made << projectId;
        return new QWidget(parent);
    });
    EXPECT_EQ(made, QStringList{project.projectId}) << "the selector of the source task's project";
    EXPECT_EQ(bar.lockedRowsTable()->rowCount(), 2);
    EXPECT_EQ(bar.lockedRowsTable()->item(0, 0)->text(), rows[0].timeRangeText());
    EXPECT_EQ(std::make_pair(editor.retransRangeStart, editor.retransRangeEnd), std::make_pair(qint64(0), qint64(4050)));

    bar.marginPicker()->setCurrentIndex(int(RetransBottomBarView::margins().indexOf(0)));
    emit bar.marginPicker()->activated(bar.marginPicker()->currentIndex());
    QApplication::processEvents();
    EXPECT_EQ(std::make_pair(editor.retransRangeStart, editor.retransRangeEnd), std::make_pair(qint64(30), qint64(4000)));

    // While the audio is cut the progress stands in for Cancel and Run.
    bar.show();
    editor.setRetransState(RetransPreState::cutting);
    EXPECT_TRUE(bar.cutProgress()->isVisible());
    EXPECT_FALSE(bar.runButton()->isVisible());
    editor.setRetransState(RetransPreState::error);
    EXPECT_TRUE(bar.runButton()->isVisible()) << "Run is offered again after a failed cut";

    bar.runButton()->click();
    settle();
    EXPECT_TRUE(neighbours.calls.contains("retrans 30-4000"));
    bar.cancelButton()->click();
    EXPECT_FALSE(editor.isShowQuickRetranSidebar);
    SettingsStore::write(SettingsKey::retrans_extend, qint64(50));
}

TEST_F(DocModesPanelsTest, OnTheRangeTaskBackfillWaitsForTheFinishedTask) {
    TaskEditorViewModel& editor = open();
    RTask range = addTask(QStringLiteral("Range-1"), clock.current);
    ObjectStore::write([&](WriteTxn& txn) {
        range.taskType = RTaskType::range;
        range.subRefillTask = Link<RTask>(task.taskId);
        range.subRangeIds = QString::number(rows[1].id);
        range.state = TaskState::processing;
        range.currentPrecent = 0.4f;
        txn.put(range);
    });
    addRows({{1, 1000, 2500, "dos"}, {2, 2500, 3900, "tres"}}, range.taskId);
    editor.switchTask(range);
    editor.isShowQuickRetranSidebar = true;
    RetransBottomBarView bar(editor, {});
    bar.show();
    EXPECT_TRUE(bar.isRangeForm());
    EXPECT_FALSE(bar.backfillButton()->isVisible());
    EXPECT_EQ(bar.taskProgress()->value(), 40);
    ObjectStore::write([&](WriteTxn& txn) {
        range.state = TaskState::finished;
        txn.put(range);
    });
    settle();
    QApplication::processEvents();
    ASSERT_TRUE(bar.backfillButton()->isVisible());
    bar.backfillButton()->click();
    settle();
    EXPECT_EQ(editor.task().taskId, task.taskId);
    EXPECT_EQ(stored(rows[1].id).state, SubtitleState::replaced);
    EXPECT_FALSE(editor.isShowQuickRetranSidebar);
}

TEST_F(DocModesPanelsTest, TheChapterPanelListsJumpsAndEditsInPlace) {
    TaskEditorViewModel& editor = open();
    editor.attachPlayer(&player);
    ProjectChaptersView panel(editor);
    panel.show();
    EXPECT_TRUE(panel.emptyState()->isVisible());
    EXPECT_FALSE(panel.editButton()->isVisible());
    editor.setStSelection({rows[2].id});
    editor.addChapterAtSelection();
    settle();
    QApplication::processEvents();
    ASSERT_EQ(panel.rows().size(), 2);
    EXPECT_FALSE(panel.emptyState()->isVisible());
    EXPECT_EQ(ChapterView::timeText(panel.rows()[0]->chapter()), "00:00:00 - 00:00:04");
    EXPECT_TRUE(ChapterView::timeText(panel.rows()[1]->chapter()).endsWith(Texts::textEnd()));

    QTest::mouseClick(panel.rows()[1], Qt::LeftButton);
    EXPECT_DOUBLE_EQ(player.seeks.last(), 4.0);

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
    EXPECT_EQ(editor.chapters()[1].title, "threeX") << "written with the keystroke";
    EXPECT_EQ(panel.rows()[1]->titleField(), title) << "the field stays while typing";
    const int seeks = int(player.seeks.size());
    QTest::mouseClick(panel.rows()[1], Qt::LeftButton);
    EXPECT_EQ(player.seeks.size(), seeks) << "no jump in edit mode";

    panel.rows()[1]->deleteButton()->click();
    settle();
    QApplication::processEvents();
    EXPECT_TRUE(editor.chapters().isEmpty()) << "one chapter left is none";
    EXPECT_TRUE(panel.emptyState()->isVisible());
}

TEST_F(DocModesPanelsTest, TheQuickEditorTurnsTwoRowsIntoThreeAndUndoBringsThemBack) {
    TaskEditorViewModel& editor = open();
    editor.setStSelection({rows[0].id, rows[1].id});
    settle();
    QuickSubtitleEditorView view(editor, false);
    view.show();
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
    EXPECT_EQ(editor.stSelectionRows().size(), 3);
    EXPECT_EQ(view.textBox()->toPlainText(), "one\ntwo\nextra") << "refilled from the new selection";
    editor.undo();
    clock.advance(1000);
    settle();
    EXPECT_EQ(editor.stSelectionRows().size(), 2);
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
    EXPECT_EQ(ObjectStore::count<RSubtitle>(), 3) << "nothing to commit";
    view.textBox()->setPlainText("a\nb\nc");
    editor.toggleTuneRowsMark();
    settle();
    EXPECT_EQ(ObjectStore::count<RSubtitle>(), 4);
}

} // namespace
