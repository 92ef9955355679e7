// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projectlist/ProjectMenuCommands.h"

#include <QSet>
#include <QWidget>

#include <memory>

class ProjectGroupViewModel;
class ProjectListModel;
class ProjectRowDelegate;
class QMenu;
class QTableView;
class ShellState;

// The project list of the main window: a table over the project records in
// five sortable columns, with multiple selection (kept in step with the
// shell's), the Delete command, the context menu of the selection, the main
// action on double-click, files dropped on it, and the selected rows dragged
// onto a group while the group sidebar shows.
class ProjectListView : public QWidget {
    Q_OBJECT
public:
    ProjectListView(ShellState& shell, ProjectGroupViewModel& groups, QWidget* parent = nullptr);
    ~ProjectListView() override;

    QTableView* table() const { return m_table; }
    ProjectListModel* model() const { return m_model; }
    ProjectMenuCommands& commands() { return m_commands; }
    // The context menu of the current selection, built from the plan.
    std::unique_ptr<QMenu> makeContextMenu();
    // The group sidebar shows: selected rows can be dragged onto a group.
    void setGroupSidebarShown(bool shown);
    // The search bar, above the table (made by the launch, which lays the
    // search's result panel over the table).
    void setSearchBar(QWidget* bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tableSelectionChanged();
    void showStateSelection();
    // The projects of the rows the table shows selected.
    QSet<QString> selectedIds() const;
    void fillMenu(QMenu* menu, const QList<ProjectMenuEntry>& entries);
    void deleteSelected();

    ShellState& m_shell;
    ProjectGroupViewModel& m_groups;
    ProjectMenuCommands m_commands;
    ProjectListModel* m_model;
    ProjectRowDelegate* m_delegate;
    QTableView* m_table;
    bool m_syncing = false;
};
