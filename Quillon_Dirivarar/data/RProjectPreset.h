// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/ProjectSettingsFields.h"
#include "platform/objectstore/Record.h"
#include "vocab/PersistedEnums.h"

#include <QDateTime>
#include <QString>

#include <optional>

struct RModel;

// A named, stored set of project settings, applied to new file projects or live
// projects. It holds the per-project setting fields of RProject
// (data/ProjectSettingsFields.h) in its own order. The system presets are keyed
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
    QUILLON_PROJECT_ENGINE_FIELDS(X) \
    X(QDateTime, createTime, QDateTime::currentDateTime()) \
    QUILLON_PROJECT_MODEL_FIELDS(X) \
    QUILLON_PROJECT_CJK_FIELDS(X) \
    QUILLON_PROJECT_WINDOW_FIELDS(X) \
    QUILLON_PROJECT_LANGUAGE_FIELDS(X) \
    QUILLON_PROJECT_ENGLISH_FIELDS(X) \
    QUILLON_PROJECT_DECODING_FIELDS(X) \
    QUILLON_PROJECT_EDITOR_LAYOUT_FIELDS(X) \
    QUILLON_PROJECT_EDITOR_VIEW_FIELDS(X) \
    QUILLON_PROJECT_PIPELINE_FIELDS(X) \
    QUILLON_PROJECT_AUTOMATION_FIELDS(X) \
    QUILLON_PROJECT_OUTPUT_FIELDS(X, false) \
    QUILLON_PROJECT_COREML_FIELDS(X) \
    QUILLON_PROJECT_EXPORT_VIDEO_FIELDS(X) \
    QUILLON_PROJECT_LIVE_FIELDS(X)
// clang-format on
QUILLON_RECORD(RProjectPreset, "RProjectPreset", RPROJECT_PRESET_FIELDS, presetId)
