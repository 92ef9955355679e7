// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiTestSupport.h"
#include "shared/ui/AlertToastModifier.h"
#include "shared/ui/BadgedToolbarItem.h"
#include "shared/ui/ConfigurationSection.h"
#include "shared/ui/ContinuousPressButton.h"
#include "shared/ui/ControlGroupChrome.h"
#include "shared/ui/FontPickerWin.h"
#include "shared/ui/FontPopUpButton.h"
#include "shared/ui/FontSizeModifier.h"
#include "shared/ui/HighlightedText.h"
#include "shared/ui/HoverStyles.h"
#include "shared/ui/MenuBarModifiers.h"
#include "shared/ui/MultiPickerMenuView.h"
#include "shared/ui/QuickPreviewKFImage.h"
#include "shared/ui/SharedViewModifiers.h"
#include "shared/ui/SlideableDivider.h"
#include "shared/ui/ToastParts.h"
#include "support/WindowWait.h"

#include <QComboBox>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One window with every shared piece in it, drawn in both themes.
class GalleryTest : public UiTest {};

// Builds the shared pieces into one column, shows them and draws the window in each theme. Most of
// them have no check of their own: the test is that they can be constructed, laid out and painted
// together. Only the window's exposure, the grabbed images, the badge and the font window are
// checked.
TEST_F(GalleryTest, EveryPieceBuildsAndDraws) {
    QNetworkAccessManager network;
    // Order matters here: locals are destroyed in reverse, so the window and the image preview
    // inside it go first, then the cache, then the network manager the cache was given.
    RemoteImageCache images(network);
    QWidget window;
    LightDarkViewModifier{}.apply(&window);
    auto* column = new QVBoxLayout(&window);

    auto* key = new QLabel(QStringLiteral("⌘S"));
    // The modifiers are temporaries that are gone by the end of the statement, so whatever apply()
    // sets up has to live on with the widget.
    ShortKeyWordModifier{}.apply(key);
    auto* desc = new QLabel(QStringLiteral("Save the project"));
    ShortKeyWordDescModifier{false}.apply(desc);
    auto* warned = new QLabel(QStringLiteral("threshold"));
    ParameterWarningBorderModifier{true, 4, 1}.apply(warned);
    auto* bar = new QWidget;
    // Two modifiers on the same widget: the top border and the rounded border have to work side by
    // side.
    TopBorderModifier{0.5}.apply(bar);
    RoundedBorderModifier{6}.apply(bar);
    auto* tabs = new QTabWidget;
    tabs->addTab(new QLabel(QStringLiteral("one")), QStringLiteral("One"));
    TabViewStyleModifier{}.apply(tabs);
    unfocusOnTap(tabs);
    // The casts give the braced list a single element type, without which it would not compile.
    // addWidget() hands each widget to the window, which deletes it.
    for (QWidget* w : {static_cast<QWidget*>(key), static_cast<QWidget*>(desc), static_cast<QWidget*>(warned), bar,
                       static_cast<QWidget*>(tabs)})
        column->addWidget(w);

    column->addWidget(new ActivityIndicator);
    column->addWidget(new AnimatedCheckmark(Qt::green, 30));
    column->addWidget(new AnimatedXmark(Qt::red, 30));
    auto* blurred = new QLabel(QStringLiteral("on blur"));
    BackgroundModifier{}.apply(blurred);
    column->addWidget(blurred);

    auto* flat = new QPushButton(QStringLiteral("Flat"));
    HoverButtonStyle{}.apply(flat);
    auto* plate = new QPushButton(QStringLiteral("Plate"));
    HoverButton2DStyle{true}.apply(plate);
    auto* menuButton = new QToolButton;
    menuButton->setText(QStringLiteral("Menu"));
    MenuBarButtonModifier{false, true}.apply(menuButton);
    auto* plateButton = new QPushButton(QStringLiteral("Go"));
    MenuBarButton2DModifier{}.apply(plateButton);
    auto* picker = new QComboBox;
    picker->addItems({QStringLiteral("a"), QStringLiteral("b")});
    MenuBarPickerModifier{}.apply(picker);
    auto* picker2D = new QComboBox;
    picker2D->addItem(QStringLiteral("c"));
    MenuBarPicker2DModifier{}.apply(picker2D);
    auto* row = new QLabel(QStringLiteral("result row"));
    HoverBorderModifier::neutral().apply(row);
    for (QWidget* w : {static_cast<QWidget*>(flat), static_cast<QWidget*>(plate), static_cast<QWidget*>(menuButton),
                       static_cast<QWidget*>(plateButton), static_cast<QWidget*>(picker),
                       static_cast<QWidget*>(picker2D), static_cast<QWidget*>(row)})
        column->addWidget(w);

    // False means open, so the section's body is laid out and drawn too, not just its header.
    auto folded = ValueBinding<bool>::stored(false);
    column->addWidget(new ConfigurationSection(
        folded, configurationHeader(QStringLiteral("gearshape"), QStringLiteral("Engine"), QStringLiteral("2")),
        new MFormLabel(QStringLiteral("Model"), new QLabel(QStringLiteral("base")))));
    column->addWidget(new MultiPickerMenuView(ValueBinding<QString>::stored(QStringLiteral("a")),
                                              {{QStringLiteral("a"), QStringLiteral("A")}}, QStringLiteral(",")));
    column->addWidget(new FontPicker(ValueBinding<std::optional<QFont>>::stored(std::nullopt)));
    auto* sized = new QLabel(QStringLiteral("Subtitle text"));
    CustomFontSizeModifier{24, QString()}.apply(sized);
    column->addWidget(sized);
    auto* group = new QWidget;
    group->setMinimumSize(60, 30);
    controlGroupChrome(group, ControlGroupLevel::primary, 8);
    column->addWidget(group);
    column->addWidget(new ContinuousPressButton([] {}, QStringLiteral("chevron.backward"), false));
    column->addWidget(new QuickPreviewKFImage(images, std::nullopt));
    // The two dividers take their arguments in a different order: the number comes first in the
    // vertical one, the binding first in the horizontal one.
    column->addWidget(new VSlideableDivider(40, ValueBinding<double>::stored(100)));
    column->addWidget(new HSlideableDivider(ValueBinding<double>::stored(100), 40, 8, Qt::gray));
    // The match starts at index 9 of 12 characters and runs to the end, so this draws a highlight
    // with no text after it.
    column->addWidget(new HighlightedText(QStringLiteral("find the cat"), QStringLiteral("cat"), {}, true, false));
    auto* toolbar = new QToolBar;
    auto* badged = new BadgedToolbarItem(QStringLiteral("tasks"), toolbar);
    badged->setText(QStringLiteral("Tasks"));
    toolbar->addAction(badged);
    // The badge is asked for before the toolbar is in a window. Its view is looked for only after
    // the window is up and validate() has run.
    badged->setShowBadge(true);
    column->addWidget(toolbar);

    // The flag starts false, so the overlay is installed with nothing to show. It is raised
    // further down, once the window is exposed and before the images are grabbed.
    auto toast = ValueBinding<bool>::stored(false);
    toastOverlay(&window, toast, 0, true, 0, [] {
        return AlertToast(AlertToast::DisplayMode::alert(), AlertToast::AlertType::complete(Qt::green),
                          QStringLiteral("Done"), QStringLiteral("All rows saved"));
    });

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kWindowWaitMs));
    badged->validate();
    toast.setValue(true);
    // Dark comes first and light last, so the theme is still light when the font window opens
    // below.
    for (const bool light : {false, true}) {
        setThemeLight(light);
        // Lets the events posted by the theme change and the toast run before the window is drawn
        // into the image.
        QCoreApplication::processEvents();
        const QImage image = window.grab().toImage();
        EXPECT_FALSE(image.isNull());
    }
    EXPECT_NE(badged->badgeView(), nullptr);

    // Opened through present(), which hands back the window. It is a window of its own and not
    // part of the column, so it needs its own wait, and the pointer is not used again after
    // close().
    auto* fontWindow = FontPickerWin::present(EFontPickerTarget::bigText);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(fontWindow, kWindowWaitMs));
    fontWindow->close();
}

} // namespace
