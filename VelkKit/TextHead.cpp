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

QString forMessage(const QString& text) {
    return head(text, kMessageChars, kMessageLines);
}

} // namespace TextHead
