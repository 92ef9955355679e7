// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractButton;
class QString;

// What a screen reader says for a button: its accessible name, else its text.
// A button drawn as a symbol alone has neither, or only the symbol ("☰",
// "🧠"), and was read as "button" or as the symbol's Unicode name.
// Once the launch calls `follow`, such a button takes its tooltip (which says
// what it does, in the interface language) as its name, and keeps it in step
// with the tooltip; a name set on purpose stays. A text field, spin box,
// slider or choice that no label names takes its placeholder, else its
// tooltip, the same way. A button that opens a menu of choices and shows the
// choice made is named by the label of its row ("Engine") and says the choice
// it shows ("Microphone") as its description while it shows it; one of
// symbols alone ("+") that opens a menu of commands is named by its tooltip.
// A button that shows one letter alone ("V") is named by its tooltip; a
// field that is the page of a set of tabs, by its tab. A rich tooltip is a
// control's description in its words, never its markup.
namespace ButtonNames {

// Watches the application's buttons; once is enough. Needs the application object.
void follow();

// Whether the button's accessible name is its tooltip's, given by `follow`.
bool fromToolTip(const QAbstractButton* button);

// A tooltip's words as a screen reader says them: a rich one's plain text,
// a plain one as it is.
QString tipWords(const QString& tip);
// Whether the button opens a menu (of choices, whose made one it shows).
bool opensChoices(const QAbstractButton* button);
// Whether the text is one letter of an alphabet alone ("V"), which abbreviates a word.
bool isAbbreviation(const QString& text);
// Whether the text has a word in it: a letter or a digit, not symbols alone.
bool isWorded(const QString& text);

// The name a screen reader says for the button: the accessible interface's.
QString spoken(QAbstractButton* button);

} // namespace ButtonNames
