// SPDX-License-Identifier: GPL-3.0-or-later
#include "waveform/views/WaveformToolbar.h"

#include <gtest/gtest.h>

namespace {
using Inputs = WaveformToolbarPlan::Inputs;

// Fills the five inputs that the group test varies and leaves the others at their defaults. The
// four bools are positional, in the order preview, no video, scene control, scenes, so swapped
// arguments still compile and quietly test another case.
Inputs with(EditorLayout layout, bool preview, bool noVideo, bool sceneControl, bool scenes) {
    Inputs in;
    in.layout = layout;
    in.showPreview = preview;
    in.noVideoStream = noVideo;
    in.sceneCutControl = sceneControl;
    in.hasScenes = scenes;
    return in;
}
} // namespace

// Each row pairs one set of inputs with the five flags expected from it. The second row has the
// scene control on but no scenes, which gives the scene cut group without its navigation. The
// slider is expected just for vstack with the preview on, and largeSizePreview has no playback
// group even though its preview is on.
TEST(WaveformToolbarTest, ThePlaybackAndSceneGroupsFollowTheLayoutThePreviewAndTheVideo) {
    const struct {
        Inputs in;
        bool playback;
        bool slider;
        bool sceneCut;
        bool sceneNavigation;
        bool sceneCutToggle;
    } cases[] = {
        {with(EditorLayout::hstackLeft, true, false, false, false), true, false, false, false, true},
        {with(EditorLayout::hstack, true, false, true, false), true, false, true, false, true},
        {with(EditorLayout::vstack, true, false, true, true), true, true, true, true, true},
        {with(EditorLayout::vstack, false, false, false, false), false, false, false, false, true},
        {with(EditorLayout::largeSizePreview, true, false, true, true), false, false, true, true, true},
        // The setting is on but the media has no video: no scene controls, no toggle.
        {with(EditorLayout::hstack, true, true, true, true), true, false, false, false, false},
    };
    for (const auto& c : cases) {
        const WaveformToolbarPlan plan = WaveformToolbarPlan::make(c.in);
        // The layout's number labels a failure. hstack and vstack each occur twice in the table,
        // so the flag that differs has to tell their rows apart.
        const int layout = int(c.in.layout);
        EXPECT_EQ(plan.playback, c.playback) << layout;
        EXPECT_EQ(plan.slider, c.slider) << layout;
        EXPECT_EQ(plan.sceneCut, c.sceneCut) << layout;
        EXPECT_EQ(plan.sceneNavigation, c.sceneNavigation) << layout;
        EXPECT_EQ(plan.sceneCutToggle, c.sceneCutToggle) << layout;
    }
}

// The first half reuses one Inputs and changes it between calls, so the order of the assignments
// matters.
TEST(WaveformToolbarTest, StepsWorkOnlyWhilePausedAndNotEditingAndTheMenuItemsFollowTheirState) {
    Inputs in;
    in.paused = true;
    EXPECT_TRUE(WaveformToolbarPlan::make(in).stepsEnabled);
    in.timeEditMode = true;
    EXPECT_FALSE(WaveformToolbarPlan::make(in).stepsEnabled);
    // Editing is turned off again first, so that the next refusal can come from the paused flag
    // alone.
    in.timeEditMode = false;
    in.paused = false;
    EXPECT_FALSE(WaveformToolbarPlan::make(in).stepsEnabled);

    // Default inputs leave all three menu items off.
    Inputs empty;
    EXPECT_FALSE(WaveformToolbarPlan::make(empty).reload);
    EXPECT_FALSE(WaveformToolbarPlan::make(empty).align);
    EXPECT_FALSE(WaveformToolbarPlan::make(empty).translation);
    Inputs full;
    full.datasRemoved = true;
    full.hasRows = true;
    full.showText1 = true;
    EXPECT_TRUE(WaveformToolbarPlan::make(full).reload);
    EXPECT_TRUE(WaveformToolbarPlan::make(full).align);
    EXPECT_TRUE(WaveformToolbarPlan::make(full).translation);
}

TEST(WaveformToolbarTest, TheTimeTextHasHoursMinutesSecondsAndMilliseconds) {
    // 3725.5 s is 1 × 3600 + 2 × 60 + 5.5.
    EXPECT_EQ(WaveformToolbarPlan::timeText(3725.5), QStringLiteral("01:02:05,500"));
    // A negative time is shown as zero.
    EXPECT_EQ(WaveformToolbarPlan::timeText(-3), QStringLiteral("00:00:00,000"));
    // 99.9 ms is cut to 099, not rounded up to 100.
    EXPECT_EQ(WaveformToolbarPlan::timeText(0.0999), QStringLiteral("00:00:00,099"));
    EXPECT_EQ(WaveformToolbarPlan::timeText(61.25), QStringLiteral("00:01:01,250"));
}

// Both functions return an index into their list of choices, or nullopt when no choice is close
// enough. 0.995 is 0.005 away from 1.0 and so still marks it, while 0.75 marks nothing.
TEST(WaveformToolbarTest, ZoomAndScrollSpeedAreMarkedWithin001) {
    EXPECT_EQ(WaveformToolbarPlan::selectedZoom(0.995), 2); // "100%"
    EXPECT_EQ(WaveformToolbarPlan::selectedZoom(0.25), 0);
    EXPECT_EQ(WaveformToolbarPlan::selectedZoom(0.75), std::nullopt);
    EXPECT_EQ(WaveformToolbarPlan::markedScrollSpeed(6.0), 1); // the default
    EXPECT_EQ(WaveformToolbarPlan::markedScrollSpeed(10.005), 2);
    EXPECT_EQ(WaveformToolbarPlan::markedScrollSpeed(4.0), std::nullopt); // a stored other value
}
