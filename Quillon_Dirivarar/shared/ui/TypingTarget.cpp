// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/TypingTarget.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace TypingTarget {

bool takesTyping(const QWidget* widget) {
    if (!widget)
        return false;
    // The text widgets, and the code editor's view (by its class name: this
    // library lies below the code editor's).
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           widget->inherits("Scrivel::TextView");
}

} // namespace TypingTarget
