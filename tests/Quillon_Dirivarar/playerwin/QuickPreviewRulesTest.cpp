// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerwin/QuickPreviewRules.h"

#include <Qt>

#include <gtest/gtest.h>

namespace {

using namespace QuickPreviewRules;

constexpr double kQuickAr = 0.5625;
constexpr double kPortrait = 1.7777777777777777;
const QRectF kScreen(0, 0, 1440, 900);

void expectSize(QSizeF actual, QSizeF expected, const std::string& what) {
    EXPECT_NEAR(actual.width(), expected.width(), 1e-6) << what;
    EXPECT_NEAR(actual.height(), expected.height(), 1e-6) << what;
}

TEST(QuickPreviewRules, FirstRectangleIsCentredAtTheVideosAspect) {
    struct Case {
        double ar;
        std::optional<QRectF> screen;
        QRectF expected;
    };
    const Case cases[] = {
        {kQuickAr, kScreen, {360, 217.5, 720, 465}},
        // A portrait video: the height decides.
        {kPortrait, kScreen, {509.0625, 45, 421.875, 810}},
        // No video size yet: the 16:9 default.
        {0, kScreen, {360, 217.5, 720, 465}},
        {-1, kScreen, {360, 217.5, 720, 465}},
        // No screen: as on a 1440 x 900 one.
        {kQuickAr, std::nullopt, {360, 217.5, 720, 465}},
        // Half a small screen is raised to 500, half a large one lowered to 1000.
        {kQuickAr, QRectF(0, 0, 800, 1000), {150, 329.375, 500, 341.25}},
        {kQuickAr, QRectF(100, 50, 2560, 1400), {880, 438.75, 1000, 622.5}},
        // A screen smaller than the smallest window: the window is taller than
        // allowed, so the height decides, and then the width limit.
        {kQuickAr, QRectF(0, 0, 400, 300), {40, 30, 320, 240}},
    };
    for (const Case& c : cases) {
        const QRectF rect = initialRect(c.ar, c.screen);
        EXPECT_NEAR(rect.x(), c.expected.x(), 1e-6) << c.ar;
        EXPECT_NEAR(rect.y(), c.expected.y(), 1e-6) << c.ar;
        expectSize(rect.size(), c.expected.size(), std::to_string(c.ar));
    }
}

TEST(QuickPreviewRules, SizeLimitsFollowTheAspectAndTheScreen) {
    const auto limits = sizeLimits(kQuickAr, kScreen);
    ASSERT_TRUE(limits);
    expectSize(limits->minimum, {300, 228.75}, "minimum");
    expectSize(limits->maximum, {1368, 829.5}, "maximum");
    // A portrait video reaches the height limit first.
    const auto portrait = sizeLimits(kPortrait, kScreen);
    ASSERT_TRUE(portrait);
    expectSize(portrait->maximum, {(855 - 60) / kPortrait, 855}, "portrait maximum");
    // Without a video size the limits stay as they are.
    EXPECT_FALSE(sizeLimits(0, kScreen));
}

TEST(QuickPreviewRules, ResizeKeepsTheAspectWithinTheScreen) {
    struct Case {
        QSizeF proposed;
        double ar;
        QSizeF expected;
    };
    const Case cases[] = {
        {{300, 150}, kQuickAr, {350, 196.875}},
        {{800, 600}, kQuickAr, {800, 450}},
        {{1600, 1000}, kQuickAr, {1368, 769.5}},
        // Tall enough for the width, too low for the minimum height.
        {{400, 100}, kQuickAr, {350, 196.875}},
        // The height follows the width, whatever was proposed.
        {{800, 200}, kQuickAr, {800, 450}},
        // A portrait video too tall for the screen: the screen's height.
        {{600, 1200}, kPortrait, {855 / kPortrait, 855}},
        // No aspect: only the smallest size.
        {{300, 150}, 0, {350, 200}},
        {{300, 400}, 0, {350, 400}},
        {{800, 150}, 0, {800, 200}},
        {{800, 600}, 0, {800, 600}},
    };
    for (const Case& c : cases)
        expectSize(windowWillResize({c.proposed, c.ar, 0, false, false, kScreen}), c.expected,
                   std::to_string(c.proposed.width()) + "x" + std::to_string(c.proposed.height()));
    // The title's height inside the frame counts above the video.
    expectSize(windowWillResize({{800, 600}, kQuickAr, 28, false, false, kScreen}), {800, 478}, "with a title");
}

TEST(QuickPreviewRules, FullScreenAndTransitionsPassEveryProposal) {
    for (const bool full : {true, false}) {
        const bool transitioning = !full;
        expectSize(windowWillResize({{100, 50}, kQuickAr, 0, full, transitioning, kScreen}), {100, 50}, "below minimum");
        expectSize(windowWillResize({{1440, 900}, kQuickAr, 0, full, transitioning, kScreen}), {1440, 900}, "screen");
    }
}

TEST(QuickPreviewRules, TheRefitAfterOpeningChangesOnlyWhatTheRuleChanges) {
    // A stored frame that no longer fits the aspect keeps its top edge.
    const auto restored = adjustAfterLoad(QRectF(100, 80, 800, 600), kQuickAr, 0, false, kScreen);
    ASSERT_TRUE(restored);
    EXPECT_EQ(*restored, QRectF(100, 80, 800, 450));
    // A new one is centred.
    const auto fresh = adjustAfterLoad(QRectF(100, 80, 800, 600), kQuickAr, 0, true, kScreen);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(*fresh, QRectF(320, 225, 800, 450));
    // A point or less is left alone; without an aspect nothing is done.
    EXPECT_FALSE(adjustAfterLoad(QRectF(0, 0, 800, 451), kQuickAr, 0, false, kScreen));
    EXPECT_FALSE(adjustAfterLoad(QRectF(0, 0, 800, 600), 0, 0, true, kScreen));
    // No screen: centred in its own frame.
    const auto alone = adjustAfterLoad(QRectF(0, 0, 800, 600), kQuickAr, 0, true, std::nullopt);
    ASSERT_TRUE(alone);
    EXPECT_EQ(*alone, QRectF(0, 75, 800, 450));
}

TEST(QuickPreviewRules, ThePlayerFillsTheContentOutsideFullScreen) {
    expectSize(*contentPlayerSize({800, 300}, false, false), {800, 300}, "windowed, any aspect");
    EXPECT_FALSE(contentPlayerSize({800, 300}, true, false)) << "the window sizes it in full screen";
    EXPECT_FALSE(contentPlayerSize({800, 300}, false, true)) << "left alone during a transition";
    // In full screen the window letterboxes or pillarboxes it.
    expectSize(fullScreenPlayerSize({1600, 1000}, kQuickAr), {1600, 900}, "letterbox");
    expectSize(fullScreenPlayerSize({1600, 800}, kQuickAr), {800 / kQuickAr, 800}, "pillarbox");
    expectSize(fullScreenPlayerSize({1600, 1000}, 0), {1600, 1000}, "no aspect: all of it");
}

TEST(QuickPreviewRules, KeyTable) {
    struct Case {
        int key;
        bool shift;
        bool command;
        bool floatingBox;
        KeyAction expected;
    };
    const Case cases[] = {
        {Qt::Key_Space, false, false, false, KeyAction::togglePlayPause},
        {Qt::Key_Period, true, false, false, KeyAction::faster},
        {Qt::Key_Greater, true, false, false, KeyAction::faster},
        {Qt::Key_Comma, true, false, false, KeyAction::slower},
        {Qt::Key_Less, true, true, false, KeyAction::slower},
        // Without Shift the speed keys are not the window's.
        {Qt::Key_Period, false, false, false, KeyAction::none},
        {Qt::Key_Comma, false, false, false, KeyAction::none},
        {Qt::Key_Equal, true, true, false, KeyAction::subtitleBigger},
        {Qt::Key_Plus, true, true, false, KeyAction::subtitleBigger},
        {Qt::Key_Minus, true, true, false, KeyAction::subtitleSmaller},
        {Qt::Key_Underscore, true, true, false, KeyAction::subtitleSmaller},
        {Qt::Key_Equal, true, false, false, KeyAction::none},
        {Qt::Key_Minus, false, true, false, KeyAction::none},
        {Qt::Key_C, false, false, false, KeyAction::reloadSubtitles},
        {Qt::Key_Right, false, false, false, KeyAction::seekForward},
        {Qt::Key_Left, true, false, false, KeyAction::seekBackward},
        // F and Esc close the floating bar before they switch full screen.
        {Qt::Key_F, false, false, true, KeyAction::hideFloatingBox},
        {Qt::Key_Escape, false, false, true, KeyAction::hideFloatingBox},
        {Qt::Key_F, false, false, false, KeyAction::toggleFullScreen},
        {Qt::Key_Escape, false, false, false, KeyAction::toggleFullScreen},
        {Qt::Key_A, false, false, false, KeyAction::none},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keyAction({c.key, c.shift, c.command, c.floatingBox}), c.expected) << std::hex << c.key;
    EXPECT_EQ(seekStep(KeyAction::seekForward, false), 5);
    EXPECT_EQ(seekStep(KeyAction::seekForward, true), 30);
    EXPECT_EQ(seekStep(KeyAction::seekBackward, false), -5);
    EXPECT_EQ(seekStep(KeyAction::seekBackward, true), -30);
    EXPECT_EQ(seekStep(KeyAction::faster, true), 0);
}

} // namespace
