// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorwin/bars/ToolsMenus.h"

#include "editor/EditorKeys.h"
#include "editor/EditorNeighbours.h"
#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/bars/BarStyle.h"
#include "editorwin/bars/BottomBarModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QMenu>

#include <algorithm>

namespace ToolsMenus {

namespace {
using Kind = MenuPlanItem::Kind;

// " - Ctrl+Shift+B": a shortcut of the key map as text after a label.
QString keys(std::initializer_list<Qt::KeyboardModifier> modifiers, const QString& key) {
    // The modifiers appear in the order given. This is label text only and binds no key, so a
    // changed shortcut must be changed in these calls too.
    QString text = QStringLiteral(" - ");
    for (Qt::KeyboardModifier m : modifiers)
        text += ShortcutHelp::modifierText(m) + u'+';
    return text + key;
}

// The argument stays empty here; an entry that needs a task or script id gets it from the function
// that builds it.
MenuPlanItem action(const QString& command, const QString& icon, const QString& text, const QString& tooltip = {}) {
    // Entries without an icon line their text up with the others by the indent.
    return {Kind::action, command, icon, icon.isEmpty() ? MText::labelIndent() + text : text, tooltip, QString()};
}

MenuPlanItem divider() {
    return {Kind::divider, QString(), QString(), QString(), QString(), QString()};
}

} // namespace

Title toolsTitle(bool hideText, EditorLayout layout) {
    const bool iconOnly = hideText || layout == EditorLayout::vstack;
    return {QStringLiteral("wand.and.stars"), iconOnly ? QString() : MText::sysKit()};
}

MenuPlan toolsMenuPlan(const QList<RTask>& snapshots, const QString& editedTaskId, bool scriptsOn,
                       const QList<ScriptEntry>& scripts, bool scriptEditor) {
    using namespace EditorKeys;
    // The entries stand in the order they are drawn. snapshotWindow and importSrt are the two
    // commands of this plan that runWithEditor has no branch for, so it answers false and its
    // caller has to act on them.
    MenuPlan plan{
        action(Command::snapshotWindow, QStringLiteral("camera"), Texts::textSnapshots(),
               Texts::textMakeAnSnapshotOfCurrentProj()),
        action(Command::quickBackup, QStringLiteral("rectangle.dashed"),
               Texts::textQuickBackup() + keys({command}, QStringLiteral("B")),
               Texts::textQuickMakeSnapshotOfCurrentE()),
        action(Command::newSnapshot, QString(), Texts::textNewSnapshot() + keys({command, shift}, QStringLiteral("B")),
               Texts::textInRealTimeTranscriptionYouCanUseThisEmptySna()),
        action(Command::importSrt, QStringLiteral("text.badge.plus"), Texts::textImportSrtSubtitle(),
               Texts::textYouCanDragAndDropASrtFileHereToImportItAsASn()),
        action(Command::clipboardAsSnapshot, QString(),
               Texts::textClipboardSrtAsSnapshot() + keys({command, shift}, QStringLiteral("V")),
               Texts::textYouCanUseGptToOptimizeTheSrtFormatResultsThe()),
        action(Command::clipboardReplace, QString(),
               Texts::textClipboardSrtReplaceRows() + keys({command}, QStringLiteral("V")),
               Texts::textDueToTheTextSizeLimitationsInLargeLanguageMo()),
    };
    // A single task would offer nothing to switch to, so the list and its divider are left out
    // together.
    if (snapshots.size() >= 2) {
        // Each entry carries its task id as the argument, which runWithEditor uses to load the
        // task. The edited task has the same command as the others and differs by its kind alone,
        // which makes fillMenu tick it and leave it unconnected.
        plan << divider();
        for (const RTask& task : snapshots)
            plan << MenuPlanItem{task.taskId == editedTaskId ? Kind::currentTask : Kind::action,
                                 Command::switchTask,
                                 QString(),
                                 MText::labelIndent() + task.snapshotDisplayName(),
                                 QString(),
                                 task.taskId};
    }
    // With scripts off the script editor entry goes as well, whatever scriptEditor says.
    if (scriptsOn)
        plan << scriptMenuPlan(scripts, scriptEditor);
    plan << divider()
         << action(Command::batchTime, QStringLiteral("clock"), Texts::textBatchModifyTime(),
                   Texts::textBatchUpdateAllRowsTimeRange())
         << action(Command::mergeRepeats, QStringLiteral("text.viewfinder"),
                   Texts::textMergeContinuousRepeat() + keys({command, shift}, QStringLiteral("M")),
                   Texts::textMergeSameSubtitlesInContinu())
         << action(Command::mergeByPunctuation, QString(), Texts::textMergeByEndPunctuation(),
                   Texts::textAutomaticallyMergeBasedOnEndPunctuationMarks())
         << action(Command::hyphenFix, QStringLiteral("plus.slash.minus"), Texts::textHyphenAutoFix(),
                   Texts::textAutomaticallySplitsTranscriptionLinesThatBeg() +
                       QStringLiteral("\n\n ex: - hello - hi ->\n- hello\n- hi"));
    return plan;
}

MenuPlan scriptMenuPlan(const QList<ScriptEntry>& scripts, bool scriptEditor) {
    // The scripts are copied into a list of their own, since the caller's list is constant and
    // must not be sorted. The library script is skipped even if it has a menu name.
    QList<ScriptEntry> listed;
    for (const ScriptEntry& script : scripts)
        if (!script.menuName.isEmpty() && script.id != QStringLiteral("syslib"))
            listed << script;
    // The sort is stable, so scripts with equal mOrder keep the order they came in: A, B, C with
    // orders 2, 1, 1 become B, C, A.
    std::stable_sort(listed.begin(), listed.end(),
                     [](const ScriptEntry& a, const ScriptEntry& b) { return a.mOrder < b.mOrder; });
    // Without a script editor the menu lists only the scripts to run.
    MenuPlan plan;
    // The editor entry stands before the divider, so when it is left out the divider itself opens
    // the section and parts it from the entries above.
    if (scriptEditor)
        plan << action(Command::scriptEditor, QStringLiteral("applescript"), Texts::textJavascriptProcessor());
    plan << divider();
    for (const ScriptEntry& script : listed) {
        // The display name is only the label. The id goes along as the argument, and runWithEditor
        // finds the script by it.
        MenuPlanItem item = action(Command::runScript, QString(), script.displayName());
        item.argument = script.id;
        plan << item;
    }
    return plan;
}

QString scriptConfirmMessage(const ScriptEntry& script, qsizetype selectedInQuery, qsizetype rowsInQuery,
                             const QString& snapshotName) {
    // With 120 rows in the query and none selected, a script for selected rows gives the
    // all-subtitles text and " = 120"; with 3 selected it gives the selected-subtitles text and "
    // = 3". A script that applies to all rows ignores the selection and names no number.
    QString rows;
    if (script.applyWith == RJsApplyWith::all)
        rows = Texts::textAllSubtitles();
    else if (selectedInQuery == 0)
        rows = Texts::textAllSubtitles() + QStringLiteral(" = ") + QString::number(rowsInQuery);
    else
        rows = Texts::textSelectedSubtitles() + QStringLiteral(" = ") + QString::number(selectedInQuery);
    return QStringLiteral("--> ") + script.displayName() + QStringLiteral(" <-- \n\n @") + rows +
           QStringLiteral(" \n\n #") + Texts::textSnapshot() + QStringLiteral(": ") + snapshotName;
}

void fillMenu(QMenu& menu, const MenuPlan& plan, const std::function<void(const MenuPlanItem&)>& run) {
    // Clearing also deletes the entries the menu owns, and their connections with them, so a menu
    // can be filled again without an old entry calling `run`.
    menu.clear();
    // QMenu shows no tooltips of its entries unless told to.
    menu.setToolTipsVisible(true);
    for (const MenuPlanItem& item : plan) {
        if (item.kind == Kind::divider) {
            menu.addSeparator();
            continue;
        }
        QAction* entry = item.iconName.isEmpty()
                             ? menu.addAction(item.text)
                             : menu.addAction(BarStyle::tintedIcon(item.iconName, BarStyle::secondary()), item.text);
        // Entries that share a command stay distinct by their argument, as in "switchTask:" and
        // the task id. An entry without an argument is named by the command alone.
        entry->setObjectName(item.command + (item.argument.isEmpty() ? QString() : u':' + item.argument));
        entry->setToolTip(item.tooltip);
        if (item.kind == Kind::currentTask) {
            // The edited task stays ticked; choosing it does nothing.
            entry->setCheckable(true);
            entry->setChecked(true);
            // A click on a checkable entry unticks it first, and this sets the tick again. That
            // emits toggled once more, but the second setChecked changes nothing, so the calls end
            // there. The connection is made after the first tick, which therefore does not trigger
            // it.
            QObject::connect(entry, &QAction::toggled, entry, [entry] { entry->setChecked(true); });
            continue;
        }
        // Both `run` and the item are captured by value, because the click comes after this
        // function has returned and the plan may be gone by then.
        QObject::connect(entry, &QAction::triggered, &menu, [run, item] { run(item); });
    }
}

// The commands are strings, so they are compared one after another. True means that the command
// was taken on, not that it changed something.
bool runWithEditor(TaskEditorViewModel& editor, const MenuPlanItem& item) {
    if (item.command == Command::quickBackup) {
        editor.quickBackup();
    } else if (item.command == Command::newSnapshot) {
        editor.promptAndCreateSnapshot(std::nullopt);
    } else if (item.command == Command::switchTask) {
        // The task is looked up by id at the time of the click. If it has been deleted since the
        // menu was filled, nothing is switched and the result is still true.
        if (auto task = ObjectStore::object<RTask>(item.argument))
            editor.switchTask(*task);
    } else if (item.command == Command::clipboardAsSnapshot) {
        editor.pasteSrtAsSnapshot();
    } else if (item.command == Command::clipboardReplace) {
        editor.pasteFromClipboard();
    } else if (item.command == Command::scriptEditor) {
        editor.openScriptEditor();
    } else if (item.command == Command::runScript) {
        // A real run from the toolbar: snapshot check and confirmation first.
        const auto script = ObjectStore::object<RJs>(item.argument);
        // A script that no longer exists is answered like an unknown command, unlike a missing
        // task above.
        if (!script)
            return false;
        editor.runBatchJs(*script, false, false);
    } else if (item.command == Command::batchTime) {
        editor.openBatchTimeWindow();
    } else if (item.command == Command::mergeRepeats) {
        editor.mergeGhostRows();
    } else if (item.command == Command::mergeByPunctuation) {
        editor.mergeByEndPunctuation(editor.selectedOrAllRows(), true);
    } else if (item.command == Command::hyphenFix) {
        // This passes the visible rows whatever is selected, while the punctuation merge above
        // asks for the selected rows or all.
        editor.splitRowsAtSpeakerDash(editor.visibleRows());
    } else {
        // Commands without a branch end here, and so does the empty command of a divider.
        return false;
    }
    return true;
}

} // namespace ToolsMenus
