// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// Windows that remember their frame between runs, under a name: the entry
// "NSWindow Frame " + name in the standard settings store.
namespace WindowFrameAutosave {

// Puts the window at its remembered frame; false when none was remembered (or
// it no longer fits any screen), so the caller places it itself.
bool restore(QWidget* window, const QString& name);
void save(const QWidget* window, const QString& name);

} // namespace WindowFrameAutosave
