// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"
#include "data/RTask.h"

#include <QList>
#include <QString>
#include <QStringList>

// Two row kits: splitting rows at speaker tags ("[Anna] Hello") and erasing
// rows that hold only sound descriptions or lyrics marks.
namespace SpeakerRowKit {

inline constexpr qint64 kSpanTooShortCode = 4301;

struct SpeakerSegment {
    QString speaker; // as written between the brackets; empty before the first tag
    QString text;
    bool operator==(const SpeakerSegment&) const = default;
};

// The segments of a text in order; text before the first tag has no speaker,
// and a tag with no text after it is dropped.
QList<SpeakerSegment> splitBySpeakerTags(const QString& text);

struct SpeakerSplit {
    QList<RSubtitle> rows; // the rows that carry a segment, as stored
    QStringList speakers;  // distinct non-empty speakers, ascending
};

// Reads the rows' texts as one transcript, cuts it at the tags and spreads
// the segments over the rows' span by their share of characters: the first
// segment stays in the first row, the others go into new rows after it, the
// other given rows are deleted. Every segment but the last gets at least
// 500 ms while the span allows it, and never so much that a later segment is
// left with less than its share of that floor, so the last segment always has
// a length. The task's speaker list and speaker column are updated in the same
// transaction. Throws DomainError "SpeakerRowKit" kSpanTooShortCode, writing
// nothing, when the span is shorter than 1 ms per segment; does nothing for no rows.
SpeakerSplit parseSubtitleSpeakers(const QList<RSubtitle>& rows, const RTask& task);

// Whether every line of the text is only [bracketed], (parenthesised) or
// ♫ note-framed ♫ text; false for a text without lines.
bool isSymbolOnly(const QString& text);
// Marks the symbol-only rows erased in one transaction; returns their number.
qint64 eraseMusicRows(const QList<RSubtitle>& rows);
// "✅ <erased rows> -> n " or "😂 <erased rows> -> 0 ".
QString eraseToast(qint64 erased);

} // namespace SpeakerRowKit
