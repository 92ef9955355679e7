#pragma once

class QAbstractButton;
class QComboBox;
class QWidget;

// The facts of the running system that choose between the hover looks and the
// system's own control styles, as the kit's version gates report them.
struct SystemLook {
    bool beforeV14 = false;
    bool v26OrLater = false;
    static SystemLook current();
    // Hover looks are used under the dark theme on newer systems.
    bool hoverMode(bool themeLight) const { return !themeLight && !beforeV14; }
};

// Flat buttons and menus: the flat hover look in hover mode, else the first
// style whose flag is set.
struct MenuBarButtonModifier {
    bool isInTable = false;
    bool isMenu = false;
    bool isMenuBorderless = false;
    bool isPlain = false;
    bool isDefaultAction = false;
    bool isLightHoverEffect = false;

    enum class Look { hoverButtonStyle, borderlessMenu, plain, borderlessMenuThenHover, defaultAction, bordered };
    Look look(bool themeLight, SystemLook system) const;
    // Styles the button now and again whenever color_scheme_light changes.
    void apply(QAbstractButton* button) const;
};

// Buttons and menus on a visible plate.
struct MenuBarButton2DModifier {
    bool isDefaultAction = false;
    bool isMenuBorderless = false;
    double minWidth = 24;
    double minHeight = 20;

    struct Look {
        bool plate2D = false;
        bool returnShortcut = false;
        bool borderlessMenu = false;
        bool operator==(const Look& other) const = default;
    };
    Look look(bool themeLight, SystemLook system) const;
    void apply(QAbstractButton* button) const;
};

// Pickers with the flat hover plate; only the light theme on old systems leaves them unchanged.
struct MenuBarPickerModifier {
    static bool hasPlate(bool themeLight, SystemLook system);
    void apply(QComboBox* picker) const;
};

// Pickers on a visible plate, in hover mode only.
struct MenuBarPicker2DModifier {
    static bool hasPlate(bool themeLight, SystemLook system);
    void apply(QComboBox* picker) const;
};
