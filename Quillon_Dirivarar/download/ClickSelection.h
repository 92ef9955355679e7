// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/LogMan.h"
#include "shared/Utility.h"

#include <QList>
#include <QSet>
#include <QStringList>

#include <algorithm>

// How one click on a table's row changes the table's selection, a set of row
// identities: a plain click selects the row alone, Control adds or removes
// it, Shift grows the selection to a range (Shift wins when both are held).
// The held keys are the table's MSort flags ("command" is Control here); a
// completed click clears both.
namespace ClickSelection {

// `idOf` gives a row's identity; `rows` are the table's rows in display
// order, `selected` the selected ones in the same order.
template <class Row, class Id, class IdOf>
void tapSelect(MSort<Row>& sort, const Row& clicked, QSet<Id>& selection, const QList<Row>& rows,
               const QList<Row>& selected, IdOf idOf) {
    const Id clickedId = idOf(clicked);
    LogMan::app().trace(QStringLiteral("tapSelectRow ") + QVariant::fromValue(clickedId).toString());
    auto positionOf = [&](const Id& id) -> qsizetype {
        for (qsizetype i = 0; i < rows.size(); ++i)
            if (idOf(rows.at(i)) == id)
                return i;
        return -1;
    };
    if (selection.isEmpty()) {
        selection = {clickedId};
    } else if (sort.isPressingShiftKey) {
        const qsizetype clickedAt = positionOf(clickedId);
        if (clickedAt < 0)
            return; // not a row of the table: nothing changes, the keys stay flagged
        QList<qsizetype> positions;
        for (const Row& row : selected)
            positions.append(std::max<qsizetype>(positionOf(idOf(row)), 0));
        std::sort(positions.begin(), positions.end());
        if (!positions.isEmpty()) {
            const qsizetype first = positions.first();
            const qsizetype last = positions.last();
            if (clickedAt < first || clickedAt > last) {
                QSet<Id> grown;
                const qsizetype from = clickedAt < first ? clickedAt : last;
                const qsizetype to = clickedAt < first ? first : clickedAt;
                for (qsizetype i = from; i <= to; ++i)
                    grown.insert(idOf(rows.at(i)));
                for (qsizetype p : positions)
                    grown.insert(idOf(rows.at(p)));
                selection = grown;
            }
        }
    } else if (sort.isPressingCommandKey) {
        if (selection.contains(clickedId))
            selection.remove(clickedId);
        else
            selection.insert(clickedId);
    } else {
        selection = {clickedId};
    }
    QStringList shown;
    for (const Id& id : selection)
        shown.append(QVariant::fromValue(id).toString());
    shown.sort();
    LogMan::app().trace(QStringLiteral("Final tapSelectRow [") + shown.join(QStringLiteral(", ")) + QLatin1Char(']'));
    sort.isPressingCommandKey = false;
    sort.isPressingShiftKey = false;
}

} // namespace ClickSelection
