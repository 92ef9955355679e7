// SPDX-License-Identifier: GPL-3.0-or-later
#include "pipeline/ProjectSettingsCopy.h"

void copyProjectSettings(const RProject& from, RProject& to) {
    // Run state of the target that the setting groups also hold.
    const RDenoise denoise = to.denoise;
    const QString autoRetransState = to.autoRetransState;
    const QString autoDictState = to.autoDictState;
    const QString autoTransState = to.autoTransState;
    const RSendMailState autoEmailState = to.autoEmailState;

    // Every group of shared settings, so that a setting added to a group is
    // copied too.
#define QUILLON_COPY_SETTING(type, name, ...) to.name = from.name;
    QUILLON_PROJECT_ENGINE_FIELDS(QUILLON_COPY_SETTING)
    QUILLON_PROJECT_MODEL_FIELDS(QUILLON_COPY_SETTING)
    QUILLON_PROJECT_CJK_FIELDS(QUILLON_COPY_SETTING)
    QUILLON_PROJECT_WINDOW_FIELDS(QUILLON_COPY_SETTING)
    QUILLON_PROJECT_LANGUAGE_FIELDS(QUILLON_COPY_SETTING)
    QUILLON_PROJECT_ENGLISH_FIELDS(QUILLON_COPY_SETTING)
    QUILLON_PROJECT_DECODING_FIELDS(QUILLON_COPY_SETTING)
    QUILLON_PROJECT_EDITOR_LAYOUT_FIELDS(QUILLON_COPY_SETTING)
    QUILLON_PROJECT_EDITOR_VIEW_FIELDS(QUILLON_COPY_SETTING)
    QUILLON_PROJECT_PIPELINE_FIELDS(QUILLON_COPY_SETTING)
    QUILLON_PROJECT_AUTOMATION_FIELDS(QUILLON_COPY_SETTING)
    QUILLON_PROJECT_OUTPUT_FIELDS(QUILLON_COPY_SETTING, true)
    QUILLON_PROJECT_COREML_FIELDS(QUILLON_COPY_SETTING)
    QUILLON_PROJECT_EXPORT_VIDEO_FIELDS(QUILLON_COPY_SETTING)
    QUILLON_PROJECT_LIVE_FIELDS(QUILLON_COPY_SETTING)
#undef QUILLON_COPY_SETTING

    // Project fields that presets do not carry.
    to.modelAppleLang2 = from.modelAppleLang2;
    to.editorUpHeight = from.editorUpHeight;
    to.fromSid = from.fromSid;
    to.fromPid = from.fromPid;
    to.fromMonitor = from.fromMonitor;

    to.denoise = denoise;
    to.autoRetransState = autoRetransState;
    to.autoDictState = autoDictState;
    to.autoTransState = autoTransState;
    to.autoEmailState = autoEmailState;
}
