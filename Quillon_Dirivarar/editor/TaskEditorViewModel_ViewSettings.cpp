// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TaskEditorViewModel.h"

#include "editor/EditorPlayer.h"
#include "editor/EditorPort.h"

#include "data/ProjectDBHelper.h"
#include "pipeline/PipelinePort.h"
#include "platform/objectstore/ObjectStore.h"
#include "texts/Texts.h"

// Carries view state between the editor and the stored project, and switches between the task's
// snapshots. The write helpers only fill in the project they are given; storing it is left to the
// caller. toggleZenMode does write, first the project and then the latest preset.
void TaskEditorViewModel::writeEditorLayoutToProject(RProject& project) const {
    project.editorLayout = m_projectEditorLayout;
    project.editorLeftWidth = projectLeftWidth;
    project.editorUpHeight = projectUpHeight;
    project.inspectorLeftWidth = inspectorLeftWidth;
    project.editorShowPreview = projectShowPreview;
    // Without a player there is no view size: none (0) is stored, not the old one.
    project.editorViewWidth = m_player ? m_player->videoViewWidth() : 0;
    project.editorViewHeight = m_player ? m_player->videoViewHeight() : 0;
}

void TaskEditorViewModel::writeVideoSizeToProject(RProject& project, double width, double height) {
    project.videoWidth = width;
    project.videoHeight = height;
}

void TaskEditorViewModel::writeLatestTask(RProject& project, const RTask& task) {
    project.latestTask = Link<RTask>(task.taskId);
}

void TaskEditorViewModel::toggleZenMode() {
    bool zen = false;
    // The stored project is flipped and then copied into m_project, so the model holds what was
    // written.
    ObjectStore::write([&](WriteTxn& txn) {
        if (auto stored = ObjectStore::object<RProject>(m_project.projectId)) {
            stored->zenMode = !stored->zenMode;
            zen = stored->zenMode;
            txn.update(*stored);
            m_project = *stored;
        }
    });
    // The preset is given the project's new value instead of being flipped itself, so the two
    // agree even if they differed before.
    if (auto preset = ProjectDBHelper::storedLatestProjectPreset()) {
        ObjectStore::write([&](WriteTxn& txn) {
            preset->zenMode = zen;
            txn.update(*preset);
        });
    }
    markChanged();
}

// Looks the task up among the snapshots by id and switches to it with the file id as the filter.
// Without snapshots, or with an id not among them, nothing changes.
void TaskEditorViewModel::showStreamFileRows(const QString& taskId, qint64 fileId) {
    if (!snapshots)
        return;
    for (const RTask& candidate : *snapshots) {
        if (candidate.taskId == taskId) {
            switchTask(candidate, std::nullopt, fileId);
            return;
        }
    }
}

void TaskEditorViewModel::clearStreamFileFilter() {
    switchTask(m_task);
    // The scroll is put off by 300 ms after the switch instead of following it at once.
    m_services.clock.after(300, this, [this] { scrollToLastRow(); });
}

std::optional<RTask> TaskEditorViewModel::promptAndCreateSnapshot(const std::optional<QString>& defaultName) {
    const std::optional<QString> entered =
        m_services.port.promptText(Texts::textSnapshotName(), QString(), defaultName.value_or(QString()));
    // Cancelling creates nothing. Confirming an empty name still makes a snapshot, with no name
    // passed on.
    if (!entered)
        return std::nullopt;
    return createSnapshot(entered->isEmpty() ? std::nullopt : entered, true);
}
