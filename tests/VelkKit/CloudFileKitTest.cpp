// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/CloudFileKit.h"

#include "support/TestWork.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The parent folders are made first because QFile creates a file but not the path to it. A failed
// ASSERT_TRUE only leaves this helper, so the calling test records the failure and runs on.
void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(CloudFileKitTest, PlaceholderNames) {
    struct Case {
        const char* path;
        bool placeholder;
        const char* real;
    };
    // The expected names show the order of the steps: the marker leaves the last path component
    // first, then one leading character goes. "/m/.icloud" therefore ends as "/m/"; dropping the
    // dot first would leave "icloud". The first character goes even from a name that is no
    // placeholder, so a.mp4 becomes .mp4, and a marker in a folder name does not count.
    for (const Case& c : {Case{"/m/.interview.mp4.icloud", true, "/m/interview.mp4"},
                          Case{"/m/notes.icloud.txt", true, "/m/otes.txt"}, Case{"/m/a.mp4", false, "/m/.mp4"},
                          Case{"/m/.icloud", true, "/m/"}, Case{"/m.icloud/a.txt", false, "/m.icloud/.txt"}}) {
        EXPECT_EQ(URL::isICloudPlaceholder(QString::fromUtf8(c.path)), c.placeholder) << c.path;
        EXPECT_EQ(URL::iCloudRealURL(QString::fromUtf8(c.path)), QString::fromUtf8(c.real)) << c.path;
    }
}

TEST(CloudFileKitTest, LocalFilesAreAlwaysDownloaded) {
    QTemporaryDir folder;
    const QString present = folder.filePath("clip.mp4");
    touch(present);
    const QString absent = folder.filePath("absent.mp4");
    EXPECT_EQ(URL::iCloudDownloadingStatus(present), UbiquitousItemDownloadingStatus::current);
    // A path with no file has no status at all, which the empty optional tells apart from a status
    // value.
    EXPECT_FALSE(URL::iCloudDownloadingStatus(absent));

    QFuture<bool> polled = URL::startDownloadICloudFile(present);
    // qWaitFor keeps the event loop turning while it polls, so a future that needs events can
    // still finish; calling result() straight away would block this thread.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(polled.isFinished()); }));
    EXPECT_TRUE(polled.result());
    EXPECT_FALSE(URL::startDownloadICloudFile(absent).result()); // refused at once

    QFuture<void> waited = URL::downloadFromiCloudIfNeeded(present);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(waited.isFinished()); }));
    EXPECT_NO_THROW(waited.waitForFinished());
    // An exception kept in a future is rethrown by waitForFinished, so the failure shows up here
    // and not at the call that started the work.
    EXPECT_THROW(URL::downloadFromiCloudIfNeeded(absent).waitForFinished(), DomainError);
}

TEST(CloudFileKitTest, FolderDownloadsReportEachPlaceholderAndTheShareDone) {
    QTemporaryDir root;
    const QString first = root.filePath("first");
    const QString second = root.filePath("second");
    const QString empty = root.filePath("empty");
    QDir().mkpath(empty);
    touch(first + "/.a.mp4.icloud");
    touch(first + "/a.mp4"); // already here
    touch(first + "/deep/.b.wav.icloud");
    touch(second + "/.c.mov.icloud");
    touch(second + "/plain.txt");

    // The count covers hidden names and subfolders: two below first, with deep included, and one
    // in second. The plain a.mp4 is not counted.
    EXPECT_EQ(CloudFileKit::iCloudPlaceholders({first, second}).size(), 3);
    EXPECT_TRUE(CloudFileKit::iCloudPlaceholders({}).isEmpty());
    // One unreachable folder empties the whole answer, although first alone holds two
    // placeholders.
    EXPECT_TRUE(CloudFileKit::iCloudPlaceholders({first, root.filePath("missing")}).isEmpty());

    TestWork work;
    QStringList files;
    QList<QPair<bool, float>> done;
    // The callbacks write to local lists by reference and without a lock, so the lists may be read
    // only after waitForFinished returns.
    CloudFileKit::downloadICloudFiles(
        work.runner(), {first, empty, second}, [&](const QString& name) { files << name; },
        [&](bool ok, float fraction) { done << qMakePair(ok, fraction); })
        .waitForFinished();
    files.sort();
    EXPECT_EQ(files, QStringList({"a.mp4", "b.wav", "c.mov"}));
    // This has to be an ASSERT, since the lines below index three entries. The shares run over all
    // placeholders of all folders, so the empty folder adds no step: 1/3, 2/3, 1.
    ASSERT_EQ(done.size(), 3);
    EXPECT_FLOAT_EQ(done[0].second, 1.0f / 3);
    EXPECT_FLOAT_EQ(done[1].second, 2.0f / 3);
    EXPECT_FLOAT_EQ(done[2].second, 1.0f);
    // Only a.mp4 is on this machine; the others cannot be fetched here.
    EXPECT_EQ(std::count_if(done.begin(), done.end(), [](const auto& d) { return d.first; }), 1);

    files.clear();
    done.clear();
    CloudFileKit::downloadICloudFiles(
        work.runner(), {first, root.filePath("missing"), second}, [&](const QString& name) { files << name; },
        [&](bool ok, float fraction) { done << qMakePair(ok, fraction); })
        .waitForFinished();
    // The first folder is done; the run ends at the folder it cannot reach.
    files.sort();
    // c.mov is missing because second comes after the missing folder in the list; nothing behind
    // the break is reported.
    EXPECT_EQ(files, QStringList({"a.mp4", "b.wav"}));
    EXPECT_EQ(done.size(), 2);
}

} // namespace
