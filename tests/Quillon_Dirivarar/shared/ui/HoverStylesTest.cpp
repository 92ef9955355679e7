// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/HoverStyles.h"
#include "UiTestSupport.h"
#include "shared/ui/MenuBarModifiers.h"
#include "shared/ui/UiColors.h"

#include <QComboBox>
#include <QPushButton>
#include <QShortcut>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QToolButton>

namespace {

// Checks the colours, plates and theme handling of the hover styles and the menu bar modifiers.
// Functions that only map flags to a look are compared with tables of cases; the rest apply a
// style to a real widget and read back its palette, its HoverPlate or its child shortcut. The
// theme is shared state, so tests that depend on it set it with setThemeLight, and those that
// switch it under a living widget run the event loop before looking again. The two fixtures add
// nothing to UiTest and only group the tests.
class HoverStylesTest : public UiTest {};

using LabelColor = HoverButtonStyle::LabelColor;

// The order in which the flags count differs by place. In a table the default action is blue even
// when disabled, and a disabled plain button is secondary. Outside a table being disabled wins: a
// disabled default button is tertiary, not blue.
TEST_F(HoverStylesTest, LabelColourByTableDefaultEnabledAndHover) {
    struct Case {
        bool inTable, defaultAction, enabled, hovered;
        LabelColor expected;
    };
    const Case cases[] = {
        {true, true, true, false, LabelColor::systemBlue},  {true, true, false, true, LabelColor::systemBlue},
        {true, false, true, true, LabelColor::primary},     {true, false, false, false, LabelColor::secondary},
        {false, true, true, false, LabelColor::systemBlue}, {false, false, true, true, LabelColor::primary},
        {false, true, false, false, LabelColor::tertiary},  {false, false, false, true, LabelColor::tertiary},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HoverButtonStyle::labelColor(c.inTable, c.defaultAction, c.enabled, c.hovered), c.expected)
            << c.inTable << c.defaultAction << c.enabled << c.hovered;
}

TEST_F(HoverStylesTest, DisabledButtonStillShowsPlateUnderPointerAndPressChangesNothing) {
    QPushButton button(QStringLiteral("Go"));
    HoverPlate* plate = HoverButtonStyle{}.apply(&button);
    button.setEnabled(false);
    EXPECT_EQ(button.palette().color(QPalette::Disabled, QPalette::ButtonText),
              HoverButtonStyle::resolve(LabelColor::tertiary));
    EXPECT_EQ(HoverButtonStyle::plate(false).fill.alpha(), 0);
    plate->setHovered(true);
    // The plate may reach its hovered colours only after some turns of the event loop, so they are
    // waited for, not compared at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return plate->currentColors() == HoverButtonStyle::plate(true); }, 15000));

    button.setEnabled(true);
    // Read after enabling, because palette() then answers for the enabled group; the tertiary
    // colour checked above belongs to the Disabled group. The plate is still hovered, so a press
    // could only add a change of its own.
    const QColor label = button.palette().color(QPalette::ButtonText);
    const PlateColors colors = plate->currentColors();
    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_EQ(plate->currentColors(), colors);
    EXPECT_EQ(button.palette().color(QPalette::ButtonText), label);
    QTest::mouseRelease(&button, Qt::LeftButton);
}

TEST_F(HoverStylesTest, PlateLookColoursAndMinimumSize) {
    const QColor accent = UiColors::accent();
    const PlateColors hoveredDefault = HoverButton2DStyle::plate(true, true);
    // The tolerance leaves room for an alpha rounded to 8 bits: 0.35 becomes 89/255, about 0.349.
    EXPECT_NEAR(hoveredDefault.fill.alphaF(), 0.35, 0.01);
    EXPECT_NEAR(hoveredDefault.outline.alphaF(), 0.5, 0.01);
    // rgb() reports an opaque colour whatever the alpha, so this compares the hue alone and leaves
    // the 0.35 out.
    EXPECT_EQ(hoveredDefault.fill.rgb(), accent.rgb());
    // The neutral and accent sets of the border modifier draw the same plates.
    for (const bool hovered : {false, true}) {
        EXPECT_EQ(HoverBorderModifier::neutral().colors(hovered), HoverButton2DStyle::plate(false, hovered));
        EXPECT_EQ(HoverBorderModifier::accent().colors(hovered), HoverButton2DStyle::plate(true, hovered));
    }

    QPushButton empty;
    HoverButton2DStyle{false, 24, 20}.apply(&empty);
    // A button without text shows the minimum size by itself: 24 + 2 * 6 = 36 wide and 20 + 2 * 4
    // = 28 high, with the same 6 and 4 that the border modifier gives the row below as margins.
    EXPECT_GE(empty.sizeHint().width(), 36);
    EXPECT_GE(empty.sizeHint().height(), 28);

    QWidget row;
    HoverBorderModifier::neutral().apply(&row);
    EXPECT_EQ(row.contentsMargins(), QMargins(6, 4, 6, 4));
}

// A flat picker sized to its items draws its widest item whole in the room the
// style leaves beside the arrow, in either theme.
struct OpenPicker : QComboBox {
    using QComboBox::initStyleOption;
};

TEST_F(HoverStylesTest, AFlatPickerSizedToItsItemsShowsTheWidestWhole) {
    for (const bool light : {false, true})
        for (const QString& widest : {QStringLiteral("Meistgenutzt"), QStringLiteral("よく使う言語"),
                                      QStringLiteral("Les plus utilisées"), QStringLiteral("W")}) {
            // Set before the picker is built, so its size hint and its edit field are both worked
            // out under the same theme.
            setThemeLight(light);
            OpenPicker picker;
            picker.setSizeAdjustPolicy(QComboBox::AdjustToContents);
            picker.addItems({QStringLiteral("Asia"), widest});
            picker.setCurrentIndex(1);
            MenuBarPickerModifier{}.apply(&picker);
            picker.show();
            // The hint is asked for after the items and the modifier are in place, since both
            // count in it.
            picker.resize(picker.sizeHint());
            QStyleOptionComboBox option;
            // Protected in QComboBox; OpenPicker makes it public so the test can ask the style
            // with the picker's own option.
            picker.initStyleOption(&option);
            const QRect field =
                picker.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &picker);
            // Two pixels of the field are not counted as room for text: an item 100 pixels wide
            // needs a field of at least 102.
            EXPECT_GE(field.width() - 2, picker.fontMetrics().horizontalAdvance(widest))
                << widest.toStdString() << " light " << light;
        }
}

class MenuBarModifiersTest : public UiTest {};

using ButtonLook = MenuBarButtonModifier::Look;

// Several flags may be set together, and then one decides. Under the light theme borderless goes
// before plain, plain before default action, and the light hover effect before default action,
// which is why the combined cases set two flags each. Under the dark theme both cases end in the
// hover style.
TEST_F(MenuBarModifiersTest, ButtonLookByThemeAndFirstSetFlag) {
    struct Case {
        MenuBarButtonModifier flags;
        bool light;
        ButtonLook expected;
    };
    MenuBarButtonModifier none, plainDefault, defaultOnly, borderless, lightHover, lightHoverDefault;
    plainDefault.isPlain = plainDefault.isDefaultAction = true;
    defaultOnly.isDefaultAction = true;
    borderless.isMenuBorderless = borderless.isPlain = true;
    lightHover.isLightHoverEffect = true;
    lightHoverDefault.isLightHoverEffect = lightHoverDefault.isDefaultAction = true;
    const Case cases[] = {
        {defaultOnly, false, ButtonLook::hoverButtonStyle}, // dark theme: no Return shortcut
        {borderless, false, ButtonLook::hoverButtonStyle},
        {defaultOnly, true, ButtonLook::defaultAction},
        {plainDefault, true, ButtonLook::plain},
        {borderless, true, ButtonLook::borderlessMenu},
        {lightHover, true, ButtonLook::hoverButtonStyle},
        {lightHoverDefault, true, ButtonLook::hoverButtonStyle},
        {none, true, ButtonLook::hoverButtonStyle},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.flags.look(c.light), c.expected);
}

TEST_F(MenuBarModifiersTest, PlatePickerOnlyUnderTheDarkTheme) {
    // The argument is the light flag, so false stands for the dark theme.
    EXPECT_TRUE(MenuBarPicker2DModifier::hasPlate(false));
    EXPECT_FALSE(MenuBarPicker2DModifier::hasPlate(true));
}

TEST_F(MenuBarModifiersTest, PlateButtonAndFlatPickerKeepTheirPlateInEitherTheme) {
    QPushButton button(QStringLiteral("Go"));
    MenuBarButton2DModifier{}.apply(&button);
    QComboBox picker;
    MenuBarPickerModifier{}.apply(&picker);
    // Starts and ends light, so the plates have to survive a switch in both directions.
    for (const bool light : {true, false, true}) {
        setThemeLight(light);
        QCoreApplication::processEvents();
        EXPECT_NE(HoverPlate::find(&button), nullptr) << "light " << light;
        EXPECT_NE(HoverPlate::find(&picker), nullptr) << "light " << light;
    }
}

// Relies on the fixture starting under the dark theme: the first checks expect the hover plate and
// no Return shortcut. The modifier is applied to the button once, so each later change comes from
// the theme switch alone.
TEST_F(MenuBarModifiersTest, SwitchingThemeRestylesAtOnce) {
    QPushButton button(QStringLiteral("OK"));
    MenuBarButtonModifier modifier;
    modifier.isDefaultAction = true;
    modifier.apply(&button);
    // Searches anew on each call, because a restyle may remove the shortcut and a kept pointer
    // would then dangle.
    auto shortcut = [&] { return button.findChild<QShortcut*>(); };
    EXPECT_NE(HoverPlate::find(&button), nullptr);
    EXPECT_EQ(shortcut(), nullptr);

    setThemeLight(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(HoverPlate::find(&button), nullptr);
    ASSERT_NE(shortcut(), nullptr);
    EXPECT_EQ(shortcut()->key(), QKeySequence(Qt::Key_Return));

    QComboBox picker;
    // Applied while the theme is light, so the picker begins without a plate and must gain one
    // when the theme turns dark.
    MenuBarPicker2DModifier{}.apply(&picker);
    EXPECT_EQ(HoverPlate::find(&picker), nullptr) << "light theme: unchanged";
    setThemeLight(false);
    QCoreApplication::processEvents();
    EXPECT_NE(HoverPlate::find(&picker), nullptr);
    EXPECT_NE(HoverPlate::find(&button), nullptr);
    EXPECT_EQ(shortcut(), nullptr);
}

} // namespace
