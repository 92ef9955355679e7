// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "download/views/DownloadBarView.h"
#include "projectlist/views/ProjectOptionsColumn.h"

#include <QPointer>
#include <QUrl>

#include <functional>

class AppPrefs;
class GlobalViewModel;
class ProjectArea;
class ProjectGroupViewModel;
class QNetworkAccessManager;
class ShellState;
class YTPlaylistWin;
namespace OnlineMedia {
class URLProjects;
}

// The download views as the launch puts them together: the download bar over
// the project list (while plugin_download_v2 and
// plugin_downloader_action_bar_show are on, its debug panel the download
// settings of the preferences), the online-media panel above a URL project's
// options, and the playlist window of a playlist address. Main thread.
class AppDownloadViews {
public:
    // The video site whose playlist pages the playlist window reads.
    static QUrl playlistSiteOrigin();

    AppDownloadViews(ShellState& shell, GlobalViewModel& global, ProjectGroupViewModel& groups,
                     OnlineMedia::URLProjects& urlProjects, AppPrefs& prefs, QNetworkAccessManager& network);

    // Lays the bar over the area's project list.
    void attach(ProjectArea& area);
    // The options of a project: the online-media panel above the others for a URL project.
    ProjectOptionsColumn::OptionsFactory optionsFactory(ProjectOptionsColumn::OptionsFactory others);
    // A new window for the address, brought to the front.
    YTPlaylistWin* openPlaylistWindow(const QUrl& address);
    DownloadBarView* bar() const { return m_bar; }

    // Where the playlist window's reader goes; tests point it at a loopback server.
    QUrl playlistOrigin;
    // The online-media panel's "Quick Translation Settings" entry.
    std::function<void()> showQuickTranslationSettings;

private:
    void showBar();

    ShellState& m_shell;
    GlobalViewModel& m_global;
    ProjectGroupViewModel& m_groups;
    OnlineMedia::URLProjects& m_urlProjects;
    AppPrefs& m_prefs;
    QNetworkAccessManager& m_network;
    QPointer<DownloadBarView> m_bar;
};
