// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/AutoWavMonitor.h"

#include "ProjectRecords.h"
#include "RecordingExchangePort.h"
#include "exchange/DiarizationHandoff.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "shared/MFileBook.h"
#include "texts/Texts.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Checks how a watched folder is turned into hand-offs of diarization results. The fixture wires a
// monitor to a real temporary folder and to a port that records notifications and alerts. The
// monitor compares the folder with a snapshot of its earlier contents and hands on new result
// files. Tests either call change() for an immediate comparison or wait for the real watcher, then
// read the port.
class AutoWavMonitorTest : public ProjectRecordsTest {
protected:
    // The members, the monitor included, are built before this body runs, so the folder is known
    // only from here on. It is stored both as a setting and in the file book.
    AutoWavMonitorTest() {
        folder = root.filePath(QStringLiteral("watched"));
        QDir().mkpath(folder);
        SettingsStore::write(SettingsKey::auto_wav_folder, std::optional<QUrl>(QUrl::fromLocalFile(folder)));
        fileBook.saveURL(QUrl::fromLocalFile(folder), QStringLiteral("selectAutoWavMonitorFolder"));
    }
    // The setting outlives the fixture; left in place, it would point later tests to a deleted
    // folder.
    ~AutoWavMonitorTest() override { SettingsStore::write(SettingsKey::auto_wav_folder, std::optional<QUrl>()); }

    // Returns void because ASSERT_TRUE needs that, and a failure there leaves only this helper.
    // The file is closed on return, so its content is on disk before change() looks.
    void put(const QString& name, const QByteArray& content = "start=0.0s stop=1.0s A\n") {
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    static QString detected(const QString& id) { return Texts::textDetectedNewPyannoteResultFi() + u' ' + id; }
    // Handles a change at once and lets the queued hand-off run.
    void change() {
        monitor.autoWavFolderDidChange();
        QCoreApplication::processEvents();
    }

    QTemporaryDir root;
    QString folder;
    // The order matters: the hand-off is built from the port, and the monitor from all three
    // members before it. Destruction runs the other way round, so the monitor goes first.
    MFileBook fileBook;
    RecordingExchangePort port;
    DiarizationHandoff handoff{port};
    AutoWavMonitor monitor{fileBook, handoff, port};
};

} // namespace

TEST(AutoWavMonitorRules, WhichEntriesCountAndWhichAreNew) {
    // Two separate rules apply. The filter drops system entries such as .DS_Store and _MACOSX but
    // keeps the .wav and .md files. Only the second step picks result files, and it accepts .txt
    // in either case.
    const QSet<QString> listed{"/w/.DS_Store", "/w/_MACOSX/a.txt", "/w/a.txt", "/w/b.TXT", "/w/c.wav", "/w/d.md"};
    EXPECT_EQ(AutoWavMonitor::filterFolderEntries(listed),
              (QSet<QString>{"/w/a.txt", "/w/b.TXT", "/w/c.wav", "/w/d.md"}));
    const QSet<QString> current = AutoWavMonitor::filterFolderEntries(listed);
    EXPECT_EQ(AutoWavMonitor::newResultFiles(current, {}), (QStringList{"/w/a.txt", "/w/b.TXT"}))
        << "an empty snapshot holds nothing back";
    // A path in the snapshot counts as known, so just b.TXT is left.
    EXPECT_EQ(AutoWavMonitor::newResultFiles(current, {"/w/a.txt"}), QStringList{"/w/b.TXT"});
    EXPECT_FALSE(AutoWavMonitor::isSupportedFile(QStringLiteral("/w/e.WAV")));
}

TEST_F(AutoWavMonitorTest, TakesOnlyResultsThatArriveWhileItRuns) {
    // The project's id matches the file names below; without the project, the hand-off would end
    // with the notice that it does not exist.
    addProject(QStringLiteral("20260102-aa"), TaskState::finished, {{0, 1000}});
    // Written before the start, so it goes into the first snapshot.
    put(QStringLiteral("20260102-aa.txt"));
    monitor.startAutoWavFolderMonitor(true);
    ASSERT_TRUE(monitor.isRunning());
    EXPECT_EQ(monitor.previousContents().size(), 1);

    change();
    EXPECT_TRUE(port.notifications.isEmpty()) << "a file there before the start is not taken";

    put(QStringLiteral("20260102-aa.wav"), "RIFF");
    put(QStringLiteral("20260102-aa.md"), "marker");
    put(QStringLiteral("20260102-aa second try.TXT"));
    put(QStringLiteral("nobody.txt"));
    change();
    // Four new files give two hand-offs, as .wav and .md are no results. "20260102-aa second try"
    // is cut at the space to the project's id and replaces its result. "nobody" is detected too,
    // but has no project.
    EXPECT_EQ(port.notifications, (QStringList{detected(QStringLiteral("20260102-aa")),
                                               QStringLiteral("🎉 ") + Texts::textPyannotResultReplaceDone(),
                                               detected(QStringLiteral("nobody")),
                                               Texts::textProjectNotExist() + QStringLiteral(" nobody")}));

    // Overwritten in place: the same entry, not taken again.
    port = RecordingExchangePort();
    // The port was cleared by assignment, so the monitor and the hand-off still use the same
    // object. The changed content does not matter, because the snapshot holds paths.
    put(QStringLiteral("nobody.txt"), "start=0.0s stop=1.0s B\n");
    change();
    EXPECT_TRUE(port.notifications.isEmpty());
}

TEST_F(AutoWavMonitorTest, AFailedListingKeepsTheSnapshot) {
    put(QStringLiteral("old.txt"));
    monitor.startAutoWavFolderMonitor(true);
    const QString away = root.filePath(QStringLiteral("away"));
    // Moving the folder away makes the listing fail. If that emptied the snapshot, old.txt would
    // look new once the folder is back.
    ASSERT_TRUE(QDir().rename(folder, away));
    change();
    EXPECT_EQ(monitor.previousContents().size(), 1);
    ASSERT_TRUE(QDir().rename(away, folder));
    change();
    EXPECT_TRUE(port.notifications.isEmpty()) << "old results are not taken again after a failed listing";
}

TEST_F(AutoWavMonitorTest, WatchesTheFolderUntilStopped) {
    monitor.startAutoWavFolderMonitor(true);
    put(QStringLiteral("20260102-bb.txt"));
    // change() is not called here, so the notifications must come from the watcher itself. Two are
    // expected: the detection and the notice about the missing project.
    EXPECT_TRUE(QTest::qWaitFor([&] { return port.notifications.size() == 2; }, 30000));
    EXPECT_EQ(port.notifications.value(0), detected(QStringLiteral("20260102-bb")));

    monitor.startAutoWavFolderMonitor(false);
    EXPECT_FALSE(monitor.isRunning());
    put(QStringLiteral("20260102-cc.txt"));
    // Silence can only be shown by waiting a while; qWait keeps handling events, so a late
    // notification would still arrive.
    QTest::qWait(300);
    EXPECT_EQ(port.notifications.size(), 2);

    SettingsStore::write(SettingsKey::auto_wav_folder, std::optional<QUrl>());
    monitor.startAutoWavFolderMonitor(true);
    EXPECT_FALSE(monitor.isRunning()) << "no folder, no monitor";
}

TEST_F(AutoWavMonitorTest, ChoosingAFolderStartsOnlyWithTheSwitchOn) {
    const QString other = root.filePath(QStringLiteral("other"));
    QDir().mkpath(other);
    // Set before selectFolder, which starts the monitor or not depending on this switch. The
    // folder is saved in both cases.
    SettingsStore::write(SettingsKey::auto_wav_monitor_active, false);
    EXPECT_TRUE(monitor.selectFolder(QUrl::fromLocalFile(other)));
    EXPECT_EQ(SettingsStore::read(SettingsKey::auto_wav_folder), std::optional<QUrl>(QUrl::fromLocalFile(other)));
    EXPECT_FALSE(monitor.isRunning());

    SettingsStore::write(SettingsKey::auto_wav_monitor_active, true);
    EXPECT_TRUE(monitor.selectFolder(QUrl::fromLocalFile(folder)));
    EXPECT_TRUE(monitor.isRunning());
    EXPECT_TRUE(port.alerts.isEmpty());
    // The fixture's destructor clears the folder but not this switch, so the test turns it off
    // itself.
    SettingsStore::write(SettingsKey::auto_wav_monitor_active, false);
}
