// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerwin/FloatingPreviewRules.h"

#include <gtest/gtest.h>

namespace {

using namespace FloatingPreviewRules;

constexpr double kAr = 0.5625;

TEST(FloatingPreviewRules, FirstSizeGrowsToTheScreenShare) {
    struct Case {
        QSizeF player;
        double ar;
        std::optional<QRectF> screen;
        QSizeF expected;
    };
    const Case cases[] = {
        {{400, 225}, kAr, QRectF(0, 0, 1440, 875), {633.6, 633.6 * kAr + 68 + 60}},
        // No screen, or the player already wider than the share: the player's size.
        {{400, 225}, kAr, std::nullopt, {400, 225 + 68 + 60}},
        {{800, 450}, kAr, QRectF(0, 0, 1440, 875), {800, 450 + 68 + 60}},
        // No aspect: the player's own proportions.
        {{400, 200}, 0, QRectF(0, 0, 1440, 875), {633.6, 316.8 + 128}},
    };
    for (const Case& c : cases) {
        const QSizeF size = initialSize(c.player, c.ar, c.screen);
        EXPECT_NEAR(size.width(), c.expected.width(), 1e-9);
        EXPECT_NEAR(size.height(), c.expected.height(), 1e-9);
    }
    EXPECT_NEAR(initialSize({400, 225}, kAr, QRectF(0, 0, 1440, 875)).height(), 484.4, 1e-9);
}

TEST(FloatingPreviewRules, ResizeKeepsTheAspectAboveTheBand) {
    struct Case {
        QSizeF proposed;
        double ar;
        bool initializingWithStoredFrame;
        QSizeF expected;
    };
    const Case cases[] = {
        {{300, 500}, kAr, false, {350, 248.875}},
        {{800, 900}, kAr, false, {800, 502}},
        {{800, 400}, kAr, false, {348 / kAr, 400}},
        // Too low for the minimum: the minimum height, the width from it.
        {{800, 100}, kAr, false, {350, 248.875}},
        // No aspect: only the smallest size.
        {{300, 100}, 0, false, {350, 200}},
        {{700, 500}, 0, false, {700, 500}},
        // A restored frame is kept as it is while the window starts.
        {{800, 900}, kAr, true, {800, 900}},
    };
    for (const Case& c : cases) {
        const QSizeF size =
            windowWillResize({c.proposed, c.ar, 0, c.initializingWithStoredFrame, c.initializingWithStoredFrame});
        EXPECT_NEAR(size.width(), c.expected.width(), 1e-6) << c.proposed.width() << "x" << c.proposed.height();
        EXPECT_NEAR(size.height(), c.expected.height(), 1e-6) << c.proposed.width() << "x" << c.proposed.height();
    }
    // The title's height counts in the band.
    const QSizeF titled = windowWillResize({{800, 900}, kAr, 28, false, false});
    EXPECT_NEAR(titled.height(), 450 + 52 + 28, 1e-9);
    // A fitted size is its own answer, so one correction settles.
    const QSizeF settled = windowWillResize({QSizeF(800, 502), kAr, 0, false, false});
    EXPECT_EQ(settled, QSizeF(800, 502));
}

TEST(FloatingPreviewRules, NewWindowSitsNearTheRightEdge) {
    const QRectF visible(0, 25, 1440, 875);
    EXPECT_EQ(positionNearRightEdge(visible, {400, 300}), QPointF(1440 - 400 - 32, 25 + 124));
    // Too tall to drop 124: it rises to 24 above the bottom, but its top stays 24 below the top.
    EXPECT_EQ(positionNearRightEdge(visible, {400, 800}), QPointF(1008, 900 - 24 - 800));
    EXPECT_EQ(positionNearRightEdge(visible, {400, 870}), QPointF(1008, 25 + 24));
    // Wider than the screen: the left margin holds.
    EXPECT_EQ(positionNearRightEdge(visible, {1500, 300}).x(), 32);
}

TEST(FloatingPreviewRules, LimitsMaximizeAndSmallestPreview) {
    ASSERT_TRUE(normalLimits(kAr));
    EXPECT_EQ(normalLimits(kAr)->minimum, QSizeF(300, 300 * kAr + 112));
    EXPECT_EQ(normalLimits(kAr)->maximum, QSizeF(1600, 900 + 112));
    EXPECT_FALSE(normalLimits(0));
    EXPECT_EQ(looseLimits().minimum, QSizeF(200, 150));

    // A wide screen: the height decides, the frame centred.
    const QRectF wide = maximizedFrame(QRectF(0, 0, 2000, 1000), kAr, 0);
    EXPECT_NEAR(wide.width(), 948 / kAr, 1e-9);
    EXPECT_NEAR(wide.height(), 1000, 1e-9);
    EXPECT_NEAR(wide.x(), (2000 - 948 / kAr) / 2, 1e-9);
    // A tall screen: the width decides.
    const QRectF tall = maximizedFrame(QRectF(0, 0, 800, 1000), kAr, 0);
    EXPECT_EQ(tall, QRectF(0, (1000 - 502) / 2.0, 800, 502));

    EXPECT_EQ(minPreviewFrame(QRectF(10, 20, 900, 600), kAr, 0), QRectF(10, 20, 350, 248.875));
    EXPECT_EQ(minPreviewFrame(QRectF(10, 20, 900, 600), 0, 0), QRectF(10, 20, 350, 200));
}

TEST(FloatingPreviewRules, PlayerFillsTheContentLessTheBand) {
    EXPECT_EQ(playerSize({400, 300}, 0, true), QSizeF(400, 248));
    EXPECT_EQ(playerSize({400, 300}, kAr, true), QSizeF(400, 225));
    // Without the fit (first appearance) the band alone is taken off.
    EXPECT_EQ(playerSize({400, 300}, kAr, false), QSizeF(400, 248));
    // Very wide: the height holds, the width narrows.
    EXPECT_EQ(playerSize({2000, 352}, kAr, true), QSizeF(300 / kAr, 300));
    // Less than the band high: no negative height.
    EXPECT_EQ(playerSize({400, 30}, kAr, true), QSizeF(0, 0));
}

} // namespace
