// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "shell/ProjectSortOrder.h"

#include <QList>

// The order in which the project list shows its projects: the table's sort,
// then marked projects before the others and, within the same mark, the higher
// priority first. Projects equal on all of these keep their order. Returns the
// positions of the given projects in display order.
QList<qsizetype> projectDisplayOrder(const QList<RProject>& projects, const ProjectSortOrder& order);
QList<qsizetype> projectDisplayOrder(const QList<const RProject*>& projects, const ProjectSortOrder& order);

// Whether a change of the record can move it in the list under the sort.
bool changesDisplayPlace(const RProject& before, const RProject& after, const ProjectSortOrder& order);
