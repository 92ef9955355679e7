// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

class ContentView;
class ShellState;

// The main window: the root view over the project area. Files, folders and
// web addresses dropped on it or pasted into it become projects; Return runs
// the main action of the selected projects.
class MainWin : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWin(ShellState& shell, QWidget* parent = nullptr);

    ContentView* contentView() const { return m_content; }
    // The project area (list, groups, options), made by the launch.
    void setProjectArea(QWidget* area);
    // The open dialog: the chosen files become projects.
    void chooseAndAddMediaFiles();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void pasteLocations();

    ShellState& m_shell;
    ContentView* m_content;
};
