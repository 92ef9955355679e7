// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/views/MoreLines.h"

#include "velkkit/SysContainerViews.h"

#include <QLabel>

namespace MoreLines {

// Gives labels the shared look of explanations; notes are passed through apply(), titles only get
// a larger font.
void apply(QLabel* label, int lines) {
    sysLineSpacing(label, lines, lineSpacing);
}

QLabel* note(const QString& text, QWidget* parent, int lines) {
    auto* label = new QLabel(text, parent);
    label->setForegroundRole(QPalette::PlaceholderText);
    apply(label, lines);
    return label;
}

QLabel* title(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    // Relative to the label's own font: 10 points become 16.
    font.setPointSizeF(font.pointSizeF() * 1.6);
    label->setFont(font);
    return label;
}

} // namespace MoreLines
