// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settings/SettingsKey.h"
#include "vocab/PersistedEnums.h"
#include "vocab/SettingsEnums.h"

#include <QColor>

// Live, recording and realtime settings.
namespace SettingsKey {
// Remembers the choices for live work: the stream windows, the floating captions, the last
// recording set-up and the realtime service. Keys starting with latest_ keep the previous choice,
// for example the engine, the microphone name and whether to translate. The stream's engine has a
// key of its own, and the Deepgram tier and model are stored beside it, so they survive a switch
// to another engine. The default caption background is given without an alpha value, which QColor
// takes as fully opaque.
SETTINGS_KEY(bool, stream_win_stay_top, false)
SETTINGS_KEY(bool, stream_project_hidesidebar, false)
SETTINGS_KEY(bool, split_stream_locked, false)
SETTINGS_KEY(double, split_stream_width, 350.0)
SETTINGS_KEY(bool, tiny_win_transparent, true)
SETTINGS_KEY(double, tiny_win_transparent_alpha, 0.95)
SETTINGS_KEY(bool, tiny_float_auto_scroll_top, false)
SETTINGS_KEY(bool, tiny_stream_win_reversed, false)
// The floating captions' colours: each colour is used while its option is
// not 0 (the colour window offers 0 and 1); the style only records the last
// choice. Colours are stored with their alpha.
SETTINGS_KEY(QColor, float_realtime_win_bgcolor, QColor(0x32, 0xAD, 0xE6))
SETTINGS_KEY(qint64, float_realtime_win_bgcolor_option, 0)
SETTINGS_KEY(QColor, float_realtime_win_fontcolor, QColor(Qt::white))
SETTINGS_KEY(qint64, float_realtime_win_fontcolor_option, 0)
SETTINGS_KEY(QColor, float_realtime_win_tranfontcolor, QColor(Qt::white))
SETTINGS_KEY(qint64, float_realtime_win_tranfontcolor_option, 0)
SETTINGS_KEY(FloatWinPredefinedStyle, float_stream_win_color_style, FloatWinPredefinedStyle::system)
SETTINGS_KEY(qint64, float_realtime_win_bigger_trans_fontsize, 0)
SETTINGS_KEY(bool, stream_text_mode_auto_scroll, true)
SETTINGS_KEY(bool, tb_order_createtime, false)
SETTINGS_KEY(bool, tb_file_order_createtime, true)
SETTINGS_KEY(bool, only_fav_streams_in_menu, false)
SETTINGS_KEY(QString, auto_open_stream_project_id, QString())
SETTINGS_KEY(bool, auto_open_stream_tiny, false)
SETTINGS_KEY(TranscribeEngine, latest_engine_stream, TranscribeEngine::localWhisper)
SETTINGS_KEY(DeepGramTier, latest_dg_tier_stream, DeepGramTier::enhanced)
SETTINGS_KEY(DeepGramModel, latest_dg_model_stream, DeepGramModel::general)
SETTINGS_KEY(QString, latest_record_app_id, QString())
SETTINGS_KEY(QString, latest_record_app_name, QString())
SETTINGS_KEY(QString, latest_record_mic_device_name, QString())
SETTINGS_KEY(bool, latest_record_transcribe, true)
SETTINGS_KEY(bool, latest_record_translate, false)
SETTINGS_KEY(bool, latest_record_video, true)
// The source last chosen for a live recording; new live projects start on it.
SETTINGS_KEY(RecordSource, latest_record_source, RecordSource::app)
SETTINGS_KEY(bool, latest_record_monitor, false)
SETTINGS_KEY(RRecordVideoQuality, latest_record_quality, RRecordVideoQuality::best)
SETTINGS_KEY(QString, latest_stream_preset_id, QString())
SETTINGS_KEY(QString, new_stream_project_name_format, QStringLiteral("Meeting_{{yyyyMMdd}}"))
SETTINGS_KEY(bool, live_mode_mic, false)
SETTINGS_KEY(bool, live_screen_hidemouse, false)
SETTINGS_KEY(bool, live_screen_hideshadows, false)
SETTINGS_KEY(bool, recordAutoNewSnapshot, false)
SETTINGS_KEY(bool, latest_flash_attention_stream, true)
SETTINGS_KEY(bool, apple_zh_morebreaks, true)
SETTINGS_KEY(bool, apple_ko_morebreaks, false)
SETTINGS_KEY(bool, apple_ja_morebreaks, false)
SETTINGS_KEY(bool, enable_apple_realtime_lang2, false)
SETTINGS_KEY(bool, realtime_multi_auto_break, false)
SETTINGS_KEY(bool, realtime_translate_part, false)
SETTINGS_KEY(bool, macos26_new_model_tips_stream, true)
SETTINGS_KEY(ORealTimeAPIServer, openai_realtime_server, ORealTimeAPIServer::openAI)
SETTINGS_KEY(QString, openai_realtime_api_url, QStringLiteral("wss://api.openai.com/v1/realtime"))
SETTINGS_KEY(QString, openai_realtime_model, QStringLiteral("gpt-4o-realtime-preview-2025-06-03"))
SETTINGS_CREDENTIAL(openai_realtime_api_token)
SETTINGS_KEY(QString, openai_realtime_azure_base_url, QString())
SETTINGS_KEY(QString, openai_realtime_azure_deployment, QStringLiteral("gpt-4o-realtime-preview"))
SETTINGS_KEY(QString, openai_realtime_azure_apiversion, QStringLiteral("2024-10-01-preview"))
SETTINGS_CREDENTIAL(openai_realtime_azure_apikey)
SETTINGS_KEY(QString, openai_realtime_system_prompt, QString())
SETTINGS_KEY(bool, openai_realtime_active, false)
SETTINGS_KEY(QString, openai_realtime_last_refusal, QString())
SETTINGS_KEY(bool, openai_realtime_simple, false)
} // namespace SettingsKey
