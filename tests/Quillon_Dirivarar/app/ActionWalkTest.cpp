// SPDX-License-Identifier: GPL-3.0-or-later
// Every entry a person can reach in the main window, its tray menu and the
// project list's context menus, found at run time and triggered through the
// application's own wiring: an enabled entry must visibly do something, a
// disabled one must say why. An entry added later is walked without editing
// this file, and fails until the table below says what it does.
#include "Quillon_Dirivarar/app/ActionWalk.h"

#include "app/AppDesktop.h"
#include "app/AppPipeline.h"
#include "app/AppSearch.h"
#include "app/AppWatch.h"
#include "data/RProject.h"
#include "data/RProjectGroup.h"
#include "data/RTask.h"
#include "pipeline/GlobalViewModel.h"
#include "pipeline/ProjectGroupViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "projectlist/views/ProjectArea.h"
#include "projectlist/views/ProjectGroupSidebar.h"
#include "projectlist/views/ProjectListView.h"
#include "search/SearchKeyDBHelper.h"
#include "search/SearchViewModel.h"
#include "search/views/SearchBarResultView.h"
#include "search/views/SearchBarView.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_General.h"
#include "shell/ShellState.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"
#include "shell/views/StatusBarItem.h"
#include "velkkit/VelkApp.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>

namespace {

// A file's path on the clipboard, as a file manager's copy leaves it.
void copyFileToClipboard() {
    QApplication::clipboard()->setText(AppSessionTest::makeTone(QStringLiteral("pasted.wav")));
}

using E = Effect;

// The preferences are not a tab yet, so opening them adds one.
void closePreferencesTab() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<MainWin*>(widget))
            window->tabHost()->closePage(QStringLiteral("preferences"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The entries, by their path of English texts. Keep it in the order the
// menus show them.
const ActionTable& table() {
    static const ActionTable entries{
        // The main window's menus.
        {"Menu/File/Add Media", {{E::dialog}}},
        // The one preferences window, as a tab of the main window.
        {"Menu/File/Preferences", {{E::mainWindow}, false, 0, closePreferencesTab}},
        {"Menu/File/Quit", {{E::mainWindow}, false, 2}},
        {"Menu/Edit/Select All", {{E::custom}}},
        // Offered while an editor's rows have the focus: removes the chosen rows.
        {"Menu/Edit/Delete", {{E::record, E::dialog}, true, 1}},
        {"Menu/View/Toggle Sidebar", {{E::setting}}},
        // The search bar over the project list: from another tab the list
        // comes forward with the bar shown.
        {"Menu/View/Search", {{E::setting, E::mainWindow}}},
        // The dictionary editor, in a window of its own.
        {"Menu/View/Dictionary", {{E::window}}},
        {"Menu/View/Enter Full Screen", {{E::mainWindow}}},
        {"Menu/View/Light / Dark Theme Switch", {{E::setting}}},
        // Closing the window quits the program: walked at the very end.
        {"Menu/Window/Close", {{E::mainWindow}, false, 2}},
        {"Menu/Window/Minimize", {{E::mainWindow}}},
        {"Menu/Window/Zoom", {{E::mainWindow}}},
        {"Menu/Window/Move to New Window", {{E::mainWindow, E::window}}},
        {"Menu/Help/Logs", {{E::desktop}}},
        {"Menu/Help/Feedback", {{E::window}}},
        {"Menu/Help/About", {{E::dialog}}},
        // The toolbar.
        {"Toolbar/Media", {{E::dialog}}},
        // A new live project, opened in its live editor as a tab (selected
        // instead while the options column shows).
        {"Toolbar/Live", {{E::record, E::mainWindow}}},
        // Shows or hides the download bar over the project list (from
        // another tab, brings the list forward with the bar shown).
        {"Toolbar/Download", {{E::setting, E::mainWindow}}},
        // A QuickCut tab, on its introduction.
        {"Toolbar/Cut", {{E::mainWindow}}},
        {"Toolbar/Search", {{E::setting, E::mainWindow}}},
        {"Toolbar/Preferences", {{E::mainWindow}, false, 0, closePreferencesTab}},
        // The tray menu: its first entry brings the main window back.
        {"Tray/Quillon", {{E::mainWindow, E::custom}}},
        {"Tray/Preferences", {{E::mainWindow}, false, 0, closePreferencesTab}},
        // Walked after the live projects, which it hides from the menu.
        {"Tray/Marked Only", {{E::setting}, false, 1}},
        // A live project of the tray: its tiny panel opens (out of the main
        // window's tabs when it was one) and starts, which this build refuses
        // with an alert.
        {"Tray/*", {{E::window, E::dialog, E::record, E::mainWindow}}},
        {"Tray/Quit", {{E::mainWindow}, false, 2}},
        // The options column's export menu: save panels and the clipboard.
        {"Options/Export/SRT", {{E::dialog}}},
        {"Options/Export/Custom Template", {{E::window}}},
        {"Options/Export/SRT - Translate", {{E::dialog}}},
        {"Options/Export/SRT Clipboard", {{E::clipboard}}},
        {"Options/Export/Export to Audio MP4...", {{E::dialog}}},
        // The built-in templates write files through the save dialog; the notes
        // ask for their folder.
        {"Options/Export/Text with speakers", {{E::dialog}}},
        {"Options/Export/Markdown", {{E::dialog}}},
        {"Options/Export/WebVTT", {{E::dialog}}},
        {"Options/Export/SRT template", {{E::dialog}}},
        {"Options/Export/CSV", {{E::dialog}}},
        {"Options/Export/FCPXML", {{E::dialog}}},
        {"Options/Export/Export to Obsidian...", {{E::dialog}}},
        // The project's media in the quick preview window.
        {"Options/Play", {{E::window}}},
        // The project list's context menu, over one transcribed project.
        // A QuickCut tab for the project; without a cache folder it asks for one.
        {"Project/QuickCut", {{E::mainWindow, E::dialog}}},
        {"Project/Editor", {{E::mainWindow, E::window}}},
        {"Project/Show in File Manager", {{E::desktop}}},
        {"Project/Copy URL", {{E::clipboard}}},
        {"Project/Mark", {{E::record}}},
        {"Project/Group/New Group", {{E::record}}},
        {"Project/Group/*", {{E::custom}}},
        {"Project/Priority/*", {{E::custom}}},
        {"Project/Audio File/wav", {{E::dialog}}},
        {"Project/Audio File/flac", {{E::dialog}}},
        {"Project/Audio File/mp3", {{E::dialog}}},
        {"Project/Audio File/m4a", {{E::dialog}}},
        {"Project/Duplicate", {{E::record}}},
        {"Project/Reset", {{E::record}, true}},
        {"Project/Pyannote WAV", {{E::dialog, E::file}}},
        {"Project/Pyannote Shell", {{E::clipboard, E::dialog}}},
        {"Project/Batch Start", {{E::record, E::dialog}}},
        {"Project/Batch Export", {{E::window}}},
        {"Project/Delete", {{E::record}, true, 1}},
        // The group sidebar's context menu.
        {"Groups/Add Group", {{E::record}}},
        {"Groups/Add Files", {{E::dialog}}},
        {"Groups/Edit Group Name", {{E::custom}}},
        {"Groups/Show All Projects", {{E::setting, E::record, E::mainWindow}}},
        {"Groups/Tips", {{E::dialog, E::window}}},
        {"Groups/Show Group Preset", {{E::custom}}},
        {"Groups/Delete Group", {{E::record}, true, 1}},
        // The main window's own keys.
        {"Shortcut/Ctrl+V", {{E::record}, false, 0, copyFileToClipboard}},
        {"Shortcut/Ctrl+=", {{E::setting}}},
        {"Shortcut/Ctrl+-", {{E::setting}}},
        // The buttons of the status bar.
        {"StatusBar/privacy", {{E::window, E::dialog}}},
        {"StatusBar/autoStart", {{E::setting}}},
        {"StatusBar/theme", {{E::setting}}},
        // The watched-folder panel below the project list opens.
        {"StatusBar/folderMonitor", {{E::custom}}},
        // The search bar over the project list: its scope menu, the
        // marked-only switch and a saved key's button, which search.
        {"Search/Scope/Only Current Selected Group", {{E::setting}}},
        {"Search/Scope/Show Translate", {{E::setting}}},
        {"Search/Scope/Clean Keywords History",
         {{E::record}, false, 0, [] { SearchKeyDBHelper::saveKey(QStringLiteral("kenobi")); }}},
        // The search window: one, brought forward when asked again.
        {"Search/Scope/🔍 Search Window", {{E::window}}},
        {"Search/Marked Only", {{E::view}}},
        {"Search/Key/*", {{E::view}}},
        // The result panel over a search for the walk's project, one hit chosen.
        {"SearchPanel/searchScopeChip", {{E::setting, E::view}}},
        {"SearchPanel/searchPanelClose", {{E::view}}},
        {"SearchPanel/Menu/Open in Editor", {{E::mainWindow}}},
        {"SearchPanel/Menu/Bookmark", {{E::record}}},
        {"SearchPanel/Menu/Download Audio Clip", {{E::dialog}}},
    };
    return entries;
}

class ActionWalkTest : public AppSessionTest {
protected:
    QList<Source> sources() {
        MainWin& window = session().mainWindow();
        QList<Source> all;
        all.append({QStringLiteral("Menu"), [&window] {
                        Found found;
                        for (QAction* top : window.menuBar()->actions())
                            if (QMenu* menu = top->menu())
                                found << asFound(reachableActions(
                                    QStringLiteral("Menu/") + QString(top->text()).remove(QLatin1Char('&')), menu));
                        return found;
                    }});
        all.append({QStringLiteral("Toolbar"), [&window] {
                        auto* bar = window.findChild<QToolBar*>(QStringLiteral("mainToolbar"));
                        Found found;
                        if (!bar)
                            return found;
                        for (QAction* action : bar->actions())
                            if (!action->isSeparator() && !action->text().isEmpty())
                                found.append({QStringLiteral("Toolbar/") + action->text(), action});
                        return found;
                    }});
        all.append({QStringLiteral("Tray"), [this] {
                        StatusBarItem* tray = session().desktop().tray();
                        return tray ? asFound(reachableActions(QStringLiteral("Tray"), tray->buildStatusMenu()))
                                    : Found();
                    }});
        all.append({QStringLiteral("Options"), [this, &window] {
                        // The options column beside the list, over the chosen project
                        // (before its context menu resets it). The project list in front (an editor may have opened in
                        // a tab), its options shown.
                        window.tabHost()->setCurrentIndex(0);
                        // Its media is known (Play shows only then).
                        ObjectStore::write([this](WriteTxn& txn) {
                            txn.modify<RProject>(m_project, [](RProject& p) { p.fileSize = 4096; });
                        });
                        session().shell().setProjectOptionsSidebarShow(true);
                        session().shell().setSelection({m_project});
                        QTest::qWait(100);
                        Found found;
                        for (auto* button : window.findChildren<QToolButton*>(QStringLiteral("taskExportButton")))
                            if (button->isVisible() && button->menu())
                                found << asFound(reachableActions(QStringLiteral("Options/Export"), button->menu()));
                        for (auto* button : window.findChildren<QToolButton*>(QStringLiteral("projectQuickPlay")))
                            if (button->isVisible())
                                found.append({QStringLiteral("Options/Play"), button});
                        return found;
                    }});
        // The search before the project menu, whose reset empties the walk's project.
        all.append({QStringLiteral("Search"), [this] {
                        // The bar shows, with a saved key; the panel is closed.
                        SettingsStore::write(SettingsKey::search_bar, true);
                        SearchKeyDBHelper::saveKey(QStringLiteral("hello"));
                        QApplication::processEvents();
                        SearchBarView* bar = session().search().bar();
                        Found found = asFound(reachableActions(QStringLiteral("Search/Scope"), bar->scopeMenu()));
                        found.append({QStringLiteral("Search/Marked Only"), bar->markedOnlyButton()});
                        for (QAbstractButton* key : bar->keyButtons())
                            found.append({QStringLiteral("Search/Key/") + key->text(), key});
                        return found;
                    }});
        all.append({QStringLiteral("SearchPanel"), [this] {
                        // A search for the walk's project over every project,
                        // its newest hit chosen; the project's editor not open
                        // (the panel's menu opens it).
                        session().mainWindow().tabHost()->closePage(m_project);
                        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                        SettingsStore::write(SettingsKey::search_bar, true);
                        SettingsStore::write(SettingsKey::search_current_group_only, false);
                        SearchViewModel& search = session().search().model();
                        search.setTextKeyword(QStringLiteral("hello there"));
                        search.search(false);
                        if (!search.subtitles().isEmpty())
                            search.setStSelection({search.subtitles().first().id});
                        QApplication::processEvents();
                        SearchBarResultView* panel = session().search().resultPanel();
                        Found found;
                        for (QAbstractButton* button : {static_cast<QAbstractButton*>(panel->scopeChip()),
                                                        static_cast<QAbstractButton*>(panel->closeButton())})
                            found.append({QStringLiteral("SearchPanel/") + button->objectName(), button});
                        auto menu = panel->makeContextMenu();
                        found << asFound(reachableActions(QStringLiteral("SearchPanel/Menu"), menu.get()));
                        m_menus.push_back(std::move(menu));
                        return found;
                    }});
        all.append({QStringLiteral("Project"), [this] {
                        // The sidebar shows the project's group, as a person
                        // would look for the project there after moving it.
                        ProjectGroupViewModel& groups = session().pipeline().groups();
                        if (const auto project = ObjectStore::object<RProject>(m_project))
                            if (const auto key = project->group.key<RProjectGroup>())
                                if (!groups.selectedGroup || groups.selectedGroup->groupId != *key)
                                    groups.selectGroup(ObjectStore::object<RProjectGroup>(*key));
                        QApplication::processEvents();
                        session().shell().setSelection({m_project});
                        m_menus.clear();
                        ProjectArea* area = session().projectArea();
                        auto menu = area->listView()->makeContextMenu();
                        const Found found = asFound(reachableActions(QStringLiteral("Project"), menu.get()));
                        m_menus.push_back(std::move(menu));
                        return found;
                    }});
        all.append({QStringLiteral("Groups"), [this] {
                        // The group menu belongs to the sidebar, shown here.
                        SettingsStore::write(SettingsKey::plugin_project_sidebar, true);
                        SettingsStore::write(SettingsKey::project_sidebar_show, true);
                        QApplication::processEvents();
                        ProjectArea* area = session().projectArea();
                        auto menu = area->groupSidebar()->makeContextMenu();
                        const Found found = asFound(reachableActions(QStringLiteral("Groups"), menu.get()));
                        m_menus.push_back(std::move(menu));
                        return found;
                    }});
        all.append(
            {QStringLiteral("Shortcut"), [&window] {
                 Found found;
                 for (QShortcut* key : window.findChildren<QShortcut*>(Qt::FindDirectChildrenOnly))
                     found.append({QStringLiteral("Shortcut/") + key->key().toString(QKeySequence::PortableText), key});
                 return found;
             }});
        all.append({QStringLiteral("StatusBar"), [&window] {
                        Found found;
                        for (QAbstractButton* button : window.statusBar()->findChildren<QAbstractButton*>())
                            if (button->isVisible())
                                found.append({QStringLiteral("StatusBar/") + button->objectName(), button});
                        return found;
                    }});
        return all;
    }

    // What the search shows: whether the result panel is open, over which
    // hits, and the marked-only switch.
    static QString searchView() {
        SearchViewModel& search = session().search().model();
        return QStringLiteral("%1 %2 %3 %4")
            .arg(search.isShowSearchResult())
            .arg(search.hitCount())
            .arg(search.isSearchMarkOnly())
            .arg(search.matching());
    }

    // Brings the main window back after an entry hid, minimised or filled it.
    void restoreMainWindow() {
        MainWin& window = session().mainWindow();
        window.setWindowState(Qt::WindowNoState);
        window.showNormal();
        window.raise();
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window, 10000);
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != &window && widget->isVisible() && !qobject_cast<QMenu*>(widget))
                widget->close();
        // QuickCut opens as tabs; the walk goes on over the project list.
        for (const QString& key : window.tabHost()->pageKeys())
            if (key.startsWith(QLatin1String("quickcut-")))
                window.tabHost()->closePage(key);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The project table uncovered, in front of the pages an entry opened
        // (the list's keys and commands act only while it is in front).
        session().search().model().setShowSearchResult(false);
        window.tabHost()->setCurrentIndex(0);
        // The keyboard focus in the project table, where a person works (on
        // a loaded machine the window's activation can come later and move it).
        if (auto* table = session().projectArea()->listView()->findChild<QAbstractItemView*>())
            (void)QTest::qWaitFor(
                [table] {
                    table->setFocus();
                    return QApplication::focusWidget() == table;
                },
                10000);
        QApplication::processEvents();
    }

    // Entries whose effect leaves the process (a file manager, a browser, the
    // focused widget's own state) and is checked here.
    bool customCheck(const QString& name) {
        const auto project = ObjectStore::object<RProject>(m_project);
        // A choice of a value shows as that value on the project.
        if (name.startsWith(QLatin1String("Project/Priority/")))
            return project && QString::number(project->priority) == name.section(u'/', -1);
        if (name.startsWith(QLatin1String("Project/Group/")) && project)
            if (const auto group = project->group.key<RProjectGroup>())
                if (const auto stored = ObjectStore::object<RProjectGroup>(*group))
                    return name.section(u'/', -1) == stored->groupName;
        // The sidebar shows each group's preset beside its name.
        if (name == QLatin1String("Groups/Show Group Preset"))
            return session().pipeline().groups().isShowGroupPreset;
        // The group's name opens for editing in the sidebar.
        if (name == QLatin1String("Groups/Edit Group Name"))
            return session().projectArea()->groupSidebar()->findChild<QLineEdit*>() != nullptr;
        // The project table has the focus: every project listed is chosen.
        if (name == QLatin1String("Menu/Edit/Select All"))
            return session().shell().global().selection.size() > 1;
        if (name == QLatin1String("StatusBar/folderMonitor"))
            return session().watch().control().isShowFolderMonitorPopupConf();
        if (name == QLatin1String("Tray/Show Main Window"))
            return session().mainWindow().isVisible();
        return false;
    }

    QString m_project;
    std::vector<std::unique_ptr<QMenu>> m_menus;
};

TEST_F(ActionWalkTest, EveryEnabledEntryDoesSomethingAndEveryDisabledOneSaysWhy) {
    m_project = addTranscribedProject(QStringLiteral("walk"));
    const QStringList folders{VelkApp::containerDataPath(), VelkApp::documentsURL()};
    ActionWalker walker(table(), {[this] { restoreMainWindow(); },
                                  [&folders] {
                                      WorldState state = WorldState::take(database(), &session().mainWindow(), folders);
                                      state.view = searchView();
                                      return state;
                                  },
                                  [this](const QString& name) { return customCheck(name); }});
    walker.walk(sources());
    walker.expectEveryEntryAccountedFor(30);
    // The main window, its tabs and the windows and alerts its entries open.
    walker.accessibility().expectEveryControlNamed(4);
}

// The same walk on a store that takes no write, as on a full disk or a
// read-only data folder: no entry ends the program, and every entry either
// does what it does without writing or says in plain words what was not kept,
// without the statement that failed.
TEST_F(ActionWalkTest, OnAStoreThatTakesNoWriteNoEntryEndsTheProgramAndItSaysWhy) {
    m_project = addTranscribedProject(QStringLiteral("fullwalk"));
    const QStringList folders{VelkApp::containerDataPath(), VelkApp::documentsURL()};
    const ActionTable entries = RefusingStore::table(table());
    ActionWalker walker(entries,
                        RefusingStore::hooks({[this] { restoreMainWindow(); },
                                              [&folders] {
                                                  WorldState state =
                                                      WorldState::take(database(), &session().mainWindow(), folders);
                                                  state.view = searchView();
                                                  return state;
                                              },
                                              [this](const QString& name) { return customCheck(name); }, 5000}));
    const RefusingStore refusing;
    walker.walk(RefusingStore::sources(sources()));
    RefusingStore::allow();
    walker.expectEveryEntryAccountedFor(30);
    RefusingStore::expectToldInPlainWords(walker.alerts());
}

} // namespace
