// SPDX-License-Identifier: GPL-3.0-or-later
#include "projectlist/ProjectMenuCommands.h"

#include "pipeline/GlobalViewModel.h"
#include "pipeline/ProjectGroupViewModel.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "shared/LogMan.h"
#include "shell/ShellPort.h"
#include "shell/ShellState.h"
#include "texts/Texts.h"

ProjectMenuCommands::ProjectMenuCommands(ShellState& shell, ProjectGroupViewModel& groups, ProjectMenuHooks hooks)
    : m_shell(shell), m_groups(groups), m_hooks(std::move(hooks)) {}

QList<ProjectMenuEntry> ProjectMenuCommands::plan() const {
    ProjectMenuInput input;
    const GlobalViewModel& global = m_shell.global();
    input.selectionCount = global.selection.size();
    const QList<RProject> chosen = global.selectedProjects();
    if (!chosen.isEmpty())
        input.firstKind = chosen.first().fileKind;
    input.pluginProjectSidebar = SettingsStore::read(SettingsKey::plugin_project_sidebar);
    input.groups = m_groups.allGroups;
    return projectMenuPlan(input);
}

void ProjectMenuCommands::notAvailable(const char* what) {
    LogMan::app().info(QStringLiteral("project menu: %1 is not available in this build").arg(QLatin1String(what)));
}

void ProjectMenuCommands::run(const ProjectMenuEntry& entry) {
    GlobalViewModel& global = m_shell.global();
    const QList<RProject> chosen = global.selectedProjects();
    using A = ProjectMenuAction;
    switch (entry.action) {
    case A::none:
        return;
    case A::newGroup:
        moveToNewGroup();
        return;
    case A::moveToGroup:
        if (const auto group = m_groups.group(entry.groupId))
            m_groups.moveSelectedProjects(*group);
        return;
    case A::quickCut:
        if (chosen.isEmpty())
            return;
        m_hooks.openQuickCut ? m_hooks.openQuickCut(chosen.first()) : notAvailable("QuickCut");
        return;
    case A::copyURL:
        copyURLs(chosen);
        return;
    case A::selectStreamByPrefix:
        m_hooks.selectDownloadFormatByPrefix ? m_hooks.selectDownloadFormatByPrefix()
                                             : notAvailable("download format by prefix");
        return;
    case A::batchExport:
        m_shell.batchExportSelected();
        return;
    case A::batchStart:
        m_shell.batchStart();
        return;
    case A::mark:
        global.toggleMarkOfSelectedProjects();
        return;
    case A::priority:
        if (entry.value >= 0)
            m_shell.setProjectPriority(entry.value);
        return;
    case A::editor:
        if (!chosen.isEmpty())
            m_shell.openProjectEditor(chosen.first());
        return;
    case A::finder:
        m_shell.showSelectedProjectsInFinder();
        return;
    case A::audioWav:
        if (!chosen.isEmpty())
            m_hooks.saveExtractedAudioAsWav ? m_hooks.saveExtractedAudioAsWav(chosen.first())
                                            : notAvailable("WAV copy");
        return;
    case A::audioFlac:
        if (!chosen.isEmpty())
            global.exportFlacAudio(chosen.first(), [this](const std::optional<QString>& path, const auto& error) {
                if (path)
                    m_shell.port().revealInFileManager({*path});
                else if (error)
                    m_shell.port().showErrorAlert(error->localizedDescription());
            });
        return;
    case A::audioMp3:
        global.exportExtractedAudioAsMp3();
        return;
    case A::audioM4a:
        if (!chosen.isEmpty())
            m_hooks.exportExtractedAudioAsM4a ? m_hooks.exportExtractedAudioAsM4a(chosen.first())
                                              : notAvailable("M4A export");
        return;
    case A::duplicate:
        duplicate(chosen);
        return;
    case A::remove:
        if (!chosen.isEmpty())
            global.deleteProjects(chosen);
        return;
    case A::reset:
        m_shell.resetSelectedProjects();
        return;
    case A::diarizationWav:
        m_hooks.exportDiarizationWavs ? m_hooks.exportDiarizationWavs(chosen) : notAvailable("diarization WAV");
        return;
    case A::diarizationCommand:
        m_shell.copySelectedPyannoteCommands();
        return;
    }
}

void ProjectMenuCommands::moveToNewGroup() {
    if (m_shell.global().selection.isEmpty())
        return;
    if (!SettingsStore::read(SettingsKey::project_sidebar_show))
        SettingsStore::write(SettingsKey::project_sidebar_show, true);
    const RProjectGroup group = m_groups.addGroup();
    m_groups.moveSelectedProjects(group);
    m_groups.viewLocalSelectedGroup = m_groups.group(group.groupId);
    emit m_groups.changed();
}

void ProjectMenuCommands::copyURLs(const QList<RProject>& chosen) {
    QStringList addresses;
    for (const RProject& p : chosen)
        if (p.fileKind == ProjectFileKind::url && !p.url.isEmpty())
            addresses << p.url;
    if (addresses.isEmpty())
        return;
    m_shell.port().copyToClipboard(addresses.join(QLatin1Char('\n')));
    m_shell.showToast(Texts::textUrlsCopied());
}

void ProjectMenuCommands::duplicate(const QList<RProject>& chosen) {
    CollectedSelection again;
    for (const RProject& p : chosen) {
        if (p.fileKind == ProjectFileKind::url) {
            LogMan::app().info(QStringLiteral("add url strings ") + p.url);
            again.webURLs << QUrl(p.url);
        } else if (!p.fileUrl.isEmpty()) {
            again.files << QUrl(p.fileUrl);
        }
    }
    m_shell.addFileProjects(again);
}
