// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/ShownText.h"

#include "velkkit/TextHead.h"

#include <QFontMetrics>

#include <algorithm>

namespace ShownText {
namespace {

// Wider than any screen in its narrowest characters at the smallest size a
// text is shown in.
constexpr qsizetype kLineChars = 1000;
constexpr qsizetype kParagraphChars = 4000;
constexpr qsizetype kParagraphLines = 40;
// A line that a text field lays out again at a keystroke in a few milliseconds.
constexpr qsizetype kFieldLineChars = 20000;

} // namespace

QString head(const QString& text, qsizetype maxChars, qsizetype maxLines) {
    return TextHead::head(text, maxChars, maxLines);
}

QString forBox(const QString& text, const QFontMetrics& metrics, int width, int lines) {
    // The narrowest characters of the Latin script; other scripts' narrowest
    // are not narrower than half of them.
    int narrowest = metrics.horizontalAdvance(u' ');
    for (const QChar c : {u'i', u'l', u'.', u'\'', u'|', u'!'})
        narrowest = std::min(narrowest, metrics.horizontalAdvance(c));
    const qsizetype perLine = std::max(width, 1) / std::max(narrowest / 2, 1) + 1;
    const qsizetype rows = std::max(lines, 1);
    return head(text, perLine * rows, rows);
}

QString forLine(const QString& text) {
    return head(text, kLineChars);
}

QString forParagraph(const QString& text) {
    return head(text, kParagraphChars, kParagraphLines);
}

qsizetype editableLength(const QString& text) {
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        if (end - start > kFieldLineChars) {
            qsizetype cut = start + kFieldLineChars;
            if (text.at(cut - 1).isHighSurrogate())
                --cut;
            return cut;
        }
        start = end + 1;
    }
    return text.size();
}

} // namespace ShownText
