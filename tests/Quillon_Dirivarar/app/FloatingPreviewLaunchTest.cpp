// SPDX-License-Identifier: GPL-3.0-or-later
// The project editor's floating preview as the application wires it: the
// window's toolbar entry opens an always-on-top window holding the editor's
// video, a resize keeps the video's aspect above the control band, the
// smallest preview and Esc work, and the video returns to the editor.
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
#include "player/MPlayerViewModel.h"
#include "player/PlayerCore.h"
#include "player/views/VideoView.h"
#include "playerwin/views/FloatingPreviewWin.h"
#include "playerwin/views/MPVPlayerView.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QToolBar>

#include <cmath>

namespace {

ProjectEditorWin* previewEditorWin() {
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* win = qobject_cast<ProjectEditorWin*>(widget))
            return win;
    return nullptr;
}

FloatingPreviewWin* floatingWin() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* win = qobject_cast<FloatingPreviewWin*>(widget); win && win->isVisible())
            return win;
    return nullptr;
}

class FloatingPreviewLaunchTest : public AppSessionTest {};

TEST_F(FloatingPreviewLaunchTest, OpensKeepsTheAspectAndGivesTheVideoBack) {
    static MediaFixtures media;
    const QString id = addTranscribedProject(QStringLiteral("floatwalk"));
    const QString video = media.videoWithTwoAudioStreams(QStringLiteral("float.mp4"));
    ObjectStore::write([&](WriteTxn& txn) {
        txn.modify<RProject>(id, [&](RProject& p) {
            p.fileName = QStringLiteral("float.mp4");
            p.fileUrl = QUrl::fromLocalFile(video).toString();
        });
    });
    const auto project = ObjectStore::object<RProject>(id);
    const auto task = ObjectStore::object<RTask>(id + QStringLiteral("-task"));
    ASSERT_TRUE(project && task);
    session().editors().open(*project, *task, false, std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([] { return previewEditorWin() != nullptr; }, 30000));
    ProjectEditorWin* editorWin = previewEditorWin();
    ProjectEditorViewModel& projectEditor = editorWin->session().projectEditor();
    MPlayerViewModel* player = projectEditor.player();
    ASSERT_TRUE(player);
    ASSERT_TRUE(QTest::qWaitFor([player] { return player->aspectRate > 0; }, 30000));
    // Paused on its first frame, as an editor opens.
    PlayerCore& core = player->player();
    if (!core.isPausedNow())
        core.togglePause();
    ASSERT_TRUE(QTest::qWaitFor([&] { return core.info().isPaused; }, 30000));

    QAction* entry = nullptr;
    for (QAction* action : editorWin->toolbar()->actions())
        if (action->objectName() == QLatin1String("editorFloatPreview"))
            entry = action;
    ASSERT_TRUE(entry);
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    ASSERT_TRUE(QTest::qWaitFor([] { return floatingWin() != nullptr; }, 30000));
    FloatingPreviewWin* win = floatingWin();
    EXPECT_TRUE(win->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(win->windowTitle(), QStringLiteral("float"));
    EXPECT_TRUE(projectEditor.isFloatPreviewWindow());
    EXPECT_TRUE(ObjectStore::object<RProject>(id)->floatingWin);

    // The one video view of the player now draws in the floating window.
    VideoView* view = win->findChild<VideoView*>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->window(), win);
    EXPECT_TRUE(QTest::qWaitFor([&] { return coarseColourCount(view->grabFramebuffer()) > 8; }, 30000));

    // A resize is corrected once to the aspect above the 52-point band.
    const double ar = player->aspectRate;
    win->resize(800, 900);
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::abs(win->height() - (800 * ar + 52)) <= 1; }, 30000))
        << win->width() << "x" << win->height();
    EXPECT_EQ(win->width(), 800);
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::abs(player->viewHeight() - 800 * ar) <= 1; }, 30000));

    // The smallest preview, from the video's menu.
    auto* area = win->findChild<MPVPlayerView*>();
    ASSERT_TRUE(area);
    std::unique_ptr<QMenu> menu(area->makeContextMenu(nullptr));
    QAction* mini = menu->findChild<QAction*>(QStringLiteral("videoMiniPreview"));
    ASSERT_TRUE(mini);
    ASSERT_TRUE(mini->isEnabled());
    mini->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return win->width() == 350; }, 30000));
    EXPECT_NEAR(win->height(), 350 * ar + 52, 1);

    // Esc closes it; the video goes back to the editor.
    win->activateWindow();
    // The window's Escape acts once the window manager has made it active.
    EXPECT_TRUE(QTest::qWaitFor([&] { return win->isActiveWindow(); }, 30000));
    QTest::keyClick(win, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([] { return floatingWin() == nullptr; }, 30000));
    EXPECT_FALSE(projectEditor.isFloatPreviewWindow());
    EXPECT_FALSE(ObjectStore::object<RProject>(id)->floatingWin);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->window() == editorWin->window(); }, 30000));
    // Still paused, the editor shows the frame again rather than a black area.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return view->isVisible() && view->hasRenderContext() && coarseColourCount(view->grabFramebuffer()) > 8; },
        30000))
        << "the paused frame is drawn in the editor again";
    EXPECT_TRUE(core.info().isPaused);

    // Reopened, it comes back at the frame it had.
    entry->trigger();
    ASSERT_TRUE(QTest::qWaitFor([] { return floatingWin() != nullptr; }, 30000));
    EXPECT_TRUE(floatingWin()->hasUserManuallySizedWindow());
    EXPECT_EQ(floatingWin()->width(), 350);
    entry->trigger();
    ASSERT_TRUE(QTest::qWaitFor([] { return floatingWin() == nullptr; }, 30000));
}

} // namespace
