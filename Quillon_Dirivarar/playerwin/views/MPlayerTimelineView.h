// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/PlayerEditor.h"
#include "playerwin/PlayerTimeline.h"

#include "platform/settings/SettingsStore.h"

#include <QPixmap>
#include <QWidget>

#include <memory>

class PlayerControlPort;
class MPlayerViewModel;
class QSlider;
class TaskEditorViewModel;

// The control box's timeline: a slider of 10,000 steps over the player's
// position, with a bookmark painted over it for every marked row of the task
// (while editor_show_preview_marked is on). Hovering a bookmark shows the
// row's start and text; a click on it selects the row in the editor.
class MPlayerTimelineView : public QWidget {
    Q_OBJECT
public:
    MPlayerTimelineView(MPlayerViewModel& player, PlayerControlPort& port, TaskEditorViewModel& editor,
                        QWidget* parent = nullptr);
    ~MPlayerTimelineView() override;

    static constexpr int kSliderSteps = 10000;
    // The bookmark's size and the height of the strip it sits in.
    static constexpr int kMarkWidth = 6;
    static constexpr int kMarkHeight = 9;

    QSlider* slider() const { return m_slider; }
    PlayerTimeline& timeline() { return m_timeline; }
    bool isTracking() const { return m_timeline.isTracking(); }
    // The measured width the bookmarks are placed over (300 before the first measure).
    double currentZstackWidth() const { return m_width; }

    struct Mark {
        PlayerEditor::MarkedRow row;
        double x = 0; // centre
    };
    const QList<Mark>& marks() const { return m_marks; }
    // The bookmark under a point of this widget, if any.
    const Mark* markAt(const QPoint& point) const;
    // Reads the marked rows again (and places them).
    void reloadMarks();
    // The player's position into the slider, unless the user drags it.
    void refreshPosition();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class MarkLayer;
    void placeMarks();
    void refreshLayout();

    MPlayerViewModel& m_player;
    TaskEditorViewModel& m_editor;
    PlayerTimeline m_timeline;
    QSlider* m_slider = nullptr;
    MarkLayer* m_layer = nullptr;
    QList<Mark> m_marks;
    QList<PlayerEditor::MarkedRow> m_rows;
    double m_width = 300;
    SettingsObservation m_showMarked;
};
