// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/StoredEnumTable.h"

// The part of the language catalogue the language list shows: the most used
// languages, all of them, or one world region. Declared in menu order; the
// stored codes skip 5, and a stored code that names no case reads as `most`.
#define LANGUAGE_LIST_CATEGORY_CASES(X) X(most, 0) X(all, 1) X(asia, 2) X(europe, 3) X(africa, 4) X(middleEast, 6)
QUILLON_INT_ENUM(LanguageListCategory, LANGUAGE_LIST_CATEGORY_CASES)
