// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RSubtitle.h"

#include <QString>

#include <optional>

// The rows of a recording's live lines: one row per line of the task, made
// with the line's first result and updated in place by the later ones. Main
// thread, one write per result.
namespace LiveRows {

struct Times {
    qint64 t0 = 0;
    qint64 t1 = 0;
    qint64 tlen = 0;
    bool operator==(const Times&) const = default;
};

// Milliseconds from the recording start, truncated; a start before the
// recording start gives 0 and an end before the start gives the start. No
// start or no recording start: all 0; no end: only t0.
Times timesOf(std::optional<double> start, std::optional<double> end, std::optional<double> startTime);
// Trimmed, without the replacement character of a broken multi-byte sequence.
QString cleanText(const QString& text);
// ".mp4" with video; ".m4a" for AAC audio (a recording with the microphone);
// ".caf" for the PCM audio of applications.
QString recordFileExtension(bool video, bool aac);
// The window's name when it has one, else "Rec-" + the minute stamp + " #" + the file id.
QString snapshotName(const std::optional<QString>& recordWinName, const QString& minuteStamp, qint64 fileId);

// Where a recording's rows go.
struct Target {
    RProject project;
    QString taskId;
    qint64 startOid = 1;
    std::optional<double> startTime;
    // The file being recorded.
    std::optional<qint64> fileId;
};

// One result of a line, as an engine reports it.
struct Line {
    qint64 index = 0;
    QString text;
    std::optional<double> start;
    std::optional<double> end;
    bool isFinal = false;
    bool isMic = false;
    std::optional<QString> detectedLang;
    bool silent = false;
    // The text this line's earlier result left in its row; an open row that
    // holds another one now was edited by the person, and keeps the edit.
    std::optional<QString> left;
};

enum class Outcome {
    written,
    // A blank result that is not a silent line: nothing was heard, nothing written.
    nothing,
    // Refused as no transcript of its time (ServiceAnswers::transcriptProblem):
    // an open row keeps its text and is marked with the reason.
    refused,
    // The open row was edited since the line's earlier result: it keeps the edit.
    keptEdit,
};

struct Saved {
    // The row as stored; for `nothing` and `refused` without an open row, none is.
    RSubtitle row;
    bool inserted = false;
    Outcome outcome = Outcome::written;
    // Why the result was refused.
    QString reason;
};

// Stores the result under the rules every service answer keeps: updates the
// line's open row (normal or silent) of the task, or inserts its row; a
// blank result of a line that is not silent, a transcript far too long for
// its time and a result for a row the person edited are not written.
Saved save(const Target& target, const Line& line);

// The highest order number among the task's rows that are not deleted, 0
// when there is none, and the order number of the next recording's first
// line (that number as an integer + 1; 1 for an empty task).
struct Order {
    double highest = 0;
    qint64 startOid = 1;
};
Order nextOrder(const QString& taskId);
// The task's rows that are not deleted.
qint64 rowCount(const QString& taskId);

} // namespace LiveRows
