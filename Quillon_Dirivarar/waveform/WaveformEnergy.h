// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"

#include <QList>

#include <optional>
#include <utility>

// Row boundaries moved onto the speech energy of the waveform values (one
// float per 10 ms). Pure computations: the caller writes the new times.
namespace WaveformEnergy {

// Percentiles of all the values of a task (the element at trunc(n x q) of an
// ascending sorted copy) and their mean. Thresholds: silence p30, faint
// speech p40, low speech p45, speech p60.
struct Stats {
    float p20 = 0, p30 = 0, p40 = 0, p45 = 0, p50 = 0, p60 = 0, p80 = 0, mean = 0;
};

// Needs at least one value.
Stats statistics(const QList<float>& values);

// The mean of count values from start; 0 when that range is not inside the values.
float averageEnergy(const QList<float>& values, qsizetype start, qsizetype count);

// The rows that give neighbours: not erased, by oid ascending (stable), looked
// up by equal oid. Built once for a run over many rows.
class Neighbours {
public:
    explicit Neighbours(const QList<RSubtitle>& rows);
    // The end of the previous row (0 for the first) and the start of the next
    // (the largest integer for the last); the same for a row not among them.
    std::pair<qint64, qint64> boundaries(const RSubtitle& row) const;

private:
    QList<std::pair<double, std::pair<qint64, qint64>>> m_rows; // oid, (t0, t1)
};

// The limits of the search, in indexes of 10 ms.
inline constexpr int startBefore = 120, startAfter = 60, endBefore = 60, endAfter = 120;
inline constexpr int gapAfterPrevious = 5, gapBeforeNext = 10;
inline constexpr int maxExtensionSteps = 80, silentStop = 15;
inline constexpr double maxExtensionRatio = 1.3, extensionShare = 0.3;
inline constexpr qint64 minimumLengthMs = 100;

struct AlignedTimes {
    qint64 t0 = 0;
    qint64 t1 = 0;
};

// The new start and end of the row, or none when there are no values or the
// search range is empty (the row stays as it is).
std::optional<AlignedTimes> alignRow(const QList<float>& values, const Stats& stats, const RSubtitle& row,
                                     const Neighbours& neighbours);

} // namespace WaveformEnergy
