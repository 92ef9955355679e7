// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/MenuArrowStyle.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace {

// A button whose press opens its menu, marked by the style's small arrow, with
// a text the arrow would cover.
bool opensMenuAtOnce(const QStyleOptionToolButton& tool) {
    // A button with a separate arrow section (MenuButtonPopup) keeps the base style's drawing, as
    // does one that shows only its icon or has an empty text: there are no letters for the arrow
    // to cover.
    return (tool.features & QStyleOptionToolButton::HasMenu) &&
           !(tool.features & QStyleOptionToolButton::MenuButtonPopup) &&
           tool.toolButtonStyle != Qt::ToolButtonIconOnly && !tool.text.isEmpty();
}

} // namespace

MenuArrowStyle::MenuArrowStyle(QStyle* base) : QProxyStyle(base) {}

void MenuArrowStyle::install() {
    // A second call finds the proxy in place and returns, so proxies are not stacked.
    if (dynamic_cast<MenuArrowStyle*>(QApplication::style()))
        return;
    // A fresh instance of the current style is made by its name, because the proxy takes ownership
    // of its base while the application owns the style in use. An unknown name yields null, and
    // the proxy then rests on the default style.
    QApplication::setStyle(new MenuArrowStyle(QStyleFactory::create(QApplication::style()->name())));
}

int MenuArrowStyle::arrowStrip(const QStyleOption* option, const QWidget* widget) const {
    // Sizing and drawing both ask here, so the width reserved matches the strip painted. A metric
    // of 6 gives 10, one of 12 gives 12.
    return std::max(10, pixelMetric(PM_MenuButtonIndicator, option, widget));
}

void MenuArrowStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const {
    // The cast gives null for an option of another type, which sends it to the base style below.
    const auto* tool = control == CC_ToolButton ? qstyleoption_cast<const QStyleOptionToolButton*>(option) : nullptr;
    if (!tool || !opensMenuAtOnce(*tool)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The frame over the whole button; the label left of the strip; the arrow
    // in the strip, centred on the text's line.
    const int strip = arrowStrip(option, widget);
    QStyleOptionToolButton frame(*tool);
    // With the menu flag, text and icon gone from the copy, the base style paints the frame
    // without its own arrow or a second label.
    frame.features &= ~QStyleOptionToolButton::HasMenu;
    frame.text.clear();
    frame.icon = QIcon();
    QProxyStyle::drawComplexControl(control, &frame, painter, widget);
    QStyleOptionToolButton label(*tool);
    label.features &= ~QStyleOptionToolButton::HasMenu;
    label.rect = tool->rect.adjusted(0, 0, -strip, 0);
    const int shift =
        (tool->state & (State_Sunken | State_On)) ? pixelMetric(PM_ButtonShiftHorizontal, tool, widget) : 0;
    label.rect.translate(shift, 0);
    proxy()->drawControl(CE_ToolButtonLabel, &label, painter, widget);
    QStyleOption arrow(*tool);
    // A strip of 10 in a button 24 high gives a side of 6; a strip of 20 gives 16, cut to 12. The
    // inner max keeps the upper bound from falling under 4, as std::clamp needs.
    const int side = std::clamp(strip - 4, 4, std::max(4, tool->rect.height() / 2));
    // QRect::right() is the last column inside, hence the + 1. At width 100 and strip 10 the label
    // ends at column 89 and the arrow starts at 90.
    arrow.rect = QRect(tool->rect.right() - strip + 1, tool->rect.center().y() - side / 2 + 1, side, side);
    proxy()->drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
}

QSize MenuArrowStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                       const QWidget* widget) const {
    QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    // The same test as in drawing, so only buttons that get a strip grow, and only in width.
    if (type == CT_ToolButton)
        if (const auto* tool = qstyleoption_cast<const QStyleOptionToolButton*>(option); tool && opensMenuAtOnce(*tool))
            size += QSize(arrowStrip(option, widget), 0);
    return size;
}
