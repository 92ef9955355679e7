// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QActionGroup>
#include <QMenu>

// For menus made again on each change of what they offer.
namespace MenuChoices {

// Empties the menu and drops the choice groups of its earlier making, which
// clear() leaves behind (one more on every change, for as long as the menu
// lives).
inline void clear(QMenu* menu) {
    menu->clear();
    qDeleteAll(menu->findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly));
}

} // namespace MenuChoices
