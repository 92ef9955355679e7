// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/StoredEnumTable.h"

// Enums kept by the text-kit record, with their stored codes in declaration
// order. Case names that are C++ keywords carry a trailing underscore.

// clang-format off

// type of RKit
#define RKIT_TYPE_CASES(X) \
    X(native, 0) \
    X(js, 1)
QUILLON_INT_ENUM(RKitType, RKIT_TYPE_CASES)

// input of RKit: which rows a run takes
#define RKIT_INPUT_TYPE_CASES(X) \
    X(auto_, 0) \
    X(selecedRows, 1) \
    X(allRows, 2) \
    X(bigText, 3) \
    X(clipboard, 4) \
    X(fileText, 5)
QUILLON_INT_ENUM(RKitInputType, RKIT_INPUT_TYPE_CASES)

// inputArea of RKit: where a kit works
#define RKIT_INPUT_AREA_CASES(X) \
    X(tableRows, 0) \
    X(bigText, 1) \
    X(clipboard, 2) \
    X(fileText, 3)
QUILLON_INT_ENUM(RKitInputArea, RKIT_INPUT_AREA_CASES)

// inputParamType of RKit: type of the one parameter a kit asks for
#define RKIT_INPUT_PARAM_TYPE_CASES(X) \
    X(none, 0) \
    X(int_, 1) \
    X(string, 2) \
    X(bool_, 3)
QUILLON_INT_ENUM(RKitInputParamType, RKIT_INPUT_PARAM_TYPE_CASES)

// state of RKit
#define RKIT_STATE_CASES(X) \
    X(inited, 0) \
    X(deleted, 4)
QUILLON_INT_ENUM(RKitState, RKIT_STATE_CASES)

// clang-format on
