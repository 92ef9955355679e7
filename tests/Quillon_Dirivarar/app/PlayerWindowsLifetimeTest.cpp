// SPDX-License-Identifier: GPL-3.0-or-later
// The windows that read a player or an editor's models (the editor's floating
// preview, the options column's quick preview, the snapshot window) never
// outlive what they read: each is opened through the application's wiring,
// its video plays, and then the editor is closed by its tab's close button,
// the project is deleted, the snapshot is switched, or the program quits
// (also while the player's mpv is kept busy and never ends by itself).
// The program lives on (the next case runs in it) and the windows are gone;
// a quit ends the application's loop with 0. Under openbox on a private X
// server, as on a desktop; each quit in a program of its own.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"
#include "Quillon_Dirivarar/media/MediaFixtures.h"
#include "support/BusyMpvScript.h"

#include "app/AppEditorWin.h"
#include "app/AppPipeline.h"
#include "data/RProject.h"
#include "data/RTask.h"
#include "docmodes/SnapshotViewModel.h"
#include "docmodes/views/SnapshotWin.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/ProjectEditorViewModel.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "player/MPlayerViewModel.h"
#include "player/MpvReaper.h"
#include "player/PlayerCore.h"
#include "playerwin/QuickPlayControlViewModels.h"
#include "playerwin/views/FloatingPreviewWin.h"
#include "playerwin/views/QuickPreviewWin.h"
#include "shell/ShellState.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"
#include "velkkit/ProgramQuit.h"
#include "support/WindowWait.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace {

enum class PlayerWindow { floatingPreview, quickPreview, quickPreviewBesideFloating, snapshotWindow };
enum class AfterPlaying { closeEditor, deleteProject, switchSnapshot, quit, quitWhileMpvIsBusy };

struct LifetimeCase {
    PlayerWindow shown;
    AfterPlaying then;
};

std::string lifetimeCaseName(const testing::TestParamInfo<LifetimeCase>& info) {
    std::string name;
    switch (info.param.shown) {
    case PlayerWindow::floatingPreview:
        name = "FloatingPreview";
        break;
    case PlayerWindow::quickPreview:
        name = "QuickPreview";
        break;
    case PlayerWindow::quickPreviewBesideFloating:
        name = "QuickPreviewBesideFloating";
        break;
    case PlayerWindow::snapshotWindow:
        name = "SnapshotWindow";
        break;
    }
    switch (info.param.then) {
    case AfterPlaying::closeEditor:
        return name + "ThenCloseEditor";
    case AfterPlaying::deleteProject:
        return name + "ThenDeleteProject";
    case AfterPlaying::switchSnapshot:
        return name + "ThenSwitchSnapshot";
    case AfterPlaying::quit:
        return name + "ThenQuit";
    case AfterPlaying::quitWhileMpvIsBusy:
        return name + "ThenQuitWhileMpvIsBusy";
    }
    return name;
}

template <class W> QList<W*> topLevelsOf() {
    QList<W*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* win = qobject_cast<W*>(widget))
            found << win;
    return found;
}

// The visible window of that kind that was not among before.
template <class W> W* newTopLevel(const QList<W*>& before) {
    for (W* win : topLevelsOf<W>())
        if (win->isVisible() && !before.contains(win))
            return win;
    return nullptr;
}

ProjectEditorWin* openEditorOf(const QString& projectId) {
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* win = qobject_cast<ProjectEditorWin*>(widget);
            win && win->session().taskEditor() && win->session().projectEditor().project().projectId == projectId)
            return win;
    return nullptr;
}

// Plays the player once its video has loaded, and waits until it plays.
testing::AssertionResult startPlaying(MPlayerViewModel& player) {
    PlayerCore& core = player.player();
    if (!QTest::qWaitFor([&] { return player.aspectRate > 0; }, 30000))
        return testing::AssertionFailure() << "the video never loaded";
    // Asked again while it stays paused: a request that came while the video
    // view moved to another window may be lost with its render context.
    QElapsedTimer asked;
    const bool playing = QTest::qWaitFor(
        [&] {
            if (core.isPausedNow() && (!asked.isValid() || asked.elapsed() > 2000)) {
                core.togglePause();
                asked.start();
            }
            return !core.info().isPaused;
        },
        30000);
    if (!playing)
        return testing::AssertionFailure() << "the player stayed paused";
    return testing::AssertionSuccess();
}

class PlayerWindowsLifetimeTest : public WindowManagerSessionTest, public testing::WithParamInterface<LifetimeCase> {
protected:
    // A video project of its own per case, its editor open in a tab.
    QString addVideoProject() {
        static MediaFixtures media;
        static int made = 0;
        const QString name = QStringLiteral("lifetime %1").arg(++made);
        const QString id = addTranscribedProject(name);
        const QString video = media.videoWithTwoAudioStreams(QStringLiteral("lifetime.mp4"));
        ObjectStore::write([&](WriteTxn& txn) {
            txn.modify<RProject>(id, [&](RProject& p) {
                p.fileName = name + QStringLiteral(".mp4");
                p.fileUrl = QUrl::fromLocalFile(video).toString();
                p.fileSize = QFileInfo(video).size();
                p.videoWidth = 320;
                p.videoHeight = 240;
                p.floatingWin = false;
            });
        });
        return id;
    }

    ProjectEditorWin* openEditor(const QString& id) {
        const auto project = ObjectStore::object<RProject>(id);
        const auto task = ObjectStore::object<RTask>(id + QStringLiteral("-task"));
        EXPECT_TRUE(project && task);
        if (!project || !task)
            return nullptr;
        session().editors().open(*project, *task, false, std::nullopt);
        EXPECT_TRUE(QTest::qWaitFor([&] { return openEditorOf(id) != nullptr; }, 30000)) << "the editor never opened";
        return openEditorOf(id);
    }

    FloatingPreviewWin* openFloatingPreview(ProjectEditorWin& editor) {
        QAction* entry = nullptr;
        for (QAction* action : editor.toolbar()->actions())
            if (action->objectName() == QLatin1String("editorFloatPreview"))
                entry = action;
        EXPECT_TRUE(entry && entry->isEnabled());
        if (!entry)
            return nullptr;
        const auto before = topLevelsOf<FloatingPreviewWin>();
        entry->trigger();
        EXPECT_TRUE(QTest::qWaitFor([&] { return newTopLevel(before) != nullptr; }, 30000))
            << "the floating preview never showed";
        return newTopLevel(before);
    }

    QuickPreviewWin* openQuickPreview(const QString& id) {
        // The options column's Play button asks the shell for the project's quick preview.
        const auto project = ObjectStore::object<RProject>(id);
        const auto before = topLevelsOf<QuickPreviewWin>();
        // One quick play a second at most: the last case's may be a moment ago.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                session().shell().quickPlayProjectVideo(*project);
                return newTopLevel(before) != nullptr;
            },
            30000))
            << "the quick preview never showed";
        return newTopLevel(before);
    }

    SnapshotWin* openSnapshotWindow(ProjectEditorWin& editor) {
        const auto before = topLevelsOf<SnapshotWin>();
        session().editors().openSnapshotWindow(*editor.session().taskEditor());
        EXPECT_TRUE(QTest::qWaitFor([&] { return newTopLevel(before) != nullptr; }, 30000))
            << "the snapshot window never showed";
        return newTopLevel(before);
    }

    void closeEditorByItsTab(const QString& id) {
        EditorTabHost* tabs = session().mainWindow().tabHost();
        const int index = tabs->indexOf(tabs->page(id));
        ASSERT_GE(index, 0) << "the editor has no tab";
        QWidget* close = tabs->tabBar()->tabButton(index, QTabBar::RightSide);
        if (!close)
            close = tabs->tabBar()->tabButton(index, QTabBar::LeftSide);
        auto* button = qobject_cast<QAbstractButton*>(close);
        ASSERT_TRUE(button) << "the tab has no close button";
        button->click();
    }

    // The quit as File › Quit asks it, then the end of the launch.
    void quitAndSeeTheLoopEnd() {
        ProgramQuit::reset();
        QTimer::singleShot(0, qApp,
                           [] { session().mainWindow().findChild<QAction*>(QStringLiteral("quit"))->trigger(); });
        bool timedOut = false;
        QTimer::singleShot(60000, qApp, [&timedOut] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        const int code = QCoreApplication::exec();
        EXPECT_FALSE(timedOut) << "the quit never ended the loop";
        EXPECT_EQ(code, 0);
        session().closeWindowsAndShutDown();
    }
};

TEST_P(PlayerWindowsLifetimeTest, TheWindowGoesBeforeWhatItReadsAndTheProgramLives) {
    const LifetimeCase c = GetParam();
    ModalCloser closer(true);
    session().mainWindow().showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&session().mainWindow(), kWindowWaitMs));
    const QString id = addVideoProject();
    const QString original = id + QStringLiteral("-task");

    ProjectEditorWin* editor = nullptr;
    if (c.shown != PlayerWindow::quickPreview) {
        editor = openEditor(id);
        ASSERT_TRUE(editor);
        ASSERT_TRUE(editor->session().player());
    }
    QPointer<FloatingPreviewWin> floating;
    QPointer<QuickPreviewWin> quick;
    QPointer<SnapshotWin> snapshots;
    switch (c.shown) {
    case PlayerWindow::floatingPreview:
        floating = openFloatingPreview(*editor);
        ASSERT_TRUE(floating);
        ASSERT_TRUE(startPlaying(*editor->session().player()));
        break;
    case PlayerWindow::quickPreview:
        quick = openQuickPreview(id);
        ASSERT_TRUE(quick);
        ASSERT_TRUE(startPlaying(
            *dynamic_cast<QuickPlayControlViewModels*>(session().shell().quickPlayer())->playerViewModel()));
        break;
    case PlayerWindow::quickPreviewBesideFloating:
        floating = openFloatingPreview(*editor);
        ASSERT_TRUE(floating);
        ASSERT_TRUE(startPlaying(*editor->session().player()));
        quick = openQuickPreview(id);
        ASSERT_TRUE(quick);
        ASSERT_TRUE(startPlaying(
            *dynamic_cast<QuickPlayControlViewModels*>(session().shell().quickPlayer())->playerViewModel()));
        break;
    case PlayerWindow::snapshotWindow:
        floating = openFloatingPreview(*editor);
        ASSERT_TRUE(floating);
        snapshots = openSnapshotWindow(*editor);
        ASSERT_TRUE(snapshots);
        ASSERT_TRUE(startPlaying(*editor->session().player()));
        break;
    }

    switch (c.then) {
    case AfterPlaying::closeEditor:
        closeEditorByItsTab(id);
        break;
    case AfterPlaying::deleteProject:
        session().pipeline().global().deleteProject(*ObjectStore::object<RProject>(id));
        break;
    case AfterPlaying::switchSnapshot: {
        // A new snapshot and back again, from the snapshot window, while the video plays.
        snapshots = openSnapshotWindow(*editor);
        ASSERT_TRUE(snapshots);
        snapshots->view()->emptyButton()->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor->session().taskEditor()->task().taskId != original; }, 30000))
            << "the editor never showed the new snapshot";
        snapshots->view()->viewModel().switchTo(*ObjectStore::object<RTask>(original));
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor->session().taskEditor()->task().taskId == original; }, 30000));
        EXPECT_TRUE(floating && floating->isVisible()) << "the floating preview shows the switched editor on";
        ASSERT_TRUE(startPlaying(*editor->session().player()));
        // Then the editor closes with both windows open.
        closeEditorByItsTab(id);
        break;
    }
    case AfterPlaying::quit:
        quitAndSeeTheLoopEnd();
        EXPECT_TRUE(topLevelsOf<FloatingPreviewWin>().isEmpty());
        EXPECT_TRUE(topLevelsOf<QuickPreviewWin>().isEmpty());
        EXPECT_TRUE(topLevelsOf<SnapshotWin>().isEmpty());
        return;
    case AfterPlaying::quitWhileMpvIsBusy: {
        // A script of mpv's own keeps it from ending (BusyMpvScript). The
        // quit still ends the loop, and the session goes (the suite's end,
        // then the program's) with that mpv still ending.
        static MediaFixtures scripts;
        static BusyMpvScript busy(scripts.path(QString()));
        ASSERT_TRUE(busy.isMade());
        // The pool keeps its cores until the session goes.
        PlayerCore* core = &editor->session().player()->player();
        core->mpv().command("load-script", {busy.path()});
        ASSERT_TRUE(QTest::qWaitFor([] { return busy.hasStarted(); }, 60000)) << "the script never started";
        quitAndSeeTheLoopEnd();
        EXPECT_TRUE(topLevelsOf<FloatingPreviewWin>().isEmpty());
        // The quit's stop and shutdown of the player end, its mpv handed over
        // still busy.
        EXPECT_TRUE(QTest::qWaitFor([core] { return core->isShutdown; }, 60000));
        EXPECT_FALSE(MpvReaper::waitForAll(0)) << "the busy mpv had ended";
        return;
    }
    }

    // This case's windows that read the editor or the player are gone, not just hidden.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !floating; }, 30000)) << "a floating preview outlived its editor";
    if (c.then != AfterPlaying::closeEditor && c.then != AfterPlaying::switchSnapshot) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !quick; }, 30000)) << "a quick preview outlived its project";
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !snapshots; }, 30000)) << "a snapshot window outlived its editor";
    EXPECT_TRUE(QTest::qWaitFor([&] { return openEditorOf(id) == nullptr; }, 30000)) << "the editor stayed";
    // A quick preview of a project still there closes as a person closes it.
    if (quick)
        quick->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !quick; }, 30000));

    // The program lives on: another editor opens and plays in it.
    const QString next = addVideoProject();
    ProjectEditorWin* again = openEditor(next);
    ASSERT_TRUE(again);
    ASSERT_TRUE(again->session().player());
    EXPECT_TRUE(startPlaying(*again->session().player()));
    closeEditorByItsTab(next);
    EXPECT_TRUE(QTest::qWaitFor([&] { return openEditorOf(next) == nullptr; }, 30000));
}

INSTANTIATE_TEST_SUITE_P(Windows, PlayerWindowsLifetimeTest,
                         testing::Values(LifetimeCase{PlayerWindow::floatingPreview, AfterPlaying::closeEditor},
                                         LifetimeCase{PlayerWindow::floatingPreview, AfterPlaying::deleteProject},
                                         LifetimeCase{PlayerWindow::floatingPreview, AfterPlaying::switchSnapshot},
                                         LifetimeCase{PlayerWindow::floatingPreview, AfterPlaying::quit},
                                         LifetimeCase{PlayerWindow::floatingPreview, AfterPlaying::quitWhileMpvIsBusy},
                                         LifetimeCase{PlayerWindow::quickPreview, AfterPlaying::deleteProject},
                                         LifetimeCase{PlayerWindow::quickPreview, AfterPlaying::quit},
                                         LifetimeCase{PlayerWindow::quickPreviewBesideFloating,
                                                      AfterPlaying::deleteProject},
                                         LifetimeCase{PlayerWindow::quickPreviewBesideFloating, AfterPlaying::quit},
                                         LifetimeCase{PlayerWindow::snapshotWindow, AfterPlaying::closeEditor},
                                         LifetimeCase{PlayerWindow::snapshotWindow, AfterPlaying::deleteProject}),
                         lifetimeCaseName);

} // namespace
