// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "playerwin/PlayerControlRules.h"

#include "platform/settings/SettingsStore.h"

#include <QWidget>

#include <memory>

class MPlayerOptionsMenu;
class MPlayerStartStopView;
class MPlayerTimelineView;
class MPlayerViewModel;
class PlayerControlPort;
class ProjectEditorViewModel;
class QHBoxLayout;
class QLabel;
class QToolButton;
class TaskEditorViewModel;

// The row of player controls that goes with the editor's video: play/stop,
// elapsed time, timeline, total time, and the extras the layout asks for
// (options menu, full-screen, collapse and floating-preview buttons).
class MPlayerControlBox : public QWidget {
    Q_OBJECT
public:
    MPlayerControlBox(ProjectEditorViewModel& projectEditor, MPlayerViewModel& player, TaskEditorViewModel& editor,
                      QWidget* parent = nullptr);
    ~MPlayerControlBox() override;

    MPlayerStartStopView* playButton() const { return m_play; }
    QLabel* currentTimeLabel() const { return m_current; }
    QLabel* durationLabel() const { return m_duration; }
    MPlayerTimelineView* timeline() const { return m_timeline; }
    MPlayerOptionsMenu* optionsMenu() const { return m_options; }
    QToolButton* fullScreenButton() const { return m_fullScreen; }
    QToolButton* collapseButton() const { return m_collapse; }
    QToolButton* floatingButton() const { return m_floating; }
    PlayerControlContext context() const;

    // Shows the items the layout, the floating window and the media ask for.
    void refresh();

private:
    void refreshTime();

    ProjectEditorViewModel& m_projectEditor;
    MPlayerViewModel& m_player;
    TaskEditorViewModel& m_editor;
    std::unique_ptr<PlayerControlPort> m_port;
    QHBoxLayout* m_row = nullptr;
    MPlayerStartStopView* m_play = nullptr;
    QLabel* m_current = nullptr;
    MPlayerTimelineView* m_timeline = nullptr;
    QLabel* m_duration = nullptr;
    MPlayerOptionsMenu* m_options = nullptr;
    QToolButton* m_fullScreen = nullptr;
    QToolButton* m_collapse = nullptr;
    QToolButton* m_floating = nullptr;
};
