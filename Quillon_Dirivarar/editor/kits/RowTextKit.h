// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Rewriting a run of rows from one edited block of text: spreading its parts
// over the rows, splitting one row by lines and combining rows into one. The
// operations take row values as the editor holds them, fetch each row again by
// id and write all their changes in one transaction, so the editor's row
// observation sees one change. None of them records an undo step.
//
// Times stay whole milliseconds. When rows must be re-timed, every row gets at
// least 1 ms inside the span of the rows it came from; a span too short for
// that is refused with DomainError "RowTextKit" kSpanTooShortCode and nothing
// is written.
namespace RowTextKit {

inline constexpr qint64 kSpanTooShortCode = 4101;

// A start and end in whole milliseconds.
struct TimeSpan {
    qint64 t0 = 0;
    qint64 t1 = 0;
    bool operator==(const TimeSpan&) const = default;
};

// The parts of an edited block: cut at "##" when the text holds one, else at
// line feeds; empty parts are kept, so there is always at least one.
QStringList distributionParts(const QString& text);
// The lines of a text to split by: trimmed, blank lines dropped.
QStringList splitLines(const QString& text);

// Consecutive spans from start: count spans of (end - start) / divisor ms,
// the last one stretched to end. None when a span would be shorter than 1 ms.
std::optional<QList<TimeSpan>> evenSpans(qint64 start, qint64 end, qint64 count, qint64 divisor);

// Part i of the text goes to row i; missing rows are added after the last one
// (added := markAndSelect, no translation), surplus rows are deleted, and the
// run is re-timed evenly when the number of rows changed. Returns the rows that
// carry the parts, in order, as stored; nothing is written for no rows.
QList<RSubtitle> distributeTextOverRows(const QList<RSubtitle>& rows, const QString& text, bool markAndSelect);
// The same with the text already cut into its parts.
QList<RSubtitle> distributePartsOverRows(const QList<RSubtitle>& rows, const QStringList& parts, bool markAndSelect);

// One row per line of the text, the row's span cut into equal parts (the last
// takes the remainder). One line only replaces the text. Returns the row and
// the new rows, in order, as stored (the rows to select); empty when the text
// has no line.
QList<RSubtitle> splitRowByLines(const RSubtitle& row, const QString& text);

// Joins the rows into the first of the standard order: earliest start, latest
// end, non-empty texts and translations joined by one blank, merge mark set;
// the others are deleted. Returns the combined row as stored; none for fewer
// than two rows.
std::optional<RSubtitle> combineRows(const QList<RSubtitle>& rows);

} // namespace RowTextKit
