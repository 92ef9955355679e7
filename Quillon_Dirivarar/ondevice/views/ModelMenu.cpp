// SPDX-License-Identifier: GPL-3.0-or-later
#include "ondevice/views/ModelMenu.h"

#include "shared/ui/MenuChoices.h"
#include "texts/Texts.h"

#include <QActionGroup>
#include <QMenu>
#include <QToolButton>

namespace ModelMenu {

// Rebuilds a picker's menu from scratch and marks the picker when no model is set. The caller
// passes in how a name is shown, what a choice does and how management opens, so nothing here
// depends on a particular engine. Choices are handed back by their full name, not by the text
// shown.
void fill(QMenu* menu, const QString& title, const QStringList& names, const QString& current,
          const std::function<QString(const QString&)>& shown, const std::function<void(const QString&)>& choose,
          const std::function<void()>& manage) {
    MenuChoices::clear(menu);
    menu->addSection(title);
    auto* group = new QActionGroup(menu);
    // The empty name comes first and stands for no model: with names A and B the entries are
    // empty, A, B, and an empty current checks the first.
    for (const QString& name : QStringList{QString()} + names) {
        QAction* action = menu->addAction(name.isEmpty() ? QString() : shown(name));
        action->setCheckable(true);
        action->setChecked(name == current);
        group->addAction(action);
        // Queued: a choice rebuilds the menu, which must not delete the action
        // while it is still sending.
        QObject::connect(
            action, &QAction::triggered, menu, [choose, name] { choose(name); }, Qt::QueuedConnection);
    }
    menu->addSeparator();
    if (manage)
        QObject::connect(
            menu->addAction(QIcon::fromTheme(QStringLiteral("preferences-system")), Texts::textModelsManagement()),
            &QAction::triggered, menu, [manage] { manage(); });
}

void setWarning(QToolButton* button, bool on) {
    // An empty style sheet takes the border away again.
    button->setStyleSheet(on ? QStringLiteral("QToolButton { border: 1.2px solid rgba(255, 0, 0, 0.9); "
                                              "border-radius: 6px; }")
                             : QString());
}

} // namespace ModelMenu
