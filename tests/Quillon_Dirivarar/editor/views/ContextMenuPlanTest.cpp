// SPDX-License-Identifier: GPL-3.0-or-later
#include "../EditorFixture.h"

#include "editor/views/TableRightContextMenu.h"

#include <QMenu>

namespace {

// Tests the right-click menu of the subtitle table through its plan, a tree of entries that can be
// examined and run without showing a menu. Each test opens the editor over three stored rows, sets
// a selection on vm and asks for the plan. It then compares ids or finds an entry and runs its
// action. Actions change the store, so tests call settle() before reading rows back. The last test
// covers double-clicking, which opens and closes a row for editing.
class ContextMenuPlanTest : public EditorTest {
protected:
    // Copies taken at set-up: their ids and texts stay as first stored, while stored() gives the
    // current row.
    QList<RSubtitle> rows;
    void SetUp() override {
        rows = addRows({{1, 0, 900, "one"}, {2, 1000, 1900, "two"}, {3, 2000, 2900, "three"}});
        // An older task for the refill case to link to.
        addTask(QStringLiteral("task-0"), clock.current.addDays(-2));
    }
    // "id" when shown and enabled, "id-" when shown but disabled.
    QStringList shown(const QList<ContextMenuEntry>& plan) const {
        QStringList out;
        for (const ContextMenuEntry& e : plan) {
            // Dividers are skipped, so the lists below say nothing about grouping or order.
            if (e.kind == ContextMenuEntry::Kind::divider)
                continue;
            out << e.id + (e.enabled ? "" : "-");
            // Children follow their parent in the same flat list, so an entry is found whether it
            // sits at the top level or in a submenu.
            out << shown(e.children);
        }
        return out;
    }
};

TEST_F(ContextMenuPlanTest, EntriesFollowSelectionTaskAndSettings) {
    struct Case {
        const char* name;
        int selected;
        bool stream, refill, editMode, scripts, speakers;
        QStringList present, absent;
    };
    // Both lists are partial and compare the exact form. "tune" under present means shown and
    // enabled, while "undo-" means shown but disabled. Under absent, "merge" alone rules out only
    // the enabled form, so ruling out an entry altogether takes both "undo" and "undo-", as in the
    // first case.
    const Case cases[] = {
        {"nothing selected",
         0,
         false,
         false,
         false,
         true,
         false,
         {"playSegment", "tune", "copy", "copySrt", "delete", "makeEditable", "cleanMarks", "scripts"},
         // This editor is lent no range re-transcription, clip cutter or dictionary.
         {"undo", "undo-", "addRow", "duplicate", "split", "merge", "retranscribe", "exportClips", "dictionary"}},
        {"one row", 1, false, false, false, true, false, {"undo-", "addRow", "duplicate", "split", "tune"}, {"merge"}},
        {"two rows", 2, false, false, false, true, false, {"merge", "tune"}, {"undo", "undo-", "split", "addRow"}},
        {"live task",
         1,
         true,
         false,
         false,
         true,
         false,
         {"bookmark", "erase"},
         {"wrapLines", "playSegment", "saveAudio"}},
        {"refill task", 1, false, true, false, true, false, {"playSegment", "wrapLines"}, {"retranscribe"}},
        {"edit mode",
         1,
         false,
         false,
         true,
         true,
         false,
         {"cleanText", "cleanSpeakers"},
         {"makeEditable", "cleanMarks", "cleanAllMarks"}},
        {"no scripts", 1, false, false, false, false, false, {"clean", "mergeRules"}, {"scripts", "scriptSetup"}},
        {"speakers", 1, false, false, false, true, true, {"speaker:Ana", "speaker:Bo", "removeSpeaker"}, {}},
    };
    for (const Case& c : cases) {
        // The live case needs project and task to agree on being a stream, so both kinds are
        // written together, and each pass sets them back for the cases that aren't live.
        updateProject([&](RProject& p) { p.fileKind = c.stream ? ProjectFileKind::stream : ProjectFileKind::file; });
        updateTask([&](RTask& t) {
            t.fileKind = c.stream ? TaskFileKind::stream : TaskFileKind::file;
            // An empty link is written when the case isn't a refill, which clears the one left by
            // an earlier pass.
            t.subRefillTask = c.refill ? Link<RTask>(QStringLiteral("task-0")) : Link<RTask>();
            t.showSpeaker = c.speakers;
        });
        // Comes after the writes, so the editor opens on this case's project and task. Speakers
        // and selection are then set on the vm that the plan reads.
        reopen();
        vm->projectSpeakers = c.speakers ? QStringList{"Ana", "Bo"} : QStringList{};
        QSet<qint64> selection;
        for (int i = 0; i < c.selected; ++i)
            selection.insert(rows.at(i).id);
        vm->setStSelection(selection);
        ContextMenuEnvironment env;
        env.editMode = c.editMode;
        env.pluginBatchJs = c.scripts;
        const QStringList entries = shown(TableRightContextMenu::plan(*vm, env));
        for (const QString& id : c.present)
            EXPECT_TRUE(entries.contains(id)) << c.name << ": missing " << id.toStdString();
        for (const QString& id : c.absent)
            EXPECT_FALSE(entries.contains(id)) << c.name << ": has " << id.toStdString();
    }
}

TEST_F(ContextMenuPlanTest, UndoIsEnabledOnceTheRowHasHistory) {
    open();
    vm->setStSelection({rows.at(0).id});
    // The edit is what gives the row something to undo. It has to be settled before the plan is
    // made, because the enabled state is fixed in the entry.
    vm->editRowText(rows.at(0).id, QStringLiteral("one, edited"));
    settle();
    const auto plan = TableRightContextMenu::plan(*vm, {});
    // find() gives null for an id the plan doesn't hold, so the pointer is checked before use.
    const ContextMenuEntry* undo = TableRightContextMenu::find(plan, "undo");
    ASSERT_NE(undo, nullptr);
    EXPECT_TRUE(undo->enabled);
    EXPECT_TRUE(undo->title.endsWith(" - Ctrl+Z"));
}

TEST_F(ContextMenuPlanTest, ActionsRunTheEditorsOperationsOnTheSelection) {
    open();
    // The first and third rows are selected and the second is not, so an action that ran over the
    // whole range would mark row two and fail.
    vm->setStSelection({rows.at(0).id, rows.at(2).id});
    // One plan serves all the actions below: merge and copy are run from entries made before the
    // bookmarks were written.
    auto plan = TableRightContextMenu::plan(*vm, {});
    TableRightContextMenu::find(plan, "bookmark")->run();
    settle();
    EXPECT_EQ(stored(rows.at(0).id).marked, 1);
    EXPECT_EQ(stored(rows.at(1).id).marked, 0);
    EXPECT_EQ(stored(rows.at(2).id).marked, 1);
    const QString secondText = rows.at(2).text;
    TableRightContextMenu::find(plan, "merge")->run();
    settle();
    // The second selected row's text joined the first.
    EXPECT_TRUE(stored(rows.at(0).id).text.contains(secondText));
    TableRightContextMenu::find(plan, "copy")->run();
    EXPECT_EQ(port.clipboard.size(), 1);

    // The menu made from the plan carries the same entries; those whose
    // neighbour this editor was not lent (range re-transcription) are left out.
    QMenu menu;
    TableRightContextMenu::fill(&menu, plan);
    // Actions in the filled menu are found by object name, which is the entry's id. Renaming an id
    // therefore breaks this lookup as well as find().
    EXPECT_EQ(menu.findChild<QAction*>("retranscribe"), nullptr);
    EXPECT_EQ(TableRightContextMenu::find(plan, "retranscribe"), nullptr);
    ASSERT_NE(menu.findChild<QAction*>("tune"), nullptr);
    EXPECT_TRUE(menu.findChild<QAction*>("tune")->isEnabled());
}

TEST_F(ContextMenuPlanTest, DoubleClickOpensAndClosesOneRow) {
    open();
    qint64 opened = -1;
    const auto onOpen = [&](qint64 id) { opened = id; };
    // Neither of these calls may open anything: the first has two rows selected, the second passes
    // true as the third argument. Both return false and leave the row closed.
    EXPECT_FALSE(TableRightContextMenu::onDoubleClick(*vm, {rows.at(0).id, rows.at(1).id}, false, onOpen));
    EXPECT_FALSE(TableRightContextMenu::onDoubleClick(*vm, {rows.at(0).id}, true, onOpen));
    EXPECT_FALSE(stored(rows.at(0).id).editable);
    EXPECT_TRUE(TableRightContextMenu::onDoubleClick(*vm, {rows.at(0).id}, false, onOpen));
    settle();
    EXPECT_TRUE(stored(rows.at(0).id).editable);
    EXPECT_EQ(opened, rows.at(0).id);
    EXPECT_EQ(vm->editingSubtitleID, rows.at(0).id);
    // Reset so that the second double click can be seen not to call onOpen. It closes the row and
    // still returns true, since the click was handled.
    opened = -1;
    EXPECT_TRUE(TableRightContextMenu::onDoubleClick(*vm, {rows.at(0).id}, false, onOpen));
    settle();
    EXPECT_FALSE(stored(rows.at(0).id).editable);
    EXPECT_EQ(opened, -1);
}

} // namespace
