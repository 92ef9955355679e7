// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Settings the application puts right at every launch, before anything reads them.
namespace SettingsLaunch {

// - a speaker list stored with line breaks is rewritten with ";";
// - the GPU switch goes off when the built whisper.cpp backend has no GPU
//   (flash attention stays the user's choice: the CPU backend supports it);
// - an empty translation target becomes the system's language ("en" without one);
// - an empty text-mode template becomes the default loop over the rows;
// - the editor search menu's sample entries, still as a launch wrote them,
//   are worded in the interface language.
void apply(const QString& systemLanguageCode);

} // namespace SettingsLaunch
