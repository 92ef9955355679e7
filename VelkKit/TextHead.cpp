// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/TextHead.h"

#include <algorithm>

namespace TextHead {
namespace {

// About twenty wrapped lines of an alert's width.
constexpr qsizetype kMessageChars = 1500;
constexpr qsizetype kMessageLines = 20;

} // namespace

QString head(const QString& text, qsizetype maxChars, qsizetype maxLines) {
    qsizetype end = std::min(text.size(), std::max<qsizetype>(maxChars, 0));
    if (maxLines > 0) {
        qsizetype breaks = 0;
        for (qsizetype i = 0; i < end; ++i)
            if (text.at(i) == u'\n' && ++breaks == maxLines) {
                end = i;
                break;
            }
    }
    if (end == text.size())
        return text;
    if (end > 0 && text.at(end - 1).isHighSurrogate())
        --end;
    return text.left(end) + kEllipsis;
}

bool isBlank(const QString& text) {
    for (const QChar c : text) {
        if (c.isSpace() || c.isSurrogate())
            continue;
        switch (c.category()) {
        case QChar::Other_Format:
        case QChar::Other_Control:
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            continue;
        default:
            break;
        }
        const char16_t u = c.unicode();
        if (u == 0x115F || u == 0x1160 || u == 0x3164 || u == 0xFFA0 || u == 0x2800)
            continue;
        return false;
    }
    // Only surrogates left: a text of characters outside the first plane is
    // blank only when each of them is a format character (the tag characters).
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i).isHighSurrogate() && i + 1 < text.size()) {
            const char32_t code = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            if (QChar::category(code) != QChar::Other_Format)
                return false;
        }
    return true;
}

QString forMessage(const QString& text) {
    return head(text, kMessageChars, kMessageLines);
}

} // namespace TextHead
