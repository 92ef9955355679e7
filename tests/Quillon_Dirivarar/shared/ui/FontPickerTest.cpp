// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiTestSupport.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Templates.h"
#include "shared/ui/FontNames.h"
#include "shared/ui/FontPickerWin.h"
#include "shared/ui/FontPopUpButton.h"
#include "texts/InterfaceLanguage.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPointer>
#include <QTest>

namespace {

// Follows a font from the pop-up menu through the picker and its binding to the stored setting,
// and back. In the menu, row 0 stands for no custom font, row 1 is a separator and the families
// start at row 2, so the tests choose by index: 0 clears, 2 takes the first family. listedFamily()
// asks the same menu builder for a name, which spares the tests from relying on a particular
// installed font. The binding holds an optional QFont while the settings hold a font name, and
// FontNames converts between them.
class FontPickerTest : public UiTest {
protected:
    // The first installed family the font pop-up lists.
    static QString listedFamily(int which = 0) {
        const auto [menu, selected] = FontPopUpButton::makeFontMenu(std::nullopt, std::nullopt);
        // Skips the default entry and the separator: which = 0 reads item 2, which = 1 reads item
        // 3. The machine needs at least that many families.
        return menu->items.at(2 + which).title;
    }
};

// The second half of makeFontMenu's result is the row to select: 2 for the first family, and no
// value for a family the menu lacks.
TEST_F(FontPickerTest, MenuListsDefaultSeparatorAndFamiliesInTheirOwnFace) {
    const auto [menu, selected] = FontPopUpButton::makeFontMenu(listedFamily(), std::nullopt);
    ASSERT_GE(menu->items.size(), 3);
    EXPECT_EQ(menu->items[0].title, QStringLiteral("Default"));
    EXPECT_FALSE(menu->items[0].font.has_value());
    EXPECT_TRUE(menu->items[1].isSeparator);
    EXPECT_EQ(selected, 2);
    EXPECT_EQ(menu->items[2].font->family(), menu->items[2].title);

    FontPopUpButton button({}, menu);
    EXPECT_EQ(button.itemData(2, Qt::FontRole).value<QFont>(), *menu->items[2].font);
    // fontMap() is the way back from a font to its row, so it has to agree with the font stored
    // under the row's FontRole.
    EXPECT_EQ(button.fontMap().value(*menu->items[2].font), 2);
    EXPECT_FALSE(button.pullsDown());
    EXPECT_FALSE(FontPopUpButton::makeFontMenu(QStringLiteral("No Such Family"), std::nullopt).second.has_value());
}

TEST_F(FontPickerTest, ChoicesWriteTheItemsFontOrNothing) {
    auto bound = ValueBinding<std::optional<QFont>>::stored(std::nullopt);
    FontPicker picker(bound);
    FontPopUpButton* button = picker.button();
    button->selectedItem(2);
    ASSERT_TRUE(bound.value().has_value());
    EXPECT_EQ(bound.value()->family(), listedFamily());
    EXPECT_EQ(bound.value()->pointSizeF(), QApplication::font().pointSizeF()) << "the item's font, not a bound size";
    EXPECT_EQ(button->currentIndex(), 2);

    button->selectedItem(0);
    EXPECT_FALSE(bound.value().has_value());
    EXPECT_EQ(button->currentIndex(), 0);

    // A bound font of a family that is not listed leaves nothing selected after the rebuild.
    bound.setValue(QFont(QStringLiteral("No Such Family")));
    // Must be -1 and not 0: row 0 stands for no custom font, while here a font is bound that the
    // menu cannot show.
    EXPECT_EQ(button->currentIndex(), -1);
}

// The entry for no custom font reads in the interface language and still
// stands for no font. The test runs in a process of its own.
TEST_F(FontPickerTest, TheDefaultEntryReadsInTheInterfaceLanguage) {
    InterfaceLanguage::install(MLang::german, {});
    auto bound = ValueBinding<std::optional<QFont>>::stored(QFont(listedFamily()));
    FontPicker picker(bound);
    FontPopUpButton* button = picker.button();
    EXPECT_EQ(button->itemText(0), "Standard");
    // The choice goes by row, not by wording, so the translated entry clears the binding just as
    // the English one does.
    button->selectedItem(0);
    EXPECT_FALSE(bound.value().has_value());
    InterfaceLanguage::install(MLang::english, {});
}

// The bezel is chosen once, in the constructor. The first button relies on the theme being dark
// when the test starts, and the second keeps its light bezel after the theme turns dark again.
TEST_F(FontPickerTest, BezelFollowsThemeAtConstruction) {
    FontPopUpButton dark;
    EXPECT_EQ(dark.bezelStyle(), FontPopUpButton::BezelStyle::recessed);
    setThemeLight(true);
    FontPopUpButton light;
    EXPECT_EQ(light.bezelStyle(), FontPopUpButton::BezelStyle::standard);
    setThemeLight(false);
    EXPECT_EQ(light.bezelStyle(), FontPopUpButton::BezelStyle::standard);
}

// The name carries the face but not the size: a font made at 12 comes back at the 16 passed to
// fontNamed(). A name that matches no font gives no value, not a substitute.
TEST_F(FontPickerTest, PostScriptNamesRoundTrip) {
    const std::optional<QFont> regular = FontNames::regularFont(listedFamily(), 12);
    ASSERT_TRUE(regular.has_value());
    const QString name = FontNames::postScriptName(*regular);
    ASSERT_FALSE(name.isEmpty());
    EXPECT_NE(name, listedFamily()) << "the font's own name, not the family's, unless they coincide: " +
                                           name.toStdString();
    const std::optional<QFont> back = FontNames::fontNamed(name, 16);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->family(), regular->family());
    EXPECT_EQ(back->pointSizeF(), 16);
    EXPECT_FALSE(FontNames::fontNamed(QStringLiteral("NoSuchFont-Bold"), 16).has_value());
}

TEST_F(FontPickerTest, WindowRestoresWritesAndCloses) {
    const QString family = listedFamily();
    const QString storedName = FontNames::postScriptName(*FontNames::regularFont(family, 16));
    // Both settings have to be written before the window is built, since its rows take their fonts
    // from them. One name can be resolved, the other cannot.
    SettingsStore::write(SettingsKey::custom_font_table_text, storedName);
    SettingsStore::write(SettingsKey::custom_font_table_text1, QStringLiteral("NoSuchFont-Regular"));

    // The window frees itself on closing, hence new without a delete; the QPointer turns null when
    // that happens and is what the last check waits for.
    QPointer<FontPickerWin> window = new FontPickerWin(EFontPickerTarget::tableText);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Custom Font"));
    EXPECT_EQ(window->autosaveName(), QStringLiteral("Custom Font Window 6"));
    EXPECT_EQ(window->size(), QSize(450, 200));
    window->show();
    const QList<FontPickerRow*> rows = window->view()->rows();
    ASSERT_EQ(rows.size(), 2);
    ASSERT_TRUE(rows[0]->font().has_value());
    EXPECT_EQ(rows[0]->font()->family(), family);
    EXPECT_EQ(rows[0]->picker()->button()->currentText(), family);
    EXPECT_EQ(SettingsStore::read(SettingsKey::custom_font_table_text), storedName);
    EXPECT_FALSE(rows[1]->font().has_value()) << "a font no longer installed shows as none";
    // Opening the window must not write back: a name that cannot be resolved shows as no font but
    // stays in the settings until the person chooses something.
    EXPECT_EQ(SettingsStore::read(SettingsKey::custom_font_table_text1), QStringLiteral("NoSuchFont-Regular"));

    rows[0]->picker()->button()->selectedItem(0);
    EXPECT_EQ(SettingsStore::read(SettingsKey::custom_font_table_text), QString());
    // Row 2 is the family whose name was stored at the top, so the same name is expected here,
    // whatever size the menu's font has.
    rows[1]->picker()->button()->selectedItem(2);
    EXPECT_EQ(SettingsStore::read(SettingsKey::custom_font_table_text1), storedName);
    EXPECT_EQ(SettingsStore::read(SettingsKey::custom_font_big_text), QString()) << "other targets untouched";

    // Closing is asked for through the view model, not by calling close(). The window goes away
    // through the event loop, so the test has to keep it turning.
    window->viewModel()->setWinCloseMark(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 15000)) << "freed once closed";
}

TEST_F(FontPickerTest, EachTargetEditsItsOwnTwoSettings) {
    struct Case {
        EFontPickerTarget target;
        const Setting<QString>& first;
    };
    for (const Case& c : {Case{EFontPickerTarget::bigText, SettingsKey::custom_font_big_text},
                          Case{EFontPickerTarget::streamTiny, SettingsKey::custom_font_streamtiny_text}}) {
        // Any text that is not empty will do: it makes the clearing below visible, and shows which
        // setting the target's first row writes to.
        SettingsStore::write(c.first, QStringLiteral("x"));
        FontPickerWin window(c.target);
        // This window lives on the stack, so Qt must not delete it on close.
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.view()->rows()[0]->picker()->button()->selectedItem(0);
        EXPECT_EQ(SettingsStore::read(c.first), QString());
    }
}

} // namespace
