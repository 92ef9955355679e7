// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/SettingsEnums.h"

#include <QColor>
#include <QString>

#include <array>
#include <optional>

// The ready-made colour styles of the floating captions: their labels, their
// colours, and how a style is written into the caption colour settings. The
// settings hold the colours in force; the style setting only remembers the
// last choice.
namespace FloatWinStyles {

// Every style in menu order, none first and custom last.
inline constexpr auto allStyles = StoredEnum<FloatWinPredefinedStyle>::cases;

// The style's label in the menus: empty for none; looked up once and kept.
const QString& description(FloatWinPredefinedStyle style);

struct Colours {
    QColor background;
    QColor sourceText;
    QColor translation;
    bool operator==(const Colours&) const = default;
};
// The three opaque colours of a named style; none for none, system and custom,
// which keep the stored colours.
std::optional<Colours> colours(FloatWinPredefinedStyle style);

// The style from its stored value; none for a value no style has.
std::optional<FloatWinPredefinedStyle> fromRawValue(qint64 raw);

// Writes the style into the colour settings: system turns the three colour
// options to 0 and keeps the colours; every other style turns them to 1, and
// a named style also writes its background, source and translation colours.
// The style setting itself is left to the caller.
void applyToSettings(FloatWinPredefinedStyle style);

} // namespace FloatWinStyles
