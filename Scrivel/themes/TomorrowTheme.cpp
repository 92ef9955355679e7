// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/themes/TomorrowTheme.h"

#include "scrivel/HighlightName.h"
#include "scrivel/themes/ThemePalette.h"

namespace Scrivel {

namespace {

// Read on first use; the initialisation of a function-local static runs once
// even when the first themes are made on several threads at the same time.
const ThemePalette& tomorrowPalette() {
    static const ThemePalette palette(QStringLiteral(":/scrivel/themes/Tomorrow.json"), "Themes_ScrivelTomorrowTheme",
                                      {"TomorrowBackground", "TomorrowForeground", "TomorrowCurrentLine",
                                       "TomorrowComment", "TomorrowRed", "TomorrowOrange", "TomorrowPurple",
                                       "TomorrowBlue", "TomorrowAqua", "TomorrowGreen"});
    return palette;
}

} // namespace

TomorrowTheme::TomorrowTheme() {
    const ThemePalette& palette = tomorrowPalette();
    const QColor foreground = palette.colour("TomorrowForeground");
    const QColor currentLine = palette.colour("TomorrowCurrentLine");
    backgroundColor = palette.colour("TomorrowBackground");
    font = monospacedSystemFont(12);
    textColor = foreground;
    gutterBackgroundColor = currentLine;
    gutterHairlineColor = palette.colour("TomorrowComment");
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

std::optional<QColor> TomorrowTheme::textColorFor(const QString& highlightName) const {
    const auto name = highlightNameFromCaptureName(highlightName);
    if (!name)
        return std::nullopt;
    const ThemePalette& palette = tomorrowPalette();
    switch (*name) {
    case HighlightName::comment:
        return palette.colour("TomorrowComment");
    case HighlightName::function:
        return palette.colour("TomorrowBlue");
    case HighlightName::keyword:
        return palette.colour("TomorrowPurple");
    case HighlightName::number:
        return palette.colour("TomorrowOrange");
    case HighlightName::operator_:
    case HighlightName::punctuation:
        return withAlpha(palette.colour("TomorrowForeground"), 0.75);
    case HighlightName::property:
        return palette.colour("TomorrowAqua");
    case HighlightName::string:
        return palette.colour("TomorrowGreen");
    case HighlightName::variableBuiltin:
    case HighlightName::constantBuiltin:
        return palette.colour("TomorrowRed");
    case HighlightName::tag:
        return withAlpha(palette.colour("TomorrowRed"), 0.55);
    }
    return std::nullopt;
}

FontTraits TomorrowTheme::fontTraits(const QString& highlightName) const {
    return boldKeywordTraits(highlightName);
}

} // namespace Scrivel
