// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

#include <functional>

class QObject;
class QWidget;

// The semantic colours of the application's views in its own colour theme
// (the setting color_scheme_light, not the desktop's appearance). Every
// function reads the setting when it is called, so a colour resolved at paint
// time always shows the current theme.
namespace UiColors {

// The first colour under the light theme, the second under the dark one.
QColor themed(const QColor& light, const QColor& dark);

QColor primaryLabel();
QColor secondaryLabel();
QColor tertiaryLabel();
QColor accent();
QColor systemBlue();
QColor systemRed();

// The colour a fraction t of the way from one colour to the other. A fully
// clear end takes the other end's hue, so a fade to clear changes opacity only.
QColor mix(const QColor& from, const QColor& to, double t);

// The palette a window takes under the given theme.
QPalette palette(bool light);

// Runs the callback after every switch of the theme, as long as the context lives.
void onThemeChanged(QObject* context, std::function<void()> callback);
// Gives the widget's texts the colour now and again after every switch of the theme.
void setThemedTextColor(QWidget* widget, std::function<QColor()> color);

} // namespace UiColors
