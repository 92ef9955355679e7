// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/views/RowTextMatch.h"

#include <QRegularExpression>

RowTextMatch RowTextMatch::forCell(const QString& keyword, const QString& matchKeys) {
    if (!keyword.isEmpty()) {
        if (keyword == QStringLiteral("|") || !keyword.contains(u'|'))
            return {{keyword}};
        return {keyword.split(u'|', Qt::SkipEmptyParts)};
    }
    return {matchKeys.split(u';', Qt::SkipEmptyParts)};
}

QList<HighlightedText::Range> RowTextMatch::ranges(const QString& text) const {
    if (literals.isEmpty() || text.isEmpty())
        return {};
    if (literals.size() == 1)
        return HighlightedText::highlightRanges(text, literals.first(), true, true);
    QStringList escaped;
    for (const QString& literal : literals)
        escaped.append(QRegularExpression::escape(literal));
    return HighlightedText::highlightRanges(text, escaped.join(u'|'), true, false);
}
