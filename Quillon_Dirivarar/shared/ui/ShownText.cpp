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
constexpr qsizetype kFieldLineChars = 12000;
// A line the code editor typesets whole in a few tens of milliseconds.
constexpr qsizetype kCodeLineChars = 100000;
// A long answer of a model in a label, which is laid out again at every
// change of its width and for its size hints.
constexpr qsizetype kPageChars = 8000;
// Narrower than a page's line in its widest characters.
constexpr qsizetype kRunChars = 100;
constexpr QChar kZeroWidthSpace = QChar(0x200B);

bool breaksARun(QChar c) {
    return c.isSpace() || c == kZeroWidthSpace;
}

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

QString forPage(const QString& text) {
    return forPage(text, kPageChars);
}

QString forPage(const QString& text, qsizetype maxChars) {
    const QString shown = head(text, maxChars);
    qsizetype run = 0;
    qsizetype longest = 0;
    for (const QChar c : shown) {
        run = breaksARun(c) ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    if (longest <= kRunChars)
        return shown;
    QString out;
    out.reserve(shown.size() + shown.size() / kRunChars + 1);
    run = 0;
    for (const QChar c : shown) {
        // Never between the two halves of a character.
        if (run >= kRunChars && !breaksARun(c) && !c.isLowSurrogate()) {
            out += kZeroWidthSpace;
            run = 0;
        }
        out += c;
        run = breaksARun(c) ? 0 : run + 1;
    }
    return out;
}

qsizetype pageChars() {
    return kPageChars;
}

qsizetype pageRunChars() {
    return kRunChars;
}

qsizetype fieldLineChars() {
    return kFieldLineChars;
}

qsizetype codeLineChars() {
    return kCodeLineChars;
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
