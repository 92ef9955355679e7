// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/EditedText.h"

#include "shared/ui/ShownText.h"

#include <QPlainTextEdit>

void EditedText::setText(QPlainTextEdit& box, const QString& text) {
    const qsizetype held = ShownText::editableLength(text);
    m_rest = text.mid(held);
    box.setPlainText(text.left(held));
}

QString EditedText::text(const QPlainTextEdit& box) const {
    return box.toPlainText() + m_rest;
}

qsizetype EditedText::heldLength(const QPlainTextEdit& box) {
    return box.document()->characterCount() - 1;
}
