// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/views/RowTextMatch.h"

#include "platform/text/TextSearch.h"

RowTextMatch RowTextMatch::forCell(const QString& keyword, const QString& matchKeys) {
    if (!keyword.isEmpty()) {
        if (keyword == QStringLiteral("|") || !keyword.contains(u'|'))
            return {{keyword}};
        return {keyword.split(u'|', Qt::SkipEmptyParts)};
    }
    return {matchKeys.split(u';', Qt::SkipEmptyParts)};
}

QList<HighlightedText::Range> RowTextMatch::ranges(const QString& text) const {
    // One key is trimmed of white space as a highlight key is; alternatives
    // are found as the search finds them, untrimmed.
    const QList<QString> terms = literals.size() == 1 ? QList<QString>{literals.first().trimmed()} : literals;
    QList<HighlightedText::Range> out;
    for (const TextSearch::Range& range : TextSearch::findAny(text, terms))
        out.append({range.start, range.length});
    return out;
}
