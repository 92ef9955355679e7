// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QObject;
struct LeftOutRow;

// Rows of the program's own store that a read left out (a code this version
// does not know, a damaged cell): each is named in the log, and a preset or
// a project, which the person relies on, once on screen as well; the rows
// met in one turn of the event loop share one alert.
namespace LeftOutRows {

// Follows the store's notices while context lives.
void tellWhileAlive(QObject* context);
// The sentence the person reads for the row; empty for a kind of row that is
// only named in the log.
QString sentenceFor(const LeftOutRow& row);

} // namespace LeftOutRows
