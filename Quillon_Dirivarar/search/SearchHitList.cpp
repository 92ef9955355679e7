// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchHitList.h"

#include "platform/objectstore/ObjectStore.h"

#include <QSet>

#include <algorithm>

namespace {

// What one hit is read with, in this order.
const QStringList& hitFields() {
    // HitReader::read() takes the cells by their index in this list. A field inserted or moved
    // here shifts every index after it, so both places must change together; a new field is
    // easiest added at the end.
    static const QStringList fields{
        QStringLiteral("id"),       QStringLiteral("createTime"), QStringLiteral("projectId"),
        QStringLiteral("speaker"),  QStringLiteral("text"),       QStringLiteral("oid"),
        QStringLiteral("editable"), QStringLiteral("marked"),     QStringLiteral("merge"),
        QStringLiteral("dupli"),    QStringLiteral("split"),      QStringLiteral("replaced"),
        QStringLiteral("warn"),     QStringLiteral("needFix"),    QStringLiteral("changed"),
        QStringLiteral("wrapped"),  QStringLiteral("erased"),     QStringLiteral("highlight"),
        QStringLiteral("match"),    QStringLiteral("memoState"),  QStringLiteral("mergeMark"),
        QStringLiteral("dicted"),   QStringLiteral("mic"),
    };
    return fields;
}

// Counts characters rather than UTF-16 units: a surrogate pair is counted by its high half only. A
// letter followed by one emoji stored as a pair is three units and gives 2.
qint64 codePoints(const QString& text) {
    qint64 n = 0;
    for (const QChar c : text)
        if (!c.isLowSurrogate())
            ++n;
    return n;
}

// Builds hits from rows of hitFields(); texts that repeat (projects,
// speakers) are kept once.
class HitReader {
public:
    // Turns one row of cells into a hit. The text is read only to be measured and is not kept,
    // which keeps a long list of hits small. A conversion that throws leaves the hit unfinished;
    // evaluate() decides whether the row is skipped or the search fails.
    SearchHit read(const QList<SqlValue>& v) {
        SearchHit hit;
        hit.id = Column<qint64>::fromSql(v.at(0), "id");
        // Read without Column, so a cell that holds no integer, such as NULL, becomes 0 instead of
        // rejecting the row. Such a hit lands behind the dated ones when merged queries are sorted
        // newest first.
        hit.createTime = std::holds_alternative<qint64>(v.at(1)) ? std::get<qint64>(v.at(1)) : 0;
        hit.projectId = shared(Column<QString>::fromSql(v.at(2), "projectId"));
        hit.speaker = shared(Column<QString>::fromSql(v.at(3), "speaker"));
        hit.textLength = codePoints(Column<QString>::fromSql(v.at(4), "text"));
        // The mark key follows the row's own rule, on a scratch row that
        // holds just the flags it looks at.
        m_flags.oid = Column<double>::fromSql(v.at(5), "oid");
        m_flags.editable = Column<bool>::fromSql(v.at(6), "editable");
        m_flags.marked = Column<qint64>::fromSql(v.at(7), "marked");
        m_flags.merge = Column<bool>::fromSql(v.at(8), "merge");
        m_flags.dupli = Column<bool>::fromSql(v.at(9), "dupli");
        m_flags.split = Column<bool>::fromSql(v.at(10), "split");
        m_flags.replaced = Column<bool>::fromSql(v.at(11), "replaced");
        m_flags.warn = Column<bool>::fromSql(v.at(12), "warn");
        m_flags.needFix = Column<bool>::fromSql(v.at(13), "needFix");
        m_flags.changed = Column<bool>::fromSql(v.at(14), "changed");
        m_flags.wrapped = Column<bool>::fromSql(v.at(15), "wrapped");
        m_flags.erased = Column<bool>::fromSql(v.at(16), "erased");
        m_flags.highlight = Column<bool>::fromSql(v.at(17), "highlight");
        m_flags.match = Column<bool>::fromSql(v.at(18), "match");
        m_flags.memoState = Column<MemoState>::fromSql(v.at(19), "memoState");
        m_flags.mergeMark = Column<bool>::fromSql(v.at(20), "mergeMark");
        m_flags.dicted = Column<bool>::fromSql(v.at(21), "dicted");
        m_flags.mic = Column<bool>::fromSql(v.at(22), "mic");
        // Every flag above is assigned anew for each row, so nothing of the previous row reaches
        // this key. A further flag that flagSortKey() comes to depend on must be added to
        // hitFields() and assigned above as well.
        hit.markSortKey = m_flags.flagSortKey();
        return hit;
    }

private:
    // Hands back the first copy of an equal text. QString shares its buffer between copies, so a
    // thousand hits of one project hold a single project id in memory instead of a thousand.
    QString shared(const QString& text) {
        const auto it = m_texts.constFind(text);
        if (it != m_texts.constEnd())
            return *it;
        m_texts.insert(text, text);
        return text;
    }

    RSubtitle m_flags;
    QHash<QString, QString> m_texts;
};

} // namespace

// Runs the filter's queries one after another and gathers their rows into one list. The searchable
// task ids are read once, before the slicing, so every slice looks at the same tasks.
QList<SearchHit> SearchHitList::evaluate(const SearchQuery::Filter& filter) {
    const QStringList taskIds = SearchQuery::searchableTaskIds();
    // A long list of rows is looked at a slice at a time, so each statement
    // stays within SQLite's count of bound values.
    QList<SearchQuery::Filter> parts;
    if (filter.rowIds && filter.rowIds->size() > kRowIdsPerQuery) {
        // With 1,200 row ids the slices start at 0, 500 and 1000 and hold 500, 500 and 200 ids;
        // mid() cuts the last one short by itself. Each slice keeps the filter's other conditions.
        for (qsizetype from = 0; from < filter.rowIds->size(); from += kRowIdsPerQuery) {
            SearchQuery::Filter part = filter;
            part.rowIds = filter.rowIds->mid(from, kRowIdsPerQuery);
            parts.append(part);
        }
    } else {
        parts.append(filter);
    }
    QList<Query> queries;
    for (const SearchQuery::Filter& part : parts)
        queries << SearchQuery::queries(part, taskIds);
    // One reader serves all queries, so repeated texts are shared across them too.
    HitReader reader;
    QList<SearchHit> hits;
    // A row whose text holds alternatives from two batches is returned by both queries; the ids
    // seen so far keep it from becoming two hits.
    QSet<qint64> seen;
    for (const Query& query : queries)
        ObjectStore::forEachFieldValues<RSubtitle>(hitFields(), query, [&](const QList<SqlValue>& row) {
            SearchHit hit;
            try {
                hit = reader.read(row);
            } catch (const ObjectStoreError& error) {
                // A row with a cell this version cannot read (a newer
                // version's mark) is left out, as the editor leaves it out.
                if (error.kind() != ObjectStoreError::Kind::badValue)
                    throw;
                // Leaves the callback for this row only, before the row is counted as seen or
                // appended.
                return;
            }
            if (queries.size() > 1) {
                if (seen.contains(hit.id))
                    return;
                seen.insert(hit.id);
            }
            hits.append(std::move(hit));
        });
    // Hits of several queries merged: newest first again.
    if (queries.size() > 1)
        std::stable_sort(hits.begin(), hits.end(),
                         [](const SearchHit& a, const SearchHit& b) { return a.createTime > b.createTime; });
    return hits;
}

// The chosen order stays and is applied to the new hits at the next lookup. The rows read for the
// old hits are dropped.
void SearchHitList::setHits(QList<SearchHit> hits) {
    m_hits = std::move(hits);
    m_sortedValid = false;
    m_rows.clear();
}

// The rows already read stay usable, because m_rows is keyed by id and not by table position.
void SearchHitList::setOrder(QList<SearchSortKey> order) {
    m_order = std::move(order);
    m_sortedValid = false;
}

// Sorts at the first lookup after the hits or the order changed, so setting both costs one sort.
// The result holds indexes into m_hits, which itself stays in the order it was given. The id map
// is emptied here because its positions belong to the previous sort; sortedPositionOf() fills it
// again.
const QList<qsizetype>& SearchHitList::sorted() const {
    if (!m_sortedValid) {
        m_sorted = SearchSortOrder::sortedPositions(m_hits, m_order);
        m_positionOfId.clear();
        m_sortedValid = true;
    }
    return m_sorted;
}

// The position must lie within 0 and size() - 1; nothing here checks it.
const SearchHit& SearchHitList::sortedHit(qsizetype position) const {
    return m_hits.at(sorted().at(position));
}

QList<qint64> SearchHitList::sortedIds() const {
    QList<qint64> ids;
    ids.reserve(m_hits.size());
    for (const qsizetype i : sorted())
        ids.append(m_hits.at(i).id);
    return ids;
}

qsizetype SearchHitList::sortedPositionOf(qint64 id) const {
    // Must come before the map is looked at: a pending sort empties the map, and without this call
    // positions of the old order would be returned.
    const QList<qsizetype>& order = sorted();
    if (m_positionOfId.isEmpty() && !order.isEmpty()) {
        // The map is built only when a position is first asked for. If the order is {2, 0, 1}, the
        // id of m_hits[2] gets position 0 and that of m_hits[0] position 1.
        m_positionOfId.reserve(order.size());
        for (qsizetype p = 0; p < order.size(); ++p)
            m_positionOfId.insert(m_hits.at(order.at(p)).id, p);
    }
    return m_positionOfId.value(id, -1);
}

// Serves the row from m_rows, or reads the page around it. The store is emptied once it holds more
// than 2,000 rows, so it stays bounded however far the table is scrolled.
std::optional<RSubtitle> SearchHitList::sortedRow(qsizetype position) {
    if (position < 0 || position >= m_hits.size())
        return std::nullopt;
    const qint64 id = sortedHit(position).id;
    if (const auto it = m_rows.constFind(id); it != m_rows.constEnd())
        return *it;
    // The page around the row, so scrolling either way finds its rows read.
    if (m_rows.size() > 20 * kPageSize)
        m_rows.clear();
    // A quarter of the page lies before the row and the rest from it onwards: position 1000 reads
    // 975 to 1074, position 10 reads 0 to 99. The row asked for is always inside.
    const qsizetype from = std::max<qsizetype>(0, position - kPageSize / 4);
    const qsizetype to = std::min(m_hits.size(), from + kPageSize);
    QList<qint64> ids;
    for (qsizetype p = from; p < to; ++p)
        ids.append(sortedHit(p).id);
    // The rows may come back in any order, since they are stored by id.
    for (RSubtitle& row : ObjectStore::objects<RSubtitle>(Query().where(QStringLiteral("id"), Query::Op::in, ids)))
        m_rows.insert(row.id, std::move(row));
    if (const auto it = m_rows.constFind(id); it != m_rows.constEnd())
        return *it;
    // The id was asked for and did not come back. Nothing records that, so the next call for this
    // position reads the page again.
    return std::nullopt;
}
