// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "watch/MonitorFolderGlobalViewModel.h"
#include "watch/MonitorFolderViewModel.h"
#include "watch/views/MoSelConfAutomation.h"

#include <QPointer>

#include <functional>

class AppEditorWin;
class AppExchange;
class AppPresetViews;
class GlobalViewModel;
class MFileBook;
class MWinKit;
class PresetStore;
class PopupMonitorConfView;
class WorkRunner;

// The watched folders of one run: the log, watched-folder control over the
// global state's project creation, the panel below the project list, and
// the automation section of every project's options.
class AppWatch {
public:
    AppWatch(const MFileBook& fileBook, GlobalViewModel& global, AppExchange& exchange);
    ~AppWatch();
    AppWatch(const AppWatch&) = delete;
    AppWatch& operator=(const AppWatch&) = delete;

    MonitorFolderViewModel& log() { return m_log; }
    MonitorFolderGlobalViewModel& control() { return *m_control; }

    // The windows the automation section opens.
    void attach(MWinKit& windows, AppEditorWin& editors, const WorkRunner& runner);
    // The watched-folder panel, made hidden; shown while control says so.
    PopupMonitorConfView* makePopup(PresetStore& presets, AppPresetViews& presetViews, QWidget* parent);
    // The automation section of a project's options.
    std::function<QWidget*(const QString& projectId, bool isInRetranscribe, QWidget* parent)> automationPanel();
    // The section's ways to other windows (the template and script editors
    // over a project's latest task among them), once attach() has run; the
    // options column and the plug-in pane open those editors through them too.
    AutomationHooks automationHooks();

private:

    const MFileBook& m_fileBook;
    GlobalViewModel& m_global;
    MonitorFolderViewModel m_log;
    std::unique_ptr<MonitorFolderGlobalViewModel> m_control;
    MWinKit* m_windows = nullptr;
    AppEditorWin* m_editors = nullptr;
    const WorkRunner* m_runner = nullptr;
};
