// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// What the template and script help panels are made of: plain texts that
// wrap (selectable where the help lets one copy them), and items with extra
// space above them.
namespace HelpPanelParts {

inline QLabel* plainLabel(const QString& text, bool selectable) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(selectable ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                              : Qt::NoTextInteraction);
    return label;
}

// A wrapper giving the item extra space above it: the column's own spacing
// stays the same between every pair of items.
inline QWidget* spaced(QWidget* item, int above) {
    if (above <= 0)
        return item;
    auto* wrapper = new QWidget;
    auto* column = new QVBoxLayout(wrapper);
    column->setContentsMargins(0, above, 0, 0);
    column->addWidget(item);
    return wrapper;
}

} // namespace HelpPanelParts
