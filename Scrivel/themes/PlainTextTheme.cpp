// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/themes/PlainTextTheme.h"

#include "scrivel/themes/ThemePalette.h"

namespace Scrivel {

PlainTextTheme::PlainTextTheme() {
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    backgroundColor = white;
    font = monospacedSystemFont(12);
    textColor = black;
    gutterBackgroundColor = white;
    // White on white: the gutter shows no hairline.
    gutterHairlineColor = white;
    lineNumberColor = withAlpha(black, 0.5);
    lineNumberFont = monospacedSystemFont(12);
    selectedLineBackgroundColor = withAlpha(black, 0.07);
    selectedLinesLineNumberColor = black;
    selectedLinesGutterBackgroundColor = withAlpha(black, 0.07);
    invisibleCharactersColor = withAlpha(black, 0.5);
    pageGuideHairlineColor = withAlpha(black, 0.1);
    pageGuideBackgroundColor = withAlpha(black, 0.06);
    markedTextBackgroundColor = withAlpha(black, 0.1);
    markedTextBackgroundCornerRadius = 4;
}

std::optional<QColor> PlainTextTheme::textColorFor(const QString&) const {
    return std::nullopt;
}

FontTraits PlainTextTheme::fontTraits(const QString& highlightName) const {
    return boldKeywordTraits(highlightName);
}

} // namespace Scrivel
