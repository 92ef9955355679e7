// SPDX-License-Identifier: GPL-3.0-or-later
#include "pipeline/CutPointList.h"

#include <cmath>

// Carries a chunk's times over both as exact seconds and as whole milliseconds. The duration comes
// from the truncated ends, so that start plus duration is end: 1.0006 to 2.0004 gives 1000, 2000
// and 1000.
RChunk makeChunkRecord(const QCChunk& chunk, const RTask& task, const QString& projectId) {
    const qint64 start = qint64(std::trunc(chunk.t0 * 1000));
    const qint64 end = qint64(std::trunc(chunk.t1 * 1000));
    RChunk record;
    record.startf = chunk.t0;
    record.endf = chunk.t1;
    record.durationf = chunk.t1 - chunk.t0;
    record.start = start;
    record.end = end;
    record.duration = end - start;
    record.task = Link<RTask>::to(task);
    record.activity = chunk.isProcess() ? RChunkActivity::voice : RChunkActivity::silent;
    record.projectId = projectId;
    return record;
}
