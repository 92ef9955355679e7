// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchHighlight.h"

#include "platform/text/TextSearch.h"

namespace SearchHighlight {

Pattern patternFor(const QString& matching, const QString& rowKeys) {
    const QString bar = QStringLiteral("|");
    Pattern out;
    // The flag is settled from the search key alone, before any fallback to the row's keys. A key
    // of "cat|dog" gives false; "cat" and "|" both give true.
    out.isNeedEscaped = matching == bar || !matching.contains(bar);
    out.pattern = matching;
    if (matching.isEmpty() && !rowKeys.isEmpty())
        out.pattern = QString(rowKeys).replace(u';', u'|');
    return out;
}

QString escaped(const QString& literal) {
    // The backslash is in the set itself, so one in the literal comes out doubled: "a.b\c" becomes
    // "a\.b\\c".
    static const QString special = QStringLiteral("\\^$.|?*+()[]{}");
    QString out;
    // Twice the length is the worst case, when every character needs a backslash, so the loop
    // never has to grow the string.
    out.reserve(literal.size() * 2);
    for (const QChar c : literal) {
        if (special.contains(c))
            out.append(u'\\');
        out.append(c);
    }
    return out;
}

QList<Range> ranges(const QString& text, const Pattern& pattern) {
    // Trimming comes before the empty check, so a pattern of nothing but spaces finds no range.
    const QString source = pattern.pattern.trimmed();
    if (source.isEmpty() || text.isEmpty())
        return {};
    QList<Range> out;
    const QList<TextSearch::Range> found =
        pattern.isNeedEscaped ? TextSearch::find(text, source) : TextSearch::findPattern(text, source, true);
    for (const TextSearch::Range& range : found)
        out.append({range.start, range.length});
    return out;
}

} // namespace SearchHighlight
