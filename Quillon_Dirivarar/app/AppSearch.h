// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>

#include <memory>

class AppEditorWin;
class EditorTabHost;
class MTrack;
class MWinKit;
class ProjectGroupViewModel;
class ProjectListView;
class SearchBarResultView;
class SearchBarView;
class SearchViewModel;
class SearchWin;
class ShellState;

// The global search of one run: the one search model, over the shell's
// editors, the sidebar's chosen group, the pipeline's clip saving and the
// shell's clip playing, lent to the search bar above the project list, the
// result panel laid over the project table and the search window, which the
// bar's menu opens. The editors' search configuration window comes from here
// too.
class AppSearch {
public:
    AppSearch(ShellState& shell, ProjectGroupViewModel& groups, MTrack& track);
    ~AppSearch();
    AppSearch(const AppSearch&) = delete;
    AppSearch& operator=(const AppSearch&) = delete;

    // The bar and the panel, in the project list; the search window among
    // the windows of the opener.
    void attach(ProjectListView& list, MWinKit& windows);
    // The editors a hit opens, once the main window's tab host exists; their
    // toolbars open the search configuration window.
    void setEditors(AppEditorWin& editors, EditorTabHost* tabHost);

    SearchViewModel& model() { return *m_model; }
    SearchBarView* bar() const { return m_bar; }
    SearchBarResultView* resultPanel() const { return m_panel; }

private:
    class Port;
    std::unique_ptr<Port> m_port;
    std::unique_ptr<SearchViewModel> m_model;
    SearchBarView* m_bar = nullptr;
    SearchBarResultView* m_panel = nullptr;
    // Kept by the opener, but it shows this model: it goes first.
    QPointer<SearchWin> m_window;
};
