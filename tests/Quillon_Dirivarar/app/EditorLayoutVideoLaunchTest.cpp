// SPDX-License-Identifier: GPL-3.0-or-later
// The project editor's video through its layout changes, as the application
// wires it: a camera-like video plays while the window toolbar switches
// between the stacked and the side by side layouts, the preview is hidden and
// shown, the window goes full screen and back, and the editor moves into a
// window of its own and back into its tab. After each change the video's time
// moves on and its view draws frames of the picture; paused, it keeps its frame.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"
#include "Quillon_Dirivarar/media/MediaFixtures.h"
#include "support/ImageColours.h"

#include "app/AppEditorWin.h"
#include "data/RProject.h"
#include "data/RTask.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/ProjectEditorViewModel.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "platform/objectstore/ObjectStore.h"
#include "player/MPVController.h"
#include "player/MPlayerViewModel.h"
#include "player/MpvNames.h"
#include "player/PlayerCore.h"
#include "player/views/VideoView.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QToolBar>

#include <functional>
#include <string>
#include <vector>

namespace {

// Walks one playing video through a table of layout changes, then through a move to another window
// and back, and last through a change while paused. The editor, player and view are looked up once
// and used to the end, so the walk also relies on the same objects surviving each change. After
// each change made during playback, playsOn compares the player's clock and the view's frame count
// with values taken at its start. The steps build on one another, so their order matters. This
// lookup searches all widgets, not just top-level ones, because the editor sits inside the main
// window's tab.
ProjectEditorWin* shownEditorWin() {
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* win = qobject_cast<ProjectEditorWin*>(widget))
            return win;
    return nullptr;
}

// Matches on the object name, not the visible text. An unknown name gives null, so the caller
// asserts its entries before using them.
QAction* toolbarEntry(ProjectEditorWin& win, const char* name) {
    for (QAction* action : win.toolbar()->actions())
        if (action->objectName() == QLatin1String(name))
            return action;
    return nullptr;
}

class EditorLayoutVideoLaunchTest : public AppSessionTest {};

TEST_F(EditorLayoutVideoLaunchTest, TheVideoPlaysOnThroughEveryLayoutChange) {
    static MediaFixtures media;
    const QString id = addTranscribedProject(QStringLiteral("layoutwalk"));
    const QString video = media.userVideo(QStringLiteral("layout.mp4"));
    // The project has to point at the video before it is read back below, since open() receives
    // that copy.
    ObjectStore::write([&](WriteTxn& txn) {
        txn.modify<RProject>(id, [&](RProject& p) {
            p.fileName = QStringLiteral("layout.mp4");
            p.fileUrl = QUrl::fromLocalFile(video).toString();
            p.audioLen = 60000;
        });
    });
    const auto project = ObjectStore::object<RProject>(id);
    const auto task = ObjectStore::object<RTask>(id + QStringLiteral("-task"));
    ASSERT_TRUE(project && task);
    session().editors().open(*project, *task, false, std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([] { return shownEditorWin() != nullptr; }, 30000));
    ProjectEditorWin* editorWin = shownEditorWin();
    TaskEditorViewModel& editor = *editorWin->session().taskEditor();
    MPlayerViewModel* player = editorWin->session().projectEditor().player();
    ASSERT_TRUE(player);
    PlayerCore& core = player->player();
    VideoView* view = editorWin->findChild<VideoView*>();
    ASSERT_TRUE(view);
    // A known aspect rate and a first drawn frame show that the video has loaded, so the later
    // checks measure the layout changes and not the start-up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return player->aspectRate > 0 && view->renderedFrames() > 0; }, 20000));
    // togglePause flips the state, so calling it on a video that already plays would stop it.
    if (core.isPausedNow())
        core.togglePause();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !core.info().isPaused; }, 30000));

    // The time moves on by a second and, where the preview shows, the view
    // draws new frames of the picture in the editor's window.
    auto playsOn = [&](const std::string& step, bool shown) {
        SCOPED_TRACE(step);
        // Both baselines are taken after the layout change, so progress made before it doesn't
        // count. From 4.0 s and 120 frames, a shown preview has to pass 5.0 s and reach at least
        // 131 frames; a hidden one only has to pass 5.0 s.
        const double from = core.mpv().getDouble(MpvName::timePos);
        const int frames = view->renderedFrames();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return core.mpv().getDouble(MpvName::timePos) > from + 1.0 &&
                       (!shown || view->renderedFrames() > frames + 10);
            },
            15000))
            << "time " << from << " -> " << core.mpv().getDouble(MpvName::timePos) << ", frames " << frames << " -> "
            << view->renderedFrames();
        EXPECT_FALSE(core.info().isPaused);
        // A hidden preview has no picture to check, so only the clock and the pause state count
        // for it.
        if (!shown) {
            EXPECT_FALSE(view->isVisible());
            return;
        }
        EXPECT_TRUE(view->isVisible());
        // Catches a view left behind in the old window when the editor moves to another one.
        EXPECT_EQ(view->window(), editorWin->window());
        EXPECT_TRUE(view->hasRenderContext());
        // Frames may be counted while the area stays black, so the picture itself is sampled: a
        // single flat colour can't give more than 8 colours.
        EXPECT_TRUE(QTest::qWaitFor([&] { return coarseColourCount(view->grabFramebuffer()) > 8; }, 30000))
            << "the view shows the picture, not a black area";
    };
    playsOn("opened", true);

    QAction* up = toolbarEntry(*editorWin, "editorUpPreview");
    QAction* left = toolbarEntry(*editorWin, "editorLeftPreview");
    QAction* right = toolbarEntry(*editorWin, "editorRightPreview");
    QAction* ownWindow = toolbarEntry(*editorWin, "editorToNewWindow");
    ASSERT_TRUE(up && left && right && ownWindow);
    ASSERT_EQ(editor.projectEditorLayout(), EditorLayout::hstackLeft) << "a new editor's layout";
    ASSERT_TRUE(editor.projectShowPreview);
    // Remembered before the move, to tell the editor's own window from the tab's and to recognise
    // the return.
    QWidget* tabWindow = editorWin->window();
    struct Step {
        const char* name;
        std::function<void()> act;
        EditorLayout layout;
        bool shown;
    };
    // Each entry starts from the layout the one before it left. Triggering the entry of the
    // current layout toggles the preview, while another entry switches the layout: from
    // hstackLeft, "up" gives vstack shown, a second "up" hides the preview and a third shows it
    // again. Leaving full screen returns to vstack, the layout it was entered from. The last step
    // goes back to hstackLeft, which the paused check at the end needs.
    const std::vector<Step> steps = {
        {"stacked", [&] { up->trigger(); }, EditorLayout::vstack, true},
        {"stacked, preview hidden", [&] { up->trigger(); }, EditorLayout::vstack, false},
        {"stacked, preview shown again", [&] { up->trigger(); }, EditorLayout::vstack, true},
        {"preview left of the table", [&] { left->trigger(); }, EditorLayout::hstackLeft, true},
        {"preview left, hidden", [&] { left->trigger(); }, EditorLayout::hstackLeft, false},
        {"preview left, shown again", [&] { left->trigger(); }, EditorLayout::hstackLeft, true},
        {"preview right of the table", [&] { right->trigger(); }, EditorLayout::hstack, true},
        {"stacked from the right", [&] { up->trigger(); }, EditorLayout::vstack, true},
        {"full screen", [&] { editor.toggleFullScreenLayout(); }, EditorLayout::largeSizePreview, true},
        {"full screen left", [&] { editor.toggleFullScreenLayout(); }, EditorLayout::vstack, true},
        {"back to the side", [&] { left->trigger(); }, EditorLayout::hstackLeft, true},
    };
    for (const Step& step : steps) {
        step.act();
        // Stops the walk on failure, because the later steps would start from the wrong layout.
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor.projectEditorLayout() == step.layout; }, 30000)) << step.name;
        playsOn(step.name, step.shown);
        EXPECT_EQ(editorWin->isFullScreen(), step.layout == EditorLayout::largeSizePreview) << step.name;
    }

    // The editor in a window of its own and back in its tab.
    ownWindow->trigger();
    // The same toolbar entry moves the editor out and back, so the window is compared each time to
    // see which way it went.
    ASSERT_TRUE(QTest::qWaitFor([&] { return editorWin->window() != tabWindow && editorWin->isVisible(); }, 30000));
    playsOn("a window of its own", true);
    ownWindow->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return editorWin->window() == tabWindow && editorWin->isVisible(); }, 30000));
    playsOn("back in the tab", true);

    // Paused, a layout change keeps the paused frame and its time.
    core.togglePause();
    ASSERT_TRUE(QTest::qWaitFor([&] { return core.info().isPaused; }, 30000));
    // Gives the clock time to settle after the pause is reported, so pausedAt isn't read while it
    // may still move.
    QTest::qWait(500);
    const double pausedAt = core.mpv().getDouble(MpvName::timePos);
    // The layout is hstackLeft here, so this switches to vstack. Had it been vstack already, the
    // same entry would have hidden the preview.
    up->trigger();
    ASSERT_EQ(editor.projectEditorLayout(), EditorLayout::vstack);
    // No run of new frames is expected while paused, so the picture's colours are checked instead
    // of the frame count.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return view->isVisible() && coarseColourCount(view->grabFramebuffer()) > 8; }, 30000))
        << "the paused frame is drawn in the stacked layout";
    EXPECT_TRUE(core.info().isPaused);
    // The margin of 0.01 s leaves no room for playback that resumed briefly or for a jump to
    // another time.
    EXPECT_NEAR(core.mpv().getDouble(MpvName::timePos), pausedAt, 0.01);
}

} // namespace
