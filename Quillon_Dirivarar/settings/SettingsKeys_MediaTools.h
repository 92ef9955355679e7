// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settings/SettingsKey.h"
#include "vocab/PersistedEnums.h"
#include "vocab/SettingsEnums.h"

#include <QUrl>

#include <optional>

// Media tool settings.
namespace SettingsKey {
// Declares the settings of the media helpers: quick cutting, silence detection, speaker
// separation, WAV export, dictionaries and speech. Folders typed as std::optional<QUrl> start as
// std::nullopt, so "none chosen" differs from an empty address. The names of dictionary groups 1
// to 6 default to their own digits; ServiceSettings::dictionaryGroupName also answers for 0 and
// -1, which have no key here. sublang_prefix_select packs several languages into one
// comma-separated string. The underscore in auto_ is needed because auto is a C++ keyword.
SETTINGS_KEY(std::optional<QUrl>, quickcut_cache_folder, std::nullopt)
SETTINGS_KEY(bool, quickcut_welcome_page, true)
SETTINGS_KEY(bool, quickcut_wave_striped_style, true)
SETTINGS_KEY(double, waveformZoomLevel, 1.0)
SETTINGS_KEY(double, vad_threshold, 0.015)
SETTINGS_KEY(double, vad_silenceDurationSec, 3.0)
SETTINGS_KEY(DiarizationMethod, diarization_method, DiarizationMethod::embed)
SETTINGS_KEY(bool, is_first_time_diarization, true)
SETTINGS_KEY(std::optional<QUrl>, auto_wav_folder, std::nullopt)
SETTINGS_KEY(bool, auto_wav_monitor_active, false)
SETTINGS_KEY(RWavExportStrategy, wav_export_strategy, RWavExportStrategy::auto_)
SETTINGS_KEY(QString, dict_group_1, QStringLiteral("1"))
SETTINGS_KEY(QString, dict_group_2, QStringLiteral("2"))
SETTINGS_KEY(QString, dict_group_3, QStringLiteral("3"))
SETTINGS_KEY(QString, dict_group_4, QStringLiteral("4"))
SETTINGS_KEY(QString, dict_group_5, QStringLiteral("5"))
SETTINGS_KEY(QString, dict_group_6, QStringLiteral("6"))
SETTINGS_KEY(bool, is_dict_demos_added, false)
SETTINGS_KEY(bool, is_firsttime_dict, true)
SETTINGS_KEY(double, speech_speed, 1.0)
SETTINGS_KEY(std::optional<QString>, speech_kokoro_voice, std::nullopt)
SETTINGS_KEY(RSpeechGenStrategy, speech_gen_strategy, RSpeechGenStrategy::base)
SETTINGS_KEY(QString, url_prefix_select, QStringLiteral("720p"))
SETTINGS_KEY(QString, sublang_prefix_select, QStringLiteral("en,ko"))
SETTINGS_KEY(QString, latest_export_audiomp4_folder, QString())
SETTINGS_KEY(MonitorTabView, monitor_tabview_sidebar, MonitorTabView::readme)
} // namespace SettingsKey
