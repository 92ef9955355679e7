// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quickcut/QuickCutViewModel.h"
#include "quickcutwin/views/QuickCutWin.h"
#include "velkkit/WorkRunner.h"

#include <QPointer>

#include <functional>

#include <memory>
#include <optional>

class EditorTabHost;
class GlobalViewModel;
class MTrack;
class MFileBook;
class MWinKit;
class PlayerPool;
struct RProject;

// QuickCut in the application: each command opens a new window with its own
// session and player, as a tab of the main window's tab host when there is
// one, else as a window of its own (through the window opener, which knows
// how to make one). Opened from the main toolbar's Cut button (an empty
// session: on its introduction, or straight to the open panel when the
// introduction is switched off), the project list's QuickCut entry and a
// project's audio options (a session for that project). Main thread.
class AppQuickCut {
public:
    AppQuickCut(PlayerPool& pool, WorkRunner runner, const MFileBook& fileBook, MWinKit& windows);

    void setTabHost(EditorTabHost* host) { m_tabHost = host; }
    // Ctrl+V in a QuickCut page or window with no text field in focus: the
    // main window's paste of media locations, which makes projects of them.
    void setPasteLocations(std::function<void()> paste) { m_pasteLocations = std::move(paste); }
    // Tests answer the dialogs themselves.
    void setDialogs(QuickCutWin::Dialogs dialogs) { m_dialogs = std::move(dialogs); }

    // The main toolbar's Cut button.
    void openFromToolbar();
    // The project list's entry and the audio options' cut button.
    void openForProject(const RProject& project);

    // What each new session's exports use of the application (projects,
    // the main window, the tracker); set once by the launch.
    void setExportPort(QuickCutViewModel::ExportPort port) { m_exportPort = std::move(port); }
    // The port over the project list and the database.
    static QuickCutViewModel::ExportPort exportPort(GlobalViewModel& global, MTrack& track,
                                                    std::function<QWidget*()> mainWindow);

    // The window opened last, while it is open.
    QuickCutWin* lastOpened() const { return m_last; }

    // What a session for the project takes from it: the media through the
    // project's file access, its stored cut list and, in chunk mode, the
    // latest task's chunks.
    static QCProjectSource sourceOf(const RProject& project, const MFileBook& fileBook);

private:
    struct Pending {
        std::unique_ptr<QuickCutViewModel> session;
        QString title;
    };
    QuickCutWin* make(Pending pending);
    QuickCutWin* present(Pending pending);

    PlayerPool& m_pool;
    WorkRunner m_runner;
    const MFileBook& m_fileBook;
    MWinKit& m_windows;
    QPointer<EditorTabHost> m_tabHost;
    QuickCutWin::Dialogs m_dialogs = QuickCutWin::Dialogs::standard();
    // The session the window opener's next QuickCut window takes.
    std::optional<Pending> m_pending;
    QPointer<QuickCutWin> m_last;
    QuickCutViewModel::ExportPort m_exportPort;
    std::function<void()> m_pasteLocations;
    int m_opened = 0;
};
