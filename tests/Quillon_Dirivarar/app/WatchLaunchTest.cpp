// SPDX-License-Identifier: GPL-3.0-or-later
// Watched folders as the launch wires them: the status bar's button shows
// the panel below the project list, and a file copied into a switched-on
// folder becomes a project with the folder's preset through the global
// state's project creation; switched off, new files are ignored.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppPipeline.h"
#include "app/AppWatch.h"
#include "data/RMonitorFolder.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "shell/views/MainBottomStateView.h"
#include "shell/views/MainWin.h"
#include "velkkit/UIDKit.h"
#include "watch/views/PopupMonitorConfView.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

class WatchLaunchTest : public AppSessionTest {
protected:
    static MonitorFolderGlobalViewModel& control() { return session().watch().control(); }
    static qsizetype projectsNamed(const QString& name) {
        return ObjectStore::count<RProject>(Query().where(QStringLiteral("fileName"), name));
    }
};

TEST_F(WatchLaunchTest, TheStatusBarButtonShowsThePanel) {
    auto* popup = session().mainWindow().findChild<PopupMonitorConfView*>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isVisible());
    session().mainWindow().bottomBar()->folderButton()->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(popup->isVisibleTo(&session().mainWindow()));
    popup->closeButton()->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(popup->isVisibleTo(&session().mainWindow()));
}

TEST_F(WatchLaunchTest, ACopiedFileBecomesAProjectWithTheFolderPresetUntilSwitchedOff) {
    const QString source = addTranscribedProject(QStringLiteral("watch-source"));
    const auto preset = session().pipeline().presets().createPreset(source, QStringLiteral("Watched"), false);
    ASSERT_TRUE(preset);
    QTemporaryDir dir;
    const QString in = QDir(dir.path()).filePath(QStringLiteral("In/sub"));
    QDir().mkpath(in);
    RMonitorFolder folder;
    folder.folderId = UIDKit::dateId();
    folder.folderUrl = QUrl::fromLocalFile(QDir(dir.path()).filePath(QStringLiteral("In"))).toString();
    folder.preset = Link<RProjectPreset>::to(*preset);
    ObjectStore::write([&](WriteTxn& t) { t.add(folder); });
    control().reloadMonitorFolders();
    control().runnerOptions.settleInterval = std::chrono::milliseconds(300);
    control().setFolderEnabled(folder.folderId, true);
    ASSERT_TRUE(control().monitorActive());
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return session().watch().log().logs().contains(QStringLiteral("init contain files 0")); }, 3000));

    ASSERT_TRUE(QFile::copy(makeTone(QStringLiteral("watched-tone.wav")), in + QStringLiteral("/watched-tone.wav")));
    ASSERT_TRUE(QTest::qWaitFor([] { return projectsNamed(QStringLiteral("watched-tone.wav")) == 1; }, 10000));
    const auto made =
        ObjectStore::first<RProject>(Query().where(QStringLiteral("fileName"), QStringLiteral("watched-tone.wav")));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->preset.key<RProjectPreset>(), preset->presetId);
    EXPECT_EQ(ObjectStore::object<RMonitorFolder>(folder.folderId)->addedFiles, 1);

    control().setFolderEnabled(folder.folderId, false);
    ASSERT_TRUE(QFile::copy(makeTone(QStringLiteral("ignored-tone.wav")), in + QStringLiteral("/ignored-tone.wav")));
    QTest::qWait(1500);
    EXPECT_EQ(projectsNamed(QStringLiteral("ignored-tone.wav")), 0);
}

} // namespace
