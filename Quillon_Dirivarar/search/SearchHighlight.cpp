// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchHighlight.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

namespace SearchHighlight {

Pattern patternFor(const QString& matching, const QString& rowKeys) {
    const QString bar = QStringLiteral("|");
    Pattern out;
    out.isNeedEscaped = matching == bar || !matching.contains(bar);
    out.pattern = matching;
    if (matching.isEmpty() && !rowKeys.isEmpty())
        out.pattern = QString(rowKeys).replace(u';', u'|');
    return out;
}

QString escaped(const QString& literal) {
    static const QString special = QStringLiteral("\\^$.|?*+()[]{}");
    QString out;
    out.reserve(literal.size() * 2);
    for (const QChar c : literal) {
        if (special.contains(c))
            out.append(u'\\');
        out.append(c);
    }
    return out;
}

namespace {

bool atCharacterBoundary(QTextBoundaryFinder& finder, qsizetype textSize, qsizetype position) {
    if (position <= 0 || position >= textSize)
        return true;
    finder.setPosition(position);
    return finder.isAtBoundary();
}

} // namespace

QList<Range> ranges(const QString& text, const Pattern& pattern) {
    const QString source = (pattern.isNeedEscaped ? escaped(pattern.pattern) : pattern.pattern).trimmed();
    if (source.isEmpty() || text.isEmpty())
        return {};
    const QRegularExpression expression(source, QRegularExpression::CaseInsensitiveOption |
                                                    QRegularExpression::UseUnicodePropertiesOption);
    if (!expression.isValid())
        return {};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    QList<Range> out;
    auto matches = expression.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const qsizetype start = match.capturedStart();
        const qsizetype length = match.capturedLength();
        if (length <= 0 || !atCharacterBoundary(finder, text.size(), start) ||
            !atCharacterBoundary(finder, text.size(), start + length))
            continue;
        out.append({start, length});
    }
    return out;
}

} // namespace SearchHighlight
