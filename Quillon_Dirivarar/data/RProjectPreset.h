#pragma once

#include "platform/objectstore/Record.h"
#include "vocab/PersistedEnums.h"

#include <QDateTime>
#include <QString>

#include <optional>

struct RModel;

// A named, stored set of project settings, applied to new file projects or live
// projects. It mirrors the per-project setting fields of RProject under the
// same names and types, in its own order; only recordVideoPreview defaults
// differently (off here, on in a project). The system presets are keyed
// "sys.common" (file projects) and "sys.stream" (live projects).
//
// editorLayout, editorLeftWidth, showWaveform, editorShowPreview,
// editorViewWidth, editorViewHeight, priority, autoRetransState,
// autoDictState, autoTransState and autoEmailState are kept with their
// defaults: no preset operation fills, compares or applies them.
// clang-format off
#define RPROJECT_PRESET_FIELDS(X) \
    X(QString, presetId, QString()) \
    X(QString, presetName, QString()) \
    X(PresetFileKind, presetFileKind, PresetFileKind::project) \
    X(PresetType, presetType, PresetType::user) \
    X(PresetState, state, PresetState::active) \
    X(TranscribeEngine, engine, TranscribeEngine::localWhisper) \
    X(QDateTime, createTime, QDateTime::currentDateTime()) \
    X(Link<RModel>, model, {}) \
    X(std::optional<QString>, modelWK, std::nullopt) \
    X(std::optional<QString>, modelParakeet, std::nullopt) \
    X(std::optional<QString>, modelApple, std::nullopt) \
    X(bool, cjkRemoveTrailingComma, true) \
    X(bool, cjkRemoveTrailingPeriod, true) \
    X(bool, cjkMoreBreaks, false) \
    X(bool, zenMode, false) \
    X(bool, floatingWin, false) \
    X(qint64, mSize, 0) \
    X(QString, lang, QStringLiteral("auto")) \
    X(bool, whisperEnglish, false) \
    X(bool, suppressSilentAhead, false) \
    X(bool, suppressNonSpeechToken, false) \
    X(bool, flashAttention, false) \
    X(QString, prompt, QString()) \
    X(float, temperatureInc, 0.4f) \
    X(float, beamSize, -1) \
    X(float, entropyThold, 2.4f) \
    X(qint64, nMaxTextCtx, 16384) \
    X(std::optional<EditorLayout>, editorLayout, std::nullopt) \
    X(double, editorLeftWidth, 0) \
    X(bool, showWaveform, false) \
    X(bool, editorShowPreview, true) \
    X(double, editorViewWidth, 0) \
    X(double, editorViewHeight, 0) \
    X(bool, chunkMode, false) \
    X(bool, vad, true) \
    X(RDenoise, denoise, RDenoise::none) \
    X(qint64, priority, 0) \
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
    X(QString, autoExportFolder, QString()) \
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
    X(bool, recordVideoPreview, false) \
    X(RFileVideoSize, recordVideoSize, RFileVideoSize::original) \
    X(RFileVideoAudioFormat, recordVideoAudioFormat, RFileVideoAudioFormat::aac) \
    X(QString, recordVideoAppWinTitle, QString()) \
    X(qint64, recordVideoDisplayID, 0) \
    X(RRecordVideoQuality, recordVideoQuality, RRecordVideoQuality::low) \
    X(bool, dictTranslateEnable, false) \
    X(qint64, dictTranslateGroup, 0) \
    X(RMLComputeUnits, wkAudioEncoder, RMLComputeUnits::cpuAndNeuralEngine) \
    X(RMLComputeUnits, wkTextDecoder, RMLComputeUnits::cpuAndNeuralEngine) \
    X(bool, wkPromptPrefill, true) \
    X(bool, wkCachePrefill, true) \
    X(qint64, wkWorkers, 0) \
    X(float, wkStartTemperature, 0) \
    X(qint64, wkMaxFallbackCount, 5) \
    X(double, wkCompressionCheckTokens, 60) \
    X(qint64, wkMaxTokensPerLoop, 224) \
    X(QString, exportVideoWidth, QString()) \
    X(QString, exportVideoHeight, QString()) \
    X(bool, exportVideoIsResize, false) \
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
QUILLON_RECORD(RProjectPreset, "RProjectPreset", RPROJECT_PRESET_FIELDS, presetId)
