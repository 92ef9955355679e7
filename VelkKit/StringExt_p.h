// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// Helpers shared by the StringExt sources; not part of the kit's interface.
namespace String::detail {

// Offsets where the user-perceived characters start, followed by the text's length.
QList<qsizetype> characterBoundaries(const QString& text);
qint64 characterCount(const QString& text);
QString firstCharacters(const QString& text, qint64 count);
QString lastCharacters(const QString& text, qint64 count);

struct Range {
    qsizetype start = 0;
    qsizetype end = 0;
};

// Non-overlapping occurrences of target, left to right, at most maxCount of
// them (all when negative). Occurrences begin and end on character boundaries
// and match canonically equivalent spellings, as a user searching would expect.
QList<Range> findAll(const QString& text, const QString& target, qsizetype maxCount = -1);
QString replacingAll(const QString& text, const QString& target, const QString& replacement);

} // namespace String::detail
