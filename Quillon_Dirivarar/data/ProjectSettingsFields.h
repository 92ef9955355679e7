// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/PersistedEnums.h"

// The per-project settings that a project and a preset both store, each
// declared once, in groups that RProject and RProjectPreset include in their
// field tables. A group is a run of fields that both tables hold side by side:
// the two tables interleave their own fields differently, and a new database
// file keeps the column order that earlier versions wrote, so the groups
// cannot be fewer. A preset's screen-recording preview defaults to off, a
// project's to on.
// clang-format off
// The transcription engine.
#define QUILLON_PROJECT_ENGINE_FIELDS(X) \
    X(TranscribeEngine, engine, TranscribeEngine::localWhisper)

// The model of each engine family.
#define QUILLON_PROJECT_MODEL_FIELDS(X) \
    X(Link<RModel>, model, {}) \
    X(std::optional<QString>, modelWK, std::nullopt) \
    X(std::optional<QString>, modelParakeet, std::nullopt) \
    X(std::optional<QString>, modelApple, std::nullopt)

// Punctuation and line breaks of Chinese, Japanese and Korean text.
#define QUILLON_PROJECT_CJK_FIELDS(X) \
    X(bool, cjkRemoveTrailingComma, true) \
    X(bool, cjkRemoveTrailingPeriod, true) \
    X(bool, cjkMoreBreaks, false)

// How the project's window shows.
#define QUILLON_PROJECT_WINDOW_FIELDS(X) \
    X(bool, zenMode, false) \
    X(bool, floatingWin, false)

// Model size and spoken language.
#define QUILLON_PROJECT_LANGUAGE_FIELDS(X) \
    X(qint64, mSize, 0) \
    X(QString, lang, QStringLiteral("auto"))

// Translation to English by the speech model itself.
#define QUILLON_PROJECT_ENGLISH_FIELDS(X) \
    X(bool, whisperEnglish, false)

// The whisper.cpp decoding parameters.
#define QUILLON_PROJECT_DECODING_FIELDS(X) \
    X(bool, suppressSilentAhead, false) \
    X(bool, suppressNonSpeechToken, false) \
    X(bool, flashAttention, false) \
    X(QString, prompt, QString()) \
    X(float, temperatureInc, 0.4f) \
    X(float, beamSize, -1.0f) \
    X(float, entropyThold, 2.4f) \
    X(qint64, nMaxTextCtx, 16384)

// The editor's layout and its left pane.
#define QUILLON_PROJECT_EDITOR_LAYOUT_FIELDS(X) \
    X(std::optional<EditorLayout>, editorLayout, std::nullopt) \
    X(double, editorLeftWidth, 0)

// The editor's waveform, preview and size.
#define QUILLON_PROJECT_EDITOR_VIEW_FIELDS(X) \
    X(bool, showWaveform, false) \
    X(bool, editorShowPreview, true) \
    X(double, editorViewWidth, 0) \
    X(double, editorViewHeight, 0)

// Chunking, voice activity, denoising and queue priority.
#define QUILLON_PROJECT_PIPELINE_FIELDS(X) \
    X(bool, chunkMode, false) \
    X(bool, vad, true) \
    X(RDenoise, denoise, RDenoise::none) \
    X(qint64, priority, 0)

// Cloud engine options and the automation after transcription.
#define QUILLON_PROJECT_AUTOMATION_FIELDS(X) \
    X(DeepGramTier, dgTier, DeepGramTier::nova) \
    X(DeepGramModel, dgModel, DeepGramModel::general) \
    X(bool, dgDiarize, false) \
    X(DeepGramWhisperSize, dgWhisperSize, DeepGramWhisperSize::medium) \
    X(qint64, threads, 0) \
    X(bool, autoSnapshot, false) \
    X(bool, autoMergeRepeat, false) \
    X(bool, autoRetrans, false) \
    X(QString, autoRetransState, QString()) \
    X(bool, autoMergeMark, true) \
    X(bool, autoDict, false) \
    X(qint64, autoDictGroup, 0) \
    X(QString, autoDictState, QString()) \
    X(bool, autoTranslate, false) \
    X(TransEngine, autoTransEngine, TransEngine::googleWeb) \
    X(QString, autoTransFrom, QString()) \
    X(QString, autoTransTo, QString()) \
    X(QString, autoTransState, QString()) \
    X(bool, autoTransInstant, false) \
    X(bool, autoJsProcessor, false) \
    X(QString, autoJsName, QString()) \
    X(bool, autoAIProcessor, false) \
    X(QString, autoAIName, QString()) \
    X(bool, autoExport, false) \
    X(QString, autoExportTemplate, QString()) \
    X(QString, autoExportFolder, QString())

// Export, notification, line wrap, monitoring and screen recording.
#define QUILLON_PROJECT_OUTPUT_FIELDS(X, recordVideoPreviewDefault) \
    X(bool, autoExportSameLoc, false) \
    X(bool, autoExportExtractWav, false) \
    X(bool, autoDiarization, false) \
    X(bool, autoEmail, false) \
    X(bool, autoEmailOnRunning, false) \
    X(QString, autoEmailToBox, QString()) \
    X(QString, autoEmailBodyTemplate, QString()) \
    X(RSendMailState, autoEmailState, RSendMailState::idle) \
    X(bool, autoSlack, false) \
    X(qint64, segmentMaxLen, 0) \
    X(RWrap, wrap, RWrap::noWrap) \
    X(bool, recordMonitor, false) \
    X(RRecordMonitorTarget, recordMonitorTarget, RRecordMonitorTarget::transcribe) \
    X(QString, recordMonitorKeys, QString()) \
    X(bool, recordMonitorMail, false) \
    X(bool, recordMonitorSound, false) \
    X(bool, recordMonitorSlack, false) \
    X(bool, recordMonitorSys, false) \
    X(QString, recordMonitorMailTo, QString()) \
    X(bool, recordVideo, false) \
    X(bool, recordMic, false) \
    X(bool, recordVideoPreview, recordVideoPreviewDefault) \
    X(RFileVideoSize, recordVideoSize, RFileVideoSize::original) \
    X(RFileVideoAudioFormat, recordVideoAudioFormat, RFileVideoAudioFormat::aac) \
    X(QString, recordVideoAppWinTitle, QString()) \
    X(qint64, recordVideoDisplayID, 0) \
    X(RRecordVideoQuality, recordVideoQuality, RRecordVideoQuality::low)

// Dictionary translation and the Core ML Whisper parameters.
#define QUILLON_PROJECT_COREML_FIELDS(X) \
    X(bool, dictTranslateEnable, false) \
    X(qint64, dictTranslateGroup, 0) \
    X(RMLComputeUnits, wkAudioEncoder, RMLComputeUnits::cpuAndNeuralEngine) \
    X(RMLComputeUnits, wkTextDecoder, RMLComputeUnits::cpuAndNeuralEngine) \
    X(bool, wkPromptPrefill, true) \
    X(bool, wkCachePrefill, true) \
    X(qint64, wkWorkers, 0) \
    X(float, wkStartTemperature, 0.0f) \
    X(qint64, wkMaxFallbackCount, 5) \
    X(double, wkCompressionCheckTokens, 60) \
    X(qint64, wkMaxTokensPerLoop, 224)

// The size of an exported video.
#define QUILLON_PROJECT_EXPORT_VIDEO_FIELDS(X) \
    X(QString, exportVideoWidth, QString()) \
    X(QString, exportVideoHeight, QString()) \
    X(bool, exportVideoIsResize, false)

// The live source, its recorder and its small window.
#define QUILLON_PROJECT_LIVE_FIELDS(X) \
    X(RecordSource, recordSource, RecordSource::app) \
    X(QString, recordAppId, QString()) \
    X(QString, recordAppName, QString()) \
    X(bool, recordTranscribe, true) \
    X(RRecordAccuracy, recordAccuracy, RRecordAccuracy::default_) \
    X(bool, recordAutoTranslate, false) \
    X(bool, recordAutoScroll, true) \
    X(QString, recordMicDeviceName, QString()) \
    X(bool, tinyRecordShowTranslateOnly, false) \
    X(qint64, tinyStFontSize, 14) \
    X(std::optional<double>, tinyWinWidth, std::nullopt) \
    X(std::optional<double>, tinyWinHeight, std::nullopt) \
    X(std::optional<double>, tinyWinX, std::nullopt) \
    X(std::optional<double>, tinyWinY, std::nullopt) \
    X(bool, editorOrderOid, false)
// clang-format on
