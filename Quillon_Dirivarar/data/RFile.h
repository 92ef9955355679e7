// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/objectstore/Record.h"
#include "vocab/PersistedEnums.h"

#include <QDateTime>
#include <QString>

#include <optional>

// One recording file of a live project: "stream_" + fileId and an extension in
// the project's folder.
// clang-format off
#define RFILE_FIELDS(X) \
    X(qint64, id, 0) \
    X(QString, fileId, QString()) \
    X(QString, projectId, QString()) \
    X(QString, taskId, QString()) \
    X(QString, url, QString()) \
    X(qint64, fileSize, 0) \
    X(QDateTime, createTime, QDateTime::currentDateTime()) \
    X(StreamSource, source, StreamSource::app) \
    X(std::optional<QString>, appId, std::nullopt) \
    X(qint64, audioLen, 0) \
    X(RFileState, state, RFileState::inited) \
    X(bool, deleted, false) \
    X(bool, video, false) \
    X(QString, taskSnapShotName, QString()) \
    X(bool, marked, false)
// clang-format on
QUILLON_RECORD(RFile, "RFile", RFILE_FIELDS, id)
