// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QString>

#include <functional>

class QWidget;

// A widget that a click chooses (a card of a list, a row of a sidebar) is
// drawn by the program, so the toolkit offers it to a screen reader as an
// unnamed frame that cannot be pressed. Registered here, each widget of the
// class reaches a screen reader with the role given, its name, selectable and
// selected as it is chosen, and a press action that does what its click does;
// its child controls (a switch on a card) stay its children.
namespace ChoiceAccessible {

struct Spoken {
    QAccessible::Role role = QAccessible::ListItem;
    // The name in the interface language.
    std::function<QString(const QWidget&)> name;
    // What is said after the name (empty: nothing).
    std::function<QString(const QWidget&)> description;
    std::function<bool(const QWidget&)> selected;
    // What a click does.
    std::function<void(QWidget&)> press;
};

// Widgets whose class is className (its meta-object's name) speak as given;
// a second call for a class is ignored. Needs the application object.
void install(const char* className, Spoken spoken);

} // namespace ChoiceAccessible
