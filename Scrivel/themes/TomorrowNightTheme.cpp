// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/themes/TomorrowNightTheme.h"

#include "scrivel/HighlightName.h"
#include "scrivel/themes/ThemePalette.h"

namespace Scrivel {

namespace {

// Read on first use; the initialisation of a function-local static runs once
// even when the first themes are made on several threads at the same time.
const ThemePalette& tomorrowNightPalette() {
    static const ThemePalette palette(
        QStringLiteral(":/scrivel/themes/TomorrowNight.json"), "Themes_ScrivelTomorrowNightTheme",
        {"TomorrowNightBackground", "TomorrowNightForeground", "TomorrowNightCurrentLine", "TomorrowNightComment",
         "TomorrowNightRed", "TomorrowNightOrange", "TomorrowNightPurple", "TomorrowNightBlue", "TomorrowNightAqua",
         "TomorrowNightGreen"});
    return palette;
}

} // namespace

TomorrowNightTheme::TomorrowNightTheme() {
    const ThemePalette& palette = tomorrowNightPalette();
    const QColor foreground = palette.colour("TomorrowNightForeground");
    const QColor currentLine = palette.colour("TomorrowNightCurrentLine");
    backgroundColor = palette.colour("TomorrowNightBackground");
    font = monospacedSystemFont(12);
    textColor = foreground;
    gutterBackgroundColor = currentLine;
    gutterHairlineColor = palette.colour("TomorrowNightComment");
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

std::optional<QColor> TomorrowNightTheme::textColorFor(const QString& highlightName) const {
    const auto name = highlightNameFromCaptureName(highlightName);
    if (!name)
        return std::nullopt;
    const ThemePalette& palette = tomorrowNightPalette();
    switch (*name) {
    case HighlightName::comment:
        return palette.colour("TomorrowNightComment");
    case HighlightName::function:
        return palette.colour("TomorrowNightBlue");
    case HighlightName::keyword:
        return palette.colour("TomorrowNightPurple");
    case HighlightName::number:
        return palette.colour("TomorrowNightOrange");
    case HighlightName::operator_:
    case HighlightName::punctuation:
        return withAlpha(palette.colour("TomorrowNightForeground"), 0.75);
    case HighlightName::property:
        return palette.colour("TomorrowNightAqua");
    case HighlightName::string:
        return palette.colour("TomorrowNightGreen");
    case HighlightName::variableBuiltin:
    case HighlightName::constantBuiltin:
        return palette.colour("TomorrowNightRed");
    case HighlightName::tag:
        return withAlpha(palette.colour("TomorrowNightRed"), 0.55);
    }
    return std::nullopt;
}

FontTraits TomorrowNightTheme::fontTraits(const QString& highlightName) const {
    return boldKeywordTraits(highlightName);
}

} // namespace Scrivel
