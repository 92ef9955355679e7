// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/SettingsEnums.h" // enums of the settings that records keep too
#include "vocab/StoredEnumTable.h"

// Every enum that a record field or a settings key keeps, with its stored code
// per case, in declaration order. The codes are the values found in existing
// databases and settings files: never renumber, never reuse a skipped code.
// Every state enum marks removal with code 4 (QNModelState alone uses 7).
// Case names that are C++ keywords carry a trailing underscore.

// clang-format off
// ---- Project records

// state of RProject
#define PROJECT_STATE_CASES(X) \
    X(inited, 0) \
    X(audioExtractFail, 9) \
    X(audioExtracting, 5) \
    X(videoExtracting, 6) \
    X(waitExec, 1) \
    X(queued, 2) \
    X(running, 3) \
    X(autoTranslating, 7) \
    X(autoLLMing, 18) \
    X(autoDiarization, 19) \
    X(autoDicting, 12) \
    X(autoRetrans, 11) \
    X(finished, 8) \
    X(deleted, 4) \
    X(audioLangDetecting, 13)
QUILLON_INT_ENUM(ProjectState, PROJECT_STATE_CASES)

// type of RProject
#define PROJECT_TYPE_CASES(X) \
    X(user, 0) \
    X(system, 1) \
    X(tmp, 4)
QUILLON_INT_ENUM(ProjectType, PROJECT_TYPE_CASES)

// fileKind of RProject; projectFileKind of RSubtitle (may be null)
#define PROJECT_FILE_KIND_CASES(X) \
    X(file, 0) \
    X(stream, 1) \
    X(url, 2) \
    X(srt, 3) \
    X(fcpxml, 4)
QUILLON_INT_ENUM(ProjectFileKind, PROJECT_FILE_KIND_CASES)

// urlState of RProject
#define URL_PROJECT_STATE_CASES(X) \
    X(inited, 0) \
    X(fetchingInfo, 1) \
    X(downloading, 2) \
    X(downloaded, 3) \
    X(error, 4) \
    X(pause, 5) \
    X(queued, 6) \
    X(ytLive, 11)
QUILLON_INT_ENUM(URLProjectState, URL_PROJECT_STATE_CASES)

// urlStateDownloading of RProject
#define URL_PROJECT_STATE_DOWNLOADING_CASES(X) \
    X(normal, 0) \
    X(stopping, 1) \
    X(paused, 2)
QUILLON_INT_ENUM(URLProjectStateDownloading, URL_PROJECT_STATE_DOWNLOADING_CASES)

// ---- Transcription and recording options of projects, presets and tasks

// engine of RProjectPreset, RProject and RTask; settings keys latest_engine (default localWhisper) and latest_engine_stream (default localWhisper)
#define TRANSCRIBE_ENGINE_CASES(X) \
    X(localWhisper, 0) \
    X(deepgram, 1) \
    X(openAIRealtimeAPI, 2) \
    X(whisperkit, 3) \
    X(importFromMedia, 7) \
    X(parakeet, 8) \
    X(apple, 6)
QUILLON_INT_ENUM(TranscribeEngine, TRANSCRIBE_ENGINE_CASES)

// dgTier of RProjectPreset, RProject and RTask; settings keys latest_dg_tier (default nova) and latest_dg_tier_stream (default enhanced)
#define DEEP_GRAM_TIER_CASES(X) \
    X(nova, 0) \
    X(enhanced, 1) \
    X(base, 2) \
    X(nova2, 3) \
    X(nova3, 5) \
    X(whisper, 9)
QUILLON_INT_ENUM(DeepGramTier, DEEP_GRAM_TIER_CASES)

// dgModel of RProjectPreset, RProject and RTask; settings keys latest_dg_model and latest_dg_model_stream (text codes)
#define DEEP_GRAM_MODEL_CASES(X) \
    X(general, "") \
    X(meeting, "meeting") \
    X(phonecall, "phonecall") \
    X(voicemail, "voicemail") \
    X(finance, "finance") \
    X(conversationalai, "conversationalai") \
    X(video, "video") \
    X(medical, "medical") \
    X(drivethru, "drivethru") \
    X(automotive, "automotive")
QUILLON_TEXT_ENUM(DeepGramModel, DEEP_GRAM_MODEL_CASES)

// dgWhisperSize of RProjectPreset, RProject and RTask; settings key latest_dg_whisper_size (text codes)
#define DEEP_GRAM_WHISPER_SIZE_CASES(X) \
    X(unset, "") \
    X(tiny, "whisper-tiny") \
    X(base, "whisper-base") \
    X(small, "whisper-small") \
    X(medium, "whisper-medium") \
    X(large, "whisper-large")
QUILLON_TEXT_ENUM(DeepGramWhisperSize, DEEP_GRAM_WHISPER_SIZE_CASES)

// denoise of RProjectPreset and RProject
#define R_DENOISE_CASES(X) \
    X(none, 0) \
    X(dialoguenhance, 1) \
    X(denoiseV2, 2) \
    X(denoiseV3, 3) \
    X(test, 4) \
    X(denoiseChannelCenter, 5) \
    X(merge, 6)
QUILLON_INT_ENUM(RDenoise, R_DENOISE_CASES)

// wrap of RProjectPreset, RProject and RTask; settings key whisper_wrap (default noWrap)
#define R_WRAP_CASES(X) \
    X(noWrap, 0) \
    X(newSegment, 1) \
    X(inlineBreak, 2) \
    X(markChar, 3)
QUILLON_INT_ENUM(RWrap, R_WRAP_CASES)

// autoEmailState of RProjectPreset and RProject
#define R_SEND_MAIL_STATE_CASES(X) \
    X(idle, 0) \
    X(sending, 1) \
    X(finished, 2) \
    X(error, 4)
QUILLON_INT_ENUM(RSendMailState, R_SEND_MAIL_STATE_CASES)

// recordMonitorTarget of RProjectPreset and RProject
#define R_RECORD_MONITOR_TARGET_CASES(X) \
    X(transcribe, 0) \
    X(translate, 1) \
    X(both, 2)
QUILLON_INT_ENUM(RRecordMonitorTarget, R_RECORD_MONITOR_TARGET_CASES)

// recordVideoSize of RProjectPreset and RProject
#define R_FILE_VIDEO_SIZE_CASES(X) \
    X(original, 0) \
    X(two1, 2) \
    X(four1, 4)
QUILLON_INT_ENUM(RFileVideoSize, R_FILE_VIDEO_SIZE_CASES)

// recordVideoAudioFormat of RProjectPreset and RProject
#define R_FILE_VIDEO_AUDIO_FORMAT_CASES(X) \
    X(linearPCM, 0) \
    X(aac, 1)
QUILLON_INT_ENUM(RFileVideoAudioFormat, R_FILE_VIDEO_AUDIO_FORMAT_CASES)

// recordVideoQuality of RProjectPreset and RProject; settings key latest_record_quality (default best)
#define R_RECORD_VIDEO_QUALITY_CASES(X) \
    X(small, 1) \
    X(medium, 2) \
    X(best, 0) \
    X(low, 9)
QUILLON_INT_ENUM(RRecordVideoQuality, R_RECORD_VIDEO_QUALITY_CASES)

// ---- Preset records

// state of RProjectPreset
#define PRESET_STATE_CASES(X) \
    X(active, 0) \
    X(disabled, 3) \
    X(deleted, 4)
QUILLON_INT_ENUM(PresetState, PRESET_STATE_CASES)

// presetType of RProjectPreset
#define PRESET_TYPE_CASES(X) \
    X(user, 0) \
    X(system, 1)
QUILLON_INT_ENUM(PresetType, PRESET_TYPE_CASES)

// presetFileKind of RProjectPreset
#define PRESET_FILE_KIND_CASES(X) \
    X(project, 0) \
    X(stream, 1)
QUILLON_INT_ENUM(PresetFileKind, PRESET_FILE_KIND_CASES)

// ---- Task records

// state of RTask
#define TASK_STATE_CASES(X) \
    X(inited, 0) \
    X(processing, 1) \
    X(processingAnalytics, 17) \
    X(ffdenoising, 11) \
    X(autoVading, 13) \
    X(preProcessing, 5) \
    X(paused, 2) \
    X(finished, 3) \
    X(interrupting, 7) \
    X(deleted, 4) \
    X(autoTranslating, 6) \
    X(autoDicting, 12) \
    X(autoLLMing, 18) \
    X(autoDiarization, 19) \
    X(uploading, 8) \
    X(waitingRemoteResult, 9)
QUILLON_INT_ENUM(TaskState, TASK_STATE_CASES)

// taskType of RTask
#define R_TASK_TYPE_CASES(X) \
    X(base, 0) \
    X(range, 1) \
    X(translate, 2)
QUILLON_INT_ENUM(RTaskType, R_TASK_TYPE_CASES)

// taskViewStyle of RTask
#define R_TASK_VIEW_STYLE_CASES(X) \
    X(table, 0) \
    X(texteditor, 1)
QUILLON_INT_ENUM(RTaskViewStyle, R_TASK_VIEW_STYLE_CASES)

// fileKind of RTask
#define TASK_FILE_KIND_CASES(X) \
    X(file, 0) \
    X(stream, 1)
QUILLON_INT_ENUM(TaskFileKind, TASK_FILE_KIND_CASES)

// streamState of RTask
#define TASK_STREAM_STATE_CASES(X) \
    X(inited, 0) \
    X(recording, 1)
QUILLON_INT_ENUM(TaskStreamState, TASK_STREAM_STATE_CASES)

// remoteState of RTask
#define R_REMOTE_STATE_CASES(X) \
    X(normal, 0) \
    X(error, 4)
QUILLON_INT_ENUM(RRemoteState, R_REMOTE_STATE_CASES)

// wkState of RTask
#define RWK_STATE_CASES(X) \
    X(inited, 0) \
    X(processing, 1) \
    X(pause, 2) \
    X(finished, 3)
QUILLON_INT_ENUM(RWKState, RWK_STATE_CASES)

// ---- Subtitle rows

// state of RSubtitle
#define SUBTITLE_STATE_CASES(X) \
    X(normal, 0) \
    X(deleted, 4) \
    X(replaced, 5) \
    X(liveSilent, 6)
QUILLON_INT_ENUM(SubtitleState, SUBTITLE_STATE_CASES)

// streamState of RSubtitle
#define REAL_TIME_STREAM_STATE_CASES(X) \
    X(streaming, 0) \
    X(finish, 1)
QUILLON_INT_ENUM(RealTimeStreamState, REAL_TIME_STREAM_STATE_CASES)

// memoState of RSubtitle
#define MEMO_STATE_CASES(X) \
    X(hidden, 0) \
    X(edit, 1) \
    X(view, 2)
QUILLON_INT_ENUM(MemoState, MEMO_STATE_CASES)

// ---- Chunks, files and chapters

// state of RChunk
#define R_CHUNK_STATE_CASES(X) \
    X(normal, 0) \
    X(processing, 1) \
    X(pause, 2) \
    X(deleted, 4) \
    X(finished, 3)
QUILLON_INT_ENUM(RChunkState, R_CHUNK_STATE_CASES)

// activity of RChunk
#define R_CHUNK_ACTIVITY_CASES(X) \
    X(silent, 0) \
    X(voice, 1) \
    X(ignore, 2)
QUILLON_INT_ENUM(RChunkActivity, R_CHUNK_ACTIVITY_CASES)

// state of RFile
#define R_FILE_STATE_CASES(X) \
    X(recording, 5) \
    X(merging, 6) \
    X(inited, 0) \
    X(playing, 1) \
    X(pause, 2) \
    X(micAppMerging, 7) \
    X(compressing, 8)
QUILLON_INT_ENUM(RFileState, R_FILE_STATE_CASES)

// source of RFile
#define STREAM_SOURCE_CASES(X) \
    X(app, 0) \
    X(mic, 4) \
    X(merge, 5) \
    X(appMic, 6) \
    X(pureAudio, 7)
QUILLON_INT_ENUM(StreamSource, STREAM_SOURCE_CASES)

// state of RChapter
#define R_CHAPTER_STATE_CASES(X) \
    X(normal, 0) \
    X(deleted, 4)
QUILLON_INT_ENUM(RChapterState, R_CHAPTER_STATE_CASES)

// ---- Speech models

// state of RModel
#define QN_MODEL_STATE_CASES(X) \
    X(notDownload, 0) \
    X(downloading, 2) \
    X(downloaded, 3) \
    X(error, 4) \
    X(pause, 5) \
    X(deleted, 7)
QUILLON_INT_ENUM(QNModelState, QN_MODEL_STATE_CASES)

// lang of RModel
#define MODEL_LANG_CASES(X) \
    X(en, 0) X(multiLang, 1) X(cantonese, 10) X(zh, 11) X(jp, 12) X(ko, 13) \
    X(th, 14) X(de, 15) X(fr, 16) X(hi, 17) X(uk, 18) X(id, 19) \
    X(sv, 20) X(es, 21) X(ar, 22) X(he, 23) X(vi, 24) X(pt, 25) \
    X(it, 26) X(nl, 27) X(ru, 28) X(pl, 29) X(nb, 30) X(zhTW, 31) \
    X(af, 32) X(hy, 33) X(az, 34) X(be, 35) X(bs, 36) X(bg, 37) \
    X(hr, 38) X(et, 39) X(gl, 40) X(is, 41) X(kn, 42) X(kk, 43) \
    X(lv, 44) X(lt, 45) X(mk, 46) X(mi, 47) X(mr, 48) X(ne, 49) \
    X(fa, 50) X(sr, 51) X(sk, 52) X(sl, 53) X(sw, 54) X(tl, 55) \
    X(ur, 56) X(cy, 57) X(ml, 58) X(bn, 59) X(te, 60) X(cs, 61) \
    X(hu, 62) X(ta, 63) X(tr, 64) X(jp5k, 99) X(local, 100)
QUILLON_INT_ENUM(ModelLang, MODEL_LANG_CASES)

// type of RModel
#define MODEL_TYPE_CASES(X) \
    X(sys, 0) \
    X(tuned, 1) \
    X(local, 2) \
    X(cloud, 3)
QUILLON_INT_ENUM(ModelType, MODEL_TYPE_CASES)

// mSize of RModel
#define MODEL_SIZE_CASES(X) \
    X(tiny, 0) \
    X(base, 1) \
    X(small, 2) \
    X(medium, 3) \
    X(large, 4)
QUILLON_INT_ENUM(ModelSize, MODEL_SIZE_CASES)

// coreMLState of RModel
#define MODEL_COREML_STATE_CASES(X) \
    X(notDownload, 0) \
    X(downloading, 2) \
    X(downloaded, 1) \
    X(error, 4) \
    X(pause, 5)
QUILLON_INT_ENUM(ModelCoreMLState, MODEL_COREML_STATE_CASES)

// coreMLActiveState of RModel
#define MODEL_COREML_ACTIVE_STATE_CASES(X) \
    X(waitCompile, 0) \
    X(compiling, 1) \
    X(compiled, 2) \
    X(active, 3) \
    X(inActive, 4)
QUILLON_INT_ENUM(ModelCoreMLActiveState, MODEL_COREML_ACTIVE_STATE_CASES)

// ---- Other records

// state of RMonitorFolder
#define MONITOR_FOLDER_STATE_CASES(X) \
    X(active, 0) \
    X(deleted, 4)
QUILLON_INT_ENUM(MonitorFolderState, MONITOR_FOLDER_STATE_CASES)

// outputType of RTemplate
#define R_TEMPLATE_OUTPUT_TYPE_CASES(X) \
    X(file, 0) \
    X(clipboard, 1) \
    X(testResult, 3)
QUILLON_INT_ENUM(RTemplateOutputType, R_TEMPLATE_OUTPUT_TYPE_CASES)

// applyWith of RTemplate
#define R_TEMPLATE_APPLY_WITH_CASES(X) \
    X(all, 0) \
    X(selected, 1)
QUILLON_INT_ENUM(RTemplateApplyWith, R_TEMPLATE_APPLY_WITH_CASES)

// outputType of RJs
#define R_JS_OUTPUT_TYPE_CASES(X) \
    X(realData, 0) \
    X(testResult, 7)
QUILLON_INT_ENUM(RJsOutputType, R_JS_OUTPUT_TYPE_CASES)

// inputType of RJs
#define R_JS_INPUT_TYPE_CASES(X) \
    X(rowObj, 0) \
    X(rows, 1)
QUILLON_INT_ENUM(RJsInputType, R_JS_INPUT_TYPE_CASES)

// jsType of RJs
#define R_JS_TYPE_CASES(X) \
    X(user, 0) \
    X(lib, 1)
QUILLON_INT_ENUM(RJsType, R_JS_TYPE_CASES)

// applyWith of RJs
#define R_JS_APPLY_WITH_CASES(X) \
    X(all, 0) \
    X(selected, 1) \
    X(sslectedOrAll, 2)
QUILLON_INT_ENUM(RJsApplyWith, R_JS_APPLY_WITH_CASES)

// state of RMediaFormat
#define R_STREAM_STATE_CASES(X) \
    X(active, 0) \
    X(deleted, 4) \
    X(tmp, 1)
QUILLON_INT_ENUM(RStreamState, R_STREAM_STATE_CASES)

// state of REditorHistory
#define R_BASE_STATE_CASES(X) \
    X(active, 0) \
    X(deleted, 4)
QUILLON_INT_ENUM(RBaseState, R_BASE_STATE_CASES)

// actionType of REditorHistory
#define REH_ACTION_TYPE_CASES(X) \
    X(editSubTitle, 0) \
    X(editSTTimeRange, 1)
QUILLON_INT_ENUM(REHActionType, REH_ACTION_TYPE_CASES)

// state of RSearchKey
#define R_SEARCH_KEY_STATE_CASES(X) \
    X(active, 0) \
    X(deleted, 4)
QUILLON_INT_ENUM(RSearchKeyState, R_SEARCH_KEY_STATE_CASES)

// ---- Kept in the settings store only

// settings key openai_realtime_server (default openAI)
#define O_REAL_TIMEAPI_SERVER_CASES(X) \
    X(openAI, 0) \
    X(azure, 1)
QUILLON_INT_ENUM(ORealTimeAPIServer, O_REAL_TIMEAPI_SERVER_CASES)

// settings key previewer_subtitle_style (default srt)
#define PREVIEWER_SUBTITLE_STYLE_CASES(X) \
    X(srt, 0) \
    X(ass, 1)
QUILLON_INT_ENUM(PreviewerSubtitleStyle, PREVIEWER_SUBTITLE_STYLE_CASES)

// settings key batch_export_strategy (default eachFile)
#define BATCH_EXPORT_STRATEGY_CASES(X) \
    X(eachFile, 0) \
    X(combineSubtitle, 1) \
    X(projects, 2)
QUILLON_INT_ENUM(BatchExportStrategy, BATCH_EXPORT_STRATEGY_CASES)

// settings key wav_export_strategy (default auto)
#define R_WAV_EXPORT_STRATEGY_CASES(X) \
    X(auto_, 0) \
    X(manual, 1)
QUILLON_INT_ENUM(RWavExportStrategy, R_WAV_EXPORT_STRATEGY_CASES)

// settings key player_subtitle_layout (default bottomSrcTrans)
#define PLAYER_SUBTITLE_LAYOUT_CASES(X) \
    X(bottomSrcTrans, 0) \
    X(bottomTransSrc, 1) \
    X(bottomSrc, 4) \
    X(bottomTrans, 5)
QUILLON_INT_ENUM(PlayerSubtitleLayout, PLAYER_SUBTITLE_LAYOUT_CASES)

// settings key speech_gen_strategy (default base)
#define R_SPEECH_GEN_STRATEGY_CASES(X) \
    X(base, 0) \
    X(padding, 1) \
    X(replace, 2)
QUILLON_INT_ENUM(RSpeechGenStrategy, R_SPEECH_GEN_STRATEGY_CASES)

// ---- Declared with the settings, also kept by records

// recordAccuracy of RProjectPreset and RProject
#define R_RECORD_ACCURACY_CASES(X) \
    X(default_, 0) \
    X(lowLatency, 1) \
    X(highAccuracy, 2)
QUILLON_INT_ENUM(RRecordAccuracy, R_RECORD_ACCURACY_CASES)

// subFolderType of RProjectGroup
#define R_SAVE_TO_SUB_FOLDER_TYPE_CASES(X) \
    X(none, 0) \
    X(mm, 1) \
    X(mmdd, 2) \
    X(mm_dd, 3) \
    X(yyyyMM, 4) \
    X(yyyy_mm, 5) \
    X(yyyyMMdd, 6) \
    X(yyyyMM_dd, 7) \
    X(yyyy_mm_dd, 8)
QUILLON_INT_ENUM(RSaveToSubFolderType, R_SAVE_TO_SUB_FOLDER_TYPE_CASES)

// ---- Project groups

// state of RProjectGroup
#define R_PROJECT_GROUP_STATE_CASES(X) \
    X(active, 0) \
    X(deleted, 4)
QUILLON_INT_ENUM(RProjectGroupState, R_PROJECT_GROUP_STATE_CASES)

// ---- Downloadable formats of online videos

// formatType of RMediaFormat (text codes)
#define YT_FORMAT_TYPE_CASES(X) \
    X(video, "video") \
    X(audio, "audio") \
    X(videoWithAudio, "videoWithAudio")
QUILLON_TEXT_ENUM(YTFormatType, YT_FORMAT_TYPE_CASES)
// clang-format on

// Never stored: they live only in the memory of view models.
enum class RSpeechSaveState { idle, writing };
enum class RSpeechGenState { idle, running };
enum class ENUSpeechEngine { system, kokoro };
enum class ENUSpeechLang { en, zh, ja, es };
enum class HardExportState { inited, exporting, cancelling, cancelled, finished, error };
enum class MPlayerPlace { editor, quickCut, quickPlayer };
enum class MPlayerInitState { loading, inited };
enum class MPlayState { playing, paused };
enum class CoverType { unknow, audio, movie };
