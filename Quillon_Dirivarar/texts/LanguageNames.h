// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Flags and localised names of the transcription and translation language
// codes (the Whisper codes and a few more), for language pickers and labels.
// Codes are matched exactly, letter case included; neither function ever
// answers nothing for a code it does not know.

// The code's flag emoji: a globe for "base", for "auto" a globe when
// `globeForAuto` else the kit's "Auto" text; an empty code gives an empty text;
// an unknown code prints "Unknown language code: " and the quoted code to
// standard output and gives the kit's "Unset" text.
QString languageFlagEmoji(const QString& code, bool globeForAuto);

// The label of a code: the flag and one space when `withFlag`, then the code
// itself when `showCode`, else the kit's localised name of its language. "auto"
// gives 🌏 alone and "autoDetect" the "Detect" text alone, whatever the flags;
// an unknown code prints as `languageFlagEmoji` does and gives the kit's
// "Unknown" text without flag.
QString languageDisplayName(const QString& code, bool withFlag, bool showCode);

// A locale identifier in the one spelling the recognizer's locales use:
// language in lower case, a four-letter script in title case and the region
// in upper case, joined by "_". "en-US", "en_us" and " EN-us " all give
// "en_US"; "zh-hans-cn" gives "zh_Hans_CN"; an empty text stays empty.
QString canonicalLocaleId(const QString& id);

// A language's name in the interface language, given its English name (an
// `RLang` record's desc): the kit's localised name, or the English name itself
// for a language the kit does not name.
QString localizedLanguageName(const QString& englishName);
