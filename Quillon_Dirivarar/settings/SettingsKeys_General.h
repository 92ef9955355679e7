// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settings/SettingsKey.h"
#include "vocab/SettingsEnums.h"

#include <optional>

// General application settings: start-up, privacy, plugins and the project sidebar.
namespace SettingsKey {
SETTINGS_KEY(bool, firstTimeStart, true)
SETTINGS_KEY(qint64, app_data_build_version, 0)
// The identifier sent with usage events, crash breadcrumbs and feedback: a
// random one per installation, made on the first read and kept from then on,
// so nothing that leaves the computer names the machine itself.
QString installationDeviceUuid();
SETTINGS_KEY_FN(QString, deviceUuid, &installationDeviceUuid)
SETTINGS_KEY(bool, is_first_project_finish, true)
SETTINGS_KEY(qint64, permission_fail_count, 0)
SETTINGS_KEY(MLang, app_custom_language, MLang::system)
SETTINGS_KEY(bool, show_statusbar_icon, true)
SETTINGS_KEY(bool, hide_maintoolbar_label, false)
SETTINGS_KEY(bool, keeprunning_on_mainwin_close, false)
SETTINGS_KEY(bool, stayon_first_close, true)
SETTINGS_KEY(bool, play_sound_on_finish, false)
SETTINGS_KEY(bool, auto_check_upgrade, true)
SETTINGS_KEY(bool, prevent_screensaver, false)
SETTINGS_KEY(bool, new_run_mode, true)
SETTINGS_KEY(bool, enable_analytics, true)
SETTINGS_KEY(bool, enable_crash_report, true)
SETTINGS_KEY(bool, enable_local_logger, true)
SETTINGS_KEY(QString, feedback_email, QString())
SETTINGS_KEY(QString, feedback_comment, QString())
SETTINGS_KEY(QString, feedback_comment_submitted, QString())
SETTINGS_KEY(QString, sentry_last_crash_event_id, QString())
SETTINGS_KEY(QString, sentry_last_crash_event_msg, QString())
SETTINGS_KEY(bool, plugin_openai_realtime, false)
SETTINGS_KEY(bool, plugin_deepgram, false)
SETTINGS_KEY(bool, plugin_global_shortcut, false)
SETTINGS_KEY(bool, plugin_project_sidebar, true)
SETTINGS_KEY(bool, is_toggled_download_plugin, false)
SETTINGS_KEY(bool, project_sidebar_show, false)
SETTINGS_KEY(double, project_sidebar_width, 200.0)
SETTINGS_KEY(bool, projectgroup_system_added, false)
SETTINGS_KEY(std::optional<QString>, projectgroup_latest_groupid, QStringLiteral("default"))
SETTINGS_KEY(std::optional<QString>, projectgroup_hightlight_groupid, std::nullopt)
SETTINGS_KEY(double, projectgroup_name_size, 13.0)
SETTINGS_KEY(bool, projectgroup_showall, true)
SETTINGS_KEY(bool, firsttime_projectgroup_hightlight, true)
SETTINGS_KEY(qint64, speaker_shell_count, 2)
// The update feeds' host (https; "/Quillon/appcast.xml" and
// "/Quillon/appcast-pre.xml" below it); empty turns update checks off.
SETTINGS_KEY(QString, update_feed_host, QString())
// The product's web page, opened from the main window's status bar; empty
// leaves that button without an address.
SETTINGS_KEY(QString, product_web_page, QString())
} // namespace SettingsKey
