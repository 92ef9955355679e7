// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProjectPreset.h"
#include "platform/objectstore/Record.h"
#include "vocab/PersistedEnums.h"

#include <QString>

#include <optional>

// A group of projects in the sidebar. Groups are listed by descending kOrder:
// the default 999 sorts a new group above "archived" (990) and below groups the
// user has reordered (1000, 990, 980, ...). The group holds no list of its
// projects; a project names its group.
// clang-format off
#define RPROJECT_GROUP_FIELDS(X) \
    X(QString, groupId, QString()) \
    X(QString, groupName, QString()) \
    X(RProjectGroupState, state, RProjectGroupState::active) \
    X(qint64, kOrder, 999) \
    X(qint64, kProjectCount, 0) \
    X(bool, editMode, false) \
    X(bool, selectPresetMode, false) \
    X(Link<RProjectPreset>, preset, {}) \
    X(std::optional<QString>, saveToFolder, std::nullopt) \
    X(RSaveToSubFolderType, subFolderType, RSaveToSubFolderType::none)
// clang-format on
QUILLON_RECORD(RProjectGroup, "RProjectGroup", RPROJECT_GROUP_FIELDS, groupId)

// Where a new project comes from and what to apply to it, handed to the project
// insertion. Never stored; every field may be absent.
struct RProjectApppendParam {
    std::optional<qint64> fromSid;        // id of the recording file the project is made from
    std::optional<QString> fromPid;       // project that recording belongs to
    std::optional<QString> fileName;      // name to give the project instead of the file's own
    std::optional<bool> isFromMonitor;    // true when a watched folder adds the file
    std::optional<RProjectPreset> preset; // preset to apply, such as a watched folder's
};
