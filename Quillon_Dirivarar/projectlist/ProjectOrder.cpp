// SPDX-License-Identifier: GPL-3.0-or-later
#include "projectlist/ProjectOrder.h"

#include <algorithm>

QList<qsizetype> projectDisplayOrder(const QList<RProject>& projects, const ProjectSortOrder& order) {
    QList<qsizetype> positions(projects.size());
    for (qsizetype i = 0; i < positions.size(); ++i)
        positions[i] = i;
    // Positions move, never the records (they are large).
    std::stable_sort(positions.begin(), positions.end(), [&](qsizetype a, qsizetype b) {
        const RProject& pa = projects.at(a);
        const RProject& pb = projects.at(b);
        for (const ProjectComparator& c : order)
            if (const int r = c.compare(pa, pb); r != 0)
                return r < 0;
        return false;
    });
    std::stable_sort(positions.begin(), positions.end(), [&](qsizetype a, qsizetype b) {
        const RProject& pa = projects.at(a);
        const RProject& pb = projects.at(b);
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
