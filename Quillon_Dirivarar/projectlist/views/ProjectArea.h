// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

class ProjectGroupSidebar;
class ProjectGroupViewModel;
class ProjectListView;
class ProjectOptionsColumn;
class QSplitter;
class ShellState;

// The project area of the main window: the group sidebar (while the settings
// show it), the project list, and the options column of the selection
// (while the shell shows it), side by side.
class ProjectArea : public QWidget {
    Q_OBJECT
public:
    ProjectArea(ShellState& shell, ProjectGroupViewModel& groups, std::function<void()> chooseAndAddMediaFiles,
                QWidget* parent = nullptr);

    ProjectListView* listView() const { return m_list; }
    ProjectGroupSidebar* groupSidebar() const { return m_sidebar; }
    ProjectOptionsColumn* optionsColumn() const { return m_options; }
    // A panel below the columns (the watched folders'), which shows and hides itself.
    void addBottomPanel(QWidget* panel);

private:
    void showColumns();

    ShellState& m_shell;
    QSplitter* m_splitter;
    ProjectGroupSidebar* m_sidebar;
    ProjectListView* m_list;
    ProjectOptionsColumn* m_options;
};
