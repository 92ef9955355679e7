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
} // namespace

// ---- Repair of interrupted work

void fixProjectStates() {
    const Query interrupted = Query().whereAny({
        Query::cond(
            QStringLiteral("state"), Op::in,
            QList<ProjectState>{ProjectState::audioExtracting, ProjectState::audioLangDetecting, ProjectState::queued}),
        Query::cond(QStringLiteral("urlState"), Op::in,
                    QList<URLProjectState>{URLProjectState::downloading, URLProjectState::fetchingInfo}),
        Query::cond(QStringLiteral("urlStateDownloading"), Op::eq, URLProjectStateDownloading::stopping),
        Query::cond(QStringLiteral("autoEmailState"), Op::in,
                    QList<RSendMailState>{RSendMailState::sending, RSendMailState::error}),
        Query::cond(QStringLiteral("isAddingVideoStream"), Op::eq, true),
        Query::cond(QStringLiteral("extraState"), Op::notNull),
        Query::cond(QStringLiteral("exportState"), Op::notNull),
    });
    write([&](WriteTxn& t) {
        for (RProject p : ObjectStore::objects<RProject>(interrupted)) {
            if (p.state == ProjectState::audioExtracting)
                p.state = ProjectState::inited;
            if (p.state == ProjectState::queued || p.state == ProjectState::audioLangDetecting)
                p.state = ProjectState::waitExec;
            if (p.urlState == URLProjectState::downloading || p.urlState == URLProjectState::fetchingInfo)
                p.urlState = URLProjectState::pause;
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
    const Query midOperation = Query().whereAny({
        Query::cond(QStringLiteral("state"), Op::in,
                    QList<TaskState>{TaskState::processing, TaskState::preProcessing, TaskState::ffdenoising,
                                     TaskState::interrupting, TaskState::uploading, TaskState::waitingRemoteResult,
                                     TaskState::autoTranslating, TaskState::autoDicting, TaskState::autoVading,
                                     TaskState::autoLLMing, TaskState::autoDiarization}),
        Query::cond(QStringLiteral("showText"), Op::eq, false),
    });
    write([&](WriteTxn& t) {
        for (RTask task : ObjectStore::objects<RTask>(midOperation)) {
            if (task.showText)
                task.state = TaskState::paused;
            else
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
    purge<RProject>(Query().whereAny({Query::cond(QStringLiteral("state"), Op::eq, ProjectState::deleted),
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
    purge<RLLMRole>(inState<RLLMRole>(RLLMRoleState::deleted));
    purge<RDict>(Query().where(QStringLiteral("deleted"), true));
    purge<RChapter>(inState<RChapter>(RChapterState::deleted));
}

} // namespace ProjectDBHelper
