// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RChapter.h"
#include "platform/objectstore/Record.h"
#include "vocab/PersistedEnums.h"
#include "vocab/TimeTexts.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

struct RSubtitle;

// Time texts of a row split its millisecond times into hours (never wrapped at
// 24), minutes, seconds and milliseconds; a negative time prints as zero, and
// hundredths are truncated, not rounded.
template <> struct RecordOps<RSubtitle> {
    // Rows to be merged into this one; kept with this object only.
    std::vector<RSubtitle> needMergeSts;

    QString text1OrBlank() const;
    qint64 flagSortKey() const;
    // The next row number of a task: the largest oid of its rows, rounded half
    // to even, plus 1; 0 for a task without rows.
    static qint64 nextOid(const QString& taskId);

    QString timeRangeText() const;
    QString srtTimeLine() const;
    QString clockRangeText() const;
    QString assTimeRange() const;

    QString startTimeSrtText() const;
    QString endTimeSrtText() const;
    QString startTimeColonCentiText() const;
    QString endTimeColonCentiText() const;
    QString startTimeDotMilliText() const;
    QString endTimeDotMilliText() const;
    QString startTimeSemicolonCentiText() const;
    QString endTimeSemicolonCentiText() const;
    QString startTimeDotCentiText() const;
    QString endTimeDotCentiText() const;
    QString startTimeFullDotMilliText() const;
    QString endTimeFullDotMilliText() const;
    QString startTimeMinuteCentiText() const;
    QString endTimeMinuteCentiText() const;
    QString startClockText() const;

    QString thumbnailFileName() const;
    std::optional<QString> clipAudioPath() const;
    std::optional<QString> audioFilePath() const;

    bool operator==(const RecordOps&) const { return true; }

protected:
    const RSubtitle& self() const;
};

// One subtitle row of a task.
// clang-format off
#define RSUBTITLE_FIELDS(X) \
    X(qint64, id, 0) \
    X(double, oid, 0) \
    X(QString, projectId, QString()) \
    X(std::optional<QString>, projectName, std::nullopt) \
    X(std::optional<ProjectFileKind>, projectFileKind, std::nullopt) \
    X(QString, taskId, QString()) \
    X(QString, text, QString()) \
    X(QString, text1, QString()) \
    X(QString, text2, QString()) \
    X(QString, text3, QString()) \
    X(qint64, t0, 0) \
    X(qint64, t1, 0) \
    X(std::optional<qint64>, t0src, std::nullopt) \
    X(std::optional<qint64>, t1src, std::nullopt) \
    X(qint64, tlen, 0) \
    X(QString, tft, QString()) \
    X(QDateTime, createTime, QDateTime::currentDateTime()) \
    X(SubtitleState, state, SubtitleState::normal) \
    X(qint64, marked, 0) \
    X(QString, speaker, QString()) \
    X(bool, editable, false) \
    X(RealTimeStreamState, streamState, RealTimeStreamState::streaming) \
    X(bool, t1t0Mark, false) \
    X(bool, dupli, false) \
    X(bool, split, false) \
    X(bool, wrapped, false) \
    X(bool, merge, false) \
    X(bool, mergeMark, false) \
    X(bool, mergeGroupFirst, false) \
    X(qint64, mergeGroupLen, 0) \
    X(bool, replaced, false) \
    X(bool, dicted, false) \
    X(QString, dictLog, QString()) \
    X(bool, warn, false) \
    X(bool, needFix, false) \
    X(bool, changed, false) \
    X(QString, changedLog, QString()) \
    X(bool, refill, false) \
    X(bool, highlight, false) \
    X(QString, warnMsg, QString()) \
    X(bool, added, false) \
    X(bool, erased, false) \
    X(bool, match, false) \
    X(QString, matchKeys, QString()) \
    X(QString, matchKeysTrans, QString()) \
    X(std::optional<qint64>, sid, std::nullopt) \
    X(QString, memo, QString()) \
    X(MemoState, memoState, MemoState::hidden) \
    X(qint64, cursor, 0) \
    X(std::optional<qint64>, chunkId, std::nullopt) \
    X(bool, chunkFirst, false) \
    X(bool, running, false) \
    X(bool, srtReplaced, false) \
    X(QString, srtReplacedLog, QString()) \
    X(bool, thumbnail, false) \
    X(QString, styleName, QString()) \
    X(bool, mic, false) \
    X(std::optional<QString>, detectedLang, std::nullopt) \
    X(bool, virtual_, false) \
    X(qint64, segmentId, 0) \
    X(Link<RChapter>, chapter, {})
// clang-format on
QUILLON_RECORD(RSubtitle, "RSubtitle", RSUBTITLE_FIELDS, id)

// A row's time, whole milliseconds, in one of the time texts; rows never go
// before the start, so a negative time counts as zero.
namespace RowTime {
QString text(qint64 ms, TimeForm form);
} // namespace RowTime
