// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/EditedText.h"

#include "shared/ui/ShownText.h"

#include <QPlainTextEdit>
#include <QTextCursor>

void EditedText::setText(QPlainTextEdit& box, const QString& text) {
    const qsizetype held = ShownText::editableLength(text);
    // With 120 characters of which 100 are editable, the box gets the first 100 and the last 20
    // wait here.
    m_rest = text.mid(held);
    box.setPlainText(text.left(held));
}

void EditedText::replaceText(QPlainTextEdit& box, const QString& text) {
    const qsizetype held = ShownText::editableLength(text);
    if (!m_rest.isEmpty() || held < text.size()) {
        setText(box, text);
        return;
    }
    // The edit goes through a cursor because setPlainText would clear the undo history.
    QTextCursor all(box.document());
    all.beginEditBlock();
    all.select(QTextCursor::Document);
    all.insertText(text);
    all.endEditBlock();
}

QString EditedText::text(const QPlainTextEdit& box) const {
    return box.toPlainText() + m_rest;
}

qsizetype EditedText::heldLength(const QPlainTextEdit& box) {
    // The document counts its closing paragraph separator too, so an empty box has a count of 1.
    return box.document()->characterCount() - 1;
}
