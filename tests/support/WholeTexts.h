// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QStringList>
#include <QWidget>

// The texts of a shown window that a person cannot read whole: a label or a
// button narrower than its text needs, a wrapping label shorter than its
// lines, or either reaching past the window's edge. Each entry names the
// widget's object name and its text.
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
        } else {
            continue;
        }
        if (tooSmall)
            note(widget, text, "cut");
        const QRect inWindow(widget->mapTo(window, QPoint(0, 0)), widget->size());
        if (!window->rect().contains(inWindow))
            note(widget, text, "past the window's edge");
    }
    return cut;
}
