// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settings/SettingsKey.h"

#include <QDateTime>
#include <QUrl>

// The kit's own settings, kept in the same store as the application's.
namespace SettingsKey {
SETTINGS_KEY(qint64, velk_startup, 0)
SETTINGS_KEY(bool, velk_rated, false)
SETTINGS_KEY(std::optional<QDateTime>, velk_rated_request_date, std::nullopt)
SETTINGS_KEY(bool, color_scheme_light, false)
SETTINGS_KEY(std::optional<QUrl>, debug_test_dir, std::nullopt)
SETTINGS_KEY(bool, sys_dev_tester, false)
SETTINGS_KEY(qint64, sys_easy_reuse_count, 0)
SETTINGS_KEY(bool, sys_dev_kit_active, false)
// Address of the update feed that answers "/lookup?bundleId=..."; empty turns the version check off.
SETTINGS_KEY(QString, velk_update_lookup_url, QStringLiteral(""))
// The application's look: 0 follows the desktop, 1 light, anything else dark.
inline const ::Setting<qint64> setting_themeIndex{"setting-themeIndex", qint64(0)};
} // namespace SettingsKey
