// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/KitEnums.h"
#include "vocab/LLMEnums.h"
#include "vocab/PersistedEnums.h"

#include <QString>

#include <optional>

// The text that stands for a value wherever it is shown or written into a
// message: one function per enum. Localised texts come from the kit's or the
// application's catalogue, looked up once and kept for the rest of the process.
QString label(TranscribeEngine e);
// Also the tier part of the model name sent to the cloud service.
QString label(DeepGramTier e);
QString label(DeepGramModel e);
QString label(DeepGramWhisperSize e);
QString label(ModelSize e);
// English in every user language.
QString label(ModelLang e);
QString label(RRecordVideoQuality e);
QString label(PresetFileKind e);
QString label(RDenoise e);
QString label(YTFormatType e);
QString label(RLLMRoleResultRule e);
// The token count itself, written as decimal digits.
QString label(RLLMNodeMaxTokens e);
QString label(RKitInputType e);

// The English name of a language code of the cloud model catalogue; nothing for
// a text that is not one of its codes (matched whole, letter case included).
std::optional<QString> cloudModelLangName(const QString& code);
