// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QPlainTextEdit;

// A text box's hold on a text that may be too long for it: the box edits the
// text as far as it can lay it out at every keystroke without delay
// (ShownText::editableLength, all of a usual text), and the rest is kept here
// as it is, to follow what the box holds whenever the whole text is asked
// for. So an overlong row or document opens at once and loses nothing.
class EditedText {
public:
    // Fills the box with the part of the text it edits.
    void setText(QPlainTextEdit& box, const QString& text);
    // The same as one edit of the box's own, which its Undo takes back, where
    // the box holds the whole of both texts; else as setText (an Undo of the
    // part the box holds would join it to the other text's rest).
    void replaceText(QPlainTextEdit& box, const QString& text);
    // What the box holds, then the rest.
    QString text(const QPlainTextEdit& box) const;
    // The length of what the box holds.
    static qsizetype heldLength(const QPlainTextEdit& box);

private:
    QString m_rest;
};
