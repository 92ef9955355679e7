// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Result lines of the outside diarization script: one speech segment a line,
// "start=<seconds>s stop=<seconds>s <speaker>", and their speakers written
// onto the rows each segment overlaps best. Holds no state.
namespace PyannoteKit {

// One parsed result line.
struct PyAnn {
    qint64 start = 0; // milliseconds
    qint64 end = 0;
    QString startStr; // the first token as read
    QString endStr;
    QString speaker;
    bool operator==(const PyAnn&) const = default;
};

// The working state of one application, shared by all its segments.
struct ApplyState {
    QHash<qint64, double> bestOverlap; // row id -> best percentage so far
    QMap<QString, int> speakers;       // labels written to at least one row
    QHash<qint64, QString> writes;     // row id -> the label it ends with
};

// True when the text has a non-blank line and every non-blank line (untrimmed)
// matches "^start=\d+\.\d+s stop=\d+\.\d+s .+". The one test the paste, the
// watched folder and the project finish use.
bool isDiarizationOutput(const QString& text);
// Whether one line (without its line break) is a result line.
bool isResultLine(const QString& line);

// Never fails: fewer than two tokens give an all-empty segment, unreadable
// times read as 0. Times are truncated to whole milliseconds (1.001 s is 1000).
PyAnn parseLine(const QString& line);

// The result lines of a text, in order: split at line feeds, a carriage
// return before one dropped, and every line that is no result line (blank,
// garbage, only two tokens) or whose segment is unusable (end before start,
// an empty label) left out.
QList<PyAnn> resultSegments(const QString& text);

// The per-segment step: walks the rows in order (expected in time order),
// records the segment's label for every row it overlaps at least as well as
// anything before (overlap over the union of both spans), and stops at the
// second row without overlap met after the first with one. Rows whose end is
// before their start are passed over.
void applySegment(const PyAnn& segment, const QList<RSubtitle>& rows, ApplyState& state);

// All segments of the text in line order; the writes it would make and the
// labels written, sorted.
ApplyState assignments(const QString& text, const QList<RSubtitle>& rows);

// Labels in the order a file browser shows names: case-insensitive and
// numeric-aware (SPEAKER_2 before SPEAKER_10).
QStringList sortedLabels(const QStringList& labels);

// Writes the speakers of the text's segments into the rows, in one write
// transaction, and returns the labels written, sorted; an empty list when no
// row took a label (then nothing was written).
QStringList applyDiarization(const QString& text, const QList<RSubtitle>& rows);

// As applyDiarization, for a caller that tells the user: a text without a
// single result line, or one that gives no row a speaker, writes nothing and
// throws a DomainError (domain "PyannoteKit", code 4001), so the caller keeps
// the speakers and the speaker list it has.
QStringList assignSpeakers(const QString& text, const QList<RSubtitle>& rows);

} // namespace PyannoteKit
