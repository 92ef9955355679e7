// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorwin/bars/BottomBarModel.h"

#include "editor/EditorKeys.h"
#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "texts/Texts.h"
#include "velkkit/KeyNames.h"
#include "velkkit/MText.h"

#include <algorithm>

namespace BottomBar {

SwitcherForm switcherForm(const std::optional<QList<RTask>>& snapshots) {
    // The missing list has to be tested first, because size() reads through the optional. A single
    // task also ends here, since there is nothing to switch to.
    if (!snapshots || snapshots->size() < 2)
        return SwitcherForm::none;
    return snapshots->size() < 20 ? SwitcherForm::chips : SwitcherForm::menu;
}

// The place is the position in the whole list, counted from 0 as the bar passes it, and an
// imported task uses one up without showing it. A plain task, an imported one and a range task
// read "S0", the import's title and "R2".
QString chipLabel(const RTask& task, qsizetype index) {
    if (task.engine == TranscribeEngine::importFromMedia)
        return task.snapshotTitle();
    return (task.taskType == RTaskType::range ? QStringLiteral("R") : QStringLiteral("S")) + QString::number(index);
}

// Gives exactly one text for each task, in list order. The bar pairs text i with snapshot i when
// it fills its menu, so leaving one out or sorting here would make an entry switch to another
// task.
QStringList snapshotMenuTexts(const QList<RTask>& snapshots, const QString& editedTaskId) {
    QStringList texts;
    for (const RTask& task : snapshots)
        texts << (task.taskId == editedTaskId ? QStringLiteral("->") : QStringLiteral("    ")) + u' ' +
                     task.snapshotDisplayName();
    return texts;
}

QString rowCountText(const QString& keyword, qsizetype rows) {
    if (keyword.isEmpty())
        return QString::number(rows);
    // The duplicate search is stored as the keyword "###", which says little to a user, so the
    // shown text adds its meaning. Other keywords appear as typed, between single quotes.
    const QString shown =
        keyword == QStringLiteral("###") ? QStringLiteral("### - ") + Texts::textDuplicatedSentences() : keyword;
    return Texts::textFound() + QStringLiteral(" '") + shown + QStringLiteral("' ") + Texts::counted("textNRows", rows);
}

bool warnsManyRows(const RProject& project, qsizetype rows) {
    // Exactly 5,000 rows do not warn yet; 5,001 do.
    return project.fileKind == ProjectFileKind::stream && rows > 5000;
}

// Walks the editor's current rows and asks for each whether it is selected. A selected row that is
// not among them is therefore not listed, while selectedCount takes the size of the selection
// itself and would still count it.
PopupRows selectionPopupRows(const TaskEditorViewModel& editor) {
    QList<RSubtitle> selected;
    for (const RSubtitle& row : editor.subtitles())
        if (editor.isSelected(row))
            selected.append(row);
    // Rows given as (oid 3, created 10), (oid 2, created 10), (oid 2, created 20) come out as the
    // third, the second, the first. The sort is stable, so rows equal in both values keep the
    // editor's order.
    std::stable_sort(selected.begin(), selected.end(), [](const RSubtitle& a, const RSubtitle& b) {
        return a.oid != b.oid ? a.oid < b.oid : a.createTime > b.createTime;
    });
    PopupRows popup;
    // Taken from the full list before it is cut: five selected rows give five and false, six give
    // five and true.
    popup.more = selected.size() >= 6;
    popup.rows = selected.mid(0, 5);
    return popup;
}

qsizetype selectedCount(const TaskEditorViewModel& editor) {
    return editor.stSelection().size();
}

bool toggleWaveform(const QString& projectId) {
    // Stays false when the project has no stored record; nothing is written then.
    bool on = false;
    ObjectStore::write([&](WriteTxn& txn) {
        // The record is read inside the write, so the flip starts from the stored value and not
        // from a copy the caller may have held for a while.
        if (auto project = ObjectStore::object<RProject>(projectId)) {
            project->showWaveform = !project->showWaveform;
            on = project->showWaveform;
            txn.update(*project);
        }
    });
    return on;
}

void clearMergeGroupCount(const QString& taskId) {
    ObjectStore::write([&](WriteTxn& txn) {
        if (auto task = ObjectStore::object<RTask>(taskId)) {
            // The bar shows its counter button only from 1 up, so zero also hides the button at
            // the next reload.
            task->mergeGroupFirstCount = 0;
            txn.update(*task);
        }
    });
}

bool autoScrollState(const RProject& project) {
    if (project.fileKind == ProjectFileKind::stream) {
        // The stored record wins because the caller's copy can predate a toggle; the copy answers
        // only when no record is found.
        const auto stored = ObjectStore::object<RProject>(project.projectId);
        return stored ? stored->recordAutoScroll : project.recordAutoScroll;
    }
    return SettingsStore::read(SettingsKey::editor_sync_player_row);
}

bool toggleAutoScroll(const RProject& project) {
    // This choice between setting and record has to match the one in autoScrollState, or the icon
    // would show a different switch from the one a click flips.
    if (project.fileKind != ProjectFileKind::stream) {
        const bool on = !SettingsStore::read(SettingsKey::editor_sync_player_row);
        SettingsStore::write(SettingsKey::editor_sync_player_row, on);
        return on;
    }
    bool on = false;
    ObjectStore::write([&](WriteTxn& txn) {
        if (auto stored = ObjectStore::object<RProject>(project.projectId)) {
            stored->recordAutoScroll = !stored->recordAutoScroll;
            on = stored->recordAutoScroll;
            txn.update(*stored);
        }
    });
    return on;
}

bool deleteSnapshotAfterAsking(TaskEditorViewModel& editor, const RTask& task) {
    // The question names the snapshot, and nothing is touched until it is answered with yes.
    if (!editor.services().port.confirmDelete(Texts::textDeleteThisSnapshot() + QStringLiteral(": ") +
                                              task.snapshotDisplayName()))
        return false;
    editor.deleteSnapshot(task);
    return true;
}

} // namespace BottomBar

namespace ShortcutHelp {

QString modifierText(Qt::KeyboardModifier modifier) {
    return modifierKeyName(modifier);
}

// The modifier names are looked up at each call, but the letters are written out here, so a
// changed letter in the key map has to be changed in this list too. The help shows the lines in
// this order.
QList<Line> lines(const QString& firstTemplate) {
    using namespace EditorKeys;
    const QString cmd = modifierText(command) + u'+';
    const QString ctl = modifierText(control) + u'+';
    const QString opt = modifierText(option) + u'+';
    const QString sft = modifierText(shift) + u'+';
    return {
        {opt + keyName(Qt::Key_Return), Texts::textEnterLineBreakInEditSubtitl()},
        {cmd + QStringLiteral("e"), Texts::textEditMode()},
        {cmd + QStringLiteral("(+/-)"), Texts::textSubtitlesFontSize()},
        {cmd + sft + QStringLiteral("(+/-)"), Texts::textPreviewerSubtitleFontSize()},
        {cmd + QStringLiteral("a"), Texts::textSelectEditorAllRows()},
        {cmd + QStringLiteral("b"), Texts::textQuickBackup()},
        {cmd + sft + QStringLiteral("b"), Texts::textQuickEmptyBackup()},
        {cmd + QStringLiteral("f"), Texts::textFocusSearchKeyTextfield()},
        {cmd + opt + QStringLiteral("f"), Texts::textTurnMediaPreviewToFullscree()},
        {cmd + QStringLiteral("g"), Texts::textMergeSelectedRows()}, // no single-key form, unlike P and T
        {cmd + QStringLiteral("p/p"), Texts::textSplitSelectedRowAlsoSupport()},
        {cmd + QStringLiteral("t/t"), Texts::textTuneSelectedMultiRowsAlsoSu()},
        {cmd + keyName(Qt::Key_Return), Texts::textQuickSubmitSaveInSplitOrTun()},
        {cmd + QStringLiteral("l"), Texts::textShowTranslateControl()},
        {cmd + QStringLiteral("k"), Texts::textShowSpeaker()},
        {cmd + QStringLiteral("s"), Texts::textExportSrt()},
        {cmd + QStringLiteral("y"), Texts::textUseDictionaryReplaceMatchedRows()},
        {cmd + sft + QStringLiteral("y"), Texts::textUseDictionaryReplaceAllRows()},
        // The command by the name the Export menu gives it.
        {cmd + sft + QStringLiteral("s"), firstTemplate.isEmpty() ? Texts::textCustomExportTemplates() : firstTemplate},
        {cmd + sft + QStringLiteral("m"), Texts::textMergeContinuousRepeat()},
        {cmd + QStringLiteral("z/") + cmd + sft + QStringLiteral("z"), Texts::textUndoOrRedoSelectedSubtitleM()},
        {ctl + QStringLiteral("z"), Texts::textSwitchTextViewOrTableView()},
        {keyName(Qt::Key_Backspace), Texts::textDeleteCurrentSelectedRows()},
        {keyName(Qt::Key_Return), Texts::textMakeSelectedRowEditable()},
        {keyName(Qt::Key_F2), Texts::textNavigateToNextRepeatedSentences()},
        {keyName(Qt::Key_Menu), Texts::textSelectRowsThenTry()},
        {QStringLiteral("(") + modifierText(shift) + QStringLiteral(")<-/->"),
         Texts::textQuickSeekVideoPlayerJump5Or()},
        {sft + QStringLiteral(">/") + sft + QStringLiteral("< ") + opt + cmd + QStringLiteral("[/") + opt + cmd +
             QStringLiteral("]"),
         Texts::textChangePlayerSpeed()},
    };
}

} // namespace ShortcutHelp
