// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/PopupPlacement.h"
#include "UiTestSupport.h"
#include "support/WindowWait.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Checks that popups are kept inside the usable part of the screen. The placing rule is first
// tested as plain rectangle arithmetic, then a real popup is opened near a corner, given more rows
// and finally asked to be taller than the screen. Its geometry is compared with the available area
// after each step.
TEST(PopupPlacementTest, ARectangleMovesTheLeastIntoTheArea) {
    // Reaches from y 30 to 730, so a rectangle 100 high wanted at 680 moves up to 630. One 900
    // high is cut to 700 and starts at 30.
    const QRect area(0, 30, 1000, 700); // a panel along the top
    const struct {
        const char* name;
        QRect wanted;
        QRect placed;
    } cases[] = {
        {"inside: kept", QRect(100, 100, 200, 100), QRect(100, 100, 200, 100)},
        {"past the right edge", QRect(900, 100, 200, 100), QRect(800, 100, 200, 100)},
        {"past the bottom edge", QRect(100, 680, 200, 100), QRect(100, 630, 200, 100)},
        {"under the panel", QRect(100, 0, 200, 100), QRect(100, 30, 200, 100)},
        {"left of the screen", QRect(-50, 100, 200, 100), QRect(0, 100, 200, 100)},
        {"taller than the area: cut to it", QRect(100, 500, 200, 900), QRect(100, 30, 200, 700)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PopupPlacement::inside(c.wanted, area), c.placed) << c.name;
}

// A popup opened near the screen's bottom-right corner, whose content then
// grows (as the silence detection's first run adds its result rows): it opens
// inside the available area and stays inside as it grows.
TEST(PopupPlacementTest, APopupStaysOnTheScreenWhenItOpensAndWhenItGrows) {
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect area = screen->availableGeometry();

    QFrame popup(nullptr, Qt::Popup);
    auto* column = new QVBoxLayout(&popup);
    auto* first = new QLabel(QStringLiteral("a row"), &popup);
    first->setFixedSize(300, 120);
    column->addWidget(first);
    popup.adjustSize();
    // Only 100 by 60 pixels remain towards the corner, less than the 300 by 120 label, so the
    // popup has to be moved.
    PopupPlacement::place(&popup, area.bottomRight() - QPoint(100, 60));
    popup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup, kWindowWaitMs));
    EXPECT_TRUE(area.contains(popup.geometry())) << "opened";

    for (int i = 0; i < 3; ++i) {
        auto* row = new QLabel(QStringLiteral("another row"), &popup);
        row->setFixedSize(300, 120);
        column->addWidget(row);
    }
    // New rows take effect through later layout events, so the height of four rows is waited for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup.height() >= 4 * 120; }, 15000)) << "the popup grew";
    // Gives a move that follows the growth time to happen before the geometry is read.
    QTest::qWait(50);
    EXPECT_TRUE(area.contains(popup.geometry())) << "grown to " << popup.height();

    // Moving alone cannot fit this height; it has to be reduced as well.
    popup.resize(popup.width(), area.height() + 200);
    EXPECT_TRUE(QTest::qWaitFor([&] { return area.contains(popup.geometry()); }, kWindowWaitMs))
        << "asked taller than the screen";
}

} // namespace
