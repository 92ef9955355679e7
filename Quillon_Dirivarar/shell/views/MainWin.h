// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/views/EditCommands.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>

class ContentView;
class EditorTabHost;
class MainBottomStateView;
class QShortcut;
class QToolBar;
class ShellState;

// The main window: the toolbar, the menus (File, Edit, View, Window, Help),
// the tab host whose first tab is the project list, and the status bar.
// Files, folders and web addresses dropped on it or pasted into it become
// projects; Return runs the main action of the selected projects; Ctrl+= and
// Ctrl+- step the transcript table's font size. The keys of the project list
// (Return, the paste of locations, the search bar's Ctrl+F) act only while
// the list is the tab in front: an editor's or QuickCut's page passes on the
// keys it does not use, and they must not reach the list behind it. Its frame is kept between
// runs. Closing it quits, after asking while a project runs or a live project
// records (the recording is finished first), or only hides it
// while the program is to keep running. The program ends only through Quit or
// this close rule, never because its last visible window closed.
class MainWin : public QMainWindow {
    Q_OBJECT
public:
    // What the toolbar and menus reach in other areas. An entry whose member
    // is empty is shown disabled, with a tooltip saying it is not available
    // yet.
    struct Hooks {
        std::function<void()> quickCut;
        std::function<void()> showPreferences;
        std::function<void()> showFeedback;
        // The dictionary window (View > Dictionary).
        std::function<void()> showDictionary;
        // Runs before the search command shows or hides the search bar: the
        // bar's keyword field is enabled and asked to take the focus as it
        // shows (and only then).
        std::function<void()> enableSearchField;
        std::function<void()> checkForUpdates;
        // Why an update check cannot start now (no feed address); empty when
        // it can. Asked each time the Help menu opens.
        std::function<QString()> updateCheckUnavailable;
        // A new live project from the toolbar.
        std::function<void()> newLiveProject;
        // Shows or hides the online-download bar.
        std::function<void()> toggleDownloadBar;
        // Puts the keyboard in the download bar's address field, when it shows.
        std::function<void()> focusDownloadField;
        // Whether the window can come back after hiding (a tray icon exists).
        std::function<bool()> canHideToTray;
        std::function<void(const QString&)> track;
        std::function<bool()> monitorActive;
        // Whether a live project records; quitting asks first, then stops it
        // and calls back once its file and row are finished.
        std::function<bool()> recording;
        std::function<void(std::function<void()>)> finishRecordings;
        std::function<void()> toggleFolderMonitorPopup;
    };

    explicit MainWin(ShellState& shell, QWidget* parent = nullptr);
    MainWin(ShellState& shell, Hooks hooks, QWidget* parent = nullptr);
    ~MainWin() override;

    ContentView* contentView() const { return m_content; }
    EditorTabHost* tabHost() const { return m_tabs; }
    MainBottomStateView* bottomBar() const { return m_bottom; }
    QToolBar* mainToolbar() const { return m_toolbar; }
    // The project area (list, groups, options), made by the launch.
    void setProjectArea(QWidget* area);
    // The open dialog: the chosen files, and the media under the chosen
    // folders, become projects.
    void chooseAndAddMediaFiles();
    // The files and web addresses on the clipboard become projects, the list
    // coming forward to show them; true when any could be taken.
    bool addClipboardLocations();
    // Rebuilds the toolbar's items from the current settings.
    void rebuildMainToolbar();
    // Quit (Ctrl+Q, the tray's Quit): asks first while a project runs or a
    // recording goes on, finishes the recordings, then ends the program even
    // when closing the window only hides it.
    void requestQuit();
    // Shows the window again from the tray, a minimised state or behind
    // other windows, and gives it the keyboard (a second launch, the tray).
    void bringToFront();
    // The editor tab of the project (a placeholder page until the editor exists).
    void openProjectPage(const QString& projectId, const QString& title);
    // Lets the Edit menu act on widgets of other areas (tables).
    void addEditTargetProvider(EditTargetProvider provider);
    // The Edit menu's entries follow the focus widget now.
    void updateEditActions();
    // Whether the project list is the tab in front.
    bool projectListInFront() const;
    // Brings the project list's tab to the front; false when it was there
    // already. Whatever makes projects calls it, so they show where they land.
    bool showProjectList();
    // Files and addresses dropped or pasted anywhere in the program: the
    // project list comes forward with the projects made of them.
    void addLocations(const QList<QUrl>& locations);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum EditCommand { undo, redo, cut, copy, paste, del, selectAll, editCommandCount };
    void buildMenus();
    void pasteLocations();
    void toggleSidebar();
    void toggleSearchBar();
    void updateHelpActions();
    EditTarget currentEditTarget() const;
    static const std::function<void()>& commandOf(const EditTarget& target, EditCommand command);
    void runEditCommand(EditCommand command);
    bool mayBreakRuns();
    // Ends the program once the recordings are finished.
    void quitAfterRecordings();

    ShellState& m_shell;
    Hooks m_hooks;
    ContentView* m_content;
    EditorTabHost* m_tabs;
    MainBottomStateView* m_bottom;
    QToolBar* m_toolbar;
    QAction* m_editActions[editCommandCount] = {};
    QAction* m_checkForUpdates = nullptr;
    // View > Enter Full Screen, named after what it does in the window's state.
    QAction* m_fullScreen = nullptr;
    // View > Search: the project list's search bar, live while the list is in front.
    QAction* m_search = nullptr;
    QList<EditTargetProvider> m_editProviders;
    // Ctrl+V of files and addresses, while the list or the preferences are in front.
    QShortcut* m_pasteLocations = nullptr;
    // The last widget of this window that had the keyboard focus: opening a
    // menu does not change what the Edit menu acts on.
    QPointer<QWidget> m_editFocus;
    // The sidebar's usage event goes once per run.
    bool m_sidebarTracked = false;
    bool m_quitting = false;
    // Quit was accepted and waits for the recordings' files.
    bool m_finishingRecordings = false;
};
