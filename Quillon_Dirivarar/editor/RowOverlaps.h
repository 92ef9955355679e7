// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

class WriteTxn;

// The mark of a row that starts before the row above it ends: the row's warn
// mark with its own message, as the M column shows every warning. Edits that
// move times (a waveform drag, the batch time shift and its reset) set it on
// the rows they make overlap and take it off the rows they part again; a warn
// mark with another message is left as it is.
namespace RowOverlaps {

QString message();
bool startsBeforeTheRowAbove(const RSubtitle& row, const RSubtitle& above);
bool isMarked(const RSubtitle& row);

// The marks that change, as (row id, marked) pairs: for each touched row and
// the row after it, in the rows' cue order (erased rows left out by the caller).
QList<QPair<qint64, bool>> changes(const QList<RSubtitle>& rowsInCueOrder, const QSet<qint64>& touched);
// The same after some rows' times changed: the rows as shown before the
// change (cue order, erased rows left out), those rows taken as edited.
QList<QPair<qint64, bool>> changesFor(QList<RSubtitle> rowsInCueOrder, const QList<RSubtitle>& edited);
// Writes them inside the caller's transaction.
void apply(WriteTxn& txn, const QList<QPair<qint64, bool>>& changes);
// The rows an edit writes: its own and those whose mark it changes (what its
// undo step records).
QList<qint64> withMarked(QList<qint64> rowIds, const QList<QPair<qint64, bool>>& changes);
// How many rows start before the row above them ends.
qsizetype count(const QList<RSubtitle>& rowsInCueOrder);

} // namespace RowOverlaps
