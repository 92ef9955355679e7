// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class TextCatalogue;

// The downloader's own interface texts, a table of their own ("UNI",
// translations/UNI_<language>.ts), named by their keys like the
// application's other texts: `UniTexts::textLiveNow()` is the text of the key
// textLiveNow. Each is looked up once, on its first read, in the interface
// language in force (English where that language has none), and kept for the
// run. Any thread may read them.
namespace UniTexts {

#define UNI_TEXT(key) const QString& key();
#include "download/UNI_keys.inc"
#undef UNI_TEXT

// The table ("UNI_<language>.qm"); the launch puts the interface language in
// force through it.
TextCatalogue& catalogue();

} // namespace UniTexts
