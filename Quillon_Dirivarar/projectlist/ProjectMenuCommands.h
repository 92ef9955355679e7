// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "projectlist/ProjectMenuPlan.h"

#include <QByteArray>

#include <functional>
#include <optional>

class ProjectGroupViewModel;
class ShellState;

// What areas not yet in the build do for menu entries. An entry whose member
// is empty is shown disabled with a tooltip saying so, and choosing it does
// nothing; every other entry runs through the shell, the run queue or the
// groups.
struct ProjectMenuHooks {
    // Opens QuickCut for a project.
    std::function<void(const RProject& project)> openQuickCut;
    // Picks the download format of the selected online-media projects by a
    // keyword (ShellState::batchSelectDownloadFormatByPrefix once downloads
    // list their formats).
    std::function<void()> selectDownloadFormatByPrefix;
    // Opens the batch export window for the selection
    // (ShellState::batchExportSelected; the launch sets it).
    std::function<void()> batchExportSelected;
    // The charset a person chooses to read a file's bytes in, the current one
    // offered first; none when cancelled.
    std::function<std::optional<QByteArray>(const QString& fileName, const QByteArray& bytes,
                                            const QByteArray& current)>
        chooseEncoding;
};

// Runs the entries of the project context menu on the list's selection
// through the shell's, the run queue's and the groups' operations. Main thread.
class ProjectMenuCommands {
public:
    ProjectMenuCommands(ShellState& shell, ProjectGroupViewModel& groups, ProjectMenuHooks hooks = {});

    // The plan for the current selection, groups and setting.
    QList<ProjectMenuEntry> plan() const;
    // Runs a chosen entry (an item, a group or a priority option); an entry
    // that is not available does nothing.
    void run(const ProjectMenuEntry& entry);
    // False for the entries whose hook was not lent (the launch lends them all).
    bool isAvailable(ProjectMenuAction action) const;

    ProjectMenuHooks& hooks() { return m_hooks; }

private:
    void moveToNewGroup();
    void duplicate(const QList<RProject>& chosen);
    // The project's subtitle file read again in the charset the person
    // chooses; rows changed since the first reading are kept as a version
    // once the person agrees.
    void reopenWithEncoding(const RProject& project);

    ShellState& m_shell;
    ProjectGroupViewModel& m_groups;
    ProjectMenuHooks m_hooks;
};
