// SPDX-License-Identifier: GPL-3.0-or-later
#include "../../editor/EditorFixture.h"
#include "editorwin/bars/BottomBarModel.h"
#include "editorwin/bars/EditorBottomBarView.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QLabel>
#include <QToolButton>

namespace {

// Checks what the bottom bar writes, offers and stores, mostly through the BottomBar functions and
// without a widget; the last test builds the bar itself. Tests that need an editor store rows and
// tasks first, then call open(), which sets up vm, and refreshSnapshots() before they read the
// snapshot list. Selection and search live in vm, while switches go to the project record, the
// task record or the settings, so the tests read those back. The tasks from tasks() are plain
// values with ids t0, t1 and so on, and are not stored.
class BottomBarTest : public EditorTest {
protected:
    QList<RTask> tasks(int n) {
        QList<RTask> out;
        for (int i = 0; i < n; ++i) {
            RTask t;
            t.taskId = QStringLiteral("t%1").arg(i);
            out << t;
        }
        return out;
    }
};

} // namespace

// The counts stand on both sides of each border: 1 gives nothing and 2 gives chips, 19 still gives
// chips and 20 gives the menu. A list not loaded yet, nullopt, counts as nothing to switch.
TEST_F(BottomBarTest, SnapshotSwitcherFormFollowsTheNumberOfTasks) {
    using BottomBar::SwitcherForm;
    EXPECT_EQ(BottomBar::switcherForm(std::nullopt), SwitcherForm::none);
    struct Case {
        int tasks;
        SwitcherForm form;
    } cases[] = {{0, SwitcherForm::none},   {1, SwitcherForm::none},  {2, SwitcherForm::chips},
                 {19, SwitcherForm::chips}, {20, SwitcherForm::menu}, {35, SwitcherForm::menu}};
    for (const Case& c : cases)
        EXPECT_EQ(BottomBar::switcherForm(tasks(c.tasks)), c.form) << c.tasks;
}

TEST_F(BottomBarTest, ChipsAndMenuEntriesNameTheTasks) {
    RTask base;
    RTask range;
    range.taskType = RTaskType::range;
    RTask imported;
    imported.engine = TranscribeEngine::importFromMedia;
    // Made a range task on purpose: the import must be asked for before the task type, or the
    // label would be R2 in place of the snapshot name.
    imported.taskType = RTaskType::range;
    EXPECT_EQ(BottomBar::chipLabel(base, 0), QStringLiteral("S0"));
    EXPECT_EQ(BottomBar::chipLabel(base, 1), QStringLiteral("S1"));
    EXPECT_EQ(BottomBar::chipLabel(range, 3), QStringLiteral("R3"));
    EXPECT_EQ(BottomBar::chipLabel(imported, 2), QString()); // its snapshot name, even empty
    imported.snapshotName = QStringLiteral("From file");
    EXPECT_EQ(BottomBar::chipLabel(imported, 2), QStringLiteral("From file"));

    QList<RTask> list = tasks(2);
    list[1].snapshotName = QStringLiteral("Backup");
    // The current task t1 gets the arrow, the other one spaces in its place. The first task has no
    // snapshot name, so the default text stands for it.
    EXPECT_EQ(BottomBar::snapshotMenuTexts(list, QStringLiteral("t1")),
              QStringList({QStringLiteral("     ") + MText::sysDefault(), QStringLiteral("-> Backup")}));
}

TEST_F(BottomBarTest, RowCountNamesTheSearchAndWarnsForBigLiveProjects) {
    EXPECT_EQ(BottomBar::rowCountText(QString(), 12), QStringLiteral("12"));
    EXPECT_EQ(BottomBar::rowCountText(QStringLiteral("hi"), 3), Texts::textFound() + QStringLiteral(" 'hi' 3 rows"));
    // A search for ### stands for duplicated sentences, and its explanation goes inside the
    // quotes, before the closing one.
    EXPECT_EQ(BottomBar::rowCountText(QStringLiteral("###"), 4), Texts::textFound() + QStringLiteral(" '### - ") +
                                                                     Texts::textDuplicatedSentences() +
                                                                     QStringLiteral("' 4 rows"));
    RProject live;
    live.fileKind = ProjectFileKind::stream;
    // Keeps the default file kind; 9000 rows without a warning show that the limit holds for
    // streams alone. For a stream 5000 rows are still fine and 5001 are not.
    RProject file;
    struct Case {
        const RProject* project;
        qsizetype rows;
        bool warns;
    } cases[] = {{&live, 5000, false}, {&live, 5001, true}, {&file, 9000, false}};
    for (const Case& c : cases)
        EXPECT_EQ(BottomBar::warnsManyRows(*c.project, c.rows), c.warns) << c.rows;
}

TEST_F(BottomBarTest, PopupListsFiveSelectedRowsInCueOrder) {
    QList<RSubtitle> rows = addRows({{1, 0, 1000, "one"},
                                     {2, 1000, 2000, "two"},
                                     {3, 2000, 3000, "three"},
                                     {4, 3000, 4000, "four"},
                                     {5, 4000, 5000, "five"},
                                     {6, 5000, 6000, "six"}});
    // Moved on so that the next row has a later creation time; this decides the order between the
    // two rows of cue 2.
    clock.current = clock.current.addSecs(10);
    rows += addRows({{2, 1000, 2000, "two again"}}); // same oid, created later
    open();
    QSet<qint64> five;
    // The first five rows only: exactly the number the popup can list, so nothing more is
    // announced.
    for (int i = 0; i < 5; ++i)
        five.insert(rows[i].id);
    vm->setStSelection(five);
    auto popup = BottomBar::selectionPopupRows(*vm);
    EXPECT_EQ(popup.rows.size(), 5);
    EXPECT_FALSE(popup.more);

    // Six rows are now selected and one has to give way. The new row sorts into cue 2, ahead of
    // the older one, which pushes "five" out of the list.
    vm->setStSelection(five + QSet<qint64>{rows[6].id});
    popup = BottomBar::selectionPopupRows(*vm);
    EXPECT_TRUE(popup.more);
    QStringList texts;
    for (const auto& row : popup.rows)
        texts << row.text;
    EXPECT_EQ(texts, QStringList({"one", "two again", "two", "three", "four"}));

    // A row hidden by a search is neither listed nor counted.
    vm->narrowRows({Query::cond(QStringLiteral("text"), Query::Op::ne, QStringLiteral("one"))});
    // Six rows are still selected, but "one" is hidden, so five remain and the popup lists them
    // without announcing more.
    popup = BottomBar::selectionPopupRows(*vm);
    EXPECT_FALSE(popup.more);
    EXPECT_EQ(popup.rows.first().text, QStringLiteral("two again"));
}

TEST_F(BottomBarTest, DeletingASnapshotAsksFirst) {
    addTask(QStringLiteral("task-2"), clock.current);
    open();
    // Fills the optional list, which must hold a value before it is dereferenced below.
    vm->refreshSnapshots();
    ASSERT_EQ(vm->snapshots->size(), 2);
    // A copy, because refreshing and deleting change the list it comes from.
    const RTask second = vm->snapshots->at(1);

    port.answer = false;
    EXPECT_FALSE(BottomBar::deleteSnapshotAfterAsking(*vm, second));
    EXPECT_EQ(port.questions.size(), 1);
    // Read again after the refusal, so the count comes from the store and not from a list that was
    // simply left alone.
    vm->refreshSnapshots();
    EXPECT_EQ(vm->snapshots->size(), 2);

    port.answer = true;
    EXPECT_TRUE(BottomBar::deleteSnapshotAfterAsking(*vm, second));
    // No refresh here: the deletion itself must bring the list up to date. The deleted snapshot
    // was not the open one, so the editor stays on its task.
    EXPECT_EQ(vm->snapshots->size(), 1);
    EXPECT_EQ(vm->task().taskId, task.taskId);
}

TEST_F(BottomBarTest, SwitchesWriteTheirRecordOrSettingOnly) {
    // The setting and the record both start as true, so a switch that writes to the wrong one is
    // noticed.
    SettingsStore::write(SettingsKey::editor_sync_player_row, true);
    updateProject([](RProject& p) {
        p.fileKind = ProjectFileKind::stream;
        p.recordAutoScroll = true;
    });
    RProject live = *ObjectStore::object<RProject>(project.projectId);
    EXPECT_FALSE(BottomBar::toggleAutoScroll(live));
    EXPECT_FALSE(ObjectStore::object<RProject>(project.projectId)->recordAutoScroll);
    EXPECT_TRUE(SettingsStore::read(SettingsKey::editor_sync_player_row));

    // The same project id with another kind, in memory only. The switch goes by the record it is
    // given: the setting turns from true to false, while a write to the stored record would have
    // turned its false back to true.
    RProject file = live;
    file.fileKind = ProjectFileKind::file;
    EXPECT_FALSE(BottomBar::toggleAutoScroll(file));
    EXPECT_FALSE(SettingsStore::read(SettingsKey::editor_sync_player_row));
    EXPECT_FALSE(ObjectStore::object<RProject>(project.projectId)->recordAutoScroll);

    // The value before is read and not assumed; the call returns the new state.
    const bool before = ObjectStore::object<RProject>(project.projectId)->showWaveform;
    EXPECT_EQ(BottomBar::toggleWaveform(project.projectId), !before);

    updateTask([](RTask& t) { t.mergeGroupFirstCount = 3; });
    BottomBar::clearMergeGroupCount(task.taskId);
    EXPECT_EQ(ObjectStore::object<RTask>(task.taskId)->mergeGroupFirstCount, 0);
}

TEST_F(BottomBarTest, ShortcutHelpWritesTheKeysOfTheKeyMap) {
    const auto lines = ShortcutHelp::lines(QStringLiteral("Text with speakers"));
    // The indexes below go up to 27, so the size must be certain before they are used.
    ASSERT_EQ(lines.size(), 28);
    // The index is the line's place in the help, so a line added in the middle moves the indexes
    // after it.
    struct Case {
        int index;
        QString keys;
        QString description;
    } cases[] = {
        {0, "Alt+Enter", Texts::textEnterLineBreakInEditSubtitl()},
        {1, "Ctrl+e", Texts::textEditMode()},
        {3, "Ctrl+Shift+(+/-)", Texts::textPreviewerSubtitleFontSize()},
        {8, "Ctrl+Alt+f", Texts::textTurnMediaPreviewToFullscree()},
        {9, "Ctrl+g", Texts::textMergeSelectedRows()},
        {10, "Ctrl+p/p", Texts::textSplitSelectedRowAlsoSupport()},
        // The command by the name the Export menu gives it.
        {18, "Ctrl+Shift+s", "Text with speakers"},
        {20, "Ctrl+z/Ctrl+Shift+z", Texts::textUndoOrRedoSelectedSubtitleM()},
        {21, "Meta+z", Texts::textSwitchTextViewOrTableView()},
        {22, MText::sysBackspace(), Texts::textDeleteCurrentSelectedRows()},
        {23, MText::sysEnter(), Texts::textMakeSelectedRowEditable()},
        {25, MText::sysContextMenu(), Texts::textSelectRowsThenTry()},
        {26, "(Shift)<-/->", Texts::textQuickSeekVideoPlayerJump5Or()},
        {27, "Shift+>/Shift+< Alt+Ctrl+[/Alt+Ctrl+]", Texts::textChangePlayerSpeed()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lines[c.index], (ShortcutHelp::Line{c.keys, c.description})) << c.index;
    // Without a name for the command the line falls back to the general text for export templates.
    EXPECT_EQ(ShortcutHelp::lines(QString()).at(18).description, Texts::textCustomExportTemplates());

    // The help's edit-mode keys are the ones the key map acts on.
    open();
    // Read first and compared for a change, so the test does not depend on the default.
    const bool editMode = SettingsStore::read(SettingsKey::editor_edit_mode);
    vm->handleKeyDown({Qt::Key_E, Qt::ControlModifier, false});
    EXPECT_NE(SettingsStore::read(SettingsKey::editor_edit_mode), editMode);
    // Merging has no single-key form, so its line names none.
    EXPECT_EQ(vm->handleKeyDown({Qt::Key_G, Qt::NoModifier, false}), KeyResult::passedOn);
    // No rows are selected here, so this tells that the key was taken, not that anything was
    // merged.
    EXPECT_EQ(vm->handleKeyDown({Qt::Key_G, Qt::ControlModifier, false}), KeyResult::consumed);
}

TEST_F(BottomBarTest, BarShowsCountsAndOpensThePopupOnlyWithASelection) {
    const auto rows = addRows({{1, 0, 1000, "one"}, {2, 1000, 2000, "two"}});
    addTask(QStringLiteral("task-2"), clock.current);
    open();
    // Needed before the bar is built. With the fixture's task there are two snapshots, the
    // smallest number that gives chips.
    vm->refreshSnapshots();
    EditorBottomBarView bar(*vm);
    bar.resize(900, 32);
    EXPECT_EQ(bar.findChild<QLabel*>(QStringLiteral("rowCount"))->text(), QStringLiteral("2"));
    EXPECT_TRUE(bar.findChild<QToolButton*>(QStringLiteral("chip:task-1")));
    EXPECT_TRUE(bar.findChild<QToolButton*>(QStringLiteral("chip:task-2")));

    // Nothing is selected yet, so the popup stays closed and a toast gives the reason.
    bar.toggleSelectionPopup();
    EXPECT_FALSE(bar.isSelectionPopupOpen());
    EXPECT_TRUE(vm->showToast);
    EXPECT_TRUE(vm->showToastString.startsWith(QStringLiteral("⚠️ ")));

    // The selection holds row ids, not the cue numbers passed to addRows().
    vm->setStSelection({rows[0].id});
    bar.toggleSelectionPopup();
    EXPECT_TRUE(bar.isSelectionPopupOpen());
}
