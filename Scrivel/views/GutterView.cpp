// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/views/GutterView.h"

#include "scrivel/views/TextView.h"
#include "scrivel/views/TextViewController.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace Scrivel {

GutterView::GutterView(TextView* textView) : QWidget(textView), m_textView(textView) {
    setCursor(Qt::ArrowCursor);
}

void GutterView::paintEvent(QPaintEvent*) {
    TextViewController& c = m_textView->controller();
    const Theme& theme = *c.theme();
    QPainter painter(this);
    painter.fillRect(rect(), theme.gutterBackgroundColor);
    const double hairline = theme.gutterHairlineWidth();
    painter.fillRect(QRectF(width() - hairline, 0, hairline, height()), theme.gutterHairlineColor);
    const double scrollY = m_textView->verticalScrollBar()->value();
    // The lines the caret or the selection touch.
    qint64 firstSelected = -1;
    qint64 lastSelected = -1;
    if (const auto selection = c.normalizedSelection())
        if (const auto lines = c.document.lines().startAndEndLine(*selection)) {
            firstSelected = LineManager::row(lines->first);
            lastSelected = LineManager::row(lines->second);
        }
    painter.setFont(theme.lineNumberFont);
    const double right = width() - c.gutterTrailingPadding();
    for (const VisibleLineFragment& row : c.visibleFragments()) {
        if (row.fragment.index != 0)
            continue;
        const qint64 number = LineManager::row(row.line);
        const QRectF band(0, row.frame.top() - scrollY, width() - hairline, row.frame.height());
        const bool selected = number >= firstSelected && number <= lastSelected;
        if (selected && theme.selectedLinesGutterBackgroundColor.alpha() > 0) {
            const double height = row.controller->lineHeight();
            painter.fillRect(QRectF(0, band.top(), band.width(), height), theme.selectedLinesGutterBackgroundColor);
        }
        painter.setPen(selected ? theme.selectedLinesLineNumberColor : theme.lineNumberColor);
        painter.drawText(QRectF(0, band.top(), right, band.height()), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(number + 1));
    }
}

void GutterView::mousePressEvent(QMouseEvent* event) {
    // A click on a number puts the caret at the start of its line.
    QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    m_textView->setFocus(Qt::MouseFocusReason);
    const double y = event->position().y() + m_textView->verticalScrollBar()->value();
    const qint64 location = m_textView->controller().closestLocation(QPointF(0, y));
    m_textView->controller().moveCaret(location);
}

} // namespace Scrivel
