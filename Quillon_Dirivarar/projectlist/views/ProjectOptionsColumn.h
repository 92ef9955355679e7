// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"

#include <QList>
#include <QWidget>

#include <memory>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class ShellState;
class TaskExportCommands;

// The column beside the list that shows the selection: for one project its
// name (a click edits it; Save stores it, Escape drops the edit), the actions
// that fit its state (start, stop, open, leave the run queue) and its memo;
// and the export menu of its task; for several projects the batch panel (their
// count while no panel is set); for none a pointer that closes the column.
// The transcription options of the project (engine, model, language) come
// from the factory the launch sets, so the column needs no engine code.
class ProjectOptionsColumn : public QWidget {
    Q_OBJECT
public:
    explicit ProjectOptionsColumn(ShellState& shell, QWidget* parent = nullptr);
    ~ProjectOptionsColumn() override;

    QString shownProjectId() const { return m_projectId; }

    using OptionsFactory = std::function<QWidget*(const QString& projectId, QWidget* parent)>;
    // Makes the options of the shown project, now and whenever another is shown.
    void setOptionsFactory(OptionsFactory factory);
    using BatchFactory = std::function<QWidget*(const QList<RProject>& projects, QWidget* parent)>;
    // Makes the panel of a selection of two or more projects, made anew
    // whenever the selection changes.
    void setBatchFactory(BatchFactory factory);
    QWidget* batchPanel() const { return m_batch; }
    // The export control's commands (tests answer its panels).
    TaskExportCommands& exportCommands() { return *m_exportCommands; }
    QToolButton* exportButton() const { return m_export; }
    QToolButton* playButton() const { return m_play; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
    void showProject(const QString& projectId);
    void showSeveral();
    void dropBatchPanel();
    void refreshProject();
    void refreshPlay();
    void beginNameEdit();
    void saveName();
    void fillExportMenu();

    ShellState& m_shell;
    QString m_projectId;
    // Its latest task, whose changes redraw the actions.
    QString m_taskId;
    QStackedWidget* m_stack;
    QWidget* m_one = nullptr;
    QLabel* m_name = nullptr;
    QPlainTextEdit* m_nameEdit = nullptr;
    // What the name field was given of the name.
    QString m_nameShown;
    QPushButton* m_save = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_stop = nullptr;
    QPushButton* m_open = nullptr;
    QPushButton* m_leaveQueue = nullptr;
    // A file whose reading the program's end cut off: read it from the start.
    QPushButton* m_readAgain = nullptr;
    QToolButton* m_play = nullptr;
    // The task's export menu, or the progress of the export that runs.
    QToolButton* m_export = nullptr;
    QLabel* m_exportProgress = nullptr;
    std::unique_ptr<TaskExportCommands> m_exportCommands;
    QWidget* m_memo = nullptr;
    OptionsFactory m_makeOptions;
    QWidget* m_options = nullptr;
    QLabel* m_several = nullptr;
    BatchFactory m_makeBatch;
    QWidget* m_batch = nullptr;
    // The selection the batch panel was made for.
    QString m_batchKey;
};
