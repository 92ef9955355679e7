// SPDX-License-Identifier: GPL-3.0-or-later
#include "download/views/ClickableText.h"

#include <QEnterEvent>
#include <QMouseEvent>

// A label that reports left clicks and redraws itself under the pointer. Setters and hover events
// only record state and call restyle(), which rebuilds the whole style sheet from it, so the
// setters can be called in any order.
ClickableText::ClickableText(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

void ClickableText::setColors(const QColor& normal, const QColor& hover) {
    m_normal = normal;
    m_hover = hover;
    restyle();
}

void ClickableText::setUnderlineOnHover(bool on) {
    m_underline = on;
    restyle();
}

void ClickableText::setPointSize(double points) {
    m_points = points;
    restyle();
}

void ClickableText::setHovered(bool hovered) {
    if (m_hovered == hovered)
        return;
    m_hovered = hovered;
    restyle();
}

void ClickableText::enterEvent(QEnterEvent* event) {
    setHovered(true);
    QLabel::enterEvent(event);
}

void ClickableText::leaveEvent(QEvent* event) {
    setHovered(false);
    QLabel::leaveEvent(event);
}

void ClickableText::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends the release to the label that took the press even after the pointer has left it, so
    // the position test lets the user cancel by dragging off.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void ClickableText::restyle() {
    QStringList rules;
    // An invalid hover colour leaves the resting colour in place.
    const QColor colour = m_hovered && m_hover.isValid() ? m_hover : m_normal;
    if (colour.isValid())
        rules.append(QStringLiteral("color: %1;").arg(colour.name(QColor::HexArgb)));
    if (m_underline && m_hovered)
        rules.append(QStringLiteral("text-decoration: underline;"));
    // At the initial 0 no size rule is written.
    if (m_points > 0)
        rules.append(QStringLiteral("font-size: %1pt;").arg(m_points));
    setStyleSheet(rules.isEmpty() ? QString() : QStringLiteral("QLabel { %1 }").arg(rules.join(QLatin1Char(' '))));
}
