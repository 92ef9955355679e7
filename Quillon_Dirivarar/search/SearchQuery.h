// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/objectstore/Query.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The rows one search asks for, and the queries that find them. Every
// keyword reaches the database as a bound value of the case-folding
// containment test, never as SQL text: "%", "_", quotes and backslashes are
// ordinary characters.
namespace SearchQuery {

// Built-in projects whose rows are never found: the model tests' project and
// the project the preset editors edit.
const QStringList& excludedProjectIds();

// The alternatives of a keyword. "|" alone is itself the one alternative.
// Otherwise the keyword is split at every "|" and empty pieces are dropped;
// pieces are not trimmed. A keyword of "|" characters only ("||") is one
// alternative, the whole text. Every alternative counts, however many;
// pieces that fold alike (`TextSearch::folded`) count once. The store's
// contains-ignoring-case compares folded texts, so "café" finds a row that
// stores the é as an e and its mark.
QStringList alternatives(const QString& keyword);

// What narrows the searchable rows.
struct Filter {
    // Rows that are marked or show their memo only.
    bool markedOnly = false;
    // The projects of the chosen group; none: every project.
    std::optional<QStringList> projectIds;
    // A row is a hit when its text, translation or memo contains one of
    // them, ignoring letter case only; none: no keyword test.
    QStringList alternatives;
    // Only these rows (the ones a commit changed, say); none: every row.
    std::optional<QList<qint64>> rowIds;
};

// The tasks whose rows can be found: the latest task of every project that
// is not deleted, read now.
QStringList searchableTaskIds();
// The projects of a group that are not deleted, read now.
QStringList liveProjectIdsOfGroup(const QString& groupId);

// The queries of one search over the given tasks, newest row first. A long
// list of alternatives is split over several queries (a row is a hit when
// any of them finds it), so no statement outgrows SQLite's expression limit.
// With no task there is nothing to find: the list holds one query that
// selects no row.
QList<Query> queries(const Filter& filter, const QStringList& taskIds);

// How many alternatives one query tests at most.
inline constexpr qsizetype kAlternativesPerQuery = 64;

} // namespace SearchQuery
