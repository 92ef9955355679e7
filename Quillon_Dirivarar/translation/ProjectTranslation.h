// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "translation/TranslateHUB.h"

#include <QHash>
#include <QList>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class ProjectViewModel;
class TaskEditorViewModel;

// What the pipeline and the editor ask of translation, over the registry:
// the pipeline's silent tasks (instant translation of new rows, the step
// after a run) and their interruption, and an editor's translate command and
// its interruption when the editor closes. An editor keeps the model it got
// for as long as it lives. Main thread.
class ProjectTranslation {
public:
    explicit ProjectTranslation(TranslateHUB& hub);

    // --- Pipeline ---------------------------------------------------------------------
    // Each new row in the background; the run goes on whatever happens.
    void translateRowsSilently(const QList<RSubtitle>& rows, ProjectViewModel& vm);
    // The rows after a run; done is called once in every outcome.
    void translateRows(const QList<RSubtitle>& rows, ProjectViewModel& vm, std::function<void()> done);
    bool interruptTranslation(ProjectViewModel& vm);

    // --- Editor -----------------------------------------------------------------------
    std::shared_ptr<TranslateTaskViewModel> editorModel(TaskEditorViewModel& editor);
    // The table's translate entry: the on-device engines take the selected
    // rows their way, every other engine through the editor's start.
    void translateSelection(TaskEditorViewModel& editor);
    bool interruptTranslation(TaskEditorViewModel& editor);
    // The live rows a recording shows in the editor, in the background with
    // the project's automatic translation, as the pipeline's new rows are; a
    // failed row is marked, and done is called once in every outcome.
    void translateLiveRows(TaskEditorViewModel& editor, const QList<RSubtitle>& rows, const RProject& project,
                           std::function<void()> done);
    // --- Batch -----------------------------------------------------------------------------
    // One project's work of a batch: the task whose rows are translated.
    struct BatchItem {
        RProject project;
        RTask task;
    };
    // Why a project of a batch was not translated, or not in full: what its
    // run told (a setting missing, rows that failed), by project id.
    using BatchProblems = QHash<QString, QString>;
    // Every active row of each task, one project after another, each with
    // its own translation settings, through the editor's engines, checks and
    // row writer, without an editor and beside the project run queue. What a
    // run would tell in an alert or a notice is gathered instead and handed
    // to done once, after the last project; the preferences open once when a
    // project lacked a setting. progress is told the number of projects
    // done after each one. The function returned stops the batch: the run
    // of the project under way is interrupted, the projects after it are not
    // started, and done is told why of each; it does nothing once the batch
    // has ended. A stop at quit ends the batch without done.
    std::function<void()> translateTasks(const QList<BatchItem>& items, std::function<void(qsizetype done)> progress,
                                         std::function<void(const BatchProblems&)> done);

    // Stops every editor's run and every batch (at quit).
    void interruptAll();

    ProjectTranslation(const ProjectTranslation&) = delete;
    ProjectTranslation& operator=(const ProjectTranslation&) = delete;
    ~ProjectTranslation();

private:
    class Batch;
    void batchEnded(Batch* batch);

    TranslateHUB& m_hub;
    std::vector<std::unique_ptr<Batch>> m_batches;
    QHash<TaskEditorViewModel*, std::shared_ptr<TranslateTaskViewModel>> m_editorModels;
    QObject m_context; // ends the editors' connections when this goes
};
