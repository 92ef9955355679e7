// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppPrefs.h"

#include "pipeline/GlobalViewModel.h"
#include "prefpanes/views/PrefAboutView.h"
#include "prefpanes/views/PrefLangView.h"
#include "prefs/PrefViewModel.h"
#include "prefs/views/PrefGeneralView.h"
#include "prefs/views/PrefLiveView.h"
#include "prefs/views/PrefPluginView.h"
#include "prefs/views/PrefTranslateView.h"
#include "prefs/views/PrefWinNew.h"
#include "recording/CaptureSource.h"
#include "recording/PulseAppAudio.h"
#include "recording/SessionClock.h"
#include "shared/LogMan.h"
#include "shell/MTrack.h"
#include "shell/ShellPort.h"
#include "shell/ShellState.h"
#include "shell/views/MWinKit.h"
#include "shell/views/MainWin.h"
#include "velkkit/DomainError.h"
#include "velkkit/FileKit.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/PelloranApps.h"
#include "velkkit/VelkApp.h"
#include "vocab/BuildInfo.h"

#include <QCoreApplication>
#include <QLocale>
#include <QScrollArea>

namespace {

// Puts the preferences together from a registry of pane builders, a view model made on first use
// and a window factory that joins the two. The constructor registers the panes and the factory,
// but the widgets are built later, so what the setters and attach() supply in the meantime still
// reaches them. The builders turn shell, tracking and download services into hooks, which keeps
// the panes free of the launch code. A restart asked for in the general pane goes through the main
// window's normal quit and leaves a flag for the launch to read.
DesktopEntry::Entry programEntry() {
    DesktopEntry::Entry entry;
    entry.id = QString::fromLatin1(BuildInfo::bundleId);
    entry.name = VelkApp::appDisplayName();
    entry.comment = QStringLiteral("Turn speech in audio and video into timed transcripts and subtitles");
    entry.executable = QCoreApplication::applicationFilePath();
    return entry;
}

// The live pane's Detect: a short recording of every other program's sound,
// started and stopped at once; the capture's own reason when it cannot start.
std::optional<QString> detectProgramSound() {
    // The sound itself is thrown away, since the outcome of the start is all that counts. Declared
    // before the capture, the sink is destroyed after it and stays valid for as long as the
    // capture can call it.
    struct Discard : CaptureSink {
        void capturedAudio(const CapturedAudio&) override {}
        void captureStopped(const QString&) override {}
    } sink;
    SteadySessionClock clock;
    PulseProcessTapCapture capture(std::nullopt, clock);
    // A text here is the reason for the failure, and an empty optional means that the capture
    // started.
    if (std::optional<QString> problem = capture.start(sink))
        return problem;
    capture.stop();
    return std::nullopt;
}

} // namespace

// The factory hands over the registry as it stands when the window is made, so panes that others
// add through panes() after this constructor are included.
AppPrefs::AppPrefs(ShellState& shell, MWinKit& windows, MUpdateViewModel& updates, MTrack& track,
                   QNetworkAccessManager& network)
    : m_shell(shell), m_windows(windows), m_track(track), m_launchAtLogin(programEntry()), m_images(network) {
    registerPanes(updates);
    m_windows.setFactory(MWinKit::Window::preferences, [this] { return new PrefWinNew(viewModel(), m_panes); });
}

// The body of a destructor runs before the members are destroyed, so the view model, the registry
// and the image cache are all still alive while the window goes.
AppPrefs::~AppPrefs() {
    // The window and its panes go before the state they show.
    delete m_windows.kept(MWinKit::Window::preferences);
}

// Held through a QPointer, which turns null when the window is destroyed. Until this call, a
// restart request is logged and dropped.
void AppPrefs::attach(MainWin& window) {
    m_window = &window;
}

// Made once and then kept, so every caller shares the same object and the reference holds as long
// as this object lives.
PrefViewModel& AppPrefs::viewModel() {
    if (!m_viewModel)
        m_viewModel = std::make_unique<PrefViewModel>();
    return *m_viewModel;
}

void AppPrefs::open(const std::optional<QString>& pane) {
    // An id that is not in the registry is passed on as no pane at all. Asking for the presets
    // pane before it has been added therefore still opens the window, without an error.
    m_windows.showPrefWinNew(pane && m_panes.contains(*pane) ? pane : std::nullopt, true);
}

void AppPrefs::registerPanes(MUpdateViewModel& updates) {
    m_panes.add(PrefPaneId::general, [this](QWidget* parent) {
        PrefGeneralView::Hooks hooks;
        ShellPort& port = m_shell.port();
        // Capturing the local reference is sound after the builder returns: it refers to the
        // shell's port itself, not to a variable of this function.
        hooks.confirm = [&port](const QString& message, const QString& confirmTitle) {
            return port.confirmWarning(message, confirmTitle);
        };
        hooks.relaunch = [this] { relaunch(); };
        hooks.showError = [&port](const QString& message) { port.showErrorAlert(message); };
        hooks.track = [this](const QString& event) { m_track.track(event); };
        hooks.playDoneSound = [this] { m_doneSound.play(); };
        hooks.bringMainWindowForward = [this] {
            if (m_window)
                m_window->bringToFront();
        };
        hooks.launchAtLogin = &m_launchAtLogin;
        hooks.systemLanguages = QLocale::system().uiLanguages();
        return new PrefGeneralView(std::move(hooks), parent);
    });
    m_panes.add(PrefPaneId::languages, [](QWidget* parent) { return new PrefLangView(parent); });
    m_panes.add(PrefPaneId::live, [](QWidget* parent) { return new PrefLiveView(detectProgramSound, parent); });
    m_panes.add(PrefPaneId::translation, [](QWidget* parent) { return new PrefTranslateView(parent); });
    m_panes.add(PrefPaneId::about, [&updates](QWidget* parent) { return new PrefAboutView(updates, parent); });
    // The optional features, with the downloader's settings and test.
    m_panes.add(PrefPaneId::plugins, [this](QWidget* parent) {
        PrefPluginView::Hooks hooks;
        hooks.download = downloadHooks();
        // Read when the pane is built, like the script editor opener below. A setter called later
        // does not change a pane that already exists.
        hooks.shortcuts = m_shortcuts;
        hooks.openScriptEditor = m_openScriptEditor;
        return new PrefPluginView(std::move(hooks), parent);
    });
    // The maker's other applications, when the kit ships any.
    PelloranAppsList apps;
    // A list that cannot be read is logged and leaves the list empty, so the pane is left out and
    // the rest of the preferences still come up.
    try {
        apps = PelloranApps::builtIn();
    } catch (const DomainError& error) {
        LogMan::app().error(QStringLiteral("the list of other applications is unreadable: ") +
                            error.localizedDescription());
    }
    if (!apps.apps.isEmpty())
        m_panes.add(PrefPaneId::myApps, [apps](QWidget* parent) {
            // The builder holds its own copy of the list, because the local one ends with
            // registerPanes().
            return new PelloranAppsView(apps, QString(), PelloranAppsViewDisplayPlace::pref, {}, parent);
        });
}

// Makes a fresh set on each call, but all sets point to the one image cache held here. They also
// capture this object, so whoever receives them must not use them after it is gone.
PrefDownload::Hooks AppPrefs::downloadHooks() {
    PrefDownload::Hooks hooks;
    ShellPort& port = m_shell.port();
    hooks.showAlert = [](const QString& message) { MacOSKit::showAlert(QString(), message); };
    hooks.copyToClipboard = [&port](const QString& text) { port.copyToClipboard(text); };
    hooks.showToast = [this](const QString& text) { m_shell.showToast(text); };
    hooks.revealFile = [&port](const QString& path) { port.revealAsked({path}); };
    hooks.openUrl = [](const QString& url) { MacOSKit::openURL(url); };
    hooks.chooseTextFile = [](const QString& initialPath) {
        return FileKit::openFilesPanel({QStringLiteral("text/plain")}, initialPath);
    };
    hooks.outputDir = VelkApp::downloadsURL();
    hooks.images = &m_images;
    return hooks;
}

void AppPrefs::relaunch() {
    if (!m_window) {
        LogMan::app().warn(QStringLiteral("no main window to quit for the restart"));
        return;
    }
    // Set before the quit is requested, so that relaunchRequested() already answers true for
    // whatever runs during it.
    m_relaunch = true;
    // The quit may still be refused (a run would break): the window stays.
    m_window->requestQuit();
    // A window still visible after the request means that the quit was refused. The flag is then
    // cleared, or a later ordinary quit would start the program again.
    if (m_window->isVisible())
        m_relaunch = false;
    else
        LogMan::app().info(QStringLiteral("quitting to start again in the new interface language"));
}
