// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

#include <functional>

class ContentView;
class EditorTabHost;
class MainBottomStateView;
class QToolBar;
class ShellState;

// The main window: the toolbar, the menus (File, Edit, View, Window, Help),
// the tab host whose first tab is the project list, and the status bar.
// Files, folders and web addresses dropped on it or pasted into it become
// projects; Return runs the main action of the selected projects. Its frame
// is kept between runs. Closing it quits, after asking while a project runs,
// or only hides it while the program is to keep running.
class MainWin : public QMainWindow {
    Q_OBJECT
public:
    // What the toolbar and menus reach in other areas; an empty member leaves
    // its action doing nothing but a log line.
    struct Hooks {
        std::function<void()> quickCut;
        std::function<void()> showPreferences;
        std::function<void()> showFeedback;
        std::function<void()> checkForUpdates;
        // Whether the window can come back after hiding (a tray icon exists).
        std::function<bool()> canHideToTray;
        std::function<void(const QString&)> track;
        std::function<bool()> monitorActive;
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
    // The open dialog: the chosen files become projects.
    void chooseAndAddMediaFiles();
    // Rebuilds the toolbar's items from the current settings.
    void rebuildMainToolbar();
    // Quit (Ctrl+Q, the tray's Quit): asks first while a project runs, then
    // ends the program even when closing the window only hides it.
    void requestQuit();
    // The editor tab of the project (a placeholder page until the editor exists).
    void openProjectPage(const QString& projectId, const QString& title);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildMenus();
    void pasteLocations();
    void toggleSidebar();
    void toggleSearchBar();
    void runHook(const std::function<void()>& hook, const char* what);
    bool mayBreakRuns();

    ShellState& m_shell;
    Hooks m_hooks;
    ContentView* m_content;
    EditorTabHost* m_tabs;
    MainBottomStateView* m_bottom;
    QToolBar* m_toolbar;
    // The sidebar's usage event goes once per run.
    bool m_sidebarTracked = false;
    bool m_quitting = false;
};
