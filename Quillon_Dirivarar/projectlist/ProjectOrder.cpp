// SPDX-License-Identifier: GPL-3.0-or-later
#include "projectlist/ProjectOrder.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// A column's value as a number, read once per project: comparing dates
// converts them each time, which a long list pays for many times over.
std::optional<qint64> numericKey(const RProject& p, ProjectComparator::Field field) {
    using F = ProjectComparator::Field;
    switch (field) {
    case F::createTime:
        return p.createTime.isValid() ? p.createTime.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
    case F::audioLen:
        return projectShownLength(p);
    case F::mSize:
        return p.mSize;
    case F::state:
        return qint64(p.state);
    case F::fileName:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

QList<qsizetype> projectDisplayOrder(const QList<RProject>& projects, const ProjectSortOrder& order) {
    QList<const RProject*> pointers;
    pointers.reserve(projects.size());
    for (const RProject& p : projects)
        pointers.append(&p);
    return projectDisplayOrder(pointers, order);
}

QList<qsizetype> projectDisplayOrder(const QList<const RProject*>& projects, const ProjectSortOrder& order) {
    const qsizetype n = projects.size();
    QList<qsizetype> positions(n);
    for (qsizetype i = 0; i < n; ++i)
        positions[i] = i;
    // keys[c][i]: column c of project i, for the columns that are numbers.
    std::vector<std::vector<qint64>> keys(size_t(order.size()));
    for (qsizetype c = 0; c < order.size(); ++c) {
        if (order.at(c).field == ProjectComparator::Field::fileName)
            continue;
        keys[size_t(c)].resize(size_t(n));
        for (qsizetype i = 0; i < n; ++i)
            keys[size_t(c)][size_t(i)] = *numericKey(*projects.at(i), order.at(c).field);
    }
    // Names by their collation keys, made the first time a name is compared
    // (a sort of a thousand names compares each a dozen times, and a
    // collator's comparison costs far more than the keys').
    std::vector<std::optional<QCollatorSortKey>> names(static_cast<size_t>(n));
    const auto nameKey = [&](qsizetype i) -> const QCollatorSortKey& {
        std::optional<QCollatorSortKey>& key = names[size_t(i)];
        if (!key)
            key.emplace(projectNameSortKey(projects.at(i)->fileName));
        return *key;
    };
    // Positions move, never the records (they are large).
    std::stable_sort(positions.begin(), positions.end(), [&](qsizetype a, qsizetype b) {
        for (qsizetype c = 0; c < order.size(); ++c) {
            const ProjectComparator& column = order.at(c);
            int r = 0;
            if (keys[size_t(c)].empty()) {
                r = nameKey(a).compare(nameKey(b));
                r = (r > 0) - (r < 0);
                if (column.reverse)
                    r = -r;
            } else {
                const qint64 ka = keys[size_t(c)][size_t(a)];
                const qint64 kb = keys[size_t(c)][size_t(b)];
                r = ka < kb ? -1 : (ka > kb ? 1 : 0);
                if (column.reverse)
                    r = -r;
            }
            if (r != 0)
                return r < 0;
        }
        return false;
    });
    std::stable_sort(positions.begin(), positions.end(), [&](qsizetype a, qsizetype b) {
        const RProject& pa = *projects.at(a);
        const RProject& pb = *projects.at(b);
        if (pa.marked != pb.marked)
            return pa.marked;
        return pa.priority > pb.priority;
    });
    return positions;
}

bool changesDisplayPlace(const RProject& before, const RProject& after, const ProjectSortOrder& order) {
    if (before.marked != after.marked || before.priority != after.priority)
        return true;
    for (const ProjectComparator& c : order)
        if (c.compare(before, after) != 0)
            return true;
    return false;
}
