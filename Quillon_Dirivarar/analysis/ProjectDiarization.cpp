// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/ProjectDiarization.h"

#include "analysis/DiarizationTrace.h"
#include "analysis/PyannoteKit.h"
#include "data/RTask.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "velkkit/WorkRunner.h"

#include <QHash>
#include <QMap>
#include <QPointer>
#include <QUuid>

#include <algorithm>
#include <cmath>

namespace ProjectDiarization {

namespace {

// Turns the segments a diarization toolkit reports into speakers on subtitle rows. runDiarization
// hands the slow part to the runner; its completion passes the result and newly fetched rows to
// applyDiarizationResult. That merges the segments, lists their speakers and works on copies of
// the rows. The overlap step has to come before the continuity step, because the latter fills only
// rows that are still without a speaker and spreads what the former found. Nothing is stored until
// a single write at the end.
QString underscored(QString id) {
    return id.replace(u' ', u'_');
}

// Fields not named here keep their defaults. The speaker is underscored at this point, so
// mergeSpeakerSegments has to convert only the next segment before comparing.
SpeakerSegment startOf(const SpeakerSegment& segment) {
    SpeakerSegment current;
    current.segmentId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    current.speakerId = underscored(segment.speakerId);
    current.startTimeSeconds = segment.startTimeSeconds;
    current.endTimeSeconds = segment.endTimeSeconds;
    current.qualityScore = segment.qualityScore;
    return current;
}

// Seconds as milliseconds in single precision, truncated toward zero.
qint64 millisecondsOf(float seconds) {
    // The product stays in float: beyond 2^24 ms, about 4.7 hours, neighbouring milliseconds can
    // no longer all be told apart.
    const float ms = seconds * 1000.0f;
    // Converting infinity or NaN to an integer is undefined, so both become 0.
    if (!std::isfinite(ms))
        return 0;
    return qint64(std::trunc(ms));
}

// In percent of the row's own length, not of the segment's.
constexpr double minimumCoverage = 15.0;
// Compared inclusively, so a gap of exactly 2000 ms is already too wide.
constexpr qint64 continuityGapMs = 1999;

} // namespace

// Looks only at the order of the list, not at the time between segments: A, A, B, A gives three
// segments, and a pause between the first two becomes part of the merged one.
QList<SpeakerSegment> mergeSpeakerSegments(const QList<SpeakerSegment>& segments) {
    QList<SpeakerSegment> merged;
    if (segments.isEmpty())
        return merged;
    SpeakerSegment current = startOf(segments.first());
    for (qsizetype i = 1; i < segments.size(); ++i) {
        const SpeakerSegment& next = segments.at(i);
        if (underscored(next.speakerId) == current.speakerId) {
            // The end is overwritten, not maximised, so the segments are expected in time order.
            // The score is likewise that of the last segment joined, not an average.
            current.endTimeSeconds = next.endTimeSeconds;
            current.qualityScore = next.qualityScore;
        } else {
            merged.append(current);
            current = startOf(next);
        }
    }
    // The loop stores a segment only when the speaker changes, so the last one is still open here.
    merged.append(current);
    return merged;
}

QStringList speakerList(const QList<SpeakerSegment>& merged) {
    QStringList ids;
    for (const SpeakerSegment& segment : merged)
        if (!ids.contains(segment.speakerId))
            ids.append(segment.speakerId);
    return PyannoteKit::sortedLabels(ids);
}

// Scans all segments for each row, so neither list needs sorting; segment order matters only for
// ties. A row for which nothing qualifies keeps the speaker it came with, which is why
// applyDiarizationResult blanks the cleared rows beforehand.
void assignSpeakersByOverlap(QList<RSubtitle>& rows, const QList<SpeakerSegment>& merged) {
    for (RSubtitle& row : rows) {
        // Also keeps the row length, the divisor of the coverage below, above zero.
        if (row.t0 >= row.t1)
            continue;
        const SpeakerSegment* best = nullptr;
        qint64 bestOverlap = 0;
        for (const SpeakerSegment& segment : merged) {
            const qint64 start = millisecondsOf(segment.startTimeSeconds);
            const qint64 end = millisecondsOf(segment.endTimeSeconds);
            if (start >= end)
                continue;
            // Negative when the spans lie apart and 0 when they only touch; since bestOverlap
            // starts at 0, neither can be chosen.
            const qint64 overlap = std::min(row.t1, end) - std::max(row.t0, start);
            // Strictly longer only: the earlier of equal overlaps wins.
            if (overlap > bestOverlap) {
                bestOverlap = overlap;
                best = &segment;
            }
        }
        if (!best)
            continue;
        // Only the single longest segment is weighed; shorter ones of the same speaker do not add
        // up. For a row 1000-3000 ms, a segment starting at 2600 and running past the row covers
        // 400 of 2000 ms, 20 %, and is taken; one starting at 2800 covers 10 % and is not.
        const double coverage = double(bestOverlap) / double(row.t1 - row.t0) * 100.0;
        if (coverage >= minimumCoverage) {
            row.speaker = best->speakerId;
            qCDebug(diarizationTrace).noquote() << QStringLiteral("分配 subtitle %1 (%2ms-%3ms) 给说话人 %4")
                                                       .arg(row.id)
                                                       .arg(row.t0)
                                                       .arg(row.t1)
                                                       .arg(best->speakerId);
            qCDebug(diarizationTrace).noquote()
                << QStringLiteral("  -> 重叠时长: %1ms, 重叠度: %2%").arg(bestOverlap).arg(coverage, 0, 'f', 2);
        } else {
            qCDebug(diarizationTrace).noquote()
                << QStringLiteral("跳过 subtitle %1 - 重叠度过低 (%2%)").arg(row.id).arg(coverage, 0, 'f', 2);
        }
    }
}

void inferSpeakersByContinuity(QList<RSubtitle>& rows) {
    QList<qsizetype> order(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        order[i] = i;
    // Sorts positions instead of rows, so the caller's list keeps its order; rows with equal
    // starts stay in list order.
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return rows[a].t0 < rows[b].t0; });
    for (qsizetype k = 0; k < order.size(); ++k) {
        RSubtitle& row = rows[order[k]];
        if (!row.speaker.isEmpty())
            continue;
        // Pointing into the list is fine here, as the loop changes speakers but never adds or
        // removes rows.
        const RSubtitle* previous = k > 0 ? &rows[order[k - 1]] : nullptr;
        const RSubtitle* next = k + 1 < order.size() ? &rows[order[k + 1]] : nullptr;
        QString taken;
        // Overlapping neighbours give a negative gap and pass. For a row starting at 5000 ms, a
        // previous row ending at 3001 is 1999 ms away and lends its speaker; one ending at 3000
        // does not, and the next row is tried.
        if (previous && !previous->speaker.isEmpty() && row.t0 - previous->t1 <= continuityGapMs)
            taken = previous->speaker;
        else if (next && !next->speaker.isEmpty() && next->t0 - row.t1 <= continuityGapMs)
            taken = next->speaker;
        if (taken.isEmpty())
            continue;
        row.speaker = taken;
        qCDebug(diarizationTrace).noquote()
            << QStringLiteral("基于连续性推断：subtitle %1 分配给说话人 %2").arg(row.id).arg(taken);
    }
}

QStringList speakerStatistics(const QList<RSubtitle>& rows) {
    QMap<QString, int> counts; // plain text order of the names
    for (const RSubtitle& row : rows)
        ++counts[row.speaker.isEmpty() ? QStringLiteral("未分配") : row.speaker];
    QStringList lines{QString(), QStringLiteral("=== 说话人分配统计 ===")};
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        lines << QStringLiteral("  %1: %2 条字幕").arg(it.key()).arg(it.value());
    return lines;
}

void markShowSpeaker(RTask& task) {
    task.showSpeaker = true;
}

// Two maps keyed by row id carry the change: `before` holds the stored speaker, `after` the one to
// store. Comparing them at the end limits the write to rows whose speaker really differs.
QStringList applyDiarizationResult(const DiarizationResult& result, const QString& taskId, const QList<RSubtitle>& rows,
                                   const QList<RSubtitle>& cleared) {
    const QList<SpeakerSegment> merged = mergeSpeakerSegments(result.segments);
    const QStringList speakers = speakerList(merged);
    QString bracketed;
    for (const QString& id : speakers)
        bracketed += (bracketed.isEmpty() ? QString() : QStringLiteral(", ")) + u'"' + id + u'"';
    qCDebug(diarizationTrace) << QStringLiteral("检测到 %1 个不同的说话人: [%2]").arg(speakers.size()).arg(bracketed);

    // The stored speaker of every row this application touches, and what it becomes.
    QHash<qint64, QString> before;
    QHash<qint64, QString> after;
    for (const RSubtitle& row : cleared) {
        before.insert(row.id, row.speaker);
        after.insert(row.id, QString());
    }
    QList<RSubtitle> assigned = rows;
    for (RSubtitle& row : assigned) {
        // A row found in both lists keeps the value recorded from `cleared`.
        if (!before.contains(row.id))
            before.insert(row.id, row.speaker);
        // Without this the old speaker would survive a weak overlap, and the continuity step could
        // pass it on to neighbours.
        if (after.contains(row.id))
            row.speaker.clear();
    }
    assignSpeakersByOverlap(assigned, merged);
    inferSpeakersByContinuity(assigned);
    // Replaces the empty entries of cleared rows that are also in `rows`; cleared rows that are
    // not in it keep the empty entry and lose their speaker.
    for (const RSubtitle& row : assigned)
        after.insert(row.id, row.speaker);
    for (const QString& line : speakerStatistics(assigned))
        qCDebug(diarizationTrace).noquote() << line;

    ObjectStore::write([&](WriteTxn& t) {
        if (!speakers.isEmpty())
            t.setFields<RTask>(
                taskId, {WriteTxn::assign(&RTask::pyannoteSpeakers, std::optional<QString>(speakers.join(u';')))});
        for (auto it = after.constBegin(); it != after.constEnd(); ++it)
            if (before.value(it.key()) != it.value())
                t.setFields<RSubtitle>(it.key(), {WriteTxn::assign(&RSubtitle::speaker, it.value())});
    });
    return speakers;
}

WorkHandle runDiarization(const WorkRunner& runner, std::shared_ptr<DiarizationToolkit> toolkit, const QString& taskId,
                          const QString& audioPath, std::function<QList<RSubtitle>()> rows, QObject* context,
                          std::function<void()> completion) {
    const QString folder = SpeechDiarization::modelsFolder();
    // The completion runs even when the context has gone; the result is
    // applied only while it is there.
    const QPointer<QObject> guard(context);
    // A guard built from null looks the same as one whose object was destroyed, so it is
    // remembered separately whether a context was given at all.
    const bool hasContext = context != nullptr;
    std::function<void(const WorkResult<DiarizationResult>&)> done =
        [taskId, rows = std::move(rows), completion = std::move(completion), guard,
         hasContext](const WorkResult<DiarizationResult>& r) {
            if (r.error)
                LogMan::app().warning(
                    QStringLiteral("diarization of task %1 failed: %2").arg(taskId, r.error->localizedDescription()));
            // The rows are asked for only now, not when the run starts, so the result meets them
            // as they are after the diarization.
            if (r.succeeded() && (!hasContext || guard))
                applyDiarizationResult(*r.value, taskId, rows());
            if (completion)
                completion();
        };
    return runner.run(
        nullptr,
        [toolkit = std::move(toolkit), audioPath, folder](const CancelToken& cancel) {
            // The closure holds its own share of the toolkit, so the run does not depend on the
            // caller keeping one.
            return SpeechDiarization::runOnDevice(*toolkit, audioPath, folder, cancel);
        },
        std::move(done));
}

} // namespace ProjectDiarization
