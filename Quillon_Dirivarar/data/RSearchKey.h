// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/objectstore/Record.h"
#include "vocab/PersistedEnums.h"

#include <QDateTime>
#include <QString>

#include <optional>

// One entry of the search history; replace is null for a plain search, and
// createTime is the time of the last use.
// clang-format off
#define RSEARCH_KEY_FIELDS(X) \
    X(QString, id, QString()) \
    X(QString, keyword, QString()) \
    X(std::optional<QString>, replace, std::nullopt) \
    X(QDateTime, createTime, QDateTime::currentDateTime()) \
    X(RSearchKeyState, state, RSearchKeyState::active)
// clang-format on
QUILLON_RECORD(RSearchKey, "RSearchKey", RSEARCH_KEY_FIELDS, id)
