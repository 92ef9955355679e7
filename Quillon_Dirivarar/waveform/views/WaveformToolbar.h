// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/SettingsEnums.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class ContinuousPressButton;
class EditorWaveform;
class MPlayerViewModel;
class QLabel;
class QLineEdit;
class QMenu;
class QSlider;
class QToolButton;
class TaskEditorViewModel;
class WaveformEnergyView;

// Which parts of the waveform toolbar show, and how, for one state of the
// editor, the project, the player and the settings; tests read it without
// showing widgets.
struct WaveformToolbarPlan {
    struct Inputs {
        EditorLayout layout = EditorLayout::hstackLeft;
        bool showPreview = true;
        bool noVideoStream = false;
        bool sceneCutControl = false;
        bool hasScenes = false;
        bool showText1 = false;
        bool datasRemoved = false;
        bool hasRows = false;
        bool paused = true;
        bool timeEditMode = false;
    };
    // Play/pause, the time and the step buttons: not in the large-preview
    // layout, nor with the preview hidden.
    bool playback = false;
    // The slider and the duration: in the vertical layout only.
    bool slider = false;
    bool stepsEnabled = false;
    // The scene-cut menu: the setting is on and the media has video; its
    // count and jumps once there are cuts.
    bool sceneCut = false;
    bool sceneNavigation = false;
    bool translation = false;
    // Settings menu items.
    bool reload = false;
    bool align = false;
    bool sceneCutToggle = false;

    static WaveformToolbarPlan make(const Inputs& in);
    // "01:02:05,500"; a negative time shows as 0.
    static QString timeText(double seconds);
    // The zoom level shown as chosen (within 0.01), by position.
    static std::optional<int> selectedZoom(double zoom);
    // The scroll speeds offered (slow, default, fast) and the one marked (within 0.01).
    static constexpr double scrollSpeeds[3] = {3.0, 6.0, 10.0};
    static std::optional<int> markedScrollSpeed(double value);
};

// The strip of controls over the editor waveform, left to right: help, the
// zoom levels, the playback group, the scene-cut group, the translation
// toggle and the settings menu. It keeps no state of its own beyond the
// view's; every control reads and writes the editor, its waveform, the
// player and the settings.
class WaveformToolbar : public QWidget {
    Q_OBJECT
public:
    WaveformToolbar(WaveformEnergyView& view, TaskEditorViewModel& editor, EditorWaveform& waveform,
                    MPlayerViewModel* player, QWidget* parent = nullptr);

    WaveformToolbarPlan plan() const;
    QMenu* settingsMenu() const { return m_settingsMenu; }
    QMenu* sceneCutMenu() const { return m_sceneMenu; }
    // Fills the menus as they would open now.
    void fillSettingsMenu();
    void fillSceneCutMenu();
    void refresh();
    // The click on the time text: edit mode, the field focused 0.1 s later.
    void beginTimeEdit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void refreshTime();
    void refreshSlider();
    void refreshPlayState();
    void seekSlider(double percentage, const QString& traceLine);

    WaveformEnergyView& m_view;
    TaskEditorViewModel& m_editor;
    EditorWaveform& m_waveform;
    QPointer<MPlayerViewModel> m_player;

    QList<QToolButton*> m_zoomButtons;
    QWidget* m_playback = nullptr;
    QToolButton* m_playPause = nullptr;
    QLabel* m_timeText = nullptr;
    QLineEdit* m_timeEdit = nullptr;
    QWidget* m_sliderGroup = nullptr;
    QSlider* m_slider = nullptr;
    QLabel* m_duration = nullptr;
    ContinuousPressButton* m_stepBack = nullptr;
    ContinuousPressButton* m_stepForward = nullptr;
    QWidget* m_sceneGroup = nullptr;
    QToolButton* m_sceneButton = nullptr;
    QMenu* m_sceneMenu = nullptr;
    QLabel* m_sceneCount = nullptr;
    QToolButton* m_previousScene = nullptr;
    QToolButton* m_nextScene = nullptr;
    QToolButton* m_translation = nullptr;
    QToolButton* m_settingsButton = nullptr;
    QMenu* m_settingsMenu = nullptr;
};
