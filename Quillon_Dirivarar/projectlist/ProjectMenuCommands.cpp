// SPDX-License-Identifier: GPL-3.0-or-later
#include "projectlist/ProjectMenuCommands.h"

#include "pipeline/GlobalViewModel.h"
#include "pipeline/ProjectGroupViewModel.h"
#include "pipeline/SubtitleFileReopen.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/objectstore/ObjectStoreError.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "shared/StoreFailure.h"
#include "shared/TextFileDecoding.h"
#include "shell/ShellPort.h"
#include "shell/ShellState.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/MText.h"

#include <QFile>
#include <QFileInfo>

// Turns the selection of the project list into context menu entries and carries out the one that
// is chosen. plan() gathers the selection, the queue state, a setting and the groups into a
// ProjectMenuInput and leaves the layout to projectMenuPlan. run() reads the selection again when
// an entry is chosen, so the entry acts on what is selected then, not on what was selected when
// the menu was built. Both ask isAvailable, which tests the hooks as they are at that moment. The
// shell and the groups are held by reference and must outlive this object.
ProjectMenuCommands::ProjectMenuCommands(ShellState& shell, ProjectGroupViewModel& groups, ProjectMenuHooks hooks)
    : m_shell(shell), m_groups(groups), m_hooks(std::move(hooks)) {}

QList<ProjectMenuEntry> ProjectMenuCommands::plan() const {
    ProjectMenuInput input;
    const GlobalViewModel& global = m_shell.global();
    input.selectionCount = global.selection.size();
    const QList<RProject> chosen = global.selectedProjects();
    // The stored record: an import sets the kind after the list was read.
    if (!chosen.isEmpty())
        input.firstKind = ObjectStore::object<RProject>(chosen.first().projectId).value_or(chosen.first()).fileKind;
    input.anyInRunQueue = m_shell.isInRunQueue(chosen);
    input.pluginProjectSidebar = SettingsStore::read(SettingsKey::plugin_project_sidebar);
    input.groups = m_groups.allGroups;
    using A = ProjectMenuAction;
    // These four are the actions isAvailable ties to a hook. An action that gains a hook has to be
    // added in both places: missing here, it would still be listed although run() returns at once.
    for (A action : {A::quickCut, A::selectStreamByPrefix, A::batchExport, A::reopenWithEncoding})
        if (!isAvailable(action))
            input.unavailable.append(action);
    return projectMenuPlan(input);
}

bool ProjectMenuCommands::isAvailable(ProjectMenuAction action) const {
    switch (action) {
    case ProjectMenuAction::quickCut:
        return bool(m_hooks.openQuickCut);
    case ProjectMenuAction::selectStreamByPrefix:
        return bool(m_hooks.selectDownloadFormatByPrefix);
    case ProjectMenuAction::batchExport:
        return bool(m_hooks.batchExportSelected);
    case ProjectMenuAction::reopenWithEncoding:
        return bool(m_hooks.chooseEncoding);
    default:
        return true;
    }
}

void ProjectMenuCommands::run(const ProjectMenuEntry& entry) {
    GlobalViewModel& global = m_shell.global();
    const QList<RProject> chosen = global.selectedProjects();
    using A = ProjectMenuAction;
    // The hook cases below call their std::function without testing it, and calling an empty one
    // throws std::bad_function_call, so this check has to come first.
    if (!isAvailable(entry.action))
        return;
    switch (entry.action) {
    case A::none:
        return;
    case A::newGroup:
        moveToNewGroup();
        return;
    case A::moveToGroup:
        // The entry carries only the group's id, so the group is looked up at the moment of the
        // choice; when the lookup finds none, nothing is moved.
        if (const auto group = m_groups.group(entry.groupId))
            m_groups.moveSelectedProjects(*group);
        return;
    case A::quickCut:
        if (!chosen.isEmpty())
            m_hooks.openQuickCut(chosen.first());
        return;
    case A::copyURL:
        m_shell.copySelectedProjectURLs();
        return;
    case A::selectStreamByPrefix:
        m_hooks.selectDownloadFormatByPrefix();
        return;
    case A::batchExport:
        m_hooks.batchExportSelected();
        return;
    case A::batchStart:
        m_shell.batchStart();
        return;
    case A::leaveRunQueue:
        m_shell.leaveRunQueue(chosen);
        return;
    case A::mark:
        global.toggleMarkOfSelectedProjects();
        return;
    case A::priority:
        // The picker entry itself has the priority action too, but keeps the default value -1;
        // only its options, 0 to 9, pass this test.
        if (entry.value >= 0)
            m_shell.setProjectPriority(entry.value);
        return;
    case A::editor:
        if (!chosen.isEmpty())
            m_shell.openProjectEditor(chosen.first());
        return;
    case A::reopenWithEncoding:
        if (!chosen.isEmpty())
            reopenWithEncoding(chosen.first());
        return;
    case A::finder:
        m_shell.showSelectedProjectsInFinder();
        return;
    case A::audioWav:
        m_shell.saveExtractedAudioAsWav();
        return;
    case A::audioFlac:
        m_shell.exportExtractedAudioAsFlac();
        return;
    case A::audioMp3:
        global.exportExtractedAudioAsMp3();
        return;
    case A::audioM4a:
        m_shell.exportExtractedAudioAsM4a();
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
        m_shell.exportSelectedPyannoteWavs();
        return;
    case A::diarizationCommand:
        m_shell.copySelectedPyannoteCommands();
        return;
    }
}

void ProjectMenuCommands::moveToNewGroup() {
    // Checked before anything is created: without it an empty selection would still add a group
    // and switch the sidebar setting on.
    if (m_shell.global().selection.isEmpty())
        return;
    if (!SettingsStore::read(SettingsKey::project_sidebar_show))
        SettingsStore::write(SettingsKey::project_sidebar_show, true);
    const RProjectGroup group = m_groups.addGroup();
    m_groups.moveSelectedProjects(group);
    // The group is fetched again by its id, because the local copy was taken before the projects
    // were moved into it. The field is assigned directly, so the signal is emitted by hand
    // afterwards.
    m_groups.viewLocalSelectedGroup = m_groups.group(group.groupId);
    emit m_groups.changed();
}

void ProjectMenuCommands::duplicate(const QList<RProject>& chosen) {
    // Files come back under the source's name with its settings; web
    // addresses go through the address import like any other.
    CollectedSelection again;
    again.webURLs = m_shell.global().duplicateProjects(chosen);
    if (!again.webURLs.isEmpty())
        m_shell.addFileProjects(again);
}

// Goes from source to bytes, charset, decoded text and confirmation, and only then writes. Each
// early return comes before reopen() is called, so a cancelled or failed step stores no new
// reading.
void ProjectMenuCommands::reopenWithEncoding(const RProject& listed) {
    // The listed record may be older than the store, so the work is done on the stored one; a
    // project that is no longer stored ends this without a message.
    const auto stored = ObjectStore::object<RProject>(listed.projectId);
    if (!stored)
        return;
    const RProject& project = *stored;
    ShellPort& port = m_shell.port();
    const auto source = SubtitleFileReopen::sourceOf(project);
    if (!source) {
        // Its rows are gone (the task deleted elsewhere): nothing to read them into.
        port.showErrorAlert(MText::sysCantReadContentOfFile() + u' ' + project.fileName);
        return;
    }
    const QString fileName = QFileInfo(source->path).fileName();
    QFile file(source->path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // A failed open leaves the file closed, while a read that breaks off midway shows only in
    // error(), since readAll() then returns just the bytes it got. Testing both keeps a partial
    // file from being taken for the whole one.
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        port.showErrorAlert(fileName + QStringLiteral(": ") + file.errorString());
        return;
    }
    const TextFileDecoding::Form before = TextFileDecoding::Form::fromStored(source->task.sourceTextForm);
    const std::optional<QByteArray> charset = m_hooks.chooseEncoding(fileName, bytes, before.charset);
    if (!charset)
        return;
    TextFileDecoding::Form chosen;
    chosen.charset = *charset;
    const auto reading = TextFileDecoding::decodeAs(bytes, *charset);
    if (!reading) {
        port.showErrorAlert(
            Texts::text1CannotBeReadAs2SomeOfItsBytesAreNoTextInIt().arg(fileName, chosen.displayName()));
        return;
    }
    std::optional<QString> keepAs;
    // While the rows still match the first reading, keepAs stays empty and no question is asked.
    // Otherwise the label is made from the earlier charset, as the rows to be kept came from that
    // reading and not from the new one.
    if (!SubtitleFileReopen::rowsAsRead(project, *source, bytes)) {
        keepAs = Texts::textReadAs1Edited().arg(before.displayName());
        if (!port.confirmWarning(
                Texts::textTheRowsOf1WereChangedAfterTheFileWasReadRead().arg(fileName, chosen.displayName(), *keepAs),
                Texts::textReadAgain()))
            return;
    }
    try {
        SubtitleFileReopen::reopen(project, *source, *reading, keepAs);
    } catch (const DomainError& error) {
        port.showErrorAlert(fileName + QStringLiteral(": ") + error.localizedDescription());
        return;
    } catch (const ObjectStoreError& error) {
        port.showErrorAlert(fileName + QStringLiteral(": ") + StoreFailure::reason(error));
        return;
    }
    // Reached only when reopen() did not throw; the global list still holds records read before
    // the change.
    m_shell.global().reloadProjects();
}
