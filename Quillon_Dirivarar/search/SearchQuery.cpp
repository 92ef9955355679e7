// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchQuery.h"

#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/text/TextSearch.h"

#include <QSet>

namespace SearchQuery {

// Rows of these projects are kept out of every search by searchableRows().
const QStringList& excludedProjectIds() {
    static const QStringList ids{QStringLiteral("sys.compile"), QStringLiteral("sys.preset")};
    return ids;
}

// Splits a keyword into the texts that are searched for separately. Empty pieces are dropped and
// the first spelling of equal pieces is kept, in the order typed: "cat||dog|cat" gives "cat" and
// "dog". An empty keyword gives an empty list, which queries() takes as no text condition.
QStringList alternatives(const QString& keyword) {
    const QString bar = QStringLiteral("|");
    if (keyword == bar)
        return {bar};
    // A keyword of bars only, such as "||", leaves no piece here and is then searched for as it
    // stands.
    QStringList pieces = keyword.split(u'|', Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return keyword.isEmpty() ? QStringList() : QStringList{keyword};
    // Alternatives that fold to the same text find the same rows; each is
    // tested once.
    QStringList distinct;
    QSet<QString> seen;
    for (const QString& piece : pieces) {
        // The folded text serves only the comparison; the piece goes into the result as the user
        // typed it.
        const QString folded = TextSearch::folded(piece);
        if (seen.contains(folded))
            continue;
        seen.insert(folded);
        distinct.append(piece);
    }
    return distinct;
}

// Collects the latest task of each project that is not deleted. Since searchableRows() accepts
// only rows of these tasks, rows left from a project's earlier tasks are not found, nor are those
// of a deleted project.
QStringList searchableTaskIds() {
    QStringList ids;
    ObjectStore::forEachFieldValues<RProject>({QStringLiteral("latestTask")},
                                              Query()
                                                  .where(QStringLiteral("state"), Query::Op::ne, ProjectState::deleted)
                                                  .where(QStringLiteral("latestTask"), Query::Op::notNull),
                                              [&](const QList<SqlValue>& row) {
                                                  // A cell that holds no text is passed over instead
                                                  // of throwing, as std::get would.
                                                  if (const auto* id = std::get_if<QString>(&row.first()))
                                                      ids.append(*id);
                                              });
    return ids;
}

// Deleted projects are left out although they may still carry the group's id.
QStringList liveProjectIdsOfGroup(const QString& groupId) {
    QStringList ids;
    ObjectStore::forEachFieldValues<RProject>({QStringLiteral("projectId")},
                                              Query()
                                                  .where(QStringLiteral("state"), Query::Op::ne, ProjectState::deleted)
                                                  .where(QStringLiteral("group"), groupId),
                                              [&](const QList<SqlValue>& row) {
                                                  if (const auto* id = std::get_if<QString>(&row.first()))
                                                      ids.append(*id);
                                              });
    return ids;
}

namespace {

// Builds the conditions shared by every query of a search; queries() adds the text conditions and
// the order. The optional lists are tested for being set, not for being filled, so an empty list
// is still a restriction and does not mean "all".
Query searchableRows(const Filter& filter, const QStringList& taskIds) {
    Query query;
    query.where(QStringLiteral("state"), SubtitleState::normal)
        .where(QStringLiteral("projectId"), Query::Op::notIn, excludedProjectIds())
        .where(QStringLiteral("taskId"), Query::Op::in, taskIds);
    if (filter.markedOnly)
        query.whereAny({Query::cond(QStringLiteral("marked"), Query::Op::eq, qint64(1)),
                        Query::cond(QStringLiteral("memoState"), Query::Op::eq, MemoState::view)});
    if (filter.projectIds)
        query.where(QStringLiteral("projectId"), Query::Op::in, *filter.projectIds);
    if (filter.rowIds)
        query.where(QStringLiteral("id"), Query::Op::in, *filter.rowIds);
    return query;
}

} // namespace

// Without alternatives, one query lists all rows the other filters admit. Otherwise there is one
// query per batch, each sorted newest first only within itself and possibly sharing rows with
// another, so a caller with several must merge and remove duplicates as SearchHitList::evaluate()
// does.
QList<Query> queries(const Filter& filter, const QStringList& taskIds) {
    const Query base = searchableRows(filter, taskIds);
    if (filter.alternatives.isEmpty())
        return {Query(base).orderBy(QStringLiteral("createTime"), Query::Order::descending)};
    static const QStringList fields{QStringLiteral("text"), QStringLiteral("text1"), QStringLiteral("memo")};
    QList<Query> out;
    // Each alternative binds one value per field, three in all, so batches keep the statement's
    // size in bounds. One alternative more than kAlternativesPerQuery makes a second query.
    for (qsizetype from = 0; from < filter.alternatives.size(); from += kAlternativesPerQuery) {
        QList<Query::Condition> any;
        for (const QString& alternative : filter.alternatives.mid(from, kAlternativesPerQuery))
            for (const QString& field : fields)
                any.append(Query::cond(field, Query::Op::containsNoCase, alternative));
        // Any one field holding any one alternative is enough for a row to match. The base is
        // copied, so the conditions of one batch do not carry over to the next.
        out.append(Query(base).whereAny(any).orderBy(QStringLiteral("createTime"), Query::Order::descending));
    }
    return out;
}

} // namespace SearchQuery
