// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/SubTitleDBHelper.h"
#include "media/MediaCutting.h"
#include "pipeline/PipelinePort.h"
#include "pipeline/ProjectKit.h"
#include "pipeline/ProjectViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/UIDKit.h"

#include <memory>

namespace {

// The automatic loop over the groups: one range at a time, each started when
// the one before has been refilled.
struct RetransLoop {
    // Held by the loop, which each range's callback holds in turn, so the view model outlives the
    // asynchronous steps between ranges.
    std::shared_ptr<ProjectViewModel> vm;
    QList<RSubtitle> heads;
    // The task that was the project's latest before the first range. Every range task is copied
    // from it, and the project is linked back to it at the end.
    RTask mainTask;
    // Both the count of ranges done and the index in heads of the range under way.
    qsizetype finished = 0;
    std::function<void()> completion;
};

void writeProject(const QString& projectId, const std::function<void(RProject&)>& change) {
    ObjectStore::write([&](WriteTxn& t) { t.modify<RProject>(projectId, change); });
}

// Calls itself from the callback given to retransRange, so two ranges never run side by side. The
// end test comes first and hands control to completion.
void runNextRange(const std::shared_ptr<RetransLoop>& loop) {
    ProjectViewModel& vm = *loop->vm;
    const QString projectId = vm.projectId;
    if (loop->finished >= loop->heads.size()) {
        // retransRange points latestTask at each range task it stores, so without this the project
        // would stay linked to the last range instead of the main task.
        writeProject(projectId, [&](RProject& p) {
            p.latestTask = Link<RTask>(loop->mainTask.taskId);
            p.autoRetransState.clear();
        });
        vm.project = vm.freshProject();
        LogMan::app().info(QStringLiteral("all retrans finished"));
        loop->completion();
        return;
    }
    const RSubtitle& head = loop->heads.at(loop->finished);
    // The head supplies the start and the last ghost the end, so needMergeSts must be in time
    // order.
    QList<RSubtitle> group{head};
    for (const RSubtitle& ghost : head.needMergeSts)
        group.append(ghost);
    qint64 start = group.first().t0;
    qint64 end = group.last().t1;
    // If either time is -1, no margin is added: a start of -1 becomes 0 below, and an end of -1 is
    // passed on as it is.
    if (start != -1 && end != -1) {
        start -= ProjectKit::kRangeMargin;
        end += ProjectKit::kRangeMargin;
    }
    // A group near the beginning of the audio would otherwise get a negative start once the margin
    // is taken off.
    start = std::max<qint64>(start, 0);
    writeProject(projectId, [&](RProject& p) {
        // Counts the ranges already done, so the first of five shows 0/5 and the last 4/5.
        p.autoRetransState = QString::number(loop->finished) + QLatin1Char('/') + QString::number(loop->heads.size());
    });
    vm.services().port.trackEvent(QStringLiteral("Retrans Range"), {}, true);
    const qint64 cutStart = start;
    ProjectKit::retransRange(vm, vm.freshProject(), start, end, loop->mainTask, group,
                             [loop, cutStart](const std::optional<RTask>& rangeTask) {
                                 // No task means the cut failed; that group keeps its old rows and
                                 // the loop goes on.
                                 if (rangeTask) {
                                     // The stored record is preferred to the copy handed back,
                                     // which serves only if the store no longer has it.
                                     const auto stored = ObjectStore::object<RTask>(rangeTask->taskId);
                                     const RTask& range = stored ? *stored : *rangeTask;
                                     // The shift is the gap between the cut's start and the first
                                     // row's start. With a row at 10000 and a margin of 200 the
                                     // cut starts at 9800 and the shift is -200; with a row at 150
                                     // the start is clamped to 0 and the shift is -150.
                                     ProjectKit::refillRangeRows(range, std::nullopt, loop->vm->services().port,
                                                                 cutStart - range.subRangeStart);
                                 }
                                 ++loop->finished;
                                 runNextRange(loop);
                             });
}

} // namespace

// Calls next at once when no group qualifies or the main task does not resolve; otherwise the loop
// keeps it and calls it after the last range.
void ProjectKit::runAutoRetrans(const RProject& project, ProjectViewModel& vm, std::function<void()> next) {
    LogMan::app().info(QStringLiteral("auto retrans project result"));
    QList<RSubtitle> heads;
    // More than one ghost is required, so the smallest group redone has three rows: the head and
    // two ghosts.
    for (const RSubtitle& head : vm.mergeResults)
        if (head.needMergeSts.size() > 1)
            heads.append(head);
    if (heads.isEmpty()) {
        next();
        return;
    }
    writeProject(project.projectId, [](RProject& p) {
        // A project deleted meanwhile must not be brought back by a change of state.
        if (p.state != ProjectState::deleted)
            p.state = ProjectState::autoRetrans;
        p.autoRetransState.clear();
    });
    // Must be read before the first range starts, because retransRange replaces latestTask.
    const auto mainTask = ObjectStore::resolve(vm.freshProject().latestTask);
    if (!mainTask) {
        next();
        return;
    }
    LogMan::app().info(QStringLiteral("need auto retrans segments -> ") + QString::number(heads.size()));
    auto loop = std::make_shared<RetransLoop>();
    loop->vm = vm.shared_from_this();
    loop->heads = heads;
    loop->mainTask = *mainTask;
    loop->completion = std::move(next);
    runNextRange(loop);
}

// Hours are not padded: 3725500 ms gives 1:02:05,500.
QString ProjectKit::rangeTimeText(qint64 ms) {
    const Subtitles::Time time = Subtitles::Time::fromSeconds(double(ms) / 1000.0);
    return QString::asprintf("%01d:%02d:%02d,%03d", int(time.hour), int(time.minute), int(time.second),
                             int(time.millisecond));
}

// Starts from a full copy of the main task, so a field not set here is inherited. State that
// belongs to a single run has to be reset here, or the range would begin with the main task's
// progress and text.
RTask ProjectKit::makeRangeTask(const RTask& mainTask, const RProject& project, const QString& taskId, qint64 start,
                                qint64 end, const QList<RSubtitle>& rows, qint64 audioLen, const QDateTime& now) {
    RTask sub = mainTask;
    sub.taskId = taskId;
    sub.snapshotName =
        Texts::textRange() + QLatin1Char('-') + rangeTimeText(start) + QLatin1Char('-') + rangeTimeText(end);
    sub.createTime = now;
    sub.state = TaskState::inited;
    sub.currentT1 = 0;
    sub.currentPrecent = 0;
    sub.currentPrecentFromC = 0;
    sub.totalUseTime = 0;
    sub.currentRemainTime = std::nullopt;
    sub.currentSpeed = std::nullopt;
    sub.transcription.clear();
    sub.taskViewTextResult.clear();
    sub.showTransBox = false;
    QStringList ids;
    for (const RSubtitle& row : rows)
        ids.append(QString::number(row.id));
    // Joined as in 12,13,14; refillRows finds the rows to replace through this list.
    sub.subRangeIds = ids.join(QLatin1Char(','));
    // The rows' own times, without the margin that start and end may carry. runNextRange computes
    // its shift from this value.
    sub.subRangeStart = rows.isEmpty() ? start : rows.first().t0;
    sub.subRangeEnd = rows.isEmpty() ? end : rows.last().t1;
    sub.taskType = RTaskType::range;
    // Settings come from the project as passed in, not from the main task, so changes made since
    // that task ran take effect.
    sub.subWhisperEnglish = project.whisperEnglish;
    sub.subPrompt = project.prompt;
    sub.subBeamSize = project.beamSize;
    sub.subEntropyThold = project.entropyThold;
    sub.subTemperatureInc = project.temperatureInc;
    sub.subNMaxTextCtx = project.nMaxTextCtx;
    sub.subSuppressSilentAhead = project.suppressSilentAhead;
    sub.subSuppressNonSpeechToken = project.suppressNonSpeechToken;
    sub.subFlashAttention = project.flashAttention;
    sub.subRefillTask = Link<RTask>(mainTask.taskId);
    sub.threads = project.threads;
    sub.segmentMaxLen = project.segmentMaxLen;
    sub.wrap = project.wrap;
    sub.engine = project.engine;
    sub.audioLen = audioLen;
    sub.chunkState = std::nullopt;
    return sub;
}

// Cuts the audio on the runner, then stores a range task and asks for its start. When the cut
// fails, done is called here with no task; otherwise it travels with the signal.
void ProjectKit::retransRange(ProjectViewModel& vm, const RProject& project, qint64 start, qint64 end,
                              const RTask& mainTask, const QList<RSubtitle>& rows, RangeDone done) {
    // Chosen before the cut, since the cut and the task record share it.
    const QString taskId = QStringLiteral("Range-") + UIDKit::dateId();
    const auto audio = project.audioWavPath();
    const QString folder = projectFolderPath(project.projectId);
    const auto self = vm.shared_from_this();
    vm.services().runner.run(
        &vm,
        [audio, folder, taskId, start, end](const CancelToken& cancel) {
            return MediaKit::cutProjectAudio(audio, folder, taskId, start, end, cancel);
        },
        std::function<void(const WorkResult<std::pair<QString, qint64>>&)>(
            [self, project, mainTask, rows, taskId, start, end,
             done](const WorkResult<std::pair<QString, qint64>>& result) {
                PipelinePort& port = self->services().port;
                if (!result.succeeded()) {
                    // A failure may come without an error; nothing is reported then, but done is
                    // still called so that a waiting loop moves on.
                    if (result.error)
                        port.reportError(*result.error, QStringLiteral("retrans range"), true);
                    done(std::nullopt);
                    return;
                }
                const RTask sub = makeRangeTask(mainTask, project, taskId, start, end, rows, result.value->second,
                                                self->services().clock.now());
                // One transaction, so latestTask never names a task the store does not hold.
                ObjectStore::write([&](WriteTxn& t) {
                    t.add(sub);
                    t.modify<RProject>(project.projectId,
                                       [&](RProject& stored) { stored.latestTask = Link<RTask>(sub.taskId); });
                });
                // Read again after the write, so that the project sent out already links to the
                // new range task.
                emit self->subTaskStartWanted(self->freshProject(), done);
            }));
}

void ProjectKit::refillRangeRows(const RTask& rangeTask, const std::optional<QList<RSubtitle>>& newRows,
                                 PipelinePort& port, qint64 shift) {
    // Only missing source rows are shown to the user; an empty transcription is just logged by
    // refillRows.
    if (refillRows(rangeTask, newRows, shift) == RefillOutcome::noSourceRows)
        port.showFailure(QString(), Texts::textSourceSubtitlesCantLoadDidY());
}

// Inserts the new rows after the last old one, then marks the old ones as replaced. Rows passed in
// newRows win over the task's stored ones, even when that list is empty.
ProjectKit::RefillOutcome ProjectKit::refillRows(const RTask& rangeTask, const std::optional<QList<RSubtitle>>& newRows,
                                                 qint64 shift) {
    const QList<RSubtitle> fresh = newRows ? *newRows : SubTitleDBHelper::subtitles(rangeTask);
    QList<RSubtitle> replaced = SubTitleDBHelper::subtitlesWithIdList(rangeTask.subRangeIds);
    // The last row gives both the insertion point and the end of the range, so the order must be
    // settled first.
    sortInCueOrder(replaced);
    if (replaced.isEmpty())
        return RefillOutcome::noSourceRows;
    if (fresh.isEmpty()) {
        // Nothing was heard again: the range keeps its rows.
        LogMan::app().warn(QStringLiteral("range re-transcription gave no rows, keep the old rows"));
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RTask>(rangeTask.taskId, [](RTask& stored) { stored.subRangeIdsRefilled = QString(); });
        });
        return RefillOutcome::noNewRows;
    }
    const RSubtitle& last = replaced.last();
    const qint64 rangeEnd = last.t1;
    // Stays the same for every insertion, while anchor moves on to the row just inserted.
    const double baseOid = last.oid;
    RSubtitle anchor = last;
    QStringList insertedIds;
    for (qsizetype i = 0; i < fresh.size(); ++i) {
        const RSubtitle& from = fresh.at(i);
        RSubtitle row = SubTitleDBHelper::insertEmptySubtitle(anchor, false, true, baseOid, 3);
        ObjectStore::write([&](WriteTxn& t) {
            row.text = from.text;
            row.text1 = from.text1;
            row.t0 = from.t0 + shift;
            // The last new row ends exactly where the old range ended, whatever was heard in the
            // margin. With a shift of -200 and a range end of 12800, rows 10200-11000 and
            // 11000-13100 become 10000-10800 and 10800-12800.
            row.t1 = i == fresh.size() - 1 ? rangeEnd : from.t1 + shift;
            // Length and time text derive from t0 and t1, so they are set after both.
            row.tlen = row.t1 - row.t0;
            row.tft = row.timeRangeText();
            t.update(row);
        });
        insertedIds.append(QString::number(row.id));
        anchor = row;
    }
    // Runs once all the new rows are in. The old rows stay in the store under another state, and
    // the task records the ids that took their place.
    ObjectStore::write([&](WriteTxn& t) {
        for (const RSubtitle& old : replaced)
            t.modify<RSubtitle>(old.id, [](RSubtitle& stored) { stored.state = SubtitleState::replaced; });
        t.modify<RTask>(rangeTask.taskId,
                        [&](RTask& stored) { stored.subRangeIdsRefilled = insertedIds.join(QLatin1Char(',')); });
    });
    return RefillOutcome::refilled;
}
