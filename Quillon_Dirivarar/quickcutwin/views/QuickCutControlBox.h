// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settings/SettingsStore.h"

#include <QWidget>

#include <functional>

class MPlayerViewModel;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class QuickCutTipsPopup;
class QuickCutViewModel;

// The one-line control strip over QuickCut's waveform, three groups laid over
// the full width: in the centre play, cut and the position (a field to type a
// time into while paused); at the trailing edge the detection panel's
// button, clear, the zoom menu and the speed menu; at the leading edge the
// keyboard tips and the previous and next chunk edge. While the cut points
// are locked the editing controls are hidden. It keeps no state of its own
// besides the field's focus: the session and the player view model hold it.
class QuickCutControlBox : public QWidget {
    Q_OBJECT
public:
    // focusKeyCatcher gives the keyboard back to the window's key catcher.
    QuickCutControlBox(QuickCutViewModel& session, MPlayerViewModel& playerViewModel,
                       std::function<void()> focusKeyCatcher, QWidget* parent = nullptr);

    QToolButton* playButton() const { return m_play; }
    QToolButton* cutButton() const { return m_cut; }
    QLineEdit* positionField() const { return m_field; }
    QLabel* positionText() const { return m_position; }
    // The anchor of the detection popup.
    QToolButton* detectionButton() const { return m_detection; }
    QToolButton* clearButton() const { return m_clear; }
    QToolButton* zoomButton() const { return m_zoom; }
    QToolButton* speedButton() const { return m_speed; }
    QToolButton* tipsButton() const { return m_tips; }
    QToolButton* previousEdgeButton() const { return m_previousEdge; }
    QToolButton* nextEdgeButton() const { return m_nextEdge; }
    QAction* stripedStyleAction() const { return m_striped; }
    // The tips popup, while it is shown (else null).
    QuickCutTipsPopup* tipsPopup() const { return m_tipsPopup; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    void placeGroups();
    void refreshPlayState();
    void refreshTime();
    void refreshTitles();
    void refreshLock();
    void refreshPopups();

    QuickCutViewModel& m_session;
    MPlayerViewModel& m_player;
    std::function<void()> m_focusKeyCatcher;
    QWidget* m_leading = nullptr;
    QWidget* m_centre = nullptr;
    QWidget* m_trailing = nullptr;
    QToolButton* m_play = nullptr;
    QToolButton* m_cut = nullptr;
    QWidget* m_positionBox = nullptr;
    QLineEdit* m_field = nullptr;
    QLabel* m_position = nullptr;
    QLabel* m_duration = nullptr;
    QToolButton* m_detection = nullptr;
    QToolButton* m_clear = nullptr;
    QToolButton* m_zoom = nullptr;
    QToolButton* m_speed = nullptr;
    QToolButton* m_tips = nullptr;
    QToolButton* m_previousEdge = nullptr;
    QToolButton* m_nextEdge = nullptr;
    QAction* m_striped = nullptr;
    QuickCutTipsPopup* m_tipsPopup = nullptr;
};
