// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/MTrack.h"
#include "shell/MUpdateViewModel.h"
#include "shell/views/MWinKit.h"
#include "shell/views/MainWin.h"

#include <functional>
#include <memory>

class AppPrefs;

class AppExchange;
class GlobalViewModel;
class ModelConfViewModel;
class NetworkAccess;
class ShellState;
class StatusBarItem;
struct RProject;

// The desktop side of the shell, made by the launch once the main window
// exists: the window opener, the tray icon, usage analytics and crash
// reporting (kept on this computer), the update checks and the desktop entry.
class AppDesktop {
public:
    AppDesktop(ShellState& shell, NetworkAccess& network, AppExchange& exchange);
    ~AppDesktop();
    AppDesktop(const AppDesktop&) = delete;
    AppDesktop& operator=(const AppDesktop&) = delete;

    // What the main window's toolbar and menus reach here.
    MainWin::Hooks mainWindowHooks();
    // The tray's live projects open through this (set before attach).
    void setLiveProjectOpener(std::function<void(const RProject&)> opener) { m_openLiveProject = std::move(opener); }
    // The tray icon, the opener's tab host and the Edit menu's tables, once
    // the main window exists.
    void attach(MainWin& window);
    // A later launch asked for the program: the main window comes forward,
    // also from the tray or a minimised state.
    void raiseMainWindow();
    // Analytics and crash reporting; after a crash of the previous run the
    // feedback window opens six seconds later.
    void setUpTracking();
    // The session's marker said the last run crashed (set by setUpTracking).
    bool crashedLastRun() const { return m_crashedLastRun; }
    void startUpdateChecks();
    // The desktop entry and icon under the user's data folder, when missing or stale.
    void installDesktopEntry();
    // The welcome window over the model catalogue; on the first run it opens
    // a moment after the launch steps, once no alert of the start waits to be
    // answered (firstRun: read before the launch ends it).
    void offerWelcome(ModelConfViewModel& catalogue, GlobalViewModel& global, bool firstRun);
    // The last launch step.
    void sendLaunchPing();
    // At a clean quit.
    void endSession();

    MWinKit& windows() { return m_windows; }
    MTrack& track() { return m_track; }
    MUpdateViewModel& updates() { return m_updates; }
    // The preferences window, its panes and their shared state.
    AppPrefs& prefs() { return *m_prefs; }
    // The tray icon and its menu; null until `attach`.
    StatusBarItem* tray() { return m_tray.get(); }

private:
    void offerUpdate(const UpdateOffer& offer, bool fromUser);
    // Without activate, the window takes not the keyboard when it shows.
    void openAfterAlerts(MWinKit::Window window, bool activate = true);
    bool m_crashedLastRun = false;

    ShellState& m_shell;
    AppExchange& m_exchange;
    MWinKit m_windows;
    MTrack m_track;
    MUpdateViewModel m_updates;
    std::unique_ptr<AppPrefs> m_prefs;
    std::unique_ptr<StatusBarItem> m_tray;
    QPointer<MainWin> m_window;
    bool m_userCheck = false;
    std::function<void(const RProject&)> m_openLiveProject;
};
