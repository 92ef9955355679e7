// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "prefs/LaunchAtLogin.h"
#include "prefs/PrefPanes.h"
#include "prefs/views/PrefDownload.h"
#include "shared/ui/QuickPreviewKFImage.h"
#include "shell/DoneSound.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class GlobalShortcuts;
class MTrack;
class MUpdateViewModel;
class MWinKit;
class MainWin;
class PrefViewModel;
class QNetworkAccessManager;
class ShellState;

// The preferences as the launch puts them together: the shared PrefViewModel
// (made on first use, once the database is set up), the panes that are built
// registered in the registry, and the preferences window made by the window
// opener from them. It also carries a restart that the general pane asks
// for: the launch starts the program again once this one has let go of its
// single-instance socket. Made with the window opener, before the entries
// that open the window are built. Main thread.
class AppPrefs {
public:
    AppPrefs(ShellState& shell, MWinKit& windows, MUpdateViewModel& updates, MTrack& track,
             QNetworkAccessManager& network);
    ~AppPrefs();
    AppPrefs(const AppPrefs&) = delete;
    AppPrefs& operator=(const AppPrefs&) = delete;

    // The main window, for the panes that bring it forward and the restart.
    void attach(MainWin& window);
    // The global shortcuts the plug-in pane records; they outlive the window.
    void setGlobalShortcuts(GlobalShortcuts& shortcuts) { m_shortcuts = &shortcuts; }
    // What the plug-in pane's script editor button opens, once the editors exist.
    void setScriptEditorOpener(std::function<void()> open) { m_openScriptEditor = std::move(open); }

    PrefViewModel& viewModel();
    PrefPaneRegistry& panes() { return m_panes; }
    // What every download settings view reaches (the plug-in pane's, the
    // download bar's debug panel), and the pictures of their tests.
    PrefDownload::Hooks downloadHooks();
    RemoteImageCache& images() { return m_images; }
    LaunchAtLogin& launchAtLogin() { return m_launchAtLogin; }

    // Opens the window on the pane when it is built, else on the pane shown last.
    void open(const std::optional<QString>& pane = std::nullopt);

    // The general pane asked for a restart and the program is quitting for it.
    bool relaunchRequested() const { return m_relaunch; }

private:
    void registerPanes(MUpdateViewModel& updates);
    void relaunch();

    ShellState& m_shell;
    MWinKit& m_windows;
    MTrack& m_track;
    std::unique_ptr<PrefViewModel> m_viewModel;
    PrefPaneRegistry m_panes;
    LaunchAtLogin m_launchAtLogin;
    DoneSound m_doneSound;
    // Thumbnails of the downloader test.
    RemoteImageCache m_images;
    QPointer<MainWin> m_window;
    GlobalShortcuts* m_shortcuts = nullptr;
    std::function<void()> m_openScriptEditor;
    bool m_relaunch = false;
};
