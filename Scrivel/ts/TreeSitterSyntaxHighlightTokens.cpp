// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/ts/TreeSitterSyntaxHighlightTokens.h"

#include <algorithm>

namespace Scrivel {

CaptureStyleLookup captureStyles(const Theme& theme) {
    return [&theme](const QString& name) {
        return CaptureStyle{theme.textColorFor(name), theme.shadowFor(name), theme.fontFor(name),
                            theme.fontTraits(name)};
    };
}

CaptureStyleLookup captureStyles(std::shared_ptr<const Theme> theme) {
    return [theme = std::move(theme)](const QString& name) {
        return CaptureStyle{theme->textColorFor(name), theme->shadowFor(name), theme->fontFor(name),
                            theme->fontTraits(name)};
    };
}

QString TreeSitterSyntaxHighlightToken::text() const {
    return QStringLiteral("[TreeSitterSyntaxHighlightToken: %1 - %2]").arg(range.location).arg(range.length);
}

QList<TreeSitterCapture> sortedForHighlighting(QList<TreeSitterCapture> captures) {
    std::stable_sort(captures.begin(), captures.end(), [](const TreeSitterCapture& a, const TreeSitterCapture& b) {
        if (a.byteRange.location != b.byteRange.location)
            return a.byteRange.location < b.byteRange.location;
        if (a.byteRange.length != b.byteRange.length)
            return a.byteRange.length > b.byteRange.length;
        return a.nameComponentCount < b.nameComponentCount;
    });
    return captures;
}

QList<TreeSitterSyntaxHighlightToken> makeTokens(const QList<TreeSitterCapture>& captures, ByteRange line,
                                                 const CaptureStyleLookup& styles) {
    if (line.length < 0)
        qFatal("A line of negative length.");
    const ByteCount lineEnd = line.location + line.length;
    QList<TreeSitterSyntaxHighlightToken> tokens;
    for (const TreeSitterCapture& capture : captures) {
        if (capture.byteRange.length < 0)
            qFatal("A capture of negative length.");
        const ByteCount captureEnd = capture.byteRange.location + capture.byteRange.length;
        if (capture.byteRange.location > lineEnd || captureEnd < line.location)
            continue;
        const ByteCount start = std::max(capture.byteRange.location, line.location);
        const ByteCount end = std::min(captureEnd, lineEnd);
        if (start == end)
            continue;
        const CaptureStyle style = styles(capture.name);
        const Utf16Range range{(start - line.location).value / 2, (end - start).value / 2};
        if (range.length < 1 || (!style.textColor && !style.font && !style.shadow))
            continue;
        tokens.append({range, style.textColor, style.shadow, style.font, style.fontTraits});
    }
    return tokens;
}

} // namespace Scrivel
