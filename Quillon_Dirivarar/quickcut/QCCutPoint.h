// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RChunk.h"

#include <QList>
#include <QString>

#include <memory>

// The kind of the chunk that a cut point closes; the number is what the cut
// list text stores.
enum class QCChunkType { ignore = 0, process = 1 };

class QCCutPoint;
// Cut points are shared: the session's list and the chunk a cut closes hold
// the same object, so a change made through one is seen through the other.
using QCCutPointRef = std::shared_ptr<QCCutPoint>;

// A cut on the media's timeline, closing the chunk on its left. Two cut points
// are the same cut when their uuid is, whatever their seconds.
class QCCutPoint {
public:
    // The end point of a session sits here until the media's duration is known.
    static constexpr double kUnmeasuredEnd = 9999999999.0;

    QString uuid;
    double cutOnSecond = 0;
    QCChunkType leftChunkType = QCChunkType::process;
    bool isLast = false;
    bool isSelected = false;

    // A new cut with a fresh uuid.
    static QCCutPointRef make(double second, QCChunkType type = QCChunkType::process, bool isLast = false,
                              bool isSelected = false);
    // The end point a session starts with.
    static QCCutPointRef makeEndPoint();

    // Reads a cut list text ("12.5=1&30.0=0&61.25=1") in text order. A pair is
    // skipped unless it is exactly "seconds=type" with seconds a plain C-locale
    // number, finite and not negative; a type other than the integer 1 reads as
    // ignore. Never fails, logs nothing.
    static QList<QCCutPointRef> parseList(const QString& text);

    // One cut per chunk record, in the order given: at the record's end,
    // kept when the record holds voice.
    static QList<QCCutPointRef> fromChunkRecords(const QList<RChunk>& records);

    // Independent objects with the same fields, uuid included: what the undo
    // history stores and what it hands back.
    static QList<QCCutPointRef> copyCutPoints(const QList<QCCutPointRef>& points);

    // Ordered by second (stable), with the later of two cuts at the same
    // second dropped.
    static QList<QCCutPointRef> sortedUnique(const QList<QCCutPointRef>& points);

    bool operator==(const QCCutPoint& other) const { return uuid == other.uuid; }
};

size_t qHash(const QCCutPoint& point, size_t seed = 0);
