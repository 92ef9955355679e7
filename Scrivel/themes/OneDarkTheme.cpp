// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/themes/OneDarkTheme.h"

#include "scrivel/HighlightName.h"
#include "scrivel/themes/ThemePalette.h"

namespace Scrivel {

namespace {

// Read on first use; the initialisation of a function-local static runs once
// even when the first themes are made on several threads at the same time.
const ThemePalette& oneDarkPalette() {
    static const ThemePalette palette(QStringLiteral(":/scrivel/themes/OneDark.json"), "Themes_ScrivelOneDarkTheme",
                                      {"OneDarkBackground", "OneDarkForeground", "OneDarkCurrentLine", "OneDarkComment",
                                       "OneDarkRed", "OneDarkYellow", "OneDarkPurple", "OneDarkBlue", "OneDarkAqua",
                                       "OneDarkGreen"});
    return palette;
}

} // namespace

OneDarkTheme::OneDarkTheme() {
    const ThemePalette& palette = oneDarkPalette();
    const QColor foreground = palette.colour("OneDarkForeground");
    const QColor currentLine = palette.colour("OneDarkCurrentLine");
    backgroundColor = palette.colour("OneDarkBackground");
    font = monospacedSystemFont(12);
    textColor = foreground;
    gutterBackgroundColor = currentLine;
    // The gutter hairline is a neutral separator rather than a palette
    // colour: white at alpha 0.1, a faint line on any dark background.
    gutterHairlineColor = withAlpha(Qt::white, 0.1);
    lineNumberColor = withAlpha(foreground, 0.5);
    lineNumberFont = monospacedSystemFont(12);
    selectedLineBackgroundColor = currentLine;
    selectedLinesLineNumberColor = foreground;
    selectedLinesGutterBackgroundColor = QColor(Qt::transparent);
    invisibleCharactersColor = withAlpha(foreground, 0.7);
    pageGuideHairlineColor = foreground;
    pageGuideBackgroundColor = currentLine;
    markedTextBackgroundColor = withAlpha(foreground, 0.1);
    markedTextBackgroundCornerRadius = 4;
}

std::optional<QColor> OneDarkTheme::textColorFor(const QString& highlightName) const {
    const auto name = highlightNameFromCaptureName(highlightName);
    if (!name)
        return std::nullopt;
    const ThemePalette& palette = oneDarkPalette();
    switch (*name) {
    case HighlightName::comment:
        return palette.colour("OneDarkComment");
    case HighlightName::function:
        return palette.colour("OneDarkBlue");
    case HighlightName::keyword:
        return palette.colour("OneDarkPurple");
    case HighlightName::number:
        return palette.colour("OneDarkYellow");
    case HighlightName::operator_:
    case HighlightName::punctuation:
        return withAlpha(palette.colour("OneDarkForeground"), 0.75);
    case HighlightName::property:
        return palette.colour("OneDarkAqua");
    case HighlightName::string:
        return palette.colour("OneDarkGreen");
    case HighlightName::variableBuiltin:
    case HighlightName::constantBuiltin:
        return palette.colour("OneDarkRed");
    case HighlightName::tag:
        return withAlpha(palette.colour("OneDarkRed"), 0.75);
    }
    return std::nullopt;
}

FontTraits OneDarkTheme::fontTraits(const QString& highlightName) const {
    return boldKeywordTraits(highlightName);
}

} // namespace Scrivel
