// SPDX-License-Identifier: GPL-3.0-or-later
#include "pipeline/CutPointList.h"

#include "velkkit/UIDKit.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

// A whole decimal integer: optional sign, digits, nothing else, in 64 bits.
bool readsAsOne(const QString& text) {
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    if (!integer.match(text).hasMatch())
        return false;
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    return ok && value == 1;
}

std::optional<double> readSeconds(const QString& text) {
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace())
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

QList<QCCutPoint> QCCutPoint::parseList(const QString& text) {
    QList<QCCutPoint> points;
    for (const QString& part : text.split(QLatin1Char('&'))) {
        const QStringList pieces = part.split(QLatin1Char('='));
        if (pieces.size() != 2)
            continue;
        const auto seconds = readSeconds(pieces.at(0));
        if (!seconds)
            continue;
        QCCutPoint point;
        point.uuid = UIDKit::randomId();
        point.cutOnSecond = *seconds;
        point.leftChunkType = readsAsOne(pieces.at(1)) ? QCChunkType::process : QCChunkType::ignore;
        points.append(point);
    }
    return points;
}

QList<QCChunk> QCChunk::makeChunks(const QList<QCCutPoint>& points) {
    QList<QCChunk> chunks;
    if (points.isEmpty())
        return chunks;
    const double total = points.last().cutOnSecond;
    double previousEnd = 0;
    double runningSum = 0;
    int index = 0;
    for (const QCCutPoint& point : points) {
        QCChunk chunk;
        chunk.uuid = UIDKit::randomId();
        chunk.idx = index++;
        chunk.t0 = previousEnd;
        chunk.t1 = point.cutOnSecond;
        chunk.type = point.leftChunkType;
        chunk.isProcess = point.leftChunkType == QCChunkType::process;
        chunk.duration = chunk.t1 - chunk.t0;
        chunk.endCutPoint = point;
        chunk.percent = chunk.duration / total;
        runningSum += chunk.percent;
        chunk.positionPercent = runningSum;
        chunks.append(chunk);
        previousEnd = chunk.t1;
    }
    return chunks;
}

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
    record.activity = chunk.isProcess ? RChunkActivity::voice : RChunkActivity::silent;
    record.projectId = projectId;
    return record;
}
