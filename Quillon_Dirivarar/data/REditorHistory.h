// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/objectstore/Record.h"
#include "vocab/PersistedEnums.h"

#include <QDateTime>
#include <QString>

// One undo step of the transcript editor: a row's text before and after one
// edit. The cursors of one row (stId) strictly increase in the order of
// writing; the row's own cursor names its current step, 0 when none is left.
// fromInt, toInt and createTime are stored only.
// clang-format off
#define REDITOR_HISTORY_FIELDS(X) \
    X(QString, id, QString()) \
    X(qint64, stId, 0) \
    X(REHActionType, actionType, REHActionType::editSubTitle) \
    X(QString, fromStr, QString()) \
    X(QString, toStr, QString()) \
    X(qint64, fromInt, 0) \
    X(qint64, toInt, 0) \
    X(QDateTime, createTime, QDateTime::currentDateTime()) \
    X(QString, actionGroup, QString()) \
    X(QString, taskId, QString()) \
    X(QString, projectId, QString()) \
    X(RBaseState, state, RBaseState::active) \
    X(qint64, cursor, 0)
// clang-format on
QUILLON_RECORD(REditorHistory, "REditorHistory", REDITOR_HISTORY_FIELDS, id)
