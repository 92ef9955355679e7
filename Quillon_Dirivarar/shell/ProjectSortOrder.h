// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"

#include <QCollatorSortKey>
#include <QList>

#include <functional>

// One column of the project table's sort: a field and its direction.
struct ProjectComparator {
    enum class Field { createTime, audioLen, fileName, mSize, state };
    Field field = Field::createTime;
    bool reverse = false;

    // Below zero when a comes first, above when b does, zero on a tie.
    int compare(const RProject& a, const RProject& b) const;
    friend bool operator==(const ProjectComparator&, const ProjectComparator&) = default;
};

using ProjectSortOrder = QList<ProjectComparator>;

// The length a project's Duration cell shows, in milliseconds, which its
// audioLen column sorts by: the media's probed length from its first reading
// on, the extracted audio's once that is whole (while it is being written, its
// length so far is no duration).
qint64 projectShownLength(const RProject& project);

// A file name's key under the fileName column's comparison: two keys compare
// as their names do, and far faster, for sorts that compare each name often.
QCollatorSortKey projectNameSortKey(const QString& fileName);

// The table's first sort: creation time (newest first when tb_order_createtime
// is on), then audio length descending, file name, model size descending and
// state; each later column breaks the ties of those before it.
ProjectSortOrder defaultProjectSortOrder(bool newestFirst);
ProjectSortOrder defaultProjectSortOrder();

// The order as a "comes before" test: the first column decides, the next ones break ties.
std::function<bool(const RProject&, const RProject&)> projectLessThan(const ProjectSortOrder& order);
