// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <functional>

class DictConfViewModel;
class QMenu;
class QWidget;

// One entry of the dictionary table's context menu: an action, a divider, a
// heading that cannot be chosen, or a submenu.
struct DictMenuEntry {
    enum class Kind { action, divider, heading, submenu };
    Kind kind = Kind::action;
    QString id; // a stable name, for tests and logs
    QString symbol;
    QString title;
    bool enabled = true;
    std::function<void()> run;
    QList<DictMenuEntry> children;

    const DictMenuEntry* find(const QString& entryId) const;
};

// The dictionary table's context menu, as a plan made each time it opens:
// the group names are the settings' current values and the rename item is
// there only while a named group (1 to 6) is shown. Every item works on the
// editor model's selection at the moment it is chosen; none is disabled, and
// one without selected entries does nothing.
namespace DictContextMenu {

QList<DictMenuEntry> plan(DictConfViewModel& vm);
const DictMenuEntry* find(const QList<DictMenuEntry>& entries, const QString& id);
// Fills a menu with the plan (submenus made as children of the menu).
void fill(QMenu* menu, const QList<DictMenuEntry>& entries);
// A new menu from a fresh plan, deleted when it closes.
QMenu* build(DictConfViewModel& vm, QWidget* parent);

} // namespace DictContextMenu
