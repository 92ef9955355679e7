// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"

#include <QStringList>

// The project settings that the batch panel copies from the first selected
// project onto the others, in the order they are written. This one list is
// read by the copy and by its tests, so a field is added or left out here
// only. `mSize` is not copied as it stands: the copy derives it from the
// template's model (see BatchSetModelVM). What is not listed stays on each
// project: the CJK punctuation switches, the Core ML options, the
// preprocessing switches, the priority, the chunk range and every state,
// file, media, online-media, editor, window and group field.
// clang-format off
#define QUILLON_BATCH_COPIED_FIELDS(X) \
    X(model) X(modelWK) X(lang) X(mSize) X(whisperEnglish) X(prompt) X(temperatureInc) X(beamSize) \
    X(entropyThold) X(nMaxTextCtx) X(chunkMode) X(suppressSilentAhead) X(suppressNonSpeechToken) \
    X(flashAttention) X(vad) X(denoise) X(segmentMaxLen) X(wrap) X(engine) X(dgTier) X(dgModel) \
    X(dgDiarize) X(dgWhisperSize) X(threads) X(autoSnapshot) X(autoMergeRepeat) X(autoRetrans) \
    X(autoMergeMark) X(autoTranslate) X(autoTransInstant) X(autoJsProcessor) X(autoDict) X(autoDictGroup) \
    X(dictTranslateEnable) X(dictTranslateGroup) X(autoTransEngine) X(autoTransFrom) X(autoTransTo) \
    X(autoJsName) X(autoAIProcessor) X(autoAIName) X(autoExport) X(autoExportFolder) X(autoExportTemplate) \
    X(autoExportSameLoc) X(autoExportExtractWav) X(autoDiarization) X(autoEmail) X(autoSlack) \
    X(autoEmailOnRunning) X(autoEmailToBox) X(autoEmailBodyTemplate) X(modelParakeet) X(modelApple) \
    X(modelAppleLang2) X(recordAccuracy) X(recordSource) X(recordVideo) X(recordMic) X(recordTranscribe) \
    X(recordMonitor) X(recordAppId) X(recordAutoTranslate) X(recordVideoSize) X(recordAppName) \
    X(recordAutoScroll) X(recordMonitorTarget) X(recordVideoQuality) X(recordMonitorMail) \
    X(recordVideoPreview) X(recordMonitorSys) X(recordMonitorKeys) X(recordMonitorSlack) \
    X(recordMonitorSound) X(recordMicDeviceName) X(recordVideoDisplayID) X(recordMonitorMailTo) \
    X(recordVideoAudioFormat) X(recordVideoAppWinTitle) X(recordLiveOutput) X(recordLiveOutputTemplate) \
    X(tinyRecordShowTranslateOnly) X(preset)
// clang-format on

namespace BatchSettingsFields {

// Calls fn(name, &RProject::field) for each listed field, in list order.
template <class F> void visit(F&& fn) {
#define QUILLON_BATCH_VISIT_FIELD_(field) fn(#field, &RProject::field);
    QUILLON_BATCH_COPIED_FIELDS(QUILLON_BATCH_VISIT_FIELD_)
#undef QUILLON_BATCH_VISIT_FIELD_
}

// The listed fields' names, in list order.
inline QStringList names() {
    QStringList out;
    visit([&](const char* name, auto) { out.append(QString::fromLatin1(name)); });
    return out;
}

} // namespace BatchSettingsFields
