// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RModel.h"

#include <QString>

#include <optional>

// The language catalogue, built in the database by four seed steps that each
// look for their own rows first, so that running them at every launch
// changes nothing once the catalogue is complete.
namespace LangDBHelper {

// The first 32 languages; "auto", "en" and the row of the system language
// (systemLanguageCode, "en" when empty) flagged for transcription.
void initLangs(const QString& systemLanguageCode);
void initLangs();
void initLangsV53();
void initLangsV601();
// The ISO 639-2 codes of every row, unless the English row has one already.
void initLangsV605();

std::optional<RLang> lang(const QString& code);

} // namespace LangDBHelper
