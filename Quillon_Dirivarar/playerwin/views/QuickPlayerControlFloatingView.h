// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settings/SettingsStore.h"

#include <QPointer>
#include <QWidget>

class MPlayerViewModel;
class QButtonGroup;
class QComboBox;
class QLabel;
class QMenu;
class QSlider;
class QToolButton;
class QVBoxLayout;
class TaskEditorViewModel;

// The dark panel that floats over the quick preview's video: the audio track
// (two tracks or more), the subtitle track (the editor's subtitles first),
// the subtitle text scale, the playback speed and, when asked for in its
// context menu, the subtitle delay; its close button hides it. It keeps no
// state: every control reads and writes the player, the editor model or a
// setting, and follows them when they change elsewhere.
class QuickPlayerControlFloatingView : public QWidget {
    Q_OBJECT
public:
    QuickPlayerControlFloatingView(MPlayerViewModel& player, TaskEditorViewModel& editor, QWidget* parent = nullptr);

    static constexpr int kWidth = 400;

    // Parts, for tests; absent rows are hidden.
    QWidget* audioRow() const { return m_audioRow; }
    QWidget* subtitleRow() const { return m_subtitleRow; }
    QButtonGroup* audioChoice() const { return m_audio; }
    // Segmented below three tracks, a menu from three on (one of them shows).
    QButtonGroup* subtitleSegments() const { return m_subtitleSegments; }
    QComboBox* subtitleMenu() const { return m_subtitleMenu; }
    QSlider* scaleSlider() const { return m_scale; }
    QSlider* speedSlider() const { return m_speed; }
    QWidget* delayRow() const { return m_delayRow; }
    QSlider* delaySlider() const { return m_delay; }
    QToolButton* closeButton() const { return m_close; }
    QLabel* speedValue() const { return m_speedValue; }
    QMenu* makeContextMenu(QWidget* parent);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuildTracks();
    void refreshValues();

    QPointer<MPlayerViewModel> m_player;
    QPointer<TaskEditorViewModel> m_editor;
    QVBoxLayout* m_column = nullptr;
    QWidget* m_audioRow = nullptr;
    QWidget* m_audioButtons = nullptr;
    QButtonGroup* m_audio = nullptr;
    QWidget* m_subtitleRow = nullptr;
    QWidget* m_subtitleButtons = nullptr;
    QButtonGroup* m_subtitleSegments = nullptr;
    QComboBox* m_subtitleMenu = nullptr;
    QSlider* m_scale = nullptr;
    QLabel* m_scaleValue = nullptr;
    QSlider* m_speed = nullptr;
    QLabel* m_speedValue = nullptr;
    QWidget* m_delayRow = nullptr;
    QSlider* m_delay = nullptr;
    QLabel* m_delayValue = nullptr;
    QToolButton* m_close = nullptr;
    bool m_refreshing = false;
    SettingsObservation m_scaleObservation;
    SettingsObservation m_delayObservation;
    SettingsObservation m_delayOptionObservation;
};
