// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settings/SettingsKey.h"
#include "vocab/PersistedEnums.h"
#include "vocab/SettingsEnums.h"

// Online media download settings.
namespace SettingsKey {
SETTINGS_KEY(QString, plugin_downloader_save_folder, QString())
SETTINGS_KEY(RSaveToSubFolderType, plugin_downloader_save_folder_sub_type, RSaveToSubFolderType::none)
// The online-download plug-in: its toolbar item, and whether its bar shows
// above the project list.
SETTINGS_KEY(bool, plugin_download_v2, true)
SETTINGS_KEY(bool, plugin_downloader_action_bar_show, true)
// The downloader: which yt-dlp and FFmpeg it runs, the cookies it sends, and
// the address of the preferences' test panel. Paths may start with "~" for
// the home folder. A custom yt-dlp is most often a newer one the user
// installed for themselves, which lands in ~/.local/bin.
SETTINGS_KEY(YTDLPMode, plugin_downloader_mode, YTDLPMode::embed)
SETTINGS_KEY(QString, plugin_downloader_custom_path, QStringLiteral("~/.local/bin/yt-dlp"))
SETTINGS_KEY(QString, plugin_downloader_custom_ffmpeg, QStringLiteral("/usr/bin/ffmpeg"))
SETTINGS_KEY(QString, plugin_downloader_test_url, QString())
SETTINGS_KEY(YTDLCookieMode, plugin_downloader_cookie_mode, YTDLCookieMode::disable)
SETTINGS_KEY(QString, plugin_downloader_cookie_file_path, QString())
// The downloader's debug panel under the download bar is open.
SETTINGS_KEY(bool, plugin_downloader_v2_quick_options, false)
// The format picker's first use, the format label and subtitle languages of
// the last download (a new online-media project preselects them), and the
// convert-to-MP4 choice a project takes when its information is stored.
SETTINGS_KEY(bool, plugin_downloader_format_firsttime, true)
SETTINGS_KEY(QString, plugin_downloader_latest_down_format, QString())
SETTINGS_KEY(QString, plugin_downloader_latest_down_langs, QString())
SETTINGS_KEY(bool, plugin_downloader_convert_to_mp4, true)
} // namespace SettingsKey
