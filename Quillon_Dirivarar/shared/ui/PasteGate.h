// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// A text box lays a line (a paragraph) out whole whenever it changes: a paste
// of two million characters of one word into the project memo held the window
// for minutes, and again at every showing of the box. Once the launch calls
// `follow`, every editable text box and field of the application (a
// QLineEdit, QPlainTextEdit or QTextEdit, whoever made it) takes a paste and a
// drop only where the longest line it then holds is within
// ShownText::fieldLineChars, the line a field lays out again at a keystroke
// without delay: Ctrl+V and Shift+Insert, the box's menu's Paste, the X
// selection's middle click and a drop. A paste beyond it leaves the box as it
// was and the clipboard untouched, and the person is told in an alert over
// the window how long the line would be and what the box takes. The code
// editor lays out only what it shows and keeps its own paste.
namespace PasteGate {

// Watches the application's text boxes; once is enough. Needs the application object.
void follow();

// The box's own paste of the clipboard (the Edit menu's Paste), refused as a
// paste by the keys is; false when nothing was pasted.
bool paste(QWidget* box);

// Tells the person, over the box's window, that a paste was refused: its
// line would have had `line` characters, and the box takes lines of up to
// `limit` (the code editor's refusal of its own too).
void tellNotPasted(QWidget* box, qsizetype line, qsizetype limit);

} // namespace PasteGate
