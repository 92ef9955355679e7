// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/RChapter.h"
#include "data/RChunk.h"
#include "data/REditorHistory.h"
#include "data/RMediaFormat.h"
#include "pipeline/GlobalViewModel.h"
#include "pipeline/PipelinePort.h"
#include "pipeline/ProjectViewModel.h"
#include "pipeline/SlicedWork.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/objectstore/ObjectsWithKeys.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Live.h"
#include "shared/LogMan.h"
#include "shared/MFileBook.h"
#include "shared/StoreFailure.h"
#include "subtitles/ChapterKit.h"
#include "texts/Texts.h"
#include "velkkit/StringExt.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaEnum>
#include <QTimer>

namespace {

// Marks every record of class R that the query selects with the given state, in one write.
template <class R, class State> void markAll(const Query& query, State state) {
    // Inside a caller's own write, as in resetProject, this one counts as part of it; that is what
    // makes several calls one commit.
    ObjectStore::write([&](WriteTxn& t) {
        for (R r : ObjectStore::objects<R>(query)) {
            r.state = state;
            t.update(r);
        }
    });
}

// Two queries are needed because the record classes name the field differently: RTask is found
// through project, while subtitles, chunks, chapters, history and media formats use projectId.
Query byProjectId(const QString& projectId) {
    return Query().where(QStringLiteral("projectId"), projectId);
}

Query byProject(const QString& projectId) {
    return Query().where(QStringLiteral("project"), projectId);
}

// The states in which resetProject leaves the chunk files on disk. A state not listed, including
// one added later, counts as not busy.
bool isBusy(ProjectState state) {
    switch (state) {
    case ProjectState::running:
    case ProjectState::queued:
    case ProjectState::waitExec:
    case ProjectState::audioExtracting:
    case ProjectState::videoExtracting:
        return true;
    default:
        return false;
    }
}

} // namespace

// Does nothing for a project without a run. The run is abandoned and taken out of the map before
// changed() is emitted, so listeners already see the map without it.
void GlobalViewModel::interruptRun(const QString& projectId) {
    const auto vm = runningProjectMap.value(projectId);
    if (!vm)
        return;
    LogMan::app().info(QStringLiteral("interrupt running project ") + projectId);
    vm->abandonRun();
    runningProjectMap.remove(projectId);
    emit changed();
    // The run was taken away (its project deleted or reset), not stopped by
    // the person: the projects waiting behind it start, once the caller has
    // finished with this one.
    m_services.clock.after(0, this, [this] {
        // Asked when the timer fires, not when it is set, because the caller may have started
        // another run by then; queued projects start only when none is running.
        if (runningProjectMap.isEmpty())
            startNextQueuedProject();
    });
}

// The run is interrupted first, then the records are reset in one write, then the chunk files are
// removed. A refused write throws out of here before any file is touched.
void GlobalViewModel::resetProject(const RProject& requested, bool reload) {
    interruptRun(requested.projectId);
    // Read after the interruption, since the caller's copy may be older than the store; that copy
    // serves only when the record is gone.
    const RProject p = ObjectStore::object<RProject>(requested.projectId).value_or(requested);
    // Taken before the write sets the stored state to inited, because the file cleanup below
    // decides by the old state.
    const ProjectState stateBefore = p.state;
    // Everything of the project in one commit, as a deletion: a refused write
    // leaves it whole, never its tasks gone under a project still finished,
    // and the views hear of it once.
    ObjectStore::write([&](WriteTxn& t) {
        markAll<RTask>(byProject(p.projectId), TaskState::deleted);
        markAll<RSubtitle>(byProjectId(p.projectId), SubtitleState::deleted);
        markAll<RChunk>(byProjectId(p.projectId), RChunkState::deleted);
        markAll<RChapter>(byProjectId(p.projectId), RChapterState::deleted);
        t.modify<RProject>(p.projectId, [](RProject& r) {
            r.preset = {};
            r.latestTask = {};
            r.latestImportedSubTask = {};
            r.ffSubCount = 0;
            r.audioLen = 0;
            r.ffSubInfos = r.ffSubFiles = r.stateMsg = r.errMsg = r.extraState = r.qcConf = std::nullopt;
            r.state = ProjectState::inited;
            r.autoTransState.clear();
            r.autoDictState.clear();
            r.autoRetransState.clear();
            r.chunkMode = 0;
            r.denoise = RDenoise::none;
            r.wrap = RWrap::noWrap;
            r.isPreviewMaskAudio = r.isAddingVideoStream = r.showMemo = r.showWaveform = r.showDetectedLang = false;
            r.autoEmailState = RSendMailState::idle;
            // Only a url project has download state to clear; its file name falls back to the
            // address without the scheme.
            if (r.fileKind == ProjectFileKind::url) {
                r.urlState = URLProjectState::inited;
                r.urlInfoParsed = r.urlIsLive = r.urlWasLive = r.urlAudioOnly = false;
                r.urlPercent = 0;
                r.urlPercentStr = std::nullopt;
                r.urlFileName.clear();
                r.urlStreamDownId.clear();
                r.urlStreamDownFormat = QString();
                r.fileSize = 0;
                r.fileName = String::removingURLScheme(r.url);
            }
        });
    });
    // Bulk callers pass false and read the list once for many projects.
    if (reload)
        reloadProjects();
    // Without a valid audio address the reset ends here and the folder is not searched. The test
    // for a value comes first, as the others dereference it.
    if (!p.audioUrl || !QUrl(*p.audioUrl).isValid() || p.audioUrl->isEmpty())
        return;
    // Only the files are spared for a busy project; its records have been reset above all the
    // same.
    if (isBusy(stateBefore)) {
        LogMan::app().warning(QStringLiteral("Skip cleaning chunk wavs because project is busy. projectId=") +
                              p.projectId + QStringLiteral(" state=") + QString::fromLatin1(caseName(stateBefore)));
        return;
    }
    cleanChunkWavs(p);
}

// Removes only wav files whose names begin with chunk_ or Range-, so chunk_12.wav goes while
// audio.wav and audio.mp3 stay. Both tests are case-sensitive, and a removal that fails is not
// reported.
void GlobalViewModel::cleanChunkWavs(const RProject& project) {
    QDir folder(projectFolderPath(project.projectId));
    const auto entries =
        folder.entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (entry.suffix() != QStringLiteral("wav"))
            continue;
        if (name.startsWith(QStringLiteral("chunk_")) || name.startsWith(QStringLiteral("Range-")))
            QFile::remove(entry.filePath());
    }
}

// Records are marked deleted, not erased, so queries elsewhere have to leave that state out. The
// project list is not read again here; that is left to the caller.
void GlobalViewModel::deleteTask(const RTask& task) {
    ObjectStore::write(
        [&](WriteTxn& t) { t.modify<RTask>(task.taskId, [](RTask& stored) { stored.state = TaskState::deleted; }); });
    const Query byTaskId = Query().where(QStringLiteral("taskId"), task.taskId);
    markAll<RSubtitle>(byTaskId, SubtitleState::deleted);
    markAll<REditorHistory>(byTaskId, RBaseState::deleted);
    // Chunks name their task in the field task, not taskId, so the shared query does not fit them.
    markAll<RChunk>(Query().where(QStringLiteral("task"), task.taskId), RChunkState::deleted);
}

// Each project flips its own stored mark, so a mixed selection stays mixed: marked and unmarked
// become unmarked and marked.
void GlobalViewModel::toggleMarkOfSelectedProjects() {
    const QList<RProject> chosen = selectedProjects();
    if (chosen.isEmpty())
        return;
    ObjectStore::write([&](WriteTxn& t) {
        for (const RProject& p : chosen)
            t.modify<RProject>(p.projectId, [](RProject& stored) { stored.marked = !stored.marked; });
    });
    reloadProjects();
}

// talk.mp4 with sid 3 and oid 57 gives talk_F3_clip_57; without a sid it gives talk_clip_57. The
// oid keeps the names of different rows apart.
QString GlobalViewModel::clipCopyName(const RProject& project, const RSubtitle& row) {
    QString name = String::deletingPathExtension(project.fileName);
    if (row.sid)
        name += QStringLiteral("_F") + QString::number(*row.sid);
    return name + QStringLiteral("_clip_") + QString::number(qint64(row.oid));
}

// Only the direction of the first createTime entry is kept; without such an entry the setting
// stays as it was.
void GlobalViewModel::rememberSortOrder(const QList<QPair<QString, bool>>& comparators) {
    for (const auto& [field, reverse] : comparators) {
        if (field == QStringLiteral("createTime")) {
            SettingsStore::write(SettingsKey::tb_order_createtime, reverse);
            return;
        }
    }
}

void GlobalViewModel::deleteProjects(const QList<RProject>& list) {
    QStringList names;
    for (const RProject& p : list)
        names.append(p.fileName);
    const QString message = Texts::textConfirmToDeleteTheTrans() + QStringLiteral("\n[") +
                            names.join(QLatin1Char('\n')) + QStringLiteral("]?");
    // One question covers the whole list, and a refusal ends here before anything is written.
    if (!m_services.port.confirmWarning(message, Texts::textOK()))
        return;
    // Each step passes false for reload because runOverProjects reads the list again itself.
    runOverProjects(
        BulkWork::deleting, list, [this](const RProject& p) { deleteProject(p, false); },
        [this](qsizetype) {
            // Put off to a later turn of the event loop, so the selection is cleared after the
            // bulk finish has returned. With this as context, the call is dropped if the model is
            // gone.
            QTimer::singleShot(0, this, [this] {
                selection.clear();
                emit changed();
            });
        });
}

QString GlobalViewModel::title(BulkWork work) {
    switch (work) {
    case BulkWork::deleting:
        return Texts::textDeletingProjects();
    case BulkWork::resetting:
        return Texts::textResettingProjects();
    case BulkWork::moving:
        return Texts::textMovingProjects();
    case BulkWork::queuing:
        return Texts::textQueuingProjects();
    }
    return {};
}

// None means the work keeps no journal; runOverProjects then leaves its journal id empty.
std::optional<BatchKind> GlobalViewModel::journalKind(BulkWork work) {
    switch (work) {
    case BulkWork::deleting:
        return BatchKind::deleting;
    case BulkWork::resetting:
        return BatchKind::resetting;
    case BulkWork::moving:
        return BatchKind::moving;
    case BulkWork::queuing:
        return std::nullopt;
    }
    return std::nullopt;
}

// Watches a journalled batch until none of its projects is at work: each look marks those that
// have left as done, and the last one ends the entry. The timer belongs to this model and deletes
// itself when the watch is over.
void GlobalViewModel::followBatch(const QString& journalId, std::function<bool(const RProject&)> atWork) {
    if (journalId.isEmpty())
        return;
    auto* look = new QTimer(this);
    look->setSingleShot(true);
    look->setInterval(500);
    // A change while the timer runs is absorbed and does not restart it, so steady changes cannot
    // push the look back: changes at 0, 100 and 400 ms give one look at 500 ms. The connection
    // goes with the timer.
    connect(this, &GlobalViewModel::changed, look, [look] {
        if (!look->isActive())
            look->start();
    });
    connect(look, &QTimer::timeout, look, [this, look, journalId, atWork = std::move(atWork)] {
        // The entry may have been ended elsewhere; then there is nothing left to follow.
        const auto entry = BatchJournal::entry(journalId);
        if (!entry) {
            look->deleteLater();
            return;
        }
        const QStringList rest = entry->notDone();
        QSet<QString> working;
        // A project counts as at work while it has a run or atWork says so. Deleted projects, and
        // ids the store no longer holds, do not enter the set and are marked done below.
        for (const RProject& p : ObjectStore::objectsWithKeys<RProject>(rest))
            if (p.state != ProjectState::deleted && (runningProjectMap.contains(p.projectId) || atWork(p)))
                working.insert(p.projectId);
        // One write of the file for all that left since the last look.
        for (const QString& id : rest)
            if (!working.contains(id))
                BatchJournal::done(journalId, id, false);
        BatchJournal::flush(journalId);
        if (working.isEmpty()) {
            BatchJournal::end(journalId);
            look->deleteLater();
        }
    });
    // The first look does not wait for a change, so a batch that is already over gets closed too.
    look->start();
}

// Builds the plan for runSliced: step for each project, then the journal's end, a reload and
// finished with the count. Everything is captured by value because a sliced run goes on after this
// call returns.
void GlobalViewModel::runOverProjects(BulkWork work, const QList<RProject>& list,
                                      std::function<void(const RProject&)> step,
                                      std::function<void(qsizetype kept)> finished, Writes writes,
                                      const QString& journalDetail) {
    // A refused write is told; what it was to keep is left as it was.
    const auto kept = [](const std::function<void()>& write) {
        // Catches only ObjectStoreError; any other exception passes through to the caller.
        try {
            write();
            return true;
        } catch (const ObjectStoreError& error) {
            StoreFailure::tell(error);
            return false;
        }
    };
    // What goes in the calling turn cannot be cut halfway by a crash.
    QString journal;
    // Uses the same limit as runSliced, so a journal is begun exactly when the work is sliced.
    if (const auto kind = journalKind(work); kind && list.size() > kProjectsAtOnce) {
        QStringList ids;
        ids.reserve(list.size());
        for (const RProject& p : list)
            ids.append(p.projectId);
        journal = BatchJournal::begin(*kind, ids, journalDetail);
    }
    SlicedWork::Plan plan{
        list.size(),
        [list, step, kept, journal](qsizetype i) {
            const bool stepped = kept([&] { step(list.at(i)); });
            // A project whose step was refused is not marked done.
            if (stepped)
                BatchJournal::done(journal, list.at(i).projectId, false);
            return stepped;
        },
        nullptr,
        // The finish runs also after a refused write, when the store may
        // still refuse what it writes (a count, a start).
        [this, finished, kept, journal](qsizetype done, bool) {
            BatchJournal::end(journal);
            reloadProjects();
            if (finished)
                kept([&] { finished(done); });
        },
        // Each slice's steps, in one write where asked; then the journal's
        // file takes the slice's projects, before the main thread lets go.
        [kept, journal, perSlice = writes == Writes::oneWritePerSlice](const std::function<void()>& steps) {
            // With one write per slice, a refusal applies to the whole slice and is returned as
            // false. Otherwise each step does its own writing and this stays true, as refusals are
            // then caught step by step.
            bool keptAll = true;
            if (perSlice)
                keptAll = kept([&] { ObjectStore::write([&](WriteTxn&) { steps(); }); });
            else
                steps();
            BatchJournal::flush(journal);
            return keptAll;
        }};
    runSliced(title(work), std::move(plan));
}

// Wraps the plan's progress and finish before starting it, so the sliced and the direct way both
// reload the list and clean up alike.
void GlobalViewModel::runSliced(const QString& title, SlicedWork::Plan plan) {
    // Many go a slice at a time, with their progress and a Cancel that
    // works: the window stays live, the list is read again once a slice, and
    // what was done before a cancel stays done. A few go at once, through
    // the same steps and the same finish.
    const bool sliced = plan.count > kProjectsAtOnce;
    // The Cancel callback and the finish are made before the work exists, so they share this box,
    // which is filled after the start. The pointer is weak so that they do not keep the work
    // alive.
    auto run = std::make_shared<std::weak_ptr<SlicedWork>>();
    std::shared_ptr<WorkProgress> progress;
    if (sliced)
        progress = m_services.port.showWorkProgress(title, plan.count, [run] {
            if (const auto running = run->lock())
                running->cancel();
        });
    plan.progress = [this, progress](qsizetype done) {
        reloadProjects();
        if (progress)
            progress->update(done);
    };
    plan.finished = [this, progress, run, finished = std::move(plan.finished)](qsizetype done, bool cancelled) mutable {
        progress.reset();
        // Lets go of the held work only if it is still this one. In a direct run the box is empty,
        // and the first test keeps an empty m_bulkWork from matching it.
        if (m_bulkWork && m_bulkWork == run->lock())
            m_bulkWork.reset();
        if (finished)
            finished(done, cancelled);
    };
    if (!sliced) {
        SlicedWork::runNow(std::move(plan));
        return;
    }
    m_bulkWork = SlicedWork::start(this, std::move(plan));
    *run = m_bulkWork;
}

// The order matters: the projectDeleting hook hears of it while the project is still whole, then
// the run is taken away, the records are marked, and only then do the folder and the bookmark go.
void GlobalViewModel::deleteProject(const RProject& requested, bool reload) {
    if (projectDeleting)
        projectDeleting(requested.projectId);
    interruptRun(requested.projectId);
    const RProject p = ObjectStore::object<RProject>(requested.projectId).value_or(requested);
    // Everything of the project in one commit (one announcement to the views).
    ObjectStore::write([&](WriteTxn& t) {
        markAll<RSubtitle>(byProjectId(p.projectId), SubtitleState::deleted);
        markAll<REditorHistory>(byProjectId(p.projectId), RBaseState::deleted);
        markAll<RChunk>(byProjectId(p.projectId), RChunkState::deleted);
        markAll<RTask>(byProject(p.projectId), TaskState::deleted);
        markAll<RMediaFormat>(byProjectId(p.projectId), RStreamState::deleted);
        markAll<RChapter>(byProjectId(p.projectId), RChapterState::deleted);
        t.modify<RProject>(p.projectId, [](RProject& stored) { stored.state = ProjectState::deleted; });
    });
    // Comes after the commit: a refused write throws before this, leaving the files beside records
    // that still stand.
    const QString folder = projectFolderPath(p.projectId);
    if (QFileInfo(folder).isDir())
        QDir(folder).removeRecursively();
    if (p.fileKind != ProjectFileKind::stream) {
        // The bookmark belongs to the file, which several projects can share. With two projects on
        // one file, deleting the first counts 1 and keeps it; deleting the second counts 0 and
        // removes it.
        const qint64 others =
            ObjectStore::count<RProject>(Query()
                                             .where(QStringLiteral("fileUrl"), p.fileUrl)
                                             .where(QStringLiteral("projectId"), Query::Op::ne, p.projectId)
                                             .where(QStringLiteral("state"), Query::Op::ne, ProjectState::deleted));
        if (others > 0) {
            LogMan::app().trace(QStringLiteral("still has project contain bookmark ") + QString::number(others) +
                                QStringLiteral(" file:") + p.fileUrl);
        } else if (m_services.fileBook.removeURL(p.fileUrl)) {
            LogMan::app().trace(QStringLiteral("remove project file bookmark success"));
        } else {
            LogMan::app().error(QStringLiteral("remove project file bookmark failed"));
        }
    }
    // p was read before the write, so the hook still sees the group the project was in.
    if (p.group.key() && projectLeftGroup)
        projectLeftGroup(p);
    if (reload)
        reloadProjects();
}

// Starts a range run and passes done its task, or none when the run did not start or was stopped.
void GlobalViewModel::startSubTask(const RProject& project, std::function<void(const std::optional<RTask>&)> done) {
    auto once = std::make_shared<std::function<void(const std::optional<RTask>&)>>(std::move(done));
    // The function is taken out before it is called, so whichever of the paths below comes first
    // wins and later calls find nothing.
    const auto finish = [once](const std::optional<RTask>& task) {
        if (auto fn = std::exchange(*once, {}))
            fn(task);
    };
    // Kept to tell a new run from one that was already in the map for this project.
    const auto before = runningProjectMap.value(project.projectId);
    startProject(project, true, finish);
    const auto run = runningProjectMap.value(project.projectId);
    // No entry, or the same one as before, means no new run began; none is then delivered in a
    // later turn, after the caller has returned.
    if (!run || run == before) {
        // The range did not start (no model, or it failed at once).
        m_services.clock.after(0, this, [finish] { finish(std::nullopt); });
        return;
    }
    // A range run that fails or is cancelled ends the range too.
    connect(run.get(), &ProjectViewModel::runStopped, this, [finish] { finish(std::nullopt); });
}
