// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLabel>

// A text or symbol that takes clicks over its whole frame and changes its
// style while the pointer is over it: an underline, another colour, or both.
class ClickableText : public QLabel {
    Q_OBJECT
public:
    explicit ClickableText(const QString& text = QString(), QWidget* parent = nullptr);

    // The colour at rest and under the pointer (invalid: the palette's).
    void setColors(const QColor& normal, const QColor& hover);
    void setUnderlineOnHover(bool on);
    void setPointSize(double points);
    bool isHovered() const { return m_hovered; }
    // As if the pointer had entered or left (tests; the events call it too).
    void setHovered(bool hovered);

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void restyle();

    QColor m_normal;
    QColor m_hover;
    bool m_underline = false;
    bool m_hovered = false;
    double m_points = 0;
};
