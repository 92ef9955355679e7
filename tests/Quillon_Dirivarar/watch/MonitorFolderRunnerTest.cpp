// SPDX-License-Identifier: GPL-3.0-or-later
// A running watched folder in a temporary folder: the kernel's reports, the
// store, the wait for complete files and the look after handed-on files, with
// signal spies and time limits.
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

// Runs one runner on a real temporary folder and reads its signals through spies. The usual course
// is to make the runner, attach the spies, start it and then write files, because a signal sent
// before its spy exists is lost. Waits that must succeed have generous limits, while waits that
// must fail are longer than the settle time, so that a wrong report would have had time to arrive.
class MonitorFolderRunnerTest : public testing::Test {
protected:
    MonitorFolderRunnerTest() { QDir().mkpath(dir.path()); }

    // The runner is returned unstarted, so that spies can be attached first. It gets a pointer to
    // log, which is a member and therefore outlives the runners that the tests hold as locals.
    std::unique_ptr<MonitorFolderRunner> makeRunner(MonitorFolderRunner::Options options = fastOptions()) {
        auto runner = std::make_unique<MonitorFolderRunner>(QStringLiteral("f1"), dir.path(), &log, options);
        return runner;
    }
    // The base set of short intervals: a file is settled after 300 ms, three looks of 100 ms.
    // Tests about timing copy it and change only what they need.
    static MonitorFolderRunner::Options fastOptions() {
        MonitorFolderRunner::Options o;
        o.checkInterval = 100ms;
        o.settleInterval = 300ms;
        o.monitor.pollInterval = 300ms;
        return o;
    }
    QString path(const QString& relative) const { return QDir(dir.path()).filePath(relative); }
    // Makes the parent folders first, so a write can also bring back a root that was removed. With
    // Append the file grows instead of being replaced. A failed ASSERT returns from this helper
    // only, not from the test.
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
    // The extension is in capitals, so the match of media names must ignore case.
    write("a/b/c/Deep.MP4");
    ASSERT_TRUE(ready.wait(5000));
    EXPECT_EQ(handed(ready), QStringList{path("a/b/c/Deep.MP4")});
    write("a/b/c/notes.txt");
    // A text file gives no signal at all, not an empty list. One second is more than three settle
    // times, enough for a wrong report to show.
    EXPECT_FALSE(ready.wait(1000));
    EXPECT_EQ(ready.size(), 1);
}

TEST_F(MonitorFolderRunnerTest, ANewSubFolderAndThenAFileInIt) {
    auto runner = makeRunner();
    QSignalSpy ready(runner.get(), &MonitorFolderRunner::filesReady);
    QSignalSpy logged(&log, &MonitorFolderViewModel::logAdded);
    runner->start();
    QDir().mkpath(path("new"));
    // Waits until the new folder is itself watched, so the file written next arrives in a known
    // folder and is not just found while that folder is being discovered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return runner->monitor().watchedDirectories().contains(path("new")); }, 30000));
    write("new/talk.wav");
    ASSERT_TRUE(ready.wait(5000));
    EXPECT_EQ(handed(ready), QStringList{path("new/talk.wav")});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return log.logs().contains(QStringLiteral("📁 1 new subdirectory detected: new")); }, 15000));
}

TEST_F(MonitorFolderRunnerTest, HiddenFilesAndResourceForksAreIgnored) {
    auto runner = makeRunner();
    QSignalSpy ready(runner.get(), &MonitorFolderRunner::filesReady);
    runner->start();
    // Three ways to be hidden: a dot file, a plain name inside a dot folder, and a dot file inside
    // __MACOSX. The last file is an ordinary one and proves that the runner works at all.
    write(".hidden.mp3");
    write(".cache/inside.mp3");
    write("__MACOSX/._talk.mp3");
    write("talk.mp3");
    ASSERT_TRUE(ready.wait(5000));
    // The first signal may carry only part of the files; 800 ms more is over two settle times, so
    // an ignored file that slipped through would show up in the list.
    QTest::qWait(800);
    EXPECT_EQ(handed(ready), QStringList{path("talk.mp3")});
    // The hidden folder is not watched either, so what happens in it costs no watch.
    EXPECT_FALSE(runner->monitor().watchedDirectories().contains(path(".cache")));
}

// The writer pauses for longer than one look but shorter than the settle
// interval: the file goes on once, whole.
TEST_F(MonitorFolderRunnerTest, AFileWrittenInTwoPartsIsReportedOnceAtFullSize) {
    auto options = fastOptions();
    options.checkInterval = 200ms;
    // The pause below is 900 ms: longer than four looks of 200 ms, shorter than the 1500 ms needed
    // to settle. A runner that took two equal sizes in a row as complete would hand on 1000 bytes.
    options.settleInterval = 1500ms;
    auto runner = makeRunner(options);
    QSignalSpy ready(runner.get(), &MonitorFolderRunner::filesReady);
    qint64 sizeWhenHanded = -1;
    // The size is read inside the signal, at the moment of the hand-over. Read after the wait, it
    // could include bytes that came later.
    QObject::connect(
        runner.get(), &MonitorFolderRunner::filesReady, runner.get(),
        [&](const QString&, const QStringList& files) { sizeWhenHanded = QFileInfo(files.first()).size(); });
    runner->start();
    write("rec.m4a", QByteArray(1000, 'a'));
    QTest::qWait(900);
    EXPECT_EQ(ready.size(), 0);
    write("rec.m4a", QByteArray(1000, 'b'), QIODevice::Append);
    ASSERT_TRUE(ready.wait(8000));
    EXPECT_EQ(sizeWhenHanded, 2000);
    // 2500 ms is longer than the settle time of 1500 ms, so a second report of the same file would
    // fall into this wait.
    EXPECT_FALSE(ready.wait(2500));
    EXPECT_EQ(ready.size(), 1);
}

// Still, but its media says more is to come: it waits (and says so once)
// until the rest has come.
TEST_F(MonitorFolderRunnerTest, AFileWhoseMediaIsIncompleteWaitsForTheRest) {
    auto options = fastOptions();
    // The size stands in for the state of the media: 1000 bytes are incomplete, and the 2000 bytes
    // after the append are whole.
    options.checkMedia = [](const QString& p) {
        return QFileInfo(p).size() < 2000 ? MonitorFolderRunner::MediaCheck::incomplete
                                          : MonitorFolderRunner::MediaCheck::whole;
    };
    auto runner = makeRunner(options);
    QSignalSpy ready(runner.get(), &MonitorFolderRunner::filesReady);
    runner->start();
    write("call.wav", QByteArray(1000, 'a'));
    // The file is quiet for five settle times and still may not go on, so being still is not
    // enough: the media check has to agree.
    EXPECT_FALSE(ready.wait(1500));
    EXPECT_EQ(runner->waitingCount(), 1);
    QCoreApplication::processEvents();
    // The file is looked at many times during the wait, yet the line may appear only once.
    EXPECT_EQ(log.logs().filter(QStringLiteral("⏳ incomplete, waiting for the rest: call.wav")).size(), 1)
        << log.logs().join(u'\n').toStdString();
    write("call.wav", QByteArray(1000, 'b'), QIODevice::Append);
    ASSERT_TRUE(ready.wait(5000));
    EXPECT_EQ(handed(ready), QStringList{path("call.wav")});
}

// After the hand-over the file is still looked after: growing, it is reported
// as changed (not as a new file); a file refused as media that becomes
// readable goes on as new.
TEST_F(MonitorFolderRunnerTest, FilesThatChangeAfterTheHandOverAreLookedAtAgain) {
    auto options = fastOptions();
    // Sizes choose the answer: 5 bytes are unreadable, while 100 bytes, and later 5 + 100 = 105,
    // are whole.
    options.checkMedia = [](const QString& p) {
        return QFileInfo(p).size() < 10 ? MonitorFolderRunner::MediaCheck::unreadable
                                        : MonitorFolderRunner::MediaCheck::whole;
    };
    // Ten milliseconds of media a byte.
    options.mediaLength = [](const QString& p) { return std::optional<qint64>(QFileInfo(p).size() * 10); };
    auto runner = makeRunner(options);
    QSignalSpy ready(runner.get(), &MonitorFolderRunner::filesReady);
    QSignalSpy changed(runner.get(), &MonitorFolderRunner::filesChanged);
    runner->start();
    write("talk.mp4", QByteArray(100, 'a'));
    write("stub.mp4", QByteArray(5, 'a'));
    ASSERT_TRUE(ready.wait(5000));
    EXPECT_EQ(handed(ready), QStringList{path("talk.mp4")});
    // Two files are looked after: the one handed on and the one refused. Without keeping the
    // refused one, its later repair would go unseen.
    ASSERT_TRUE(QTest::qWaitFor([&] { return runner->lookedAfterCount() == 2; }, 15000));

    write("talk.mp4", QByteArray(100, 'b'), QIODevice::Append);
    write("stub.mp4", QByteArray(100, 'b'), QIODevice::Append);
    // The two appends must take different ways: the file handed on before comes through
    // filesChanged, the one refused before comes through filesReady.
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.size() == 1 && ready.size() == 2; }, 30000));
    const auto reported = changed.first().at(1).value<QList<MonitorFolderRunner::ChangedFile>>();
    ASSERT_EQ(reported.size(), 1);
    EXPECT_EQ(reported.first().path, path("talk.mp4"));
    // 100 + 100 = 200 bytes, and at ten milliseconds a byte a length of 2000 ms.
    EXPECT_EQ(reported.first().size, 200) << "the size it has now";
    EXPECT_EQ(reported.first().lengthMs, 2000) << "its media's length now";
    EXPECT_EQ(ready.last().at(1).toStringList(), QStringList{path("stub.mp4")});
    // Once the change is reported, the new state is the one compared with, so a file that stays as
    // it is brings no second report.
    EXPECT_FALSE(changed.wait(1500));
}

// Looking after ends: past the window a change is no longer seen.
TEST_F(MonitorFolderRunnerTest, HandedOnFilesAreForgottenAfterTheirWindow) {
    auto options = fastOptions();
    options.watchAfterHandOver = 500ms;
    auto runner = makeRunner(options);
    QSignalSpy ready(runner.get(), &MonitorFolderRunner::filesReady);
    QSignalSpy changed(runner.get(), &MonitorFolderRunner::filesChanged);
    runner->start();
    write("old.mp3");
    ASSERT_TRUE(ready.wait(5000));
    // Waits for the count itself to fall to zero and not for the 500 ms to pass, so the append
    // below surely comes after the file was forgotten.
    ASSERT_TRUE(QTest::qWaitFor([&] { return runner->lookedAfterCount() == 0; }, 15000));
    write("old.mp3", QByteArray(64, 'z'), QIODevice::Append);
    EXPECT_FALSE(changed.wait(1500));
    // A forgotten file that grows is not taken for a new one either, so the number of hand-overs
    // stays at 1.
    EXPECT_EQ(ready.size(), 1);
}

TEST_F(MonitorFolderRunnerTest, StopAndStartReportNoExistingFile) {
    write("old.mp4");
    auto runner = makeRunner();
    QSignalSpy ready(runner.get(), &MonitorFolderRunner::filesReady);
    runner->start();
    // Destroying the runner is how this test stops it. The second runner starts without knowledge
    // of the first, and a new spy is needed because the old one was attached to the object that is
    // gone.
    runner.reset();
    write("while-stopped.mp4");
    runner = makeRunner();
    QSignalSpy again(runner.get(), &MonitorFolderRunner::filesReady);
    runner->start();
    write("after.mp4");
    ASSERT_TRUE(again.wait(5000));
    // What lies in the folder at a start is taken as already known, whether it was there before
    // the first runner or came between the two. Only the file written after the start goes on.
    EXPECT_EQ(handed(again), QStringList{path("after.mp4")});
}

TEST_F(MonitorFolderRunnerTest, TheRootDeletedStopsTheMonitor) {
    write("sub/x.txt");
    auto runner = makeRunner();
    QSignalSpy lost(runner.get(), &MonitorFolderRunner::rootUnavailable);
    runner->start();
    ASSERT_TRUE(QDir(dir.path()).removeRecursively());
    ASSERT_TRUE(lost.wait(5000));
    // The test never stops the runner; the monitor has to end by itself once its root is lost.
    EXPECT_FALSE(runner->monitor().isRunning());
}

// The root removed with what it holds and made again under its name, at once
// (before the monitor looks, as `rm -rf In && mkdir In` does) or after the
// monitor found it gone, and moved away and back: watched again, the file
// that arrived meanwhile handed on, a file it held before it went not. The
// root made again at once had never been watched again.
TEST_F(MonitorFolderRunnerTest, ARootThatGoesAndComesBackIsWatchedAgainWithWhatArrivedMeanwhile) {
    enum class Away { removedAndMadeAtOnce, removedThenMade, movedAwayAndBack };
    for (const Away away : {Away::removedAndMadeAtOnce, Away::removedThenMade, Away::movedAwayAndBack}) {
        SCOPED_TRACE(int(away));
        // Clears what the round before left behind, above all its arrived file, which would now
        // count as held. The write that follows makes the root again, before the new runner
        // starts.
        ASSERT_TRUE(QDir(dir.path()).removeRecursively());
        write("sub/held.mp4");
        auto runner = makeRunner();
        QSignalSpy ready(runner.get(), &MonitorFolderRunner::filesReady);
        QSignalSpy lost(runner.get(), &MonitorFolderRunner::rootUnavailable);
        QSignalSpy back(runner.get(), &MonitorFolderRunner::rootReturned);
        QSignalSpy replaced(runner.get(), &MonitorFolderRunner::rootReplaced);
        runner->start();
        // A neighbour of the root and not a folder inside it, so the move takes the whole tree out
        // of the watched place.
        const QString aside = dir.path() + QStringLiteral(" ailleurs");
        switch (away) {
        case Away::removedAndMadeAtOnce:
            // No event is handled between the two: the runner lives on this thread.
            ASSERT_TRUE(QDir(dir.path()).removeRecursively());
            ASSERT_TRUE(QDir().mkpath(dir.path()));
            // The root exists again by the time the monitor looks, so it is never reported as
            // lost; the signal for a replaced root is the one to wait for.
            ASSERT_TRUE(replaced.wait(5000));
            write("arrivé.mp4");
            break;
        case Away::removedThenMade:
            ASSERT_TRUE(QDir(dir.path()).removeRecursively());
            ASSERT_TRUE(lost.wait(5000));
            // This write makes the root and the file together, so the file is already there when
            // the monitor finds the root again.
            write("arrivé.mp4");
            ASSERT_TRUE(back.wait(5000));
            break;
        case Away::movedAwayAndBack:
            ASSERT_TRUE(QDir().rename(dir.path(), aside));
            ASSERT_TRUE(lost.wait(5000)) << log.logs().join(" | ").toStdString();
            {
                // Written through the path it was moved to. The write helper would make the root
                // again at its old place, and the folder could no longer be seen to come back as
                // the same one.
                QFile f(QDir(aside).filePath(QStringLiteral("arrivé.mp4")));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(QByteArray(64, 'y'));
            }
            ASSERT_TRUE(QDir().rename(aside, dir.path()));
            ASSERT_TRUE(back.wait(5000));
            break;
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !ready.isEmpty(); }, 5000));
        // Two settle times more, so that a held file wrongly taken for new would still join the
        // list checked below.
        QTest::qWait(600);
        EXPECT_EQ(handed(ready), QStringList{path("arrivé.mp4")}) << handed(ready).join(", ").toStdString();
        EXPECT_TRUE(runner->monitor().isRunning());
        // The root must be watched again and not merely be polled or running; cleanPath brings the
        // path into the form that the list is compared in.
        EXPECT_TRUE(runner->monitor().watchedDirectories().contains(QDir::cleanPath(dir.path())))
            << runner->monitor().watchedDirectories().join(", ").toStdString();
    }
}

TEST_F(MonitorFolderRunnerTest, AForcedAddFailureStillFindsFilesByPolling) {
    QDir().mkpath(path("one/two"));
    auto options = fastOptions();
    options.monitor.watchLimit = 1; // fewer than the three folders
    auto runner = makeRunner(options);
    QSignalSpy ready(runner.get(), &MonitorFolderRunner::filesReady);
    runner->start();
    // Checked directly after the start: the fallback is chosen while starting and not after some
    // failed looks.
    EXPECT_TRUE(runner->monitor().isPolling());
    // The limit would allow one folder, but none is kept: the monitor either watches the whole
    // tree or polls it, so no part is left to a half-set watch.
    EXPECT_TRUE(runner->monitor().watchedDirectories().isEmpty());
    write("one/two/late.flac");
    ASSERT_TRUE(ready.wait(5000));
    EXPECT_EQ(handed(ready), QStringList{path("one/two/late.flac")});
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.logs().filter(QStringLiteral("⏰ ")).size() == 1) << log.logs().join(u'\n').toStdString();
}

TEST_F(MonitorFolderRunnerTest, AFileThatVanishesBeforeItIsCompleteIsDropped) {
    auto options = fastOptions();
    // A longer settle time leaves room to remove the file while it still waits; with 300 ms it
    // could be handed on first.
    options.settleInterval = 600ms;
    auto runner = makeRunner(options);
    QSignalSpy ready(runner.get(), &MonitorFolderRunner::filesReady);
    runner->start();
    write("brief.mp3");
    ASSERT_TRUE(QTest::qWaitFor([&] { return runner->waitingCount() == 1; }, 15000));
    QFile::remove(path("brief.mp3"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return runner->waitingCount() == 0; }, 15000));
    EXPECT_FALSE(ready.wait(500));
    // The file is not dropped silently: a line in the log names it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !log.logs().filter(QStringLiteral("brief.mp3")).isEmpty(); }, 15000));
}

TEST_F(MonitorFolderRunnerTest, TheMediaCheckRefusesATextFileNamedAsVideo) {
    auto options = fastOptions();
    options.checkMedia = [](const QString& p) {
        // Decides by name, so the test does not depend on a real media reader. The refused file
        // must not hold back the good one beside it.
        return p.endsWith(QLatin1String("fake.mp4")) ? MonitorFolderRunner::MediaCheck::unreadable
                                                     : MonitorFolderRunner::MediaCheck::whole;
    };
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
    // The files come at about 0, 350 and 700 ms, so the folder is never quiet for 700 ms until the
    // last one is in. The batch is due at about 1400 ms, after the loop has ended at about 1050 ms
    // and the wait has begun.
    options.settleInterval = 700ms;
    auto runner = makeRunner(options);
    QSignalSpy ready(runner.get(), &MonitorFolderRunner::filesReady);
    runner->start();
    for (const char* name : {"a/1.mp3", "a/2.mp3", "b/3.mp3"}) {
        write(QString::fromLatin1(name));
        QTest::qWait(350);
    }
    ASSERT_TRUE(ready.wait(5000));
    // One signal for files from two subfolders: the batch belongs to the whole watched folder, not
    // to the folder a file lies in.
    EXPECT_EQ(ready.size(), 1);
    EXPECT_EQ(handed(ready), (QStringList{path("a/1.mp3"), path("a/2.mp3"), path("b/3.mp3")}));
}
