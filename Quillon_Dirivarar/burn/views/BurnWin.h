// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "burn/BurnJobs.h"
#include "burn/views/BurnView.h"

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
// context menu. It shows the burn settings form with its action bar; the
// export keeps its job model alive when the window is closed.
class BurnWin : public QWidget {
    Q_OBJECT
public:
    // env.chooseSave may be empty: a save dialog over the window asks then.
    BurnWin(TaskEditorViewModel& editor, bool fromContextMenu, BurnJobs::Environment env, BurnViewHooks hooks = {},
            QWidget* parent = nullptr);
    ~BurnWin() override;

    // A new window, shown in front and made active.
    static BurnWin* open(TaskEditorViewModel& editor, bool fromContextMenu, const BurnJobs::Environment& env,
                         const BurnViewHooks& hooks = {});

    const std::shared_ptr<BurnViewModel>& viewModel() const { return m_viewModel; }
    BurnActionBar* actionBar() const;
    BurnView* form() const { return m_form; }
    QString frameName() const { return m_frameName; }
    QString projectId() const { return m_projectId; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::shared_ptr<BurnViewModel> m_viewModel;
    QString m_projectId;
    QString m_frameName;
    BurnView* m_form = nullptr;
};
