// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TaskEditorViewModel.h"

#include "editor/EditorNeighbours.h"
#include "editor/EditorPlayer.h"
#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel_Private.h"

#include "data/ChapterDBHelper.h"
#include "data/RTemplate.h"
#include "pipeline/GlobalViewModel.h"
#include "pipeline/PipelinePort.h"
#include "pipeline/ProjectKit.h"
#include "platform/objectstore/ObjectStoreError.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SettingsKeys_Transcription.h"
#include "shared/LogMan.h"
#include "shared/StoreFailure.h"
#include "texts/Texts.h"
#include "velkkit/DateKit.h"
#include "velkkit/DomainError.h"
#include "velkkit/MText.h"

#include <QRandomGenerator>

#include <cmath>

namespace {
using Op = Query::Op;


// Whole seconds of a row start, rounded up.
qint64 ceilSeconds(qint64 ms) {
    // Adding 999 before the integer division rounds up: 1001 ms gives 2, 2000 ms gives 2. Zero and
    // negative starts give 0.
    return ms <= 0 ? 0 : (ms + 999) / 1000;
}

// Times are whole seconds, and an empty end means the chapter runs on without a limit. Id and
// state are not set here; writeChapters gives both when it stores the chapter.
RChapter newChapter(const QString& projectId, qint64 order, const QString& title, qint64 start,
                    std::optional<qint64> end) {
    RChapter c;
    c.projectId = projectId;
    c.mOrder = order;
    c.title = title;
    c.startTime = start;
    c.endTime = end;
    return c;
}
} // namespace

// --- Snapshots ----------------------------------------------------------------------------------

QString TaskEditorViewModel::generatedSnapshotName() {
    return MText::sysBackup() + QStringLiteral("-") + DateKit::nowStamp();
}

// The toast says success only when the snapshot was stored.
bool TaskEditorViewModel::quickBackup() {
    // Held in a local so that the toast names the very stamp the snapshot was stored under; a
    // second call could give a later one.
    const QString name = generatedSnapshotName();
    try {
        ProjectKit::createSnapshot(m_task, name, false, now());
    } catch (const DomainError& error) {
        LogMan::app().error(QStringLiteral("quick backup failed: ") + error.localizedDescription());
        m_services.port.showAlert(MText::sysError(),
                                  Texts::textTheSnapshotWasNotMade1().arg(error.localizedDescription()));
        return false;
    } catch (const ObjectStoreError& error) {
        LogMan::app().error(QStringLiteral("quick backup failed: ") + error.message());
        m_services.port.showAlert(MText::sysError(),
                                  Texts::textTheSnapshotWasNotMade1().arg(StoreFailure::reason(error)));
        return false;
    }
    raiseToast(QStringLiteral("🎉 ") + Texts::textQuickBackupSuccess() + QStringLiteral(" - ") + name);
    refreshSnapshots();
    return true;
}

// Unlike quickBackup, this leaves the editor on the new snapshot and hands it to the caller. When
// the store refuses, the person is alerted, nullopt comes back and the open task stays as it was.
std::optional<RTask> TaskEditorViewModel::createSnapshot(const std::optional<QString>& name, bool withToast) {
    const QString used = name.value_or(generatedSnapshotName());
    RTask snapshot;
    try {
        snapshot = ProjectKit::createSnapshot(m_task, used, true, now());
    } catch (const ObjectStoreError& error) {
        LogMan::app().error(QStringLiteral("snapshot failed: ") + error.message());
        m_services.port.showAlert(MText::sysError(),
                                  Texts::textTheSnapshotWasNotMade1().arg(StoreFailure::reason(error)));
        return std::nullopt;
    }
    // A name the caller gave is shown alone after the emoji; a generated one gets the success text
    // in front, since the bare stamp would say little.
    if (withToast)
        raiseToast(QStringLiteral("🎉 ") + (name ? QString() : Texts::textQuickBackupSuccess() + QStringLiteral(" - ")) +
                   used);
    // The list is read again before the switch, so that the new snapshot is already in it when it
    // becomes the open task.
    refreshSnapshots();
    switchTask(snapshot);
    return snapshot;
}

// Tasks in the deleted state are filtered out by the query, so this has to run after each creation
// or deletion for the list to match the store.
void TaskEditorViewModel::refreshSnapshots() {
    snapshots = ObjectStore::objects<RTask>(Query()
                                                .where(QStringLiteral("state"), Op::ne, TaskState::deleted)
                                                .where(QStringLiteral("project"), m_project.projectId)
                                                .orderBy(QStringLiteral("createTime")));
    emit snapshotsChanged();
}

void TaskEditorViewModel::deleteSnapshot(const RTask& task) {
    // Settled before anything is deleted or switched, as the answer decides whether the editor has
    // to move to another task.
    const bool shown = task.taskId == m_task.taskId;
    GlobalViewModel::deleteTask(task);
    refreshSnapshots();
    // Only the loss of the open task moves the editor, to the first of the refreshed list. With no
    // snapshot left, m_task stays what it was.
    if (shown && snapshots && !snapshots->isEmpty())
        switchTask(snapshots->first());
}

// Turns a task that is paused with its progress at exactly 1.0 into a finished one. Paused at 0.5,
// or in another state, it is left alone.
void TaskEditorViewModel::repairTaskState() {
    if (m_task.state != TaskState::paused || m_task.currentPrecent != 1.0f)
        return;
    LogMan::app().info(QStringLiteral("task state is not correct. auto fix ") + m_task.snapshotDisplayName());
    ObjectStore::write([&](WriteTxn& txn) {
        // The stored record is read afresh and only its state changed, so fields written since
        // m_task was loaded are not overwritten by older values. A record that is gone is not
        // created again.
        if (auto stored = ObjectStore::object<RTask>(m_task.taskId)) {
            stored->state = TaskState::finished;
            txn.update(*stored);
            m_task = *stored;
        }
    });
}

void TaskEditorViewModel::loadTemplates() {
    sysTemplates = ObjectStore::objects<RTemplate>(Query().orderBy(QStringLiteral("mOrder")));
    markChanged();
}

void TaskEditorViewModel::loadScripts() {
    sysJs = ObjectStore::objects<RJs>(Query().orderBy(QStringLiteral("mOrder")));
    markChanged();
}

void TaskEditorViewModel::reloadProjectSpeakers() {
    projectSpeakers.clear();
    // The setting is one string with semicolons between names; empty pieces are skipped, so
    // "A;;B;" gives two names.
    for (const QString& name : SettingsStore::read(SettingsKey::latest_speakers).split(u';', Qt::SkipEmptyParts))
        projectSpeakers.append(name);
    markChanged();
}

// True only for a task of the file kind whose project has a video stream and whose preview is not
// masked as audio.
bool TaskEditorViewModel::hasVisibleVideo() const {
    if (m_project.isNoVideoStream || m_task.fileKind != TaskFileKind::file)
        return false;
    return !m_project.isPreviewMaskAudio;
}

// --- Layout and small actions ---------------------------------------------------------------------------

void TaskEditorViewModel::saveEditorLayout() {
    lastLayout = m_projectEditorLayout;
    lastShowPreview = projectShowPreview;
    // A layout as stored is not written again: closing an editor whose
    // layout the person left as it was changes nothing (and on a full disk
    // nothing fails).
    ObjectStore::write([&](WriteTxn& txn) {
        auto project = ObjectStore::object<RProject>(m_project.projectId);
        if (!project)
            return;
        // Copied before the layout is written into the project, as the comparison below needs the
        // values from before.
        const RProject stored = *project;
        writeEditorLayoutToProject(*project);
        if (*project == stored)
            return;
        txn.update(*project);
        m_project = *project;
    });
    // Runs whether or not the project was written. The widths come from m_project, which by now
    // holds the stored values if there was a change.
    EditorDetail::rememberPaneWidth(EditorDetail::paneWidthKey(QStringLiteral("PLW"), m_project),
                                    m_project.editorLeftWidth);
    EditorDetail::rememberPaneWidth(EditorDetail::paneWidthKey(QStringLiteral("ILW"), m_project),
                                    m_project.inspectorLeftWidth);
}

void TaskEditorViewModel::toggleFullScreenLayout() {
    if (m_isFloatPreviewWindowInTaskVM)
        return;
    // Only the way into full screen changes the layout here. The current one is put aside first;
    // the other way round, largeSizePreview itself would be recorded as the last layout.
    if (!m_services.port.isEditorWindowFullScreen(*this)) {
        projectEditorLayoutLast = m_projectEditorLayout;
        setProjectEditorLayout(EditorLayout::largeSizePreview);
    }
    m_services.port.toggleEditorWindowFullScreen(*this);
}

void TaskEditorViewModel::toggleEditorEditMode() {
    const bool on = !SettingsStore::read(SettingsKey::editor_edit_mode);
    SettingsStore::write(SettingsKey::editor_edit_mode, on);
    raiseToast(on ? QStringLiteral("✏️ ") + Texts::textNowIsEditMode()
                  : QStringLiteral("📜 ") + Texts::textNowIsViewMode());
}

void TaskEditorViewModel::searchBySpeaker(const QString& name) {
    // An empty name clears the keyword, so the search that follows runs without a speaker.
    stKeyword = name.isEmpty() ? QString() : QStringLiteral("@") + name;
    searchSubtitles();
    markChanged();
}

void TaskEditorViewModel::updateVideoSize(double width, double height) {
    // Written as a negated test so that NaN is turned away too: it fails every comparison, where
    // width <= 0 would let it through.
    if (!(width > 0 && height > 0))
        return;
    // What the player found is noted for the program's own use, not a change
    // of the person's: a store that refuses it (a full disk) is logged, and
    // the size is noted again at the next opening.
    try {
        ObjectStore::write([&](WriteTxn& txn) {
            auto project = ObjectStore::object<RProject>(m_project.projectId);
            // The first size noted stays: once either side is non-zero, later reports from the
            // player change nothing.
            if (!project || project->videoWidth != 0 || project->videoHeight != 0)
                return;
            writeVideoSizeToProject(*project, width, height);
            txn.update(*project);
            m_project = *project;
        });
    } catch (const ObjectStoreError& error) {
        LogMan::app().warn(QStringLiteral("the media's picture size is not stored: ") + error.message());
        // The copy in memory takes the size even so, which lets this editor go on with it although
        // the store has none.
        writeVideoSizeToProject(m_project, width, height);
    }
}

void TaskEditorViewModel::parsePyannoteManually() {
    showPyannotePop = false;
    // The panel writes the text into the stored task as it is typed.
    const auto stored = ObjectStore::object<RTask>(m_task.taskId);
    const QString text = stored ? stored->pyannote : m_task.pyannote;
    // The speakers and the task's list of them are one step of the history.
    const QList<RSubtitle> rows = subtitles();
    QStringList names;
    try {
        // Every row is handed to the history step, since it is not known beforehand which ones the
        // result will give a speaker.
        names = recordRowStep(EditorHistory::idsOf(rows), [&] {
            QStringList given = m_services.neighbours.applyDiarization(text, rows);
            // An empty answer means no row got a speaker. The task's stored list is then left as
            // it was, not blanked, and the toast below tells the person.
            if (!given.isEmpty())
                ObjectStore::write([&](WriteTxn& txn) {
                    if (auto fresh = ObjectStore::object<RTask>(m_task.taskId)) {
                        fresh->pyannoteSpeakers = given.join(u';');
                        txn.update(*fresh);
                        m_task = *fresh;
                    }
                });
            return given;
        });
    } catch (const DomainError& error) {
        LogMan::app().warning(QStringLiteral("diarization result not applied: ") + error.localizedDescription());
        raiseToast(error.localizedDescription());
        return;
    }
    if (names.isEmpty()) {
        raiseToast(Texts::textTheDiarizationResultGaveNoRowASpeakerTheSpea());
        return;
    }
    if (SettingsStore::read(SettingsKey::enable_analytics))
        m_services.port.trackEvent(QStringLiteral("Pyannote Manual Parse"), false);
    markChanged();
}

// --- Chapters ---------------------------------------------------------------------------------------------

// Replaces the project's chapters in one transaction: the old ones are marked
// deleted (kept stored), the new ones added with fresh ids, and the rows
// linked to them, so no reader ever sees a project without its chapters.
void TaskEditorViewModel::writeChapters(const QList<RChapter>& chapters) {
    ObjectStore::write([&](WriteTxn& txn) {
        // An empty list of new chapters is valid: the old ones are marked deleted, none are added,
        // and the project ends up without chapters. deleteChapter relies on this.
        for (RChapter old :
             ObjectStore::objects<RChapter>(Query()
                                                .where(QStringLiteral("projectId"), m_project.projectId)
                                                .where(QStringLiteral("state"), RChapterState::normal))) {
            old.state = RChapterState::deleted;
            txn.update(old);
        }
        QList<RChapter> stored;
        for (RChapter chapter : chapters) {
            // Whatever id the caller's chapter carries is replaced, so a list may be built from
            // copies of existing chapters without touching their records.
            chapter.id = txn.nextKey<RChapter>();
            chapter.state = RChapterState::normal;
            txn.add(chapter);
            stored.append(chapter);
        }
        linkChaptersToRows(txn, stored);
    });
    // Read again only after the transaction, so that m_chapters carries the new ids; the ones it
    // held belong to chapters now marked deleted.
    reloadChapters();
}

// Chapters are half-open spans [start, end) of whole seconds. A new chapter
// starts at the first selected row's start rounded up to a whole second and
// splits the chapter that holds it; a split that would leave an empty chapter
// (the row starts where a chapter starts or ends) leaves the list as it is.
void TaskEditorViewModel::addChapterAtSelection() {
    const QList<RSubtitle> selected = selectedRowsWithErased();
    if (selected.isEmpty())
        return;
    const RSubtitle& row = selected.first();
    // Row times are milliseconds and chapter times seconds, hence the factor 1000 in the
    // comparisons below.
    const qint64 t = row.t0;
    const qint64 e = ceilSeconds(t);
    QList<RChapter> next;
    if (!m_chapters.isEmpty()) {
        // Counts on through the whole list, so that the order stays 0, 1, 2 without gaps when a
        // split adds a chapter in the middle.
        qint64 k = 0;
        for (const RChapter& c : m_chapters) {
            EditorDetail::printLine(QStringLiteral("chapter.startTime1000 -> %1 ~ %2").arg(c.startTime * 1000).arg(t));
            const bool contains = t >= c.startTime * 1000 && (c.endTime ? t < *c.endTime * 1000 : t <= 99999999);
            // Take a chapter of 10 to 20 s. A row at 12300 ms gives e = 13 and splits it into
            // 10–13 and 13–20, the second titled with the row's text. A row at 10000 ms gives e =
            // 10, and one at 19500 ms gives e = 20; either would leave an empty half, so there is
            // no split.
            const bool splits = contains && e > c.startTime && (!c.endTime || e < *c.endTime);
            if (splits) {
                next.append(newChapter(m_project.projectId, k++, c.title, c.startTime, e));
                next.append(newChapter(m_project.projectId, k++, row.text, e, c.endTime));
            } else {
                next.append(newChapter(m_project.projectId, k++, c.title, c.startTime, c.endTime));
            }
        }
    } else {
        const QList<RSubtitle> base = baseQuery();
        // The first row cannot open a second chapter, as no row would be left for the one before
        // it. With e at 0 that earlier chapter would be empty.
        if (base.isEmpty() || base.first().id == row.id || e <= 0)
            return;
        // The first chapter always begins at 0, whenever its first row starts. A row at 61200 ms
        // gives 0–62 and 62 to the open end.
        next.append(newChapter(m_project.projectId, 0, base.first().text, 0, e));
        next.append(newChapter(m_project.projectId, 1, row.text, e, std::nullopt));
    }
    // Reached without a split too; the chapters then keep their spans and titles but are stored
    // anew under fresh ids.
    writeChapters(next);
}

void TaskEditorViewModel::deleteChapter(const RChapter& chapter) {
    // The first chapter cannot be deleted, as no chapter stands before it to take over its span.
    if (chapter.mOrder == 0)
        return;
    QList<RChapter> copies;
    for (const RChapter& c : m_chapters)
        if (c.id != chapter.id)
            copies.append(newChapter(c.projectId, 0, c.title, c.startTime, c.endTime));
    // Each end is set to the next chapter's start, so the chapter before takes over the deleted
    // span. From 0–10, 10–25 and 25–open, deleting the middle one leaves 0–25 and 25–open.
    for (qsizetype i = 0; i < copies.size(); ++i) {
        copies[i].mOrder = i;
        copies[i].endTime = i + 1 < copies.size() ? std::optional<qint64>(copies.at(i + 1).startTime) : std::nullopt;
    }
    // A single chapter over the whole recording divides nothing, so deleting one of two clears
    // them all.
    writeChapters(copies.size() >= 2 ? copies : QList<RChapter>());
}

void TaskEditorViewModel::toggleChapterAtSelection() {
    const QList<RSubtitle> selected = selectedRowsWithErased();
    if (selected.isEmpty())
        return;
    // The row's link decides between deleting and adding. A link whose id is not among the loaded
    // chapters counts as no chapter.
    const auto chapterId = selected.first().chapter.key();
    std::optional<RChapter> current;
    for (const RChapter& c : m_chapters)
        if (chapterId && c.id == *chapterId)
            current = c;
    if (current)
        deleteChapter(*current);
    else
        addChapterAtSelection();
    m_services.port.trackEvent(QStringLiteral("Add Chapter"), true);
    // The inspector is about to show the chapters, so their tab is switched on in the settings if
    // it was off.
    if (!SettingsStore::read(SettingsKey::inspector_tab_chapters))
        SettingsStore::write(SettingsKey::inspector_tab_chapters, true);
    inspectorView = InspectorViewObject::chapters;
    markChanged();
}

void TaskEditorViewModel::addDemoChapter() {
    const QList<RSubtitle> rows = visibleRows();
    if (rows.isEmpty())
        return;
    // The row has to be selected first, because addChapterAtSelection works from the selection.
    // bounded(n) gives 0 to n - 1, which needs the list to be non-empty.
    tapSelect(rows.at(QRandomGenerator::global()->bounded(int(rows.size()))));
    addChapterAtSelection();
}

void TaskEditorViewModel::jumpToChapter(const RChapter& chapter) {
    // A chapter at 0 takes the first row directly, as that row may start later than 0 and a lookup
    // by time could miss it.
    std::optional<RSubtitle> row = chapter.startTime != 0  ? rowAt(double(chapter.startTime))
                                   : subtitles().isEmpty() ? std::nullopt
                                                           : std::optional<RSubtitle>(subtitles().first());
    if (row) {
        setStSelection({});
        setStSelection({row->id});
        isUpdatingSelectionByStreamFilePlayer = true;
        // The scroll waits 100 ms, leaving the new selection time to reach the view first.
        m_services.clock.after(100, this, [this] { scrollToFirstSelectedRow(); });
    } else {
        isUpdatingSelectionByStreamFilePlayer = true;
    }
    // Seeks to the chapter's own start, not the row's, and does so even when no row was found. A
    // player still opening its file is left alone.
    if (m_player && !m_player->isOpeningFile())
        m_player->seekPlayerTo(double(chapter.startTime));
}

void TaskEditorViewModel::clearChapterTitles() {
    ObjectStore::write([&](WriteTxn& txn) {
        // The loop works on copies, so m_chapters keeps the old titles until the reload. Ids,
        // spans and links to rows stay, unlike with writeChapters.
        for (RChapter c : m_chapters) {
            c.title.clear();
            txn.update(c);
        }
    });
    reloadChapters();
}
