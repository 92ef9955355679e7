// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ProjectDBHelper.h"

#include "data/LLMRTables.h"
#include "data/RChapter.h"
#include "data/RChunk.h"
#include "data/RDict.h"
#include "data/REditorHistory.h"
#include "data/RMediaFormat.h"
#include "data/RModel.h"
#include "data/RSearchKey.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"

// Nothing of a run's work survives the process, but its records still say it
// is under way; these steps run at launch, before anything can use them.
namespace ProjectDBHelper {

namespace {
using Op = Query::Op;

void write(const std::function<void(WriteTxn&)>& fn) {
    ObjectStore::write(fn, ObjectStore::Notify::no);
}

// Removes the records the query selects in a transaction of its own; no
// transaction when there is nothing to remove.
template <class R> void purge(const Query& query) {
    if (ObjectStore::count<R>(query) == 0)
        return;
    write([&](WriteTxn& t) { t.removeAll<R>(query); });
}

template <class R, class State> Query inState(State state) {
    return Query().where(QStringLiteral("state"), state);
}

// Removes the projects the query selects together with what belongs to them:
// their tasks, and the rows, chunks, edit history and chapters of those tasks
// or filed under the projects' ids. A project the user deleted had all of it
// marked deleted already; a temporary project never had, and its records
// would otherwise stay behind without a project.
void purgeProjects(const Query& query) {
    const QList<RProject> projects = ObjectStore::objects<RProject>(query);
    if (projects.isEmpty())
        return;
    QStringList projectIds;
    for (const RProject& p : projects)
        projectIds.append(p.projectId);
    QStringList taskIds;
    for (const RTask& task : ObjectStore::objects<RTask>(Query().where(QStringLiteral("project"), Op::in, projectIds)))
        taskIds.append(task.taskId);
    const auto belonging = [&](const char* taskField) {
        return Query().whereAny({Query::cond(QStringLiteral("projectId"), Op::in, projectIds),
                                 Query::cond(QString::fromLatin1(taskField), Op::in, taskIds)});
    };
    write([&](WriteTxn& t) {
        t.removeAll<RSubtitle>(belonging("taskId"));
        t.removeAll<REditorHistory>(belonging("taskId"));
        t.removeAll<RChunk>(belonging("task"));
        t.removeAll<RChapter>(Query().where(QStringLiteral("projectId"), Op::in, projectIds));
        t.removeAll<RTask>(Query().where(QStringLiteral("taskId"), Op::in, taskIds));
        t.removeAll<RProject>(Query().where(QStringLiteral("projectId"), Op::in, projectIds));
    });
}
} // namespace

// ---- Repair of interrupted work

QString interruptedRunNote() {
    return Texts::textTheLastRunWasCutOffWhenTheProgramEndedStartI();
}

QString interruptedRunKeptRowsNote() {
    return Texts::textTheLastRunWasCutOffWhenTheProgramEndedTheRow();
}

QString interruptedReadingNote() {
    return Texts::textReadingThisFileWasCutOffWhenTheProgramEndedP();
}

QString interruptedQueueNote() {
    return Texts::textThisProjectWasWaitingInTheRunQueueWhenThePro();
}

namespace {
QStringList s_downloadsCutOff;
} // namespace

QStringList downloadsCutOff() {
    return s_downloadsCutOff;
}

void fixProjectStates() {
    s_downloadsCutOff.clear();
    const Query interrupted = Query().whereAny({
        Query::cond(QStringLiteral("state"), Op::in,
                    QList<ProjectState>{ProjectState::audioExtracting, ProjectState::videoExtracting,
                                        ProjectState::audioLangDetecting, ProjectState::queued, ProjectState::running}),
        Query::cond(QStringLiteral("urlState"), Op::in,
                    QList<URLProjectState>{URLProjectState::downloading, URLProjectState::fetchingInfo}),
        Query::cond(QStringLiteral("urlStateDownloading"), Op::eq, URLProjectStateDownloading::stopping),
        Query::cond(QStringLiteral("autoEmailState"), Op::in,
                    QList<RSendMailState>{RSendMailState::sending, RSendMailState::error}),
        Query::cond(QStringLiteral("isAddingVideoStream"), Op::eq, true),
        Query::cond(QStringLiteral("extraState"), Op::notNull),
        Query::cond(QStringLiteral("exportState"), Op::notNull),
    });
    // A subtitle file whose import the program's end cut off: its rows went
    // to a task the project was not yet given (a reset project's tasks are
    // deleted, so it is not taken for one).
    const Query unlinked = Query()
                               .where(QStringLiteral("state"), Op::eq, ProjectState::inited)
                               .where(QStringLiteral("type"), Op::eq, ProjectType::user)
                               .where(QStringLiteral("latestTask"), Op::isNull);
    QList<RProject> cutImports;
    for (const RProject& p : ObjectStore::objects<RProject>(unlinked))
        if (p.fileKind != ProjectFileKind::url && !p.stateMsg &&
            ObjectStore::count<RTask>(Query()
                                          .where(QStringLiteral("project"), Op::eq, p.projectId)
                                          .where(QStringLiteral("state"), Op::ne, TaskState::deleted)) > 0)
            cutImports.append(p);
    write([&](WriteTxn& t) {
        for (const RProject& p : cutImports) {
            // Its half-read rows go; reading the file again makes them anew.
            for (RTask task :
                 ObjectStore::objects<RTask>(Query().where(QStringLiteral("project"), Op::eq, p.projectId))) {
                task.state = TaskState::deleted;
                t.update(task);
            }
            t.modify<RProject>(p.projectId, [](RProject& stored) { stored.stateMsg = interruptedReadingNote(); });
        }
    });

    write([&](WriteTxn& t) {
        for (RProject p : ObjectStore::objects<RProject>(interrupted)) {
            // An extraction starts over from the media, its row saying it was
            // cut off (its button reads the file again); a run that was under
            // way waits for the user, as after a cancelled run, with its task
            // paused.
            if (p.state == ProjectState::audioExtracting || p.state == ProjectState::videoExtracting) {
                p.state = ProjectState::inited;
                if (!p.stateMsg && p.type == ProjectType::user)
                    p.stateMsg = interruptedReadingNote();
            }
            if (p.state == ProjectState::queued && !p.stateMsg)
                p.stateMsg = interruptedQueueNote();
            if (p.state == ProjectState::queued || p.state == ProjectState::audioLangDetecting ||
                p.state == ProjectState::running)
                p.state = ProjectState::waitExec;
            if (p.urlState == URLProjectState::downloading || p.urlState == URLProjectState::fetchingInfo) {
                p.urlState = URLProjectState::pause;
                if (p.state != ProjectState::deleted)
                    s_downloadsCutOff.append(p.projectId);
            }
            if (p.urlStateDownloading == URLProjectStateDownloading::stopping)
                p.urlStateDownloading = URLProjectStateDownloading::normal;
            if (p.autoEmailState == RSendMailState::sending || p.autoEmailState == RSendMailState::error)
                p.autoEmailState = RSendMailState::idle;
            if (p.isAddingVideoStream) {
                p.isAddingVideoStream = false;
                p.stateMsg = QString();
            }
            p.extraState.reset();
            p.exportState.reset();
            t.update(p);
            LogMan::app().trace(QStringLiteral("fixed project to inited"));
        }
    });
}

void fixTaskStates() {
    // Every state in which an engine or a step after it was working on the task.
    const QList<TaskState> working{
        TaskState::processing,          TaskState::processingAnalytics, TaskState::preProcessing,
        TaskState::ffdenoising,         TaskState::interrupting,        TaskState::uploading,
        TaskState::waitingRemoteResult, TaskState::autoTranslating,     TaskState::autoDicting,
        TaskState::autoVading,          TaskState::autoLLMing,          TaskState::autoDiarization};
    const Query midOperation = Query().whereAny({
        Query::cond(QStringLiteral("state"), Op::in, working),
        Query::cond(QStringLiteral("showText"), Op::eq, false),
    });
    write([&](WriteTxn& t) {
        for (RTask task : ObjectStore::objects<RTask>(midOperation)) {
            // Both in one go: a hidden task that was working is shown and
            // paused by this launch, not left working until the next one.
            if (working.contains(task.state)) {
                pauseCutShortRun(task);
                // The row says why it stands paused, and whether the rows the
                // run stored stay for its start button to go on after them.
                const bool keptRows = task.resumesWhereItStopped() &&
                                      ObjectStore::count<RSubtitle>(
                                          Query()
                                              .where(QStringLiteral("taskId"), Op::eq, task.taskId)
                                              .where(QStringLiteral("state"), Op::ne, SubtitleState::deleted)) > 0;
                if (const auto projectId = task.project.key())
                    t.modify<RProject>(*projectId, [keptRows](RProject& p) {
                        if (p.state != ProjectState::deleted)
                            p.stateMsg = keptRows ? interruptedRunKeptRowsNote() : interruptedRunNote();
                    });
            }
            task.showText = true;
            t.update(task);
            LogMan::app().trace(QStringLiteral("fixed task to pause"));
        }
    });
    const Query running = Query().whereAny({
        Query::cond(QStringLiteral("wkState"), Op::eq, RWKState::processing),
        Query::cond(QStringLiteral("streamState"), Op::eq, TaskStreamState::recording),
    });
    write([&](WriteTxn& t) {
        for (RTask task : ObjectStore::objects<RTask>(running)) {
            if (task.wkState == RWKState::processing)
                task.wkState = RWKState::pause;
            if (task.streamState == TaskStreamState::recording)
                task.streamState = TaskStreamState::inited;
            t.update(task);
        }
    });
}

void purgeDeletedRecords() {
    purge<RModel>(inState<RModel>(QNModelState::deleted));
    purge<RSubtitle>(inState<RSubtitle>(SubtitleState::deleted));
    purge<RTask>(inState<RTask>(TaskState::deleted));
    purgeProjects(Query().whereAny({Query::cond(QStringLiteral("state"), Op::eq, ProjectState::deleted),
                                    Query::cond(QStringLiteral("type"), Op::eq, ProjectType::tmp)}));
    purge<RMediaFormat>(
        Query().where(QStringLiteral("state"), Op::in, QList<RStreamState>{RStreamState::deleted, RStreamState::tmp}));
    purge<REditorHistory>(inState<REditorHistory>(RBaseState::deleted));
    purge<RChunk>(inState<RChunk>(RChunkState::deleted));
    purge<RSearchKey>(inState<RSearchKey>(RSearchKeyState::deleted));
    // Only the ten newest active search keys are kept.
    constexpr qint64 keptSearchKeys = 10;
    const Query active = inState<RSearchKey>(RSearchKeyState::active);
    const qint64 activeCount = ObjectStore::count<RSearchKey>(active);
    if (activeCount > keptSearchKeys)
        purge<RSearchKey>(Query(active).orderBy(QStringLiteral("createTime")).limit(activeCount - keptSearchKeys));
    // A built-in role the person deleted stays as a deleted row: the mark
    // that keeps it from being seeded again (its key is its file's name).
    QStringList builtInRoles;
    for (const QList<SqlValue>& key : ObjectStore::fieldValues<RLLMRole>(
             {QStringLiteral("roleKey")},
             Query().where(QStringLiteral("roleKey"), Op::startsWith, QStringLiteral("llm_"))))
        builtInRoles << std::get<QString>(key.first());
    purge<RLLMRole>(
        inState<RLLMRole>(RLLMRoleState::deleted).where(QStringLiteral("roleKey"), Op::notIn, builtInRoles));
    purge<RDict>(Query().where(QStringLiteral("deleted"), true));
    purge<RChapter>(inState<RChapter>(RChapterState::deleted));
}

} // namespace ProjectDBHelper
