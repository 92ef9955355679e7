// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// Which parts of a hit's text, or of its translation, are drawn in red.
namespace SearchHighlight {

struct Pattern {
    QString pattern;
    // The pattern is a literal text, not a regular expression.
    bool isNeedEscaped = true;
    bool operator==(const Pattern&) const = default;
};

// The pattern of one line: the key of the last search (matching); when that
// is empty, the row's stored keys of the line (";" between them) joined by
// "|". The key is taken literally when it is "|" alone or holds no "|";
// otherwise it is a regular expression, so each alternative is highlighted.
Pattern patternFor(const QString& matching, const QString& rowKeys);

// Every character of the literal that has a meaning in a regular expression,
// behind a backslash; spaces and letters stay as they are.
QString escaped(const QString& literal);

struct Range {
    qsizetype start = 0;
    qsizetype length = 0;
    bool operator==(const Range&) const = default;
};

// The ranges of the text (UTF-16 offsets) that the pattern finds, ignoring
// letter case, and composed or decomposed letters alike (`TextSearch`): the
// pattern is trimmed of white space and, when literal, found as the search
// finds it; empty matches and matches that split a character are left out.
// None when the pattern is empty or does not compile.
QList<Range> ranges(const QString& text, const Pattern& pattern);

} // namespace SearchHighlight
