// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/objectstore/Record.h"
#include "vocab/PersistedEnums.h"

#include <QString>

struct RProjectPreset;

// A folder watched for new media files; each file taken becomes a project that
// receives the folder's preset. Removal only marks the record deleted.
// clang-format off
#define RMONITOR_FOLDER_FIELDS(X) \
    X(QString, folderId, QString()) \
    X(QString, folderUrl, QString()) \
    X(bool, enable, false) \
    X(Link<RProjectPreset>, preset, {}) \
    X(qint64, addedFiles, 0) \
    X(MonitorFolderState, state, MonitorFolderState::active)
// clang-format on
QUILLON_RECORD(RMonitorFolder, "RMonitorFolder", RMONITOR_FOLDER_FIELDS, folderId)
