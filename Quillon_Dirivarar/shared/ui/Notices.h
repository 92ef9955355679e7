// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QAccessibleInterface;
class QWidget;

// Where every notice of the program (a toast over a window's content, a
// "saved" note, the note of a refused save) reaches a screen reader. Qt 6.4
// on Linux has no announcement event; what screen readers there speak
// unasked is an object of the notification role that comes to show. So a
// widget marked here reaches them as a notification named by its words, and
// is announced each time it shows (the toolkit reports the showing of every
// widget itself) and each time `say` tells that its words changed while it
// stays on screen.
namespace Notices {

// Installs the accessibility factory of notices; once is enough. Needs the
// application object.
void follow();

// The widget is a notice. Its words are its accessible name when one is
// set, else the texts of the labels in it (a label's own text when it is one).
void mark(QWidget* notice);
bool isNotice(const QWidget* widget);

// The notice's words changed while it is on screen: announces it again.
// Nothing while it is hidden (it is announced as it shows).
void say(QWidget* notice);

// Called with the notice's interface, as a screen reader meets it, each time
// the notice is announced (the language walk listens; none by default).
void setListener(std::function<void(QAccessibleInterface* notice)> listener);

} // namespace Notices
