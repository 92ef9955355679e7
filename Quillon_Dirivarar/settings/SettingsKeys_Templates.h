// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settings/SettingsKey.h"
#include "vocab/PersistedEnums.h"
#include "vocab/SettingsEnums.h"

#include <QUrl>

#include <optional>

// Template, script, batch and text-mode settings.
namespace SettingsKey {
// Keeps the state of the template and script editors, batch export and the text view. A key's name
// is what its readers spell out and what its stored value belongs to, so respelling one breaks
// those readers and leaves the saved choice behind. The two remembered export folders differ in
// type: without a choice, latest_export_template_folder is std::nullopt, while
// latest_export_obsidian_folder is an empty string, so each needs its own test. Batch export
// stores its target, template and strategy separately.
SETTINGS_KEY(double, template_divier_left_width, 350.0)
SETTINGS_KEY(bool, template_edit_vars_expanded, true)
SETTINGS_KEY(bool, template_edit_func_expanded, true)
SETTINGS_KEY(bool, template_edit_st_expanded, true)
SETTINGS_KEY(bool, template_edit_tag_expanded, true)
SETTINGS_KEY(bool, template_edit_other_expanded, true)
SETTINGS_KEY(qint64, latest_edit_template, 3)
SETTINGS_KEY(bool, template_sidebar, true)
SETTINGS_KEY(std::optional<QUrl>, latest_export_template_folder, std::nullopt)
SETTINGS_KEY(QString, latest_export_obsidian_folder, QString())
SETTINGS_KEY(bool, script_editor_desc_hidden, false)
SETTINGS_KEY(double, script_editor_divier_left_width, 850.0)
SETTINGS_KEY(BatchExportTo, batch_export_to, BatchExportTo::srt)
SETTINGS_KEY(QString, batch_export_tempalte_key, QString())
SETTINGS_KEY(BatchExportStrategy, batch_export_strategy, BatchExportStrategy::eachFile)
SETTINGS_KEY(QString, latest_big_text_editor_template, QString())
SETTINGS_KEY(bool, task_default_text_mode, false)
SETTINGS_KEY(bool, big_text_auto_refresh, true)
SETTINGS_KEY(bool, latest_big_text_editor_clicked_text, false)
SETTINGS_KEY(bool, latest_big_text_editor_clicked_table, false)
SETTINGS_KEY(QString, custom_font_big_text, QString())
SETTINGS_KEY(QString, custom_font_big_text1, QString())
SETTINGS_KEY(bool, firsttime_bigtext_settings, true)
SETTINGS_KEY(qint64, retrans_extend, 50)
} // namespace SettingsKey
