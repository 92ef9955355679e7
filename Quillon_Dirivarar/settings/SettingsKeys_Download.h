// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settings/SettingsKey.h"
#include "vocab/PersistedEnums.h"

// Online media download settings.
namespace SettingsKey {
SETTINGS_KEY(QString, plugin_downloader_save_folder, QString())
SETTINGS_KEY(RSaveToSubFolderType, plugin_downloader_save_folder_sub_type, RSaveToSubFolderType::none)
// The online-download plug-in: its toolbar item, and whether its bar shows
// above the project list.
SETTINGS_KEY(bool, plugin_download_v2, true)
SETTINGS_KEY(bool, plugin_downloader_action_bar_show, true)
} // namespace SettingsKey
