// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QMenu;
class QToolButton;

// The model menus of the engines' pickers.
namespace ModelMenu {

// Fills the menu: the title, an empty entry for no model, one checkable entry
// per name (shown by shown(), the current one checked), then the models
// management action (left out when manage is empty).
void fill(QMenu* menu, const QString& title, const QStringList& names, const QString& current,
          const std::function<QString(const QString&)>& shown, const std::function<void(const QString&)>& choose,
          const std::function<void()>& manage);

// The red border of a project that has no model.
void setWarning(QToolButton* button, bool on);

} // namespace ModelMenu
