// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QObject;
class QWidget;
struct LeftOutRow;

// Rows of the program's own store that a read left out (a code this version
// does not know, a damaged cell): each is named in the log and once on
// screen (a record of any kind the launch reads, a row of an editor being
// opened); the rows met in one turn of the event loop share one alert.
namespace LeftOutRows {

// Follows the store's notices while context lives. What is to be told on
// screen waits until tellOver names the window it is told over.
void tellWhileAlive(QObject* context);
// From now on (and what waited until now) told over that window (the main
// window once it is shown), or over the window the person works in when it
// is another; alone when neither shows.
void tellOver(QWidget* window);
// The sentence the person reads for the row: what it is (a preset, a
// project, a row, a group, a watched folder...) and its name, or the
// project it belongs to; a kind with no wording of its own yet is named by
// its class.
QString sentenceFor(const LeftOutRow& row);

} // namespace LeftOutRows
