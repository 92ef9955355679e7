// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/objectstore/Query.h"

#include <QString>

#include <optional>

// The search history: one RSearchKey per keyword the user searched for. Keys
// are never removed; clearing the history marks them deleted. Each operation
// opens the database on the calling thread, writes in at most one
// transaction and throws ObjectStoreError when the database fails.
namespace SearchKeyDBHelper {

// Remembers a keyword after a search. An active key of exactly the same text
// (case and spaces count) is refreshed in place: its createTime becomes now,
// so it moves to the front of the history. Otherwise a new key is stored.
// With a replacement, only a key holding that replacement counts as the same.
// An empty keyword is not saved.
void saveKey(const QString& keyword, const std::optional<QString>& replace = std::nullopt);

// Marks every active key deleted; with none, nothing is written.
void clearKeys();

// What the history lists show: every key that is not deleted, most recently
// used first.
Query historyQuery();

} // namespace SearchKeyDBHelper
