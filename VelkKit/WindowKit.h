// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>

class QSplitter;
class QWidget;

// Operations on views (widgets) and windows (top-level widgets). Rectangles
// are in Qt's screen coordinates: origin top-left, y growing downwards. A
// window's frame includes the decorations the window manager draws around it.
namespace NSView {
// The direct children in order, then each child's own allSubviews in turn.
QList<QWidget*> allSubviews(const QWidget* view);
// The splitters among allSubviews, in the same order (outer ones first).
QList<QSplitter*> splitViews(const QWidget* view);
} // namespace NSView

namespace NSWindow {

// The view holding the window's content: a main window's central widget, any
// other window itself; none for a main window without central widget.
QWidget* contentView(QWidget* window);
QSplitter* firstSplitView(QWidget* window);

// Resizes the window to that content size with its top edge kept in place.
void setContentSizeKeepingTop(QWidget* window, qreal width, qreal height, bool display, bool animate);
// Sets the window's frame; animate glides there, display repaints at once.
void applyFrame(QWidget* window, const QRect& frame, bool display, bool animate);
// Centres by the sizes of the screen's available area alone (its origin is not used).
void centerOnScreen(QWidget* window);
// Puts the window's top-left corner at the rectangle's top-left and returns the
// rectangle of the same size at the place for the next window.
QRect cascadeFrame(QWidget* window, const QRect& from);
// A share of the primary screen's available area, centred there (1024 x 768
// at the origin without a screen); glides there.
void fitToMainScreen(QWidget* window, qreal scale);

} // namespace NSWindow
