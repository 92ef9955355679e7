// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/ui/ValueBinding.h"

#include <QComboBox>
#include <QFlags>
#include <QFont>
#include <QMap>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

// Traits that restrict the list of families.
enum class FontTrait { bold = 0x1, italic = 0x2, fixedPitch = 0x4 };
Q_DECLARE_FLAGS(FontTraits, FontTrait)
Q_DECLARE_OPERATORS_FOR_FLAGS(FontTraits)

// The entries of a font pop-up: "Default", a separator, then one entry per
// installed family drawn in its own typeface. Shared, so a pop-up can tell
// whether it still shows a given menu.
struct FontMenu {
    struct Item {
        QString title;
        std::optional<QFont> font; // none for "Default" and the separator
        bool isSeparator = false;
    };
    QList<Item> items;
};
using FontMenuPtr = std::shared_ptr<const FontMenu>;

// A pop-up list of the installed font families under "Default" (no custom
// font). Every choice sets selectedFont and is reported through the callback.
class FontPopUpButton : public QComboBox {
    Q_OBJECT
public:
    using FontChanged = std::function<void(const std::optional<QFont>&)>;
    enum class BezelStyle { standard, recessed };

    explicit FontPopUpButton(FontChanged onFontChanged = {}, FontMenuPtr menu = nullptr, QWidget* parent = nullptr);

    // The menu and the index of the entry of the selected family, if any.
    static std::pair<FontMenuPtr, std::optional<int>> makeFontMenu(const std::optional<QString>& selectedFamily,
                                                                   std::optional<FontTraits> traitsFilter);

    void setup(FontMenuPtr menu);
    void setMenu(FontMenuPtr menu);
    FontMenuPtr fontMenu() const { return m_menu; }
    const QMap<QFont, int>& fontMap() const { return m_fontMap; }

    std::optional<QFont> selectedFont() const { return m_selectedFont; }
    // Also moves the selection to the entry titled with the font's family, or the first entry.
    void setSelectedFont(const std::optional<QFont>& font);
    void select(const std::optional<QFont>& font);
    // Handles the choice of the entry at the index, as a click on it does.
    void selectedItem(int index);

    std::optional<FontTraits> lastTraitsFilter() const { return m_lastTraitsFilter; }
    void setLastTraitsFilter(std::optional<FontTraits> filter) { m_lastTraitsFilter = filter; }
    BezelStyle bezelStyle() const { return m_bezel; }
    // A pop-up list, never a pull-down menu.
    bool pullsDown() const { return false; }

private:
    QMap<QFont, int> m_fontMap;
    std::optional<QFont> m_selectedFont;
    FontChanged m_onFontChanged;
    std::optional<FontTraits> m_lastTraitsFilter;
    FontMenuPtr m_menu;
    BezelStyle m_bezel = BezelStyle::standard;
};

// A font pop-up bound to the caller's optional font; empty means "Default".
class FontPicker : public QWidget {
    Q_OBJECT
public:
    FontPicker(ValueBinding<std::optional<QFont>> font, std::optional<FontTraits> traitsFilter = std::nullopt,
               FontMenuPtr fontMenu = nullptr, QWidget* parent = nullptr);

    FontPopUpButton* button() const { return m_button; }
    // Brings the pop-up in line with the bound font.
    void updateButton();

private:
    ValueBinding<std::optional<QFont>> m_font;
    std::optional<FontTraits> m_traitsFilter;
    FontMenuPtr m_fontMenu;
    FontPopUpButton* m_button;
};
