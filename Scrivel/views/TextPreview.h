// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/StringView.h"
#include "scrivel/views/LineController.h"

#include <QList>
#include <QString>
#include <QTextLayout>

#include <optional>

// A short excerpt of the editor's text around a match, coloured as the
// editor colours it: the lines it spans are prepared and highlighted, and
// the excerpt's part of each is put together with its formats.
namespace Scrivel {

class TextPreview {
public:
    TextPreview(Utf16Range needleRange, Utf16Range previewRange, QList<LineController*> lineControllers)
        : needleRange(needleRange), previewRange(previewRange),
          needleInPreviewRange{needleRange.location - previewRange.location, needleRange.length},
          m_lineControllers(std::move(lineControllers)) {}

    const Utf16Range needleRange;
    const Utf16Range previewRange;
    const Utf16Range needleInPreviewRange;

    // The excerpt and its formats; none before prepare().
    struct Excerpt {
        QString text;
        QList<QTextLayout::FormatRange> formats;
    };
    const std::optional<Excerpt>& attributedString() const { return m_excerpt; }

    void prepare();
    void invalidateSyntaxHighlighting();
    void cancelSyntaxHighlighting();

private:
    QList<LineController*> m_lineControllers;
    std::optional<Excerpt> m_excerpt;
};

} // namespace Scrivel
