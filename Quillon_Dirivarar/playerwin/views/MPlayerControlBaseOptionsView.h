// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RTask.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class MPlayerViewModel;
class QComboBox;
class QFormLayout;
class QLabel;
class QToolButton;
class TaskEditorViewModel;

// The player options panel of the inspector's base tab: the video's
// resolution and frame rate, the audio track (two or more), the subtitle
// track (the editor's own first), the subtitle size or scale, the line
// spacing, the layout of the original and translated lines, and the speed.
// Empty while mediacontrolbox_collapse is on. It keeps no state: every row
// reads and writes the player, the editor model or a setting.
class MPlayerControlBaseOptionsView : public QWidget {
    Q_OBJECT
public:
    // refreshPreviews: the refresh of every open editor's preview subtitles,
    // which the layout picker asks for after a change.
    MPlayerControlBaseOptionsView(TaskEditorViewModel& editor, MPlayerViewModel& player,
                                  std::function<void()> refreshPreviews, double formPaddingBottom = 8,
                                  QWidget* parent = nullptr);

    QWidget* form() const { return m_form; }
    QLabel* resolutionLabel() const { return m_resolution; }
    QLabel* frameRateLabel() const { return m_fps; }
    QComboBox* audioPicker() const { return m_audio; }
    QComboBox* subtitlePicker() const { return m_subtitle; }
    QToolButton* speedMenu() const { return m_speed; }
    // The rows that other controls fill: size or scale, line spacing, layout.
    QFormLayout* styleRows() const { return m_rows; }

    // Builds the rows again (tracks, the size kind or the collapsed state changed).
    void rebuild();
    // Shows the current values in the rows that stay.
    void refreshValues();

private:
    QPointer<TaskEditorViewModel> m_editor;
    QPointer<MPlayerViewModel> m_player;
    std::function<void()> m_refreshPreviews;
    double m_paddingBottom;
    QWidget* m_form = nullptr;
    QFormLayout* m_rows = nullptr;
    QLabel* m_resolution = nullptr;
    QLabel* m_fps = nullptr;
    QComboBox* m_audio = nullptr;
    QComboBox* m_subtitle = nullptr;
    QToolButton* m_speed = nullptr;
};
