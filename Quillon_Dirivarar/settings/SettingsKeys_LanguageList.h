// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settings/SettingsKey.h"
#include "vocab/LanguageListCategory.h"

// The language list of the preferences.
namespace SettingsKey {
SETTINGS_KEY(LanguageListCategory, lang_listing_category, LanguageListCategory::most)
} // namespace SettingsKey
