// SPDX-License-Identifier: GPL-3.0-or-later
#include "quickcut/QCCutPoint.h"

#include "velkkit/UIDKit.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// A whole decimal integer: optional sign, digits, nothing else, in 64 bits.
bool readsAsOne(const QString& text) {
    // Anchored as a whole: "$" alone would let a trailing line break through.
    static const QRegularExpression integer(QRegularExpression::anchoredPattern(QStringLiteral("[+-]?[0-9]+")));
    if (!integer.match(text).hasMatch())
        return false;
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    return ok && value == 1;
}

// No white space around the number, nothing after it. A second that is not a
// finite, non-negative number is no place on a timeline: "nan" would sort
// anywhere and an overflow or a negative second would give chunks that run
// backwards.
std::optional<double> readSeconds(const QString& text) {
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace())
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(value) || value < 0)
        return std::nullopt;
    return value;
}

} // namespace

QCCutPointRef QCCutPoint::make(double second, QCChunkType type, bool isLast, bool isSelected) {
    auto point = std::make_shared<QCCutPoint>();
    point->uuid = UIDKit::randomId();
    point->cutOnSecond = second;
    point->leftChunkType = type;
    point->isLast = isLast;
    point->isSelected = isSelected;
    return point;
}

QCCutPointRef QCCutPoint::makeEndPoint() {
    return make(kUnmeasuredEnd, QCChunkType::process, true);
}

QList<QCCutPointRef> QCCutPoint::parseList(const QString& text) {
    QList<QCCutPointRef> points;
    for (const QString& part : text.split(QLatin1Char('&'))) {
        const QStringList pieces = part.split(QLatin1Char('='));
        if (pieces.size() != 2)
            continue;
        const auto seconds = readSeconds(pieces.at(0));
        if (!seconds)
            continue;
        points.append(make(*seconds, readsAsOne(pieces.at(1)) ? QCChunkType::process : QCChunkType::ignore));
    }
    return points;
}

QList<QCCutPointRef> QCCutPoint::fromChunkRecords(const QList<RChunk>& records) {
    QList<QCCutPointRef> points;
    points.reserve(records.size());
    for (const RChunk& record : records)
        points.append(
            make(record.endf, record.activity == RChunkActivity::voice ? QCChunkType::process : QCChunkType::ignore));
    return points;
}

QList<QCCutPointRef> QCCutPoint::copyCutPoints(const QList<QCCutPointRef>& points) {
    QList<QCCutPointRef> copies;
    copies.reserve(points.size());
    for (const QCCutPointRef& point : points)
        copies.append(std::make_shared<QCCutPoint>(*point));
    return copies;
}

QList<QCCutPointRef> QCCutPoint::sortedUnique(const QList<QCCutPointRef>& points) {
    QList<QCCutPointRef> sorted = points;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QCCutPointRef& a, const QCCutPointRef& b) { return a->cutOnSecond < b->cutOnSecond; });
    sorted.erase(
        std::unique(sorted.begin(), sorted.end(),
                    [](const QCCutPointRef& a, const QCCutPointRef& b) { return a->cutOnSecond == b->cutOnSecond; }),
        sorted.end());
    return sorted;
}

size_t qHash(const QCCutPoint& point, size_t seed) {
    return qHash(point.uuid, seed);
}
