// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "projectlist/ProjectMenuPlan.h"

#include <functional>

class ProjectGroupViewModel;
class ShellState;

// What areas not in this library do for menu entries. A member left empty
// logs that the command is not available and does nothing else.
struct ProjectMenuHooks {
    std::function<void(const RProject& project)> openQuickCut;
    std::function<void()> selectDownloadFormatByPrefix;
    std::function<void(const RProject& project)> saveExtractedAudioAsWav;
    std::function<void(const RProject& project)> exportExtractedAudioAsM4a;
    std::function<void(const QList<RProject>& projects)> exportDiarizationWavs;
};

// Runs the entries of the project context menu on the list's selection
// through the shell's, the run queue's and the groups' operations. Main thread.
class ProjectMenuCommands {
public:
    ProjectMenuCommands(ShellState& shell, ProjectGroupViewModel& groups, ProjectMenuHooks hooks = {});

    // The plan for the current selection, groups and setting.
    QList<ProjectMenuEntry> plan() const;
    // Runs a chosen entry (an item, a group or a priority option).
    void run(const ProjectMenuEntry& entry);

    ProjectMenuHooks& hooks() { return m_hooks; }

private:
    void moveToNewGroup();
    void copyURLs(const QList<RProject>& chosen);
    void duplicate(const QList<RProject>& chosen);
    static void notAvailable(const char* what);

    ShellState& m_shell;
    ProjectGroupViewModel& m_groups;
    ProjectMenuHooks m_hooks;
};
