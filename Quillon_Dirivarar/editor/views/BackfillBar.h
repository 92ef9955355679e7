// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"
#include "data/RTask.h"

#include <QFrame>

#include <functional>

class QPushButton;
class TaskEditorViewModel;

// Under the table of a re-transcription task: Backfill writes its rows into
// the task it refills and returns there; Source returns without writing.
class BackfillBar : public QFrame {
    Q_OBJECT
public:
    // Writes the rows (in table order) into the refilled task; given by the
    // window that can reach the pipeline.
    using Backfill = std::function<void(TaskEditorViewModel& editor, const QList<RSubtitle>& rows)>;
    // Merges the repeated rows of the editor's rows again, after the switch back.
    using Remerge = std::function<void(TaskEditorViewModel& editor)>;

    BackfillBar(TaskEditorViewModel& editor, QWidget* parent = nullptr);

    // Without it the Backfill button is disabled.
    void setBackfill(Backfill backfill, Remerge remerge = {});
    // Reads the refill task again (its snapshot name goes into Source's tip).
    void refresh();

    QPushButton* backfillButton() const { return m_backfill; }
    QPushButton* sourceButton() const { return m_source; }
    void runBackfill();
    void runSource();

private:
    TaskEditorViewModel& m_editor;
    Backfill m_run;
    Remerge m_remerge;
    QPushButton* m_backfill = nullptr;
    QPushButton* m_source = nullptr;
};
