// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

#include <algorithm>

// The room a field leaves for its text.
inline int textRoom(const QLineEdit* field) {
    return field->contentsRect().width() - field->textMargins().left() - field->textMargins().right() - 4;
}

// A field too narrow for the whole of its text.
inline bool textOverflows(const QLineEdit* field) {
    return field->fontMetrics().horizontalAdvance(field->text()) > textRoom(field);
}

// The texts of a shown window that a person cannot read whole: a label or a
// button narrower than its text needs, a picker whose shown item is wider than
// the room its style leaves beside the arrow, a wrapping label shorter than its
// lines, a field that shows the end of a text too long for it, its start out
// of sight, while the person is not in it, a text cut short with "…" whose
// tooltip has it whole, or either
// reaching past the window's edge or sideways past a box it sits in (a
// scrolled column's view among them). Each entry names the widget's object
// name and its text.
inline QStringList cutTexts(QWidget* window) {
    QStringList cut;
    const auto note = [&](QWidget* widget, const QString& text, const char* why) {
        cut << widget->objectName() + QStringLiteral(" \"") + text + QStringLiteral("\": ") + QLatin1String(why);
    };
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || widget->width() <= 0)
            continue;
        QString text;
        bool tooSmall = false;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
            if (text.isEmpty() || label->textFormat() == Qt::RichText)
                continue;
            tooSmall = label->wordWrap() ? label->heightForWidth(label->width()) > label->height()
                                         : label->sizeHint().width() > label->width();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = button->text();
            if (text.isEmpty())
                continue;
            tooSmall = button->sizeHint().width() > button->width();
        } else if (auto* picker = qobject_cast<QComboBox*>(widget)) {
            text = picker->currentText();
            if (text.isEmpty() || picker->isEditable())
                continue;
            QStyleOptionComboBox option;
            option.initFrom(picker);
            option.frame = picker->hasFrame();
            option.currentText = text;
            const QRect field =
                picker->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, picker);
            int room = field.width() - 2;
            if (!picker->itemIcon(picker->currentIndex()).isNull())
                room -= picker->iconSize().width() + 4;
            tooSmall = picker->fontMetrics().horizontalAdvance(text) > room;
        } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
            // A field scrolls what is typed into it; one left with its cursor
            // at the end of a long text shows that end, not its start.
            text = field->text();
            if (text.isEmpty() || field->hasFocus() || field->echoMode() != QLineEdit::Normal)
                continue;
            if (field->cursorPosition() > 0 && textOverflows(field))
                note(widget, text, "shows its end, its start out of sight");
            continue;
        } else {
            continue;
        }
        if (tooSmall)
            note(widget, text, "cut");
        const QString tip = widget->toolTip();
        if (text.endsWith(QChar(0x2026)) && tip != text && tip.startsWith(text.chopped(1).trimmed()))
            note(widget, text, "cut short with an ellipsis");
        // Inside a scrolled view a widget may lie above or below what is in
        // sight: only its sides count there.
        QRect inWindow(widget->mapTo(window, QPoint(0, 0)), widget->size());
        for (QWidget* up = widget->parentWidget(); up && up != window; up = up->parentWidget())
            if (qobject_cast<QAbstractScrollArea*>(up)) {
                inWindow.moveTop(0);
                inWindow.setHeight(std::min(inWindow.height(), window->height()));
                break;
            }
        if (!window->rect().contains(inWindow)) {
            note(widget, text, "past the window's edge");
            continue;
        }
        for (QWidget* box = widget->parentWidget(); box && box != window; box = box->parentWidget()) {
            const int left = widget->mapTo(box, QPoint(0, 0)).x();
            if (left < 0 || left + widget->width() > box->width()) {
                note(widget, text, "past the right or left edge of the box it sits in");
                break;
            }
        }
    }
    return cut;
}
