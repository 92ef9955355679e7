// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/PersistedEnums.h"

#include <QString>

#include <span>

// What the subtitle look makes of its settings: the sizes of the larger and
// smaller commands and the ASS style lines. The player options and the
// export command pieces live with the media code, the presets and their texts
// with the subtitle code; showing alerts and refreshing players belong to the
// callers.
namespace SubtitleStyleSettings {

// ---- The larger and smaller commands

std::span<const qint64> embeddedFontSizes();
std::span<const double> embeddedFontScales();
// Moves the fixed size (or the scale, as the fixed switch says) one entry;
// true when the key changed. The players apply the style again either way.
bool stepEmbeddedSubtitleSize(bool larger);

// ---- ASS style lines

QString defaultAssFormat();
// The translation at the top centre, both vertical margins 20.
QString topTranslationAssFormat();
// `embed_st_font_size`, doubled for video wider than 3000 pixels.
qint64 assFontSize(double videoWidth);
// Fills ${FontSize}, ${PlayResY} and their ±N forms. A placeholder whose sum
// does not fit 64 bits stays as written.
QString resolvedAssStyles(const QString& styles, qint64 fontSize, qint64 playResY);
void resetAssFormat();
// Writes the top-translation lines; true when the subtitle layout shows a
// single text, so that the caller shows SubtitleStylePresets::layoutNoticeText() and then calls
// showBothTextsLayout().
bool applyTopTranslationAssFormat();
void showBothTextsLayout();

} // namespace SubtitleStyleSettings
