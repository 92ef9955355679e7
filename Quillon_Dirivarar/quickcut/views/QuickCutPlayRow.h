// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

class MPlayerViewModel;
class QLabel;
class QLineEdit;
class QToolButton;
class QuickCutViewModel;

// The playback line of the bottom bar once "audio.wav" is ready: play and
// pause, the position (a field to type a time into while paused), the length,
// the speed menu and the number of cut points. It keeps no state: the
// session and the window's player view model hold it all.
class QuickCutPlayRow : public QWidget {
    Q_OBJECT
public:
    // focusKeyCatcher gives the keyboard back to the window's key catcher.
    QuickCutPlayRow(QuickCutViewModel& session, MPlayerViewModel& playerViewModel,
                    std::function<void()> focusKeyCatcher, QWidget* parent = nullptr);

    QToolButton* playButton() const { return m_play; }
    QLineEdit* positionField() const { return m_field; }
    QLabel* positionText() const { return m_position; }
    QToolButton* speedButton() const { return m_speed; }
    QLabel* cutCount() const { return m_cuts; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshPlayState();
    void refreshTime();
    void refreshSpeed();
    void refreshCuts();

    QuickCutViewModel& m_session;
    MPlayerViewModel& m_player;
    std::function<void()> m_focusKeyCatcher;
    QToolButton* m_play = nullptr;
    QLineEdit* m_field = nullptr;
    QLabel* m_position = nullptr;
    QLabel* m_duration = nullptr;
    QToolButton* m_speed = nullptr;
    QLabel* m_cuts = nullptr;
};
