// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/HoverModifiers.h"

#include "shared/MIcons.h"

#include <QAbstractButton>
#include <QCursor>
#include <QEvent>
#include <QWidget>

namespace {

// Text takes the colour through the palette; a button that names its symbol
// (the property "hoverSymbol") gets the symbol drawn in the colour as well.
void setForeground(QWidget* content, const QColor& color) {
    if (auto* button = qobject_cast<QAbstractButton*>(content)) {
        const QString symbol = button->property("hoverSymbol").toString();
        if (!symbol.isEmpty()) {
            // The icon size is in logical pixels and the pixmap in physical ones: a height of 16
            // at a ratio of 2 is drawn 32 pixels high, and the ratio set on the pixmap brings it
            // back to 16 on screen.
            const double ratio = button->devicePixelRatioF();
            const int height = qRound(button->iconSize().height() * ratio);
            // The key holds every value the drawing depends on, the alpha of the colour included.
            // A new input to the drawing has to go into the key too.
            MIcons::setIconFor(
                button, QStringLiteral("%1 %2 %3 %4").arg(symbol, color.name(QColor::HexArgb)).arg(height).arg(ratio),
                [&] {
                    QPixmap drawn = MIcons::symbolPixmap(symbol, height, color);
                    drawn.setDevicePixelRatio(ratio);
                    return QIcon(drawn);
                });
        }
    }
    QPalette palette = content->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, color);
    content->setPalette(palette);
    content->update();
}

} // namespace

std::optional<bool> HoverArming::hoverFor(const QWidget* content, const QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
        // Only the first show decides this. If the pointer is already inside the control, m_armed
        // turns false and the Enter events that follow are ignored until a Leave; hiding and
        // showing the control again changes nothing.
        if (!m_shown) {
            m_shown = true;
            m_armed = !content->rect().contains(content->mapFromGlobal(QCursor::pos()));
        }
        return std::nullopt;
    case QEvent::Enter:
        if (!m_armed)
            return std::nullopt;
        return true;
    case QEvent::Leave:
        // Arms even when the entry before it was ignored. The caller then gets false while it is
        // not hovering anyway, and drops it as no change.
        m_armed = true;
        return false;
    default:
        return std::nullopt;
    }
}

HoverForegroundColorModifier::HoverForegroundColorModifier(QWidget* content, ColorSource normalColor,
                                                           ColorSource hoverColor)
    : QObject(content), m_content(content), m_normal(std::move(normalColor)), m_hover(std::move(hoverColor)) {
    setObjectName(QStringLiteral("hoverForegroundColor"));
    content->setAttribute(Qt::WA_Hover);
    content->installEventFilter(this);
    paint();
}

HoverForegroundColorModifier* HoverForegroundColorModifier::apply(QWidget* content, ColorSource normalColor,
                                                                  ColorSource hoverColor) {
    // An earlier modifier has to go first: two filters on one control would both set its palette,
    // and find returns just one of them. Deleting it also takes its event filter off the control.
    if (auto* old = find(content))
        delete old;
    return new HoverForegroundColorModifier(content, std::move(normalColor), std::move(hoverColor));
}

HoverForegroundColorModifier* HoverForegroundColorModifier::apply(QWidget* content, const QColor& normalColor,
                                                                  const QColor& hoverColor) {
    return apply(
        content, [normalColor] { return normalColor; }, [hoverColor] { return hoverColor; });
}

HoverForegroundColorModifier* HoverForegroundColorModifier::find(const QWidget* content) {
    // Looks at direct children only, so a modifier on a nested widget is not mistaken for this
    // control's own.
    return content ? content->findChild<HoverForegroundColorModifier*>(QStringLiteral("hoverForegroundColor"),
                                                                       Qt::FindDirectChildrenOnly)
                   : nullptr;
}

QColor HoverForegroundColorModifier::currentColor() const {
    return m_hovering ? m_hover() : m_normal();
}

void HoverForegroundColorModifier::refresh() {
    paint();
}

void HoverForegroundColorModifier::setNormalColor(ColorSource color) {
    // Under the pointer the paint below still uses the hover colour; the new normal colour then
    // shows after the pointer leaves.
    m_normal = std::move(color);
    paint();
}

void HoverForegroundColorModifier::paint() {
    setForeground(m_content, currentColor());
}

bool HoverForegroundColorModifier::eventFilter(QObject* watched, QEvent* event) {
    // hoverFor must see each event of the control, because it keeps the arming state as it goes.
    // Its answer leads to a repaint only when it differs from m_hovering, and the event still
    // travels on to the control.
    if (watched == m_content)
        if (const auto hover = m_arming.hoverFor(m_content, event); hover && *hover != m_hovering) {
            m_hovering = *hover;
            paint();
        }
    return QObject::eventFilter(watched, event);
}

HoverUnderlineModifier::HoverUnderlineModifier(QWidget* content, bool showUnderline)
    : QObject(content), m_content(content), m_showUnderline(showUnderline) {
    content->setAttribute(Qt::WA_Hover);
    content->installEventFilter(this);
    paint();
}

HoverUnderlineModifier* HoverUnderlineModifier::apply(QWidget* content, bool showUnderline) {
    return new HoverUnderlineModifier(content, showUnderline);
}

bool HoverUnderlineModifier::isUnderlined() const {
    return m_showUnderline && m_hovering;
}

void HoverUnderlineModifier::paint() {
    // Starts from the font the control has now, so size, family and weight stay as they are and
    // just the underline changes.
    QFont font = m_content->font();
    font.setUnderline(isUnderlined());
    m_content->setFont(font);
}

bool HoverUnderlineModifier::eventFilter(QObject* watched, QEvent* event) {
    // The hover state is tracked even when underlining is off; isUnderlined then keeps the font
    // plain.
    if (watched == m_content)
        if (const auto hover = m_arming.hoverFor(m_content, event); hover && *hover != m_hovering) {
            m_hovering = *hover;
            paint();
        }
    return QObject::eventFilter(watched, event);
}
