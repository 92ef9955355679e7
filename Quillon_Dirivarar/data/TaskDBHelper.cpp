// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/TaskDBHelper.h"

#include "platform/objectstore/ObjectStore.h"

namespace TaskDBHelper {

namespace {

using Op = Query::Op;

// The selections below start from this filter and narrow it step by step; inOrder runs the
// finished query and sorts it.
Query ofTask(const RTask& task) {
    return Query().where(QStringLiteral("task"), task.taskId);
}

QList<RChunk> inOrder(Query query) {
    return ObjectStore::objects<RChunk>(query.orderBy(QStringLiteral("mOrder")));
}

Query notDeleted(Query query) {
    return query.where(QStringLiteral("state"), Op::ne, RChunkState::deleted);
}

Query voice(Query query) {
    return query.where(QStringLiteral("activity"), RChunkActivity::voice);
}

} // namespace

QList<RChunk> chunks(const RTask& task) {
    return inOrder(notDeleted(ofTask(task)));
}

QList<RChunk> normalChunks(const RTask& task) {
    return inOrder(ofTask(task).where(QStringLiteral("state"), RChunkState::normal));
}

QList<RChunk> voiceChunks(const RTask& task) {
    return inOrder(voice(notDeleted(ofTask(task))));
}

QList<RChunk> pendingVoiceChunks(const RTask& task) {
    return inOrder(
        voice(ofTask(task))
            .where(QStringLiteral("state"), Op::in, QList<RChunkState>{RChunkState::normal, RChunkState::processing}));
}

QString chunkProgressText(const RTask& task) {
    return chunkProgressText(task.taskId);
}

// A finished chunk adds to both counts, so the first number never exceeds the second. With five
// voice chunks, one deleted, two finished and two normal, total reaches 4 and finished 2, giving
// "2/4". A task without voice chunks gives "0/0".
QString chunkProgressText(const QString& taskId) {
    // Both counts from one pass over the task's voice chunks' states.
    const SqlValue deleted = Column<RChunkState>::toSql(RChunkState::deleted);
    // The wanted states are converted once to their stored form, so the loop compares raw column
    // values and builds no chunk objects.
    const SqlValue done = Column<RChunkState>::toSql(RChunkState::finished);
    qint64 total = 0;
    qint64 finished = 0;
    ObjectStore::forEachFieldValues<RChunk>({QStringLiteral("state")},
                                            voice(Query().where(QStringLiteral("task"), taskId)),
                                            [&](const QList<SqlValue>& values) {
                                                total += values.at(0) != deleted ? 1 : 0;
                                                finished += values.at(0) == done ? 1 : 0;
                                            });
    return QStringLiteral("%1/%2").arg(finished).arg(total);
}

// Only chunkState is changed on the stored record, so other fields of a caller's copy that has
// gone stale do not overwrite newer stored values. The caller's copy is updated after the write,
// and the write asks for no notification.
QString chunkProgress(RTask& task) {
    const QString text = chunkProgressText(task);
    ObjectStore::write(
        [&](WriteTxn& t) { t.modify<RTask>(task.taskId, [&](RTask& stored) { stored.chunkState = text; }); },
        ObjectStore::Notify::no);
    task.chunkState = text;
    return text;
}

} // namespace TaskDBHelper
