// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/CrashRecovery.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class AppDesktop;
class AppDownloadViews;
class AppEditorWin;
class AppExchange;
class AppWatch;
class AppModels;
class AppPipeline;
class AppPlayer;
class AppQuickCut;
class AppRecording;
class AppDictionaryViews;
class AppPresetViews;
class AppKits;
class AppLiveEditor;
class AppLLM;
class AppSearch;
class AppTranslation;
class AppServices;
class AppShellPort;
class AppWork;
class FloatingWindows;
namespace OnlineMedia {
class URLProjects;
struct URLProjectsPort;
} // namespace OnlineMedia
class MainWin;
class GlobalShortcuts;
class NetworkAccess;
class ProjectArea;
class ShellState;
class StatusBarItem;

// Everything the running application is made of, put together in launch
// order and taken apart in the reverse order. The program's `main` makes one;
// the application-level tests make one too, on the offscreen platform in a
// home of their own, so they walk the very windows, hooks and services a
// person meets, not stand-ins that could hide a hook the launch forgot.
//
// The application object must exist first. Nothing here reads the command
// line or talks to other instances of the program: that stays in the launch.
class AppSession {
public:
    AppSession();
    ~AppSession();
    AppSession(const AppSession&) = delete;
    AppSession& operator=(const AppSession&) = delete;

    // The data folders, settings and the database (guard, upgrades, seeds,
    // repair). False when the launch must stop; `stopReason()` says why.
    bool prepare();
    QString stopReason() const { return m_stopReason; }

    // The services over the database, the main window and its tray icon,
    // then the launch steps that follow the window. The window is shown
    // unless `showWindow` is false.
    void build(bool showWindow = true);

    // Files and web addresses to add as projects; those that arrive before
    // `build()` wait and are added once the project list exists. A file that
    // is a project already is not made again: the person is told its name.
    void open(const QList<QUrl>& locations);
    // A later launch of the program: the window comes to the front, out of
    // the tray or the dock.
    void raiseMainWindow();

    // The program is quitting to start again (a new interface language);
    // the launch starts it once the single-instance socket is let go.
    bool relaunchRequested() const;
    // This launch found no data of an earlier one: the welcome window
    // follows the launch's alerts.
    bool firstRun() const { return m_firstRun; }

    // Cancels and waits for all long work and stops the players; the session
    // quits this way however the event loop ended. Idempotent.
    void shutDown();
    // The windows close, their frames and widths written once, then
    // `shutDown()`: the end of every quit, whether the event loop ran (the
    // application's `aboutToQuit`) or a quit asked for during the launch kept
    // it from starting.
    void closeWindowsAndShutDown();

    AppWork& work() { return *m_work; }
    AppServices& services() { return *m_services; }
    AppPipeline& pipeline() { return *m_pipeline; }
    AppModels& models() { return *m_models; }
    AppPresetViews& presetViews() { return *m_presetViews; }
    AppDictionaryViews& dictionaryViews() { return *m_dictionaryViews; }
    AppSearch& search() { return *m_search; }
    AppLLM& llm() { return *m_llm; }
    AppKits& kits() { return *m_kits; }
    AppExchange& exchange() { return *m_exchange; }
    AppWatch& watch() { return *m_watch; }
    ShellState& shell() { return *m_shell; }
    AppShellPort& shellPort() { return *m_shellPort; }
    AppDesktop& desktop() { return *m_desktop; }
    AppEditorWin& editors() { return *m_editors; }
    MainWin& mainWindow() { return *m_window; }
    ProjectArea* projectArea() { return m_projectArea; }
    AppDownloadViews& downloadViews() { return *m_downloadViews; }
    OnlineMedia::URLProjects& urlProjects() { return *m_urlProjects; }
    GlobalShortcuts& globalShortcuts();
    AppQuickCut& quickCut();
    // The recording sessions and their registry.
    AppRecording& recording() { return *m_recording; }
    // The live project editors.
    AppLiveEditor& liveEditor() { return *m_liveEditor; }

private:
    // The media files of the live projects, as samePath() writes a path.
    static QSet<QString> liveProjectFiles();
    struct Parts;

    void finishLaunch();
    OnlineMedia::URLProjectsPort urlProjectsPort();

    // Declared in the order they are made; destroyed in reverse.
    std::unique_ptr<AppWork> m_work;
    // Watches the store's opened files while the session lives.
    std::unique_ptr<QObject> m_storeWatch;
    // The windows that stay on top give way to every alert and dialog.
    std::unique_ptr<FloatingWindows> m_floating;
    std::unique_ptr<NetworkAccess> m_network;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<AppPlayer> m_player;
    std::unique_ptr<AppPipeline> m_pipeline;
    std::unique_ptr<AppExchange> m_exchange;
    std::unique_ptr<AppWatch> m_watch;
    std::unique_ptr<AppModels> m_models;
    std::unique_ptr<AppPresetViews> m_presetViews;
    std::unique_ptr<AppDictionaryViews> m_dictionaryViews;
    std::unique_ptr<AppSearch> m_search;
    std::unique_ptr<AppLLM> m_llm;
    std::unique_ptr<AppKits> m_kits;
    std::unique_ptr<AppShellPort> m_shellPort;
    std::unique_ptr<ShellState> m_shell;
    std::unique_ptr<Parts> m_parts;
    std::unique_ptr<AppDesktop> m_desktop;
    std::unique_ptr<AppRecording> m_recording;
    std::unique_ptr<MainWin> m_window;
    std::unique_ptr<AppEditorWin> m_editors;
    std::unique_ptr<AppLiveEditor> m_liveEditor;
    std::unique_ptr<AppTranslation> m_translation;
    // Web addresses made into projects and their download queue.
    std::unique_ptr<OnlineMedia::URLProjects> m_urlProjects;
    // The download bar, the online-media panel and the playlist window.
    std::unique_ptr<AppDownloadViews> m_downloadViews;
    ProjectArea* m_projectArea = nullptr;

    QString m_stopReason;
    QString m_systemLanguage;
    QList<QUrl> m_waitingLocations;
    // The files of recordings the last run left cut off, kept at this launch.
    QStringList m_recoveredRecordings;
    // The batches and the open editors the last run left behind (a crash).
    QList<BatchJournal::Entry> m_cutBatches;
    QList<CrashRecovery::OpenEditor> m_editorsAtCrash;
    // Starts a cut batch again over the projects it had left.
    void startCutBatchAgain(BatchKind kind, const QList<RProject>& projects, const QString& detail);
    bool m_firstRun = false;
    // The demo projects a first launch added; their media's lengths are read
    // once the project list exists.
    QStringList m_demoProjects;
    bool m_built = false;
    bool m_shutDown = false;
};
