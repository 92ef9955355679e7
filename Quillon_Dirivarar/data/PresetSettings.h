// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RProjectPreset.h"

#include <QStringList>

struct RModel;

// The preset a link names, unless it was deleted: records keep their link to a
// deleted preset, and no one honours it (its settings, its name, its menus).
std::optional<RProjectPreset> livePreset(const Link<RProjectPreset>& link);

// The settings that a preset carries: fields of the same name and type on
// RProjectPreset and RProject, in the order that settingsDifferences examines
// and reports them. The second column tells what applying a preset does with
// the setting:
//   copied  every copy takes it;
//   linked  the model link: applying a preset takes the model its caller
//           resolved, the other copies take the link as it is;
//   kept    applying a preset and copying between projects leave the
//           target's own value (denoising belongs to audio already made);
//           saving a project into a preset and the comparison include it.
// A setting added here is copied, saved and compared everywhere at once.
// clang-format off
#define QUILLON_PRESET_SETTINGS(X) \
    X(engine, copied) \
    X(model, linked) \
    X(modelWK, copied) \
    X(modelParakeet, copied) \
    X(modelApple, copied) \
    X(cjkRemoveTrailingComma, copied) \
    X(cjkRemoveTrailingPeriod, copied) \
    X(cjkMoreBreaks, copied) \
    X(zenMode, copied) \
    X(floatingWin, copied) \
    X(recordAccuracy, copied) \
    X(mSize, copied) \
    X(lang, copied) \
    X(whisperEnglish, copied) \
    X(suppressSilentAhead, copied) \
    X(suppressNonSpeechToken, copied) \
    X(flashAttention, copied) \
    X(prompt, copied) \
    X(temperatureInc, copied) \
    X(beamSize, copied) \
    X(entropyThold, copied) \
    X(nMaxTextCtx, copied) \
    X(vad, copied) \
    X(chunkMode, copied) \
    X(denoise, kept) \
    X(dgTier, copied) \
    X(dgModel, copied) \
    X(dgDiarize, copied) \
    X(dgWhisperSize, copied) \
    X(threads, copied) \
    X(autoSnapshot, copied) \
    X(autoMergeRepeat, copied) \
    X(autoRetrans, copied) \
    X(autoMergeMark, copied) \
    X(autoDict, copied) \
    X(autoDictGroup, copied) \
    X(autoTranslate, copied) \
    X(autoTransEngine, copied) \
    X(autoTransFrom, copied) \
    X(autoTransTo, copied) \
    X(autoTransInstant, copied) \
    X(autoJsProcessor, copied) \
    X(autoJsName, copied) \
    X(autoAIProcessor, copied) \
    X(autoAIName, copied) \
    X(autoExport, copied) \
    X(autoExportTemplate, copied) \
    X(autoExportFolder, copied) \
    X(autoExportSameLoc, copied) \
    X(autoExportExtractWav, copied) \
    X(autoDiarization, copied) \
    X(autoEmail, copied) \
    X(autoEmailOnRunning, copied) \
    X(autoEmailToBox, copied) \
    X(autoEmailBodyTemplate, copied) \
    X(autoSlack, copied) \
    X(segmentMaxLen, copied) \
    X(wrap, copied) \
    X(recordMonitor, copied) \
    X(recordMonitorTarget, copied) \
    X(recordMonitorKeys, copied) \
    X(recordMonitorMail, copied) \
    X(recordMonitorSound, copied) \
    X(recordMonitorSlack, copied) \
    X(recordMonitorSys, copied) \
    X(recordMonitorMailTo, copied) \
    X(recordVideo, copied) \
    X(recordVideoPreview, copied) \
    X(recordVideoSize, copied) \
    X(recordVideoAudioFormat, copied) \
    X(recordVideoAppWinTitle, copied) \
    X(recordVideoDisplayID, copied) \
    X(recordVideoQuality, copied) \
    X(dictTranslateEnable, copied) \
    X(dictTranslateGroup, copied) \
    X(wkAudioEncoder, copied) \
    X(wkTextDecoder, copied) \
    X(wkPromptPrefill, copied) \
    X(wkCachePrefill, copied) \
    X(wkWorkers, copied) \
    X(wkStartTemperature, copied) \
    X(wkMaxFallbackCount, copied) \
    X(wkCompressionCheckTokens, copied) \
    X(wkMaxTokensPerLoop, copied) \
    X(exportVideoWidth, copied) \
    X(exportVideoHeight, copied) \
    X(exportVideoIsResize, copied) \
    X(recordSource, copied) \
    X(recordAppId, copied) \
    X(recordAppName, copied) \
    X(recordTranscribe, copied) \
    X(recordAutoTranslate, copied) \
    X(recordAutoScroll, copied) \
    X(recordMic, copied) \
    X(recordMicDeviceName, copied) \
    X(tinyRecordShowTranslateOnly, copied) \
    X(tinyStFontSize, copied) \
    X(tinyWinWidth, copied) \
    X(tinyWinHeight, copied) \
    X(tinyWinX, copied) \
    X(tinyWinY, copied) \
    X(editorOrderOid, copied)

// Project fields that presets do not carry, copied from project to project
// besides the preset settings.
#define QUILLON_PROJECT_ONLY_SETTINGS(X) \
    X(editorLayout) \
    X(editorLeftWidth) \
    X(editorUpHeight) \
    X(editorShowPreview) \
    X(showWaveform) \
    X(editorViewWidth) \
    X(editorViewHeight) \
    X(priority) \
    X(modelAppleLang2) \
    X(fromSid) \
    X(fromPid) \
    X(fromMonitor)
// clang-format on

namespace PresetSettings {
#define QUILLON_COUNT_SETTING(...) +1
inline constexpr int presetSettingCount = 0 QUILLON_PRESET_SETTINGS(QUILLON_COUNT_SETTING);
inline constexpr int projectOnlySettingCount = 0 QUILLON_PROJECT_ONLY_SETTINGS(QUILLON_COUNT_SETTING);
#undef QUILLON_COUNT_SETTING
static_assert(presetSettingCount == 102, "a preset carries 102 settings");
// Copied between projects: every preset setting but denoise, and the
// project-only fields.
static_assert(presetSettingCount - 1 + projectOnlySettingCount == 113, "113 fields go from project to project");

// The names of the preset settings in table order.
QStringList names();
} // namespace PresetSettings

// The three copies. Each assigns fields only: the caller runs it inside its
// own write transaction and stores the changed record.
// Applying a preset: the project links to the preset and to `model`, and
// takes every other preset setting of it but denoise.
void copySettings(const RProjectPreset& from, RProject& to, const Link<RModel>& model);
// Saving a project into a preset: all preset settings, model and denoise
// included.
void copySettings(const RProject& from, RProjectPreset& to);
// Project to project: the preset settings but denoise, and the project-only
// fields. Neither the preset link nor identity, media or run state changes.
void copySettings(const RProject& from, RProject& to);

// The names of the preset settings whose values differ, in table order; empty
// when all agree. Links are equal when they name the same stored record;
// floating values compare numerically, so not-a-number never equals.
QStringList settingsDifferences(const RProjectPreset& preset, const RProject& project);
// The same between two projects.
QStringList settingsDifferences(const RProject& a, const RProject& b);
