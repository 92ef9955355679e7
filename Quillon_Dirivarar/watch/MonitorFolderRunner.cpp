// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/MonitorFolderRunner.h"

#include "watch/MonitorFolderViewModel.h"
#include "watch/WatchPaths.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <sys/stat.h>

#include <algorithm>
#include <utility>

namespace {
// How long files still changing may hold back the complete ones.
constexpr qint64 kLongestBatchWaitMs = 30000;

// Asks the system directly because lookForReturn() needs the status change time to the nanosecond;
// a path that has vanished since it was listed gives none.
std::optional<struct stat> statOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return st;
}

} // namespace

// Only wires things up: nothing is watched and no timer runs before start(). The options are moved
// into m_options first, and the monitor is built from that member, so m_options must stay declared
// before m_monitor.
MonitorFolderRunner::MonitorFolderRunner(QString folderId, QString folderPath, MonitorFolderViewModel* log,
                                         Options options, QObject* parent)
    : QObject(parent), m_log(log), m_options(std::move(options)), m_shownPath(WatchPaths::displayPath(folderPath)),
      m_monitor(new FolderMonitor(folderPath, m_options.monitor, this)), m_store(std::move(folderId), folderPath, log),
      m_checkTimer(new QTimer(this)), m_afterTimer(new QTimer(this)), m_returnTimer(new QTimer(this)) {
    m_returnTimer->setInterval(m_options.monitor.pollInterval);
    connect(m_returnTimer, &QTimer::timeout, this, [this] { lookForReturn(); });
    m_checkTimer->setInterval(m_options.checkInterval);
    connect(m_checkTimer, &QTimer::timeout, this, [this] { check(); });
    // Handed-on files are looked at less often than new ones.
    m_afterTimer->setInterval(std::max(m_options.checkInterval, m_options.settleInterval));
    // lookAfterHanded() can move files from m_handed to m_waiting, so both timers have to be set
    // again after each round.
    connect(m_afterTimer, &QTimer::timeout, this, [this] {
        lookAfterHanded();
        updateTimers();
    });
    connect(m_monitor, &FolderMonitor::folderDidChange, this, [this] { onChange(); });
    connect(m_monitor, &FolderMonitor::subdirectoriesAdded, this, [this](const QStringList& names) {
        addLog(QStringLiteral("📁 %1 new subdirectory detected: ").arg(names.size()) + names.join(QStringLiteral(", ")));
    });
    connect(m_monitor, &FolderMonitor::pollingStarted, this, [this](const QString& reason) {
        addLog(QStringLiteral("⏰ ") + m_shownPath +
               QStringLiteral(" is looked at every %1 s: ").arg(m_options.monitor.pollInterval.count() / 1000.0) +
               reason);
    });
    // Files still waiting or held back are dropped with the folder; if it returns, lookForReturn()
    // decides anew what is new. Before the first successful start only the lists are emptied,
    // since start() does the waiting and reports startFailed() itself.
    connect(m_monitor, &FolderMonitor::rootUnavailable, this, [this] {
        m_waiting.clear();
        m_complete.clear();
        m_handed.clear();
        updateTimers();
        if (!m_started)
            return;
        waitForReturn();
        emit rootUnavailable(m_store.folderId());
    });
    connect(m_monitor, &FolderMonitor::rootReplaced, this, [this] {
        // Nothing of the old folder is in the new one: all it holds is new.
        addLog(QStringLiteral("🔁 ") + m_shownPath + QStringLiteral(" was made again, watched anew"));
        m_store.forgetContents();
        // The new folder's identity replaces the old one, so that a later disappearance is
        // compared with the folder now being watched.
        m_watchedIdentity = FolderTree::identityOf(m_monitor->root());
        m_waiting.clear();
        m_complete.clear();
        m_handed.clear();
        emit rootReplaced(m_store.folderId());
    });
}

// Keeps the moment and the identity that lookForReturn() later judges the files by. A folder that
// was never read has no identity to compare.
void MonitorFolderRunner::waitForReturn() {
    m_goneSince = QDateTime::currentDateTime();
    m_goneIdentity = m_started ? m_watchedIdentity : std::nullopt;
    m_returnTimer->start();
}

void MonitorFolderRunner::lookForReturn() {
    if (!QFileInfo(m_monitor->root()).isDir())
        return;
    // A directory that exists may still be unreadable or vanish again at once, so the return timer
    // goes on until the monitor really runs.
    m_monitor->startMonitoring();
    if (!m_monitor->isRunning())
        return;
    m_returnTimer->stop();
    const auto identity = FolderTree::identityOf(m_monitor->root());
    const bool sameFolder = m_goneIdentity && identity == m_goneIdentity;
    m_watchedIdentity = identity;
    // What was in the folder before it went stays old (what it held when last
    // looked at, or, at a start that found no folder, what is older than
    // that start), unless it was put there since; what came since is new. A
    // folder made anew holds only what came since.
    QSet<QString> old;
    if (sameFolder || !m_started) {
        // The end of the millisecond the folder was found gone in.
        const qint64 goneNs = (m_goneSince.toMSecsSinceEpoch() + 1) * 1000000;
        const QSet<QString>& held = m_store.previousContents();
        // The status change time is used because a file moved or copied in can keep an old
        // modification time. After a running watch a file must also have been in the last contents
        // to count as old; at a first start there are none to ask.
        for (const QString& path : MonitorFolderFileStore::contentsOf(m_monitor->lastListing()))
            if (const auto st = statOf(path); st && (!m_started || held.contains(path)) &&
                                              qint64(st->st_ctim.tv_sec) * 1000000000 + st->st_ctim.tv_nsec < goneNs)
                old.insert(path);
    }
    // The store has to know the old files before onChange() below compares the listing with it;
    // whatever is not in this set then comes out as new.
    if (m_started) {
        m_store.setContents(old);
    } else {
        m_started = true;
        m_store.loadInitialContents(old);
    }
    addLog(QStringLiteral("🚀 ") + m_shownPath + QStringLiteral(" is back, monitor started"));
    emit rootReturned(m_store.folderId());
    onChange();
}

MonitorFolderRunner::~MonitorFolderRunner() = default;

void MonitorFolderRunner::addLog(const QString& line) const {
    if (m_log)
        m_log->addLog(line);
}

// On failure m_started stays false, which tells lookForReturn() that it has to finish this first
// start, initial contents included.
void MonitorFolderRunner::start() {
    m_monitor->startMonitoring();
    if (!m_monitor->isRunning()) {
        waitForReturn();
        emit startFailed(m_store.folderId());
        return;
    }
    m_started = true;
    m_watchedIdentity = FolderTree::identityOf(m_monitor->root());
    m_store.loadInitialContents(MonitorFolderFileStore::contentsOf(m_monitor->lastListing()));
}

std::optional<MonitorFolderRunner::Look> MonitorFolderRunner::lookAt(const QString& path) {
    // A QFileInfo caches what it has read, so a fresh one is made for each look; a kept one could
    // hide that the file has grown.
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    return Look{info.size(), info.lastModified()};
}

// Runs on each change of the tree and once after a return. New files are only put in m_waiting
// here; check() decides later whether they go on.
void MonitorFolderRunner::onChange() {
    const QStringList found = m_store.detectNewFiles(MonitorFolderFileStore::contentsOf(m_monitor->lastListing()));
    if (!found.isEmpty()) {
        QStringList shown;
        for (const QString& path : found) {
            shown.append(WatchPaths::displayPath(path));
            if (const auto look = lookAt(path)) {
                Waiting waiting{*look, {}, false, false};
                waiting.still.start();
                m_waiting.insert(path, waiting);
                // A path found as new again starts over: without this its old entry in m_handed
                // would be looked after alongside the waiting one.
                m_handed.remove(path);
            }
        }
        addLog(QStringLiteral("🟢 ") + shown.join(u'\n'));
    }
    // The kernel reports new names, not writes into files already there: a
    // change of the tree is one more chance to see a handed-on file grow.
    lookAfterHanded();
    updateTimers();
}

// Takes each waiting file one step: gone, changed, not still for long enough, or examined. With
// the default intervals a file last seen changing at 3 s is examined at about 11 or 12 s. Each
// branch either erases the entry or moves the iterator on, never both.
void MonitorFolderRunner::check() {
    const qint64 settleMs = m_options.settleInterval.count();
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        const QString& path = it.key();
        Waiting& waiting = it.value();
        const auto now = lookAt(path);
        if (!now) {
            // The path refers to the key inside the map, so it has to be logged before the entry
            // is erased.
            addLog(QStringLiteral("❌ gone before it was complete: ") + WatchPaths::fileName(path));
            it = m_waiting.erase(it);
            continue;
        }
        // Any difference counts, a smaller size or an older time too. Clearing the incomplete flag
        // makes the file hold back the batch again and lets a later incomplete result be logged
        // once more.
        if (*now != waiting.look) {
            waiting.look = *now;
            waiting.still.start();
            waiting.incomplete = false;
            ++it;
            continue;
        }
        if (!waiting.still.hasExpired(settleMs)) {
            ++it;
            continue;
        }
        const MediaCheck found = m_options.checkMedia ? m_options.checkMedia(path) : MediaCheck::whole;
        if (found == MediaCheck::incomplete) {
            // Still, but its media says more is to come: examined again after
            // another settle interval, or as soon as it changes.
            if (!waiting.incomplete)
                addLog(QStringLiteral("⏳ incomplete, waiting for the rest: ") + WatchPaths::fileName(path));
            waiting.incomplete = true;
            waiting.still.start();
            ++it;
            continue;
        }
        if (found == MediaCheck::unreadable) {
            addLog(QStringLiteral("⚠️ not readable as media, not added: ") + WatchPaths::fileName(path));
            // With madeProject false, a refused file that changes and then reads as whole goes out
            // through filesReady().
            Handed refused{waiting.look, {}, false};
            refused.since.start();
            m_handed.insert(path, refused);
        } else {
            // The clock starts with the first file of a batch and is not restarted by later ones,
            // so a steady stream of new files cannot put off the hand-over without end.
            if (m_complete.isEmpty())
                m_heldSince.start();
            m_complete.append(Complete{path, waiting.changedAfterProject});
        }
        it = m_waiting.erase(it);
    }
    handOverIfDue();
    updateTimers();
}

// Called after all waiting files have had their turn, so files that settle in the same round go
// out together.
void MonitorFolderRunner::handOverIfDue() {
    if (m_complete.isEmpty())
        return;
    // Files found incomplete do not hold back the others, as their rest may never come. With two
    // files complete and a third still growing, the two wait until it settles or the time limit
    // has passed.
    const bool othersChanging =
        std::any_of(m_waiting.cbegin(), m_waiting.cend(), [](const Waiting& waiting) { return !waiting.incomplete; });
    if (othersChanging && !m_heldSince.hasExpired(kLongestBatchWaitMs))
        return;
    // The list is emptied before any signal goes out, so the next complete file begins a new batch
    // with its own clock.
    QList<Complete> complete = std::exchange(m_complete, {});
    std::sort(complete.begin(), complete.end(), [](const Complete& a, const Complete& b) { return a.path < b.path; });
    QStringList ready;
    QStringList changed;
    for (const Complete& file : std::as_const(complete)) {
        (file.changedAfterProject ? changed : ready).append(file.path);
        // This look is what lookAfterHanded() compares with, and the keeping time counts from
        // here. With madeProject true the next change is reported by filesChanged().
        if (const auto look = lookAt(file.path)) {
            Handed handed{*look, {}, true};
            handed.since.start();
            m_handed.insert(file.path, handed);
        }
    }
    if (!ready.isEmpty())
        emit filesReady(m_store.folderId(), ready);
    if (!changed.isEmpty())
        emit filesChanged(m_store.folderId(), asChanged(changed));
}

// Size and length are read at the time of the report, not taken from an earlier look. Paths that
// are no longer files are left out.
QList<MonitorFolderRunner::ChangedFile> MonitorFolderRunner::asChanged(const QStringList& paths) const {
    QList<ChangedFile> files;
    for (const QString& path : paths) {
        const auto look = lookAt(path);
        if (!look)
            continue;
        files.append(ChangedFile{path, look->size, m_options.mediaLength ? m_options.mediaLength(path) : std::nullopt});
    }
    return files;
}

// Reports at once: these files go through neither the settle time nor the media check, and are not
// added to m_handed.
void MonitorFolderRunner::lookAgainAt(const QStringList& paths) {
    const QList<ChangedFile> files = asChanged(paths);
    if (!files.isEmpty())
        emit filesChanged(m_store.folderId(), files);
}

void MonitorFolderRunner::lookAfterHanded() {
    const qint64 keepMs = m_options.watchAfterHandOver.count();
    for (auto it = m_handed.begin(); it != m_handed.end();) {
        const auto now = lookAt(it.key());
        // The time runs from the hand-over or refusal. The limit is tested before the comparison,
        // so a change first seen after it is not followed up.
        if (!now || it.value().since.hasExpired(keepMs)) {
            it = m_handed.erase(it);
            continue;
        }
        if (*now == it.value().look) {
            ++it;
            continue;
        }
        addLog(QStringLiteral("🔄 changed after it was found complete: ") + WatchPaths::fileName(it.key()));
        // The file goes back through check(), and madeProject becomes changedAfterProject. A
        // project's file that grows from 5 MB to 7 MB thus settles again and is then reported as
        // changed, with 7 MB.
        Waiting waiting{*now, {}, it.value().madeProject, false};
        waiting.still.start();
        m_waiting.insert(it.key(), waiting);
        it = m_handed.erase(it);
    }
}

// To be called after the maps have changed. A running timer is left alone, because starting it
// again would begin its interval anew, and frequent folder changes could then keep it from ever
// firing.
void MonitorFolderRunner::updateTimers() {
    const auto keep = [](QTimer* timer, bool running) {
        if (!running)
            timer->stop();
        else if (!timer->isActive())
            timer->start();
    };
    keep(m_checkTimer, !m_waiting.isEmpty() || !m_complete.isEmpty());
    keep(m_afterTimer, !m_handed.isEmpty());
}
