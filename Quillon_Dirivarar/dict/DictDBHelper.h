// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RDict.h"

#include <QList>

// The dictionary's seed step of the database warm-up, and the creation times
// of entries made together.
namespace DictDBHelper {

// Entries of equal priority apply in the order of their creation times, so
// entries made together (an import, rows sent to the dictionary, the demo
// entries) get times one millisecond apart in list order, the first now:
// they apply in the order they were listed.
void stampInListOrder(QList<RDict>& entries);

// Adds the three demo entries (a plain replacement, a whole-row translation and
// a regular expression) to group 0 once per settings store, and only when the
// dictionary holds no entry at all, soft-deleted ones counted. Opens the
// database on the calling thread; runs before the warm-up purges soft-deleted
// records. At every launch the whole-row translation sample, as long as the
// person has not changed it, is worded in the interface language in force.
void insertDemoDicts();

} // namespace DictDBHelper
