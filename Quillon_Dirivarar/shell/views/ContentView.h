// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QVBoxLayout;
class ShellState;

// The root view of the main window: the project area, which the launch
// hands in, and the toast that any part of the program raises through the
// shell state (3 s, or until tapped).
class ContentView : public QWidget {
    Q_OBJECT
public:
    explicit ContentView(ShellState& shell, QWidget* parent = nullptr);

    // Puts the project area in place (the view takes it over).
    void setProjectArea(QWidget* area);
    QWidget* projectArea() const { return m_area; }

private:
    ShellState& m_shell;
    QVBoxLayout* m_layout;
    QWidget* m_area = nullptr;
};
