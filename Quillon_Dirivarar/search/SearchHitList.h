// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RSubtitle.h"
#include "search/SearchQuery.h"
#include "search/SearchSortOrder.h"

#include <QHash>
#include <QList>

#include <optional>

// The hits of one search: found in one pass over the searchable rows, which
// reads only what the tables sort by, newest first. The rows themselves are
// read a page at a time when a table shows them, so a long list of hits
// costs its sort keys and the pages looked at, not every row.
class SearchHitList {
public:
    // How many rows one read brings in around the one asked for.
    static constexpr qsizetype kPageSize = 100;

    // The hits of the filter, newest first, over the tasks that are
    // searchable now. Throws ObjectStoreError.
    static QList<SearchHit> evaluate(const SearchQuery::Filter& filter);
    // How many rows of a filter's own list one query looks at.
    static constexpr qsizetype kRowIdsPerQuery = 500;

    void setHits(QList<SearchHit> hits);
    const QList<SearchHit>& hits() const { return m_hits; }
    qsizetype size() const { return m_hits.size(); }

    void setOrder(QList<SearchSortKey> order);
    const QList<SearchSortKey>& order() const { return m_order; }

    // The hit at a position of the table order.
    const SearchHit& sortedHit(qsizetype position) const;
    // The ids in table order.
    QList<qint64> sortedIds() const;
    // The table position of a hit; -1 when the id is not a hit.
    qsizetype sortedPositionOf(qint64 id) const;
    // The row at a position of the table order, read with its page when it
    // is not at hand; none when the row is gone from the database.
    std::optional<RSubtitle> sortedRow(qsizetype position);
    // Rows changed in the database: they are read again when next shown.
    void forgetRows() { m_rows.clear(); }

private:
    const QList<qsizetype>& sorted() const;

    QList<SearchHit> m_hits;
    QList<SearchSortKey> m_order = SearchSortOrder::defaultOrder();
    mutable QList<qsizetype> m_sorted;
    mutable bool m_sortedValid = false;
    mutable QHash<qint64, qsizetype> m_positionOfId;
    QHash<qint64, RSubtitle> m_rows;
};
