// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include <functional>
#include <optional>

class QWidget;

// What the Edit menu can do to the widget that has the keyboard focus. Each
// command is empty when it cannot act there now; its menu entry is then
// disabled. Main thread.
struct EditTarget {
    std::function<void()> undo;
    std::function<void()> redo;
    std::function<void()> cut;
    std::function<void()> copy;
    std::function<void()> paste;
    std::function<void()> del;
    std::function<void()> selectAll;
};

// Gives the commands for a focus widget it knows (a table of its area, say),
// none for any other.
using EditTargetProvider = std::function<std::optional<EditTarget>(QWidget* focus)>;

namespace EditCommands {

// The commands of a text field: line edits, text and plain-text edits, and
// the fields of editable combo boxes and spin boxes. None for other widgets.
// Commands that cannot act now (nothing to undo, nothing selected, a
// read-only or password field) are left empty.
std::optional<EditTarget> textFieldTarget(QWidget* focus);

// The focus widget's commands: a text field's own first, then the first
// provider that knows the widget, then Select All of a table that selects
// several rows; all empty for anything else.
EditTarget targetFor(QWidget* focus, const QList<EditTargetProvider>& providers);

} // namespace EditCommands
