// SPDX-License-Identifier: GPL-3.0-or-later
// The timeline's seeks over a fake core, its bookmark places, the subtitle
// delay that follows its setting, and the options' choices.
#include "FakePlayerPort.h"

#include "platform/settings/SettingsStore.h"
#include "platform/settings/UserDefaults.h"
#include "playerwin/PlayerOptionChoices.h"
#include "playerwin/PlayerTimeline.h"
#include "playerwin/SubtitleDelayFollower.h"
#include "settings/SettingsKeys_Editor.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

// The fake core notes what the timeline asks, so each test reads the outcome from its fields.
// Playback reports come in through valueChanged and must not seek, or every report would send the
// player back to its own place. The person's actions come in through editingChanged, true at the
// press and false at the release, with userMoved for each step between them.
TEST(PlayerTimelineTest, PlaybackMovingTheSliderNeverSeeks) {
    FakePlayerPort core;
    PlayerTimeline timeline(core);
    for (double p : {1.0, 2.5, 50.0, 99.0})
        timeline.valueChanged(p);
    EXPECT_TRUE(core.seeks.isEmpty());
    EXPECT_FALSE(core.manualSeek);
}

TEST(PlayerTimelineTest, PressAndReleaseWithoutMoveSeeksOnce) {
    FakePlayerPort core;
    // The handle is never moved here, so the release has only the core's own percentage to seek
    // to: 42.
    core.percent = 42;
    PlayerTimeline timeline(core);
    timeline.editingChanged(true);
    EXPECT_TRUE(timeline.isTracking());
    EXPECT_TRUE(core.seeks.isEmpty()) << "a press alone does not seek";
    timeline.editingChanged(false);
    EXPECT_EQ(core.seeks, QList<double>{42});
    EXPECT_TRUE(core.manualSeek);
    EXPECT_FALSE(timeline.isTracking());
}

// Two steps and the release give three seeks, 30, 40 and 40; the last repeats the place of the
// last step.
TEST(PlayerTimelineTest, DragSeeksOnEveryStepAndAgainAtRelease) {
    FakePlayerPort core;
    PlayerTimeline timeline(core);
    timeline.editingChanged(true);
    timeline.userMoved(30);
    timeline.userMoved(40);
    timeline.editingChanged(false);
    EXPECT_EQ(core.seeks, (QList<double>{30, 40, 40}));
    // The fake's seekToPercent leaves percent alone, so the 40 was written by the timeline through
    // setPercentage.
    EXPECT_EQ(core.percent, 40);
}

// A long file's exact seeks land late: the player reports the place of an
// earlier step of the drag after the person has moved on. The release seeks
// to where the handle was left, and the player's percentage says so.
TEST(PlayerTimelineTest, ReleaseSeeksWhereTheHandleWasLeftWhateverThePlayerReportedMeanwhile) {
    FakePlayerPort core;
    PlayerTimeline timeline(core);
    timeline.editingChanged(true);
    timeline.userMoved(50);
    timeline.userMoved(86);
    // A release that read the core's percentage would seek to 71 and throw away the last step to
    // 86.
    core.percent = 71; // the report of the seek to 50, landing now
    timeline.editingChanged(false);
    EXPECT_EQ(core.seeks, (QList<double>{50, 86, 86}));
    EXPECT_EQ(core.percent, 86);
}

TEST(PlayerTimelineTest, ReleaseAtTheEndSeeksJustBeforeIt) {
    FakePlayerPort core;
    PlayerTimeline timeline(core);
    timeline.editingChanged(true);
    timeline.userMoved(100);
    timeline.editingChanged(false);
    // One seek from the step to 100 and one from the release.
    ASSERT_EQ(core.seeks.size(), 2);
    // The fake passes each seek through the real clamp with the length known. The literal is the
    // largest double below 100, so the comparison can be exact.
    EXPECT_EQ(core.seeks.last(), 99.99999999999999);
    EXPECT_EQ(PlayerCore::clampedSeekPercent(100, false), 100) << "an unknown length is not clamped";
    EXPECT_EQ(PlayerCore::clampedSeekPercent(-3, true), 0);
}

TEST(PlayerTimelineTest, WhileLoadingTheSeekIsMarkedButNotSent) {
    FakePlayerPort core;
    core.loading = true;
    PlayerTimeline timeline(core);
    timeline.editingChanged(true);
    timeline.userMoved(10);
    timeline.editingChanged(false);
    EXPECT_TRUE(core.manualSeek);
    // The fake notes only forced seeks, so the empty list says that none of those was sent,
    // neither by the step nor by the release.
    EXPECT_TRUE(core.seeks.isEmpty());
}

// The place is the bookmark's share of the length times the width: 60000 of 120000 on 400 gives
// 200. A bookmark at the very end lands on the full width, 300 of 300.
TEST(PlayerTimelineTest, BookmarkPlaces) {
    struct Case {
        qint64 t0, length;
        double width;
        std::optional<double> x;
    };
    const Case cases[] = {
        {60000, 120000, 400, 200},      {0, 120000, 400, 0},
        {120000, 120000, 300, 300},     {30000, 0, 400, std::nullopt}, // no length: no finite place, no bookmark
        {30000, -5, 400, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlayerTimeline::bookmarkX(c.t0, c.length, c.width), c.x) << c.t0 << "/" << c.length;
}

// The delay is written to the standard settings, which outlive a test, so they are cleared on both
// sides: a value left behind would reach whichever test runs next.
class SubtitleDelayTest : public testing::Test {
protected:
    void SetUp() override { UserDefaults::standard().removePersistentDomain(); }
    void TearDown() override { UserDefaults::standard().removePersistentDomain(); }
};

TEST_F(SubtitleDelayTest, AChangeReachesThePlayerAtOnceWhileItShowsTheEditorSubtitles) {
    FakePlayerPort core;
    // Has to exist before the choice is made. Nothing calls it directly afterwards; it learns of
    // the change from the setting.
    SubtitleDelayFollower follower(core);
    PlayerOptionChoices::chooseSubtitleDelay(0.25);
    EXPECT_EQ(core.delays, QList<double>{0.25}) << "applied on change, without a reload";
    // The fake starts on track 100, which passes for the editor's subtitles; 3 stands for a track
    // of the media.
    core.track = 3;
    PlayerOptionChoices::chooseSubtitleDelay(0.4);
    EXPECT_EQ(core.delays, QList<double>{0.25}) << "a media track keeps its own timing";
    // The choice is stored even though it was not sent to the player.
    EXPECT_EQ(SettingsStore::read(SettingsKey::previewer_subtitle_delay), 0.4);
}

TEST(PlayerOptionChoicesTest, CaptionsAndLists) {
    EXPECT_EQ(PlayerOptionChoices::speeds().size(), 16);
    // Menu labels drop needless decimals, 1.0 becoming "1x", while the scale caption keeps one, as
    // in "2.0".
    EXPECT_EQ(PlayerOptionChoices::speedMenuLabel(1.0), QStringLiteral("1x"));
    EXPECT_EQ(PlayerOptionChoices::speedMenuLabel(0.75), QStringLiteral("0.75x"));
    EXPECT_EQ(PlayerOptionChoices::scaleCaption(2.0), QStringLiteral("2.0"));
    EXPECT_EQ(PlayerOptionChoices::delayCaption(0.15), QStringLiteral("0.15"));
    EXPECT_EQ(PlayerOptionChoices::subtitleDelays().size(), 10);
    EXPECT_EQ(PlayerOptionChoices::resolutionText(1920, 1080), QStringLiteral("1920 x 1080"));
    // The rates as the media has them: a phone's 30000/1001, film's 24000/1001.
    for (const auto& [fps, shown] : {std::pair{30000.0 / 1001, "29.97fps"}, std::pair{24000.0 / 1001, "23.976fps"},
                                     std::pair{25.0, "25fps"}, std::pair{59.94, "59.94fps"}})
        EXPECT_EQ(PlayerOptionChoices::frameRateText(fps), QString::fromLatin1(shown)) << fps;
    EXPECT_FALSE(PlayerOptionChoices::frameRateText(0).has_value()) << "sound alone has no frame rate";
    // Not every positive rate has a text: 100 gives none, just like 0.
    EXPECT_FALSE(PlayerOptionChoices::frameRateText(100).has_value());
    MPVTrack track(2, MPVTrack::TrackType::audio, false, false, false, false);
    track.lang = QStringLiteral("fre");
    track.title = QStringLiteral("Tone");
    // Number, language and title are joined by single spaces.
    EXPECT_EQ(PlayerOptionChoices::trackCaption(track), QStringLiteral("2 fre Tone"));
}
