// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProjectGroup.h"
#include "vocab/PersistedEnums.h"

#include <QList>
#include <QString>

#include <optional>

// What an entry of the project list's context menu does.
enum class ProjectMenuAction {
    none,
    newGroup,
    moveToGroup,
    quickCut,
    copyURL,
    selectStreamByPrefix,
    batchExport,
    batchStart,
    leaveRunQueue,
    mark,
    priority,
    editor,
    reopenWithEncoding,
    finder,
    audioWav,
    audioFlac,
    audioMp3,
    audioM4a,
    duplicate,
    remove,
    reset,
    diarizationWav,
    diarizationCommand,
};

// One entry of the menu, as a value: the view draws it, tests read it.
struct ProjectMenuEntry {
    enum class Kind { item, submenu, separator, picker };
    Kind kind = Kind::item;
    ProjectMenuAction action = ProjectMenuAction::none;
    QString icon; // a symbol name of the icon registry
    QString text;
    QString hint;
    // moveToGroup: the group; priority options: the value.
    QString groupId;
    qint64 value = -1;
    bool monospace = false;
    QList<ProjectMenuEntry> children;
};

// What the menu is built from.
struct ProjectMenuInput {
    qsizetype selectionCount = 0;
    // The kind of the first selected project in list order.
    std::optional<ProjectFileKind> firstKind;
    bool pluginProjectSidebar = true;
    QList<RProjectGroup> groups;
    // Entries whose hook the list was not lent (a test's list): left out.
    QList<ProjectMenuAction> unavailable;
    // Whether a selected project waits in the run queue or runs now.
    bool anyInRunQueue = false;
};

// The context menu of the selected projects: empty with nothing selected.
QList<ProjectMenuEntry> projectMenuPlan(const ProjectMenuInput& input);

// A group's title in the group submenu: its name, then spaces up to three
// past the longest name of the list (counted in user-perceived characters),
// then its project count.
QString groupItemLabel(const QList<RProjectGroup>& groups, const RProjectGroup& group);
// The number of user-perceived characters of a text.
qsizetype graphemeCount(const QString& text);
