// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's video area, control box, timeline, options menu and options
// panel over the test's database, with players without picture or sound.
#include "../../editorwin/EditorWinFixture.h"
#include "../../media/MediaFixtures.h"
#include "../../player/PlayerTestSupport.h"
#include "../FakePlayerPort.h"

#include "editor/EditorPlayer.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/UserDefaults.h"
#include "player/MPlayerViewModel.h"
#include "player/MPreference.h"
#include "player/MpvNames.h"
#include "player/PlayerCore.h"
#include "player/PlayerPool.h"
#include "playerwin/MPlayerControlPort.h"
#include "playerwin/SubtitleDelayFollower.h"
#include "playerwin/views/MPVPlayerView.h"
#include "playerwin/views/MPlayerControlBaseOptionsView.h"
#include "playerwin/views/MPlayerControlBox.h"
#include "playerwin/views/MPlayerOptionsMenu.h"
#include "playerwin/views/MPlayerTimelineView.h"
#include "settings/SettingsKeys_Editor.h"
#include "velkkit/DomainError.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QTest>
#include <QThread>
#include <QToolButton>

namespace {

// Checks the condition before the clock, so one that already holds returns true without running
// any events. Otherwise each pass runs queued events, because player and store changes may reach
// the views only through the event loop. False means the condition was still unmet after
// timeoutMs.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 30000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents returns at once when nothing is queued, so this short sleep keeps the wait
        // from spinning a whole core.
        QThread::msleep(2);
    }
    return true;
}

// Searches the menus at any depth by object name, then compares the visible caption exactly, so a
// speed of 2 has to be asked for as "2". The first match wins. Null means no such choice, which
// callers assert on before they trigger it.
QAction* choice(QMenu& menu, const QString& pickerName, const QString& caption) {
    for (QMenu* picker : menu.findChildren<QMenu*>(pickerName))
        for (QAction* action : picker->actions())
            if (action->text() == caption)
                return action;
    return nullptr;
}

// Gives each test a pool of real mpv players with null outputs, over a project 120 s long. The
// models and views of a test are locals, so they are gone before the destructor takes the pool
// down.
class PlayerControlsTest : public EditorWinTest {
protected:
    PlayerControlsTest() {
        // libmpv refuses to create a player unless LC_NUMERIC is "C", so the locale is set before
        // any player can be made.
        MPlayerKit::useCNumericLocale();
        MPlayerKit::initMPV();
        sleep = std::make_unique<SleepPreventer>(inhibitor.backend());
        MpvLaunchOptions options;
        options.vo = QStringLiteral("null");
        options.ao = QStringLiteral("null");
        // mpv keeps resume positions in this directory; a temporary one stops a run from picking
        // up positions left by another.
        options.watchLaterDirectory = watchLater.path();
        pool = std::make_unique<PlayerPool>(options, *sleep);
        // Lengths and row times are both in milliseconds, so a row that starts at 60000 stands at
        // half of the timeline.
        updateProject([](RProject& p) { p.audioLen = 120000; });
    }
    ~PlayerControlsTest() override {
        // The pool was built on *sleep, so it goes first, and both go while the other members and
        // the base fixture are still whole.
        pool.reset();
        sleep.reset();
    }

    // Reads the project from the store at the time of the call, so earlier updateProject edits are
    // in it. The result is dereferenced unchecked: the project must exist.
    RProject storedProject() const { return *ObjectStore::object<RProject>(project.projectId); }
    // Without a media address the model serves tests that need only its state. vm is read at the
    // call, so the tests run open() first, and the model must not outlive the pool it is given.
    std::unique_ptr<MPlayerViewModel> playerFor(std::optional<QUrl> media) {
        return std::make_unique<MPlayerViewModel>(*pool, media, std::nullopt, vm.get(), MPlayerPlace::editor, false, 0);
    }
    // Writes the mark to the stored rows by id; the copies in the caller's list stay unmarked.
    // Call it before the editor opens, as the tests do, and the marks are there from the start.
    void markRows(const QList<RSubtitle>& rows) {
        for (const RSubtitle& row : rows)
            writeRow(row.id, [](RSubtitle& r) { r.marked = 1; });
        settle();
    }
    // A 2 s clip with two audio tracks and one subtitle track.
    QString twoTrackClip() {
        const QString srt = clips.path(QStringLiteral("clip.srt"));
        QFile file(srt);
        file.open(QIODevice::WriteOnly);
        file.write("1\n00:00:00,200 --> 00:00:01,500\nHello\n");
        // Closing flushes the text to disk, which has to happen before ffmpeg reads the file as
        // its fourth input.
        file.close();
        // Inputs 0 to 3 are the picture, the 440 Hz tone, the 880 Hz tone and the subtitles. The
        // explicit maps are needed because ffmpeg by default takes only one audio stream. Their
        // order also sets mpv's track ids: the eng track becomes aid 1 and the fre track aid 2.
        return clips.make(QStringLiteral("two tracks.mkv"), {"-f",
                                                             "lavfi",
                                                             "-i",
                                                             "testsrc=s=160x120:r=25:d=2",
                                                             "-f",
                                                             "lavfi",
                                                             "-i",
                                                             "sine=f=440:d=2",
                                                             "-f",
                                                             "lavfi",
                                                             "-i",
                                                             "sine=f=880:d=2",
                                                             "-i",
                                                             srt,
                                                             "-map",
                                                             "0:v",
                                                             "-map",
                                                             "1:a",
                                                             "-map",
                                                             "2:a",
                                                             "-map",
                                                             "3:s",
                                                             "-c:v",
                                                             "libx264",
                                                             "-preset",
                                                             "ultrafast",
                                                             "-c:a",
                                                             "aac",
                                                             "-metadata:s:a:0",
                                                             "language=eng",
                                                             "-metadata:s:a:1",
                                                             "language=fre",
                                                             "-c:s",
                                                             "srt"});
    }

    MediaFixtures clips;
    QTemporaryDir watchLater;
    FakeInhibitor inhibitor;
    std::unique_ptr<SleepPreventer> sleep;
    std::unique_ptr<PlayerPool> pool;
};

} // namespace

TEST_F(PlayerControlsTest, BookmarksSitByTheirRowsFollowResizesAndJumpToTheRow) {
    const QList<RSubtitle> rows = addRows({{1, 60000, 61000, "half way"}, {2, 90000, 91000, "three quarters"}});
    markRows(rows);
    TaskEditorViewModel& editor = open();
    auto player = playerFor(std::nullopt);
    FakePlayerPort core;
    MPlayerTimelineView timeline(*player, core, editor);
    timeline.resize(400, 46);
    timeline.show();
    ASSERT_TRUE(waitFor([&] { return timeline.marks().size() == 2; }));
    // 60000 of 120000 ms is half, and half of 400 pixels is 200.
    EXPECT_DOUBLE_EQ(timeline.marks().at(0).x, 200);
    timeline.resize(600, 46);
    // The new width reaches the marks through the event loop, so it is waited for before the
    // position is read again.
    ASSERT_TRUE(waitFor([&] { return timeline.currentZstackWidth() == 600; }));
    EXPECT_DOUBLE_EQ(timeline.marks().at(0).x, 300) << "the mark moves with the width";

    QList<qint64> jumped;
    QObject::connect(&editor, &TaskEditorViewModel::rowsToSelectArrived, &timeline,
                     [&](const QList<qint64>& ids) { jumped = ids; });
    QWidget* layer = timeline.findChild<QWidget*>(QStringLiteral("timelineBookmarks"));
    ASSERT_NE(layer, nullptr);
    // The second row starts at 90000 of 120000 ms, three quarters of the length, which is x = 450
    // at the present width of 600.
    QTest::mouseClick(layer, Qt::LeftButton, {}, QPoint(450, 4));
    EXPECT_EQ(jumped, QList<qint64>{rows.at(1).id});

    // The timeline on screen has to react to the setting itself; nothing here rebuilds it.
    SettingsStore::write(SettingsKey::editor_show_preview_marked, false);
    ASSERT_TRUE(waitFor([&] { return timeline.marks().isEmpty(); }));
}

TEST_F(PlayerControlsTest, NoAudioLengthDrawsNoBookmark) {
    markRows(addRows({{1, 1000, 2000, "a"}}));
    // Replaces the 120000 from the fixture before the editor opens. With no length there is no
    // scale on which to place the marked row.
    updateProject([](RProject& p) { p.audioLen = 0; });
    TaskEditorViewModel& editor = open();
    auto player = playerFor(std::nullopt);
    FakePlayerPort core;
    MPlayerTimelineView timeline(*player, core, editor);
    timeline.resize(400, 46);
    EXPECT_TRUE(timeline.marks().isEmpty());
}

TEST_F(PlayerControlsTest, SliderPressAndReleaseSeekOnceAndPlaybackSeeksNever) {
    TaskEditorViewModel& editor = open();
    auto player = playerFor(std::nullopt);
    FakePlayerPort core;
    MPlayerTimelineView timeline(*player, core, editor);
    timeline.resize(400, 46);
    timeline.show();
    // Playback moves the slider through the model. If that move counted as the user's, playing
    // would send seeks back to the player.
    player->setPercentage(30); // the player's own move
    EXPECT_TRUE(core.seeks.isEmpty());
    QSlider* slider = timeline.slider();
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(200, slider->height() / 2));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(200, slider->height() / 2));
    ASSERT_EQ(core.seeks.size(), 1) << "one press and release, one seek";
    // A press at x = 200 of 400 asks for 50 percent; the tolerance of 3 leaves room for the handle
    // and the margins of the style.
    EXPECT_NEAR(core.seeks.first(), 50, 3);
}

TEST_F(PlayerControlsTest, MissingMediaShowsThePanelAndItsRepair) {
    updateProject(
        [](RProject& p) { p.fileUrl = QUrl::fromLocalFile(QStringLiteral("/nowhere/moved.mp4")).toString(); });
    TaskEditorViewModel& editor = open();
    ProjectEditorViewModel projectEditor(services(), storedProject());
    auto player = playerFor(std::nullopt);
    QList<FixFileItem> repaired;
    VideoAreaServices area;
    area.repairFiles = [&](const QList<FixFileItem>& items) { repaired = items; };
    MPVPlayerView view(area, projectEditor, editor, *player);
    view.resize(420, 300);
    view.show();
    // A picture for a person to look at, in the build folder.
    view.grab().save(QDir(QStringLiteral(QUILLON_SCREENSHOT_DIR)).filePath(QStringLiteral("missing-media-panel.png")));
    // The panel takes the place of the video row and the control box, which are not created at
    // all, so their getters return null.
    ASSERT_NE(view.missingMediaPanel(), nullptr);
    EXPECT_EQ(view.videoRow(), nullptr) << "no video, no context menu";
    EXPECT_EQ(view.controlBox(), nullptr);
    ASSERT_NE(view.fixIssuesButton(), nullptr);
    view.fixIssuesButton()->click();
    ASSERT_EQ(repaired.size(), 1);
    // The project stores the address as a URL string, and the repair item must lead back to the
    // same local path.
    EXPECT_EQ(repaired.first().url.toLocalFile(), QStringLiteral("/nowhere/moved.mp4"));
    EXPECT_EQ(repaired.first().from, FixFileItemFrom::project);
    EXPECT_FALSE(repaired.first().isFixed);
}

TEST_F(PlayerControlsTest, AudioCoverAddsABlackVideoOnceAndReportsARefusal) {
    TaskEditorViewModel& editor = open();
    ProjectEditorViewModel projectEditor(services(), storedProject());
    auto player = playerFor(QUrl::fromLocalFile(clips.tone(QStringLiteral("tone.wav"), 1)));
    int started = 0;
    // The callback captures this by reference, so one stub can accept the first request and refuse
    // a later one.
    bool refuse = false;
    QStringList alerts;
    VideoAreaServices area;
    area.addBlackVideo = [&](const RProject&, std::function<void()>) {
        if (refuse)
            throw DomainError(QStringLiteral("ShellState"), 4002, QStringLiteral("cannot reach"));
        ++started;
    };
    area.showAlert = [&](const QString&, const QString& message) { alerts << message; };
    MPVPlayerView view(area, projectEditor, editor, *player);
    view.resize(500, 400);
    view.show();
    EXPECT_TRUE(view.loadingLabel()->isVisible()) << "the loading text stands over the player";
    // The cover is set by hand, so the test need not play the tone to find out that it has no
    // picture.
    player->setCover(CoverType::audio);
    EXPECT_TRUE(view.audioCover()->isVisible());
    EXPECT_FALSE(view.loadingLabel()->isVisible());
    view.addBlackVideoButton()->click();
    EXPECT_EQ(started, 1);
    // The running job is known by a flag on the stored project, and the button follows once that
    // change reaches the view.
    updateProject([](RProject& p) { p.isAddingVideoStream = true; });
    ASSERT_TRUE(waitFor([&] { return !view.addBlackVideoButton()->isEnabled(); }));
    // A disabled button ignores clicks, so the method is called directly to reach its own guard.
    view.addBlackVideo();
    EXPECT_EQ(started, 1) << "a second request while one runs does nothing";
    // The flag has to come down, or the guard would return before the refusing callback is
    // reached.
    updateProject([](RProject& p) { p.isAddingVideoStream = false; });
    refuse = true;
    view.addBlackVideo();
    // Only the message of the DomainError reaches the user, without its domain or its code 4002.
    EXPECT_EQ(alerts, QStringList{QStringLiteral("cannot reach")});
    player->setCover(CoverType::movie);
    EXPECT_FALSE(view.audioCover()->isVisible());
}

TEST_F(PlayerControlsTest, TheControlBoxSitsUnderTheVideoSideBySideOnly) {
    TaskEditorViewModel& editor = open();
    ProjectEditorViewModel projectEditor(services(), storedProject());
    auto player = playerFor(QUrl::fromLocalFile(clips.tone(QStringLiteral("tone.wav"), 1)));
    MPVPlayerView view({}, projectEditor, editor, *player);
    view.resize(500, 400);
    view.show();
    struct Case {
        EditorLayout layout;
        bool under;
    };
    // The last case follows two that hide the box, so it also proves that the box comes back.
    for (const Case c : {Case{EditorLayout::hstack, true}, Case{EditorLayout::vstack, false},
                         Case{EditorLayout::largeSizePreview, false}, Case{EditorLayout::hstackLeft, true}}) {
        editor.setProjectEditorLayout(c.layout);
        // The box is read on the next line without a wait, so the signal is emitted by hand to
        // refresh the view first.
        emit editor.changed();
        EXPECT_EQ(view.controlBox()->isVisible(), c.under) << int(c.layout);
    }
    QMenu* menu = view.makeContextMenu(&view);
    QStringList names;
    for (QAction* action : menu->actions())
        names << action->objectName();
    // Comparing the whole list checks the order too, and that the menu holds no other entry.
    EXPECT_EQ(names, (QStringList{QStringLiteral("videoFloatingPreview"), QStringLiteral("videoFullScreen")}));
    delete menu;
}

TEST_F(PlayerControlsTest, TwoAudioTracksAreListedAndSwitchingChangesAid) {
    TaskEditorViewModel& editor = open();
    auto player = playerFor(QUrl::fromLocalFile(twoTrackClip()));
    // The panel is there before the media's tracks are read, as in the inspector.
    MPlayerControlBaseOptionsView panel(editor, *player, {});
    EXPECT_EQ(panel.audioPicker(), nullptr);
    // Track lists arrive as mpv events after the open, hence the wait that follows.
    player->player().open(*player->mediaURL());
    ASSERT_TRUE(waitFor([&] { return player->audioChannels().size() == 2; }));

    MPlayerOptionsMenu options(*player, editor);
    options.rebuild();
    QMenu& menu = *options.optionsMenu();
    QMenu* audio = menu.findChild<QMenu*>(QStringLiteral("audioPicker"));
    ASSERT_NE(audio, nullptr);
    ASSERT_EQ(audio->actions().size(), 2);
    // The caption is the track id followed by its language tag.
    EXPECT_EQ(audio->actions().at(1)->text(), QStringLiteral("2 fre"));
    QMenu* subtitles = menu.findChild<QMenu*>(QStringLiteral("subtitlePicker"));
    ASSERT_NE(subtitles, nullptr);
    EXPECT_EQ(subtitles->actions().size(), 2) << "the editor's subtitles and the media's track";
    audio->actions().at(1)->trigger();
    // Asks mpv itself, not the model, so the test proves that the switch reached the player.
    ASSERT_TRUE(waitFor([&] { return player->player().mpv().getInt(MpvName::aid) == 2; }));
    EXPECT_EQ(player->audioTrackId(), 2);

    ASSERT_NE(panel.audioPicker(), nullptr);
    ASSERT_EQ(panel.audioPicker()->count(), 2);
    // The choice was made in the menu, yet the panel shows it: both follow the same player model.
    EXPECT_EQ(panel.audioPicker()->currentData().toLongLong(), 2);
    ASSERT_NE(panel.subtitlePicker(), nullptr);
    EXPECT_EQ(panel.subtitlePicker()->count(), 2);
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the test
    // emits it. Index 0 is the track with aid 1.
    emit panel.audioPicker()->activated(0);
    ASSERT_TRUE(waitFor([&] { return player->player().mpv().getInt(MpvName::aid) == 1; }));
}

// The resolution and frame rate as the media has them, for a video only:
// sound alone shows no size and no "0fps".
TEST_F(PlayerControlsTest, TheResolutionRowShowsAVideosOwnFrameRateAndNothingForSound) {
    TaskEditorViewModel& editor = open();
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(project.projectId, [](RProject& p) {
            p.videoWidth = 1920;
            p.videoHeight = 1080;
            // 30000 / 1001 is 29.97003, which the row shows with two decimals as 29.97fps.
            p.videoFps = 30000.0 / 1001;
        });
    });
    auto player = playerFor(std::nullopt);
    editor.isVideo = true;
    MPlayerControlBaseOptionsView panel(editor, *player, {});
    panel.show();
    auto* resolution = panel.findChild<QLabel*>(QStringLiteral("resolution"));
    auto* rate = panel.findChild<QLabel*>(QStringLiteral("frameRate"));
    ASSERT_TRUE(resolution && rate);
    EXPECT_TRUE(resolution->isVisibleTo(&panel));
    EXPECT_EQ(resolution->text(), QStringLiteral("1920 x 1080"));
    EXPECT_EQ(rate->text(), QStringLiteral("29.97fps"));

    // The size stays above zero on purpose: a width and a height alone must not bring the row back
    // when the media is only sound.
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(project.projectId, [](RProject& p) {
            p.videoWidth = 640;
            p.videoHeight = 480;
            p.videoFps = 0;
        });
    });
    editor.isVideo = false;
    // Makes the panel read the new values now, so the checks below need no wait.
    panel.refreshValues();
    EXPECT_FALSE(resolution->isVisibleTo(&panel));
    EXPECT_FALSE(rate->isVisibleTo(&panel));
}

TEST_F(PlayerControlsTest, SpeedAndDelayReachThePlayer) {
    TaskEditorViewModel& editor = open();
    auto player = playerFor(QUrl::fromLocalFile(twoTrackClip()));
    MPlayerEditorPlayer editorPlayer(*player);
    editor.attachPlayer(&editorPlayer);
    player->player().open(*player->mediaURL());
    // Both mpv and the player's own state must say that loading is over before options are
    // applied.
    ASSERT_TRUE(waitFor([&] { return player->player().mpv().fileLoaded && !player->player().info().fileLoading; }));

    MPlayerOptionsMenu options(*player, editor);
    options.rebuild();
    QAction* two = choice(*options.optionsMenu(), QStringLiteral("speedPicker"), QStringLiteral("2"));
    ASSERT_NE(two, nullptr);
    two->trigger();
    // The choice has to land in two places, the editor's model and mpv.
    EXPECT_EQ(editor.currentSpeed, 2.0);
    EXPECT_DOUBLE_EQ(player->player().mpv().getDouble(MpvName::speed), 2.0);

    player->loadProjectSubtitles();
    // Id 100 is the editor's own subtitles, not a track of the clip, and they are the selected
    // track when the delay is set.
    ASSERT_EQ(player->stTrackId(), 100);
    MPlayerControlPort port(*player);
    // The follower must exist before the delay is chosen, since it carries the change through the
    // port to mpv.
    SubtitleDelayFollower follower(port);
    QAction* delay = choice(*options.optionsMenu(), QStringLiteral("delayPicker"), QStringLiteral("0.3"));
    ASSERT_NE(delay, nullptr);
    delay->trigger();
    EXPECT_NEAR(player->player().mpv().getDouble(MpvName::subDelay), 0.3, 1e-6) << "applied at once";
    // The editor belongs to the fixture and outlives the local editorPlayer, so it must let go of
    // the pointer before the test returns.
    editor.attachPlayer(nullptr);
}
