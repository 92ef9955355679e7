// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/FontPopUpButton.h"

#include "shared/ui/FontNames.h"
#include "velkkit/Colours.h"
#include "velkkit/MText.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHBoxLayout>

namespace {

// The entry standing for no custom font, in the interface language.
const QString& defaultTitle() {
    // Offers the installed font families in a pop-up list and ties the choice to a bound font.
    // makeFontMenu builds a list of entries, setMenu turns it into the rows of the combo box, and
    // FontPicker sits between the button and the binding. A user's choice runs through
    // selectedItem to the callback, which writes the binding; a change of the binding runs through
    // updateButton, which rebuilds the list if the button is out of step.
    return MText::sysDefault();
}

// pointSizeF is -1 for a font whose size is set in pixels; 13 is used then.
double standardFontSize() {
    return QApplication::font().pointSizeF() > 0 ? QApplication::font().pointSizeF() : 13;
}

// Bold and italic must meet in one style: a family with a Bold and an Italic but no Bold Italic
// fails a filter asking for both. Fixed pitch is asked of the family as a whole.
bool hasTraits(const QString& family, FontTraits traits) {
    if (traits.testFlag(FontTrait::fixedPitch) && !QFontDatabase::isFixedPitch(family))
        return false;
    const QStringList styles = QFontDatabase::styles(family);
    return std::any_of(styles.begin(), styles.end(), [&](const QString& style) {
        const bool bold = QFontDatabase::weight(family, style) >= QFont::Bold;
        const bool italic = QFontDatabase::italic(family, style);
        return (!traits.testFlag(FontTrait::bold) || bold) && (!traits.testFlag(FontTrait::italic) || italic);
    });
}

} // namespace

// An empty callback is replaced by one that does nothing, so selectedItem can call it unchecked.
FontPopUpButton::FontPopUpButton(FontChanged onFontChanged, FontMenuPtr menu, QWidget* parent)
    : QComboBox(parent),
      m_onFontChanged(onFontChanged ? std::move(onFontChanged) : [](const std::optional<QFont>&) {}) {
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setup(std::move(menu));
    // The bezel is chosen once, for the theme current at construction.
    if (!isLightColorScheme()) {
        m_bezel = BezelStyle::recessed;
        setFrame(false);
    }
}

void FontPopUpButton::setup(FontMenuPtr menu) {
    // setup can be called again; the unique connection keeps a choice from being handled twice.
    // The activated signal comes from the user's choice, not from setCurrentIndex.
    connect(this, &QComboBox::activated, this, &FontPopUpButton::selectedItem, Qt::UniqueConnection);
    if (menu) {
        setMenu(std::move(menu));
        return;
    }
    // Without a given menu the list starts on the family of the widget's own font. This moves the
    // shown entry only; m_selectedFont stays empty.
    const auto [built, selected] = makeFontMenu(QFontInfo(font()).family(), std::nullopt);
    setMenu(built);
    setCurrentIndex(selected.value_or(0));
}

std::pair<FontMenuPtr, std::optional<int>> FontPopUpButton::makeFontMenu(const std::optional<QString>& selectedFamily,
                                                                         std::optional<FontTraits> traitsFilter) {
    auto menu = std::make_shared<FontMenu>();
    menu->items.append({defaultTitle(), std::nullopt, false});
    menu->items.append({QString(), std::nullopt, true});
    std::optional<int> selected;
    const double size = standardFontSize();
    for (const QString& family : QFontDatabase::families()) {
        if (traitsFilter && !hasTraits(family, *traitsFilter))
            continue;
        const std::optional<QFont> font = FontNames::regularFont(family, size);
        if (!font)
            continue;
        // Taken before the append, the size is the index the entry is about to get. The default
        // entry and the separator hold 0 and 1, so the first listed family gets 2, which is also
        // its row in the combo box, as setMenu adds one row per item.
        if (selectedFamily && *selectedFamily == family)
            selected = static_cast<int>(menu->items.size());
        menu->items.append({family, font, false});
    }
    return {menu, selected};
}

void FontPopUpButton::setMenu(FontMenuPtr menu) {
    m_menu = std::move(menu);
    m_fontMap.clear();
    // Clearing and refilling move the current index, which would otherwise be signalled as if the
    // selection had changed.
    const QSignalBlocker quiet(this);
    clear();
    if (!m_menu)
        return;
    for (const FontMenu::Item& item : m_menu->items) {
        if (item.isSeparator) {
            insertSeparator(count());
            continue;
        }
        addItem(item.title);
        if (item.font) {
            const int index = count() - 1;
            setItemData(index, *item.font, Qt::FontRole);
            m_fontMap.insert(*item.font, index);
        }
    }
    // As a pop-up list does, a new menu shows its first entry until something is selected.
    setCurrentIndex(count() > 0 ? 0 : -1);
}

// Matches by family name only, so size and style do not matter. The font is remembered even when
// no entry carries its family; the list then shows the first entry.
void FontPopUpButton::setSelectedFont(const std::optional<QFont>& font) {
    m_selectedFont = font;
    int index = 0;
    if (font) {
        const QString family = font->family();
        const int found = family.isEmpty() ? -1 : findText(family, Qt::MatchExactly);
        if (found >= 0)
            index = found;
    }
    const QSignalBlocker quiet(this);
    setCurrentIndex(count() > 0 ? index : -1);
}

// Unlike setSelectedFont this compares the whole font: a family whose entry was made at 13 points
// is not found by the same family at 16, and the first entry is shown. m_selectedFont and the
// callback are left alone.
void FontPopUpButton::select(const std::optional<QFont>& font) {
    const QSignalBlocker quiet(this);
    setCurrentIndex(font && m_fontMap.contains(*font) ? m_fontMap.value(*font) : 0);
}

// An index out of range or an entry without a font, such as the separator, counts as no custom
// font. The selection is stored before the callback runs, because the callback may write a binding
// whose observer compares it with selectedFont in updateButton.
void FontPopUpButton::selectedItem(int index) {
    std::optional<QFont> chosen;
    // The entry titled as the default always stands for no custom font.
    if (index >= 0 && index < count() && itemText(index) != defaultTitle()) {
        const QVariant data = itemData(index, Qt::FontRole);
        if (data.canConvert<QFont>())
            chosen = data.value<QFont>();
    }
    setSelectedFont(chosen);
    m_onFontChanged(m_selectedFont);
}

FontPicker::FontPicker(ValueBinding<std::optional<QFont>> font, std::optional<FontTraits> traitsFilter,
                       FontMenuPtr fontMenu, QWidget* parent)
    : QWidget(parent), m_font(std::move(font)), m_traitsFilter(traitsFilter), m_fontMenu(std::move(fontMenu)) {
    const std::optional<QFont> bound = m_font.value();
    // A menu passed in is used only when a font is bound as well; otherwise one is built here with
    // the filter.
    if (!(m_fontMenu && bound)) {
        m_fontMenu = FontPopUpButton::makeFontMenu(bound ? std::optional<QString>(bound->family()) : std::nullopt,
                                                   m_traitsFilter)
                         .first;
    }
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The callback holds its own copy of the binding and does not reach back into the picker.
    m_button = new FontPopUpButton([binding = m_font](const std::optional<QFont>& chosen) { binding.setValue(chosen); },
                                   m_fontMenu, this);
    layout->addWidget(m_button);
    m_font.observe(this, [this] { updateButton(); });
    // With no font bound and no filter this first call finds everything equal and leaves the
    // default entry showing; a bound font or a filter makes it rebuild the list.
    updateButton();
}

void FontPicker::updateButton() {
    const std::optional<QFont> bound = m_font.value();
    const bool sameFont = bound == m_button->selectedFont();
    const bool sameFilter = m_traitsFilter == m_button->lastTraitsFilter();
    // Compares the shared pointers, not the entries: an equal menu built anew counts as a
    // different one.
    const bool sameMenu = m_fontMenu == m_button->fontMenu();
    if (sameFont && sameFilter && sameMenu)
        return;
    m_button->setLastTraitsFilter(m_traitsFilter);
    const auto [menu, selected] =
        FontPopUpButton::makeFontMenu(bound ? std::optional<QString>(bound->family()) : std::nullopt, m_traitsFilter);
    m_button->setMenu(menu);
    const QSignalBlocker quiet(m_button);
    m_button->setCurrentIndex(selected.value_or(-1));
}
