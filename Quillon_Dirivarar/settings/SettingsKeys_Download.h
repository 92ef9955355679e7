// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settings/SettingsKey.h"
#include "vocab/PersistedEnums.h"

// Online media download settings.
namespace SettingsKey {
SETTINGS_KEY(QString, plugin_downloader_save_folder, QString())
SETTINGS_KEY(RSaveToSubFolderType, plugin_downloader_save_folder_sub_type, RSaveToSubFolderType::none)
} // namespace SettingsKey
