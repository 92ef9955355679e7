// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RTask.h"
#include "data/RTemplate.h"
#include "vocab/PersistedEnums.h"
#include "vocab/SettingsEnums.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QMenu;
class TaskEditorViewModel;

// One entry of a toolbar menu as a value: the builder draws it into a QMenu,
// tests read it.
struct MenuPlanItem {
    enum class Kind { action, divider, currentTask };
    Kind kind = Kind::action;
    QString command; // what the entry runs; empty for dividers
    QString iconName;
    QString text;
    QString tooltip;
    QString argument; // the task id or script id the command is for
    bool operator==(const MenuPlanItem&) const = default;
};
using MenuPlan = QList<MenuPlanItem>;

// A user script as the script menu lists it.
struct ScriptEntry {
    QString id;
    QString menuName;
    qint64 mOrder = 0;
    RJsApplyWith applyWith = RJsApplyWith::all;
    // The menu name as the interface shows it (jsProcessorName).
    QString displayName() const { return jsProcessorName(id, menuName); }
};

namespace ToolsMenus {

// The commands of the entries.
namespace Command {
inline const QString snapshotWindow = QStringLiteral("snapshotWindow");
inline const QString quickBackup = QStringLiteral("quickBackup");
inline const QString newSnapshot = QStringLiteral("newSnapshot");
inline const QString importSrt = QStringLiteral("importSrt");
inline const QString clipboardAsSnapshot = QStringLiteral("clipboardAsSnapshot");
inline const QString clipboardReplace = QStringLiteral("clipboardReplace");
inline const QString switchTask = QStringLiteral("switchTask");
inline const QString scriptEditor = QStringLiteral("scriptEditor");
inline const QString runScript = QStringLiteral("runScript");
inline const QString batchTime = QStringLiteral("batchTime");
inline const QString mergeRepeats = QStringLiteral("mergeRepeats");
inline const QString mergeByPunctuation = QStringLiteral("mergeByPunctuation");
inline const QString hyphenFix = QStringLiteral("hyphenFix");
} // namespace Command

// The menu's title: the kit text with the wand icon, the icon alone when the
// toolbar hides its texts or in the top-and-bottom layout.
struct Title {
    QString iconName;
    QString text;
};
Title toolsTitle(bool hideText, EditorLayout layout);

// The snapshot and tools menu: snapshot entries, the task list (two tasks or
// more, the edited one ticked), the script section while scripts are on, and
// the row tools.
MenuPlan toolsMenuPlan(const QList<RTask>& snapshots, const QString& editedTaskId, bool scriptsOn,
                       const QList<ScriptEntry>& scripts, bool scriptEditor = false);
// The script section: the script editor, a divider and one entry per script
// with a menu name (not the library script), by their order.
// The editor entry is left out while the editor offers no script editor.
MenuPlan scriptMenuPlan(const QList<ScriptEntry>& scripts, bool scriptEditor = false);

// The confirmation before a script runs over the rows. A script for the
// selected rows run with nothing selected runs over all rows of the query and
// says so, with their number.
QString scriptConfirmMessage(const ScriptEntry& script, qsizetype selectedInQuery, qsizetype rowsInQuery,
                             const QString& snapshotName);

// Draws a plan into a menu; a chosen entry reaches `run`. Clears the menu first.
void fillMenu(QMenu& menu, const MenuPlan& plan, const std::function<void(const MenuPlanItem&)>& run);

// Runs the entries the editor model carries out itself (backups, snapshots,
// task switches, clipboard rows, merges, the speaker-dash split, the batch
// time window through the editor's port); false for the entries that need
// the caller (the subtitle file import asks for files) and for entries not
// available yet.
bool runWithEditor(TaskEditorViewModel& editor, const MenuPlanItem& item);

} // namespace ToolsMenus
