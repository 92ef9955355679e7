// SPDX-License-Identifier: GPL-3.0-or-later
// The main window, its tab host, the tray icon and the window opener on the
// offscreen platform, over the shell's fixture.
#include "../ShellFixture.h"

#include "pipeline/ProjectViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Download.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SettingsKeys_Live.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MWinKit.h"
#include "shell/views/MainBottomStateView.h"
#include "shell/views/MainWin.h"
#include "shell/views/StatusBarItem.h"
#include "texts/Texts.h"
#include "velkkit/VelkApp.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTest>
#include <QToolBar>

namespace {

// Works the window and its helpers through their accessors and checks what a user would see:
// action names, label texts, tab counts and menu entries. Two shared objects drive most of it: the
// global state, whose changed signal makes the views read it again, and the shell port, which
// answers questions and records what was asked or told. Several steps finish through the event
// loop, so the tests wait for them instead of checking at once. Running marks, settings and posted
// quits would reach past their test, so they are cleared or put back.
class MainWinTest : public ShellTest {
protected:
    MainWinTest() {
        SettingsStore::write(SettingsKey::keeprunning_on_mainwin_close, false);
        SettingsStore::write(SettingsKey::show_statusbar_icon, true);
    }
    // Marks the project running, as the run queue does while it transcribes.
    void markRunning(const RProject& p) {
        // The entry's value is null because these tests need only its key. Inserting announces
        // nothing by itself, so the signal has to follow for the views to notice.
        global->runningProjectMap.insert(p.projectId, nullptr);
        emit global->changed();
    }
};

// Actions without an object name, such as separators, are skipped, so the first name in the list
// is the first named action and not always the first action on the bar.
QStringList actionNames(const QToolBar* bar) {
    QStringList names;
    for (const QAction* action : bar->actions())
        if (!action->objectName().isEmpty())
            names << action->objectName();
    return names;
}

QStringList menuTitles(const QMenuBar* bar) {
    QStringList titles;
    for (const QAction* action : bar->actions())
        titles << action->text();
    return titles;
}

} // namespace

TEST_F(MainWinTest, ShowsToolbarMenusAndStatusBar) {
    MainWin window(*shell);
    window.show();
    EXPECT_EQ(actionNames(window.mainToolbar()).first(), QStringLiteral("addProjectMedia"));
    EXPECT_TRUE(actionNames(window.mainToolbar()).contains(QStringLiteral("confItemNew")));
    EXPECT_EQ(menuTitles(window.menuBar()).size(), 5);
    EXPECT_EQ(menuTitles(window.menuBar()).first(), Texts::textFile());
    const QAction* quit = window.findChild<QAction*>(QStringLiteral("quit"));
    ASSERT_TRUE(quit);
    EXPECT_EQ(quit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_TRUE(window.statusBar()->isVisible());
    EXPECT_TRUE(window.bottomBar()->isVisible());

    // The online-download item follows its plug-in.
    const bool hadUrl = actionNames(window.mainToolbar()).contains(QStringLiteral("addProjectURL"));
    SettingsStore::write(SettingsKey::plugin_download_v2, false);
    // The tool bar may follow the setting through the event loop, so pending events are handled
    // before looking.
    QCoreApplication::processEvents();
    EXPECT_FALSE(actionNames(window.mainToolbar()).contains(QStringLiteral("addProjectURL")));
    SettingsStore::write(SettingsKey::plugin_download_v2, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(actionNames(window.mainToolbar()).contains(QStringLiteral("addProjectURL")), hadUrl);
}

TEST_F(MainWinTest, StatusBarCountsProjectsAndNamesTheNextOne) {
    MainWin window(*shell);
    window.show();
    const RProject running = addReadyProject(QStringLiteral("interview"));
    const RProject waiting = addReadyProject(QStringLiteral("talk"));
    // The projects were written to the database behind the view's back. Reloading brings them into
    // the global list that the bar counts.
    global->reloadProjects();
    MainBottomStateView* bar = window.bottomBar();
    EXPECT_EQ(bar->countLabel()->text(), QStringLiteral("2 projects"));
    // isHidden reads the group's own flag, so the result does not depend on whether its parents
    // are on screen.
    EXPECT_TRUE(bar->nextProjectGroup()->isHidden()) << "nothing runs";

    // One project is queued and the other marked running, so the next one to name is "talk" and
    // not "interview".
    update(waiting.projectId, [](RProject& p) { p.state = ProjectState::queued; });
    global->reloadProjects();
    markRunning(running);
    EXPECT_FALSE(bar->nextProjectGroup()->isHidden());
    EXPECT_EQ(bar->nextProjectLabel()->text(), QStringLiteral("talk"));

    bar->showStatusMessage(QStringLiteral("saved"));
    EXPECT_EQ(bar->messageLabel()->text(), QStringLiteral("saved"));
    // The message clears itself after a while, so the wait is generous and ends as soon as the
    // label is empty.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->messageLabel()->text().isEmpty(); }, 30000));
    global->runningProjectMap.clear();
}

TEST_F(MainWinTest, ClosingWhileAProjectRunsAsksFirst) {
    MainWin window(*shell);
    window.show();
    markRunning(addReadyProject(QStringLiteral("a")));
    // The port answers every question with this value; false stands for a user who declines.
    shellPort.confirmAnswer = false;
    // close returns false because the window refused the close event, so it must still be visible.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(shellPort.confirmations, QStringList{Texts::textQuickWillBreakRunningApp()});
    window.requestQuit();
    EXPECT_TRUE(window.isVisible()) << "Quit asks the same";

    shellPort.confirmAnswer = true;
    EXPECT_TRUE(window.close());
    global->runningProjectMap.clear();
    // Nothing running: no question.
    MainWin other(*shell);
    other.show();
    EXPECT_TRUE(other.close());
    // Three questions in all: the refused close, the refused quit and the accepted close. The
    // second window closed with nothing running and added none.
    EXPECT_EQ(shellPort.confirmations.size(), 3);
    QCoreApplication::removePostedEvents(qApp);
}

TEST_F(MainWinTest, KeepRunningHidesTheWindowAndTellsOnce) {
    SettingsStore::write(SettingsKey::keeprunning_on_mainwin_close, true);
    SettingsStore::write(SettingsKey::stayon_first_close, true);
    MainWin::Hooks hooks;
    hooks.canHideToTray = [] { return true; };
    MainWin window(*shell, hooks);
    window.show();
    // False does not mean that the window stayed: it refused the close and hid itself instead, as
    // the next line checks.
    EXPECT_FALSE(window.close());
    EXPECT_FALSE(window.isVisible());
    window.show();
    EXPECT_FALSE(window.close());
    // Two closes have happened by now, and the single entry shows that the second one gave no
    // message.
    EXPECT_EQ(shellPort.alerts, QStringList{QStringLiteral("|") + Texts::textThisIsTheFirstTimeClose()});
    // Quit ends the program all the same.
    window.show();
    // Quit passes the keep-running rule, and with nothing running it has no question to ask.
    window.requestQuit();
    EXPECT_FALSE(window.isVisible());
    QCoreApplication::removePostedEvents(qApp);
    SettingsStore::write(SettingsKey::keeprunning_on_mainwin_close, false);
}

// Without a tray (none on the desktop, or no icon shown) nothing could bring
// a hidden or minimised window back: each close ends the program as without
// "Stay On", never leaving it running unseen, and says nothing of a tray.
TEST_F(MainWinTest, KeepRunningWithoutATrayClosesAsWithoutIt) {
    SettingsStore::write(SettingsKey::keeprunning_on_mainwin_close, true);
    SettingsStore::write(SettingsKey::stayon_first_close, true);
    // Covers both ways of having no tray: the hook is not set at all, or it is set and answers no.
    for (const bool hook : {false, true}) {
        SCOPED_TRACE(hook ? "no icon shown" : "no tray");
        MainWin::Hooks hooks;
        if (hook)
            hooks.canHideToTray = [] { return false; };
        // Two closes are tried because the first-close message could appear on one and not the
        // other. Each needs a fresh window, since the one before really closed.
        for (int close = 0; close < 2; ++close) {
            MainWin window(*shell, hooks);
            window.show();
            EXPECT_TRUE(window.close()) << "close " << close;
            EXPECT_FALSE(window.isMinimized());
            // Each accepted close may post a quit, which must not stay queued for a later event
            // loop.
            QCoreApplication::removePostedEvents(qApp);
        }
    }
    EXPECT_TRUE(shellPort.alerts.isEmpty()) << shellPort.alerts.join(u'\n').toStdString();
    SettingsStore::write(SettingsKey::keeprunning_on_mainwin_close, false);
}

TEST_F(MainWinTest, PagesMoveToTheirOwnWindowAndBack) {
    MainWin window(*shell);
    window.show();
    EditorTabHost* tabs = window.tabHost();
    EXPECT_FALSE(tabs->tabBar()->isVisible()) << "the project list alone";
    window.openProjectPage(QStringLiteral("p1"), QStringLiteral("one.wav"));
    window.openProjectPage(QStringLiteral("p2"), QStringLiteral("two.wav"));
    window.openProjectPage(QStringLiteral("p1"), QStringLiteral("one.wav"));
    // Three tabs: the project list, p1 and p2. The repeated call for p1 made its existing tab
    // current instead of adding one.
    EXPECT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->currentKey(), QStringLiteral("p1"));
    EXPECT_TRUE(tabs->tabBar()->isVisible());

    tabs->detachPage(QStringLiteral("p1"));
    // QPointer turns null when the window is deleted, which is how the test sees it go after the
    // page is attached again.
    QPointer<QWidget> own = tabs->windowOf(QStringLiteral("p1"));
    ASSERT_TRUE(own);
    EXPECT_TRUE(own->isWindow());
    // The page left the tab bar, taking the count from 3 to 2, but the host still knows it and
    // finds it by key.
    EXPECT_EQ(tabs->count(), 2);
    EXPECT_TRUE(tabs->page(QStringLiteral("p1"))->isVisible());
    // Opening it again brings its window forward, no new tab.
    window.openProjectPage(QStringLiteral("p1"), QStringLiteral("one.wav"));
    EXPECT_EQ(tabs->count(), 2);

    tabs->attachPage(QStringLiteral("p1"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return own.isNull(); }, 15000)) << "the empty window goes";
    EXPECT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->currentKey(), QStringLiteral("p1"));

    // Closing a page's own window closes the page.
    tabs->detachPage(QStringLiteral("p2"));
    tabs->windowOf(QStringLiteral("p2"))->close();
    // The page is dropped after the close has returned, so its key is waited for rather than
    // checked at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tabs->pageKeys().contains(QStringLiteral("p2")); }, 15000));
    tabs->closePage(QStringLiteral("p1"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return tabs->pageKeys().isEmpty(); }, 15000));
    // The project list remains as a tab, though it does not appear among the page keys, which are
    // empty by now.
    EXPECT_EQ(tabs->count(), 1);
}

TEST_F(MainWinTest, TrayShowsProgressOnlyAfterChangesAndWhileShown) {
    // Set before the tray item exists, so that 10% is its starting value and not a change.
    global->currentProjectCompletePercent = QStringLiteral("10%");
    StatusBarItem tray(*shell, QIcon(), {});
    EXPECT_TRUE(tray.title().isEmpty()) << "the values at installation are not shown";
    // A desktop may have no tray, so this is checked only there. The title below is kept up either
    // way.
    if (!tray.isTrayAvailable()) {
        EXPECT_FALSE(tray.isShown());
    }

    global->setCurrentProjectCompletePercent(QStringLiteral("42.5%"));
    // A plain field write tells nobody, unlike the setter above, so changed is emitted by hand.
    // The title then joins the percentage and "F" with the finished count.
    global->currentRunSessionFinishedCount = 3;
    emit global->changed();
    EXPECT_EQ(tray.title(), QStringLiteral("42.5% F3"));
    EXPECT_TRUE(tray.toolTip().endsWith(QStringLiteral("42.5% F3")));
    EXPECT_FALSE(tray.icon().isNull());

    SettingsStore::write(SettingsKey::show_statusbar_icon, false);
    global->setCurrentProjectCompletePercent(QStringLiteral("80%"));
    // The change to 80% came while the icon was off and was dropped. Switching the icon on does
    // not fetch it afterwards.
    EXPECT_EQ(tray.title(), QStringLiteral("42.5% F3")) << "hidden: the title stays";
    SettingsStore::write(SettingsKey::show_statusbar_icon, true);
    EXPECT_EQ(tray.title(), QStringLiteral("42.5% F3")) << "until the next change";

    // "Show main window" with nothing running clears the session's progress.
    tray.showMainWindowFromMenu();
    EXPECT_TRUE(tray.title().isEmpty());
    EXPECT_EQ(global->currentRunSessionFinishedCount, 0);
}

TEST_F(MainWinTest, TrayMenuListsLiveProjects) {
    const RProject live = addReadyProject(QStringLiteral("Meeting"), [](RProject& p) {
        p.fileKind = ProjectFileKind::stream;
        // Left unmarked on purpose, so that the marked-only filter at the end has something to
        // hide.
        p.marked = false;
    });
    SettingsStore::write(SettingsKey::only_fav_streams_in_menu, false);
    QStringList opened;
    StatusBarItem::Hooks hooks;
    hooks.openLiveProject = [&opened](const RProject& p) { opened << p.projectId; };
    hooks.showLivePreferences = [] {};
    StatusBarItem tray(*shell, QIcon(), hooks);
    QMenu* menu = tray.buildStatusMenu();
    QStringList titles;
    for (const QAction* action : menu->actions())
        titles << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(titles, (QStringList{VelkApp::appDisplayName(), "-", Texts::textPreferences(), Texts::textMarkedOnly(),
                                   "-", "Meeting ", "-", "-", Texts::textQuit()}));
    // Counting separators, index 5 is the live project. Index 3, triggered further down, is the
    // marked-only switch.
    menu->actions().at(5)->trigger();
    // The hook need not run within the trigger call, so the test waits for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }, 15000));
    EXPECT_EQ(opened, QStringList{live.projectId});

    // Marked only, and none marked: three separators in a row.
    menu->actions().at(3)->trigger();
    titles.clear();
    for (const QAction* action : tray.buildStatusMenu()->actions())
        titles << (action->isSeparator() ? QStringLiteral("-") : action->text());
    // From index 4 on, the project's entry is gone and the separators around it stay, which puts
    // three in a row before Quit.
    EXPECT_EQ(titles.mid(4), (QStringList{"-", "-", "-", Texts::textQuit()}));
    SettingsStore::write(SettingsKey::only_fav_streams_in_menu, false);
}

TEST_F(MainWinTest, TheOpenerOpensAndClosesEveryWindowItKnows) {
    MainWin window(*shell);
    window.show();
    MWinKit opener;
    // Needed for the last part, where the preferences open as a tab instead of a window.
    opener.setTabHost(window.tabHost());
    const QList<MWinKit::Window> all{MWinKit::Window::preferences, MWinKit::Window::llmConf, MWinKit::Window::llmChat,
                                     MWinKit::Window::feedback,    MWinKit::Window::welcome, MWinKit::Window::quickCut};
    int made = 0;
    for (MWinKit::Window kind : all)
        opener.setFactory(kind, [&made, kind] {
            // Counts how often a window is built, which is what tells a kept window from a new one
            // below.
            ++made;
            auto* w = new QWidget(nullptr, Qt::Window);
            w->setWindowTitle(MWinKit::windowName(kind));
            return w;
        });
    for (MWinKit::Window kind : all) {
        // Closing deletes some kinds and only hides others, so the pointer has to notice a
        // deletion.
        QPointer<QWidget> shown = opener.open(kind);
        ASSERT_TRUE(shown) << MWinKit::windowName(kind).toStdString();
        EXPECT_TRUE(shown->isVisible());
        EXPECT_TRUE(shown->close());
        // Holds in both cases: the window is gone, or it is kept but no longer visible.
        EXPECT_FALSE(shown && shown->isVisible());
    }
    EXPECT_EQ(made, all.size());
    // The preferences and the LLM configuration are kept and shown again.
    EXPECT_TRUE(opener.kept(MWinKit::Window::preferences));
    EXPECT_EQ(opener.open(MWinKit::Window::preferences), opener.kept(MWinKit::Window::preferences));
    EXPECT_EQ(opener.showLLMConfWin(), opener.kept(MWinKit::Window::llmConf));
    // Still one build per kind: opening the two kept windows again ran no factory.
    EXPECT_EQ(made, all.size());
    // A chat window is new each time.
    EXPECT_NE(opener.showLLMChatWin(), nullptr);
    EXPECT_EQ(made, all.size() + 1);

    // As a tab of the main window, on a pane.
    QWidget* preferences = opener.showPrefWinNew(QStringLiteral("prefLives"), true);
    EXPECT_TRUE(window.tabHost()->page(QStringLiteral("preferences")));
    // The pane is chosen after the call returns, so the property is waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return preferences->property("selectedTab") == QStringLiteral("prefLives"); }));
    // Without a factory nothing opens.
    MWinKit empty;
    EXPECT_EQ(empty.open(MWinKit::Window::feedback), nullptr);
}
