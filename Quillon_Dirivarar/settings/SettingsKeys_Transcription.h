// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settings/SettingsKey.h"
#include "vocab/PersistedEnums.h"
#include "vocab/SettingsEnums.h"

#include <optional>

// Transcription defaults: the latest engine, model and language choices and the decoding parameters.
namespace SettingsKey {
// Declares settings as a value type, a key name and a default, while the credential entry gives
// only a name. The optional model names start as nullopt, which keeps "nothing chosen" distinct
// from an empty string; plain QString entries such as latest_speakers cannot make that difference.
// latest_speakers holds all names in one string, which TranscriptionSettings::speakerNames()
// splits at ";". Some defaults do not survive startup: is_use_gpu is true here, yet
// SettingsLaunch::apply() turns it off when no GPU device is found. use_extra_whispercpp starts
// off, so threadCountForRun() ignores a project's own thread count until it is turned on.
SETTINGS_KEY(TranscribeEngine, latest_engine, TranscribeEngine::localWhisper)
SETTINGS_KEY(std::optional<QString>, latest_use_model, std::nullopt)
SETTINGS_KEY(std::optional<QString>, latest_use_model_wk, std::nullopt)
SETTINGS_KEY(std::optional<QString>, latest_use_model_parakeet, std::nullopt)
SETTINGS_KEY(std::optional<QString>, latest_use_model_apple, std::nullopt)
SETTINGS_KEY(std::optional<QString>, latest_use_model_appleLang2, std::nullopt)
SETTINGS_KEY(QString, latest_use_lang, QStringLiteral("auto"))
SETTINGS_KEY(QString, latest_speakers, QString())
SETTINGS_KEY(bool, latest_suppress_silent_ahead, false)
SETTINGS_KEY(bool, latest_suppress_non_speech_token, false)
SETTINGS_KEY(bool, latest_flash_attention, true)
SETTINGS_KEY(qint64, latest_threads, 0)
SETTINGS_KEY(bool, is_use_gpu, true)
SETTINGS_KEY(bool, use_extra_whispercpp, false)
SETTINGS_KEY(double, whisper_temperature_inc, 0.1)
SETTINGS_KEY(double, whisper_beam_size, 5.0)
SETTINGS_KEY(double, whisper_entropy_thold, 2.4)
SETTINGS_KEY(qint64, whisper_n_max_text_ctx, 1024)
SETTINGS_KEY(qint64, whisper_n_segment_max_len, 0)
SETTINGS_KEY(RWrap, whisper_wrap, RWrap::noWrap)
SETTINGS_KEY(RMLComputeUnits, wk_audio_encoder, RMLComputeUnits::cpuAndNeuralEngine)
SETTINGS_KEY(RMLComputeUnits, wk_text_decoder, RMLComputeUnits::cpuAndNeuralEngine)
SETTINGS_KEY(bool, wk_prompt_prefill, true)
SETTINGS_KEY(bool, wk_cache_prefill, true)
SETTINGS_KEY(qint64, wk_works, 4)
SETTINGS_KEY(double, wk_start_temperature, 0.0)
SETTINGS_KEY(qint64, wk_max_fallback, 5)
SETTINGS_KEY(double, wk_compression_check_tokens, 60.0)
SETTINGS_KEY(qint64, wk_max_tokens_per_loop, 224)
SETTINGS_CREDENTIAL(deepgram_api_token)
SETTINGS_KEY(std::optional<QString>, deepgram_project_id, std::nullopt)
SETTINGS_KEY(DeepGramTier, latest_dg_tier, DeepGramTier::nova)
SETTINGS_KEY(DeepGramModel, latest_dg_model, DeepGramModel::general)
SETTINGS_KEY(bool, latest_dg_diarize, false)
SETTINGS_KEY(DeepGramWhisperSize, latest_dg_whisper_size, DeepGramWhisperSize::medium)
SETTINGS_KEY(qint64, latest_use_model_server, 0)
SETTINGS_KEY(WhisperBinHost, whisper_bin_host, WhisperBinHost::huggingface)
SETTINGS_KEY(bool, first_model_download_complete, true)
SETTINGS_KEY(bool, is_firsttime_test_whisperkit, true)
SETTINGS_KEY(bool, is_firsttime_test_fluidaudio, true)
SETTINGS_KEY(bool, isWelcomeFirstChangeModel, true)
SETTINGS_KEY(QString, latest_project_preset_id, QString())
SETTINGS_KEY(QString, latest_modelstr, QString())
SETTINGS_KEY(bool, whisperPromptRangeActive, false)
SETTINGS_KEY(bool, test_show_parakeet_cccuracy, false)
SETTINGS_KEY(bool, engine_whispercpp_extra_show, false)
SETTINGS_KEY(bool, engine_whisperkit_extra_show, false)
SETTINGS_KEY(bool, macos26_new_model_tips, true)
} // namespace SettingsKey
