// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class ProjectTableModel;
class QTableView;
class ShellState;

// The root view of the main window: the project list, and the toast that any
// part of the program raises through the shell state (3 s, or until tapped).
// The table's selection and the state's selection follow each other.
class ContentView : public QWidget {
    Q_OBJECT
public:
    explicit ContentView(ShellState& shell, QWidget* parent = nullptr);

    QTableView* projectTable() const { return m_table; }
    ProjectTableModel* projectModel() const { return m_model; }

private:
    void tableSelectionChanged();
    void showStateSelection();

    ShellState& m_shell;
    ProjectTableModel* m_model;
    QTableView* m_table;
    bool m_syncing = false;
};
