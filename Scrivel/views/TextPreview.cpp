// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/views/TextPreview.h"

#include <algorithm>

namespace Scrivel {

void TextPreview::prepare() {
    Excerpt excerpt;
    qint64 remaining = previewRange.length;
    for (LineController* controller : std::as_const(m_lineControllers)) {
        const qint64 lineStart = controller->location();
        const qint64 start = std::max<qint64>(previewRange.location - lineStart, 0);
        const qint64 portion = std::max<qint64>(0, std::min(remaining, controller->line()->data.totalLength - start));
        remaining -= portion;
        controller->prepareToDisplayString(false);
        controller->typesetToLocation(start + portion);
        const QString& line = controller->string();
        if (portion <= 0 || start + portion > line.size())
            continue;
        const qint64 offset = excerpt.text.size();
        excerpt.text += line.mid(start, portion);
        for (QTextLayout::FormatRange range : controller->formats()) {
            const qint64 from = std::max<qint64>(range.start, start);
            const qint64 to = std::min<qint64>(range.start + range.length, start + portion);
            if (to <= from)
                continue;
            range.start = int(offset + from - start);
            range.length = int(to - from);
            excerpt.formats.append(range);
        }
    }
    m_excerpt = std::move(excerpt);
}

void TextPreview::invalidateSyntaxHighlighting() {
    for (LineController* controller : std::as_const(m_lineControllers))
        controller->invalidateSyntaxHighlighting();
}

void TextPreview::cancelSyntaxHighlighting() {
    for (LineController* controller : std::as_const(m_lineControllers))
        if (LineSyntaxHighlighter* highlighter = controller->syntaxHighlighter())
            highlighter->cancelHighlighting();
}

} // namespace Scrivel
