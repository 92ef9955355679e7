// SPDX-License-Identifier: GPL-3.0-or-later
// The quick player's models and close sequence over the test's database and
// a player without picture or sound, with the window, the translation and
// the release as fakes; the floating control bar and the window's keys
// offscreen.
#include "../../editorwin/EditorWinFixture.h"
#include "../../media/MediaFixtures.h"
#include "../../player/PlayerTestSupport.h"

#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "player/MPlayerViewModel.h"
#include "player/MPreference.h"
#include "player/PlayerCore.h"
#include "player/PlayerPool.h"
#include "playerwin/QuickPlayControlViewModels.h"
#include "playerwin/views/QuickMPVPlayerView.h"
#include "playerwin/views/QuickPlayerControlFloatingView.h"
#include "playerwin/views/QuickPreviewWin.h"
#include "settings/SettingsKeys_Editor.h"
#include "velkkit/DomainError.h"
#include "support/WindowWait.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QTest>
#include <QToolButton>

namespace {

// A translation that runs until the close sequence interrupts it.
class TranslatingNeighbours : public RecordingNeighbours {
public:
    bool running = true;
    bool interruptTranslation(TaskEditorViewModel&) override {
        calls << QStringLiteral("interrupt");
        return std::exchange(running, false);
    }
};

class QuickPreviewTest : public EditorWinTest {
protected:
    QuickPreviewTest() {
        MPlayerKit::useCNumericLocale();
        MPlayerKit::initMPV();
        sleep = std::make_unique<SleepPreventer>(inhibitor.backend());
        MpvLaunchOptions options;
        options.vo = QStringLiteral("null");
        options.ao = QStringLiteral("null");
        options.watchLaterDirectory = watchLater.path();
        pool = std::make_unique<PlayerPool>(options, *sleep);
        tone = clips.tone(QStringLiteral("quick-tone.wav"), 3);
        media.existing << tone;
        media.inContainer << tone;
        updateProject([this](RProject& p) {
            // Downloaded media: its own address is the access (no bookmark here).
            p.fileKind = ProjectFileKind::url;
            p.fileName = QStringLiteral("quick-tone.wav");
            p.fileUrl = QUrl::fromLocalFile(tone).toString();
            p.audioLen = 3000;
        });
    }
    ~QuickPreviewTest() override {
        bundle.reset();
        pool.reset();
        sleep.reset();
    }

    QuickPlayerServices quickServices() {
        QuickPlayerServices s{services(), port, translation};
        s.createTask = [this](const RProject&) { return task; };
        s.makePlayer = [this](const std::optional<QUrl>& url, const std::optional<QUrl>& fallback,
                              TaskEditorViewModel& editor, double start) {
            starts << start;
            return std::make_unique<MPlayerViewModel>(*pool, url, fallback, &editor, MPlayerPlace::quickPlayer, false,
                                                      start);
        };
        // The window's own close runs the sequence again, as the real one does.
        s.openWindow = [this](QuickPlayControlViewModels&) -> QObject* {
            steps << QStringLiteral("open");
            window = new QObject;
            return window;
        };
        s.bringToFront = [this](QObject*) { steps << QStringLiteral("front"); };
        s.closeWindow = [this](QObject* w) {
            steps << QStringLiteral("close window");
            bundle->closeQuickPreview(false);
            delete w;
        };
        s.stopPlayer = [this](MPlayerViewModel&) { ++stops; };
        s.release = [this](QuickPlayControlViewModels&) { ++releases; };
        s.trackOnce = [this](const QString& event) { steps << event; };
        return s;
    }
    void makeBundle() { bundle = std::make_unique<QuickPlayControlViewModels>(quickServices(), project.projectId); }
    // Plays the tone up to about the second given, then pauses.
    void playTo(double seconds) {
        MPlayerViewModel& player = *bundle->playerViewModel();
        player.openMedia(QUrl::fromLocalFile(tone));
        ASSERT_TRUE(QTest::qWaitFor([&] { return player.player().mpv().fileLoaded; }, 30000));
        player.player().seekToSeconds(seconds);
        ASSERT_TRUE(QTest::qWaitFor([&] { return std::abs(player.current().second() - seconds) < 0.3; }, 30000));
    }

    MediaFixtures clips;
    QTemporaryDir watchLater;
    FakeInhibitor inhibitor;
    std::unique_ptr<SleepPreventer> sleep;
    std::unique_ptr<PlayerPool> pool;
    QString tone;
    TranslatingNeighbours translation;
    std::unique_ptr<QuickPlayControlViewModels> bundle;
    QObject* window = nullptr;
    QStringList steps;
    QList<double> starts;
    int stops = 0;
    int releases = 0;
};

TEST_F(QuickPreviewTest, CloseSavesStopsAndReleasesOnceAndTheNextResumes) {
    makeBundle();
    bundle->showQuickPreviewWin();
    EXPECT_EQ(steps, (QStringList{"open", "front", "Quick Preview"}));
    playTo(1.5);
    QStringList sequence;
    QObject::connect(bundle.get(), &QuickPlayControlViewModels::closeStep,
                     [&sequence](const QString& step) { sequence << step; });

    // The player's close control: the window closes first and comes back in.
    bundle->closeQuickPreview(true);
    EXPECT_EQ(sequence, (QStringList{"position", "window", "translation", "player", "release", "handedBack"}));
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(translation.calls.contains("interrupt")) << "the running translation is stopped";
    EXPECT_FALSE(translation.running);
    EXPECT_EQ(bundle->taskEditorViewModel(), nullptr) << "the editor model, and its translation, let go";
    EXPECT_EQ(bundle->playerViewModel()->taskEditorViewModel(), nullptr) << "the player reports to it no more";
    EXPECT_EQ(bundle->quickPreviewWin(), nullptr);
    const auto saved = ObjectStore::object<RProject>(project.projectId)->playerSecond;
    ASSERT_TRUE(saved);
    EXPECT_NEAR(*saved, 1.5, 0.3);

    // Two closes in a row do nothing more; nor does a late show.
    bundle->closeQuickPreview(true);
    bundle->closeQuickPreview(false);
    bundle->showQuickPreviewWin();
    EXPECT_EQ(sequence.size(), 6);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(steps.count("open"), 1);

    // The next quick player of the project starts there.
    bundle.reset();
    makeBundle();
    ASSERT_EQ(starts.size(), 2);
    EXPECT_EQ(starts.first(), 0) << "never previewed: from the start";
    EXPECT_NEAR(starts.last(), *saved, 1e-9);
}

// A project whose editor shows its video in the floating preview: the quick
// preview opens no floating preview of its own.
// The pause a load sets is heard as an event, so a resume or a seek made as
// the file loads can come before it: the first pause then leaves the player
// where it was sent instead of taking it back to the start.
TEST_F(QuickPreviewTest, AFirstPauseHeardAfterASeekLeavesThePlayerWhereItWasSent) {
    makeBundle();
    bundle->showQuickPreviewWin();
    playTo(1.5);
    MPlayerViewModel& player = *bundle->playerViewModel();
    player.player().isFirstTimeInitPlayer = true; // its first pause not heard yet
    player.updatePlayState(true);
    EXPECT_FALSE(QTest::qWaitFor([&] { return player.current().second() < 0.5; }, 1500))
        << "the player went back to " << player.current().second();
    bundle->closeQuickPreview(true);
}

TEST_F(QuickPreviewTest, AStoredFloatingPreviewIsNotOpenedByTheQuickPreview) {
    updateProject([](RProject& p) { p.floatingWin = true; });
    makeBundle();
    EXPECT_TRUE(bundle->projectEditorViewModel().isFloatPreviewWindow());
    bundle->showQuickPreviewWin();
    EXPECT_FALSE(bundle->projectEditorViewModel().isFloatPreviewWindow());
    clock.advance(1000);
    EXPECT_TRUE(projectPort.windows.isEmpty());
    bundle->closeQuickPreview(true);
}

TEST_F(QuickPreviewTest, ClosingFromTheWindowDoesNotCloseItAgain) {
    makeBundle();
    bundle->showQuickPreviewWin();
    QStringList sequence;
    QObject::connect(bundle.get(), &QuickPlayControlViewModels::closeStep,
                     [&sequence](const QString& step) { sequence << step; });
    bundle->closeQuickPreview(false);
    EXPECT_EQ(sequence, (QStringList{"position", "translation", "player", "release", "handedBack"}));
    EXPECT_FALSE(steps.contains("close window"));
    EXPECT_EQ(stops, 1);
    delete window;
}

TEST_F(QuickPreviewTest, AProjectThatIsGoneOrWhoseMediaIsGoneMakesNoBundle) {
    struct Case {
        std::function<void()> change;
        QString projectId;
    };
    const QList<Case> cases{
        {[] {}, QStringLiteral("no such project")},
        {[this] { updateProject([](RProject& p) { p.fileUrl = QUrl::fromLocalFile("/gone/x.mp4").toString(); }); },
         project.projectId},
    };
    for (const Case& c : cases) {
        c.change();
        try {
            QuickPlayControlViewModels made(quickServices(), c.projectId);
            ADD_FAILURE() << c.projectId.toStdString();
        } catch (const DomainError& error) {
            EXPECT_FALSE(error.localizedDescription().isEmpty()) << c.projectId.toStdString();
        }
    }
    EXPECT_TRUE(starts.isEmpty());
}

MPVTrackList tracks(MPVTrack::TrackType type, int count) {
    MPVTrackList list;
    for (int i = 1; i <= count; ++i)
        list << std::make_shared<MPVTrack>(i, type, false, false, i == 1, false);
    return list;
}

TEST_F(QuickPreviewTest, TheFloatingBarOffersWhatTheMediaHas) {
    makeBundle();
    MPlayerViewModel& player = *bundle->playerViewModel();
    TaskEditorViewModel& editor = *bundle->taskEditorViewModel();
    SettingsStore::write(SettingsKey::quick_player_show_delay_option, false);
    QuickPlayerControlFloatingView bar(player, editor);
    EXPECT_EQ(bar.width(), QuickPlayerControlFloatingView::kWidth);
    EXPECT_TRUE(bar.audioRow()->isHidden()) << "one audio track or none: no choice";
    EXPECT_TRUE(bar.subtitleRow()->isHidden());
    EXPECT_TRUE(bar.delayRow()->isHidden());

    player.setAudioChannels(tracks(MPVTrack::TrackType::audio, 2));
    player.setSubTracks(tracks(MPVTrack::TrackType::sub, 2));
    EXPECT_FALSE(bar.audioRow()->isHidden());
    EXPECT_EQ(bar.audioChoice()->buttons().size(), 2);
    // Two tracks: segments of the editor's subtitles and both; three: a menu.
    EXPECT_EQ(bar.subtitleSegments()->buttons().size(), 3);
    EXPECT_TRUE(bar.subtitleMenu()->isHidden());
    player.setSubTracks(tracks(MPVTrack::TrackType::sub, 3));
    EXPECT_FALSE(bar.subtitleMenu()->isHidden());
    EXPECT_EQ(bar.subtitleMenu()->count(), 4);

    // The sliders' ends, and the speed the slider gives the editor.
    EXPECT_EQ(bar.scaleSlider()->minimum(), 5);
    EXPECT_EQ(bar.scaleSlider()->maximum(), 20);
    EXPECT_EQ(bar.speedSlider()->minimum(), 1);
    EXPECT_EQ(bar.speedSlider()->maximum(), 40);
    bar.speedSlider()->setValue(15);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor.currentSpeed == 1.5; }, 15000));
    EXPECT_EQ(bar.speedValue()->text(), QStringLiteral("1.5"));

    // The context menu shows the delay row, which moves in twentieths.
    std::unique_ptr<QMenu> menu(bar.makeContextMenu(nullptr));
    QAction* delay = menu->findChild<QAction*>(QStringLiteral("floatingShowDelay"));
    ASSERT_TRUE(delay);
    delay->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bar.delayRow()->isHidden(); }, 15000));
    bar.delaySlider()->setValue(5);
    EXPECT_DOUBLE_EQ(SettingsStore::read(SettingsKey::previewer_subtitle_delay), 0.25);
    SettingsStore::write(SettingsKey::previewer_subtitle_delay, 0.0);
    SettingsStore::write(SettingsKey::quick_player_show_delay_option, false);

    // Its close button hides it.
    editor.setQuickPreviewWindowFloatingControlBox(true);
    bar.closeButton()->click();
    EXPECT_FALSE(editor.isQuickPreviewWindowFloatingControlBox());
}

TEST_F(QuickPreviewTest, TheWindowsKeysAndItsControlBar) {
    makeBundle();
    QuickPreviewServices services;
    QStringList sizes;
    services.stepSubtitleSize = [&sizes](bool bigger) { sizes << (bigger ? "+" : "-"); };
    auto* win = new QuickPreviewWin(*bundle, services);
    window = win;
    win->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(win, kWindowWaitMs));
    TaskEditorViewModel& editor = *bundle->taskEditorViewModel();
    QuickMPVPlayerView* view = win->content()->playerView();

    // F and Esc close the floating bar before they switch full screen.
    editor.setQuickPreviewWindowFloatingControlBox(true);
    ASSERT_TRUE(view->floatingBox());
    EXPECT_TRUE(win->handleKeyDown(Qt::Key_Escape, Qt::NoModifier));
    EXPECT_FALSE(editor.isQuickPreviewWindowFloatingControlBox());
    EXPECT_FALSE(win->isInFullScreen());
    EXPECT_TRUE(win->handleKeyDown(Qt::Key_F, Qt::NoModifier));
    EXPECT_TRUE(win->isInFullScreen());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !editor.isQuickPreviewWindowFullScreenTransitioning; }, 15000));
    EXPECT_TRUE(win->handleKeyDown(Qt::Key_F, Qt::NoModifier));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !win->isInFullScreen() && !win->isFullScreenTransitioning(); }, 15000));

    // The editor's flag asks for full screen: every change toggles once.
    editor.setQuickPreviewWindowFullScreen(!editor.isQuickPreviewWindowFullScreen());
    EXPECT_TRUE(win->isInFullScreen());
    editor.setQuickPreviewWindowFullScreen(!editor.isQuickPreviewWindowFullScreen());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !win->isInFullScreen() && !win->isFullScreenTransitioning(); }, 15000));

    // Subtitle size with Ctrl+Shift only; speed with Shift only.
    EXPECT_TRUE(win->handleKeyDown(Qt::Key_Plus, Qt::ShiftModifier | Qt::ControlModifier));
    EXPECT_TRUE(win->handleKeyDown(Qt::Key_Underscore, Qt::ShiftModifier | Qt::ControlModifier));
    EXPECT_FALSE(win->handleKeyDown(Qt::Key_Equal, Qt::ShiftModifier));
    EXPECT_EQ(sizes, (QStringList{"+", "-"}));
    editor.currentSpeed = 1.0;
    EXPECT_TRUE(win->handleKeyDown(Qt::Key_Less, Qt::ShiftModifier));
    EXPECT_DOUBLE_EQ(editor.currentSpeed, 0.95);
    EXPECT_EQ(bundle->playerViewModel()->osdMessage().value_or(QString()), QStringLiteral("0.9"));
    EXPECT_EQ(editor.showToastString, QStringLiteral("🎉 0.9X"));
    EXPECT_FALSE(win->handleKeyDown(Qt::Key_Comma, Qt::NoModifier));

    // While the media plays the bar hides a second after it shows; a click
    // hides it at once, the bottom strip brings it back and keeps it while
    // the mouse is there. The view goes by the state its model has heard
    // (no video output starts here, so the player's report stands in).
    MPlayerViewModel& player = *bundle->playerViewModel();
    emit player.player().playStateSynced(false);
    ASSERT_EQ(player.playState(), MPlayState::playing);
    view->showAndScheduleHide();
    EXPECT_TRUE(view->isControlBarVisible());
    EXPECT_TRUE(view->isHideScheduled());
    view->toggleControlBar();
    EXPECT_FALSE(view->isControlBarVisible());
    EXPECT_FALSE(view->isHideScheduled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->controlBarOffset() == QuickMPVPlayerView::kHideOffset; }, 15000));
    view->hoverEntered();
    EXPECT_TRUE(view->isControlBarVisible());
    EXPECT_FALSE(view->isHideScheduled());
    view->hoverLeft();
    EXPECT_TRUE(view->isHideScheduled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->isControlBarVisible(); }, 15000));

    // Space tells the model of the pause at once, before mpv's event says so:
    // the bar comes back and no hide is left to take it away again.
    view->showAndScheduleHide();
    ASSERT_TRUE(view->isHideScheduled());
    emit player.player().playStateSynced(true);
    ASSERT_FALSE(player.player().info().isPaused);
    EXPECT_TRUE(view->isControlBarVisible());
    EXPECT_FALSE(view->isHideScheduled());
    view->hoverLeft();
    EXPECT_FALSE(view->isHideScheduled());

    // The window's close runs the sequence once.
    win->close();
    EXPECT_TRUE(bundle->isClosed());
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(releases, 1);
}

} // namespace
