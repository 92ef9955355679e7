// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "realtime/views/ORealTestViewModel.h"

#include <QWidget>

#include <functional>

class ORealTestContainerView;
class QPushButton;

// The realtime test window: a free-standing window over the test view, with
// a view model of its own, so every opening is independent. It remembers its
// frame under its title and " Window 7", follows the application's light or
// dark theme, closes itself on any change of its model's close mark, and is
// deleted when closed, which ends its test conversation. Return presses the
// connect button while it is off. Main thread.
class ORealTestWin : public QWidget {
    Q_OBJECT
public:
    ORealTestWin();
    ~ORealTestWin() override;

    ORealTestViewModel& viewModel() { return m_viewModel; }
    ORealTestContainerView* content() const { return m_content; }
    QString frameAutosaveName() const;

    // A new window, shown in front and active.
    static ORealTestWin* open();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ORealTestViewModel m_viewModel;
    ORealTestContainerView* m_content;
};

// The realtime engine's settings button in the live options: each press
// opens another test window through the opener given.
class OpenAIConfView : public QWidget {
    Q_OBJECT
public:
    explicit OpenAIConfView(std::function<void()> openWindow, QWidget* parent = nullptr);
    QPushButton* button() const { return m_button; }

private:
    QPushButton* m_button;
};
