// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"

#include <QList>
#include <QString>

#include <optional>

class TaskEditorViewModel;

// What the bar under the rows shows and does, without widgets: the snapshot
// switcher, the row count, the selection popup's rows, the shortcut help and
// the record and setting switches of its icons.
namespace BottomBar {

enum class SwitcherForm { none, chips, menu };
// No list or fewer than 2 tasks: none; up to 19: chips; 20 or more: a menu.
SwitcherForm switcherForm(const std::optional<QList<RTask>>& snapshots);
// "S" and the place for most tasks, "R" and the place for a range task, the
// snapshot name (even empty) for a task imported from the media.
QString chipLabel(const RTask& task, qsizetype index);
// The entries of the snapshot menu: "->" for the edited task, four spaces for
// the others, a space and the task's display name.
QStringList snapshotMenuTexts(const QList<RTask>& snapshots, const QString& editedTaskId);

// "Found 'keyword' 12 rows" while searching ("### - duplicated sentences" for
// the duplicate search), else the number alone.
QString rowCountText(const QString& keyword, qsizetype rows);
// A live project with more than 5,000 rows gets the many-rows warning.
bool warnsManyRows(const RProject& project, qsizetype rows);

// The rows of the selection popup: the selected rows of the current query in
// cue order (oid ascending, the later created first), at most five, and
// whether more were selected than are listed.
struct PopupRows {
    QList<RSubtitle> rows;
    bool more = false;
};
PopupRows selectionPopupRows(const TaskEditorViewModel& editor);
// The number of selected rows, as the bar shows it.
qsizetype selectedCount(const TaskEditorViewModel& editor);

// Flips the project's waveform panel in one write; the new value.
bool toggleWaveform(const QString& projectId);
// Removes the repeated-row counter of the task in one write.
void clearMergeGroupCount(const QString& taskId);
// The row-sync switch: a live project's own auto-scroll flag, else the
// setting that makes the table follow the player. The new value.
bool toggleAutoScroll(const RProject& project);
bool autoScrollState(const RProject& project);
// Deletes a snapshot after the user confirmed it; false when not confirmed.
bool deleteSnapshotAfterAsking(TaskEditorViewModel& editor, const RTask& task);

} // namespace BottomBar

// The editor's shortcuts as the help lists them: the keys in the editor's
// key map (EditorKeys) and what they do.
namespace ShortcutHelp {
struct Line {
    QString keys;
    QString description;
    bool operator==(const Line&) const = default;
};
// firstTemplate: the name of the template Ctrl+Shift+S runs, as the Export
// menu shows it (empty when there is none).
QList<Line> lines(const QString& firstTemplate);
// The text of a modifier of the key map, as Qt's menus name it in the
// interface language ("Ctrl", "Shift" in English; "Strg", "Umschalt" in German).
QString modifierText(Qt::KeyboardModifier modifier);
} // namespace ShortcutHelp
