// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class RecordViewModel;

// Where the desktop's screen-sharing service chooses what is recorded (a
// Wayland session), the form row in place of the window and display
// pickers: the project's last share (a whole screen or a window, and its
// size), or that the desktop asks at the start, with a button that forgets
// the last share so that the next start asks again. Disabled while
// recording. Main thread.
class ScreenShareChoiceRow : public QWidget {
    Q_OBJECT
public:
    ScreenShareChoiceRow(RecordViewModel& recordViewModel, QWidget* parent = nullptr);

    QString choiceText() const;
    QPushButton* chooseAgainButton() const { return m_again; }

private:
    void rebuild();

    QPointer<RecordViewModel> m_vm;
    const QString m_projectId;
    QLabel* m_choice = nullptr;
    QPushButton* m_again = nullptr;
};
