// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settings/SettingsKey.h"

// Project automation and notification settings, and the mail server.
namespace SettingsKey {
// Declares what a project may do by itself around a run, and how its results are sent out. The
// automatic steps start switched off, while refinements such as latest_auto_trans_instant start
// on. Group 0 in dict_project_auto_dict_group is the default dictionary group. The port is kept as
// text, and ServiceSettings::smtpConnection turns it into a number, so "587" becomes 587. The
// Slack address and the mail password are declared as credentials, without a default value here.
SETTINGS_KEY(bool, latest_model_auto_snapshot, false)
SETTINGS_KEY(bool, latest_model_auto_merge, false)
SETTINGS_KEY(bool, latest_model_auto_merge_mark, true)
SETTINGS_KEY(bool, latest_auto_retrans, false)
SETTINGS_KEY(bool, latest_model_auto_translate, false)
SETTINGS_KEY(bool, latest_auto_trans_instant, true)
SETTINGS_KEY(bool, latest_model_auto_js, false)
SETTINGS_KEY(QString, latest_auto_js_name, QString())
SETTINGS_KEY(bool, dict_project_auto_dict_enable, false)
SETTINGS_KEY(qint64, dict_project_auto_dict_group, 0)
SETTINGS_KEY(bool, latest_auto_diarization, false)
SETTINGS_KEY(bool, latest_auto_export, false)
SETTINGS_KEY(QString, latest_auto_export_template, QString())
SETTINGS_KEY(QString, latest_auto_export_folder, QString())
SETTINGS_KEY(bool, latest_auto_email, false)
SETTINGS_KEY(bool, latest_auto_email_on_running, false)
SETTINGS_KEY(QString, latest_auto_email_to, QString())
SETTINGS_KEY(QString, latest_auto_email_template, QString())
SETTINGS_KEY(bool, latest_auto_slack, false)
SETTINGS_KEY(bool, auto_start_transcribe, false)
SETTINGS_CREDENTIAL(remote_notify_slack_webhook_url)
SETTINGS_KEY(QString, smtp_host, QString())
SETTINGS_KEY(QString, smtp_port, QStringLiteral("587"))
SETTINGS_KEY(QString, smtp_account, QString())
SETTINGS_CREDENTIAL(smtp_pass)
SETTINGS_KEY(QString, smtp_from, QString())
SETTINGS_KEY(QString, smtp_from_name, QStringLiteral("Quillon"))
} // namespace SettingsKey
