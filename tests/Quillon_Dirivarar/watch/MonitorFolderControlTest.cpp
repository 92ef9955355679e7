// SPDX-License-Identifier: GPL-3.0-or-later
// Watched-folder control over the real project creation of the pipeline, a
// port that records what it is asked, and real folders for the end-to-end cases.
#include "Quillon_Dirivarar/pipeline/PipelineFixture.h"

#include "data/RMonitorFolder.h"
#include "data/RProjectPreset.h"
#include "platform/objectstore/ObjectStore.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/NumberText.h"
#include "watch/MonitorFolderGlobalViewModel.h"
#include "watch/MonitorFolderViewModel.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// Drives the control object against the real store, real folders and the project creation of the
// base fixture, while the port's callbacks only record what they are asked. Files handed over pass
// through the add callback, which notes the call and then lets global make the projects, so a test
// can compare calls, stored records, log lines and notifications. A test usually adds a folder,
// switches it on, waits for the first look to be logged and only then changes files.
class MonitorFolderControlTest : public PipelineTest {
protected:
    MonitorFolderControlTest() {
        MonitorFolderPort p;
        // Answers with whatever chosen holds at that moment, so chosen must be set before the
        // dialog is asked for; addFolder does both in that order.
        p.chooseFolder = [this] { return chosen; };
        p.showAlert = [this](const QString& m) { alerts << m; };
        // The answer is yes, so a deletion goes through without a second step and confirms shows
        // how often the user was asked.
        p.confirmDelete = [this](const QString& m) {
            confirms << m;
            return true;
        };
        p.postNotification = [this](const QString& t) { notifications << t; };
        p.openFolder = [this](const QString& path) { opened << path; };
        // The callback notes the number of files offered before global is called, so addCalls
        // counts requests and not projects made. It captures this and reaches global of the base,
        // which therefore has to outlive control.
        control = std::make_unique<MonitorFolderGlobalViewModel>(
            fileBook, log, p, [this](const QList<QUrl>& files, const RProjectApppendParam& param) {
                addCalls << files.size();
                lastParam = param;
                return global->addProjects(files, {}, param);
            });
        // Short intervals keep the tests quick: the settle time spans three checks (3 x 100 ms =
        // 300 ms). The fixed waits further down are sized against these values.
        control->runnerOptions.checkInterval = 100ms;
        control->runnerOptions.settleInterval = 300ms;
    }
    // The callbacks inside control use members of this class and global of the base, so control
    // goes first, while they still exist. The explicit reset keeps that order even if a member is
    // later declared after control.
    ~MonitorFolderControlTest() override { control.reset(); }

    QString makeFolder(const QString& name) {
        const QString path = m_dir.filePath(name);
        QDir().mkpath(path);
        return path;
    }
    // Id and name are the same string, so a test can compare either. The creation time is set back
    // by ageDays, which makes the larger number the older preset whatever the order of storing.
    RProjectPreset addPreset(const QString& name, int ageDays) {
        RProjectPreset preset;
        preset.presetId = name;
        preset.presetName = name;
        preset.createTime = QDateTime::currentDateTime().addDays(-ageDays);
        ObjectStore::write([&](WriteTxn& t) { t.put(preset); });
        return preset;
    }
    // A folder added through the dialog, its id.
    QString addFolder(const QString& path) {
        // The path must be in chosen before the selection runs, because the port reads it from
        // there. The id is then taken from the end of the list, which relies on a new folder being
        // appended; last() on an empty list is not allowed, so the selection has to succeed.
        chosen = path;
        control->selectMonitorFolder();
        return control->monitorFolders().last().folderId;
    }
    QStringList logLines() {
        // Waiting events are handled first, so that a line still in the event queue is in the log
        // before it is read. Used inside a wait condition, this also keeps the event loop turning.
        QCoreApplication::processEvents();
        return log.logs();
    }
    // Reads the store anew at each call, so a check sees what was saved and not a copy held by the
    // control. The result is dereferenced unchecked: the id must belong to a stored record.
    static RMonitorFolder stored(const QString& id) { return *ObjectStore::object<RMonitorFolder>(id); }
    // A failed ASSERT leaves only this helper, not the test that called it, which goes on with its
    // next line. An existing file is overwritten, and the bytes are flushed when f closes at the
    // end of the scope.
    static void write(const QString& path, const QByteArray& bytes = QByteArray(64, 'x')) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Handed to control at construction, so it is declared before control and destroyed after it.
    MonitorFolderViewModel log;
    std::optional<QString> chosen;
    QStringList alerts, confirms, notifications, opened;
    QList<qsizetype> addCalls;
    RProjectApppendParam lastParam;
    std::unique_ptr<MonitorFolderGlobalViewModel> control;
};

} // namespace

TEST_F(MonitorFolderControlTest, ANewFolderIsSwitchedOffWithTheOldestActivePreset) {
    addPreset(QStringLiteral("newer"), 1);
    // The older preset is stored second, so a control that simply took the first one stored would
    // fail here. With ages of 1 and 9 days, the one from 9 days ago must win.
    const RProjectPreset oldest = addPreset(QStringLiteral("oldest"), 9);
    const QString id = addFolder(makeFolder(QStringLiteral("In")));
    const RMonitorFolder f = stored(id);
    EXPECT_FALSE(f.enable);
    EXPECT_EQ(f.addedFiles, 0);
    EXPECT_EQ(f.preset.key(), oldest.presetId);
    // The record holds the folder as a local file URL, not as the bare path that the dialog
    // returned.
    EXPECT_TRUE(f.folderUrl.startsWith(QLatin1String("file:///")));
    EXPECT_FALSE(control->monitorActive());
}

TEST_F(MonitorFolderControlTest, SwitchingOnAndOffWritesTheLogAndTheActiveMark) {
    const QString id = addFolder(makeFolder(QStringLiteral("In")));
    control->setFolderEnabled(id, true);
    EXPECT_TRUE(stored(id).enable);
    EXPECT_TRUE(control->monitorActive());
    // The list is searched for a whole line, not a part of one, so this waits until the first look
    // over the empty folder has reported exactly 0 files. Switching off sooner could end the
    // monitor before it had started properly.
    ASSERT_TRUE(QTest::qWaitFor([&] { return logLines().contains(QStringLiteral("init contain files 0")); }, 15000));
    control->setFolderEnabled(id, false);
    EXPECT_FALSE(control->monitorActive());
    const QStringList lines = logLines();
    // filter keeps the lines that contain the text, so a size of 1 means one start line, and below
    // one stop line, with no repeats.
    EXPECT_EQ(lines.filter(QStringLiteral("🚀 ")).size(), 1);
    EXPECT_EQ(lines.filter(QStringLiteral(" monitor stopped")).size(), 1);
}

TEST_F(MonitorFolderControlTest, DeletingAFolderThatDoesNotRunKeepsItsRecord) {
    const QString id = addFolder(makeFolder(QStringLiteral("In")));
    // The deletion takes no id and works on the selection, so the folder has to be selected first.
    control->setSelectionMonitorFolder(id);
    control->deleteSelectedMonitorFolder();
    EXPECT_TRUE(control->monitorFolders().isEmpty());
    // Deleting is a change of state: the folder leaves the list, yet its record can still be read
    // by id.
    EXPECT_EQ(stored(id).state, MonitorFolderState::deleted);
    EXPECT_EQ(confirms.size(), 1);
    // The folder was never switched on, so there is no monitor to stop and the last line says so
    // instead of reporting a stop.
    EXPECT_TRUE(logLines().last().endsWith(QLatin1String(" monitor not active")));
}

TEST_F(MonitorFolderControlTest, ACopiedFileBecomesAProjectWithTheFolderPreset) {
    const RProjectPreset preset = addPreset(QStringLiteral("talks"), 3);
    const QString in = makeFolder(QStringLiteral("In"));
    // The subfolder exists before the monitor starts, so the file below tests a folder known from
    // the first look and not the discovery of a new one.
    QDir().mkpath(in + QStringLiteral("/sub"));
    const QString id = addFolder(in);
    control->setFolderEnabled(id, true);
    // The file must come after the first look: files that already lie in the folder at the start
    // are not handed on as new, and the wait for addedFiles would then run out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return logLines().contains(QStringLiteral("init contain files 0")); }, 15000));
    write(in + QStringLiteral("/sub/hello.wav"));
    // The stored count is the last thing waited for, and the checks below rely on the project
    // having been made by then.
    ASSERT_TRUE(waitFor([&] { return stored(id).addedFiles == 1; }, 30000));
    EXPECT_EQ(addCalls, QList<qsizetype>{1});
    // An unset flag counts as false here, so the mark has to be set explicitly for the check to
    // pass.
    EXPECT_TRUE(lastParam.isFromMonitor.value_or(false));
    ASSERT_TRUE(lastParam.preset);
    EXPECT_EQ(lastParam.preset->presetId, preset.presetId);
    // The notification names the file without its subfolder: hello.wav, not sub/hello.wav.
    EXPECT_EQ(notifications, QStringList{MText::sysAdded() + QStringLiteral(": hello.wav")});
    EXPECT_EQ(logLines().filter(QStringLiteral("🟢 ")).size(), 1);
}

// A file that grows after its project was made marks that project, where the
// project list shows it, and the user is told; no second project is made.
// A watched file that changes after its project was made marks that project
// with what became of it (grown, shorter, changed) and what it is now; the
// log and a notification say the same, and the project keeps its rows.
TEST_F(MonitorFolderControlTest, AFileThatChangesAfterItsProjectWasMadeMarksTheProjectWithWhatHappened) {
    // A hundred milliseconds of media a byte.
    control->runnerOptions.mediaLength = [](const QString& p) {
        return std::optional<qint64>(QFileInfo(p).size() * 100);
    };
    const QString in = makeFolder(QStringLiteral("In"));
    const QString id = addFolder(in);
    control->setFolderEnabled(id, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return logLines().contains(QStringLiteral("init contain files 0")); }, 15000));
    QList<RProject> made;
    QObject::connect(control.get(), &MonitorFolderGlobalViewModel::batchAdded,
                     [&](const QString&, const QList<RProject>& projects) { made += projects; });
    // The bytes in now are what is written second, not the final content. The first case appends,
    // so 64 + 640 = 704 bytes remain; the second truncates, so 64 bytes remain of the former 640.
    const struct {
        const char* name;
        QByteArray first;
        QByteArray now;
        bool append;
        QString happened;
    } cases[] = {
        {"long call.wav", QByteArray(64, 'x'), QByteArray(640, 'y'), true,
         Texts::textTheFileGrewAfterThisProjectWasMadeFromItTheP()},
        {"replaced.wav", QByteArray(640, 'x'), QByteArray(64, 'y'), false,
         Texts::textTheFileBecameShorterAfterThisProjectWasMadeF()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = in + u'/' + QString::fromLatin1(c.name);
        // Both lists are emptied for each case, so that the wait for one made project and the look
        // at the last notification concern this file only.
        made.clear();
        notifications.clear();
        write(file, c.first);
        ASSERT_TRUE(waitFor([&] { return made.size() == 1; }, 30000));
        // Shows that the project starts without a mark, so the one found later can only come from
        // the change to the file.
        EXPECT_FALSE(ObjectStore::object<RProject>(made.first().projectId)->stateMsg);

        QFile changed(file);
        // The conditional binds more loosely than the bar, so the modes are either Append alone or
        // WriteOnly with Truncate. QFile takes Append to include writing.
        ASSERT_TRUE(changed.open(c.append ? QIODevice::Append : QIODevice::WriteOnly | QIODevice::Truncate));
        changed.write(c.now);
        // Closing flushes the buffered bytes; the size read on the next line would otherwise miss
        // them.
        changed.close();
        const qint64 size = QFileInfo(file).size();
        // The length is worked out in whole seconds by integer division: 704 bytes give 70400 ms
        // and so 70 s, 64 bytes give 6400 ms and so 6 s.
        const QString mark = c.happened + u' ' +
                             Texts::textTheFileIsNow1Long2().arg(Double::positionalTimeText(double(size * 100 / 1000)),
                                                                 Int64::fileSizeText(size));
        ASSERT_TRUE(waitFor(
            [&] {
                // The project is read from the store at every try, because the copies in made date
                // from the moment the signal was sent and never receive the mark.
                const auto project = ObjectStore::object<RProject>(made.first().projectId);
                return project && project->stateMsg == mark;
            },
            30000))
            << ObjectStore::object<RProject>(made.first().projectId)->stateMsg.value_or(QString()).toStdString();
        EXPECT_EQ(ObjectStore::object<RProject>(made.first().projectId)->fileSize, size)
            << "the size shown is the file's";
        EXPECT_TRUE(
            logLines().contains(QStringLiteral("⚠️ ") + QString::fromLatin1(c.name) + QStringLiteral(": ") + mark));
        // An ASSERT, because last() on an empty list is not allowed. The last entry is the one
        // compared, since the notification about the added file may come before it.
        ASSERT_FALSE(notifications.isEmpty());
        EXPECT_EQ(notifications.last(),
                  QStringLiteral("⚠️ ") + QString::fromLatin1(c.name) + QStringLiteral(": ") + mark);
    }
    // One call with one file for each of the two cases: the changes led to no further call, so no
    // second project was made from the same file.
    EXPECT_EQ(addCalls, (QList<qsizetype>{1, 1}));
    EXPECT_EQ(stored(id).addedFiles, 2);
    // What the mark says when nothing tells the media's length: the size.
    RProject project;
    // Stored and reported size are both 100 and no length is known, so the file counts neither as
    // grown nor as shorter and the plain text for a changed file is used.
    project.fileSize = 100;
    EXPECT_EQ(MonitorFolderGlobalViewModel::changedFileMark(project, {QStringLiteral("/a.wav"), 100, std::nullopt}),
              Texts::textTheFileChangedAfterThisProjectWasMadeFromItT() + u' ' +
                  Texts::textTheFileIsNow1().arg(Int64::fileSizeText(100)));
    // By the media's length where both are known, whatever the size.
    project.audioAssetLen = 60000;
    // The size went up from 100 to 200 while the length fell from 60000 to 30000 ms. The length
    // decides, so the mark says shorter.
    EXPECT_TRUE(MonitorFolderGlobalViewModel::changedFileMark(project, {QStringLiteral("/a.wav"), 200, 30000})
                    .startsWith(Texts::textTheFileBecameShorterAfterThisProjectWasMadeF()));
}

// The program closed while a watched file was still being copied or was
// replaced: at the next start of the folder's monitor the file is of another
// size than its project knew, and that project is marked as in a running
// session; a file that kept its size leaves its project alone.
TEST_F(MonitorFolderControlTest, AFileThatChangedWhileTheFolderWasNotWatchedMarksItsProject) {
    const QString in = makeFolder(QStringLiteral("In"));
    const QString id = addFolder(in);
    control->setFolderEnabled(id, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return logLines().contains(QStringLiteral("init contain files 0")); }, 15000));
    QList<RProject> made;
    QObject::connect(control.get(), &MonitorFolderGlobalViewModel::batchAdded,
                     [&](const QString&, const QList<RProject>& projects) { made += projects; });
    const QString grown = in + QStringLiteral("/long call.wav");
    const QString kept = in + QStringLiteral("/short call.wav");
    write(grown);
    write(kept);
    ASSERT_TRUE(waitFor([&] { return made.size() == 2; }, 30000));
    // Switched off before the file grows, so no running monitor can see the change; only the
    // comparison at the next start can find it.
    control->setFolderEnabled(id, false);
    notifications.clear();

    QFile more(grown);
    ASSERT_TRUE(more.open(QIODevice::Append));
    more.write(QByteArray(640, 'y'));
    more.close();
    control->setFolderEnabled(id, true);
    // Finds the project by file name and returns its mark from the store. A project that was not
    // found gives a text instead of nullopt, so the check that the short call is unmarked cannot
    // pass merely because its project is missing.
    const auto stateOf = [](const QList<RProject>& projects, const QString& name) {
        for (const RProject& p : projects)
            if (p.fileName == name)
                return ObjectStore::object<RProject>(p.projectId)->stateMsg;
        return std::optional<QString>(QStringLiteral("no such project"));
    };
    // No media length is set up in this test, so the text carries the size alone: 64 bytes at
    // first and 640 appended make 704.
    const QString mark = Texts::textTheFileGrewAfterThisProjectWasMadeFromItTheP() + u' ' +
                         Texts::textTheFileIsNow1().arg(Int64::fileSizeText(704));
    ASSERT_TRUE(waitFor([&] { return stateOf(made, QStringLiteral("long call.wav")) == mark; }, 15000))
        << stateOf(made, QStringLiteral("long call.wav")).value_or(QString()).toStdString();
    EXPECT_EQ(stateOf(made, QStringLiteral("short call.wav")), std::nullopt);
    EXPECT_TRUE(logLines().contains(QStringLiteral("⚠️ long call.wav: ") + mark));
    EXPECT_EQ(notifications, QStringList{QStringLiteral("⚠️ long call.wav: ") + mark});
    EXPECT_EQ(stored(id).addedFiles, 2);

    // Marked once: the next start says nothing more.
    control->setFolderEnabled(id, false);
    notifications.clear();
    control->setFolderEnabled(id, true);
    // Nothing can be waited for when nothing should happen, so this is a fixed time: five checks
    // of 100 ms.
    QTest::qWait(500);
    EXPECT_TRUE(notifications.isEmpty());
}

TEST_F(MonitorFolderControlTest, ABatchGoesFileByFileAndCountsOnlyTheProjectsMade) {
    const QString in = makeFolder(QStringLiteral("In"));
    const QString id = addFolder(in);
    control->setFolderEnabled(id, true);
    // Three files with a slice of 2 need more than one slice, which lets the test see that a batch
    // still ends in a single notification.
    control->handOverSlice = 2;
    const QString a = in + QStringLiteral("/a.mp3"), b = in + QStringLiteral("/b.mp3"),
                  gone = in + QStringLiteral("/gone.mp3");
    write(a);
    write(b);
    // Calls the control directly, without a runner's filesReady. The file gone.mp3 is never
    // written, and it stands between the two good ones to show that a failure does not stop what
    // follows it.
    control->addMonitoredFiles(id, {a, gone, b});
    // Both conditions are needed: the queue must be empty and the two projects counted. The
    // missing file leaves the queue too but adds nothing to the count.
    ASSERT_TRUE(waitFor([&] { return control->waitingFiles() == 0 && stored(id).addedFiles == 2; }, 3000));
    EXPECT_EQ(notifications, QStringList{MText::sysAdded() + QStringLiteral(": a.mp3,b.mp3")});
    EXPECT_EQ(logLines().filter(QStringLiteral("gone.mp3")).size(), 1);
    // A file that cannot be added is only logged; the user is not interrupted by an alert.
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(MonitorFolderControlTest, StoppingInLeavesTheWaitingFilesOfInbox) {
    const QString in = makeFolder(QStringLiteral("In"));
    const QString inbox = makeFolder(QStringLiteral("Inbox"));
    const QString inId = addFolder(in);
    const QString inboxId = addFolder(inbox);
    control->setFolderEnabled(inId, true);
    control->setFolderEnabled(inboxId, true);
    const QString waiting = inbox + QStringLiteral("/keep.mp3");
    write(waiting);
    write(in + QStringLiteral("/drop.mp3"));
    control->addMonitoredFiles(inboxId, {waiting});
    control->addMonitoredFiles(inId, {in + QStringLiteral("/drop.mp3")});
    // Follows the two hand-overs without the test turning the event loop in between, so drop.mp3
    // is still waiting when its folder is switched off and can be cancelled.
    control->setFolderEnabled(inId, false);
    // The count takes no folder, so zero means that the file of Inbox has been worked off and the
    // one of In is gone from the queue as well.
    ASSERT_TRUE(waitFor([&] { return control->waitingFiles() == 0; }, 3000));
    EXPECT_EQ(stored(inboxId).addedFiles, 1);
    EXPECT_EQ(stored(inId).addedFiles, 0);
    EXPECT_EQ(logLines().filter(QStringLiteral("🔄 cancelled waiting file: drop.mp3")).size(), 1);
}

// A root that goes away is not watched while away, told once (when it is
// still away at the next looks), left switched on, and watched again once it
// is back.
TEST_F(MonitorFolderControlTest, ARootThatGoesAwayIsToldOnceAndWatchedAgainWhenBack) {
    control->runnerOptions.monitor.pollInterval = 200ms;
    const QString in = makeFolder(QStringLiteral("Gone"));
    const QString id = addFolder(in);
    control->setFolderEnabled(id, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return logLines().contains(QStringLiteral("init contain files 0")); }, 15000));
    ASSERT_TRUE(QDir(in).removeRecursively());
    ASSERT_TRUE(waitFor([&] { return !control->monitorActive(); }, 30000));
    // Three separate facts hold for a missing root: it is away, it does not run, and its stored
    // switch stays on. The switch is what allows the monitor to start again without the user.
    EXPECT_TRUE(control->isAway(id));
    EXPECT_FALSE(control->isRunning(id));
    EXPECT_TRUE(stored(id).enable);
    EXPECT_EQ(logLines().filter(QStringLiteral(" is gone or cannot be read")).size(), 1);
    // Told once it is still away at the next looks for it.
    EXPECT_TRUE(waitFor([&] { return !alerts.filter(QStringLiteral("Gone")).isEmpty(); }, 30000));
    ASSERT_TRUE(QDir().mkpath(in));
    ASSERT_TRUE(waitFor([&] { return control->isRunning(id); }, 30000));
    EXPECT_TRUE(control->monitorActive());
    EXPECT_EQ(logLines().filter(QStringLiteral(" is back, monitor started")).size(), 1);
    // Counted again after the return, so neither the further looks while away nor the coming back
    // may have raised a second alert.
    EXPECT_EQ(alerts.filter(QStringLiteral("Gone")).size(), 1) << alerts.join(" | ").toStdString();
}

TEST_F(MonitorFolderControlTest, AFolderWhoseAccessCannotBeRestoredStaysEnabledAndIdle) {
    const QString in = makeFolder(QStringLiteral("Lost"));
    const QString id = addFolder(in);
    // The switch is set straight in the store, past the control, so the folder is on without a
    // monitor having been started, as it would be when the program opens.
    ObjectStore::write([&](WriteTxn& t) { t.modify<RMonitorFolder>(id, [](RMonitorFolder& f) { f.enable = true; }); });
    QDir(in).removeRecursively();
    control->startMonitors(true);
    ASSERT_TRUE(waitFor([&] { return !control->monitorActive(); }, 3000));
    // A failed start must not clear the switch, or the folder would stay off even after it could
    // be reached again.
    EXPECT_TRUE(stored(id).enable);
    EXPECT_TRUE(logLines().last().endsWith(QLatin1String(" monitor not active")));
}

TEST_F(MonitorFolderControlTest, RevealingAndOpeningFolders) {
    const QString in = makeFolder(QStringLiteral("In"));
    const QString id = addFolder(in);
    control->revealMonitorFolder(id);
    // The port gets the plain path, although the record keeps a file URL.
    EXPECT_EQ(opened, QStringList{in});
    control->openMonitorFolder(id); // no preset: nothing opens
    EXPECT_EQ(opened.size(), 1);
}
