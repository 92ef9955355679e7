// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>

class QFileSystemWatcher;
class QTimer;

// What lies under a folder: every folder and file at any depth whose name
// does not begin with "." (nothing below a hidden folder either), in walk
// order. Linked folders are not entered; a link to a file counts as a file.
// Special files (pipes, sockets, devices) are left out.
struct FolderListing {
    QStringList directories;
    QStringList files;
    // False when the folder itself could not be read; a sub-folder that
    // cannot be read is only passed over.
    bool ok = false;
};

namespace FolderTree {
// One walk of the tree, with the file types the directory entries carry
// (no stat per entry unless the file system leaves the type out).
FolderListing list(const QString& root);
// What a folder is on its disk: its device, inode and birth time (0 where the
// file system keeps none). A folder removed and made again under its name is
// another folder, also where the file system gives it the freed inode again.
struct FolderIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 bornNs = 0;
    bool operator==(const FolderIdentity&) const = default;
};
std::optional<FolderIdentity> identityOf(const QString& path);
// Whether the folder lies on a network or FUSE file system, where the kernel
// reports no changes made by other machines or by the file system's server.
bool isRemoteMount(const QString& path);
} // namespace FolderTree

// Watches one folder tree and says *that* something changed in it, never
// what: the owner lists the tree again (lastListing() holds the walk the
// monitor has just made) and compares.
//
// One QFileSystemWatcher (one inotify instance) serves the whole tree: the
// root and every non-hidden sub-folder at any depth are its paths, and every
// change rescans the tree, so folders that appear are watched and folders
// that go are dropped. Changes that arrive in one turn of the event loop make
// one rescan. When a path cannot be watched (the per-user watch limit, or
// more folders than Options::watchLimit) or the tree lies on a network or
// FUSE mount, the monitor says so once (pollingStarted) and rescans every
// pollInterval instead; otherwise no timer runs while nothing changes.
//
// The monitor lives on the thread it was made on (or moved to); its signals
// come from there, and that thread needs an event loop.
class FolderMonitor : public QObject {
    Q_OBJECT
public:
    struct Options {
        std::chrono::milliseconds pollInterval{5000};
        // The most folders watched at once; a tree with more is polled. -1: no bound of our own.
        qsizetype watchLimit = -1;
    };

    explicit FolderMonitor(QString root, QObject* parent = nullptr);
    FolderMonitor(QString root, Options options, QObject* parent = nullptr);
    ~FolderMonitor() override;

    const QString& root() const { return m_root; }
    // Lists the tree and starts watching it. Does nothing while it watches or
    // polls. A root that cannot be read gives rootUnavailable() and nothing
    // runs.
    void startMonitoring();
    // Ends watching and polling and forgets the tree; a later start begins
    // with a first listing again.
    void stopMonitoring();
    bool isRunning() const { return isWatching() || isPolling(); }
    bool isWatching() const { return m_watcher != nullptr; }
    bool isPolling() const { return m_pollTimer != nullptr; }
    // The folders the kernel watches now (root first), empty while polling.
    QStringList watchedDirectories() const;
    // The walk of the last start or rescan.
    const FolderListing& lastListing() const { return m_listing; }
    // Lists the tree again now, as a change would.
    void rescan();

signals:
    // Something changed in the tree (or a poll came round); the root's
    // modification time. Not sent for the first listing of a start.
    void folderDidChange(const QDateTime& modified);
    // Sub-folders that a later rescan found, by name, in walk order.
    void subdirectoriesAdded(const QStringList& names);
    // The tree is polled from now on, and why.
    void pollingStarted(const QString& reason);
    // The root was deleted, renamed away or made unreadable: the monitor has
    // stopped.
    void rootUnavailable();
    // The root is another folder than the one watched until now (deleted or
    // renamed away and made again under its name between two looks): the new
    // one is watched from now on, and everything in it arrived after the old
    // one went. Sent before the folderDidChange() of the look that found it.
    void rootReplaced();

private:
    void scheduleRescan();
    void makeWatcher();
    // The root's parent is watched too, to learn of the root renamed away.
    void watchParent();
    bool watchTree(const QStringList& directories);
    void startPolling(const QString& reason);

    QString m_root;
    // The folder holding the root; empty for "/".
    QString m_parent;
    Options m_options;
    std::unique_ptr<QFileSystemWatcher> m_watcher;
    std::unique_ptr<QTimer> m_pollTimer;
    FolderListing m_listing;
    QSet<QString> m_knownDirectories;
    bool m_rescanQueued = false;
    // The root's device and inode as watched: a root made again under its
    // name is another folder, which the kernel's watch of the old one never
    // reports on.
    std::optional<FolderTree::FolderIdentity> m_rootIdentity;
};

// A handle over top monitors keyed by folder path: at most 3,000, one per
// folder. Dropping the handle (or clear()) stops them.
class DirectoryMonitor {
public:
    static constexpr qsizetype kMaxMonitors = 3000;

    // Makes the monitor of the folder on the calling thread, not started yet,
    // so the owner connects its handlers first. Refused (null) for an empty
    // path, a folder already held, or when 3,000 are held.
    FolderMonitor* addMonitor(const QString& folder, FolderMonitor::Options options = {});
    FolderMonitor* monitor(const QString& folder) const;
    qsizetype size() const { return m_monitors.size(); }
    void clear() { m_monitors.clear(); }

private:
    QHash<QString, std::shared_ptr<FolderMonitor>> m_monitors;
};
