// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/DefaultTheme.h"

#include "scrivel/HighlightName.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>

#include <array>
#include <utility>

namespace Scrivel {

namespace {

// The theme's own names, with the colour each is drawn in ("" for the text colour).
constexpr std::array<std::pair<const char*, const char*>, 14> kThemeNames{{
    {"comment", "theme_comment"},
    {"constant.builtin", "theme_constant_builtin"},
    {"constant.character", "theme_constant_character"},
    {"constructor", "theme_constructor"},
    {"function", "theme_function"},
    {"keyword", "theme_keyword"},
    {"number", "theme_number"},
    {"operator", "theme_operator"},
    {"property", "theme_property"},
    {"punctuation", "theme_punctuation"},
    {"string", "theme_string"},
    {"type", "theme_type"},
    {"variable", ""},
    {"variable.builtin", "theme_variable_builtin"},
}};

// The entry of the name's most specific known prefix.
std::optional<std::size_t> themeEntry(const QString& name) {
    return matchDottedName<std::size_t>(name, [](const QString& joined) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < kThemeNames.size(); ++i)
            if (joined == QLatin1String(kThemeNames[i].first))
                return i;
        return std::nullopt;
    });
}

} // namespace

QFont monospacedSystemFont(double pointSize) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Platforms without a fixed font of their own (offscreen, bare X) answer
    // the general one: fontconfig's "monospace" stands in.
    if (!QFontInfo(font).fixedPitch())
        font = QFont(QStringLiteral("monospace"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSizeF(pointSize);
    font.setWeight(QFont::Normal);
    return font;
}

double screenHairlineWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        qFatal("No screen to measure a hairline on.");
    return 1.0 / screen->devicePixelRatio();
}

DefaultTheme::DefaultTheme(Appearance appearance) : m_appearance(appearance) {
    const auto named = [appearance](const char* name) {
        return EditorResources::colour(QLatin1String(name), appearance);
    };
    font = monospacedSystemFont(12);
    textColor = named("theme_foreground");
    gutterBackgroundColor = named("theme_gutter_background");
    gutterHairlineColor = named("theme_gutter_hairline");
    lineNumberColor = named("theme_line_number");
    lineNumberFont = monospacedSystemFont(12);
    selectedLineBackgroundColor = named("theme_current_line");
    selectedLinesLineNumberColor = named("theme_line_number_current_line");
    selectedLinesGutterBackgroundColor = named("theme_gutter_background");
    invisibleCharactersColor = named("theme_invisible_characters");
    pageGuideHairlineColor = named("theme_page_guide_hairline");
    pageGuideBackgroundColor = named("theme_page_guide_background");
    markedTextBackgroundColor = named("theme_marked_text");
    selectionColor = named("theme_selection");
}

std::optional<QColor> DefaultTheme::textColorFor(const QString& highlightName) const {
    const auto entry = themeEntry(highlightName);
    if (!entry || *kThemeNames[*entry].second == '\0')
        return std::nullopt;
    return EditorResources::colour(QLatin1String(kThemeNames[*entry].second), m_appearance);
}

FontTraits DefaultTheme::fontTraits(const QString& highlightName) const {
    const auto entry = themeEntry(highlightName);
    return entry && QLatin1String(kThemeNames[*entry].first) == QLatin1String("keyword") ? FontTraits{FontTraits::bold}
                                                                                         : FontTraits();
}

} // namespace Scrivel
