// SPDX-License-Identifier: GPL-3.0-or-later
// The quick preview as the application wires it: the options column's Play
// button opens the project's media in a window at the video's aspect with the
// control bar and the floating control bar, its keys work, and closing runs
// the close sequence once: the position saved, the player stopped once, the
// quick player released once and only that one, so a preview reopened at
// once stays, and resumes where the last one stopped.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"
#include "Quillon_Dirivarar/app/FrameCodedVideo.h"
#include "Quillon_Dirivarar/media/MediaFixtures.h"

#include "data/RProject.h"
#include "editor/TaskEditorViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "player/MPVController.h"
#include "player/MPlayerViewModel.h"
#include "player/MpvNames.h"
#include "player/PlayerCore.h"
#include "player/views/QuickPlayerControlBox.h"
#include "player/views/VideoView.h"
#include "playerwin/QuickPlayControlViewModels.h"
#include "playerwin/views/QuickMPVPlayerView.h"
#include "playerwin/views/QuickPlayerControlFloatingView.h"
#include "playerwin/views/QuickPreviewWin.h"
#include "projectlist/views/ProjectArea.h"
#include "projectlist/views/ProjectOptionsColumn.h"
#include "shell/ShellState.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"
#include "support/WindowWait.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

QuickPreviewWin* quickWin() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* win = qobject_cast<QuickPreviewWin*>(widget); win && win->isVisible())
            return win;
    return nullptr;
}

class QuickPreviewLaunchTest : public AppSessionTest {
protected:
    QString addVideoProject(const QString& name) {
        static MediaFixtures media;
        const QString id = addTranscribedProject(name);
        const QString video = media.videoWithTwoAudioStreams(name + QStringLiteral(".mp4"));
        ObjectStore::write([&](WriteTxn& txn) {
            txn.modify<RProject>(id, [&](RProject& p) {
                p.fileName = name + QStringLiteral(".mp4");
                p.fileUrl = QUrl::fromLocalFile(video).toString();
                p.fileSize = QFileInfo(video).size();
                p.videoWidth = 320;
                p.videoHeight = 240;
            });
        });
        chooseInList(id);
        return id;
    }
    // The project list in front, its options column showing the project.
    static void chooseInList(const QString& id) {
        session().mainWindow().showNormal();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&session().mainWindow(), kWindowWaitMs));
        session().mainWindow().tabHost()->setCurrentIndex(0);
        QTest::qWait(300);
        session().shell().setProjectOptionsSidebarShow(true);
        // Chosen in the list, once the list has settled.
        const bool shown = QTest::qWaitFor(
            [&] {
                if (session().projectArea()->optionsColumn()->shownProjectId() == id)
                    return true;
                session().shell().setSelection({id});
                return false;
            },
            3000);
        EXPECT_TRUE(shown);
    }
    static QToolButton* playButton() { return session().projectArea()->optionsColumn()->playButton(); }
    QuickPlayControlViewModels* bundle() {
        return dynamic_cast<QuickPlayControlViewModels*>(session().shell().quickPlayer());
    }
    // A transcribed project of the test's own whose media is the given audio,
    // chosen in the list and opened in the quick preview by its play button.
    QuickPreviewWin* previewAudio(const QString& name, const QString& audio, qint64 lengthMs) {
        const QString id = addTranscribedProject(name);
        ObjectStore::write([&](WriteTxn& txn) {
            txn.modify<RProject>(id, [&](RProject& p) {
                p.fileUrl = QUrl::fromLocalFile(audio).toString();
                p.fileSize = QFileInfo(audio).size();
                p.audioLen = lengthMs;
            });
        });
        chooseInList(id);
        QToolButton* play = playButton();
        EXPECT_TRUE(play);
        if (!play || !QTest::qWaitFor([&] { return play->isVisible() && play->isEnabled(); }, 30000))
            return nullptr;
        // An earlier test's quick player goes first; a press soon after an
        // earlier one is taken as the same press, so it is pressed again a while later.
        EXPECT_TRUE(QTest::qWaitFor([] { return session().shell().quickPlayer() == nullptr; }, 30000))
            << "an earlier quick player stays";
        QElapsedTimer sincePress;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                if (quickWin())
                    return true;
                if (!sincePress.isValid() || sincePress.elapsed() > 2000) {
                    QTest::mouseClick(play, Qt::LeftButton);
                    sincePress.start();
                }
                return false;
            },
            30000))
            << "no quick preview opened";
        return quickWin();
    }
};

TEST_F(QuickPreviewLaunchTest, PlayOpensThePreviewAndClosingRunsOnce) {
    const QString id = addVideoProject(QStringLiteral("quickwalk"));
    QToolButton* play = playButton();
    ASSERT_TRUE(play);
    ProjectOptionsColumn* column = session().projectArea()->optionsColumn();
    ASSERT_TRUE(QTest::qWaitFor([&] { return play->isVisible(); }, 30000))
        << column->isVisible() << " " << play->isVisibleTo(column) << " " << column->shownProjectId().toStdString()
        << " " << session().mainWindow().isVisible();
    ASSERT_TRUE(play->isEnabled());
    QTest::mouseClick(play, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([] { return quickWin() != nullptr; }, 30000));
    QuickPreviewWin* win = quickWin();
    QuickPlayControlViewModels* quick = bundle();
    ASSERT_TRUE(quick);
    MPlayerViewModel* player = quick->playerViewModel();
    ASSERT_TRUE(player);
    EXPECT_EQ(win->windowTitle(), QStringLiteral("quickwalk"));

    // At the video's aspect, with the title allowance, and no smaller than the limits.
    const double ar = 240.0 / 320.0;
    EXPECT_DOUBLE_EQ(win->aspectRate(), ar);
    EXPECT_TRUE(win->isFirstTimeOpen());
    EXPECT_NEAR(win->height(), win->width() * ar + 60, 1.5) << win->width() << "x" << win->height();
    EXPECT_EQ(win->minimumWidth(), 300);
    // The player fills the content.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return std::abs(player->viewWidth() - win->content()->width()) < 1 &&
                   std::abs(player->viewHeight() - win->content()->height()) < 1;
        },
        15000));

    // The control bar, and the floating bar its button opens; F closes that first.
    QuickMPVPlayerView* view = win->content()->playerView();
    ASSERT_TRUE(view->controlBar());
    TaskEditorViewModel* editor = quick->taskEditorViewModel();
    ASSERT_TRUE(editor);
    QTest::mouseClick(view->controlBar()->floatingControlButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->floatingBox() != nullptr; }, 30000));
    EXPECT_EQ(view->floatingBox()->width(), QuickPlayerControlFloatingView::kWidth);
    EXPECT_TRUE(win->handleKeyDown(Qt::Key_F, Qt::NoModifier));
    EXPECT_FALSE(editor->isQuickPreviewWindowFloatingControlBox());
    EXPECT_FALSE(win->isInFullScreen());
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->floatingBox() == nullptr; }, 30000));
    // Then F enters full screen, and leaves it again.
    EXPECT_TRUE(win->handleKeyDown(Qt::Key_F, Qt::NoModifier));
    ASSERT_TRUE(QTest::qWaitFor([&] { return win->isFullScreen() && !win->isFullScreenTransitioning(); }, 30000));
    EXPECT_TRUE(win->isInFullScreen());
    EXPECT_TRUE(win->handleKeyDown(Qt::Key_Escape, Qt::NoModifier));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !win->isInFullScreen() && !win->isFullScreenTransitioning(); }, 30000));
    EXPECT_FALSE(editor->isQuickPreviewWindowFullScreenTransitioning);
    // Speed steps through the editor's list.
    const double speed = editor->currentSpeed;
    EXPECT_TRUE(win->handleKeyDown(Qt::Key_Greater, Qt::ShiftModifier));
    EXPECT_GT(editor->currentSpeed, speed);
    EXPECT_FALSE(win->handleKeyDown(Qt::Key_Period, Qt::NoModifier));

    // Space pauses; the control bar then stays, without a timer. The load
    // pauses the player and the preview's autoplay resumes it a moment later:
    // Space comes after that (what the events have told so far may lag), or
    // not at all where a slow machine has played the short media to its end.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return player->duration().second() > 0 &&
                   (!player->player().isPausedNow() || player->player().mpv().getFlag(MpvName::eofReached));
        },
        30000));
    if (!player->player().isPausedNow()) {
        EXPECT_TRUE(win->handleKeyDown(Qt::Key_Space, Qt::NoModifier));
    }
    // The first pause the view model hears of takes the player back to the
    // start; the seek below comes after it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return player->player().info().isPaused && player->playState() == MPlayState::paused &&
                   !player->player().isFirstTimeInitPlayer;
        },
        30000));
    // Somewhere into the media (paused, so a slow machine does not play the
    // four seconds to their end), then closed from the video's menu.
    player->player().seekToSeconds(2.0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return player->current().second() > 1.5; }, 30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->isControlBarVisible(); }, 30000));
    // The pause reaches the view through the player's queued state; once it
    // has, no hide stays scheduled and the bar stays.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view->isHideScheduled(); }, 30000));
    EXPECT_TRUE(view->isControlBarVisible());
    // The connections go with the test: the shell and the models outlive it,
    // and a later signal must not write into this test's gone locals.
    QObject listening;
    QStringList steps;
    QObject::connect(quick, &QuickPlayControlViewModels::closeStep, &listening,
                     [&steps](const QString& s) { steps << s; });
    int released = 0;
    QObject::connect(&session().shell(), &ShellState::changed, &listening,
                     [&released, quick, this] { released += session().shell().quickPlayer() != quick ? 1 : 0; });
    std::unique_ptr<QMenu> menu(view->makeContextMenu(nullptr));
    QAction* close = menu->findChild<QAction*>(QStringLiteral("quickPreviewClose"));
    ASSERT_TRUE(close);
    close->trigger();
    ASSERT_TRUE(QTest::qWaitFor([] { return quickWin() == nullptr; }, 30000));
    // The window's own close came back in while the first run closed it: once.
    EXPECT_EQ(steps, (QStringList{"position", "window", "translation", "player", "release", "handedBack"}));
    EXPECT_EQ(quick->playerStopCount(), 1);
    EXPECT_TRUE(quick->isClosed());
    EXPECT_EQ(session().shell().quickPlayer(), nullptr);
    const auto saved = ObjectStore::object<RProject>(id)->playerSecond;
    ASSERT_TRUE(saved);
    EXPECT_GT(*saved, 1.5);
    // A second close does nothing more.
    quick->closeQuickPreview(true);
    EXPECT_EQ(quick->playerStopCount(), 1);
    EXPECT_EQ(steps.size(), 6);
    EXPECT_EQ(released, 1);

    // Reopened at once (within the tenth of a second the closed one is
    // still held): the new one stays, and starts where the last stopped.
    QTest::qWait(1000 - 100); // past the double-click guard of the last Play
    QTest::mouseClick(play, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([] { return quickWin() != nullptr; }, 30000));
    QuickPlayControlViewModels* again = bundle();
    ASSERT_TRUE(again);
    EXPECT_NE(again, quick);
    QTest::qWait(300);
    EXPECT_EQ(bundle(), again);
    ASSERT_TRUE(quickWin());
    EXPECT_FALSE(quickWin()->isFirstTimeOpen()) << "the frame is kept per project";
    EXPECT_NEAR(again->playerViewModel()->initPlaySeconds, *saved, 1e-9);
    // Closed by its window's own close button: the sequence runs once.
    quickWin()->close();
    ASSERT_TRUE(QTest::qWaitFor([] { return quickWin() == nullptr; }, 30000));
    EXPECT_EQ(again->playerStopCount(), 1);
    EXPECT_TRUE(again->isClosed());
}

// Audio-only media shows its cover and keeps the control bar, with its time
// and position, while it plays: there is no picture it would make room for.
TEST_F(QuickPreviewLaunchTest, AudioKeepsItsTimeAndPositionInSightWhilePlaying) {
    QuickPreviewWin* win =
        previewAudio(QStringLiteral("quick audio"), makeTone(QStringLiteral("quick audio long.m4a"), 30.0), 30000);
    ASSERT_TRUE(win);
    MPlayerViewModel* player = bundle()->playerViewModel();
    ASSERT_TRUE(player);
    QuickMPVPlayerView* view = win->content()->playerView();
    // Playing past the second after which a video's bar slides away.
    ASSERT_TRUE(QTest::qWaitFor([&] { return player->current().second() > 2.0; }, 30000))
        << "waited for the audio to play two seconds; at " << player->current().second();
    EXPECT_TRUE(view->showsCover());
    EXPECT_FALSE(player->player().info().isPaused);
    EXPECT_TRUE(view->isControlBarVisible());
    EXPECT_EQ(view->controlBarOffset(), 0);
    EXPECT_FALSE(player->durationText().isEmpty());
    // A click on the cover leaves it too.
    view->toggleControlBar();
    EXPECT_TRUE(view->isControlBarVisible());
    win->close();
    ASSERT_TRUE(QTest::qWaitFor([] { return quickWin() == nullptr; }, 30000));
}

// A drag of the control bar's handle over twenty minutes of audio: the
// player's report of an earlier step of the drag lands after the person
// moved on (exact seeks in a long file land late); the release seeks to
// where the handle was left, and the handle and the clock then agree.
TEST_F(QuickPreviewLaunchTest, ADraggedHandleOfALongFileLandsWhereItWasDropped) {
    static MediaFixtures media;
    QuickPreviewWin* win = previewAudio(QStringLiteral("quick twenty"),
                                        media.tone(QStringLiteral("quick twenty d'été.m4a"), 1200, 8000), 1200000);
    ASSERT_TRUE(win);
    MPlayerViewModel* player = bundle()->playerViewModel();
    ASSERT_TRUE(player);
    ASSERT_TRUE(QTest::qWaitFor([&] { return player->current().second() > 0.5; }, 30000));
    auto* bar = win->findChild<QuickPlayerControlBox*>();
    ASSERT_TRUE(bar);
    auto* slider = bar->findChild<QSlider*>();
    ASSERT_TRUE(slider);
    const int steps = slider->maximum();
    // As a drag does it: pressed, moved half-way, then on; a report of the
    // first step lands; released.
    slider->setSliderDown(true);
    slider->setValue(steps / 2);
    slider->setValue(steps * 86 / 100);
    player->setPercentage(50.0);
    slider->setSliderDown(false);
    const double dropped = 1200.0 * 0.86;
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(player->current().second() - dropped) < 5.0; }, 15000))
        << "at " << player->current().second() << " s, dropped at " << dropped << " s";
    // The handle shows where the clock is.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const double shown = 1200.0 * double(slider->value()) / double(steps);
            return std::abs(shown - player->current().second()) < 5.0;
        },
        5000))
        << "handle at " << 1200.0 * double(slider->value()) / double(steps) << " s, clock at "
        << player->current().second() << " s";
    win->close();
    ASSERT_TRUE(QTest::qWaitFor([] { return quickWin() == nullptr; }, 30000));
}

// A click on the control bar's position bar of a three-minute video, as a
// person clicks where they want to go, once the bar has laid itself out for
// the media's length: the slider spans exactly the room between the two
// time labels, and the player lands at the place clicked (it had landed at
// 0.83 of it, the slider reaching under the labels after they grew), on the
// frame shown at that time, read off the picture (its frames show their
// number); the Right key's five seconds on land on their frame too.
TEST_F(QuickPreviewLaunchTest, AClickOnThePositionBarLandsWhereItWasClicked) {
    static MediaFixtures media;
    constexpr int fps = 25;
    const QString video = FrameCodedVideo::make(media, QStringLiteral("quick click d'été.mp4"), 180, fps);
    QuickPreviewWin* win = previewAudio(QStringLiteral("quick click"), video, 180000);
    ASSERT_TRUE(win);
    MPlayerViewModel* player = bundle()->playerViewModel();
    ASSERT_TRUE(player);
    ASSERT_TRUE(QTest::qWaitFor([&] { return player->current().second() > 0.3; }, 30000));
    auto* bar = win->findChild<QuickPlayerControlBox*>();
    auto* view = win->findChild<VideoView*>();
    ASSERT_TRUE(bar && view);
    auto* slider = bar->findChild<QSlider*>();
    ASSERT_TRUE(slider && slider->parentWidget());
    QWidget* room = slider->parentWidget();
    // The labels take the media's length; the bar lays itself out again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return slider->geometry() == room->rect() && room->width() > 100; }, 10000))
        << "slider " << slider->width() << " px in a room of " << room->width() << " px";
    if (!player->player().isPausedNow())
        player->player().togglePause();
    ASSERT_TRUE(QTest::qWaitFor([&] { return player->player().info().isPaused; }, 10000));
    std::optional<int> shown;
    const auto landsOnTheFrameOf = [&](double asked) {
        const int wanted = FrameCodedVideo::frameAt(asked, fps);
        return QTest::qWaitFor(
                   [&] {
                       shown = FrameCodedVideo::read(FrameCodedVideo::pictureIn(view->grabFramebuffer()));
                       return !player->player().info().isSeeking && shown == wanted;
                   },
                   15000)
                   ? testing::AssertionSuccess()
                   : testing::AssertionFailure()
                         << "shows frame " << (shown ? std::to_string(*shown) : std::string("(none)")) << ", asked for "
                         << wanted << " at " << asked << " s";
    };
    for (const double place : {0.25, 0.75}) {
        SCOPED_TRACE(place);
        clickSliderAt(slider, place, room);
        const double asked = double(slider->value()) / slider->maximum() * 180.0;
        const double wanted = 180.0 * place;
        EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(player->current().second() - wanted) < 3.0; }, 15000))
            << "at " << player->current().second() << " s, clicked at " << wanted << " s";
        EXPECT_TRUE(landsOnTheFrameOf(asked));
    }
    const double from = player->current().second();
    win->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return win->isActiveWindow(); }, 10000));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : win, Qt::Key_Right);
    EXPECT_TRUE(landsOnTheFrameOf(from + 5)) << "the Right key";
    win->close();
    ASSERT_TRUE(QTest::qWaitFor([] { return quickWin() == nullptr; }, 30000));
}

// Media of an hour or more: its position reads in the form of its length,
// hours and all ("0:00:03" beside "1:01:40"), in the control bar's two labels.
TEST_F(QuickPreviewLaunchTest, TheTimesOfALongMediaReadInOneForm) {
    static MediaFixtures media;
    QuickPreviewWin* win =
        previewAudio(QStringLiteral("quick hour"), media.tone(QStringLiteral("quick hour.m4a"), 3700, 8000), 3700000);
    ASSERT_TRUE(win);
    MPlayerViewModel* player = bundle()->playerViewModel();
    ASSERT_TRUE(player);
    ASSERT_TRUE(QTest::qWaitFor([&] { return player->current().second() > 1.0; }, 30000))
        << "waited for the audio to play a second; at " << player->current().second();
    EXPECT_EQ(player->durationText(), QStringLiteral("1:01:40"));
    EXPECT_TRUE(player->currentText().startsWith(QStringLiteral("0:00:"))) << player->currentText().toStdString();
    auto* bar = win->findChild<QuickPlayerControlBox*>();
    ASSERT_TRUE(bar);
    QStringList shown;
    for (const QLabel* label : bar->findChildren<QLabel*>())
        shown << label->text();
    EXPECT_TRUE(shown.contains(QStringLiteral("1:01:40"))) << shown.join(u'|').toStdString();
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const QString& text) {
        return text.startsWith(QStringLiteral("0:00:"));
    })) << shown.join(u'|').toStdString();
    win->close();
    ASSERT_TRUE(QTest::qWaitFor([] { return quickWin() == nullptr; }, 30000));
}

TEST_F(QuickPreviewLaunchTest, AProjectWhoseMediaIsGoneOpensNoWindow) {
    const QString id = addVideoProject(QStringLiteral("quickgone"));
    ObjectStore::write([&](WriteTxn& txn) {
        txn.modify<RProject>(id, [](RProject& p) {
            p.fileUrl = QUrl::fromLocalFile(QStringLiteral("/nonexistent/quickgone.mp4")).toString();
        });
    });
    QTest::qWait(1100);
    ModalCloser closer(true);
    session().shell().quickPlayProjectVideo(*ObjectStore::object<RProject>(id));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !closer.seen().isEmpty(); }, 15000)) << "the user is told";
    EXPECT_EQ(quickWin(), nullptr);
    EXPECT_EQ(session().shell().quickPlayer(), nullptr);
}

} // namespace
