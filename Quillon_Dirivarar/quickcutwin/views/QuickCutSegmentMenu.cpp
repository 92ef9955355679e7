// SPDX-License-Identifier: GPL-3.0-or-later
#include "quickcutwin/views/QuickCutSegmentMenu.h"

#include "quickcut/QCSegmentMenu.h"
#include "quickcut/QuickCutViewModel.h"

#include <QMenu>
#include <QPointer>

namespace QuickCutSegmentMenu {

// Builds a menu from the session's plan for one chunk, entry by entry in the plan's order, and
// sends a triggered entry back to QCSegmentMenu::run().
QMenu* make(QuickCutViewModel& session, int chunkIndex, QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("quickCutSegmentMenu"));
    // The menu belongs to its parent, not to the session, and may outlive it.
    const QPointer<QuickCutViewModel> guard(&session);
    for (const auto& entry : QCSegmentMenu::planFor(session, chunkIndex)) {
        if (entry.item == QCSegmentMenu::Item::divider) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(entry.label);
        action->setCheckable(entry.checkable);
        action->setChecked(entry.checked);
        const auto item = entry.item;
        // The index is captured as a number, so the action applies to whichever chunk holds that
        // place when it is triggered.
        QObject::connect(action, &QAction::triggered, menu, [guard, chunkIndex, item] {
            if (guard)
                QCSegmentMenu::run(*guard, chunkIndex, item);
        });
    }
    return menu;
}

} // namespace QuickCutSegmentMenu
