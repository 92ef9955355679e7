// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The dictionary's seed step of the database warm-up.
namespace DictDBHelper {

// Adds the three demo entries (a plain replacement, a whole-row translation and
// a regular expression) to group 0 once per settings store, and only when the
// dictionary holds no entry at all, soft-deleted ones counted. Opens the
// database on the calling thread; runs before the warm-up purges soft-deleted
// records.
void insertDemoDicts();

} // namespace DictDBHelper
