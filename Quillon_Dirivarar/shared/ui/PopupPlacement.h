// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// Where a popup (a top-level Qt::Popup frame, a sheet) goes on the screen:
// inside the available area of the screen it opens on (the panels and docks
// left out), when it opens and each time it grows afterwards.
namespace PopupPlacement {

// The rectangle moved the least so that it lies inside the area; one larger
// than the area is cut to it, keeping its top-left corner at the area's.
QRect inside(const QRect& wanted, const QRect& area);

// Moves the popup so its top-left is at (global) `at`, kept inside the
// available area of the screen there, and keeps it inside whenever its size
// changes. Call before or after show(); calling again only moves it.
void place(QWidget* popup, const QPoint& at);

// The available area of the screen at the global point (the popup's own
// screen, else the primary screen, when no screen holds it); empty without any screen.
QRect availableAreaAt(const QPoint& point, const QWidget* popup);

} // namespace PopupPlacement
