// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// One hit of a search, with what the hit tables sort it by; the row itself is
// read when a table shows it.
struct SearchHit {
    qint64 id = 0;
    qint64 createTime = 0; // as stored: microseconds since the epoch
    QString projectId;
    qint64 markSortKey = 0;
    QString speaker;
    qint64 textLength = 0; // characters (code points) of the row text
};

// A value the hit tables sort by, and its direction.
struct SearchSortKey {
    enum class Field { createTime, projectId, markSortKey, speaker, textLength };
    Field field = Field::createTime;
    bool ascending = true;
    bool operator==(const SearchSortKey&) const = default;
};

namespace SearchSortOrder {

// Newest first, then project, mark, speaker, and the longest text first.
QList<SearchSortKey> defaultOrder();

// The order after a click on a column sorting by field: that field first,
// turned around when it was first already (else ascending), the other keys
// after it in their order.
QList<SearchSortKey> clicked(const QList<SearchSortKey>& order, SearchSortKey::Field field);

// The positions of the hits in table order: the keys in turn, texts as a
// person reads them (digits as numbers, letter case after the letters);
// hits equal under every key keep their order.
QList<qsizetype> sortedPositions(const QList<SearchHit>& hits, const QList<SearchSortKey>& order);

} // namespace SearchSortOrder
