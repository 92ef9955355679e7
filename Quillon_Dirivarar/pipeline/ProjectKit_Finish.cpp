// SPDX-License-Identifier: GPL-3.0-or-later
#include "pipeline/PipelineNeighbours.h"
#include "pipeline/PipelinePort.h"
#include "pipeline/ProjectKit.h"
#include "pipeline/ProjectViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"

#include <algorithm>

namespace {

// One row's dictionary outcome, found in the background and written on the main thread.
struct RowReplacement {
    // Finds the stored row again at write time, since the background work holds copies.
    qint64 id = 0;
    DictReplaceOutcome outcome;
};

} // namespace

// Runs in three stages: the replacer and the rows are fetched here, the lookup runs on the copies
// in the background, and the completion handler stores the results. Without a replacer or rows,
// next is called at once.
void ProjectKit::applyAutoDictionary(const RProject& project, ProjectViewModel& vm, std::function<void()> next) {
    const DictReplacer replace = vm.services().neighbours.dictionaryReplacer(project.autoDictGroup);
    if (!replace) {
        next();
        return;
    }
    const QList<RSubtitle> rows = sortedSubtitles(project);
    if (rows.isEmpty()) {
        next();
        return;
    }
    // Held by the completion handler, so the view model is still there when the work ends. The
    // view model must therefore be owned by a shared pointer.
    const auto self = vm.shared_from_this();
    // A stop cancels it: the rows looked up by then are still written.
    vm.chainStepWork = vm.services().runner.run(
        &vm,
        [rows, replace](const CancelToken& cancel) {
            QList<RowReplacement> changed;
            for (const RSubtitle& row : rows) {
                if (cancel.isCancelled())
                    break;
                DictReplaceOutcome outcome = replace(row.text, row.text1);
                // A row with skipped entries but no replacement is kept too: it isn't written, but
                // it counts in the message at the end.
                if (!outcome.log.isEmpty() || !outcome.skipped.isEmpty())
                    changed.append({row.id, std::move(outcome)});
            }
            return changed;
        },
        std::function<void(const WorkResult<QList<RowReplacement>>&)>(
            [self, next](const WorkResult<QList<RowReplacement>>& result) {
                QList<QStringList> skipped;
                // There is no value to read when the work ended without one, so every use of it is
                // guarded.
                if (result.value)
                    for (const RowReplacement& r : *result.value)
                        if (!r.outcome.skipped.isEmpty())
                            skipped << r.outcome.skipped;
                // Avoids opening a write when the rows found have skipped entries but no
                // replacements.
                const bool anyChange =
                    result.value && std::any_of(result.value->cbegin(), result.value->cend(),
                                                [](const RowReplacement& r) { return !r.outcome.log.isEmpty(); });
                if (anyChange) {
                    ObjectStore::write([&](WriteTxn& t) {
                        for (const RowReplacement& r : *result.value)
                            if (!r.outcome.log.isEmpty())
                                // A row removed meanwhile is skipped.
                                t.modify<RSubtitle>(r.id, [&](RSubtitle& stored) {
                                    // The change is applied to the row as stored now, not to the
                                    // copy that was looked up, so fields not set here keep any
                                    // edit made meanwhile. A text the outcome leaves out stays as
                                    // stored.
                                    stored.dicted = true;
                                    if (r.outcome.text)
                                        stored.text = *r.outcome.text;
                                    if (r.outcome.text1)
                                        stored.text1 = *r.outcome.text1;
                                    const QString lines = r.outcome.log.join(QStringLiteral("\n\n"));
                                    // Earlier entries are kept: a stored log "A" and new entries
                                    // "B" and "C" give the three, parted by blank lines.
                                    stored.dictLog = stored.dictLog.isEmpty()
                                                         ? lines
                                                         : stored.dictLog + QStringLiteral("\n\n") + lines;
                                });
                    });
                }
                if (result.error)
                    LogMan::app().error(QStringLiteral("auto dictionary failed: ") +
                                        result.error->localizedDescription());
                // One message for the run: the entries skipped and on how many rows.
                if (!skipped.isEmpty())
                    if (const QString message = self->services().neighbours.dictionarySkipMessage(skipped);
                        !message.isEmpty())
                        self->services().port.showAlert(QString(), message);
                // Comes after the write, so the next step reads the replaced texts. A failed
                // lookup gets here as well and doesn't hold up the chain.
                next();
            }));
}

void ProjectKit::markTranslateFinished(const QString& projectId, const QString& taskId, const QDateTime& now) {
    ObjectStore::write([&](WriteTxn& t) {
        // Both records change in one write, so no reader sees the task finished while its project
        // still isn't.
        t.modify<RTask>(taskId, [&](RTask& stored) {
            stored.finishTime = now;
            stored.state = TaskState::finished;
        });
        t.modify<RProject>(projectId, [](RProject& stored) {
            // A project deleted while the run was going on must not come back as finished.
            if (stored.state != ProjectState::deleted)
                stored.state = ProjectState::finished;
        });
    });
}

void ProjectKit::translateOnFinish(const RProject& project, ProjectViewModel& vm, std::function<void()> next) {
    const auto taskId = project.latestTask.key();
    if (!taskId) {
        next();
        return;
    }
    const QString projectId = project.projectId;
    PipelineServices& services = vm.services();
    // Shared by the three ways out below. It holds copies of the ids, as it may run long after
    // this method has returned, but refers to the services, which must outlive the translation.
    // The clock is read when it runs, so the finish time is that of the end.
    const auto finished = [&services, projectId, id = *taskId] {
        markTranslateFinished(projectId, id, services.clock.now());
    };
    // With instant translation on, nothing is sent from here, even if some rows still lack a
    // translation; the run is just closed.
    if (project.autoTransInstant) {
        LogMan::app().info(QStringLiteral("auto translate instant skip translate on project finish"));
        finished();
        next();
        return;
    }
    QList<RSubtitle> rows;
    // Rows with a text1 are left out, so a translation already there is neither requested again
    // nor overwritten by this step.
    for (const RSubtitle& row : activeSubtitles(*taskId))
        if (row.text1.isEmpty())
            rows.append(row);
    sortInCueOrder(rows);
    try {
        services.neighbours.translateRows(rows, vm, [finished, next] {
            finished();
            next();
        });
    } catch (const DomainError& error) {
        finished();
        services.port.showFailure(QString(), error.localizedDescription());
        next();
    }
}

void ProjectKit::runAutoJsProcessor(const RProject& project, PipelineNeighbours& neighbours,
                                    std::function<void()> next) {
    if (project.autoJsName.isEmpty()) {
        LogMan::app().error(QStringLiteral("js name is empty skip auto process"));
        next();
        return;
    }
    if (!project.latestTask.key()) {
        next();
        return;
    }
    const QList<RSubtitle> rows = sortedSubtitles(project);
    LogMan::app().info(QStringLiteral("auto exec js ") + project.autoJsName + QStringLiteral(" to project ") +
                       project.fileName);
    // Once started, the processor's callback carries the chain on, whatever the summary says.
    const bool started = neighbours.runJsProcessor(project.autoJsName, rows, [next](const QString& summary) {
        LogMan::app().info(QStringLiteral("auto exec result : ") + summary);
        next();
    });
    // A false return means the callback will not come, so next is called here. The two must
    // exclude each other, or the following step would run twice.
    if (!started) {
        LogMan::app().error(QStringLiteral("js not exit: ") + project.autoJsName);
        next();
    }
}

void ProjectKit::runAutoLLMProcessor(const RProject& project, ProjectViewModel& vm, std::function<void()> next) {
    PipelineNeighbours& neighbours = vm.services().neighbours;
    // A batch already running makes this step skip its role instead of waiting for it.
    if (!vm.currentTask || neighbours.isLLMBatchRunning()) {
        next();
        return;
    }
    // The rows come from the view model's current task, not from the project's latest task as in
    // the other steps.
    QList<RSubtitle> rows = activeSubtitles(vm.currentTask->taskId);
    sortInCueOrder(rows);
    // With no rows the role is never asked to run. If it reports a start, calling next is left to
    // it; otherwise next is called here.
    if (rows.isEmpty() || !neighbours.runLLMRole(project.autoAIName, project, *vm.currentTask, rows, next))
        next();
}
