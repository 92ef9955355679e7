// SPDX-License-Identifier: GPL-3.0-or-later
// The kit's tree monitor in temporary folders: one watcher for the whole
// tree, hidden folders left alone, the walk, and the fall-back to polling.
#include "velkkit/FolderMonitor.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The parent folders are made first, because opening for writing does not create them. ASSERT_TRUE
// needs a function returning void, and on failure it leaves this helper only: the calling test
// runs on with the failure recorded.
void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

} // namespace

TEST(FolderTreeTest, TheWalkSkipsHiddenNamesAndLinkedFolders) {
    QTemporaryDir dir;
    const QDir root(dir.path());
    touch(root.filePath("a/b/deep.mp3"));
    touch(root.filePath(".hidden/inside.mp3"));
    touch(root.filePath("a/.dot.mp3"));
    // One link points to a folder and one to a file, and the walk treats them differently:
    // "linked" is neither listed nor entered, so deep.mp3 is not found twice, while "alias.mp3" is
    // listed under its own name.
    QFile::link(root.filePath("a"), root.filePath("linked"));
    QFile::link(root.filePath("a/b/deep.mp3"), root.filePath("alias.mp3"));
    const FolderListing listing = FolderTree::list(dir.path());
    EXPECT_TRUE(listing.ok);
    // The folders are compared in the order the walk gave them, a parent before its child, and the
    // root itself is not among them. Only the files are sorted before comparing.
    EXPECT_EQ(listing.directories, (QStringList{root.filePath("a"), root.filePath("a/b")}));
    QStringList files = listing.files;
    files.sort();
    EXPECT_EQ(files, (QStringList{root.filePath("a/b/deep.mp3"), root.filePath("alias.mp3")}));
    EXPECT_FALSE(FolderTree::list(root.filePath("missing")).ok);
    EXPECT_FALSE(FolderTree::isRemoteMount(dir.path()));
}

TEST(FolderMonitorTest, OneWatcherCoversTheTreeAndFollowsNewFolders) {
    QTemporaryDir dir;
    const QDir root(dir.path());
    QDir().mkpath(root.filePath("one/two"));
    QDir().mkpath(root.filePath(".git/objects"));
    FolderMonitor monitor(dir.path());
    // Both spies are attached before the start, so nothing emitted by startMonitoring or after it
    // is missed.
    QSignalSpy changed(&monitor, &FolderMonitor::folderDidChange);
    QSignalSpy added(&monitor, &FolderMonitor::subdirectoriesAdded);
    monitor.startMonitoring();
    monitor.startMonitoring(); // a second start changes nothing
    ASSERT_TRUE(monitor.isWatching());
    // The three are the root, one and one/two. The hidden .git is left out, and its objects folder
    // with it.
    EXPECT_EQ(monitor.watchedDirectories().size(), 3);
    EXPECT_FALSE(monitor.watchedDirectories().contains(root.filePath(".git")));
    QDir().mkpath(root.filePath("one/two/three"));
    // wait() runs the event loop, without which the monitor could not report the new folder. The
    // signal carries the bare name "three", not its path.
    ASSERT_TRUE(added.wait(3000));
    EXPECT_EQ(added.first().first().toStringList(), QStringList{"three"});
    EXPECT_TRUE(monitor.watchedDirectories().contains(root.filePath("one/two/three")));
    changed.clear();
    touch(root.filePath("one/two/three/file.wav"));
    EXPECT_TRUE(changed.wait(3000));
    monitor.stopMonitoring();
    EXPECT_FALSE(monitor.isRunning());
}

TEST(FolderMonitorTest, MoreFoldersThanItMayWatchArePolled) {
    QTemporaryDir dir;
    QDir().mkpath(QDir(dir.path()).filePath("a"));
    FolderMonitor::Options options;
    // The root and "a" make two folders, one more than the limit. The monitor then watches none of
    // them instead of a part, as the empty watchedDirectories() below shows.
    options.watchLimit = 1;
    options.pollInterval = 200ms;
    FolderMonitor monitor(dir.path(), options);
    QSignalSpy polling(&monitor, &FolderMonitor::pollingStarted);
    QSignalSpy changed(&monitor, &FolderMonitor::folderDidChange);
    monitor.startMonitoring();
    // No event loop has run yet, so pollingStarted must have been emitted inside startMonitoring
    // itself.
    EXPECT_EQ(polling.size(), 1);
    EXPECT_TRUE(monitor.isPolling());
    EXPECT_TRUE(monitor.watchedDirectories().isEmpty());
    // Nothing is watched, so this signal can come only from polling. Two seconds leave room for
    // about ten polls of 200 ms.
    EXPECT_TRUE(changed.wait(2000));
}

TEST(FolderMonitorTest, AnUnreadableRootIsReported) {
    QTemporaryDir dir;
    FolderMonitor monitor(QDir(dir.path()).filePath("none"));
    QSignalSpy lost(&monitor, &FolderMonitor::rootUnavailable);
    monitor.startMonitoring();
    EXPECT_EQ(lost.size(), 1);
    EXPECT_FALSE(monitor.isRunning());
}

TEST(DirectoryMonitorTest, OneMonitorPerFolder) {
    QTemporaryDir dir;
    DirectoryMonitor handle;
    EXPECT_NE(handle.addMonitor(dir.path()), nullptr);
    // A trailing slash does not make another folder: the second request gives nullptr and the size
    // stays 1. An empty path is turned down the same way.
    EXPECT_EQ(handle.addMonitor(dir.path() + QStringLiteral("/")), nullptr);
    EXPECT_EQ(handle.addMonitor(QString()), nullptr);
    EXPECT_EQ(handle.size(), 1);
    handle.clear();
    EXPECT_EQ(handle.size(), 0);
}
