// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/objectstore/Record.h"
#include "vocab/KitEnums.h"

#include <QString>

// A named text tool over rows or other text. Built-in kits are keyed "sys-..."
// and the runner picks their routine by key; script and type are stored only.
// clang-format off
#define RKIT_FIELDS(X) \
    X(QString, kitKey, QString()) \
    X(QString, name, QString()) \
    X(QString, desc, QString()) \
    X(QString, script, QString()) \
    X(RKitType, type, RKitType::native) \
    X(bool, enable, true) \
    X(RKitInputType, input, RKitInputType::auto_) \
    X(RKitInputArea, inputArea, RKitInputArea::tableRows) \
    X(RKitInputParamType, inputParamType, RKitInputParamType::none) \
    X(QString, inputParam, QString()) \
    X(bool, inputParamBool, false) \
    X(QString, inputParamName, QString()) \
    X(QString, inputParamDefault, QString()) \
    X(RKitState, state, RKitState::inited) \
    X(qint64, kOrder, 999)
// clang-format on
QUILLON_RECORD(RKit, "RKit", RKIT_FIELDS, kitKey)
