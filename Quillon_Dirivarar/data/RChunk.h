// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/objectstore/Record.h"
#include "vocab/PersistedEnums.h"

#include <QString>
#include <QStringList>

struct RChunk;
struct RTask;

template <> struct RecordOps<RChunk> {
    // Kept with this object only: set while the chunk's first row is awaited,
    // and the text of each segment the engine gave for the chunk.
    bool whisperCurrentChunkFirst = false;
    QStringList chunkTexts;

    QString stateText() const;
    QString summaryText() const;

    bool operator==(const RecordOps&) const { return true; }

protected:
    const RChunk& self() const;
};

// One piece of a task's audio, cut at silences and transcribed on its own.
// clang-format off
#define RCHUNK_FIELDS(X) \
    X(qint64, id, 0) \
    X(qint64, start, 0) \
    X(qint64, end, 0) \
    X(qint64, duration, 0) \
    X(double, startf, 0) \
    X(double, endf, 0) \
    X(double, durationf, 0) \
    X(RChunkActivity, activity, RChunkActivity::voice) \
    X(Link<RTask>, task, {}) \
    X(QString, projectId, QString()) \
    X(RChunkState, state, RChunkState::normal) \
    X(qint64, mOrder, 0) \
    X(qint64, pause, 0) \
    X(qint64, currentT1, 0) \
    X(float, percent, 0.0f)
// clang-format on
QUILLON_RECORD(RChunk, "RChunk", RCHUNK_FIELDS, id)
