// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/MonitorFolderGlobalViewModel.h"

#include "data/PresetSettings.h"
#include "data/RProjectPreset.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/objectstore/ObjectStoreError.h"
#include "shared/LogMan.h"
#include "shared/MFileBook.h"
#include "shared/StoreFailure.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/NumberText.h"
#include "velkkit/StringExt.h"
#include "velkkit/UIDKit.h"
#include "watch/MonitorFolderViewModel.h"
#include "watch/WatchPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

#include <algorithm>

#include <sys/stat.h>

#include <utility>

// Starts the shared watch thread and loads the rows, but watches nothing until startMonitors() or
// setMonitor() is called. The file book and the log are kept by reference and must outlive this
// object.
MonitorFolderGlobalViewModel::MonitorFolderGlobalViewModel(const MFileBook& fileBook, MonitorFolderViewModel& log,
                                                           MonitorFolderPort port, AddProjects addProjects,
                                                           QObject* parent)
    : QObject(parent), m_fileBook(fileBook), m_log(log), m_port(std::move(port)),
      m_addProjects(std::move(addProjects)) {
    m_thread.setObjectName(QStringLiteral("FolderMonitorThread"));
    m_thread.start();
    reloadMonitorFolders();
}

MonitorFolderGlobalViewModel::~MonitorFolderGlobalViewModel() {
    // The runners go first, while the thread still runs its event loop: deleteRunner() blocks
    // until that loop has deleted the runner, and after quit() it would wait for good. The thread
    // is then joined, since a QThread must not be destroyed while running.
    for (Handler& handler : m_handlers)
        deleteRunner(handler.runner);
    m_handlers.clear();
    m_thread.quit();
    m_thread.wait();
}

QList<RMonitorFolder> MonitorFolderGlobalViewModel::fetchActiveMonitorFolders() {
    // "Active" means not deleted. Rows whose switch is off are included, so callers that care
    // about the switch test `enable` themselves.
    return ObjectStore::objects<RMonitorFolder>(Query().where(QStringLiteral("state"), MonitorFolderState::active));
}

void MonitorFolderGlobalViewModel::reloadMonitorFolders() {
    m_monitorFolders = fetchActiveMonitorFolders();
    emit changed();
}

void MonitorFolderGlobalViewModel::setSelectionMonitorFolder(const std::optional<QString>& folderId) {
    if (m_selection == folderId)
        return;
    // The id is not checked against the list; selectedMonitorFolder() gives nothing for an id that
    // has no row there.
    m_selection = folderId;
    emit changed();
}

std::optional<RMonitorFolder> MonitorFolderGlobalViewModel::selectedMonitorFolder() const {
    if (!m_selection)
        return std::nullopt;
    for (const RMonitorFolder& f : m_monitorFolders)
        if (f.folderId == *m_selection)
            return f;
    return std::nullopt;
}

void MonitorFolderGlobalViewModel::setShowFolderMonitorPopupConf(bool show) {
    if (m_isShowPopup == show)
        return;
    m_isShowPopup = show;
    emit changed();
}

std::optional<RMonitorFolder> MonitorFolderGlobalViewModel::folder(const QString& folderId) const {
    // Reads the store and not the cached list, so it sees the latest values, and it finds a row
    // marked deleted as well, which lets stopMonitor() still show that row's path.
    return ObjectStore::object<RMonitorFolder>(folderId);
}

// ---- Adding, re-pointing, deleting ---------------------------------------------------

QString MonitorFolderGlobalViewModel::samePath(const QString& path) {
    const QFileInfo info(path);
    // Resolves links and "..", but is empty for a path that does not exist. The cleaned absolute
    // path then stands in, so a folder that is away can still be compared.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

MonitorFolderGlobalViewModel::Overlap MonitorFolderGlobalViewModel::overlapOf(const QString& folder,
                                                                              const QString& other) {
    const QString a = samePath(folder);
    const QString b = samePath(other);
    if (a == b)
        return Overlap::same;
    const auto within = [](const QString& inner, const QString& outer) {
        // The separator keeps neighbours apart: "/a/Inbox" does not start with "/a/In/". The root
        // already ends with one, and a second slash would make "//", which no cleaned path starts
        // with.
        return inner.startsWith(outer.endsWith(u'/') ? outer : outer + u'/');
    };
    if (within(a, b))
        return Overlap::inside;
    if (within(b, a))
        return Overlap::around;
    return Overlap::none;
}

QString MonitorFolderGlobalViewModel::overlapRefusal(Overlap overlap, const QString& watchedShown) {
    switch (overlap) {
    case Overlap::inside:
        return Texts::textThisFolderLiesInsideAFolderWatchedAlready1().arg(watchedShown);
    case Overlap::around:
        return Texts::textThisFolderHoldsAFolderWatchedAlready1().arg(watchedShown);
    // `none` shares the text of `same` only to complete the switch; both callers in this class
    // filter it out first.
    case Overlap::same:
    case Overlap::none:
        break;
    }
    return Texts::textThisFolderIsWatchedAlready1().arg(watchedShown);
}

std::optional<std::pair<RMonitorFolder, MonitorFolderGlobalViewModel::Overlap>>
MonitorFolderGlobalViewModel::folderWatching(const QString& path, const QString& except) const {
    // Holds the first row that lies inside or around the path while the search goes on for an
    // exact match, which is returned at once. Rows switched off are compared too, because they
    // could be switched on later.
    std::optional<std::pair<RMonitorFolder, Overlap>> found;
    for (const RMonitorFolder& f : fetchActiveMonitorFolders()) {
        // The row being re-pointed is left out, so it can move to a folder inside or around its
        // own present one.
        if (f.folderId == except)
            continue;
        const QString local = WatchPaths::localPath(f.folderUrl);
        if (local.isEmpty())
            continue;
        const Overlap overlap = overlapOf(path, local);
        // The same folder first: it is the row to choose.
        if (overlap == Overlap::same)
            return std::pair{f, overlap};
        if (overlap != Overlap::none && !found)
            found = std::pair{f, overlap};
    }
    return found;
}

std::optional<QString> MonitorFolderGlobalViewModel::chooseBookmarkedFolder(const QString& except) {
    // Each port callback may be unset. Without a chooser this acts like a cancelled dialog.
    const auto chosen = m_port.chooseFolder ? m_port.chooseFolder() : std::nullopt;
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    // One folder is one watch, however its path is written (a trailing
    // slash, "..", a link to it), and a folder inside or around a watched
    // one is refused alike: each file of both would become two projects.
    if (const auto watching = folderWatching(*chosen, except)) {
        // Selects the row that stands in the way, so that the person sees which watch the refusal
        // is about.
        setSelectionMonitorFolder(watching->first.folderId);
        if (m_port.showAlert)
            m_port.showAlert(overlapRefusal(watching->second, WatchPaths::displayPath(watching->first.folderUrl)));
        return std::nullopt;
    }
    // The resolved path is what gets bookmarked and stored, not the spelling that was chosen.
    const QUrl url = QUrl::fromLocalFile(samePath(*chosen));
    if (!m_fileBook.saveURL(url, QStringLiteral("selectMonitorFolder"))) {
        if (m_port.showFailure)
            m_port.showFailure(Texts::textCantGetFileAccessPermission());
        return std::nullopt;
    }
    return url.toString(QUrl::FullyEncoded);
}

void MonitorFolderGlobalViewModel::selectMonitorFolder() {
    const auto address = chooseBookmarkedFolder();
    if (!address)
        return;
    // The new row gets the first active preset by createTime, or none when there is no active
    // preset. No watch is started here; that is left to setFolderEnabled() or startMonitors().
    const auto preset = ObjectStore::first<RProjectPreset>(
        Query().where(QStringLiteral("state"), PresetState::active).orderBy(QStringLiteral("createTime")));
    RMonitorFolder made;
    made.folderId = UIDKit::dateId();
    made.folderUrl = *address;
    if (preset)
        made.preset = Link<RProjectPreset>::to(*preset);
    ObjectStore::write([&](WriteTxn& t) { t.add(made); });
    LogMan::app().info(QStringLiteral("added new monitor folder with preset: ") +
                       (preset ? preset->presetName : QStringLiteral("None")));
    reloadMonitorFolders();
}

void MonitorFolderGlobalViewModel::changeMonitorFolder(const QString& folderId) {
    const auto address = chooseBookmarkedFolder(folderId);
    if (!address)
        return;
    // Read inside the write, so it is the switch's state as stored with the new address; it stays
    // false if the record is not found.
    bool enabled = false;
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RMonitorFolder>(folderId, [&](RMonitorFolder& f) {
            f.folderUrl = *address;
            enabled = f.enable;
        });
    });
    reloadMonitorFolders();
    if (enabled)
        setMonitor(folderId, true);
}

void MonitorFolderGlobalViewModel::deleteSelectedMonitorFolder() {
    // A copy of the row, so its id and address remain usable after the selection is reset and the
    // list reloaded.
    const auto selected = selectedMonitorFolder();
    if (!selected)
        return;
    // A port without confirmDelete deletes without a question.
    if (m_port.confirmDelete && !m_port.confirmDelete(Texts::textDelete1().arg(WatchPaths::displayPath(selected->folderUrl))))
        return;
    ObjectStore::write([&](WriteTxn& t) {
        // The record stays in the store with a new state, so it leaves the list, while
        // stopMonitor() below can still read its address.
        t.modify<RMonitorFolder>(selected->folderId, [](RMonitorFolder& f) { f.state = MonitorFolderState::deleted; });
    });
    stopMonitor(selected->folderId, false);
    m_selection.reset();
    reloadMonitorFolders();
}

// ---- Starting and stopping ---------------------------------------------------------------

void MonitorFolderGlobalViewModel::startMonitors(bool on) {
    // Loops over a freshly fetched list and not m_monitorFolders, because setMonitor() may reload
    // that member while the loop is running.
    for (const RMonitorFolder& f : fetchActiveMonitorFolders())
        if (f.enable)
            setMonitor(f.folderId, on);
}

void MonitorFolderGlobalViewModel::setFolderEnabled(const QString& folderId, bool enable) {
    const auto stored = folder(folderId);
    if (!stored)
        return;
    // Only the write depends on a difference. setMonitor() runs in any case, so asking for "on"
    // again restarts the watch.
    if (stored->enable != enable) {
        try {
            ObjectStore::write([&](WriteTxn& t) {
                t.modify<RMonitorFolder>(folderId, [enable](RMonitorFolder& f) { f.enable = enable; });
            });
        } catch (const ObjectStoreError& error) {
            // The switch shows what is stored again, and the folder stays as it was.
            StoreFailure::tell(error);
            reloadMonitorFolders();
            return;
        }
    }
    reloadMonitorFolders();
    setMonitor(folderId, enable);
}

// Switching on is always a restart: the old runner is stopped, the address is resolved, overlaps
// with running folders are checked, and only then is a new runner made. The steps before that
// return early and leave the folder without a runner.
void MonitorFolderGlobalViewModel::setMonitor(const QString& folderId, bool enable) {
    if (!enable) {
        stopMonitor(folderId, false);
        return;
    }
    // Quiet, because a folder that was not running is the normal case here and needs no "not
    // active" line.
    stopMonitor(folderId, true);
    const auto stored = folder(folderId);
    if (!stored)
        return;
    const auto resolved = m_fileBook.restoreURL(stored->folderUrl);
    // An address that cannot be restored or is not a local file leaves the path empty, which ends
    // the start below.
    const QString path = resolved && resolved->isLocalFile() ? QDir::cleanPath(resolved->toLocalFile()) : QString();
    if (path.isEmpty()) {
        // `enable` stays on: the next launch tries again.
        stopMonitor(folderId, false);
        return;
    }
    const QString shown = WatchPaths::displayPath(stored->folderUrl);
    // A second row of a folder already watched, or of one inside or around
    // it (added by an earlier version), is switched off: each of its files
    // would become two projects.
    for (auto it = m_handlers.cbegin(); it != m_handlers.cend(); ++it) {
        const Overlap overlap = it.key() == folderId ? Overlap::none : overlapOf(path, it->path);
        if (overlap == Overlap::none)
            continue;
        const auto running = folder(it.key());
        // Names the folder that keeps running. Its handler's path is used when its record cannot
        // be read.
        const QString told = overlapRefusal(overlap, running ? WatchPaths::displayPath(running->folderUrl)
                                                             : WatchPaths::displayPath(it->path));
        m_log.addLog(QStringLiteral("⚠️ ") + told);
        try {
            ObjectStore::write(
                [&](WriteTxn& t) { t.modify<RMonitorFolder>(folderId, [](RMonitorFolder& f) { f.enable = false; }); });
        } catch (const ObjectStoreError& error) {
            // The refusal is still shown and the folder still not started when the switch could
            // not be stored.
            StoreFailure::tell(error);
        }
        reloadMonitorFolders();
        if (m_port.showAlert)
            m_port.showAlert(told);
        return;
    }
    // The result only goes into the application log; the runner is started with either answer and
    // reports its own failures through startFailed and rootUnavailable.
    const bool access = SecurityScopedAccess::start(*resolved);
    m_log.addLog(QStringLiteral("🚀 ") + shown + QStringLiteral(" monitor started"));
    LogMan::app().info(QStringLiteral("access scope: ") + (access ? QStringLiteral("true") : QStringLiteral("false")) +
                       QStringLiteral(" -> ") + resolved->toString());

    // Made without a parent, since a QObject with a parent cannot be moved to another thread. It
    // belongs to m_handlers and is freed through deleteRunner().
    auto* runner = new MonitorFolderRunner(folderId, path, &m_log, runnerOptions);
    runner->moveToThread(&m_thread);
    // The signals are connected before start() is queued, so none is missed. They come from the
    // watch thread and are queued to run on this object's thread, where the handlers, batches and
    // maps are used without locks.
    connect(runner, &MonitorFolderRunner::filesReady, this, &MonitorFolderGlobalViewModel::addMonitoredFiles,
            Qt::QueuedConnection);
    connect(runner, &MonitorFolderRunner::filesChanged, this, &MonitorFolderGlobalViewModel::onFilesChanged,
            Qt::QueuedConnection);
    connect(runner, &MonitorFolderRunner::rootUnavailable, this, &MonitorFolderGlobalViewModel::onRootUnavailable,
            Qt::QueuedConnection);
    connect(runner, &MonitorFolderRunner::startFailed, this, &MonitorFolderGlobalViewModel::onStartFailed,
            Qt::QueuedConnection);
    connect(runner, &MonitorFolderRunner::rootReturned, this, &MonitorFolderGlobalViewModel::onRootReturned,
            Qt::QueuedConnection);
    // start() runs on the watch thread. Its answers wait in this thread's event queue until this
    // method has returned, so the slots, which look for a handler, find the one inserted next.
    QMetaObject::invokeMethod(runner, &MonitorFolderRunner::start, Qt::QueuedConnection);
    m_handlers.insert(folderId, Handler{runner, path, *resolved});
    // Needs the handler just inserted, through which it finds the runner. Its request is queued
    // behind start().
    lookAtFilesChangedWhileUnwatched(folderId, path);
    emit changed();
}

void MonitorFolderGlobalViewModel::deleteRunner(MonitorFolderRunner* runner) {
    // The blocking call below must come from a thread other than the watch thread; made from
    // there, it would wait for itself.
    if (!runner)
        return;
    disconnect(runner, nullptr, this, nullptr);
    // Deleted on its own thread, after whatever it is doing now; what it
    // sends meanwhile no longer reaches this object.
    QMetaObject::invokeMethod(
        runner, [runner] { delete runner; }, Qt::BlockingQueuedConnection);
}

void MonitorFolderGlobalViewModel::stopMonitor(const QString& folderId, bool quiet) {
    const auto stored = folder(folderId);
    const QString shown = stored ? WatchPaths::displayPath(stored->folderUrl) : folderId;
    QString path;
    if (auto it = m_handlers.find(folderId); it != m_handlers.end()) {
        // The path the runner was started with is preferred, because changeMonitorFolder() has
        // already written the new address to the record by now, while the waiting files still lie
        // under the old one.
        path = it->path;
        deleteRunner(it->runner);
        m_handlers.erase(it);
        // Also silences the delayed alert of onRootUnavailable(), which looks for this entry when
        // its timer fires.
        m_away.remove(folderId);
        m_log.addLog(QStringLiteral("🚫 ") + shown + QStringLiteral(" monitor stopped"));
    } else if (!quiet) {
        m_log.addLog(QStringLiteral("⚠️ ") + shown + QStringLiteral(" monitor not active"));
    }
    // With no runner there is no started path, so the record's address serves to recognise the
    // waiting files.
    if (path.isEmpty() && stored)
        path = WatchPaths::localPath(stored->folderUrl);
    cancelWaitingFiles(folderId, path);
    // With the remembered projects and identities gone, followRename() cannot match a file renamed
    // before the next start, and such a file counts as new.
    m_projectsOfFile.remove(folderId);
    m_identityOfFile.remove(folderId);
    emit changed();
}

void MonitorFolderGlobalViewModel::onRootUnavailable(const QString& folderId) {
    // Ignores a folder stopped in the meantime, and further reports while it is already marked
    // away, so one absence gives one log line.
    if (!m_handlers.contains(folderId) || m_away.contains(folderId))
        return;
    m_away.insert(folderId);
    const auto stored = folder(folderId);
    const QString shown = stored ? WatchPaths::displayPath(stored->folderUrl) : folderId;
    m_log.addLog(QStringLiteral("⚠️ ") + shown + QStringLiteral(" is gone or cannot be read"));
    emit changed();
    // Told once, if it is still away after two looks for it (a folder
    // removed and made again at once is no news); the switch stays on, the
    // row says it is not watched.
    QTimer::singleShot(2 * runnerOptions.monitor.pollInterval, this, [this, folderId, shown] {
        if (m_away.contains(folderId) && m_port.showAlert)
            m_port.showAlert(Texts::textTheWatchedFolder1IsGoneItIsWatchedAgainAsSoo().arg(shown));
    });
}

void MonitorFolderGlobalViewModel::onStartFailed(const QString& folderId) {
    if (!m_handlers.contains(folderId) || m_away.contains(folderId))
        return;
    // Uses the same mark as a vanished folder, so onRootReturned() clears it alike, but without a
    // delayed alert: a failed start is only logged.
    m_away.insert(folderId);
    const auto stored = folder(folderId);
    m_log.addLog(QStringLiteral("⚠️ ") + (stored ? WatchPaths::displayPath(stored->folderUrl) : folderId) +
                 QStringLiteral(" monitor not active"));
    emit changed();
}

void MonitorFolderGlobalViewModel::onRootReturned(const QString& folderId) {
    // remove() tells whether the folder was marked away, so a return that follows no reported
    // absence gives no notification.
    if (!m_away.remove(folderId))
        return;
    const auto stored = folder(folderId);
    const QString shown = stored ? WatchPaths::displayPath(stored->folderUrl) : folderId;
    emit changed();
    if (m_port.postNotification)
        m_port.postNotification(Texts::textTheWatchedFolder1IsBackAndWatchedAgain().arg(shown));
}

MonitorFolderRunner* MonitorFolderGlobalViewModel::runnerOf(const QString& folderId) const {
    const auto it = m_handlers.constFind(folderId);
    return it == m_handlers.cend() ? nullptr : it->runner.data();
}

// ---- Opening folders ------------------------------------------------------------------------

void MonitorFolderGlobalViewModel::revealMonitorFolder(const QString& folderId) {
    const auto stored = folder(folderId);
    if (!stored || stored->folderUrl.isEmpty()) {
        LogMan::app().warn(QStringLiteral("selected monitor folder has empty URL"));
        return;
    }
    const QString path = WatchPaths::localPath(stored->folderUrl);
    if (path.isEmpty()) {
        LogMan::app().warn(QStringLiteral("invalid folder URL: ") + stored->folderUrl);
        return;
    }
    // Opens the watched folder itself, whether or not it is being watched at the moment.
    if (m_port.openFolder)
        m_port.openFolder(path);
}

// Opens the automatic export folder of the row's preset, not the watched folder, which is
// revealMonitorFolder()'s task. Without a live preset nothing happens.
void MonitorFolderGlobalViewModel::openMonitorFolder(const QString& folderId) {
    const auto stored = folder(folderId);
    const auto preset = stored ? livePreset(stored->preset) : std::nullopt;
    if (!preset)
        return;
    const QString path = WatchPaths::localPath(preset->autoExportFolder);
    if (path.isEmpty()) {
        LogMan::app().warn(QStringLiteral("Invalid folder URL: ") + preset->autoExportFolder);
        return;
    }
    const auto resolved = m_fileBook.restoreURL(QUrl::fromLocalFile(path), false);
    // Unlike setMonitor(), refused access ends the action here with a message.
    if (!resolved || !SecurityScopedAccess::start(*resolved)) {
        if (m_port.showFailure)
            m_port.showFailure(Texts::textCantGetFileAccessPermission());
        return;
    }
    if (m_port.openFolder)
        m_port.openFolder(resolved->toLocalFile());
}

// ---- Hand-over ---------------------------------------------------------------------------

qsizetype MonitorFolderGlobalViewModel::waitingFiles() const {
    // Counts only files still queued; those of a slice already taken out are no longer in their
    // batch.
    qsizetype n = 0;
    for (const Batch& b : m_batches)
        n += b.files.size();
    return n;
}

void MonitorFolderGlobalViewModel::addMonitoredFiles(const QString& folderId, const QStringList& files) {
    // Files reported by a runner whose folder has since been stopped have no handler any more and
    // are dropped here.
    if (files.isEmpty() || !m_handlers.contains(folderId))
        return;
    m_batches.append(Batch{folderId, files, {}, {}});
    scheduleHandOver();
}

// Drops the folder's files that have not been handed over yet; projects already made from a batch
// stay. An empty path cancels all the files waiting for this folder.
void MonitorFolderGlobalViewModel::cancelWaitingFiles(const QString& folderId, const QString& path) {
    // By the folder's path with its separator: stopping "In" leaves "Inbox" alone.
    const QString prefix = path.isEmpty() ? QString() : QDir::cleanPath(path) + u'/';
    for (Batch& batch : m_batches) {
        if (batch.folderId != folderId)
            continue;
        QStringList kept;
        for (const QString& file : std::as_const(batch.files)) {
            if (prefix.isEmpty() || file.startsWith(prefix))
                m_log.addLog(QStringLiteral("🔄 cancelled waiting file: ") + WatchPaths::fileName(file));
            else
                kept.append(file);
        }
        batch.files = kept;
    }
    // A batch cut short still counts what it has made.
    for (qsizetype i = 0; i < m_batches.size();) {
        if (m_batches[i].files.isEmpty()) {
            // Taken out of the list before it is finished, because finishBatch() emits signals.
            // The index stays where it is, since the next batch has moved into this place.
            Batch done = m_batches.takeAt(i);
            finishBatch(done);
        } else {
            ++i;
        }
    }
}

void MonitorFolderGlobalViewModel::scheduleHandOver() {
    // Only one hand-over is queued at a time, however many batches arrive. The zero timer lets the
    // event loop run between slices, so a large batch does not hold up the window.
    if (m_handOverQueued || m_batches.isEmpty())
        return;
    m_handOverQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_handOverQueued = false;
        handOverSlice_();
    });
}

// Takes one slice from the oldest batch, sorts out files that are gone or merely renamed, makes
// projects from the rest and queues the next slice. A store that refuses the write sends the slice
// to keepWaitingForStore() instead.
void MonitorFolderGlobalViewModel::handOverSlice_() {
    if (m_batches.isEmpty())
        return;
    // A reference into m_batches, valid only while no batch is added or removed; it must not be
    // used after takeFirst() below.
    Batch& batch = m_batches.front();
    // At least one file is taken, so the queue always moves on. A batch of 250 with a slice of 100
    // goes as 100, 100 and 50.
    const QStringList slice = batch.files.mid(0, std::max<qsizetype>(1, handOverSlice));
    batch.files.remove(0, slice.size());

    QList<QUrl> usable;
    QStringList renamed;
    for (const QString& path : slice) {
        const QFileInfo info(path);
        // Checked again now, because the file may have been removed while it waited in the queue.
        if (!info.isFile() || !info.isReadable()) {
            m_log.addLog(QStringLiteral("❌ gone or unreadable, not added: ") + WatchPaths::fileName(path));
            continue;
        }
        // A renamed file keeps its project and is left out of the files to add.
        if (followRename(batch.folderId, path, renamed))
            continue;
        usable.append(QUrl::fromLocalFile(path));
    }
    if (!renamed.isEmpty() && m_port.postNotification)
        m_port.postNotification(Texts::textRenamedInAWatchedFolderItsProjectFollowsIt1().arg(renamed.join(u", ")));
    // The folder's preset is read anew for each slice, so a change of preset applies to the files
    // still waiting.
    RProjectApppendParam param;
    param.isFromMonitor = true;
    if (const auto stored = folder(batch.folderId))
        if (const auto preset = livePreset(stored->preset))
            param.preset = *preset;
    // The files one by one after a refusal: what each meets is told with the others.
    std::optional<AddedFilesAlerts::Scope> together;
    if (addedFileAlerts)
        together.emplace(*addedFileAlerts);
    auto add = [&](const QList<QUrl>& files) {
        const QList<RProject> made = m_addProjects ? m_addProjects(files, param) : QList<RProject>();
        QHash<QString, QStringList>& projectsOfFile = m_projectsOfFile[batch.folderId];
        // Projects are matched to files by position, so m_addProjects has to return them in the
        // order of the files. The double bound covers a shorter or longer answer.
        for (qsizetype i = 0; i < made.size() && i < files.size(); ++i) {
            projectsOfFile[files.at(i).toLocalFile()].append(made.at(i).projectId);
            if (const auto identity = identityOf(files.at(i).toLocalFile()))
                m_identityOfFile[batch.folderId].insert(files.at(i).toLocalFile(), *identity);
            batch.made.append(made.at(i));
            batch.madeNames.append(WatchPaths::fileName(files.at(i).toLocalFile()));
        }
        // Zero tells the caller that the list was refused as a whole.
        return made.size();
    };
    auto refused = [this](const QUrl& file) {
        m_log.addLog(QStringLiteral("⚠️ refused by project creation: ") + WatchPaths::fileName(file.toLocalFile()));
    };
    try {
        // With five files and one bad, the first call makes nothing; five single calls then make
        // four projects and log one refusal. A lone file is not tried twice, since the second call
        // would be the same.
        if (!usable.isEmpty() && add(usable) == 0) {
            if (usable.size() == 1) {
                refused(usable.first());
            } else {
                // Project creation refuses a whole list for one bad file: the others go one by one.
                for (const QUrl& file : std::as_const(usable))
                    if (add({file}) == 0)
                        refused(file);
            }
        }
    } catch (const ObjectStoreError& error) {
        // Only a failed SQL write is waited out; errors of another kind go on to the caller.
        if (error.kind() != ObjectStoreError::Kind::sqlFailed)
            throw;
        keepWaitingForStore(batch, usable, error);
        return;
    }
    // Reached only when project creation did not throw, so the store takes writes again. Files
    // that had been announced as waiting get a closing log line and are struck from that list.
    if (m_waitingForStore) {
        m_waitingForStore = false;
        for (const QUrl& file : std::as_const(usable))
            if (m_toldWaiting.removeAll(file.toLocalFile()) > 0)
                m_log.addLog(QStringLiteral("✅ added once the store took changes again: ") +
                             WatchPaths::fileName(file.toLocalFile()));
    }

    if (batch.files.isEmpty()) {
        // Moved out of the queue first, so that nothing set off by finishBatch() can find the
        // finished batch there.
        Batch done = m_batches.takeFirst();
        finishBatch(done);
    }
    scheduleHandOver();
}

std::optional<MonitorFolderGlobalViewModel::FileIdentity>
MonitorFolderGlobalViewModel::identityOf(const QString& path) {
    // stat() follows links, so the identity is that of the file linked to. Size and modification
    // time are compared along with device and inode, because a file system may give a deleted
    // file's inode to a new file.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    // The time is one count of nanoseconds: 12 s and 5 ns give 12000000005.
    return FileIdentity{quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size),
                        qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

// Takes a new path for a rename when a remembered file has the same identity and its old path no
// longer exists. Returns true when its projects were pointed at the new path; with false the
// caller adds the file as new.
bool MonitorFolderGlobalViewModel::followRename(const QString& folderId, const QString& path, QStringList& told) {
    QHash<QString, FileIdentity>& identities = m_identityOfFile[folderId];
    const auto identity = identityOf(path);
    if (!identity)
        return false;
    QString before;
    // The old path must be gone: if it still exists, as with a hard link, the file has a second
    // name and was not renamed.
    for (auto it = identities.cbegin(); it != identities.cend(); ++it)
        if (it.key() != path && it.value() == *identity && !QFileInfo::exists(it.key())) {
            before = it.key();
            break;
        }
    if (before.isEmpty())
        return false;
    QHash<QString, QStringList>& projectsOfFile = m_projectsOfFile[folderId];
    const QStringList ids = projectsOfFile.value(before);
    const QString address = String::storedAddress(QUrl::fromLocalFile(path));
    QStringList moved;
    try {
        ObjectStore::write([&](WriteTxn& t) {
            for (const QString& id : ids) {
                const auto project = ObjectStore::object<RProject>(id);
                // Deleted projects keep their old address and are left out of `moved`, so they are
                // also forgotten for the new path.
                if (!project || project->state == ProjectState::deleted)
                    continue;
                t.modify<RProject>(id, [&](RProject& p) { p.fileUrl = address; });
                moved.append(id);
            }
        });
    } catch (const ObjectStoreError& error) {
        StoreFailure::tell(error);
        return false;
    }
    // Its projects were all deleted: the file is new to the person.
    if (moved.isEmpty())
        return false;
    // The maps change only once the store has accepted the new address, so a failed write leaves
    // them matching the records. `before` is a copy of the key and outlives the entry removed
    // here.
    identities.remove(before);
    identities.insert(path, *identity);
    projectsOfFile.remove(before);
    projectsOfFile.insert(path, moved);
    const QString change = WatchPaths::fileName(before) + QStringLiteral(" → ") + WatchPaths::fileName(path);
    m_log.addLog(QStringLiteral("🔀 ") + Texts::textRenamedInAWatchedFolderItsProjectFollowsIt1().arg(change));
    // Collected by the caller, which sends one notification for the renames of a whole slice.
    told.append(change);
    return true;
}

// Called when project creation threw: returns the slice's files to the queue, tells the person
// once for each file, and sets a timer for another try.
void MonitorFolderGlobalViewModel::keepWaitingForStore(Batch& batch, const QList<QUrl>& files,
                                                       const ObjectStoreError& error) {
    // The files the refused write was for wait at the head of their batch;
    // a project made of one before the refusal is not made again.
    QStringList waiting;
    QHash<QString, QStringList>& projectsOfFile = m_projectsOfFile[batch.folderId];
    for (const QUrl& file : files) {
        const QString path = file.toLocalFile();
        const QList<RProject> made =
            ObjectStore::objects<RProject>(Query()
                                               .where(QStringLiteral("fileUrl"), file.toString())
                                               .where(QStringLiteral("fromMonitor"), true)
                                               .where(QStringLiteral("state"), Query::Op::ne, ProjectState::deleted));
        const bool alreadyMade = std::any_of(made.cbegin(), made.cend(), [&](const RProject& p) {
            return !projectsOfFile.value(path).contains(p.projectId);
        });
        if (alreadyMade) {
            for (const RProject& p : made)
                if (!projectsOfFile.value(path).contains(p.projectId)) {
                    projectsOfFile[path].append(p.projectId);
                    batch.made.append(p);
                    batch.madeNames.append(WatchPaths::fileName(path));
                }
            continue;
        }
        waiting.append(path);
    }
    // Put back in front, so the order is kept: with a and b refused and c still queued, the batch
    // is a, b, c again. Files found gone or renamed are not in the list and do not return.
    batch.files = waiting + batch.files;
    // Logged as the wait begins, not at each try of it.
    if (!m_waitingForStore)
        LogMan::app().warn(QStringLiteral("watched files wait, the store refused their projects: ") +
                           QString::fromUtf8(error.what()));
    // m_toldWaiting lasts across tries, so a retry that fails again repeats neither the log line
    // nor the alert for the same file.
    QStringList newlyWaiting;
    for (const QString& path : std::as_const(waiting))
        if (!m_toldWaiting.contains(path)) {
            m_toldWaiting.append(path);
            newlyWaiting.append(WatchPaths::fileName(path));
            m_log.addLog(QStringLiteral("⏸️ waiting until changes can be saved again: ") +
                         WatchPaths::fileName(path));
        }
    if (!newlyWaiting.isEmpty() && m_port.showAlert)
        m_port.showAlert(Texts::textKeptWaitingNotAddedYet12TheyAreAddedAsSoonAs().arg(StoreFailure::reason(error),
                                                                                       newlyWaiting.join(u", ")));
    // Set after the test above, which uses it to tell the first refusal from a repeated one.
    m_waitingForStore = true;
    // Goes through scheduleHandOver(), so the retry does nothing if the queue has been emptied or
    // a hand-over is already queued.
    QTimer::singleShot(storeRetryMs, this, [this] { scheduleHandOver(); });
}

void MonitorFolderGlobalViewModel::finishBatch(Batch& batch) {
    // A batch whose files were all refused, renamed or cancelled leaves no count, notification or
    // signal.
    if (batch.made.isEmpty())
        return;
    const qint64 count = batch.made.size();
    ObjectStore::write([&](WriteTxn& t) {
        // Adds to the stored count inside the write, so earlier batches stay counted.
        t.modify<RMonitorFolder>(batch.folderId, [count](RMonitorFolder& f) { f.addedFiles += count; });
    });
    if (m_port.postNotification)
        m_port.postNotification(MText::sysAdded() + QStringLiteral(": ") + batch.madeNames.join(u','));
    reloadMonitorFolders();
    // Sent last, when the list already shows the new count.
    emit batchAdded(batch.folderId, batch.made);
}

namespace {

// As kept in the record (an encoded address, a path, an earlier version's
// decoded form); empty when it is no local file.
QString mediaPathOf(const RProject& p) {
    const auto url = String::storedUrl(p.fileUrl);
    return url && url->isLocalFile() ? QDir::cleanPath(url->toLocalFile()) : QString();
}

// The live projects the watched folders made from the file.
QStringList projectsMadeFrom(const QString& path) {
    QStringList ids;
    // Compares resolved paths one by one, because the address may be stored in several forms that
    // a query for one text would miss. `path` has to be cleaned already, as mediaPathOf() returns
    // cleaned paths.
    for (const RProject& p : ObjectStore::objects<RProject>(Query().where(QStringLiteral("fromMonitor"), true)))
        if (p.state != ProjectState::deleted && mediaPathOf(p) == path)
            ids.append(p.projectId);
    return ids;
}

} // namespace

QString MonitorFolderGlobalViewModel::changedFileMark(const RProject& project,
                                                      const MonitorFolderRunner::ChangedFile& now) {
    // Media lengths that differ by less than this are the same length read
    // twice (container and stream durations differ a little).
    constexpr qint64 kSameLengthMs = 500;
    QString happened;
    if (now.lengthMs && project.audioAssetLen > 0) {
        // The media length decides when both lengths are known. For a project of 60000 ms, 61000
        // ms now counts as grown, while 60400 ms is within the tolerance and reads only as
        // changed.
        const qint64 change = *now.lengthMs - project.audioAssetLen;
        happened = change > kSameLengthMs    ? Texts::textTheFileGrewAfterThisProjectWasMadeFromItTheP()
                   : change < -kSameLengthMs ? Texts::textTheFileBecameShorterAfterThisProjectWasMadeF()
                                             : Texts::textTheFileChangedAfterThisProjectWasMadeFromItT();
    } else {
        // Without a length to compare, the size decides, and any difference counts; an equal size
        // reads as changed.
        happened = now.size > project.fileSize   ? Texts::textTheFileGrewAfterThisProjectWasMadeFromItTheP()
                   : now.size < project.fileSize ? Texts::textTheFileBecameShorterAfterThisProjectWasMadeF()
                                                 : Texts::textTheFileChangedAfterThisProjectWasMadeFromItT();
    }
    const QString size = Int64::fileSizeText(now.size);
    // The length is cut to whole seconds by integer division: 61999 ms is shown as 61 s.
    const QString nowText =
        now.lengthMs
            ? Texts::textTheFileIsNow1Long2().arg(Double::positionalTimeText(double(*now.lengthMs / 1000)), size)
            : Texts::textTheFileIsNow1().arg(size);
    return happened + u' ' + nowText;
}

void MonitorFolderGlobalViewModel::onFilesChanged(const QString& folderId,
                                                  const QList<MonitorFolderRunner::ChangedFile>& files) {
    if (!m_handlers.contains(folderId))
        return;
    const QHash<QString, QStringList>& projectsOfFile = m_projectsOfFile[folderId];
    QList<QPair<MonitorFolderRunner::ChangedFile, QStringList>> changed;
    for (const MonitorFolderRunner::ChangedFile& file : files) {
        // The map knows only the projects made since this watch started, so the store is asked as
        // well for older ones; the check for a known id keeps a project from being listed twice.
        QStringList ids = projectsOfFile.value(file.path);
        for (const QString& id : projectsMadeFrom(QDir::cleanPath(file.path)))
            if (!ids.contains(id))
                ids.append(id);
        changed.append({file, ids});
    }
    markProjectsOfChangedFiles(changed);
}

// Run at each start of a watch, because the runner reports only changes that happen while it
// watches. Compares the size each project has on record with the file as it is now.
void MonitorFolderGlobalViewModel::lookAtFilesChangedWhileUnwatched(const QString& folderId,
                                                                    const QString& folderPath) {
    // The closing slash keeps files of a neighbour such as "Inbox" from counting as inside "In".
    const QString inside = QDir::cleanPath(folderPath) + u'/';
    QStringList paths;
    for (const RProject& p : ObjectStore::objects<RProject>(Query().where(QStringLiteral("fromMonitor"), true))) {
        // A project without a recorded size gives nothing to compare with and is skipped.
        if (p.state == ProjectState::deleted || p.fileSize <= 0)
            continue;
        const QString media = mediaPathOf(p);
        // Several projects may come from one file, which needs to be looked at only once. A record
        // without a local path gives an empty text and fails the first test.
        if (!media.startsWith(inside) || paths.contains(media))
            continue;
        // The size the project last knew of: a file that kept it is taken as unchanged.
        if (const QFileInfo now(media); now.isFile() && now.size() != p.fileSize)
            paths.append(media);
    }
    if (paths.isEmpty())
        return;
    std::sort(paths.begin(), paths.end());
    // The media is read on the watch thread; its answer comes as any change does.
    if (MonitorFolderRunner* runner = runnerOf(folderId))
        QMetaObject::invokeMethod(
            runner, [runner, paths] { runner->lookAgainAt(paths); }, Qt::QueuedConnection);
}

void MonitorFolderGlobalViewModel::markProjectsOfChangedFiles(
    const QList<QPair<MonitorFolderRunner::ChangedFile, QStringList>>& projectsOfFiles) {
    QStringList told;
    for (const auto& [file, projectIds] : projectsOfFiles) {
        QStringList marks;
        // One write for each file, so the marks of all its projects are stored together.
        ObjectStore::write([&](WriteTxn& t) {
            for (const QString& projectId : projectIds) {
                const auto project = ObjectStore::object<RProject>(projectId);
                if (!project || project->state == ProjectState::deleted)
                    continue;
                // Worked out before the write below replaces fileSize, which the comparison needs
                // in its old state.
                const QString mark = changedFileMark(*project, file);
                t.modify<RProject>(projectId, [&](RProject& p) {
                    p.stateMsg = mark;
                    // What the file is now, so that a later look compares with it.
                    p.fileSize = file.size;
                });
                // Two projects of one file usually get the same mark and give one line; they
                // differ when the projects were made from the file at different sizes or lengths.
                if (!marks.contains(mark))
                    marks.append(mark);
            }
        });
        const QString name = WatchPaths::fileName(file.path);
        for (const QString& mark : std::as_const(marks)) {
            m_log.addLog(QStringLiteral("⚠️ ") + name + QStringLiteral(": ") + mark);
            told.append(QStringLiteral("⚠️ ") + name + QStringLiteral(": ") + mark);
        }
    }
    // All files of one report share a single notification, one line for each mark.
    if (!told.isEmpty() && m_port.postNotification)
        m_port.postNotification(told.join(u'\n'));
}
