// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/objectstore/Record.h"
#include "vocab/PersistedEnums.h"

#include <QString>

#include <optional>

struct RChapter;

template <> struct RecordOps<RChapter> {
    // The chapter's length in whole seconds, computed by the editor on first
    // need and kept with this object only.
    std::optional<qint64> duration;

    bool operator==(const RecordOps&) const { return true; }
};

// One titled span of a project's media, in whole seconds.
// clang-format off
#define RCHAPTER_FIELDS(X) \
    X(qint64, id, 0) \
    X(QString, projectId, QString()) \
    X(QString, title, QString()) \
    X(qint64, startTime, 0) \
    X(std::optional<qint64>, endTime, std::nullopt) \
    X(qint64, mOrder, 0) \
    X(RChapterState, state, RChapterState::normal)
// clang-format on
QUILLON_RECORD(RChapter, "RChapter", RCHAPTER_FIELDS, id)
