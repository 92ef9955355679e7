// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "burn/BurnJobs.h"

#include <QString>
#include <QWidget>

#include <memory>

class BurnActionBar;
class QLabel;
class TaskEditorViewModel;

// The stand-alone window of the open task's video export, 500 x 550, titled
// "textVideoExport", its frame kept under the title and " Window 69". Its
// job model is filled once from the editor: the project's audio length, the
// selected rows in cue order and whether it was opened from the table's
// context menu. It shows the settings the export will use and the action
// bar; the export keeps its job model alive when the window is closed.
class BurnWin : public QWidget {
    Q_OBJECT
public:
    // env.chooseSave may be empty: a save dialog over the window asks then.
    BurnWin(const TaskEditorViewModel& editor, bool fromContextMenu, BurnJobs::Environment env,
            QWidget* parent = nullptr);
    ~BurnWin() override;

    // A new window, shown in front and made active.
    static BurnWin* open(const TaskEditorViewModel& editor, bool fromContextMenu, const BurnJobs::Environment& env);

    const std::shared_ptr<BurnViewModel>& viewModel() const { return m_viewModel; }
    BurnActionBar* actionBar() const { return m_actionBar; }
    QString frameName() const { return m_frameName; }
    QString projectId() const { return m_projectId; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::optional<QString> askForFile(const QString& proposedName, const QStringList& extensions);
    void refreshSummary();

    std::shared_ptr<BurnViewModel> m_viewModel;
    BurnJobs::Environment m_env;
    QString m_projectId;
    QString m_startFolder;
    QString m_frameName;
    QLabel* m_summary = nullptr;
    BurnActionBar* m_actionBar = nullptr;
};
