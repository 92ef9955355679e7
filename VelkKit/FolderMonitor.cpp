// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/FolderMonitor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>

#include <utility>
#include <vector>

namespace FolderTree {

namespace {

// Only directories and files reach the listing; other covers special files, linked folders,
// dangling links and entries that could not be examined.
enum class EntryKind { directory, file, other };

// The recursion goes one step at most: DT_UNKNOWN may call again with DT_LNK, and that case
// returns without a further call.
EntryKind kindOf(const QByteArray& path, unsigned char type) {
    switch (type) {
    case DT_DIR:
        return EntryKind::directory;
    case DT_REG:
        return EntryKind::file;
    case DT_LNK: {
        // A link to a file is the file; a linked folder is not entered.
        struct stat target;
        // stat() follows the link and fails when the target is missing. Leaving linked folders out
        // also keeps the walk from circling through a link to a folder above it.
        if (::stat(path.constData(), &target) == 0 && S_ISREG(target.st_mode))
            return EntryKind::file;
        return EntryKind::other;
    }
    case DT_UNKNOWN: {
        struct stat self;
        // lstat() and not stat(): otherwise a linked folder would pass for a real one and be
        // entered.
        if (::lstat(path.constData(), &self) != 0)
            return EntryKind::other;
        if (S_ISDIR(self.st_mode))
            return EntryKind::directory;
        if (S_ISREG(self.st_mode))
            return EntryKind::file;
        if (S_ISLNK(self.st_mode))
            return kindOf(path, DT_LNK);
        return EntryKind::other;
    }
    default:
        return EntryKind::other;
    }
}

} // namespace

// Paths stay encoded bytes during the walk and are decoded only for the listing, so folders are
// opened by the exact bytes the file system gave.
FolderListing list(const QString& root) {
    FolderListing listing;
    QByteArray top = QFile::encodeName(QDir::cleanPath(root));
    DIR* dir = ::opendir(top.constData());
    if (!dir)
        return listing;
    listing.ok = true;
    if (!top.endsWith('/'))
        top.append('/');
    // Depth first, one folder open at a time; sub-folders in the order found.
    std::vector<QByteArray> pending;
    QByteArray prefix = top;
    while (true) {
        std::vector<QByteArray> below;
        while (const dirent* entry = ::readdir(dir)) {
            if (entry->d_name[0] == '.')
                continue; // ".", ".." and hidden names alike
            QByteArray path = prefix + entry->d_name;
            switch (kindOf(path, entry->d_type)) {
            case EntryKind::directory:
                listing.directories.append(QFile::decodeName(path));
                below.push_back(std::move(path));
                break;
            case EntryKind::file:
                listing.files.append(QFile::decodeName(path));
                break;
            case EntryKind::other:
                break;
            }
        }
        ::closedir(dir);
        // Pushed in reverse because pending is taken from its back: with a and b found in that
        // order, a is opened first, and what lies under a is walked before b.
        for (auto it = below.rbegin(); it != below.rend(); ++it)
            pending.push_back(std::move(*it));
        dir = nullptr;
        // A sub-folder that no longer opens is skipped and the next one tried; the walk ends when
        // no folder is open and none is pending.
        while (!dir && !pending.empty()) {
            prefix = std::move(pending.back());
            pending.pop_back();
            dir = ::opendir(prefix.constData());
            prefix.append('/');
        }
        if (!dir)
            break;
    }
    return listing;
}

// Without AT_SYMLINK_NOFOLLOW a path that is a link gives the identity of its target. No value
// means the path could not be looked up, as when the folder is gone.
std::optional<FolderIdentity> identityOf(const QString& path) {
    struct statx st {};
    if (::statx(AT_FDCWD, QFile::encodeName(path).constData(), 0, STATX_INO | STATX_BTIME, &st) != 0)
        return std::nullopt;
    FolderIdentity identity;
    // Both halves fit without overlap: major 8, minor 1 gives 8 * 2^32 + 1 = 34359738369.
    identity.device = (quint64(st.stx_dev_major) << 32) | st.stx_dev_minor;
    identity.inode = st.stx_ino;
    // The mask tells whether the file system really filled in the birth time; otherwise bornNs
    // stays 0 and device and inode alone decide.
    if (st.stx_mask & STATX_BTIME)
        identity.bornNs = qint64(st.stx_btime.tv_sec) * 1000000000 + st.stx_btime.tv_nsec;
    return identity;
}

// A path that cannot be queried counts as local, so startMonitoring() goes on to watch it.
bool isRemoteMount(const QString& path) {
    struct statfs fs;
    if (::statfs(QFile::encodeName(path).constData(), &fs) != 0)
        return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0x6969UL:     // NFS
    case 0x517BUL:     // SMB
    case 0xFF534D42UL: // CIFS
    case 0xFE534D42UL: // SMB2
    case 0x65735546UL: // FUSE
    case 0x01021997UL: // 9P
    case 0x00C36400UL: // Ceph
    case 0x73757245UL: // Coda
    case 0x5346414FUL: // AFS
        return true;
    default:
        return false;
    }
}

} // namespace FolderTree

FolderMonitor::FolderMonitor(QString root, QObject* parent) : FolderMonitor(std::move(root), Options(), parent) {}

FolderMonitor::FolderMonitor(QString root, Options options, QObject* parent)
    : QObject(parent), m_root(QDir::cleanPath(root)), m_options(options) {
    // For /srv/data this is /srv; for / it is / again, and m_parent stays empty.
    const QString above = QFileInfo(m_root).absolutePath();
    if (above != m_root)
        m_parent = above;
}

FolderMonitor::~FolderMonitor() {
    stopMonitoring();
}

// Leaves out the parent, which is watched only to learn about the root, so it neither shows to the
// owner nor counts towards the watch limit.
QStringList FolderMonitor::watchedDirectories() const {
    QStringList watched = m_watcher ? m_watcher->directories() : QStringList();
    watched.removeAll(m_parent);
    return watched;
}

void FolderMonitor::startMonitoring() {
    if (isRunning())
        return;
    m_listing = FolderTree::list(m_root);
    if (!m_listing.ok) {
        emit rootUnavailable();
        return;
    }
    m_knownDirectories = QSet<QString>(m_listing.directories.cbegin(), m_listing.directories.cend());
    // Taken before watching or polling begins, since rescan() and the parent's handler compare
    // against it.
    m_rootIdentity = FolderTree::identityOf(m_root);
    if (FolderTree::isRemoteMount(m_root)) {
        startPolling(QStringLiteral("network or FUSE mount"));
        return;
    }
    makeWatcher();
    // When watchTree() fails, the monitor is already polling, and there is no watcher left to add
    // the parent to.
    if (watchTree(QStringList{m_root} + m_listing.directories))
        watchParent();
}

void FolderMonitor::makeWatcher() {
    // Also used by rescan() for a replaced root: the assignment destroys the former watcher
    // together with its paths, so every folder has to be added anew.
    m_watcher = std::make_unique<QFileSystemWatcher>();
    connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged, this, [this](const QString& path) {
        // A change beside the root matters only when it took the root away
        // or put another in its place.
        if (path == m_parent && !m_parent.isEmpty()) {
            // The parent also reports changes to the root's siblings. The same identity ends the
            // matter here and saves a walk of the tree; a missing or different one leads to a
            // rescan.
            const auto now = FolderTree::identityOf(m_root);
            if (now && m_rootIdentity && *now == *m_rootIdentity)
                return;
        }
        scheduleRescan();
    });
}

void FolderMonitor::watchParent() {
    // The kernel tells the watch of a folder that is renamed away nothing
    // (nor always of one removed with what it holds): its parent is told.
    // Not watched is no failure: the next change inside still finds it.
    if (m_watcher && !m_parent.isEmpty() && QFileInfo(m_parent).isDir())
        m_watcher->addPath(m_parent);
}

// Adds the folders to those already watched. False means the monitor has switched to polling and
// m_watcher is null, so callers must look at m_watcher again before using it.
bool FolderMonitor::watchTree(const QStringList& directories) {
    // The limit is for the whole tree, not for this call: with a limit of 100, 98 watched and 3
    // new make 101, and polling takes over.
    const qsizetype total = watchedDirectories().size() + directories.size();
    QString reason;
    if (m_options.watchLimit >= 0 && total > m_options.watchLimit) {
        reason = QStringLiteral("%1 folders are more than the %2 watched at most").arg(total).arg(m_options.watchLimit);
    } else {
        const QStringList refused = m_watcher->addPaths(directories);
        if (!refused.isEmpty())
            reason = QStringLiteral("%1 folders could not be watched (watch limit), first: %2")
                         .arg(refused.size())
                         .arg(refused.first());
    }
    if (reason.isEmpty())
        return true;
    // Never partly watched: the whole tree is polled instead.
    m_watcher.reset();
    startPolling(reason);
    return false;
}

// The signal goes out last, when isPolling() already holds. A handler may stop the monitor from
// it, which is why rescan() looks at isRunning() after a failed watchTree().
void FolderMonitor::startPolling(const QString& reason) {
    m_pollTimer = std::make_unique<QTimer>();
    m_pollTimer->setInterval(m_options.pollInterval);
    connect(m_pollTimer.get(), &QTimer::timeout, this, [this] { rescan(); });
    m_pollTimer->start();
    emit pollingStarted(reason);
}

// Sends no signal. Clearing m_rescanQueued turns a rescan still waiting in the event loop into
// nothing.
void FolderMonitor::stopMonitoring() {
    m_watcher.reset();
    m_pollTimer.reset();
    m_knownDirectories.clear();
    m_listing = FolderListing();
    m_rescanQueued = false;
}

void FolderMonitor::scheduleRescan() {
    if (m_rescanQueued)
        return;
    m_rescanQueued = true;
    // Queued, so the watcher has finished its signal before rescan() may replace or destroy it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Clears the flag before the walk, so a change reported from now on queues another
            // rescan.
            if (!std::exchange(m_rescanQueued, false))
                return;
            if (isRunning())
                rescan();
        },
        Qt::QueuedConnection);
}

void FolderMonitor::rescan() {
    if (!isRunning())
        return;
    FolderListing listing = FolderTree::list(m_root);
    if (!listing.ok) {
        stopMonitoring();
        emit rootUnavailable();
        return;
    }
    // Removed with everything in it and made again at once, the root is a
    // new folder: the kernel's events of the old one can end before its
    // removal is told, so the watch is made anew, of the whole new tree.
    const auto identity = FolderTree::identityOf(m_root);
    // If either identity is unknown, the root counts as the same folder.
    const bool replaced = identity && m_rootIdentity && *identity != *m_rootIdentity;
    if (replaced) {
        m_rootIdentity = identity;
        // With nothing known, every sub-folder of the new root counts as added below and is
        // watched and announced.
        m_knownDirectories.clear();
        if (m_watcher) {
            makeWatcher();
            if (!watchTree({m_root}) && !isRunning())
                return;
            watchParent();
        }
    }
    QSet<QString> current(listing.directories.cbegin(), listing.directories.cend());
    QStringList added;
    QStringList addedNames;
    for (const QString& dir : std::as_const(listing.directories)) {
        if (!m_knownDirectories.contains(dir)) {
            added.append(dir);
            addedNames.append(QFileInfo(dir).fileName());
        }
    }
    QStringList gone;
    for (const QString& dir : std::as_const(m_knownDirectories))
        if (!current.contains(dir))
            gone.append(dir);
    // Stored before the new folders are watched and the closing signals sent, so their handlers
    // find the new walk in lastListing().
    m_knownDirectories = std::move(current);
    m_listing = std::move(listing);
    if (m_watcher) {
        if (!gone.isEmpty()) {
            // The kernel forgets deleted folders by itself; a renamed one is dropped here.
            const QStringList watched = m_watcher->directories();
            QStringList stillWatched;
            for (const QString& dir : std::as_const(gone))
                if (watched.contains(dir))
                    stillWatched.append(dir);
            if (!stillWatched.isEmpty())
                m_watcher->removePaths(stillWatched);
        }
        // Falling back to polling is no reason to stop here: the change is still announced, unless
        // a handler of pollingStarted() stopped the monitor.
        if (!added.isEmpty() && !watchTree(added) && !isRunning())
            return;
        // A watched root that was renamed and recreated under its old name
        // is a new folder: watch it again.
        if (m_watcher && !m_watcher->directories().contains(m_root))
            watchTree({m_root});
    }
    if (replaced)
        emit rootReplaced();
    if (!addedNames.isEmpty())
        emit subdirectoriesAdded(addedNames);
    // Sent for every completed rescan. A change deep in the tree may leave the root's own time as
    // it was, so an equal time does not mean that nothing changed.
    emit folderDidChange(QFileInfo(m_root).lastModified());
}

FolderMonitor* DirectoryMonitor::addMonitor(const QString& folder, FolderMonitor::Options options) {
    if (folder.isEmpty())
        return nullptr;
    // /srv/data/ and /srv//data share one key. Links are not resolved, so two paths to one folder
    // can each have a monitor.
    const QString key = QDir::cleanPath(folder);
    if (m_monitors.contains(key) || m_monitors.size() >= kMaxMonitors)
        return nullptr;
    // Made without a parent, as the shared pointer owns it. The plain pointer returned is good
    // only while the hash keeps its entry.
    auto made = std::make_shared<FolderMonitor>(key, options);
    m_monitors.insert(key, made);
    return made.get();
}

FolderMonitor* DirectoryMonitor::monitor(const QString& folder) const {
    // An unknown folder yields an empty shared pointer, hence null.
    return m_monitors.value(QDir::cleanPath(folder)).get();
}
