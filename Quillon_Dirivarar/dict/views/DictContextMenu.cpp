// SPDX-License-Identifier: GPL-3.0-or-later
#include "dict/views/DictContextMenu.h"

#include "dict/DictConfViewModel.h"
#include "shared/MIcons.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QMenu>

using DictMenuKind = DictMenuEntry::Kind;

// Tests the entry itself and then its children through the list version of find, which calls back
// here for each child, so submenus of any depth are searched. Null when nothing matches.
const DictMenuEntry* DictMenuEntry::find(const QString& entryId) const {
    if (id == entryId)
        return this;
    return DictContextMenu::find(children, entryId);
}

namespace DictContextMenu {

namespace {

// The kind and the enabled flag keep their defaults, an enabled action. The callback is stored and
// runs much later, so it must capture by value and not refer to locals of the function that makes
// the entry.
DictMenuEntry dictMenuAction(QString id, QString symbol, QString title, std::function<void()> run) {
    DictMenuEntry entry;
    entry.id = std::move(id);
    entry.symbol = std::move(symbol);
    entry.title = std::move(title);
    entry.run = std::move(run);
    return entry;
}

DictMenuEntry dictMenuDivider() {
    DictMenuEntry entry;
    entry.kind = DictMenuKind::divider;
    return entry;
}

// QString::number writes a minus but no plus, so the plus is added by hand: 10 becomes "+10" and
// -2 stays "-2".
QString dictStepTitle(qint64 step) {
    return (step > 0 ? QStringLiteral("+") : QString()) + QString::number(step);
}

// The sign is part of the id, which keeps "priority+10" and "priority-10" apart, and both apart
// from the submenu's own "priority".
QString dictStepId(qint64 step) {
    return QStringLiteral("priority") + dictStepTitle(step);
}

// Reset comes first, followed by the raising steps and the lowering steps, each set behind its own
// divider. Steps are handed to the model as relative changes, while reset takes no amount.
DictMenuEntry dictPriorityMenu(DictConfViewModel* vm) {
    DictMenuEntry menu;
    menu.kind = DictMenuKind::submenu;
    menu.id = QStringLiteral("priority");
    menu.symbol = QStringLiteral("flowchart");
    menu.title = MText::sysPriority();
    menu.children << dictMenuAction(QStringLiteral("priorityReset"), {}, MText::sysReset(),
                                    [vm] { vm->resetPriorityOfSelected(); });
    for (const QList<qint64>& steps : {QList<qint64>{1, 2, 10, 100}, QList<qint64>{-1, -2, -10, -100}}) {
        menu.children << dictMenuDivider();
        // The step is captured by value because the loop variable is gone by the time an item is
        // chosen.
        for (qint64 step : steps)
            menu.children << dictMenuAction(dictStepId(step), {}, dictStepTitle(step),
                                            [vm, step] { vm->changePriorityOfSelected(step); });
    }
    return menu;
}

// The group names and the active group are read while the entries are made, so the submenu shows
// the state of that moment and has to be planned again after a rename or a group switch.
DictMenuEntry dictGroupMenu(DictConfViewModel* vm) {
    DictMenuEntry menu;
    menu.kind = DictMenuKind::submenu;
    menu.id = QStringLiteral("group");
    menu.symbol = QStringLiteral("rectangle.3.group");
    menu.title = MText::sysGroup();
    DictMenuEntry heading;
    heading.kind = DictMenuKind::heading;
    heading.id = QStringLiteral("groupHeading");
    heading.title = Texts::textMoveSelectedRowsTo();
    heading.enabled = false;
    menu.children << heading;
    // The default group stands outside the loop since its title is a fixed text and not a
    // groupName. Its id "group0" still follows the pattern of "group1" to "group6".
    menu.children << dictMenuAction(QStringLiteral("group0"), {}, MText::sysDefault(), [vm] { vm->moveSelected(0); });
    menu.children << dictMenuDivider();
    for (qint64 group = 1; group <= 6; ++group)
        menu.children << dictMenuAction(QStringLiteral("group%1").arg(group), {}, DictConfViewModel::groupName(group),
                                        [vm, group] { vm->moveSelected(group); });
    // Only a named group can be renamed; the default group and all groups cannot.
    if (vm->activeGroup() >= 1)
        menu.children << dictMenuDivider()
                      << dictMenuAction(QStringLiteral("renameGroup"), {}, Texts::textSetCurrentGroupName(),
                                        [vm] { vm->renameActiveGroup(); });
    return menu;
}

} // namespace

// The callbacks copy a pointer to the model, so the model must outlive the plan and every menu
// filled from it. Making a plan changes nothing in the model; the work happens when a callback
// runs.
QList<DictMenuEntry> plan(DictConfViewModel& model) {
    DictConfViewModel* vm = &model;
    QList<DictMenuEntry> menu;
    menu << dictMenuAction(QStringLiteral("delete"), QStringLiteral("trash"), MText::sysDelete(),
                           [vm] { vm->deleteSelected(); });
    menu << dictMenuAction(QStringLiteral("duplicate"), QStringLiteral("doc.on.doc"), MText::sysDuplicate(),
                           [vm] { vm->duplicateSelected(); });
    menu << dictMenuAction(QStringLiteral("exportSelected"), QStringLiteral("square.and.arrow.up"),
                           Texts::textExportSelected(), [vm] { vm->exportDicts(true); });
    menu << dictMenuDivider();
    menu << dictPriorityMenu(vm);
    menu << dictGroupMenu(vm);
    menu << dictMenuDivider();
    menu << dictMenuAction(QStringLiteral("word"), QStringLiteral("character.textbox"), Texts::textEntireWordOnly(),
                           [vm] { vm->toggleWordOfSelected(); });
    menu << dictMenuDivider();
    menu << dictMenuAction(QStringLiteral("bookmark"), QStringLiteral("star"), MText::sysBookmark(),
                           [vm] { vm->toggleFavOfSelected(); });
    menu << dictMenuAction(QStringLiteral("disable"), QStringLiteral("eye.slash"), MText::sysDisable(),
                           [vm] { vm->toggleDisabledOfSelected(); });
    menu << dictMenuAction(QStringLiteral("asTranslate"), QStringLiteral("character.book.closed"),
                           Texts::textAsTranslate(), [vm] { vm->toggleAsTranslateOfSelected(); });
    return menu;
}

// Searches depth first in list order, so a submenu is met before its children. The result points
// into the given list and dangles once that list is changed or destroyed; keep the plan in a
// variable while using it.
const DictMenuEntry* find(const QList<DictMenuEntry>& entries, const QString& id) {
    for (const DictMenuEntry& entry : entries)
        if (const DictMenuEntry* found = entry.find(id))
            return found;
    return nullptr;
}

// Adds the entries in order after whatever the menu already holds, and gives each item except a
// divider its id as object name.
void fill(QMenu* menu, const QList<DictMenuEntry>& entries) {
    for (const DictMenuEntry& entry : entries) {
        switch (entry.kind) {
        case DictMenuKind::divider:
            menu->addSeparator();
            break;
        case DictMenuKind::heading: {
            // A section text in the menu's own font, which no click chooses.
            QAction* item = menu->addAction(entry.title);
            item->setObjectName(entry.id);
            // A heading is disabled whatever its enabled flag says.
            item->setEnabled(false);
            break;
        }
        case DictMenuKind::submenu: {
            QMenu* sub = menu->addMenu(MIcons::symbolIcon(entry.symbol), entry.title);
            sub->setObjectName(entry.id);
            // The submenu's children are filled by the same function, with the submenu as the
            // receiver of their connections.
            fill(sub, entry.children);
            break;
        }
        case DictMenuKind::action: {
            // Priority steps and group items have no symbol, so they are added without asking for
            // an icon.
            QAction* item = entry.symbol.isEmpty() ? menu->addAction(entry.title)
                                                   : menu->addAction(MIcons::symbolIcon(entry.symbol), entry.title);
            item->setObjectName(entry.id);
            item->setEnabled(entry.enabled);
            // Calling an empty std::function throws, so an action without a callback is left
            // unconnected. The connection keeps its own copy of the callback, so the plan may be
            // destroyed after filling, and it ends when the menu does.
            if (entry.run)
                QObject::connect(item, &QAction::triggered, menu, entry.run);
            break;
        }
        }
    }
}

// The plan is a temporary that is gone once the menu is filled. The menu is returned without being
// shown, and since closing deletes it, the caller must not keep the pointer beyond that.
QMenu* build(DictConfViewModel& vm, QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("dictContextMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    fill(menu, plan(vm));
    return menu;
}

} // namespace DictContextMenu
