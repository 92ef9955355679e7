// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/ScriptComments.h"

#include "tools/BundledComments.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// A whole-line comment: its indentation, and its text after the slashes and one space.
bool scriptCommentLine(QStringView line, QStringView& indent, QStringView& text) {
    qsizetype start = 0;
    while (start < line.size() && (line.at(start) == u' ' || line.at(start) == u'\t'))
        ++start;
    if (!line.mid(start).startsWith(QStringLiteral("//")))
        return false;
    indent = line.left(start);
    text = line.mid(start + 2);
    if (text.startsWith(u' '))
        text = text.mid(1);
    return true;
}

} // namespace

namespace ScriptComments {

QString replaced(const QString& script, const std::function<std::optional<QString>(const QString& text)>& translate) {
    const QList<QStringView> lines = QStringView(script).split(u'\n');
    QStringList out;
    for (qsizetype first = 0; first < lines.size();) {
        QStringView indent;
        QStringView text;
        if (!scriptCommentLine(lines.at(first), indent, text)) {
            out << lines.at(first).toString();
            ++first;
            continue;
        }
        QStringList texts{text.toString()};
        qsizetype end = first + 1;
        for (QStringView nextIndent, nextText;
             end < lines.size() && scriptCommentLine(lines.at(end), nextIndent, nextText) && nextIndent == indent;
             ++end)
            texts << nextText.toString();
        const QString english = texts.join(u'\n');
        const std::optional<QString> translation = translate(english);
        if (!translation || *translation == english) {
            for (qsizetype line = first; line < end; ++line)
                out << lines.at(line).toString();
        } else {
            // Each line of the wording a comment line of its own: no line break
            // of a wording (JavaScript ends a line at U+2028 and U+2029 too)
            // ever reaches the code.
            static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|[\\r\\n\\x{2028}\\x{2029}]"));
            for (const QString& line : translation->split(lineBreak)) {
                const QString words = line.trimmed();
                out << indent.toString() + (words.isEmpty() ? QStringLiteral("//") : QStringLiteral("// ") + words);
            }
        }
        first = end;
    }
    return out.join(u'\n');
}

QString localized(const QString& script) {
    return replaced(script, BundledComments::inLanguage);
}

} // namespace ScriptComments
