// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ProjectSettingsSeed.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Automation.h"
#include "settings/SettingsKeys_Live.h"
#include "settings/SettingsKeys_Transcription.h"
#include "settings/SettingsKeys_Translation.h"

#include <type_traits>

namespace {

// The kinds of project a setting seeds, one bit each.
enum Kinds : unsigned {
    // Each kind needs a bit of its own, because a row is matched by a bitwise test against its
    // mask. For example, fileAndURL is 1 | 4 = 5, so a stream project (2) fails 5 & 2, while a url
    // project (4) passes.
    file = 1u << 0,
    stream = 1u << 1,
    url = 1u << 2,
    fileAndURL = file | url,
    fileAndStream = file | stream,
    every = file | stream | url,
};

// Maps the stored kind to its mask bit by name instead of by shifting its number, so the two enums
// need not agree in order or value. A 0 matches no mask, which leaves a project of another kind
// exactly as it was passed in.
unsigned kindBit(ProjectFileKind kind) {
    switch (kind) {
    case ProjectFileKind::file:
        return file;
    case ProjectFileKind::stream:
        return stream;
    case ProjectFileKind::url:
        return url;
    default:
        return 0; // no insert seeds the other kinds
    }
}

// A setting fits a field of its own type; the decoding settings are stored as
// double and held as float by the project.
template <class Field, class Value>
constexpr bool fits = std::is_same_v<Field, Value> ||
                      (std::is_floating_point_v<Field> && std::is_floating_point_v<Value>);

// One table row. The plain function pointer hides the types of the setting and the field, so rows
// for bool, text, enum and number fields can share one array.
struct SettingSeed {
    unsigned kinds;
    void (*copy)(RProject&);
};

// The key and the member pointer are template arguments, not function arguments. The lambda
// therefore captures nothing and can convert to the plain function pointer that SettingSeed holds.
// Each pair gets its own copy function, and the setting is read when that function runs, not when
// the table is built.
template <const auto& key, auto field> constexpr SettingSeed seed(unsigned kinds) {
    using Field = std::remove_cvref_t<decltype(std::declval<RProject&>().*field)>;
    using Value = typename std::remove_cvref_t<decltype(key)>::Value;
    // The cast below would otherwise accept a wrong pairing without a word, for instance cutting a
    // double 2.4 to 2 in a qint64 field. Only identical types or two floating-point types pass, so
    // a double setting may fill a float field with some loss of precision.
    static_assert(fits<Field, Value>, "a setting seeds only a field of its own type");
    return {kinds, [](RProject& project) { project.*field = static_cast<Field>(SettingsStore::read(key)); }};
}

using namespace SettingsKey;
using P = RProject;

// A field may appear in two rows when different settings feed it for different kinds: engine comes
// from latest_engine under mask 5 and from latest_engine_stream under mask 2. Keep such masks
// disjoint, since rows run in order and the later one would overwrite the earlier. A kind left out
// of a mask keeps the field's present value; a url project, for example, takes none of the Core ML
// rows (3 & 4 = 0).
const SettingSeed seeds[] = {
    // Engine and models
    seed<latest_engine, &P::engine>(fileAndURL),
    seed<latest_engine_stream, &P::engine>(stream),
    seed<latest_use_model_parakeet, &P::modelParakeet>(fileAndURL),
    seed<latest_use_model_apple, &P::modelApple>(fileAndURL),
    seed<latest_use_model_appleLang2, &P::modelAppleLang2>(file),
    // Decoding
    seed<latest_use_lang, &P::lang>(every),
    seed<latest_suppress_silent_ahead, &P::suppressSilentAhead>(every),
    seed<latest_suppress_non_speech_token, &P::suppressNonSpeechToken>(every),
    seed<latest_flash_attention, &P::flashAttention>(every),
    seed<whisper_temperature_inc, &P::temperatureInc>(fileAndURL),
    seed<whisper_entropy_thold, &P::entropyThold>(fileAndURL),
    seed<whisper_n_max_text_ctx, &P::nMaxTextCtx>(fileAndURL),
    seed<whisper_beam_size, &P::beamSize>(fileAndURL),
    seed<whisper_n_segment_max_len, &P::segmentMaxLen>(fileAndURL),
    seed<whisper_wrap, &P::wrap>(fileAndURL),
    seed<latest_threads, &P::threads>(fileAndURL),
    // Core ML Whisper
    seed<wk_audio_encoder, &P::wkAudioEncoder>(fileAndStream),
    seed<wk_text_decoder, &P::wkTextDecoder>(fileAndStream),
    seed<wk_prompt_prefill, &P::wkPromptPrefill>(fileAndStream),
    seed<wk_cache_prefill, &P::wkCachePrefill>(fileAndStream),
    seed<wk_works, &P::wkWorkers>(fileAndStream),
    seed<wk_start_temperature, &P::wkStartTemperature>(fileAndStream),
    seed<wk_max_fallback, &P::wkMaxFallbackCount>(fileAndStream),
    seed<wk_compression_check_tokens, &P::wkCompressionCheckTokens>(fileAndStream),
    seed<wk_max_tokens_per_loop, &P::wkMaxTokensPerLoop>(fileAndStream),
    // Cloud engine
    seed<latest_dg_tier, &P::dgTier>(fileAndURL),
    seed<latest_dg_tier_stream, &P::dgTier>(stream),
    seed<latest_dg_model, &P::dgModel>(fileAndURL),
    seed<latest_dg_model_stream, &P::dgModel>(stream),
    seed<latest_dg_diarize, &P::dgDiarize>(fileAndURL),
    seed<latest_dg_whisper_size, &P::dgWhisperSize>(fileAndURL),
    // Automation
    seed<latest_model_auto_snapshot, &P::autoSnapshot>(fileAndURL),
    seed<latest_model_auto_merge, &P::autoMergeRepeat>(fileAndURL),
    seed<latest_auto_retrans, &P::autoRetrans>(fileAndURL),
    seed<latest_model_auto_merge_mark, &P::autoMergeMark>(fileAndURL),
    seed<dict_project_auto_dict_enable, &P::autoDict>(fileAndURL),
    seed<dict_project_auto_dict_group, &P::autoDictGroup>(fileAndURL),
    seed<latest_model_auto_js, &P::autoJsProcessor>(fileAndURL),
    seed<latest_auto_js_name, &P::autoJsName>(fileAndURL),
    seed<latest_auto_export, &P::autoExport>(fileAndURL),
    seed<latest_auto_export_template, &P::autoExportTemplate>(fileAndURL),
    seed<latest_auto_export_folder, &P::autoExportFolder>(fileAndURL),
    seed<latest_auto_diarization, &P::autoDiarization>(file),
    // Translation
    seed<latest_model_auto_translate, &P::autoTranslate>(fileAndURL),
    seed<latest_auto_trans_instant, &P::autoTransInstant>(fileAndURL),
    seed<latest_auto_trans_engine, &P::autoTransEngine>(every),
    seed<latest_auto_trans_from, &P::autoTransFrom>(every),
    seed<latest_auto_trans_to, &P::autoTransTo>(every),
    seed<dict_editor_translate_enable, &P::dictTranslateEnable>(file),
    seed<dict_editor_transalte_group, &P::dictTranslateGroup>(file),
    // Notification
    seed<latest_auto_email, &P::autoEmail>(fileAndURL),
    seed<latest_auto_email_on_running, &P::autoEmailOnRunning>(fileAndURL),
    seed<latest_auto_email_to, &P::autoEmailToBox>(fileAndURL),
    seed<latest_auto_email_template, &P::autoEmailBodyTemplate>(fileAndURL),
    seed<latest_auto_slack, &P::autoSlack>(fileAndURL),
    // Live recording
    seed<latest_record_app_id, &P::recordAppId>(stream),
    seed<latest_record_app_name, &P::recordAppName>(stream),
    seed<latest_record_mic_device_name, &P::recordMicDeviceName>(stream),
    seed<latest_record_transcribe, &P::recordTranscribe>(stream),
    seed<latest_record_translate, &P::recordAutoTranslate>(stream),
    seed<latest_record_video, &P::recordVideo>(stream),
    seed<latest_record_source, &P::recordSource>(stream),
    seed<latest_record_monitor, &P::recordMonitor>(stream),
    seed<latest_record_quality, &P::recordVideoQuality>(stream),
};

} // namespace

// Overwrites every field whose row matches the kind, whatever it held before. Values meant to win
// over the user's latest choices must be assigned after this call.
void seedProjectFromSettings(RProject& project, ProjectFileKind kind) {
    const unsigned bit = kindBit(kind);
    // For a stream project the bit is 2: rows marked every (7), fileAndStream (3) and stream (2)
    // are copied, while file (1) and fileAndURL (5) are skipped.
    for (const SettingSeed& s : seeds)
        if (s.kinds & bit)
            s.copy(project);
}
