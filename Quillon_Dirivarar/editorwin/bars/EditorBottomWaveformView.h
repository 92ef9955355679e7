// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RTask.h"
#include "vocab/SettingsEnums.h"
#include "waveform/views/WaveformEnergyView.h"

#include <QPointer>
#include <QWidget>

class EditorWaveform;
class MPlayerViewModel;
class RProject;
class QLabel;
class QStackedLayout;
class TaskEditorViewModel;

// The waveform panel under the rows: the project's waveform view while its
// data is loaded (also through a reload) and there is a player, with
// overlays while the data is made, while rows are aligned to it and while
// scene boundaries are analysed, and a message when loading failed. The
// first time it is shown it starts loading; never again while it lives.
class EditorBottomWaveformView : public QWidget {
    Q_OBJECT
public:
    static constexpr int defaultWaveformHeight = 250;

    EditorBottomWaveformView(TaskEditorViewModel& editor, EditorWaveform& waveform, MPlayerViewModel* player,
                             int waveformHeight = defaultWaveformHeight, QWidget* parent = nullptr);

    // Whether the table places the panel: the project shows its waveform, the
    // task is a file task and the player does not stand above the rows.
    static bool isPlaced(const RProject& project, const RTask& task, EditorLayout layout);

    EditorWaveform& waveform() { return m_waveform; }
    int waveformHeight() const { return m_waveformHeight; }
    // Whether the waveform itself is drawn (data loaded and a player to follow).
    bool showsWaveform() const;
    // The waveform view while it is shown.
    WaveformEnergyView* energyView() const { return m_view; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* overlay(const QString& title, QLabel*& detail, bool monospacedDetail);
    void refresh();

    TaskEditorViewModel& m_editor;
    QPointer<MPlayerViewModel> m_player;
    EditorWaveform& m_waveform;
    int m_waveformHeight;
    QWidget* m_generating = nullptr;
    QLabel* m_generatingDetail = nullptr;
    QWidget* m_aligning = nullptr;
    QLabel* m_alignCount = nullptr;
    QWidget* m_sceneCut = nullptr;
    QLabel* m_sceneCutDetail = nullptr;
    QWidget* m_failed = nullptr;
    QLabel* m_failedText = nullptr;
    QStackedLayout* m_stack = nullptr;
    QPointer<WaveformEnergyView> m_view;
};
