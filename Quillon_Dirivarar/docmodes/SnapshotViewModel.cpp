// SPDX-License-Identifier: GPL-3.0-or-later
#include "docmodes/SnapshotViewModel.h"

#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel.h"
#include "pipeline/GlobalViewModel.h"
#include "pipeline/PipelinePort.h"
#include "pipeline/ProjectKit.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "shared/StoreFailure.h"
#include "shared/TextFileDecoding.h"
#include "subtitles/SubtitlesCoder.h"
#include "texts/Texts.h"
#include "velkkit/DateKit.h"
#include "velkkit/DomainError.h"
#include "velkkit/MText.h"
#include "velkkit/UIDKit.h"

#include <QFileInfo>

// Keeps a project's versions in step with the editor and makes, imports, renames, switches and
// softly deletes them. The editor owns the list: loadSnapshots asks it to refresh, and its
// snapshotsChanged signal copies the list here and passes the news on. Each version made here is
// stored first and the list refreshed afterwards, so the list is read from finished writes. Store
// failures are turned into alerts by the public methods, except that saveSnapshot throws and
// importSnapshot catches for it. The editor is held weakly, so the methods that use it check it
// first.
SnapshotViewModel::SnapshotViewModel(TaskEditorViewModel& editor, QObject* parent)
    : QObject(parent), m_editor(&editor) {
    // The stamp gives a fresh model a name that is not empty, so the empty-name checks below fire
    // only after the field was cleared.
    snapshotName = Texts::textSnapshot() + QStringLiteral("-") + DateKit::nowStamp();
    // Connected before loadSnapshots runs below, so that the first refresh already reaches this
    // copy of the list.
    connect(&editor, &TaskEditorViewModel::snapshotsChanged, this, [this] {
        if (m_editor)
            snapshots = m_editor->snapshots;
        emit snapshotsChanged();
    });
    loadSnapshots();
}

SnapshotViewModel::~SnapshotViewModel() {
    LogMan::app().trace(QStringLiteral("🎉 snapshotViewModel deinit"));
}

// Compares ids, not contents, so an older copy of the edited task still counts as the current one.
bool SnapshotViewModel::isCurrent(const RTask& task) const {
    return m_editor && m_editor->task().taskId == task.taskId;
}

void SnapshotViewModel::loadSnapshots() {
    if (!m_editor)
        return;
    // The editor keeps the same list; its refresh tells every view of it.
    m_editor->refreshSnapshots();
}

void SnapshotViewModel::showError(const QString& message) {
    if (m_editor)
        m_editor->services().port.showFailure(Texts::textSnapshot(), message);
}

// The copy is made from the stored task, with the editor's own record as fallback when the store
// has none. The editor is not switched, so work goes on in the original.
std::optional<RTask> SnapshotViewModel::createSnapshot() {
    if (!m_editor)
        return std::nullopt;
    if (snapshotName.isEmpty()) {
        showError(Texts::textSnapshotNameCantBeEmpty());
        return std::nullopt;
    }
    // The edited task as stored: its text-mode document and switches included.
    RTask source = ObjectStore::object<RTask>(m_editor->task().taskId).value_or(m_editor->task());
    RTask copy;
    try {
        copy = ProjectKit::createSnapshot(source, snapshotName, false, m_editor->services().clock.now());
    } catch (const ObjectStoreError& error) {
        showError(StoreFailure::sentence(error));
        return std::nullopt;
    }
    loadSnapshots();
    return copy;
}

std::optional<RTask> SnapshotViewModel::createEmptySnapshot() {
    if (!m_editor)
        return std::nullopt;
    if (snapshotName.isEmpty()) {
        showError(Texts::textSnapshotNameCantBeEmpty());
        return std::nullopt;
    }
    // Starts from the whole stored task, so whatever is not reset below, such as the text-mode
    // template, carries over to the empty version.
    RTask copy = ObjectStore::object<RTask>(m_editor->task().taskId).value_or(m_editor->task());
    // A new id makes this a separate record; with the old one the add below would name the task it
    // was copied from.
    copy.taskId = UIDKit::dateId();
    copy.snapshotName = snapshotName;
    copy.createTime = m_editor->services().clock.now();
    // Progress, speed, transcription and time used belong to the source's run, so they go back to
    // the state of a task that has not started.
    copy.state = TaskState::inited;
    copy.currentT1 = 0;
    copy.currentPrecent = 0.0f;
    copy.currentRemainTime = std::nullopt;
    copy.currentSpeed = std::nullopt;
    copy.currentPrecentFromC = 0;
    copy.transcription = QString();
    copy.totalUseTime = 0;
    try {
        ObjectStore::write([&](WriteTxn& txn) { txn.add(copy); });
    } catch (const ObjectStoreError& error) {
        showError(StoreFailure::sentence(error));
        return std::nullopt;
    }
    // Switched only after the write succeeded; a failed write has already returned with the editor
    // still on its old task.
    m_editor->switchTask(copy);
    loadSnapshots();
    return copy;
}

// The editor's task and the project's latest task are checked separately because they can differ.
// With no latest task, only the editor's own is protected.
bool SnapshotViewModel::canDelete(const RTask& task) const {
    if (!m_editor)
        return false;
    const std::optional<QString> latest = m_editor->project().latestTask.key();
    return task.taskId != m_editor->task().taskId && (!latest || *latest != task.taskId);
}

bool SnapshotViewModel::deleteSnapshot(const RTask& task) {
    if (!m_editor || !canDelete(task))
        return false;
    if (!m_editor->services().port.confirmDelete(MText::sysAreYouSureDelete() + QStringLiteral(" ") +
                                                 task.snapshotDisplayName()))
        return false;
    // The editor may have switched while the question was open.
    if (!m_editor || !canDelete(task))
        return false;
    GlobalViewModel::deleteTask(task);
    loadSnapshots();
    return true;
}

void SnapshotViewModel::switchTo(const RTask& task) {
    if (!m_editor)
        return;
    // The caller's task may be an older copy from a list; the stored record is preferred, so the
    // editor doesn't take up outdated fields.
    const RTask stored = ObjectStore::object<RTask>(task.taskId).value_or(task);
    m_editor->switchTask(stored);
    loadSnapshots();
}

void SnapshotViewModel::rename(const RTask& task, const QString& name) {
    try {
        // Assigns the one field instead of writing the whole task, so other fields changed since
        // the list was read stay as they are.
        ObjectStore::write(
            [&](WriteTxn& txn) { txn.setFields<RTask>(task.taskId, {WriteTxn::assign(&RTask::snapshotName, name)}); });
    } catch (const ObjectStoreError& error) {
        showError(StoreFailure::sentence(error));
    }
}

// Setting the same mode again does nothing and emits nothing.
void SnapshotViewModel::setEditMode(bool on) {
    if (isEditMode == on)
        return;
    isEditMode = on;
    if (!on && m_editor) {
        // Flipped, not set, so that each time edit mode ends the value differs from before;
        // changed then makes the views read it.
        m_editor->projectWindowTitleMark = !m_editor->projectWindowTitleMark;
        emit m_editor->changed();
    }
    emit editModeChanged();
}

std::optional<RTask> SnapshotViewModel::importSnapshotFile() {
    // An unset chooser counts as a cancelled choice; calling an empty std::function would throw.
    const std::optional<QString> path = chooseSrtFile ? chooseSrtFile() : std::nullopt;
    if (!path || path->isEmpty())
        return std::nullopt;
    return importSnapshot(*path);
}

std::optional<RTask> SnapshotViewModel::importSnapshot(const QString& path) {
    const QString fileName = QFileInfo(path).fileName();
    QString readError;
    const std::optional<TextFileDecoding::Decoded> read = TextFileDecoding::read(path, &readError);
    if (!read) {
        // An empty readError means that the bytes were read but no character set fitted; otherwise
        // the file itself could not be read.
        showError(readError.isEmpty()
                      ? fileName + QStringLiteral(": ") + Texts::textNoCharacterSetReadsEveryByteOfThisFileSoItsT()
                      : MText::sysCantReadContentOfFile() + QStringLiteral(" ") + fileName);
        return std::nullopt;
    }
    std::optional<RTask> task;
    try {
        // completeBaseName drops only the last suffix: "talk.en.srt" becomes the version
        // "talk.en".
        task = saveSnapshot(read->text, QFileInfo(path).completeBaseName());
    } catch (const DomainError& error) {
        LogMan::app().error(error.localizedDescription());
        showError(fileName + QStringLiteral(": ") + error.localizedDescription());
        return std::nullopt;
    } catch (const ObjectStoreError& error) {
        showError(StoreFailure::sentence(error));
        return std::nullopt;
    }
    loadSnapshots();
    // A guessed encoding may be wrong; the person sees which was used.
    if (read->form.guessed)
        showError(fileName + QStringLiteral(": ") +
                  Texts::textReadAs1TheFileDoesNotNameItsEncoding().arg(read->form.displayName()));
    return task;
}

// Lets DomainError and ObjectStoreError through to the caller. Decoding comes before the
// transaction, so refused text leaves no partly written version.
std::optional<RTask> SnapshotViewModel::saveSnapshot(const QString& srt, const QString& name) {
    if (!m_editor)
        return std::nullopt;
    const auto project = ObjectStore::resolve(m_editor->task().project);
    if (!project)
        return std::nullopt;
    const Subtitles subtitles = Subtitles::Coder::SRT().decode(srt);
    // An empty file or one that is no SRT at all would make a version without
    // rows that looks like a successful import.
    if (subtitles.cues.empty())
        throw DomainError(QStringLiteral("TaskEditorViewModel"), 4013,
                          srt.trimmed().isEmpty() ? MText::sysEmpty()
                                                  : Texts::textFailedToDetectAValidTimecodeFormat());
    const QList<Subtitles::Cue> cues(subtitles.cues.begin(), subtitles.cues.end());
    const RTask source = ObjectStore::object<RTask>(m_editor->task().taskId).value_or(m_editor->task());
    const QString taskId = UIDKit::dateId();
    const QDateTime now = m_editor->services().clock.now();
    ObjectStore::write(
        [&](WriteTxn& txn) { ProjectKit::writeCuesAsTask(source, taskId, name, txn, cues, *project, now); });
    // Read back by id, so the caller gets the version as it was stored.
    return ObjectStore::object<RTask>(taskId);
}
