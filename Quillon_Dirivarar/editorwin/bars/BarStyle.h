// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

class QAbstractButton;
class QHBoxLayout;
class QLayout;
class QLabel;
class QToolButton;
class QWidget;

// The small shared looks of the editor's bars: icon buttons, the colours that
// follow the light scheme setting, the top border line and caption fonts.
namespace BarStyle {

// A colour pair resolved by the light scheme setting: light while it is on.
QColor schemeColor(const QString& light, const QString& dark);
bool lightScheme();
QColor secondary();
QColor tertiary();

// A flat icon button of the bars (at least 24 by 20).
QToolButton* iconButton(const QString& symbol, const QString& tooltip, QWidget* parent);
// A symbol tinted with a colour, 12 points high.
QIcon tintedIcon(const QString& symbol, const QColor& color, int height = 12);
// A caption in the system font of the size given.
QLabel* caption(const QString& text, int pointSize, QWidget* parent);
void setTextColor(QWidget* widget, const QColor& color);
// The rounded box of the bars above the rows (12 points outside left and
// right, 8 below, 10 inside); the row inside it, whose parent is the box.
QHBoxLayout* roundedBar(QWidget* bar);
// Removes every item of a layout; its widgets are deleted once control
// returns to the event loop.
void clearLayout(QLayout* layout);

} // namespace BarStyle
