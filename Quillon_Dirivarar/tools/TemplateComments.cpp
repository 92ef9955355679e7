// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/TemplateComments.h"

#include "tools/BundledComments.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

bool templateCommentMark(QChar c) {
    return c == u'-' || c == u'+';
}

// The whitespace at the start of a line, up to its first other character.
QStringView templateCommentIndent(QStringView line) {
    qsizetype end = 0;
    while (end < line.size() && (line.at(end) == u' ' || line.at(end) == u'\t'))
        ++end;
    return line.left(end);
}

// The words of a comment written from a wording: its lines, each trimmed and
// the later ones behind indent, never closing the comment early nor reading
// as a whitespace mark beside a delimiter.
QString templateCommentWords(const QString& wording, const QString& indent) {
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|[\\r\\n\\x{2028}\\x{2029}]"));
    QStringList lines;
    for (const QString& line : wording.split(lineBreak))
        lines << QString(line.trimmed()).replace(QStringLiteral("#}"), QStringLiteral("# }"));
    while (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    while (!lines.isEmpty() && lines.constFirst().isEmpty())
        lines.removeFirst();
    QString words;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        if (n > 0)
            words += lines.at(n).isEmpty() ? QStringLiteral("\n") : u'\n' + indent;
        words += lines.at(n);
    }
    return words;
}

} // namespace

namespace TemplateComments {

QString replaced(const QString& text, const std::function<std::optional<QString>(const QString& text)>& translate) {
    QString out;
    qsizetype copied = 0;
    qsizetype position = 0;
    // As the engine reads a template: from each "{{", "{%" or "{#" to its close.
    while (true) {
        const qsizetype brace = text.indexOf(u'{', position);
        if (brace < 0 || brace + 1 >= text.size())
            break;
        const QChar kind = text.at(brace + 1);
        if (kind != u'{' && kind != u'%' && kind != u'#') {
            position = brace + 1;
            continue;
        }
        const QString close = kind == u'{'   ? QStringLiteral("}}")
                              : kind == u'%' ? QStringLiteral("%}")
                                             : QStringLiteral("#}");
        const qsizetype end = text.indexOf(close, brace + 2);
        if (end < 0)
            break;
        position = end + 2;
        if (kind != u'#')
            continue;

        // The comment's inside without its marks, and the whitespace around its words.
        qsizetype first = brace + 2;
        qsizetype last = end;
        if (first < last && templateCommentMark(text.at(first)))
            ++first;
        if (first < last && templateCommentMark(text.at(last - 1)))
            --last;
        qsizetype wordsStart = first;
        while (wordsStart < last && text.at(wordsStart).isSpace())
            ++wordsStart;
        qsizetype wordsEnd = last;
        while (wordsEnd > wordsStart && text.at(wordsEnd - 1).isSpace())
            --wordsEnd;
        if (wordsStart == wordsEnd)
            continue;
        const QString words = text.mid(wordsStart, wordsEnd - wordsStart);
        QStringList lines = words.split(u'\n');
        for (QString& line : lines)
            line = line.trimmed();
        const QString english = lines.join(u'\n');
        const std::optional<QString> wording = translate(english);
        if (!wording || *wording == english)
            continue;

        // The later lines behind the indentation of the comment's second line,
        // or four spaces past the line it opens on.
        QString indent;
        if (const qsizetype secondLine = words.indexOf(u'\n'); secondLine >= 0) {
            indent = templateCommentIndent(QStringView(words).mid(secondLine + 1)).toString();
        } else {
            const qsizetype lineStart = text.lastIndexOf(u'\n', brace) + 1;
            indent = templateCommentIndent(QStringView(text).mid(lineStart, brace - lineStart)).toString() +
                     QStringLiteral("    ");
        }
        const QString written = templateCommentWords(*wording, indent);
        if (written.isEmpty())
            continue;
        out += QStringView(text).mid(copied, wordsStart - copied);
        // A word's own "-" or "+" beside a delimiter would read as its mark.
        if (wordsStart == first && templateCommentMark(written.front()))
            out += u' ';
        out += written;
        if (wordsEnd == last && templateCommentMark(written.back()))
            out += u' ';
        copied = wordsEnd;
    }
    out += QStringView(text).mid(copied);
    return out;
}

QString localized(const QString& text) {
    return replaced(text, BundledComments::inLanguage);
}

} // namespace TemplateComments
