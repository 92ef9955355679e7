// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/SettingsEnums.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

// The interface language: the system's or one of twenty offered for the
// application's texts. The choice is stored under "app_custom_language" as the
// case's raw value ("de", "zh-Hans"; "base" for the system's) and is put in
// force when the application starts, so a new choice shows after a restart.

// The English name of a case ("Chinese, Simplified").
QString description(MLang language);
// What the language menu shows: the language's own name ("Deutsch"); the
// kit's "System" text for `system`.
QString nativeName(MLang language);

// The case a platform language tag stands for: the tag itself ("zh-Hant"),
// else its first two characters ("de-CH" gives german); Chinese tags with
// "Hant", "TW", "HK" or "MO" give traditional and other Chinese tags chinese,
// "pt-BR" gives portuguese, "no" gives norwegian. None for any other tag.
std::optional<MLang> interfaceLanguageFor(const QString& platformLanguage);

// The current interface language as the platform reports its preferred
// languages (the first counts; "en" when there is none).
std::optional<MLang> currentInterfaceLanguage(const QStringList& preferredLanguages);

// The language menu: `system`, then the current language when it is known and
// not `system`, then every other case in declaration order.
QList<MLang> interfaceLanguageMenuList(std::optional<MLang> current);

namespace InterfaceLanguage {

// The catalogue language a choice puts in force ("en", "de", "zh-Hans"): the
// choice's raw value, or for `system` the case of the system's first
// preferred language, English when it names none.
QString catalogueLanguage(MLang choice, const QStringList& systemLanguages);

// Puts the choice in force for the application's texts, the kit's texts, the
// default locale (numbers, dates, sizes) and Qt's own dialogs (Qt's
// translation of its base module, when the system has one for the language;
// the file dialog's sizes and dates, see QtDialogsLocale). Texts already read keep their language; the launch
// calls this before any text is read. Answers the catalogue language in force.
QString install(MLang choice, const QStringList& systemLanguages);

// The locale of a catalogue language ("de", "zh-Hans"), which `install` makes
// the default one: the language in the system's region when the system
// speaks it, else the language's own; C for English on the C locale.
QLocale localeFor(const QString& catalogueLanguage);

// The catalogue language in force ("en" until `install` chose another).
QString inForce();

} // namespace InterfaceLanguage
