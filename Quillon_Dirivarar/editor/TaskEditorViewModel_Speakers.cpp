// SPDX-License-Identifier: GPL-3.0-or-later
// Speakers on rows: assigning them to the selection, renaming and clearing
// them, the task's speaker list, and the row lists the table shows.
#include "editor/TaskEditorViewModel.h"

#include "editor/EditorNeighbours.h"
#include "editor/EditorPort.h"

#include "data/MDBHelper.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"

#include <QFileInfo>

#include <QSet>

namespace {
// One short write per row, so each row's change reaches the observation on its own.
void setSpeakerOnEachRow(const QList<RSubtitle>& rows, const QString& name) {
    for (const RSubtitle& row : rows) {
        ObjectStore::write(
            [&](WriteTxn& txn) { txn.modify<RSubtitle>(row.id, [&](RSubtitle& stored) { stored.speaker = name; }); });
    }
}
} // namespace

// --- Assigning ----------------------------------------------------------------------------------

void TaskEditorViewModel::setSpeakerOfSelectedRows(const QString& name) {
    const QList<RSubtitle> rows = selectedRowsWithErased();
    if (rows.isEmpty())
        return;
    LogMan::app().info(QStringLiteral("set speaker rows %1").arg(rows.size()));
    recordRowStep(EditorHistory::idsOf(rows), [&] { setSpeakerOnEachRow(rows, name); });
}

void TaskEditorViewModel::setSpeakerOfSelectedRows(qsizetype speakerIndex) {
    const QList<RSubtitle> rows = selectedRowsWithErased();
    if (rows.isEmpty())
        return;
    LogMan::app().info(QStringLiteral("set speaker rows %1").arg(rows.size()));
    if (speakerIndex < 0 || speakerIndex >= projectSpeakers.size()) {
        LogMan::app().error(QStringLiteral("speaker at index %1 is nil").arg(speakerIndex));
        return;
    }
    recordRowStep(EditorHistory::idsOf(rows), [&] { setSpeakerOnEachRow(rows, projectSpeakers.at(speakerIndex)); });
}

// --- Row lists --------------------------------------------------------------------------------------

QList<RSubtitle> TaskEditorViewModel::displayRows() const {
    QList<RSubtitle> rows = sortedRows();
    if (m_project.fileKind == ProjectFileKind::stream)
        rows.append(virtualSubtitles());
    return rows;
}

// Read once per model: later changes to the placeholder rows are not taken in.
const QList<RSubtitle>& TaskEditorViewModel::virtualSubtitles() const {
    if (m_virtualSubtitles)
        return *m_virtualSubtitles;
    QList<RSubtitle> rows =
        ObjectStore::objects<RSubtitle>(Query()
                                            .where(QStringLiteral("virtual"), true)
                                            .where(QStringLiteral("projectId"), MDBHelper::virtualProjectId)
                                            .where(QStringLiteral("taskId"), MDBHelper::virtualTaskId)
                                            .orderBy(QStringLiteral("oid")));
    if (!rows.isEmpty() && !rows.first().chunkFirst) {
        rows.first().chunkFirst = true;
        ObjectStore::write([&](WriteTxn& txn) {
            txn.modify<RSubtitle>(rows.first().id, [](RSubtitle& stored) { stored.chunkFirst = true; });
        });
    }
    m_virtualSubtitles = rows;
    return *m_virtualSubtitles;
}

// --- Renaming and clearing ------------------------------------------------------------------------------

// The speaker list is rebuilt from all the task's rows, whatever the search
// shows: a narrowed table must not drop the other speakers from the list.
void TaskEditorViewModel::renameSpeaker(const QString& oldName, const QString& newName) {
    m_services.port.trackEvent(QStringLiteral("Speaker Replace"), true);
    const QString replaced = oldName == QStringLiteral("-") ? QString() : oldName;
    QList<qint64> renamed;
    for (const RSubtitle& row : subtitles())
        if (row.speaker == replaced)
            renamed.append(row.id);
    // The rows and the task's speaker list rebuilt from them are one step.
    recordRowStep(renamed, [&] {
        ObjectStore::write([&](WriteTxn& txn) {
            QStringList names;
            QSet<QString> seen;
            for (qint64 id : renamed)
                txn.modify<RSubtitle>(id, [&](RSubtitle& stored) { stored.speaker = newName; });
            for (const RSubtitle& row : ObjectStore::objects<RSubtitle>(baseRowQuery().query())) {
                const QString name = row.speaker.trimmed();
                if (!name.isEmpty() && !seen.contains(name)) {
                    seen.insert(name);
                    names.append(name);
                }
            }
            setPyannoteSpeakers(txn, names);
        });
    });
    const QString shownNew = newName.isEmpty() ? QStringLiteral("-") : newName;
    // An empty old name is contained in every search text; it widens none.
    if (!oldName.isEmpty() && stKeyword.contains(oldName)) {
        stKeyword = QStringLiteral("@") + oldName + QStringLiteral("|") + shownNew;
        searchSubtitles();
    }
    ++exportSubSRTMark;
    markChanged();
}

void TaskEditorViewModel::clearAllSpeakers() {
    QList<qint64> ids;
    for (const RSubtitle& row : subtitles())
        if (!row.speaker.isEmpty())
            ids.append(row.id);
    recordRowStep(ids, [&] { ObjectStore::write([&](WriteTxn& txn) { clearAllSpeakers(txn); }); });
}

void TaskEditorViewModel::clearAllSpeakers(WriteTxn& txn) {
    for (const RSubtitle& row : subtitles())
        if (!row.speaker.isEmpty())
            txn.modify<RSubtitle>(row.id, [](RSubtitle& stored) { stored.speaker.clear(); });
}

void TaskEditorViewModel::setPyannoteSpeakers(WriteTxn& txn, const QStringList& names) {
    const QString joined = names.join(u';');
    txn.modify<RTask>(m_task.taskId, [&](RTask& stored) { stored.pyannoteSpeakers = joined; });
    m_task.pyannoteSpeakers = joined;
}

// --- On-device diarization ------------------------------------------------------------------------

void TaskEditorViewModel::startDiarization() {
    if (isDiarizationProcessing) {
        raiseToast(Texts::textDiarizationInProgress());
        return;
    }
    if (!m_task.showSpeaker) {
        ObjectStore::write(
            [&](WriteTxn& txn) { txn.setFields<RTask>(m_task.taskId, {WriteTxn::assign(&RTask::showSpeaker, true)}); });
        m_task.showSpeaker = true;
    }
    // The rows keep their speakers until a result is there to replace them.
    const auto audio = m_project.audioWavPath();
    if (!audio || !QFileInfo(*audio).isFile()) {
        raiseToast(Texts::textSpeakerDiarization() + QStringLiteral(": no extracted audio"));
        return;
    }
    if (!m_services.neighbours.hasOnDeviceDiarization()) {
        raiseToast(Texts::textSpeakerDiarization() + QStringLiteral(": model unavailable"));
        return;
    }
    isDiarizationProcessing = true;
    if (SettingsStore::read(SettingsKey::enable_analytics))
        m_services.port.trackEvent(QStringLiteral("Diarization Speakers"), false);
    markChanged();
    m_services.neighbours.startDiarization(*this, *audio);
}

void TaskEditorViewModel::endDiarizationProcessing(const QString& toast) {
    isDiarizationProcessing = false;
    reloadRecords();
    raiseToast(toast);
}
