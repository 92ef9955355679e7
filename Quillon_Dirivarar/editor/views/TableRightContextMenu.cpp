// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/views/TableRightContextMenu.h"

#include "editor/EditorNeighbours.h"
#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel.h"
#include "editor/views/STMarkView.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "shared/MIcons.h"
#include "texts/Texts.h"
#include "velkkit/KeyNames.h"
#include "velkkit/MText.h"

#include <QMenu>

#include <algorithm>

namespace {

using Entry = ContextMenuEntry;
using Kind = ContextMenuEntry::Kind;

// Builds a clickable entry. The kind is left at the entry type's own default, which is why
// divider() and submenu() set theirs and this one doesn't. An empty run is allowed: fill() then
// connects nothing to the item, as with the share entry.
Entry action(const QString& id, const QString& symbol, const QString& title, std::function<void()> run,
             const QString& help = {}) {
    Entry e;
    e.id = id;
    e.symbol = symbol;
    e.title = title;
    e.help = help;
    e.run = std::move(run);
    return e;
}

// A divider gets neither an id nor a title; fill() turns it into a separator and reads nothing
// else from it.
Entry divider() {
    Entry e;
    e.kind = Kind::divider;
    return e;
}

// The children become the entry's own list, so a plan is a tree that stays whole after the local
// lists in plan() are gone.
Entry submenu(const QString& id, const QString& symbol, const QString& title, QList<Entry> children) {
    Entry e;
    e.kind = Kind::submenu;
    e.id = id;
    e.symbol = symbol;
    e.title = title;
    e.children = std::move(children);
    return e;
}

// Picks the selected rows in the order the editor holds them and sorts that separate list, so the
// editor's own order is untouched. No selection gives an empty list.
QList<RSubtitle> selectedInCueOrder(TaskEditorViewModel& editor) {
    QList<RSubtitle> rows;
    for (const RSubtitle& row : editor.subtitles())
        if (editor.isSelected(row))
            rows.append(row);
    // Lower oid first; where two rows share an oid, the one with the greater createTime comes
    // first. Rows given as (oid, createTime) (2, 10), (1, 5), (2, 30) come out as (1, 5), (2, 30),
    // (2, 10). The sort is stable, so rows equal in both keep the editor's order.
    std::stable_sort(rows.begin(), rows.end(), [](const RSubtitle& a, const RSubtitle& b) {
        return a.oid != b.oid ? a.oid < b.oid : a.createTime > b.createTime;
    });
    return rows;
}

// All three conditions must hold: the project has a video stream, the task is a file, and the
// preview is not masked as audio. plan() asks this inside its files-only part, where the second
// one already holds.
bool thumbnailsAvailable(const TaskEditorViewModel& editor) {
    return !editor.project().isNoVideoStream && editor.task().fileKind == TaskFileKind::file &&
           !editor.project().isPreviewMaskAudio;
}

} // namespace

// Tests the entry itself, then hands its children to the list search below, which calls back here
// for each child. The two recurse into each other, so submenus of any depth are searched.
const ContextMenuEntry* ContextMenuEntry::find(const QString& entryId) const {
    if (id == entryId)
        return this;
    return TableRightContextMenu::find(children, entryId);
}

// Takes the settings and scripts once, so that one plan is built from one state of them. It isn't
// everything plan() depends on: the dictionary group names are read from the settings there.
ContextMenuEnvironment ContextMenuEnvironment::read() {
    ContextMenuEnvironment env;
    env.editMode = SettingsStore::read(SettingsKey::editor_edit_mode);
    env.pluginBatchJs = SettingsStore::read(SettingsKey::plugin_batchjs);
    // Only scripts with a menu name are offered, and the one with the id syslib is left out. The
    // mOrder sorting is the order they get in the submenu, since plan() appends them as they come.
    env.processors = ObjectStore::objects<RJs>(Query()
                                                   .where(QStringLiteral("menuName"), Query::Op::ne, QString())
                                                   .where(QStringLiteral("id"), Query::Op::ne, QStringLiteral("syslib"))
                                                   .orderBy(QStringLiteral("mOrder")));
    return env;
}

namespace TableRightContextMenu {

// Depth first, in menu order: a submenu's children are looked at before the entry after it, and
// the first match wins. The result points into the list passed in, so it is valid only while that
// list lives unchanged; nullptr means no entry has the id.
const ContextMenuEntry* find(const QList<ContextMenuEntry>& entries, const QString& id) {
    for (const ContextMenuEntry& entry : entries)
        if (const ContextMenuEntry* found = entry.find(id))
            return found;
    return nullptr;
}

// Appends entries in the order they will be shown, leaving out those that don't apply. Counts,
// titles and enabled states are fixed now, while the actions run later and ask the editor for its
// state then. They hold plain pointers to the editor and its neighbours, so both must outlive the
// entries.
QList<ContextMenuEntry> plan(TaskEditorViewModel& vm, const ContextMenuEnvironment& env) {
    TaskEditorViewModel* editor = &vm;
    EditorNeighbours* neighbours = &vm.services().neighbours;
    // This count decides which entries appear or are enabled; a selection changed afterwards needs
    // a new plan.
    const qsizetype selected = vm.stSelection().size();
    const QString indent = MText::labelIndent();
    QList<Entry> menu;

    // Re-transcription, media and exports: files only.
    if (vm.task().fileKind == TaskFileKind::file) {
        // The range re-transcription bar, once the application runs range tasks.
        if (vm.task().subRefillTask.isNull()) {
            // Offered only while the task has no subRefillTask, and then only if the neighbours
            // can re-transcribe a range.
            const QString title = Texts::textReTranscribe() + keyNamesInLanguage(QStringLiteral(" - Ctrl+Shift+R"));
            if (neighbours->hasRangeRetranscription())
                menu.append(action(QStringLiteral("retranscribe"), QStringLiteral("shuffle"), title,
                                   [editor] { editor->enterRangeRetranscription(); }));
        }
        menu.append(action(QStringLiteral("wrapLines"), QStringLiteral("text.redaction"), Texts::textWrapLines(),
                           [editor] { editor->services().port.openWrapWindow(*editor); }));
        menu.append(action(QStringLiteral("playSegment"), QStringLiteral("play.circle"), Texts::textPlaySegment(),
                           [editor] { editor->playSelection(); }));
        if (neighbours->hasSpeechGeneration())
            menu.append(action(QStringLiteral("speechSynthesis"), QStringLiteral("message.and.waveform"),
                               Texts::textSpeechSynthesis(),
                               [editor, neighbours] { neighbours->generateSpeechForSelection(*editor); }));
        // The rows are collected and sorted inside the action, so it works on the selection at the
        // click, not the one at planning.
        if (thumbnailsAvailable(vm))
            menu.append(action(QStringLiteral("thumbnails"), QStringLiteral("photo.on.rectangle.angled"),
                               Texts::textGenerateSubtitleThumbnail() + QStringLiteral(" - /"), [editor, neighbours] {
                                   neighbours->requestThumbnails(*editor, selectedInCueOrder(*editor));
                               }));
        menu.append(divider());
        // What acts on the chosen rows waits for one, and says so.
        const auto onChosenRows = [selected](Entry entry, const QString& help) {
            // The entry stays in the menu without a selection, but disabled. This replaces
            // whatever help action() was given, so the help text has to be passed to this wrapper.
            entry.enabled = selected > 0;
            // With rows chosen the help is shown as given. Without, the request to select rows
            // comes first and the help follows on a second line; an entry with empty help, such as
            // saveAudio, shows the request alone, with no trailing line break.
            entry.help =
                selected > 0 ? help : Texts::textPleaseSelectRows() + (help.isEmpty() ? QString() : u'\n' + help);
            return entry;
        };
        if (neighbours->hasClipCutter())
            menu.append(onChosenRows(action(QStringLiteral("exportClips"), QStringLiteral("scissors"),
                                            Texts::textExportSelectedRowsMedia(),
                                            [editor, neighbours] { neighbours->openClipCutter(*editor); }),
                                     Texts::textCutSelectedRowsRangeToA()));
        menu.append(
            onChosenRows(action(QStringLiteral("saveAudio"), QStringLiteral("square.and.arrow.down"),
                                Texts::textDownloadSelectedAudioCl(), [editor] { editor->saveSelectedRowsAudio(); }),
                         QString()));
        if (vm.isVideo && neighbours->hasVideoExport())
            menu.append(action(
                QStringLiteral("exportVideo"), QStringLiteral("shippingbox"), Texts::textExportVideoOrGif(),
                [editor, neighbours] { neighbours->openVideoExport(*editor, true); },
                Texts::textExportTheVideoWithTheOptionToHardBurnSubtitl()));
        // Closes the files-only part, so a task of another kind doesn't begin its menu with a
        // divider.
        menu.append(divider());
    }

    // Translation, sharing, marks and copies.
    if (neighbours->hasTranslation())
        menu.append(action(
            QStringLiteral("translate"), QStringLiteral("character.textbox"), Texts::textTranslate(),
            [editor, neighbours] { neighbours->translateSelection(*editor); }, Texts::textTranslateTheSelectedRow()));
    // Other systems hand the text to a share menu; this desktop has none.
    Entry share = action(QStringLiteral("share"), QStringLiteral("square.and.arrow.up"), Texts::textShareText(), {},
                         Texts::textThisDesktopHasNoShareMenuForTextCopyTheRowsC());
    // Disabled and without an action; its help text gives the reason.
    share.enabled = false;
    menu.append(share);
    menu.append(divider());
    menu.append(action(QStringLiteral("bookmark"), QStringLiteral("bookmark"), MText::sysBookmark(),
                       [editor] { editor->toggleMarked(); }));
    menu.append(action(QStringLiteral("chapter"), QStringLiteral("list.triangle"), Texts::textInsertRemoveChapter(),
                       [editor] { editor->toggleChapterAtSelection(); }));
    menu.append(action(QStringLiteral("memo"), QStringLiteral("highlighter"), MText::sysMemo(),
                       [editor] { editor->toggleMemoEditing(); }));
    // In edit mode every row's cells are fields already, so there is nothing to switch per row.
    if (!env.editMode)
        menu.append(action(
            QStringLiteral("makeEditable"), QStringLiteral("pencil"), Texts::textMakeEditable(),
            [editor] { editor->toggleEditable(); }, Texts::textForPerformanceReasonDef()));
    // Undo is listed for exactly one selected row. With nothing to undo it stays visible but
    // disabled, and its help says why.
    if (selected == 1) {
        Entry undo = action(
            QStringLiteral("undo"), QStringLiteral("arrow.uturn.backward"),
            Texts::textUndo() + keyNamesInLanguage(QStringLiteral(" - Ctrl+Z")), [editor] { editor->undo(); },
            vm.canUndo() ? QString() : Texts::textThereIsNothingToUndoYet());
        undo.enabled = vm.canUndo();
        menu.append(undo);
    }
    menu.append(divider());
    // The two copy entries carry no symbol; their titles start with the label indent instead.
    menu.append(action(QStringLiteral("copy"), QString(),
                       indent + Texts::textCopy() + keyNamesInLanguage(QStringLiteral(" Ctrl+C")),
                       [editor] { editor->copyRowsToClipboard(); }));
    menu.append(action(QStringLiteral("copySrt"), QString(),
                       indent + Texts::textCopy() + keyNamesInLanguage(QStringLiteral(" - SRT Ctrl+Shift+C")),
                       [editor] { editor->copySelectedRowsAsSrt(); }));

    // Rows: add, duplicate, split, merge, tune, clean and the tools.
    menu.append(divider());
    // The selection size picks the row tools: none selected leaves only tune, one gives add,
    // duplicate, split and tune, and three give merge and tune.
    if (selected == 1) {
        menu.append(action(
            QStringLiteral("addRow"), QStringLiteral("plus.rectangle.on.rectangle"),
            MText::sysAdd() + keyNamesInLanguage(QStringLiteral(" - Ctrl+N")), [editor] { editor->newEmptyRow(); },
            Texts::textAppendAnNewRowUnderSelected()));
        menu.append(action(QStringLiteral("duplicate"), QStringLiteral("text.append"), Texts::textDuplicate(),
                           [editor] { editor->duplicateFirstSelectedRow(); }));
        menu.append(action(QStringLiteral("split"), QStringLiteral("rectangle.split.1x2"),
                           Texts::textSplit() + keyNamesInLanguage(QStringLiteral(" - Ctrl+P")),
                           [editor] { editor->openSplitWindow(); }));
    }
    if (selected > 1)
        menu.append(action(
            QStringLiteral("merge"), QStringLiteral("rectangle.3.group.bubble.left"),
            Texts::textMerge() + keyNamesInLanguage(QStringLiteral(" - Ctrl+G")),
            [editor] { editor->combineSelectedRows(); }, Texts::textMergeSelectedRowsIntoOn()));
    menu.append(action(
        QStringLiteral("tune"), QStringLiteral("slider.horizontal.3"),
        Texts::textTune() + keyNamesInLanguage(QStringLiteral(" - Ctrl+T")), [editor] { editor->openTuneWindow(); },
        Texts::textTuneFeatureCanSplitMergeMod()));
    menu.append(divider());

    QList<Entry> clean;
    clean.append(action(QStringLiteral("cleanText"), QString(), Texts::textCleanSubtitle(),
                        [editor] { editor->clearRowsText(); }));
    clean.append(action(QStringLiteral("cleanTranslation"), QString(), Texts::textCleanTranslate(),
                        [editor] { editor->clearRowsTranslation(); }));
    // Both mark entries go away in edit mode, like Make Editable above. They call the same method
    // and differ only in its flag.
    if (!env.editMode) {
        clean.append(action(
            QStringLiteral("cleanMarks"), QString(), Texts::textCleanMarks(), [editor] { editor->clearRowMarks(true); },
            Texts::textCleanAllTheSplitDulpicateWa()));
        clean.append(action(
            QStringLiteral("cleanAllMarks"), QString(), Texts::textCleanAllEditMark(),
            [editor] { editor->clearRowMarks(false); }, Texts::textCleanAllTheSplitDulpicateWa()));
    }
    clean.append(action(QStringLiteral("cleanSpeakers"), QString(), Texts::textCleanSpeakers(),
                        [editor] { editor->clearAllSpeakers(); }));
    if (neighbours->hasThumbnailCleaning())
        clean.append(action(QStringLiteral("cleanThumbnails"), QString(), Texts::textCleanThumbnails(),
                            [editor, neighbours] { neighbours->cleanThumbnails(*editor); }));
    menu.append(submenu(QStringLiteral("clean"), QStringLiteral("eraser"), MText::sysClean(), clean));

    QList<Entry> merge;
    merge.append(action(
        QStringLiteral("mergeRepeats"), QString(), Texts::textMergeContinuousRepeat(),
        [editor] { editor->mergeGhostRows(); }, Texts::textMergeSameSubtitlesInContinu()));
    // The rows are asked for when the entry is clicked, so they match the selection of that
    // moment.
    merge.append(action(
        QStringLiteral("mergeByPunctuation"), QString(), Texts::textMergeByEndPunctuation(),
        [editor] { editor->mergeByEndPunctuation(editor->selectedOrAllRows(), true); },
        Texts::textAutomaticallyMergeBasedOnEndPunctuationMarks()));
    menu.append(submenu(QStringLiteral("mergeRules"), QStringLiteral("text.viewfinder"), MText::sysMerge(), merge));

    if (env.pluginBatchJs) {
        // The script editor, then each processor, run quietly over the rows.
        QList<Entry> scripts;
        if (vm.services().neighbours.hasScriptEditor())
            scripts.append(action(QStringLiteral("scriptSetup"), QString(), Texts::textScriptSetup(),
                                  [editor] { editor->openScriptEditor(); }));
        scripts.append(divider());
        // Each action keeps its own copy of the script, because the environment is only borrowed
        // for this call and may be gone by the click. The prefix keeps a script's id apart from
        // the fixed ids of the menu.
        if (vm.services().neighbours.hasScriptRuns())
            for (const RJs& js : env.processors)
                scripts.append(action(QStringLiteral("script:") + js.id, QString(), js.displayName() + js.scopeLabel(),
                                      [editor, js] { editor->runBatchJs(js, false, true); }));
        menu.append(submenu(QStringLiteral("scripts"), QStringLiteral("applescript"), Texts::textJavascriptProcessor(),
                            scripts));
    }

    // The dictionary's setup and the quick add of the selected rows.
    QList<Entry> dictionary;
    // Setup and groups depend on separate abilities of the neighbours, so the list may hold
    // either, both or nothing.
    if (vm.services().neighbours.hasDictEditor()) {
        dictionary.append(
            action(QStringLiteral("dictSetup"), QString(), MText::sysSetup(), [editor] { editor->openDictSetup(); }));
        dictionary.append(action(
            QStringLiteral("dictQuickAdd"), QString(), Texts::textQuickAdd(),
            [editor] { editor->quickAddSelectedRowsToDict(); },
            Texts::textQuicklyAddTheCurrentlySelectedRowsToTheDicti()));
    }
    // Each group over the selected rows.
    if (vm.services().neighbours.hasDictGroups()) {
        // Captures by reference are fine here because the helper is used only within this block;
        // the action it returns outlives the block and therefore copies the editor pointer and the
        // group number. Group 0 gets the id dictDefault, group 3 gets dictGroup3.
        const auto applyGroup = [&](qint64 group, const QString& title, const QString& help) {
            const QString id = group == 0 ? QStringLiteral("dictDefault") : QStringLiteral("dictGroup%1").arg(group);
            return action(
                id, QString(), title,
                [editor, group] { editor->services().neighbours.applyDictGroup(*editor, group, false); }, help);
        };
        dictionary.append(divider());
        dictionary.append(applyGroup(0, MText::sysDefault() + keyNamesInLanguage(QStringLiteral(" - Ctrl+Y")),
                                     Texts::textReplaceKeywordUsingDictionary()));
        // The titles are the names stored in the settings. Groups count from 1 and the array from
        // 0, so group 1 takes groups[0] and group 6 takes groups[5]; the loop's bound must stay
        // equal to the array's length.
        const QString groups[] = {
            SettingsStore::read(SettingsKey::dict_group_1), SettingsStore::read(SettingsKey::dict_group_2),
            SettingsStore::read(SettingsKey::dict_group_3), SettingsStore::read(SettingsKey::dict_group_4),
            SettingsStore::read(SettingsKey::dict_group_5), SettingsStore::read(SettingsKey::dict_group_6)};
        for (qint64 group = 1; group <= 6; ++group)
            dictionary.append(applyGroup(group, groups[group - 1], Texts::textReplaceKeywordUsingDictionary()));
    }
    // An empty submenu is not shown at all.
    if (!dictionary.isEmpty())
        menu.append(submenu(QStringLiteral("dictionary"), QStringLiteral("text.book.closed"), MText::sysDictionary(),
                            dictionary));

    // Speakers of the project.
    if (vm.task().showSpeaker) {
        menu.append(divider());
        // The action passes the speaker's position in projectSpeakers, not the name, so it relies
        // on the list keeping its order while the menu is open. The cast selects the overload
        // taking an index; removeSpeaker below uses the one taking a string, with an empty name.
        for (int i = 0; i < vm.projectSpeakers.size(); ++i)
            menu.append(action(QStringLiteral("speaker:") + vm.projectSpeakers.at(i), QString(),
                               QStringLiteral("   ") + vm.projectSpeakers.at(i),
                               [editor, i] { editor->setSpeakerOfSelectedRows(qsizetype(i)); }));
        menu.append(action(QStringLiteral("removeSpeaker"), QStringLiteral("minus.circle"), Texts::textRemoveSpeaker(),
                           [editor] { editor->setSpeakerOfSelectedRows(QString()); }));
    }

    menu.append(divider());
    menu.append(action(QStringLiteral("erase"), QStringLiteral("eraser.line.dashed"),
                       Texts::textErase() + QStringLiteral(" - D"), [editor] { editor->toggleErased(); }));
    menu.append(action(QStringLiteral("delete"), QStringLiteral("trash"), Texts::textDelete(),
                       [editor] { editor->deleteRows(); }));
    return menu;
}

// Adds to whatever the menu already holds, without clearing it. The entries needn't outlive the
// call, since the titles, help texts and actions are copied into the Qt objects, which the menu
// owns.
void fill(QMenu* menu, const QList<ContextMenuEntry>& entries) {
    for (const ContextMenuEntry& entry : entries) {
        switch (entry.kind) {
        case Kind::divider:
            menu->addSeparator();
            break;
        case Kind::submenu: {
            // The id becomes the object name here and on the items below, so a menu or an action
            // can be found by the same id as its entry. A submenu takes only its symbol, title, id
            // and children; help and enabled are applied to actions alone.
            QMenu* sub = menu->addMenu(MIcons::symbolIcon(entry.symbol), entry.title);
            sub->setObjectName(entry.id);
            fill(sub, entry.children);
            break;
        }
        case Kind::action: {
            QAction* item = menu->addAction(MIcons::symbolIcon(entry.symbol), entry.title);
            item->setObjectName(entry.id);
            item->setToolTip(entry.help);
            item->setEnabled(entry.enabled);
            // Calling an empty std::function throws, so an entry without an action is left
            // unconnected. With the menu as context, the connection ends when the menu is
            // destroyed.
            if (entry.run)
                QObject::connect(item, &QAction::triggered, menu, entry.run);
            break;
        }
        }
    }
    // QMenu doesn't show the tooltips of its actions by default, so the help texts would stay
    // hidden. The recursion sets this for each submenu too.
    menu->setToolTipsVisible(true);
}

// Toggles one row between open and closed for editing. False means the double-click was not
// handled here: edit mode is on, the selection isn't a single row, or the row no longer exists.
bool onDoubleClick(TaskEditorViewModel& editor, const QSet<qint64>& rowIds, bool editMode,
                   const std::function<void(qint64)>& onOpen) {
    // The size test also makes reading the first id below valid.
    if (editMode || rowIds.size() != 1)
        return false;
    const auto row = editor.row(*rowIds.begin());
    if (!row)
        return false;
    // Only opening notes the row and tells the caller, and it does so before the flag is flipped.
    // For row 7 with editable false, editingSubtitleID becomes 7, onOpen(7) runs if given, and
    // then the flag is toggled. The next double-click finds it true and only toggles it back.
    if (!row->editable) {
        editor.editingSubtitleID = row->id;
        if (onOpen)
            onOpen(row->id);
    }
    // The row opens (or closes) whether or not the store takes its flag.
    editor.setRowsEditable({row->id}, [](bool editable) { return !editable; });
    return true;
}

} // namespace TableRightContextMenu
