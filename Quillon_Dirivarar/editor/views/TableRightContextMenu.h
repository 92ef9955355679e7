// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RTemplate.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>

class QMenu;
class TaskEditorViewModel;

// One entry of the table's right-click menu: an action, a divider or a
// submenu. Keyboard hints are part of the title and bind no key.
struct ContextMenuEntry {
    enum class Kind { action, divider, submenu };
    Kind kind = Kind::action;
    QString id; // a stable name, for tests and logs
    QString symbol;
    QString title;
    QString help;
    bool enabled = true;
    std::function<void()> run;
    QList<ContextMenuEntry> children;

    const ContextMenuEntry* find(const QString& entryId) const;
};

// What the menu depends on besides the editor model, read when it opens.
struct ContextMenuEnvironment {
    bool editMode = false;     // editor_edit_mode
    bool pluginBatchJs = true; // plugin_batchjs
    QList<RJs> processors;     // scripts with a menu name, but the library
    static ContextMenuEnvironment read();
};

// The table's right-click menu and double-click, as a plan: every entry with
// its condition and enabled state worked out from the editor's selection and
// switches, and its action bound to an editor operation. Commands always act
// on the editor's selection. An entry whose operation the editor's neighbours
// do not offer is left out; a disabled entry's tooltip says why.
namespace TableRightContextMenu {

QList<ContextMenuEntry> plan(TaskEditorViewModel& editor, const ContextMenuEnvironment& environment);
const ContextMenuEntry* find(const QList<ContextMenuEntry>& entries, const QString& id);
// Fills a menu with the plan (submenus made as children of the menu).
void fill(QMenu* menu, const QList<ContextMenuEntry>& entries);
// A double-click: with edit mode off and exactly one row, flips the row's
// editability; onOpen gets the row when it is opened for editing. Returns
// whether the row was flipped.
bool onDoubleClick(TaskEditorViewModel& editor, const QSet<qint64>& rowIds, bool editMode,
                   const std::function<void(qint64)>& onOpen = {});

} // namespace TableRightContextMenu
