// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ShellState.h"

#include "pipeline/BatchJournal.h"

#include "pipeline/GlobalViewModel.h"
#include "pipeline/PipelineServices.h"
#include "pipeline/ProjectViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/objectstore/ObjectStoreError.h"
#include "platform/objectstore/ObjectsWithKeys.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "shared/LogMan.h"
#include "shared/MFileBook.h"
#include "shared/StoreFailure.h"
#include "shell/MediaChange.h"
#include "shell/ShellPort.h"
#include "texts/Texts.h"
#include "velkkit/StringExt.h"

#include <QFileInfo>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <algorithm>

void ShellState::doMainActionToProject(const RProject& project) {
    const RProject p = ObjectStore::object<RProject>(project.projectId).value_or(project);
    LogMan::app().debug(QStringLiteral("doMainActionToProject %1 %2")
                            .arg(QLatin1String(caseName(p.fileKind)), QLatin1String(caseName(p.state))));
    if (p.fileKind == ProjectFileKind::stream) {
        QTimer::singleShot(0, this, [this, p] { m_port.openStreamProjectEditor(p); });
        return;
    }
    if (p.fileKind == ProjectFileKind::url && p.urlState != URLProjectState::downloaded) {
        // The downloader starts it, or queues it behind the download under way.
        if (m_hooks.startURLProjectDownload)
            m_hooks.startURLProjectDownload(p);
        else
            LogMan::app().info(QStringLiteral("online media download is not available: ") + p.fileName);
        return;
    }
    if (const auto task = ObjectStore::resolve(p.latestTask)) {
        if (task->state != TaskState::preProcessing)
            openProjectEditor(p, *task);
        return;
    }
    switch (p.state) {
    case ProjectState::inited:
        if (m_hooks.runImportProject)
            m_hooks.runImportProject(p);
        else if (m_global.services().prepareAddedProjects)
            m_global.services().prepareAddedProjects({p}, [] {});
        return;
    case ProjectState::queued:
        ObjectStore::write([&](WriteTxn& t) { t.modify<RProject>(p.projectId, markProjectWaitExec); });
        m_global.reloadProjects();
        return;
    case ProjectState::waitExec:
        m_global.startProject(p, true);
        return;
    default:
        return;
    }
}

void ShellState::doMainActionToProject(const QString& projectId) {
    // The record as stored now: the list's copy may predate a rename or a state change.
    for (const RProject& p : m_global.projects)
        if (p.projectId == projectId) {
            const auto stored = ObjectStore::object<RProject>(projectId);
            if (stored && stored->state != ProjectState::deleted)
                doMainActionToProject(*stored);
            return;
        }
}

void ShellState::doMainActionToSelectedProjects() {
    // The list is taken first: an action may reload the project list.
    const QList<RProject> chosen = m_global.selectedProjects();
    // Each project opens an editor (or starts its run): more than a person
    // follows at once is asked first, Cancel the default.
    if (chosen.size() > kProjectsOpenedUnasked &&
        !m_port.confirmOpening(Texts::counted("textNEditorsToOpen", chosen.size())))
        return;
    for (const RProject& p : chosen)
        doMainActionToProject(p);
}

namespace {

// Whether a project without a task may open its editor with an empty one:
// only while it waits to run (or its audio could not be extracted), and with
// a model to make the task for. The user is told why not.
bool canOpenWithEmptyTask(const RProject& project, ShellPort& port) {
    if (project.fileKind != ProjectFileKind::stream && project.state != ProjectState::waitExec &&
        project.state != ProjectState::audioExtractFail) {
        port.showFailure(QString(), Texts::textCurrentProjectStatusCan());
        return false;
    }
    if (!ProjectViewModel::hasModelChoice(project)) {
        port.showAlert(QString(), Texts::textPleaseSelectProcessMode());
        return false;
    }
    return true;
}

} // namespace

void ShellState::openProjectEditor(const RProject& project, const std::optional<RTask>& task, bool forceNew,
                                   bool separateWindow) {
    const RProject p = ObjectStore::object<RProject>(project.projectId).value_or(project);
    std::optional<RTask> chosen = task ? task : ObjectStore::resolve(p.latestTask);
    if (!chosen && !canOpenWithEmptyTask(p, m_port))
        return;
    if (!forceNew && !checkFilePermission(p))
        return;
    // Before the editor reads its rows, so that it shows their marks.
    const std::optional<QString> mediaChange = takeChangedMedia(p);
    // A project that never ran opens with an empty task, ready for rows.
    if (!chosen)
        chosen = m_global.createEmptyTaskForEditor(p);
    m_port.openProjectEditor(ObjectStore::object<RProject>(p.projectId).value_or(p), *chosen, forceNew, separateWindow);
    if (mediaChange)
        m_port.showAlert(QString(), *mediaChange);
    SettingsStore::write(SettingsKey::latest_open_project_id, std::optional<QString>(p.projectId));
}

void ShellState::openProjectFromNotification(const QString& projectId) {
    if (projectId.isEmpty())
        return;
    if (const auto project = ObjectStore::object<RProject>(projectId))
        openProjectEditor(*project);
}

namespace {

// A resolved address is only of use when a local file is still there: outside
// the sandbox the book hands every address back unchecked.
std::optional<QUrl> present(std::optional<QUrl> url) {
    if (url && url->isLocalFile() && !QFileInfo::exists(url->toLocalFile()))
        return std::nullopt;
    return url;
}

} // namespace

bool ShellState::checkFilePermission(const RProject& project) {
    const MFileBook& book = m_global.services().fileBook;
    const QString stored = project.fileUrl;
    LogMan::app().trace(QStringLiteral("check file permission: ") + stored);
    if (const auto current = present(book.restoreURL(stored))) {
        const QString now = current->toString(QUrl::FullyEncoded);
        if (now == stored)
            return true;
        ObjectStore::write(
            [&](WriteTxn& t) { t.modify<RProject>(project.projectId, [&](RProject& p) { p.fileUrl = now; }); });
        LogMan::app().trace(QStringLiteral("file moved to: ") + now);
        return true;
    }
    LogMan::app().trace(QStringLiteral("check file fail: ") + stored);
    const auto parsed = String::storedUrl(stored);
    if (!parsed || parsed->isEmpty())
        return false;
    const QUrl url = *parsed;
    if (present(book.restoreURL(url, false)))
        return true;
    FixFileItem item;
    item.url = url;
    item.type = FixFileItemType::file;
    item.from = FixFileItemFrom::project;
    item.project = fixProjectOf(project);
    m_port.openFilePermissionFix({item});
    return false;
}

std::optional<QString> ShellState::takeChangedMedia(const RProject& project) {
    const auto url = String::storedUrl(project.fileUrl);
    if (!url || !url->isLocalFile())
        return std::nullopt;
    const auto change = MediaChanges::check(project, url->toLocalFile());
    if (!change)
        return std::nullopt;
    LogMan::app().info(QStringLiteral("media changed since the project was made: %1 (%2 -> %3 bytes)")
                           .arg(url->toLocalFile())
                           .arg(change->storedSize)
                           .arg(change->size));
    try {
        const QString told = MediaChanges::take(project, *change);
        m_global.reloadProjects();
        return told;
    } catch (const ObjectStoreError& error) {
        StoreFailure::tell(error);
        return std::nullopt;
    }
}

void ShellState::batchStart() {
    const QList<RProject> selected = m_global.selectedProjects();
    if (selected.isEmpty()) {
        m_port.showAlert(QString(), Texts::textPleaseSelectRows());
        return;
    }
    QList<RProject> eligible;
    QStringList left;
    for (const RProject& p : selected) {
        // A subtitle file's project has no sound to run over: it is named
        // with the others that do not start.
        if ((p.state == ProjectState::queued || p.state == ProjectState::waitExec) &&
            !GlobalViewModel::hasNoMediaToRun(p))
            eligible.append(p);
        else
            left.append(p.fileName);
    }
    if (eligible.isEmpty()) {
        m_port.showAlert(QString(), Texts::textSelectedRowsNotContainA());
        return;
    }
    // The others are named, never passed over in silence (a project whose
    // audio is still being prepared, one that failed, one that has run).
    if (!left.isEmpty()) {
        constexpr qsizetype kNamed = 10;
        QString names = left.mid(0, kNamed).join(QStringLiteral(", "));
        if (left.size() > kNamed)
            names += QStringLiteral(", …");
        m_port.showAlert(QString(), Texts::textNotStartedNotWaitingToRun12().arg(left.size()).arg(names));
    }
    std::stable_sort(eligible.begin(), eligible.end(),
                     [](const RProject& a, const RProject& b) { return a.priority > b.priority; });
    // The projects going into the queue are one batch from their queuing to
    // the end of their runs; the queued ones leaving it are none of it.
    QStringList joining;
    for (const RProject& p : eligible)
        if (p.state != ProjectState::queued)
            joining.append(p.projectId);
    const QString journal = BatchJournal::begin(BatchKind::transcription, joining);
    // Many are queued a slice at a time, each slice in one write; the first
    // starts once all are, unless its own queuing was refused.
    m_global.runOverProjects(
        GlobalViewModel::BulkWork::queuing, eligible,
        [](const RProject& p) {
            ObjectStore::write([&](WriteTxn& t) {
                t.modify<RProject>(p.projectId, [](RProject& stored) {
                    stored.state = stored.state == ProjectState::queued ? ProjectState::waitExec : ProjectState::queued;
                });
            });
        },
        [self = QPointer<ShellState>(this), first = eligible.first(), journal](qsizetype queued) {
            if (!self) {
                BatchJournal::end(journal);
                return;
            }
            self->m_global.followBatch(journal, [](const RProject& p) {
                return p.state == ProjectState::queued || p.state == ProjectState::running ||
                       p.state == ProjectState::audioLangDetecting;
            });
            if (queued > 0 && self->m_global.runningProjectMap.isEmpty())
                self->m_global.startProject(first, true);
        },
        GlobalViewModel::Writes::oneWritePerSlice);
}

bool ShellState::isInRunQueue(const QList<RProject>& projects) const {
    QStringList ids;
    ids.reserve(projects.size());
    for (const RProject& p : projects)
        ids.append(p.projectId);
    return isInRunQueue(ids);
}

bool ShellState::isInRunQueue(const QStringList& projectIds) const {
    // The list as last read: it is read again after every change of states.
    QSet<QString> ids;
    for (const QString& id : projectIds) {
        if (m_global.runningProjectMap.contains(id))
            return true;
        ids.insert(id);
    }
    return std::any_of(m_global.projects.cbegin(), m_global.projects.cend(), [&ids](const RProject& p) {
        return p.state == ProjectState::queued && ids.contains(p.projectId);
    });
}

void ShellState::leaveRunQueue(const QList<RProject>& projects) {
    QStringList waiting;
    QList<RProject> running;
    QStringList others;
    for (const RProject& p : projects) {
        if (m_global.runningProjectMap.contains(p.projectId))
            running.append(p);
        else
            others.append(p.projectId);
    }
    // The queued ones as stored now, some hundred to a query (a selection
    // can hold thousands), with only their state read: leaving changes
    // nothing else, and only what it changes is written.
    constexpr qsizetype kKeysAtOnce = 500;
    QList<RProject> queued;
    for (qsizetype at = 0; at < others.size(); at += kKeysAtOnce)
        queued += ObjectStore::objectsWithFields<RProject>(
            {QStringLiteral("state")},
            Query()
                .where(QStringLiteral("projectId"), Query::Op::in, others.mid(at, kKeysAtOnce))
                .where(QStringLiteral("state"), ProjectState::queued));
    for (const RProject& p : std::as_const(queued))
        waiting.append(p.projectId);
    if (!queued.isEmpty()) {
        try {
            // All in one commit: one announcement to the views however many.
            ObjectStore::write([&](WriteTxn& t) {
                for (const RProject& stored : std::as_const(queued)) {
                    RProject left = stored;
                    markProjectWaitExec(left);
                    t.updateChanged(stored, left);
                }
            });
        } catch (const ObjectStoreError& error) {
            StoreFailure::tell(error);
            return;
        }
    }
    for (const RProject& p : running)
        interruptSubTask(p);
    m_global.reloadProjects();
    showToast(QStringLiteral("✅ ") +
              Texts::counted("textNProjectsLeftTheRunQueue", int(waiting.size() + running.size())));
}
