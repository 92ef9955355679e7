// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QWidget;

// Windows that remember their frame between runs, under a name: the entry
// "NSWindow Frame " + name in the standard settings store.
namespace WindowFrameAutosave {

// Puts the window at its remembered frame; false when none was remembered (or
// it no longer fits any screen), so the caller places it itself. A frame left
// mostly off the screens comes back whole onto the nearest one (onScreen()).
bool restore(QWidget* window, const QString& name);
void save(const QWidget* window, const QString& name);

// Where a window with `frame` goes among `screens` (their available areas):
// where it is while one screen shows at least half of its width and half of
// its height, or the screens together show at least half of it; else whole
// onto the nearest screen, as near as it can stay to where it was (no larger
// than that screen). Every window put back at a remembered frame keeps this
// rule, the tiny live panel too.
QRect onScreen(const QRect& frame, const QList<QRect>& screens);

} // namespace WindowFrameAutosave
