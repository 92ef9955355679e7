// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QObject;
class QWidget;
struct LeftOutRow;

// Rows of the program's own store that a read left out (a code this version
// does not know, a damaged cell): each is named in the log, and a preset or
// a project, which the person relies on, and a row of an editor being opened,
// once on screen as well; the rows met in one turn of the event loop share
// one alert.
namespace LeftOutRows {

// Follows the store's notices while context lives. What is to be told on
// screen waits until tellOver names the window it is told over.
void tellWhileAlive(QObject* context);
// From now on (and what waited until now) told over that window (the main
// window once it is shown), or over the window the person works in when it
// is another; alone when neither shows.
void tellOver(QWidget* window);
// The sentence the person reads for the row; empty for a kind of row that is
// only named in the log.
QString sentenceFor(const LeftOutRow& row);

} // namespace LeftOutRows
