// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/MenuBarModifiers.h"

#include "shared/ui/HoverStyles.h"
#include "shared/ui/ValueBinding.h"
#include "velkkit/Colours.h"
#include "velkkit/KitSettingsKeys.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

namespace {

// Puts looks on buttons and pickers and keeps them in step with the colour scheme. Each apply()
// hands a closure to a Restyler, a child object of the control, which runs it at once and again
// whenever the light scheme setting changes. Each run first undoes the earlier look, then puts on
// the one for the present theme. The helper objects are found again by name among the control's
// direct children, so applying a modifier anew replaces the earlier one.
const QString restylerName = QStringLiteral("menuBarModifier");
const QString shortcutName = QStringLiteral("defaultActionShortcut");

// Re-runs a control's styling whenever the application's theme changes; one per control.
class Restyler : public QObject {
public:
    // Being the control's child, it is destroyed with the control, so the bare control pointer
    // held in the closure does not outlive its target by way of this object.
    Restyler(QWidget* control, std::function<void()> restyle) : QObject(control), m_restyle(std::move(restyle)) {
        setObjectName(restylerName);
        ValueBinding<bool>::setting(SettingsKey::color_scheme_light).observe(this, [this] { m_restyle(); });
        m_restyle();
    }

private:
    std::function<void()> m_restyle;
};

void installRestyler(QWidget* control, std::function<void()> restyle) {
    // The old restyler goes first: left alive, it would answer the next theme change too and put
    // its own look over the new one. Deleting null does nothing, which covers the first call.
    delete control->findChild<QObject*>(restylerName, Qt::FindDirectChildrenOnly);
    new Restyler(control, std::move(restyle));
}

// Which look was on is not recorded, so everything the looks here may have set is undone,
// whichever it was. Flat, default and auto-raise states set by other code are lost as well.
void resetButton(QAbstractButton* button) {
    HoverPlate::remove(button);
    // A leftover shortcut would share Return with the next one in the same window; Qt reports such
    // a clash as ambiguous and activates neither.
    delete button->findChild<QShortcut*>(shortcutName, Qt::FindDirectChildrenOnly);
    if (auto* push = qobject_cast<QPushButton*>(button)) {
        push->setFlat(false);
        push->setDefault(false);
    }
    if (auto* tool = qobject_cast<QToolButton*>(button))
        tool->setAutoRaise(false);
}

void setBorderless(QAbstractButton* button) {
    if (auto* push = qobject_cast<QPushButton*>(button))
        push->setFlat(true);
    if (auto* tool = qobject_cast<QToolButton*>(button))
        tool->setAutoRaise(true);
}

// The system's default-button look with the Return key as its shortcut.
void setDefaultAction(QAbstractButton* button) {
    // Only push buttons have a default state; a tool button gets the shortcut alone.
    if (auto* push = qobject_cast<QPushButton*>(button))
        push->setDefault(true);
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Return), button);
    shortcut->setObjectName(shortcutName);
    // Return works wherever the focus is in the button's window. The keypad's Enter is another
    // key, Qt::Key_Enter, and is not bound here.
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, button, [button] {
        if (button->isEnabled())
            button->click();
    });
}

bool themeLight() {
    return isLightColorScheme();
}

void installPickerPlate(QComboBox* picker, bool strengthen) {
    HoverBorderModifier values = HoverBorderModifier::neutral();
    // A strengthened plate keeps the neutral opacities; only the flat one replaces them. The
    // padding below is common to both.
    if (!strengthen) {
        // The flat plate is clear until the pointer enters.
        values.normalBorderOpacity = 0;
        values.normalBackgroundOpacity = 0;
        values.hoverBorderOpacity = 0.2;
        values.hoverBackgroundOpacity = 0.1;
    }
    values.horizontalPadding = 2;
    values.verticalPadding = 4;
    // The combo box's own frame is taken off so that it does not show along with the plate;
    // resetPicker puts it back.
    picker->setFrame(false);
    values.apply(picker);
}

void resetPicker(QComboBox* picker) {
    HoverPlate::remove(picker);
    picker->setFrame(true);
}

} // namespace

// The order of the tests settles flags set together: under the light theme isPlain with
// isDefaultAction gives plain, so no Return shortcut is made. Under the dark theme no flag is
// looked at.
MenuBarButtonModifier::Look MenuBarButtonModifier::look(bool light) const {
    if (!light)
        return Look::hoverButtonStyle;
    if (isMenuBorderless)
        return Look::borderlessMenu;
    if (isPlain)
        return Look::plain;
    if (isLightHoverEffect)
        return Look::hoverButtonStyle;
    if (isDefaultAction)
        return Look::defaultAction;
    return Look::hoverButtonStyle;
}

void MenuBarButtonModifier::apply(QAbstractButton* button) const {
    // A copy, since the closure runs again long after a modifier made as a temporary is gone.
    const MenuBarButtonModifier values = *this;
    installRestyler(button, [button, values] {
        resetButton(button);
        const HoverButtonStyle hover{values.isInTable, values.isMenu, values.isDefaultAction};
        // The theme is read inside the closure, at each run, so a change of scheme picks the look
        // anew.
        switch (values.look(themeLight())) {
        case Look::hoverButtonStyle:
            hover.apply(button);
            break;
        case Look::borderlessMenu:
        case Look::plain:
            setBorderless(button);
            break;
        case Look::defaultAction:
            setDefaultAction(button);
            break;
        }
    });
}

void MenuBarButton2DModifier::apply(QAbstractButton* button) const {
    const MenuBarButton2DModifier values = *this;
    installRestyler(button, [button, values] {
        resetButton(button);
        // No theme is tested here, yet the style is still put on afresh at each change of scheme.
        HoverButton2DStyle{values.isDefaultAction, values.minWidth, values.minHeight}.apply(button);
    });
}

void MenuBarPickerModifier::apply(QComboBox* picker) const {
    installRestyler(picker, [picker] {
        resetPicker(picker);
        installPickerPlate(picker, false);
    });
}

bool MenuBarPicker2DModifier::hasPlate(bool light) {
    return !light;
}

void MenuBarPicker2DModifier::apply(QComboBox* picker) const {
    installRestyler(picker, [picker] {
        resetPicker(picker);
        // Under the light theme the reset above is the whole work: the picker stays with its
        // ordinary frame.
        if (hasPlate(themeLight()))
            installPickerPlate(picker, true);
    });
}
