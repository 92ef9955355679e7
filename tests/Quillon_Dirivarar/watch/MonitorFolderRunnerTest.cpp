// SPDX-License-Identifier: GPL-3.0-or-later
// A running watched folder in a temporary folder: the kernel's reports, the
// store and the wait for complete files, with signal spies and time limits.
#include "watch/MonitorFolderRunner.h"
#include "watch/MonitorFolderViewModel.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

class MonitorFolderRunnerTest : public testing::Test {
protected:
    MonitorFolderRunnerTest() { QDir().mkpath(dir.path()); }

    std::unique_ptr<MonitorFolderRunner> makeRunner(MonitorFolderRunner::Options options = fastOptions()) {
        auto runner = std::make_unique<MonitorFolderRunner>(QStringLiteral("f1"), dir.path(), &log, options);
        return runner;
    }
    static MonitorFolderRunner::Options fastOptions() {
        MonitorFolderRunner::Options o;
        o.settleInterval = 300ms;
        o.monitor.pollInterval = 300ms;
        return o;
    }
    QString path(const QString& relative) const { return QDir(dir.path()).filePath(relative); }
    void write(const QString& relative, const QByteArray& bytes = QByteArray(64, 'x'),
               QIODevice::OpenMode mode = QIODevice::WriteOnly) {
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile f(path(relative));
        ASSERT_TRUE(f.open(mode));
        f.write(bytes);
    }
    // Every file handed on, in order.
    static QStringList handed(const QSignalSpy& spy) {
        QStringList files;
        for (const auto& call : spy)
            files += call.at(1).toStringList();
        return files;
    }

    QTemporaryDir dir;
    MonitorFolderViewModel log;
};

} // namespace

TEST_F(MonitorFolderRunnerTest, AFileThreeLevelsDownIsReportedOnce) {
    QDir().mkpath(path("a/b/c"));
    auto runner = makeRunner();
    QSignalSpy ready(runner.get(), &MonitorFolderRunner::filesReady);
    runner->start();
    write("a/b/c/Deep.MP4");
    ASSERT_TRUE(ready.wait(5000));
    EXPECT_EQ(handed(ready), QStringList{path("a/b/c/Deep.MP4")});
    write("a/b/c/notes.txt");
    EXPECT_FALSE(ready.wait(1000));
    EXPECT_EQ(ready.size(), 1);
}

TEST_F(MonitorFolderRunnerTest, ANewSubFolderAndThenAFileInIt) {
    auto runner = makeRunner();
    QSignalSpy ready(runner.get(), &MonitorFolderRunner::filesReady);
    QSignalSpy logged(&log, &MonitorFolderViewModel::logAdded);
    runner->start();
    QDir().mkpath(path("new"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return runner->monitor().watchedDirectories().contains(path("new")); }, 5000));
    write("new/talk.wav");
    ASSERT_TRUE(ready.wait(5000));
    EXPECT_EQ(handed(ready), QStringList{path("new/talk.wav")});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return log.logs().contains(QStringLiteral("📁 1 new subdirectory detected: new")); }, 2000));
}

TEST_F(MonitorFolderRunnerTest, HiddenFilesAndResourceForksAreIgnored) {
    auto runner = makeRunner();
    QSignalSpy ready(runner.get(), &MonitorFolderRunner::filesReady);
    runner->start();
    write(".hidden.mp3");
    write(".cache/inside.mp3");
    write("__MACOSX/._talk.mp3");
    write("talk.mp3");
    ASSERT_TRUE(ready.wait(5000));
    QTest::qWait(800);
    EXPECT_EQ(handed(ready), QStringList{path("talk.mp3")});
    EXPECT_FALSE(runner->monitor().watchedDirectories().contains(path(".cache")));
}

TEST_F(MonitorFolderRunnerTest, AFileWrittenInTwoPartsIsReportedOnceAtFullSize) {
    MonitorFolderRunner::Options options; // the real two-second look
    auto runner = makeRunner(options);
    QSignalSpy ready(runner.get(), &MonitorFolderRunner::filesReady);
    qint64 sizeWhenHanded = -1;
    QObject::connect(
        runner.get(), &MonitorFolderRunner::filesReady, runner.get(),
        [&](const QString&, const QStringList& files) { sizeWhenHanded = QFileInfo(files.first()).size(); });
    runner->start();
    write("rec.m4a", QByteArray(1000, 'a'));
    QTest::qWait(1000);
    write("rec.m4a", QByteArray(1000, 'b'), QIODevice::Append);
    ASSERT_TRUE(ready.wait(8000));
    EXPECT_EQ(sizeWhenHanded, 2000);
    EXPECT_FALSE(ready.wait(2500));
    EXPECT_EQ(ready.size(), 1);
}

TEST_F(MonitorFolderRunnerTest, StopAndStartReportNoExistingFile) {
    write("old.mp4");
    auto runner = makeRunner();
    QSignalSpy ready(runner.get(), &MonitorFolderRunner::filesReady);
    runner->start();
    runner.reset();
    write("while-stopped.mp4");
    runner = makeRunner();
    QSignalSpy again(runner.get(), &MonitorFolderRunner::filesReady);
    runner->start();
    write("after.mp4");
    ASSERT_TRUE(again.wait(5000));
    EXPECT_EQ(handed(again), QStringList{path("after.mp4")});
}

TEST_F(MonitorFolderRunnerTest, TheRootDeletedStopsTheMonitor) {
    write("sub/x.txt");
    auto runner = makeRunner();
    QSignalSpy lost(runner.get(), &MonitorFolderRunner::rootUnavailable);
    runner->start();
    ASSERT_TRUE(QDir(dir.path()).removeRecursively());
    ASSERT_TRUE(lost.wait(5000));
    EXPECT_FALSE(runner->monitor().isRunning());
}

TEST_F(MonitorFolderRunnerTest, AForcedAddFailureStillFindsFilesByPolling) {
    QDir().mkpath(path("one/two"));
    auto options = fastOptions();
    options.monitor.watchLimit = 1; // fewer than the three folders
    auto runner = makeRunner(options);
    QSignalSpy ready(runner.get(), &MonitorFolderRunner::filesReady);
    runner->start();
    EXPECT_TRUE(runner->monitor().isPolling());
    EXPECT_TRUE(runner->monitor().watchedDirectories().isEmpty());
    write("one/two/late.flac");
    ASSERT_TRUE(ready.wait(5000));
    EXPECT_EQ(handed(ready), QStringList{path("one/two/late.flac")});
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.logs().filter(QStringLiteral("⏰ ")).size() == 1) << log.logs().join(u'\n').toStdString();
}

TEST_F(MonitorFolderRunnerTest, AFileThatVanishesBeforeItIsCompleteIsDropped) {
    auto options = fastOptions();
    options.settleInterval = 600ms;
    auto runner = makeRunner(options);
    QSignalSpy ready(runner.get(), &MonitorFolderRunner::filesReady);
    runner->start();
    write("brief.mp3");
    ASSERT_TRUE(QTest::qWaitFor([&] { return runner->waitingCount() == 1; }, 3000));
    QFile::remove(path("brief.mp3"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return runner->waitingCount() == 0; }, 3000));
    EXPECT_FALSE(ready.wait(500));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !log.logs().filter(QStringLiteral("brief.mp3")).isEmpty(); }, 1000));
}

TEST_F(MonitorFolderRunnerTest, TheMediaCheckRefusesATextFileNamedAsVideo) {
    auto options = fastOptions();
    options.isMediaFile = [](const QString& p) { return !p.endsWith(QLatin1String("fake.mp4")); };
    auto runner = makeRunner(options);
    QSignalSpy ready(runner.get(), &MonitorFolderRunner::filesReady);
    runner->start();
    write("fake.mp4", "just text\n");
    write("real.mp4");
    ASSERT_TRUE(ready.wait(5000));
    EXPECT_EQ(handed(ready), QStringList{path("real.mp4")});
}

TEST_F(MonitorFolderRunnerTest, FilesThatKeepArrivingGoOnAsOneBatch) {
    auto options = fastOptions();
    options.settleInterval = 700ms;
    auto runner = makeRunner(options);
    QSignalSpy ready(runner.get(), &MonitorFolderRunner::filesReady);
    runner->start();
    for (const char* name : {"a/1.mp3", "a/2.mp3", "b/3.mp3"}) {
        write(QString::fromLatin1(name));
        QTest::qWait(350);
    }
    ASSERT_TRUE(ready.wait(5000));
    EXPECT_EQ(ready.size(), 1);
    EXPECT_EQ(handed(ready), (QStringList{path("a/1.mp3"), path("a/2.mp3"), path("b/3.mp3")}));
}
