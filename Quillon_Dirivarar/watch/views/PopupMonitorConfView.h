// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "presets/views/PresetFolderCells.h"

#include <QWidget>

class MonitorFolderGlobalViewModel;
class MonitorFolderViewModel;
class PresetStore;
class QPlainTextEdit;
class QTableWidget;
class QTabWidget;
class QToolButton;

// The watched-folder panel below the project list: the table of folders
// (address, preset, preset output, files added, switch), delete, add and
// close, and beside them the readme and the watched-folder log. It holds no
// data: every action goes through watched-folder control.
class PopupMonitorConfView : public QWidget {
    Q_OBJECT
public:
    PopupMonitorConfView(MonitorFolderGlobalViewModel& control, MonitorFolderViewModel& log, PresetStore& presets,
                         ColumnPresetOutput::Hooks presetHooks, QWidget* parent = nullptr);

    QTableWidget* table() const { return m_table; }
    QTabWidget* tabs() const { return m_tabs; }
    QPlainTextEdit* logView() const { return m_logView; }
    QToolButton* deleteButton() const { return m_delete; }
    QToolButton* addButton() const { return m_add; }
    QToolButton* closeButton() const { return m_close; }
    // The switch of a row, for tests.
    QWidget* switchOf(int row) const;

private:
    void scheduleRebuild();
    void rebuild();
    void followSelection();

    MonitorFolderGlobalViewModel& m_control;
    MonitorFolderViewModel& m_log;
    PresetStore& m_presets;
    ColumnPresetOutput::Hooks m_presetHooks;
    QTableWidget* m_table;
    QTabWidget* m_tabs;
    QPlainTextEdit* m_logView;
    QToolButton* m_delete;
    QToolButton* m_add;
    QToolButton* m_close;
    bool m_rebuildQueued = false;
    bool m_rebuilding = false;
};
