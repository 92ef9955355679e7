// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/DefaultTheme.h"
#include "scrivel/StringView.h"
#include "scrivel/ts/TreeSitterQuery.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// From the highlights captures of one line to the styled ranges drawn over
// it: captures in the order in which they are applied (enclosing before
// enclosed, general before specific, so the innermost and most specific
// wins), and clipped to the line, in UTF-16 units of the line.
namespace Scrivel {

// The style a theme gives a capture name.
struct CaptureStyle {
    std::optional<QColor> textColor;
    std::optional<QColor> shadow;
    std::optional<QFont> font;
    FontTraits fontTraits;
};
using CaptureStyleLookup = std::function<CaptureStyle(const QString& captureName)>;

// The lookup of a theme: its colour, shadow, font and traits for the name.
// The first form keeps a reference (the theme must outlive the lookup), the
// second shares the theme.
CaptureStyleLookup captureStyles(const Theme& theme);
CaptureStyleLookup captureStyles(std::shared_ptr<const Theme> theme);

struct TreeSitterSyntaxHighlightToken {
    Utf16Range range;
    std::optional<QColor> textColor;
    std::optional<QColor> shadow;
    std::optional<QFont> font;
    FontTraits fontTraits;

    // Shadows and traits do not take part.
    friend bool operator==(const TreeSitterSyntaxHighlightToken& a, const TreeSitterSyntaxHighlightToken& b) {
        return a.range == b.range && a.textColor == b.textColor && a.font == b.font;
    }
    // "[TreeSitterSyntaxHighlightToken: 3 - 4]"
    QString text() const;
};

// A stable sort by start, then longer first, then fewer name components.
QList<TreeSitterCapture> sortedForHighlighting(QList<TreeSitterCapture> captures);

// The tokens of the captures that reach the line's byte range, clipped to
// it; a capture the theme gives no colour, font or shadow makes none.
QList<TreeSitterSyntaxHighlightToken> makeTokens(const QList<TreeSitterCapture>& captures, ByteRange line,
                                                 const CaptureStyleLookup& styles);

} // namespace Scrivel
