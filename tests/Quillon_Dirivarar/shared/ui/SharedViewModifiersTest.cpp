// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/SharedViewModifiers.h"
#include "UiTestSupport.h"
#include "shared/ui/ViewOverlay.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

// Applies small styling objects to plain widgets and checks the outcome in rendered pixels,
// margins, palettes or sent signals. The modifiers are built as values and act through apply();
// some tests then switch the theme and look at the same widget again without a second apply(),
// which shows that the styling follows the setting by itself. Pixel checks compare a point on the
// edge with the background passed to render(), so a drawn line stands out from what lies under it.
// Taps are followed through the UnfocusSubject that receives them.
class SharedViewModifiersTest : public UiTest {};

TEST_F(SharedViewModifiersTest, RoundedBorderFollowsThemeAtOnce) {
    QWidget content;
    content.resize(40, 40);
    RoundedBorderModifier{0}.apply(&content);
    // The point (0, 20) is halfway down the left edge of the 40 by 40 widget. White at 10% over
    // black gives about 25 for each channel, so any red above 0 proves the line.
    const QColor dark = render(&content, Qt::black).pixelColor(0, 20);
    EXPECT_GT(dark.red(), 0) << "white outline at 10% over black";
    EXPECT_EQ(render(&content, Qt::black).pixelColor(20, 20), QColor(Qt::black)) << "only the edge is drawn";

    setThemeLight(true);
    EXPECT_LT(render(&content, Qt::white).pixelColor(0, 20).red(), 255) << "black outline at 10% over white";
    // A square corner: the very corner pixel is part of the outline.
    EXPECT_NE(render(&content, Qt::white).pixelColor(0, 0), QColor(Qt::white));
}

TEST_F(SharedViewModifiersTest, KeyChipHasSquareOutlineAndPadding) {
    QLabel key(QStringLiteral("⌘K"));
    ShortKeyWordModifier{}.apply(&key);
    EXPECT_EQ(key.contentsMargins(), QMargins(4, 2, 4, 2));
    key.resize(key.sizeHint());
    EXPECT_NE(render(&key, Qt::red).pixelColor(0, 0), QColor(Qt::red));
    const QColor darkText = key.palette().color(QPalette::WindowText);
    setThemeLight(true);
    // Runs the queued events first, so a recolouring that arrives through the event loop is
    // counted too.
    QCoreApplication::processEvents();
    EXPECT_LT(key.palette().color(QPalette::WindowText).lightness(), darkText.lightness()) << "recoloured at once";
}

TEST_F(SharedViewModifiersTest, DescriptionKeepsTwoLinesOutsideHelpPopup) {
    const QString longText = QStringLiteral("word ").repeated(200);
    for (const bool inPopup : {false, true}) {
        QLabel label(longText);
        label.setWordWrap(true);
        ShortKeyWordDescModifier{inPopup}.apply(&label);
        // Two hundred words wrap to far more than two lines at this width. resize() cannot go past
        // a maximum height set by the modifier, so the popup case, which must end up taller than
        // two lines, also proves that no such cap was set there.
        label.resize(120, label.heightForWidth(120));
        const int lineSpacing = label.fontMetrics().lineSpacing();
        if (inPopup)
            EXPECT_GT(label.height(), 2 * lineSpacing);
        else
            EXPECT_LE(label.maximumHeight(), 2 * lineSpacing);
    }
}

TEST_F(SharedViewModifiersTest, WarningBorderDrawsOnlyWhileActiveAndKeepsSize) {
    QWidget content;
    content.resize(50, 30);
    // Applying an inactive border to a widget that never had one must leave the edge at the white
    // background.
    ParameterWarningBorderModifier{false, 4, 2}.apply(&content);
    EXPECT_EQ(render(&content).pixelColor(0, 15), QColor(Qt::white));
    ParameterWarningBorderModifier{true, 4, 2}.apply(&content);
    const QColor edge = render(&content).pixelColor(0, 15);
    // Ranges rather than an exact colour: the edge has to be clearly red, whatever its precise
    // shade.
    EXPECT_GT(edge.red(), 200);
    EXPECT_LT(edge.green(), 100);
    EXPECT_EQ(content.size(), QSize(50, 30));
    // Applying the inactive form to the same widget takes the overlay away again, so the modifier
    // can be applied anew whenever the state changes.
    ParameterWarningBorderModifier{false, 4, 2}.apply(&content);
    EXPECT_EQ(ViewOverlay::find(&content, QStringLiteral("parameterWarning")), nullptr);
}

TEST_F(SharedViewModifiersTest, TopBorderOpacity) {
    QWidget bar;
    bar.resize(30, 10);
    TopBorderModifier{0}.apply(&bar);
    EXPECT_EQ(render(&bar).pixelColor(10, 0), QColor(Qt::white));
    // A second apply() on the same widget replaces the earlier opacity of 0.
    TopBorderModifier{1}.apply(&bar);
    EXPECT_EQ(render(&bar).pixelColor(10, 0), QColor(Qt::black)) << "dark theme line is #000000";
    EXPECT_EQ(render(&bar).pixelColor(10, 1), QColor(Qt::white)) << "one point high";
}

TEST_F(SharedViewModifiersTest, EveryTapSendsOneCommitOnTheNearestSubject) {
    QWidget window;
    auto* inner = new QWidget(&window);
    inner->resize(20, 20);
    unfocusOnTap(inner);
    unfocusOnTap(inner); // applied twice still sends once per tap

    // No subject has been set on the window yet, so the taps go to the shared one.
    QSignalSpy shared(UnfocusSubject::shared(), &UnfocusSubject::sent);
    QTest::mouseClick(inner, Qt::LeftButton);
    QTest::mouseClick(inner, Qt::LeftButton);
    ASSERT_EQ(shared.count(), 2);
    EXPECT_EQ(shared.at(0).at(0).value<UnfocusFieldAction>(), UnfocusFieldAction::commit);

    UnfocusSubject own;
    // The subject is set on the parent and not on the tapped widget, so the tap has to look
    // upwards for it. The shared count staying at 2 shows that the nearer subject replaces the
    // shared one instead of adding to it.
    setUnfocusActiveField(&window, &own);
    QSignalSpy ownSpy(&own, &UnfocusSubject::sent);
    QTest::mouseClick(inner, Qt::LeftButton);
    EXPECT_EQ(ownSpy.count(), 1);
    EXPECT_EQ(shared.count(), 2);
}

TEST_F(SharedViewModifiersTest, EveryThemedWindowFollowsTheSetting) {
    QWidget first;
    QWidget second;
    LightDarkViewModifier{}.apply(&first);
    LightDarkViewModifier{}.apply(&second);
    const QColor darkWindow = first.palette().color(QPalette::Window);
    setThemeLight(true);
    QCoreApplication::processEvents();
    EXPECT_NE(first.palette().color(QPalette::Window), darkWindow);
    EXPECT_EQ(second.palette().color(QPalette::Window), first.palette().color(QPalette::Window));
    EXPECT_GT(first.palette().color(QPalette::Window).lightness(), darkWindow.lightness());
}

TEST_F(SharedViewModifiersTest, TabViewStyleLeavesDocumentModeWithTabsAtTheirOwnWidth) {
    QTabWidget tabs;
    tabs.setDocumentMode(true);
    // Both properties are turned on first, so the checks below can pass only if the modifier turns
    // them off.
    tabs.tabBar()->setExpanding(true);
    TabViewStyleModifier{}.apply(&tabs);
    EXPECT_FALSE(tabs.documentMode());
    EXPECT_FALSE(tabs.tabBar()->expanding());
}

} // namespace
