// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractButton;
class QComboBox;
class QWidget;

// Flat buttons and menus: the flat hover look under the dark theme; under the
// light theme the first style whose flag is set, the hover look when none is.
struct MenuBarButtonModifier {
    bool isInTable = false;
    bool isMenu = false;
    bool isMenuBorderless = false;
    bool isPlain = false;
    bool isDefaultAction = false;
    bool isLightHoverEffect = false;

    enum class Look { hoverButtonStyle, borderlessMenu, plain, defaultAction };
    Look look(bool themeLight) const;
    // Styles the button now and again whenever color_scheme_light changes.
    void apply(QAbstractButton* button) const;
};

// Buttons and menus on a visible plate, in either theme.
struct MenuBarButton2DModifier {
    bool isDefaultAction = false;
    double minWidth = 24;
    double minHeight = 20;

    void apply(QAbstractButton* button) const;
};

// Pickers with the flat hover plate, in either theme.
struct MenuBarPickerModifier {
    void apply(QComboBox* picker) const;
};

// Pickers on a visible plate under the dark theme only.
struct MenuBarPicker2DModifier {
    static bool hasPlate(bool themeLight);
    void apply(QComboBox* picker) const;
};
