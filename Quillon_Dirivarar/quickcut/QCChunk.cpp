// SPDX-License-Identifier: GPL-3.0-or-later
#include "quickcut/QCChunk.h"

#include "velkkit/UIDKit.h"

#include <QHash>

// Derives chunks from an ordered list of cut points and writes a changed kind back to the end cut,
// where the next makeChunks call finds it. Each build gives its chunks new random uuids, so
// equality and hash do not carry over from one build to the next.
QCChunk::QCChunk(QCCutPointRef end) : uuid(UIDKit::randomId()), endCutPoint(std::move(end)) {}

void QCChunk::setIsProcess(bool process) {
    m_isProcess = process;
    type = process ? QCChunkType::process : QCChunkType::ignore;
    if (endCutPoint)
        endCutPoint->leftChunkType = type;
}

QList<QCChunk> QCChunk::makeChunks(const QList<QCCutPointRef>& points) {
    QList<QCChunk> chunks;
    if (points.isEmpty())
        return chunks;
    chunks.reserve(points.size());
    const double total = points.last()->cutOnSecond;
    double previousEnd = 0;
    double runningSum = 0;
    int index = 0;
    for (const QCCutPointRef& point : points) {
        QCChunk chunk(point);
        chunk.idx = index++;
        // Cuts at 2, 5 and 10 s give the chunks 0-2, 2-5 and 5-10, with percent 0.2, 0.3, 0.5 and
        // positionPercent 0.2, 0.5, 1.0.
        chunk.t0 = previousEnd;
        chunk.t1 = point->cutOnSecond;
        chunk.type = point->leftChunkType;
        chunk.m_isProcess = chunk.type == QCChunkType::process;
        chunk.duration = chunk.t1 - chunk.t0;
        chunk.percent = chunk.duration / total;
        runningSum += chunk.percent;
        chunk.positionPercent = runningSum;
        chunks.append(chunk);
        previousEnd = chunk.t1;
    }
    return chunks;
}

size_t qHash(const QCChunk& chunk, size_t seed) {
    return qHash(chunk.uuid, seed);
}
