// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editorwin/bars/ThumbnailBarModel.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class TaskEditorViewModel;

// The thumbnail bar above the rows: generates row thumbnails for all rows or
// at speaker turns, removes them, shows how many are still to come, and holds
// the settings menu (image width, shown size, where they show, the HTML
// example and the thumbnails folder).
class EditorTopThumbnailView : public QWidget {
    Q_OBJECT
public:
    explicit EditorTopThumbnailView(TaskEditorViewModel& editor, QWidget* parent = nullptr);

    ThumbnailAction action() const;
    void setAction(ThumbnailAction action);
    // The thumbnail maker's progress: whether it runs, rows waiting, rows of the running batch.
    void setProgress(bool generating, qsizetype queued, qsizetype runningCount);
    void reload();
    QPushButton* runButton() const { return m_run; }

private:
    // Takes the thumbnail maker's progress from the editor's neighbours.
    void followProgress();
    void run();
    void fillSettingsMenu();

    TaskEditorViewModel& m_editor;
    QComboBox* m_action = nullptr;
    QPushButton* m_run = nullptr;
    QLabel* m_progress = nullptr;
    QToolButton* m_settings = nullptr;
    bool m_generating = false;
    qsizetype m_queued = 0;
    qsizetype m_running = 0;
};
