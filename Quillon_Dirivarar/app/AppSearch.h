// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class AppEditorWin;
class EditorTabHost;
class MTrack;
class ProjectGroupViewModel;
class ProjectListView;
class SearchBarResultView;
class SearchBarView;
class SearchViewModel;
class ShellState;

// The global search of one run: the one search model, over the shell's
// editors, the sidebar's chosen group and the pipeline's clip saving, lent
// to the search bar above the project list and the result panel laid over
// the project table.
class AppSearch {
public:
    AppSearch(ShellState& shell, ProjectGroupViewModel& groups, MTrack& track);
    ~AppSearch();
    AppSearch(const AppSearch&) = delete;
    AppSearch& operator=(const AppSearch&) = delete;

    // The bar and the panel, in the project list.
    void attach(ProjectListView& list);
    // The editors a hit opens, once the main window's tab host exists.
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
};
