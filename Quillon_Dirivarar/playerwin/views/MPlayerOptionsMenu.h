// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QToolButton>

class MPlayerViewModel;
class QMenu;
class TaskEditorViewModel;

// The control box's options menu ("slider.horizontal.3"): speed, audio track
// (two or more), subtitle track (one or more, the editor's own first), the
// fixed size or the scale of the preview subtitles, and the subtitle delay.
// Each picker is an exclusive group filled from the state when the menu
// opens; a choice goes through PlayerOptionChoices.
class MPlayerOptionsMenu : public QToolButton {
    Q_OBJECT
public:
    MPlayerOptionsMenu(MPlayerViewModel& player, TaskEditorViewModel& editor, QWidget* parent = nullptr);

    QMenu* optionsMenu() const { return m_menu; }
    // Fills the menu from the state of now (also done as it opens).
    void rebuild();

private:
    MPlayerViewModel& m_player;
    TaskEditorViewModel& m_editor;
    QMenu* m_menu = nullptr;
};
