#pragma once

#include "KitSettingsKeys.h"
#include "settings/SettingsKey.h"

// Every named setting of the application: one line per key, grouped by the part
// of the application that reads it. Credentials are declared with
// SETTINGS_CREDENTIAL and live in the keychain.
namespace SettingsKey {

// General application settings
SETTINGS_KEY(bool, enable_local_logger, true)
SETTINGS_KEY(bool, enable_crash_report, true)

} // namespace SettingsKey
