// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QObject>

#include <functional>
#include <optional>

class QEvent;
class QWidget;

// Feedback while the pointer rests on a small control, as event filters
// installed on it; each belongs to its control and starts un-hovered, so a
// control made under a resting pointer keeps its normal look until the
// pointer leaves and comes back.

// Whether an entry of the pointer counts: not the one a control gets when it
// first shows under a resting pointer, only those after the pointer left.
class HoverArming {
public:
    // The new hover state for an event, or none when the event changes nothing.
    std::optional<bool> hoverFor(const QWidget* content, const QEvent* event);

private:
    bool m_shown = false;
    bool m_armed = true;
};

// Swaps the control's foreground colour at once, without animation: its text,
// and the symbol of a button that names it in the property "hoverSymbol".
// The colours may be functions, read again on every change.
class HoverForegroundColorModifier : public QObject {
    Q_OBJECT
public:
    using ColorSource = std::function<QColor()>;
    static HoverForegroundColorModifier* apply(QWidget* content, ColorSource normalColor, ColorSource hoverColor);
    static HoverForegroundColorModifier* apply(QWidget* content, const QColor& normalColor, const QColor& hoverColor);
    static HoverForegroundColorModifier* find(const QWidget* content);

    bool isHovering() const { return m_hovering; }
    QColor currentColor() const;
    // Reads the colours again and paints the control in the current one.
    void refresh();
    void setNormalColor(ColorSource color);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HoverForegroundColorModifier(QWidget* content, ColorSource normalColor, ColorSource hoverColor);
    void paint();

    QWidget* m_content;
    ColorSource m_normal;
    ColorSource m_hover;
    bool m_hovering = false;
    HoverArming m_arming;
};

// Underlines the control's text with a solid line in its own colour while the
// pointer is over it, and only when it may be underlined at all.
class HoverUnderlineModifier : public QObject {
    Q_OBJECT
public:
    static HoverUnderlineModifier* apply(QWidget* content, bool showUnderline);

    bool isHovering() const { return m_hovering; }
    bool isUnderlined() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HoverUnderlineModifier(QWidget* content, bool showUnderline);
    void paint();

    QWidget* m_content;
    bool m_showUnderline;
    bool m_hovering = false;
    HoverArming m_arming;
};
