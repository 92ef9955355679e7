// SPDX-License-Identifier: GPL-3.0-or-later
#include "../../editor/EditorFixture.h"
#include "editorwin/bars/ToolsMenus.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QMenu>

namespace {
namespace C = ToolsMenus::Command;
using PlanKind = MenuPlanItem::Kind;

// The plan as "command" per entry, "-" for dividers and "*" before the edited task.
QStringList shape(const MenuPlan& plan) {
    QStringList out;
    // The current task keeps its command behind the star, so a plan that marks the wrong task no
    // longer matches the expected list, although both task rows carry the same command.
    for (const auto& item : plan)
        out << (item.kind == PlanKind::divider       ? QStringLiteral("-")
                : item.kind == PlanKind::currentTask ? QStringLiteral("*") + item.command
                                                     : item.command);
    return out;
}

// Only the id is set and every other field keeps its default, so a check that uses these tasks can
// tell them apart by id alone.
RTask taskNamed(const QString& id) {
    RTask t;
    t.taskId = id;
    return t;
}

class ToolsMenuTest : public EditorTest {};
} // namespace

// Each case wraps its own middle part in the same head and tail. With three tasks and scripts on
// that makes 6 + 8 + 5 = 19 items; with one task and scripts off the middle is empty and the
// tail's divider follows the head directly.
TEST_F(ToolsMenuTest, PlanListsTasksOnlyFromTwoAndScriptsOnlyWhenOn) {
    const QStringList head{C::snapshotWindow, C::quickBackup,         C::newSnapshot,
                           C::importSrt,      C::clipboardAsSnapshot, C::clipboardReplace};
    const QStringList tail{"-", C::batchTime, C::mergeRepeats, C::mergeByPunctuation, C::hyphenFix};
    // The scripts stand in reverse of their order numbers, but shape() records commands and no
    // titles, so this test proves only that both are listed. Their order is checked in the script
    // section test below.
    const QList<ScriptEntry> scripts{{"b", "Second", 2}, {"a", "First", 1}};
    struct Case {
        int tasks;
        bool scriptsOn;
        QStringList middle;
    } cases[] = {
        {1, false, {}},
        {1, true, {C::scriptEditor, "-", C::runScript, C::runScript}},
        {2, false, {"-", "*" + C::switchTask, C::switchTask}},
        {3,
         true,
         {"-", "*" + C::switchTask, C::switchTask, C::switchTask, C::scriptEditor, "-", C::runScript, C::runScript}},
    };
    for (const Case& c : cases) {
        QList<RTask> tasks;
        // Ids count from t0, so the edited task passed to the plan exists in every case and is the
        // first one; the star is therefore expected on the first task row.
        for (int i = 0; i < c.tasks; ++i)
            tasks << taskNamed(QStringLiteral("t%1").arg(i));
        EXPECT_EQ(shape(ToolsMenus::toolsMenuPlan(tasks, QStringLiteral("t0"), c.scriptsOn, scripts, true)),
                  head + c.middle + tail)
            << c.tasks << c.scriptsOn;
    }
}

TEST_F(ToolsMenuTest, EntriesWithoutIconsAreIndentedAndShortcutsAreKeyMapText) {
    // No tasks and no scripts leave the head and the tail, which is why the fixed positions below
    // hold: 1 is the quick backup, 2 the new snapshot and the last one the hyphen fix.
    const MenuPlan plan = ToolsMenus::toolsMenuPlan({}, QString(), false, {});
    for (const auto& item : plan) {
        if (item.kind == PlanKind::divider)
            continue;
        // Comparing the two booleans checks both directions at once: an entry without an icon must
        // be indented, and an entry with an icon must not be.
        EXPECT_EQ(item.iconName.isEmpty(), item.text.startsWith(MText::labelIndent())) << item.command.toStdString();
    }
    EXPECT_EQ(plan[1].text, Texts::textQuickBackup() + QStringLiteral(" - Ctrl+B"));
    EXPECT_EQ(plan[2].text, MText::labelIndent() + Texts::textNewSnapshot() + QStringLiteral(" - Ctrl+Shift+B"));
    EXPECT_TRUE(plan.last().tooltip.endsWith(QStringLiteral("\n\n ex: - hello - hi ->\n- hello\n- hi")));

    // The title has text only when the flag is off and the layout is hstack. The next two lines
    // change one of these at a time, and either change alone empties it.
    EXPECT_EQ(ToolsMenus::toolsTitle(false, EditorLayout::hstack).text, MText::sysKit());
    EXPECT_TRUE(ToolsMenus::toolsTitle(true, EditorLayout::hstack).text.isEmpty());
    EXPECT_TRUE(ToolsMenus::toolsTitle(false, EditorLayout::vstack).text.isEmpty());
}

// A script is listed when it has a name and its id is not syslib, sorted by its number. The last
// case goes in as 3, 1, 0, 2 and comes out as First, Second, Third, with the library dropped
// although its number is the lowest.
TEST_F(ToolsMenuTest, ScriptSectionListsNamedScriptsByOrderWithoutTheLibrary) {
    struct Case {
        QList<ScriptEntry> scripts;
        QStringList listed;
    } cases[] = {
        {{}, {}},
        {{{"x", "", 1}}, {}},
        {{{"syslib", "Library", 0}}, {}},
        {{{"c", "Third", 3}, {"a", "First", 1}, {"syslib", "Library", 0}, {"b", "Second", 2}},
         {"First", "Second", "Third"}},
    };
    for (const Case& c : cases) {
        // Without a script editor the section starts at its divider.
        EXPECT_EQ(ToolsMenus::scriptMenuPlan(c.scripts, false).size(),
                  ToolsMenus::scriptMenuPlan(c.scripts, true).size() - 1);
        EXPECT_EQ(ToolsMenus::scriptMenuPlan(c.scripts, false).first().kind, PlanKind::divider);
        const MenuPlan plan = ToolsMenus::scriptMenuPlan(c.scripts, true);
        // Even an empty script list gives the editor entry and the divider. The assertion stops
        // the test before the two fixed indexes below could run past the end.
        ASSERT_GE(plan.size(), 2);
        EXPECT_EQ(plan[0].command, C::scriptEditor);
        EXPECT_EQ(plan[1].kind, PlanKind::divider);
        QStringList listed;
        // Scripts start after those two items. The indent's length is cut off without looking, so
        // a title drawn without the indent would lose its first letters and fail the comparison.
        for (qsizetype i = 2; i < plan.size(); ++i)
            listed << plan[i].text.mid(MText::labelIndent().size());
        EXPECT_EQ(listed, c.listed);
    }
}

// The count in the message is that of the rows the script will run over. Two selected rows give "=
// 2", none selected falls back to the total of 40, and a script for all rows names no count and
// ignores the 3 selected.
TEST_F(ToolsMenuTest, ScriptConfirmationNamesTheRowsItWillChange) {
    const QString tail = QStringLiteral(" \n\n #") + Texts::textSnapshot() + QStringLiteral(": Backup");
    struct Case {
        RJsApplyWith applyWith;
        qsizetype selected;
        QString rows;
    } cases[] = {
        {RJsApplyWith::all, 3, Texts::textAllSubtitles()},
        {RJsApplyWith::selected, 2, Texts::textSelectedSubtitles() + QStringLiteral(" = 2")},
        {RJsApplyWith::sslectedOrAll, 2, Texts::textSelectedSubtitles() + QStringLiteral(" = 2")},
        // Nothing selected: the script runs over all 40 rows, and the question says so.
        {RJsApplyWith::selected, 0, Texts::textAllSubtitles() + QStringLiteral(" = 40")},
    };
    for (const Case& c : cases) {
        const ScriptEntry script{"id", "Fix", 0, c.applyWith};
        EXPECT_EQ(ToolsMenus::scriptConfirmMessage(script, c.selected, 40, QStringLiteral("Backup")),
                  QStringLiteral("--> Fix <-- \n\n @") + c.rows + tail);
    }
}

TEST_F(ToolsMenuTest, MenuRunsEntriesAndKeepsTheEditedTaskTicked) {
    // Two tasks and no scripts give 6 head entries, 2 task rows and 4 tail entries. Without
    // separators that is 12, with t0 at index 6, t1 at 7 and the quick backup at 1.
    const MenuPlan plan =
        ToolsMenus::toolsMenuPlan({taskNamed("t0"), taskNamed("t1")}, QStringLiteral("t0"), false, {});
    QMenu menu;
    QStringList ran;
    // Command and argument are joined into one string, so the final list shows both which entry
    // ran and which task id it was given.
    ToolsMenus::fillMenu(menu, plan, [&](const MenuPlanItem& item) { ran << item.command + item.argument; });
    QList<QAction*> entries;
    for (QAction* a : menu.actions())
        if (!a->isSeparator())
            entries << a;
    ASSERT_EQ(entries.size(), 12);
    QAction* current = entries[6];
    EXPECT_TRUE(current->isChecked());
    // Toggling would normally untick a checkable action. The tick has to stay, and the list of
    // runs at the end shows that this toggle ran no command either.
    current->toggle();
    EXPECT_TRUE(current->isChecked());
    entries[7]->trigger();
    entries[1]->trigger();
    EXPECT_EQ(ran, QStringList({C::switchTask + "t1", C::quickBackup}));
}

TEST_F(ToolsMenuTest, EditorRunsSnapshotEntriesItself) {
    addRows({{1, 0, 1000, "a"}});
    open();
    vm->refreshSnapshots();
    // Sets only the kind, the command and the argument; the three fields between them stay empty,
    // so what runs is decided without any title, icon or tooltip.
    const auto item = [](const QString& command, const QString& argument = {}) {
        return MenuPlanItem{PlanKind::action, command, {}, {}, {}, argument};
    };
    port.promptAnswer.reset(); // cancelled: nothing made
    // The result is true although nothing was made: it says that the editor took care of the
    // command, not that the command changed something.
    EXPECT_TRUE(ToolsMenus::runWithEditor(*vm, item(C::newSnapshot)));
    vm->refreshSnapshots();
    EXPECT_EQ(vm->snapshots->size(), 1);

    port.promptAnswer = QString(); // an empty name: the default one
    EXPECT_TRUE(ToolsMenus::runWithEditor(*vm, item(C::newSnapshot)));
    vm->refreshSnapshots();
    ASSERT_EQ(vm->snapshots->size(), 2);
    EXPECT_NE(vm->task().taskId, task.taskId); // the editor shows the new, empty snapshot

    // Goes back to the first task by the id in the argument, so the clipboard replacement below
    // acts on the task that holds row "a" and not on the new snapshot.
    EXPECT_TRUE(ToolsMenus::runWithEditor(*vm, item(C::switchTask, task.taskId)));
    EXPECT_EQ(vm->task().taskId, task.taskId);
    port.clipboardIn = QStringLiteral("1\n00:00:00,000 --> 00:00:01,000\npasted\n");
    EXPECT_TRUE(ToolsMenus::runWithEditor(*vm, item(C::clipboardReplace)));
    ASSERT_FALSE(vm->visibleRows().isEmpty());
    // The visible row supplies only the id. The text is read from the store, which proves that the
    // replacement was saved and not merely shown.
    EXPECT_EQ(ObjectStore::object<RSubtitle>(vm->visibleRows().first().id)->text, QStringLiteral("pasted"));
    // The subtitle file import asks for files and the snapshot window opens
    // beside the editor's window: both are the window's to do.
    EXPECT_FALSE(ToolsMenus::runWithEditor(*vm, item(C::importSrt)));
    EXPECT_FALSE(ToolsMenus::runWithEditor(*vm, item(C::snapshotWindow)));
}
