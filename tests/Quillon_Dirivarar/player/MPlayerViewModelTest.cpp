// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayerTestSupport.h"

#include "player/MPlayerViewModel.h"
#include "player/MPreference.h"
#include "player/MpvNames.h"
#include "player/PlayerCore.h"
#include "player/PlayerEditor.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "shared/AppPaths.h"

#include <QDir>
#include <QElapsedTimer>

namespace {

// Stands in for the project's editor. What the player asks comes from public fields that a test
// sets beforehand, and what the player reports is kept in other fields for the test to read.
class FakeEditor : public PlayerEditor {
public:
    QString projectId() const override { return QStringLiteral("project-1"); }
    double projectVideoWidth() const override { return videoWidth; }
    double projectVideoHeight() const override { return videoHeight; }
    double projectEditorViewWidth() const override { return 0; }
    double projectEditorViewHeight() const override { return 0; }
    qint64 projectAudioSelected() const override { return audioSelected; }
    qint64 projectAudioLen() const override { return 120000; }
    EditorLayout projectEditorLayout() const override { return layout; }
    bool isFloatPreviewWindowInTaskVM() const override { return false; }
    bool isQuickPreviewWindowFullScreen() const override { return fullScreen; }
    void setQuickPreviewWindowFullScreen(bool on) override { fullScreen = on; }
    bool isQuickPreviewWindowFloatingControlBox() const override { return floating; }
    void setQuickPreviewWindowFloatingControlBox(bool on) override { floating = on; }
    void clearWaveformSelectedSubtitle() override { ++waveformCleared; }
    void setCurrentSpeed(double speed) override { currentSpeed = speed; }
    void setIsVideo(bool video) override { isVideo = video; }
    void storeProjectVideoSize(double width, double height) override { stored = {width, height}; }
    void playerTimeDidChange(bool manual, double seconds) override {
        lastTime = seconds;
        // Only reports marked as manual are counted, while lastTime takes every report.
        manualSeeks += manual ? 1 : 0;
    }
    QList<MarkedRow> markedSubtitles() const override { return marked; }
    void selectRowsAndScroll(const QList<qint64>& ids) override { selected = ids; }

    double videoWidth = 0, videoHeight = 0;
    qint64 audioSelected = 1;
    EditorLayout layout = EditorLayout::hstackLeft;
    bool fullScreen = false, floating = false, isVideo = false;
    int waveformCleared = 0, manualSeeks = 0;
    // lastTime begins at -1, a time that no player reports, so a 0 there would be a real report.
    double currentSpeed = 0, lastTime = -1;
    std::pair<double, double> stored{0, 0};
    QList<MarkedRow> marked;
    QList<qint64> selected;
};

// All four flags are false, so a track differs from the others only by its id and type.
MPVTrackPtr track(qint64 id, MPVTrack::TrackType type) {
    return std::make_shared<MPVTrack>(id, type, false, false, false, false);
}

} // namespace

using ViewModelTest = PlayerTest;

// The aspect is height divided by width, so 0.5625 is a wide video and 1.5 a tall one. The wide
// one fills its column but never goes below 350, as 300 gives 350 and 800 gives 800. The tall one
// gets less than the column: 210 of 300 and 360 of 600. An unknown aspect of 0 goes with the wide
// ones.
TEST_F(ViewModelTest, WidthRule) {
    struct Case {
        double aspect, column, expected;
    };
    const std::vector<Case> cases = {
        {1.5, 300, 210}, {1.5, 600, 360}, {0.5625, 300, 350}, {0.5625, 800, 800}, {0, 340, 350},
    };
    for (const Case& c : cases) {
        MPlayerViewModel model(*pool, std::nullopt, std::nullopt, nullptr, MPlayerPlace::quickPlayer, false, 0);
        model.aspectRate = c.aspect;
        model.updateViewWidth(c.column);
        EXPECT_EQ(model.viewWidth(), c.expected) << c.aspect << " in " << c.column;
        const double before = model.viewWidth();
        // For example 360.4 after 360: the whole part is the same, so the call changes nothing.
        // The width must stay exactly as it was and not take on the fraction.
        model.updateViewWidth(c.expected + 0.4); // same whole width: skipped
        EXPECT_EQ(model.viewWidth(), before);
    }
}

TEST_F(ViewModelTest, VideoSizeFollowsTheEditorLayout) {
    struct Case {
        EditorLayout layout;
        double width, height;
    };
    // A 640 x 360 video in a 500 x 300 view.
    const std::vector<Case> cases = {
        {EditorLayout::hstackLeft, 500, 281.25},
        {EditorLayout::vstack, 300 / 0.5625, 300},
        {EditorLayout::largeSizePreview, 500, 281.25},
    };
    for (const Case& c : cases) {
        FakeEditor editor;
        editor.layout = c.layout;
        MPlayerViewModel model(*pool, std::nullopt, std::nullopt, &editor, MPlayerPlace::editor, false, 0);
        model.updateVideoSize(640, 360);
        EXPECT_DOUBLE_EQ(model.viewWidth(), c.width) << int(c.layout);
        EXPECT_DOUBLE_EQ(model.viewHeight(), c.height) << int(c.layout);
        EXPECT_EQ(model.initState(), MPlayerInitState::inited);
        // The editor is given the video's own size, not the size of the view worked out from it.
        EXPECT_EQ(editor.stored, std::make_pair(640.0, 360.0));
    }

    // A portrait video fitted into a landscape view never grows taller.
    MPlayerViewModel fitted(*pool, std::nullopt, std::nullopt, nullptr, MPlayerPlace::quickPlayer, false, 0);
    // Height over width again, so 16 / 9 is a portrait video. At a width of 500 it would be about
    // 889 high; instead the height stays 300 and the width shrinks to 168.75.
    fitted.aspectRate = 16.0 / 9.0;
    fitted.fitViewToAspectRatio();
    EXPECT_DOUBLE_EQ(fitted.viewHeight(), 300);
    EXPECT_DOUBLE_EQ(fitted.viewWidth(), 300 / (16.0 / 9.0));
}

TEST_F(ViewModelTest, QuietTrackSettersAndPairedAudioAndSubtitleTracks) {
    MPlayerViewModel model(*pool, std::nullopt, std::nullopt, nullptr, MPlayerPlace::quickPlayer, false, 0);
    // Collects the signal's second argument, which says whether the change of the subtitle track
    // counts as the user's own choice.
    std::vector<bool> interactions;
    QObject::connect(&model, &MPlayerViewModel::stTrackIdChanged,
                     [&](qint64, bool user) { interactions.push_back(user); });

    const MPVTrackList audio = {track(1, MPVTrack::TrackType::audio), track(2, MPVTrack::TrackType::audio),
                                track(3, MPVTrack::TrackType::audio)};
    model.setSubTracks(
        {track(4, MPVTrack::TrackType::sub), track(5, MPVTrack::TrackType::sub), track(6, MPVTrack::TrackType::sub)});
    model.setAudioChannels(audio);
    // The pairing goes by position: the second audio track, id 2, brings the second subtitle
    // track, id 5.
    model.selectAudioTrack(audio.at(1));
    EXPECT_EQ(model.audioTrackId(), 2);
    EXPECT_EQ(model.stTrackId(), 5);
    // One change, reported as not the user's. The flag in the model is back to true right after
    // it, so the next choice by hand counts again.
    EXPECT_EQ(interactions, std::vector<bool>{false});
    EXPECT_TRUE(model.isUserInteraction());

    model.setSubTracks({});
    model.selectAudioTrack(audio.at(2));
    EXPECT_EQ(model.audioTrackId(), 3);
    EXPECT_EQ(model.stTrackId(), 5) << "without subtitle tracks only the audio changes";
}

TEST_F(ViewModelTest, TimeTextsPercentageAndAZeroLength) {
    FakeEditor editor;
    MPlayerViewModel model(*pool, std::nullopt, std::nullopt, &editor, MPlayerPlace::editor, false, 0);
    PlayerCore& core = model.player();
    // No file is opened here. The core is only told that one is loaded, and the times are filled
    // in by hand, so that updateTime has something to work with.
    core.mpv().fileLoaded = true;
    core.info().videoDuration = VideoTime(120);
    // 61.25 seconds gives "01:01", with the fraction dropped, and "00:01:01.250" in the subtitle
    // form. The percentage is 61.25 / 120 * 100, about 51.04.
    core.info().videoPosition = VideoTime(61.25);
    model.updateTime(true, 0, true);
    EXPECT_EQ(model.currentText(), QStringLiteral("01:01"));
    EXPECT_EQ(model.durationText(), QStringLiteral("02:00"));
    EXPECT_EQ(model.currentTextSrt(), QStringLiteral("00:01:01.250"));
    EXPECT_DOUBLE_EQ(model.percentage(), 61.25 / 120 * 100);
    EXPECT_EQ(editor.lastTime, 61.25);

    // A user seek holds the percentage, and the editor hears it was one.
    model.isManualSeek = true;
    core.info().videoPosition = VideoTime(90);
    model.updateTime(true, 0, true);
    EXPECT_DOUBLE_EQ(model.percentage(), 61.25 / 120 * 100);
    EXPECT_EQ(editor.manualSeeks, 1);
    ASSERT_TRUE(waitFor([&] { return !model.isManualSeek; }, 1000));

    // Position and length both zero would give 0 / 0, which is not a number. The percentage must
    // stay a finite value that a slider can take.
    core.info().videoDuration = VideoTime(0);
    core.info().videoPosition = VideoTime(0);
    model.updateTime(true, 0, true);
    EXPECT_TRUE(std::isfinite(model.percentage()));
    // Takes the pretended file back before the model and its core go away, since nothing was
    // really loaded.
    core.mpv().fileLoaded = false;
}

TEST_F(ViewModelTest, OnScreenMessageStaysOneSecondFromTheLastOne) {
    MPlayerViewModel model(*pool, std::nullopt, std::nullopt, nullptr, MPlayerPlace::quickPlayer, false, 0);
    QElapsedTimer clock;
    clock.start();
    model.showOSD(QStringLiteral("first"));
    // The condition is never true, so this is simply a pause of half a second between the two
    // messages.
    waitFor([] { return false; }, 500);
    // Read before the second message: the time since is the message's at least.
    const qint64 shownAt = clock.elapsed();
    // Has to start the second over. If the first message's timer still counted, the text would be
    // gone about 500 ms after this call, well under the limit below.
    model.showOSD(QStringLiteral("second"));
    ASSERT_TRUE(waitFor([&] { return !model.osdMessage().has_value(); }, 3000));
    // The limit is a little under 1000 ms, because a timer may fire slightly early.
    EXPECT_GE(clock.elapsed() - shownAt, 950);
}

TEST_F(ViewModelTest, ProjectSubtitlesLoadAsTrack100WithoutCountingAsAUserChoice) {
    FakeEditor editor;
    MPlayerViewModel model(*pool, std::nullopt, std::nullopt, &editor, MPlayerPlace::editor, false, 0);
    std::vector<bool> interactions;
    QObject::connect(&model, &MPlayerViewModel::stTrackIdChanged,
                     [&](qint64, bool user) { interactions.push_back(user); });
    // A core that never started has no file to show them over: nothing loads.
    model.loadProjectSubtitles();
    // Still 0, the value before a subtitle track is chosen, and no signal was sent.
    EXPECT_EQ(model.stTrackId(), 0);
    EXPECT_TRUE(interactions.empty());
    // Started (its first use), it takes them as track 100.
    ASSERT_TRUE(model.player().mpv().handle());
    // The same call as before; only the core's handle, made by the line above, is new.
    model.loadProjectSubtitles();
    EXPECT_EQ(model.stTrackId(), 100);
    // The load reports its track change as not the user's, and the flag is true again afterwards,
    // as with the paired tracks.
    EXPECT_EQ(interactions, std::vector<bool>{false});
    EXPECT_TRUE(model.isUserInteraction());
    // The directory carries the id that the fake editor gives, and it is made by the load if it
    // was not there.
    EXPECT_TRUE(QDir(QDir(AppPaths::projectsPath()).filePath(QStringLiteral("project-1"))).exists());
}

TEST_F(ViewModelTest, AQuickPlayerStartsAtItsPositionAndPlaysAfterEachLoad) {
    FakeEditor editor;
    // The last two arguments are the autoplay and the start position in seconds. The test then
    // only opens the file and calls neither play nor seek.
    MPlayerViewModel model(*pool, std::nullopt, std::nullopt, &editor, MPlayerPlace::quickPlayer, true, 2.0);
    PlayerCore& core = model.player();
    ASSERT_TRUE(openAndWait(core, media.videoWithTwoAudioStreams()));
    ASSERT_TRUE(waitFor([&] { return !core.info().isPaused; }));
    // The seek to the start position may still be under way when playing starts.
    EXPECT_TRUE(waitFor([&] { return core.mpv().getDouble(MpvName::timePos) >= 1.9; }))
        << core.mpv().getDouble(MpvName::timePos);
    EXPECT_EQ(model.cover(), CoverType::movie);
    EXPECT_TRUE(editor.isVideo);
    // The fake begins with a speed of 0, so 1.0 shows that the model has reported it.
    EXPECT_EQ(editor.currentSpeed, 1.0);
    // The track lists arrive after the file has loaded, so they are waited for. The subtitle track
    // is checked right after, as it comes in the same list.
    ASSERT_TRUE(waitFor([&] { return model.audioChannels().size() == 2; }));
    EXPECT_EQ(model.subTracks().size(), 1);
    ASSERT_TRUE(waitFor([&] { return model.playState() == MPlayState::playing; }));
}

// Play and pause act on what mpv does now. Its event for a change just made
// (the load's pause, a resume) comes later, on a later turn of the loop; each
// step below waits for the one event it may wait for, so that none of them is
// still on its way when the next one starts.
TEST_F(ViewModelTest, PlayAndPauseGoByMpvNotByItsLastEvent) {
    MPlayerViewModel model(*pool, std::nullopt, std::nullopt, nullptr, MPlayerPlace::quickPlayer, false, 0);
    PlayerCore& core = model.player();
    ASSERT_TRUE(openAndWait(core, media.videoWithTwoAudioStreams()));
    // Waits for both the core's stored value and the model's state, since the load's pause must
    // have reached each of them before the next step changes it.
    ASSERT_TRUE(waitFor([&] { return core.info().isPaused && model.playState() == MPlayState::paused; }));
    core.mpv().setFlag(MpvName::pause, false);
    ASSERT_TRUE(waitFor([&] { return !core.info().isPaused && model.playState() == MPlayState::playing; }));

    // A pause not heard of yet (as a load's is, when the autoplay comes
    // first): the autoplay plays, and the model says so at once.
    core.mpv().setFlag(MpvName::pause, true);
    // info() holds what the last event said, while mpv is already paused. This makes sure that the
    // two really differ, or the step below would prove nothing.
    ASSERT_FALSE(core.info().isPaused);
    model.resumePlayback();
    // isPausedNow asks mpv itself, so no turn of the event loop is needed before this check.
    EXPECT_FALSE(core.isPausedNow());
    EXPECT_EQ(model.playState(), MPlayState::playing);
    // Once the events are in, all agree that it plays.
    EXPECT_TRUE(waitFor([&] { return core.mpv().getDouble(MpvName::timePos) > 0.3 && !core.info().isPaused; }));
    EXPECT_EQ(model.playState(), MPlayState::playing);

    // A resume not heard of yet: the pause asked right after it pauses.
    core.mpv().setFlag(MpvName::pause, true);
    ASSERT_TRUE(waitFor([&] { return core.info().isPaused; }));
    core.mpv().setFlag(MpvName::pause, false);
    // The other way round: mpv plays, but the last event still says paused. A toggle that went by
    // the event would resume what is already playing.
    ASSERT_TRUE(core.info().isPaused);
    model.togglePlayPause();
    EXPECT_TRUE(core.isPausedNow());
    EXPECT_EQ(model.playState(), MPlayState::paused);
}

TEST_F(ViewModelTest, TheEditorsStoredAudioTrackIsChosenWhenTheFileLoads) {
    FakeEditor editor;
    // The fake's default is track 1, which a player could also pick by itself. Only a stored 2
    // shows that the editor's choice was used.
    editor.audioSelected = 2;
    MPlayerViewModel model(*pool, std::nullopt, std::nullopt, &editor, MPlayerPlace::editor, false, 0);
    ASSERT_TRUE(openAndWait(model.player(), media.videoWithTwoAudioStreams()));
    ASSERT_TRUE(waitFor([&] { return model.audioTrackId() == 2; }));
    // Asks mpv as well, so the choice is proved to have reached the player and not only the
    // model's own id.
    EXPECT_EQ(model.player().mpv().getInt(MpvName::aid), 2);
}
