// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <gtest/gtest.h>

class QWidget;

// What the windows lay out of the texts they show, against the bounds the
// views cut outside text to (ShownText): a label's text, the longest run
// without a place to break of a wrapped label longer than a paragraph, a
// text box's longest line, a line field's text, a tip, a window's title, and
// the texts and tips of the items of a list or table. Each entry names the
// widget (its object name, class and window) and what is too long. Every
// widget is walked, shown or not, so a view added later is covered without
// being named here.
namespace LaidOutText {

// The widgets under every top-level window of the application.
QStringList overlongLayouts();
// The widget and the widgets under it.
QStringList overlongLayouts(QWidget* root);

// Success when nothing is too long under root (every window when null),
// else a failure naming each widget that is.
testing::AssertionResult allBounded(QWidget* root = nullptr);

} // namespace LaidOutText
