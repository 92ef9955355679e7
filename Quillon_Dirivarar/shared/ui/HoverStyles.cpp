// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/HoverStyles.h"

#include "shared/ui/MenuArrowStyle.h"
#include "shared/ui/UiColors.h"
#include "velkkit/Colours.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QStyleOption>
#include <QVariantAnimation>

#include <algorithm>

namespace {

// Lays a rounded plate behind small controls that fades in and out with the pointer, and strips
// buttons and pickers of their native chrome so the plate takes its place. A HoverPlate is a child
// and event filter of its control: entering or leaving animates m_progress, each step requests a
// repaint, and the plate is drawn when the Paint event passes through the filter. Insets and
// minimum label sizes reach the shared FlatControlStyle through the dynamic properties named here,
// as one style object serves many controls. The style structs further down supply colours and
// measures and install a plate with them.
const char* const hInsetProperty = "quillonPlateHInset";
const char* const vInsetProperty = "quillonPlateVInset";
const char* const minWidthProperty = "quillonPlateMinWidth";
const char* const minHeightProperty = "quillonPlateMinHeight";

// Draws buttons without bevel, frame or press shift, sized by their label plus
// the plate's insets; everything else as the application style does.
class FlatControlStyle : public QProxyStyle {
public:
    // Over the application's own rule for menu buttons' arrows.
    FlatControlStyle() : QProxyStyle(new MenuArrowStyle) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        // The plate is already painted when the control draws itself, so a panel or frame drawn
        // here would cover it. Leaving out the focus frame means keyboard focus does not show
        // through this style.
        switch (element) {
        case PE_PanelButtonCommand:
        case PE_PanelButtonBevel:
        case PE_PanelButtonTool:
        case PE_FrameButtonTool:
        case PE_FrameDefaultButton:
        case PE_FrameFocusRect:
            return;
        default:
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_PushButtonBevel)
            return;
        if (element == CE_PushButton) {
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
                // The option is const, so a copy is changed. With the pressed, checked, focused
                // and default marks cleared, the label looks the same in all those states, and
                // only the label is drawn.
                QStyleOptionButton label(*button);
                label.state &= ~(State_Sunken | State_On | State_HasFocus);
                label.features &= ~QStyleOptionButton::DefaultButton;
                QProxyStyle::drawControl(CE_PushButtonLabel, &label, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        if (control == CC_ToolButton) {
            if (const auto* tool = qstyleoption_cast<const QStyleOptionToolButton*>(option)) {
                QStyleOptionToolButton flat(*tool);
                // Clearing the states and the active part keeps the base style from drawing a
                // raised, pressed or hovered look over the plate.
                flat.state &= ~(State_Sunken | State_On | State_MouseOver | State_Raised);
                flat.activeSubControls = SC_None;
                QProxyStyle::drawComplexControl(control, &flat, painter, widget);
                return;
            }
        }
        if (control == CC_ComboBox) {
            // The label is drawn by the picker itself; only the arrow stays.
            QStyleOption arrow(*option);
            arrow.rect = subControlRect(CC_ComboBox, option, SC_ComboBoxArrow, widget);
            arrow.state &= ~(State_Sunken | State_MouseOver);
            QProxyStyle::drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
            return;
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_ButtonShiftHorizontal || metric == PM_ButtonShiftVertical)
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        if ((type == CT_PushButton || type == CT_ToolButton || type == CT_ComboBox) && widget) {
            // Push buttons and pickers start from the bare contents, so no native margin is added.
            // The minimum applies to the label before the insets: a 30 by 16 label with a minimum
            // of 24 by 20 and insets of 6 and 4 grows to 30 by 20, then to 42 by 28. Properties
            // that were not set read as 0.
            QSize label = contents;
            if (type == CT_ComboBox)
                label += QSize(comboLabelChrome(option, widget), 0);
            // Tool buttons alone start from the base style's size, less 6 in each direction,
            // before the minimum and the insets are applied.
            if (type == CT_ToolButton)
                label = QProxyStyle::sizeFromContents(type, option, contents, widget) - QSize(6, 6);
            label = label.expandedTo(
                QSize(widget->property(minWidthProperty).toInt(), widget->property(minHeightProperty).toInt()));
            return label +
                   QSize(2 * widget->property(hInsetProperty).toInt(), 2 * widget->property(vInsetProperty).toInt());
        }
        return QProxyStyle::sizeFromContents(type, option, contents, widget);
    }

private:
    // The width a picker needs beyond its text: the label is drawn in the
    // edit field the style leaves beside the arrow, one pixel in from each
    // side, so the widest item reads whole when the picker sizes to it.
    int comboLabelChrome(const QStyleOption* option, const QWidget* widget) const {
        const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        if (!box)
            return pixelMetric(PM_MenuButtonIndicator, option, widget) + 4;
        // Measures on a trial box 1000 wide instead of the real one, whose width may not be
        // settled while its size is being worked out. If the edit field comes out 970 wide, the
        // result is 1000 - 970 + 2 = 32.
        QStyleOptionComboBox probe(*box);
        probe.rect = QRect(0, 0, 1000, std::max(box->rect.height(), 20));
        const QRect field = subControlRect(CC_ComboBox, &probe, SC_ComboBoxEditField, widget);
        return probe.rect.width() - field.width() + 2;
    }

public:
    static FlatControlStyle* shared() {
        // QWidget::setStyle does not take ownership, so one object can serve all controls. The
        // QPointer turns null if the style is ever destroyed, and the next call then makes a new
        // one instead of returning a dangling pointer.
        static QPointer<FlatControlStyle> style;
        if (!style)
            style = new FlatControlStyle;
        return style;
    }
};

// Buttons and pickers paint their own bevel, which the plate replaces.
bool drawsOwnChrome(const QWidget* control) {
    return qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QComboBox*>(control);
}

void setLabelColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    // The colour is set for all three groups, or a disabled button or one in an inactive window
    // would fall back to its old palette colour.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::ButtonText, color);
        palette.setColor(group, QPalette::WindowText, color);
    }
    widget->setPalette(palette);
}

} // namespace

HoverPlate::HoverPlate(QWidget* control, Look look)
    : QObject(control), m_control(control), m_look(std::move(look)), m_animation(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("hoverPlate"));
    m_animation->setEasingCurve(QEasingCurve::InOutQuad);
    m_animation->setDuration(m_look.animationMs);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_progress = value.toDouble();
        m_control->update();
    });
    // The flat style reads these on each size request, so they have to be in place before
    // updateGeometry below makes the layouts ask again.
    control->setProperty(hInsetProperty, m_look.horizontalInset);
    control->setProperty(vInsetProperty, m_look.verticalInset);
    control->setProperty(minWidthProperty, m_look.minLabelWidth);
    control->setProperty(minHeightProperty, m_look.minLabelHeight);
    control->setAttribute(Qt::WA_Hover);
    if (drawsOwnChrome(control)) {
        control->setStyle(FlatControlStyle::shared());
    } else {
        // Other widgets keep their style, which knows nothing of the properties, so their insets
        // become contents margins and the minimum label size has no effect on them.
        control->setContentsMargins(m_look.horizontalInset, m_look.verticalInset, m_look.horizontalInset,
                                    m_look.verticalInset);
    }
    control->installEventFilter(this);
    // The plate reads its colours on every paint, so a repaint is enough for it. A label colour
    // set by the callback sits in the control's palette and has to be set again.
    UiColors::onThemeChanged(this, [this] {
        if (m_onHoverChanged)
            m_onHoverChanged(m_hovered);
        m_control->update();
    });
    control->updateGeometry();
    control->update();
}

HoverPlate* HoverPlate::install(QWidget* control, Look look) {
    // Without this, two plates would filter the same control and paint over each other, while find
    // would return just one of them.
    remove(control);
    return new HoverPlate(control, std::move(look));
}

HoverPlate* HoverPlate::find(const QWidget* control) {
    return control->findChild<HoverPlate*>(QStringLiteral("hoverPlate"), Qt::FindDirectChildrenOnly);
}

void HoverPlate::remove(QWidget* control) {
    // A control without a plate is left untouched, its palette and margins included. With one,
    // style, margins and palette go back to the defaults, not to values they had before the plate.
    HoverPlate* plate = find(control);
    if (!plate)
        return;
    control->removeEventFilter(plate);
    if (drawsOwnChrome(control))
        control->setStyle(nullptr);
    else
        control->setContentsMargins(0, 0, 0, 0);
    control->setPalette(QPalette());
    // Clears the mark that setPalette leaves, so the control counts as having no palette of its
    // own.
    control->setAttribute(Qt::WA_SetPalette, false);
    delete plate;
    control->updateGeometry();
    control->update();
}

PlateColors HoverPlate::currentColors() const {
    if (!m_look.colors)
        return {};
    // Both ends are read on each call and blended by m_progress, so new theme colours take effect
    // even in the middle of a fade.
    const PlateColors normal = m_look.colors(false);
    const PlateColors hovered = m_look.colors(true);
    return {UiColors::mix(normal.fill, hovered.fill, m_progress),
            UiColors::mix(normal.outline, hovered.outline, m_progress)};
}

void HoverPlate::setOnHoverChanged(std::function<void(bool)> callback) {
    m_onHoverChanged = std::move(callback);
    // Called at once, so that a label has its colour before the pointer first moves over it. An
    // empty function just removes the callback.
    if (m_onHoverChanged)
        m_onHoverChanged(m_hovered);
}

void HoverPlate::setHovered(bool hovered) {
    // One entry can arrive as both Enter and HoverEnter; the second stops here and does not
    // restart the fade.
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    m_animation->stop();
    // Starts from the present progress, so a change of direction does not jump: leaving at 0.4
    // fades from 0.4 to 0, over the full duration.
    m_animation->setStartValue(m_progress);
    m_animation->setEndValue(hovered ? 1.0 : 0.0);
    m_animation->start();
    if (m_onHoverChanged)
        m_onHoverChanged(hovered);
    emit hoveredChanged(hovered);
}

bool HoverPlate::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_control) {
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::HoverEnter:
            setHovered(true);
            break;
        case QEvent::Leave:
        case QEvent::HoverLeave:
            setHovered(false);
            break;
        // The hover state stays the same, but a callback that looks at the enabled flag, as the
        // one of HoverButtonStyle does, has to run again.
        case QEvent::EnabledChange:
            if (m_onHoverChanged)
                m_onHoverChanged(m_hovered);
            break;
        // A filter sees the event before the control does. The plate is painted first and the
        // event is passed on, so the control's own content lands on top of it.
        case QEvent::Paint:
            paintPlate();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void HoverPlate::paintPlate() {
    const PlateColors colors = currentColors();
    // Skips the painting only when both colours are fully transparent; an outline without a fill
    // is still drawn.
    if (colors.fill.alpha() == 0 && colors.outline.alpha() == 0)
        return;
    QPainter painter(m_control);
    painter.setRenderHint(QPainter::Antialiasing);
    // A line one pixel wide lies half on each side of its path. Moving the path in by 0.5 keeps it
    // whole: in a control 40 wide the path runs from 0.5 to 39.5 and the line covers 0 to 1 and 39
    // to 40.
    const QRectF bounds = QRectF(m_control->rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(bounds, m_look.cornerRadius, m_look.cornerRadius);
    painter.fillPath(shape, colors.fill);
    QPen pen(colors.outline, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter.strokePath(shape, pen);
}

// The order of the tests sets the precedence. In a table the enabled flag is not looked at, so a
// disabled default action stays systemBlue there, while outside a table disabled wins and gives
// tertiary. Hovering matters only for a table button that is not the default action.
HoverButtonStyle::LabelColor HoverButtonStyle::labelColor(bool isInTable, bool isDefaultAction, bool isEnabled,
                                                          bool isHovered) {
    if (isInTable) {
        if (isDefaultAction)
            return LabelColor::systemBlue;
        return isHovered ? LabelColor::primary : LabelColor::secondary;
    }
    if (!isEnabled)
        return LabelColor::tertiary;
    return isDefaultAction ? LabelColor::systemBlue : LabelColor::primary;
}

QColor HoverButtonStyle::resolve(LabelColor color) {
    switch (color) {
    case LabelColor::systemBlue:
        return UiColors::systemBlue();
    case LabelColor::primary:
        return UiColors::primaryLabel();
    case LabelColor::secondary:
        return UiColors::secondaryLabel();
    case LabelColor::tertiary:
        return UiColors::tertiaryLabel();
    }
    return UiColors::primaryLabel();
}

PlateColors HoverButtonStyle::plate(bool hovered) {
    const QColor secondary = UiColors::secondaryLabel();
    if (!hovered)
        return {Qt::transparent, Qt::transparent};
    // The factors scale the label colour's own alpha and do not replace it: at an alpha of 0.5 the
    // fill gets 0.05 and the outline 0.1.
    return {NSColor::withAlpha(secondary, secondary.alphaF() * 0.1),
            NSColor::withAlpha(secondary, secondary.alphaF() * 0.2)};
}

HoverPlate* HoverButtonStyle::apply(QAbstractButton* button) const {
    HoverPlate* plate = HoverPlate::install(button, {6, &HoverButtonStyle::plate, 150, 6, 2});
    const bool inTable = isInTable;
    const bool defaultAction = isDefaultAction;
    // The flags are captured as copies because the plate keeps the callback after this style value
    // may be gone. The enabled flag is read from the button on each run instead, so it is current.
    plate->setOnHoverChanged([button, inTable, defaultAction](bool hovered) {
        setLabelColor(button, resolve(labelColor(inTable, defaultAction, button->isEnabled(), hovered)));
    });
    return plate;
}

PlateColors HoverButton2DStyle::plate(bool isDefaultAction, bool hovered) {
    const QColor base = isDefaultAction ? UiColors::accent() : UiColors::secondaryLabel();
    // Fill and outline both grow under the pointer, and the outline stays the stronger of the two
    // in each state. As above, these are shares of the base colour's alpha.
    const double fill = isDefaultAction ? (hovered ? 0.35 : 0.15) : (hovered ? 0.30 : 0.10);
    const double outline = isDefaultAction ? (hovered ? 0.50 : 0.30) : (hovered ? 0.40 : 0.20);
    return {NSColor::withAlpha(base, base.alphaF() * fill), NSColor::withAlpha(base, base.alphaF() * outline)};
}

HoverPlate* HoverButton2DStyle::apply(QWidget* button) const {
    const bool defaultAction = isDefaultAction;
    return HoverPlate::install(button, {6, [defaultAction](bool hovered) { return plate(defaultAction, hovered); }, 150,
                                        6, 4, static_cast<int>(minWidth), static_cast<int>(minHeight)});
}

HoverBorderModifier HoverBorderModifier::neutral() {
    const QColor c = UiColors::secondaryLabel();
    // The values go by position: radius, then border before background for the normal look, the
    // same for the hover look, then duration and paddings. Reordering the fields of the struct
    // would silently swap colours or opacities here and in accent.
    return {6, c, 0.2, c, 0.1, c, 0.4, c, 0.3, 0.15, 6, 4};
}

HoverBorderModifier HoverBorderModifier::accent() {
    const QColor c = UiColors::accent();
    return {6, c, 0.3, c, 0.15, c, 0.5, c, 0.35, 0.15, 6, 4};
}

PlateColors HoverBorderModifier::colors(bool hovered) const {
    auto tint = [](const QColor& color, double opacity) { return NSColor::withAlpha(color, color.alphaF() * opacity); };
    // PlateColors takes the fill first, so the background comes before the border here, the
    // reverse of the field order above.
    if (hovered)
        return {tint(hoverBackgroundColor, hoverBackgroundOpacity), tint(hoverBorderColor, hoverBorderOpacity)};
    return {tint(normalBackgroundColor, normalBackgroundOpacity), tint(normalBorderColor, normalBorderOpacity)};
}

HoverPlate* HoverBorderModifier::apply(QWidget* content) const {
    // The plate works on a copy, so changing this struct afterwards does not alter a plate already
    // installed. The duration is in seconds here and milliseconds there: 0.15 becomes 150.
    // Fractions of the paddings are cut off, so 6.8 becomes 6.
    const HoverBorderModifier values = *this;
    return HoverPlate::install(content, {cornerRadius, [values](bool hovered) { return values.colors(hovered); },
                                         static_cast<int>(animationDuration * 1000),
                                         static_cast<int>(horizontalPadding), static_cast<int>(verticalPadding)});
}
