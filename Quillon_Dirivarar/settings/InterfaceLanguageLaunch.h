// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The launch step that puts the stored interface-language choice
// ("app_custom_language") in force for every text of the application, the kit
// and Qt's dialogs. It runs before anything reads a text: texts keep the
// language of their first read, so a new choice shows after a restart.
namespace InterfaceLanguageLaunch {

// `systemLanguages` are the platform's preferred languages, most preferred
// first, which the `system` choice follows. Answers the catalogue language put
// in force ("en", "de", "zh-Hans").
QString install(const QStringList& systemLanguages);

} // namespace InterfaceLanguageLaunch
