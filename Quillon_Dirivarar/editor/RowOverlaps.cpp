// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/RowOverlaps.h"

#include "platform/objectstore/ObjectStore.h"
#include "texts/Texts.h"

#include <QHash>

namespace RowOverlaps {

// The text also identifies the mark: isMarked and apply compare warnMsg with it, so a mark stored
// with other wording is not recognised.
QString message() {
    return Texts::textThisRowStartsBeforeTheRowAboveItEnds();
}

// Rows that only touch do not overlap: with the row above ending at 2000, a start at 2000 is fine
// and one at 1999 is not.
bool startsBeforeTheRowAbove(const RSubtitle& row, const RSubtitle& above) {
    return row.t0 < above.t1;
}

bool isMarked(const RSubtitle& row) {
    return row.warn && row.warnMsg == message();
}

QList<QPair<qint64, bool>> changes(const QList<RSubtitle>& rows, const QSet<qint64>& touched) {
    QList<QPair<qint64, bool>> out;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const RSubtitle& row = rows.at(i);
        // Moving a row's end can change whether the next row overlaps it, so the row after a
        // touched one is checked too.
        const bool near = touched.contains(row.id) || (i > 0 && touched.contains(rows.at(i - 1).id));
        if (!near)
            continue;
        // The first row has nothing above it, so it never overlaps and loses a mark it still
        // carries.
        const bool overlaps = i > 0 && startsBeforeTheRowAbove(row, rows.at(i - 1));
        if (overlaps != isMarked(row))
            out.append({row.id, overlaps});
    }
    return out;
}

QList<QPair<qint64, bool>> changesFor(QList<RSubtitle> rows, const QList<RSubtitle>& edited) {
    QHash<qint64, const RSubtitle*> byId;
    QSet<qint64> touched;
    for (const RSubtitle& row : edited) {
        // Points into edited, which the caller keeps alive for the whole call.
        byId.insert(row.id, &row);
        touched.insert(row.id);
    }
    // The new times are put in without sorting again, so neighbours are those of the order passed
    // in.
    for (RSubtitle& row : rows)
        if (const RSubtitle* now = byId.value(row.id))
            row = *now;
    return changes(rows, touched);
}

void apply(WriteTxn& txn, const QList<QPair<qint64, bool>>& marks) {
    const QString text = message();
    for (const auto& [id, on] : marks)
        txn.modify<RSubtitle>(id, [&](RSubtitle& row) {
            if (on) {
                row.warn = true;
                row.warnMsg = text;
            } else if (row.warnMsg == text) {
                row.warn = false;
                row.warnMsg.clear();
            }
        });
}

// Ids already listed keep their places; the others are added at the end, once each.
QList<qint64> withMarked(QList<qint64> rowIds, const QList<QPair<qint64, bool>>& changes) {
    for (const auto& change : changes)
        if (!rowIds.contains(change.first))
            rowIds.append(change.first);
    return rowIds;
}

qsizetype count(const QList<RSubtitle>& rows) {
    qsizetype n = 0;
    for (qsizetype i = 1; i < rows.size(); ++i)
        if (startsBeforeTheRowAbove(rows.at(i), rows.at(i - 1)))
            ++n;
    return n;
}

} // namespace RowOverlaps
