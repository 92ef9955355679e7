// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppDownloadViews.h"

#include "app/AppPrefs.h"
#include "data/RProject.h"
#include "download/PrefDownloadViewModel.h"
#include "download/URLProjects.h"
#include "download/views/DownloadBarView.h"
#include "download/views/SidebarURLMetadataView.h"
#include "download/views/YTPlaylistWin.h"
#include "pipeline/GlobalViewModel.h"
#include "pipeline/PipelineServices.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "prefs/PrefViewModel.h"
#include "prefs/views/PrefDownload.h"
#include "projectlist/views/ProjectArea.h"
#include "projectlist/views/ProjectListView.h"
#include "settings/SettingsKeys_Download.h"
#include "shared/LogMan.h"
#include "shared/ui/ValueBinding.h"
#include "shell/ShellPort.h"
#include "shell/ShellState.h"
#include "velkkit/FileKit.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/TextKit.h"
#include "velkkit/URLExt.h"
#include "velkkit/VelkApp.h"

#include <QVBoxLayout>

// Connects the download views to the objects that do the work: each view gets a set of hooks that
// lead to the URL projects, the preferences, the shell or the platform's dialogs. `attach` puts
// the download bar above the project list and ties its visibility to two settings,
// `optionsFactory` wraps another factory to put a metadata panel over its options for URL
// projects, and `openPlaylistWindow` opens a window whose chosen addresses go to the same URL
// projects as text entered in the bar. The hooks hold `this`, so this object must outlive the
// views.
QUrl AppDownloadViews::playlistSiteOrigin() {
    return QUrl(QStringLiteral("https://www.youtube.com"));
}

// Keeps references only, so everything passed in must outlive this object. The alert hook is set
// on the shared download model and captures nothing, so it stays valid after this object is gone.
AppDownloadViews::AppDownloadViews(ShellState& shell, GlobalViewModel& global, ProjectGroupViewModel& groups,
                                   OnlineMedia::URLProjects& urlProjects, AppPrefs& prefs,
                                   QNetworkAccessManager& network)
    : playlistOrigin(playlistSiteOrigin()), m_shell(shell), m_global(global), m_groups(groups),
      m_urlProjects(urlProjects), m_prefs(prefs), m_network(network) {
    PrefDownloadViewModel::shared().showAlert = [](const QString& message) {
        MacOSKit::showFailure(QString(), message);
    };
}

// The hooks must be complete before the bar is made, since they are moved into it.
void AppDownloadViews::attach(ProjectArea& area) {
    DownloadBarView::Hooks hooks;
    hooks.addURLProjectsFromText = [this](const QString& text) { m_urlProjects.addURLProjectsFromText(text); };
    hooks.makeDebugPanel = [this](QWidget* parent) -> QWidget* {
        return new PrefDownload(m_prefs.downloadHooks(), parent);
    };
    hooks.openDownloaderLog = [] {
        const QString file = LogMan::download().logFileURL();
        // Without a log file the path is empty and the click does nothing.
        if (!file.isEmpty())
            URL::open(file);
    };
    hooks.showAlert = [](const QString& message) { MacOSKit::showAlert(QString(), message); };
    hooks.chooseFolder = [] { return FileKit::openFolderPanel(std::nullopt); };
    hooks.selectInFinder = [](const QString& path) { URL::selectInFinder(path); };
    m_bar = new DownloadBarView(m_groups, PrefDownloadViewModel::shared(), std::move(hooks), area.listView());
    // Above the list and its search bar.
    if (auto* column = qobject_cast<QVBoxLayout*>(area.listView()->layout()))
        column->insertWidget(0, m_bar);
    // One refresh serves both settings, since visibility depends on the two together. The direct
    // call at the end sets the first state without waiting for a setting to change.
    const auto show = [this] { showBar(); };
    ValueBinding<bool>::setting(SettingsKey::plugin_downloader_action_bar_show).observe(m_bar, show);
    ValueBinding<bool>::setting(SettingsKey::plugin_download_v2).observe(m_bar, show);
    showBar();
}

void AppDownloadViews::showBar() {
    // Both settings must be on: with the downloader enabled but its action bar switched off, the
    // bar stays hidden.
    if (m_bar)
        m_bar->setVisible(SettingsStore::read(SettingsKey::plugin_download_v2) &&
                          SettingsStore::read(SettingsKey::plugin_downloader_action_bar_show));
}

// The returned factory owns the wrapped one by move and reads the project from the store on each
// call, so a panel is chosen by the kind stored at that moment.
ProjectOptionsColumn::OptionsFactory AppDownloadViews::optionsFactory(ProjectOptionsColumn::OptionsFactory others) {
    return [this, others = std::move(others)](const QString& projectId, QWidget* parent) -> QWidget* {
        const auto project = ObjectStore::object<RProject>(projectId);
        // Built first because it is needed in either case: alone for a missing project or one of
        // another kind, or under the metadata panel for a URL project. It may be null.
        QWidget* rest = others ? others(projectId, parent) : nullptr;
        if (!project || project->fileKind != ProjectFileKind::url)
            return rest;
        auto* box = new QWidget(parent);
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        SidebarURLMetadataView::Hooks hooks;
        // Borrowed pointers: the image source and the shared download model must outlive the
        // panel.
        hooks.images = &m_prefs.images();
        hooks.downVM = &PrefDownloadViewModel::shared();
        hooks.startOrQueue = [this](const RProject& p) { m_urlProjects.startOrQueueURLProject(p); };
        hooks.pause = [this](const RProject& p) { m_urlProjects.pauseURLProject(p); };
        hooks.translate = [this](const RProject& p) { m_urlProjects.translateURLProjectInfo(p); };
        // Worked out on each call, so it follows the current settings; an engine case named `abc`
        // with the target `de` gives `abc → de`.
        hooks.translationLabel = [this] {
            const RProject& settings = m_prefs.viewModel().sysCompileProject();
            return QString::fromLatin1(caseName(settings.autoTransEngine)) + QStringLiteral(" → ") +
                   settings.autoTransTo;
        };
        // The downloaded media plays in the quick preview.
        hooks.quickPlay = [this](const RProject& p) { m_shell.quickPlayProjectVideo(p); };
        hooks.extractAudio = [this](const RProject& p) {
            // The service is optional and is looked up on each call, so one set after the panel
            // was made is still used. The empty callback means nothing further is done here when
            // it finishes.
            if (m_global.services().prepareAddedProjects)
                m_global.services().prepareAddedProjects({p}, [] {});
        };
        hooks.chooseFolder = [] { return FileKit::openFolderPanel(std::nullopt); };
        hooks.revealInFinder = [](const QString& path) { URL::revealAsked(path); };
        hooks.selectInFinder = [](const QString& path) { URL::selectInFinder(path); };
        hooks.copyToClipboard = [](const QString& text) { TextKit::copyToClipboard(text); };
        // The fully encoded form keeps reserved and non-ASCII characters percent-encoded, so the
        // address survives the trip through a string.
        hooks.openUrl = [](const QUrl& url) { MacOSKit::openURL(url.toString(QUrl::FullyEncoded)); };
        // A plain value, read once: a later change of the mode shows only in panels made
        // afterwards.
        hooks.isTesterMode = VelkApp::isTesterMode();
        hooks.showQuickTranslationSettings = showQuickTranslationSettings;
        auto* panel = new SidebarURLMetadataView(projectId, std::move(hooks), box);
        column->addWidget(panel);
        // The other options were made under `parent`; moving them into the box gives both parts
        // one owner, so deleting the returned widget deletes both.
        if (rest) {
            rest->setParent(box);
            column->addWidget(rest);
        }
        return box;
    };
}

YTPlaylistWin* AppDownloadViews::openPlaylistWindow(const QUrl& address) {
    OnlineMedia::YTPlaylistViewModel::Hooks hooks;
    hooks.network = &m_network;
    // Copied when the window opens, so changing `playlistOrigin` affects only windows opened
    // later.
    hooks.origin = playlistOrigin;
    hooks.addURLProjects = [this](const QList<QUrl>& addresses, const QStringList& titles, const QString& prefix) {
        m_urlProjects.addURLProjects(addresses, titles, prefix);
    };
    hooks.showAlert = [](const QString& message) { MacOSKit::showFailure(QString(), message); };
    hooks.copyToClipboard = [](const QString& text) { TextKit::copyToClipboardQueued(text); };
    hooks.openUrl = [](const QUrl& url) { MacOSKit::openURL(url.toString(QUrl::FullyEncoded)); };
    auto* window = new YTPlaylistWin(address.toString(), std::move(hooks));
    window->show();
    // Showing alone may leave the window behind others; raising puts it on top and activating asks
    // for the keyboard.
    window->raise();
    window->activateWindow();
    return window;
}
