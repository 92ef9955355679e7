// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellFixture.h"

#include "data/RProjectGroup.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QDir>
#include <QFile>

namespace {

using AddingTest = ShellTest;

const QString kFolderPrefix = QStringLiteral("\U0001F5C2\uFE0F ");

QList<RProject> projectsIn(const RProjectGroup& group) {
    return ObjectStore::objects<RProject>(Query().where(QStringLiteral("group"), group.groupId));
}

std::optional<RProjectGroup> groupNamed(const QString& name) {
    return ObjectStore::first<RProjectGroup>(Query().where(QStringLiteral("groupName"), name));
}

TEST_F(AddingTest, EachFolderBecomesAGroupAndLooseFilesStayLoose) {
    QDir().mkpath(m_dir.filePath("talks/day2"));
    makeWav("talks/a.wav", 0.1);
    makeWav("talks/day2/b.wav", 0.1);
    QDir().mkpath(m_dir.filePath("other/talks"));
    makeWav("other/talks/c.wav", 0.1);
    const QUrl loose = QUrl::fromLocalFile(makeWav("loose.wav", 0.1));

    shell->addLocations(
        {QUrl::fromLocalFile(m_dir.filePath("talks")), QUrl::fromLocalFile(m_dir.filePath("other/talks")), loose});
    EXPECT_TRUE(shellPort.alerts.isEmpty()) << shellPort.alerts.join('\n').toStdString();
    EXPECT_EQ(ProjectDBHelper::allProjects().size(), 4);

    // Two folders of the same name: the second group is numbered.
    const auto first = groupNamed(kFolderPrefix + "talks");
    const auto second = groupNamed(kFolderPrefix + "talks (2)");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(projectsIn(*first).size(), 2);
    EXPECT_EQ(first->kProjectCount, 2);
    EXPECT_EQ(projectsIn(*second).size(), 1);
    EXPECT_GT(second->kOrder, first->kOrder) << "a new group comes before the others";
    const auto looseProject =
        ObjectStore::first<RProject>(Query().where(QStringLiteral("fileUrl"), loose.toString(QUrl::FullyEncoded)));
    ASSERT_TRUE(looseProject);
    EXPECT_TRUE(looseProject->group.isNull());

    // The last folder's group is the one highlighted, and the sidebar opens.
    EXPECT_EQ(SettingsStore::read(SettingsKey::projectgroup_hightlight_groupid), second->groupId);
    EXPECT_TRUE(SettingsStore::read(SettingsKey::project_sidebar_show));
    EXPECT_EQ(shellPort.events.count("add folder project"), 1);
}

TEST_F(AddingTest, ARefusedFolderLeavesItsEmptyGroupAndTheRestIsAdded) {
    // The folder's file went away between the pick and the add.
    QDir().mkpath(m_dir.filePath("vanished"));
    const QUrl gone = QUrl::fromLocalFile(m_dir.filePath("vanished/gone.wav"));
    const QUrl fine = QUrl::fromLocalFile(makeWav("fine.wav", 0.1));
    CollectedSelection selection;
    selection.directories = {{QUrl::fromLocalFile(m_dir.filePath("vanished")), {gone}}};
    selection.files = {fine};
    shell->addFileProjects(selection);
    // Told with what the added file meets on its way to its start.
    clock.advance(0);
    // A file that is gone is a failure: it is told under the error icon.
    EXPECT_TRUE(port.alerts.isEmpty());
    ASSERT_EQ(port.failures.size(), 1);
    EXPECT_TRUE(port.failures[0].contains(gone.toString()));
    const auto vanished = groupNamed(kFolderPrefix + "vanished");
    ASSERT_TRUE(vanished);
    EXPECT_TRUE(projectsIn(*vanished).isEmpty());
    ASSERT_EQ(ProjectDBHelper::allProjects().size(), 1);
    EXPECT_EQ(ProjectDBHelper::allProjects()[0].fileUrl, fine.toString(QUrl::FullyEncoded));
    // Only folders that yielded projects are highlighted.
    EXPECT_FALSE(SettingsStore::read(SettingsKey::projectgroup_hightlight_groupid));
}

TEST_F(AddingTest, AnUnreadableFileRefusesItsListWithTheCannotAccessAlert) {
    QDir().mkpath(m_dir.filePath("locked"));
    const QString lockedFile = makeWav("locked/secret.wav", 0.1);
    QFile::setPermissions(lockedFile, QFileDevice::WriteOwner);
    if (QFileInfo(lockedFile).isReadable())
        GTEST_SKIP() << "permissions do not hold back this user";
    const QUrl fine = QUrl::fromLocalFile(makeWav("fine.wav", 0.1));
    shell->addLocations({QUrl::fromLocalFile(m_dir.filePath("locked")), fine});
    // Told with what the added file meets on its way to its start.
    clock.advance(0);
    EXPECT_TRUE(shellPort.alerts.isEmpty());
    ASSERT_EQ(port.alerts.size(), 1);
    EXPECT_EQ(port.alerts[0], "|" + MText::sysCantAccessFile() + " " + QUrl::fromLocalFile(lockedFile).toString());
    const auto locked = groupNamed(kFolderPrefix + "locked");
    ASSERT_TRUE(locked);
    EXPECT_TRUE(projectsIn(*locked).isEmpty());
    ASSERT_EQ(ProjectDBHelper::allProjects().size(), 1);
    EXPECT_EQ(ProjectDBHelper::allProjects()[0].fileUrl, fine.toString(QUrl::FullyEncoded));
}

TEST_F(AddingTest, WithoutADownloaderWebAddressesAreRefusedAndFilesStillAdded) {
    // A URL project could never run without the downloader: the user is told
    // once for the whole batch, credentials are not echoed, and the files of
    // the same batch are still added.
    const QUrl video("https://video.example/watch?v=42");
    const QUrl withLogin("https://user:secret@video.example/other");
    const QUrl file = QUrl::fromLocalFile(makeWav("talk.wav", 0.1));
    shell->addLocations({video, video, withLogin, file});
    ASSERT_EQ(shellPort.alerts.size(), 1);
    const QString alert = shellPort.alerts[0];
    EXPECT_TRUE(alert.startsWith("|" + Texts::textWebAddressesCannotBeAddedYetDownloadingMedia()));
    EXPECT_EQ(alert.count("video.example/watch?v=42"), 1) << alert.toStdString();
    EXPECT_TRUE(alert.contains("video.example/other"));
    EXPECT_FALSE(alert.contains("secret"));
    const QList<RProject> listed = ProjectDBHelper::allProjects();
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed[0].fileUrl, file.toString(QUrl::FullyEncoded));
    EXPECT_EQ(ObjectStore::count<RProjectGroup>(), 0);
}

TEST_F(AddingTest, ADownloaderGetsTheWebAddressesOnceEach) {
    QList<QList<QUrl>> handed;
    const QUrl video("https://video.example/watch?v=42");
    ShellHooks hooks;
    hooks.addURLProjects = [&](const QList<QUrl>& addresses) { handed << addresses; };
    makeShell(hooks);
    shell->addLocations({video, video, QUrl("HTTP://video.example/other")});
    EXPECT_EQ(handed, (QList<QList<QUrl>>{{video, QUrl("HTTP://video.example/other")}}));
    EXPECT_TRUE(shellPort.alerts.isEmpty());
    EXPECT_TRUE(ProjectDBHelper::allProjects().isEmpty());
}

// What cannot become a project (another program's subtitle format, an export
// to reopen, a folder with no media) is named in one alert with the reason;
// what can is added as before.
TEST_F(AddingTest, WhatIsNotAddedIsNamedWithTheReason) {
    QStringList named;
    for (const char* name : {"notes.txt", "talk.vtt", "talk.ass"}) {
        QFile file(m_dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        named << file.fileName();
    }
    QDir().mkpath(m_dir.filePath("empty"));
    const QUrl wav = QUrl::fromLocalFile(makeWav("kept.wav", 0.1));
    for (const bool withMedia : {false, true}) {
        SCOPED_TRACE(withMedia ? "beside media" : "alone");
        shellPort.alerts.clear();
        QList<QUrl> chosen;
        for (const QString& path : named)
            chosen << QUrl::fromLocalFile(path);
        chosen << QUrl::fromLocalFile(m_dir.filePath("empty"));
        if (withMedia)
            chosen << wav;
        shell->addLocations(chosen);
        EXPECT_EQ(ProjectDBHelper::allProjects().size(), withMedia ? 1 : 0);
        EXPECT_EQ(ObjectStore::count<RProjectGroup>(), 0);
        ASSERT_EQ(shellPort.alerts.size(), 1) << shellPort.alerts.join('\n').toStdString();
        EXPECT_EQ(shellPort.alerts[0], "|" + Texts::textNotAddedAsAProjectIsMadeOnlyFromAudioAndVide() + "\n\n" +
                                           named.join('\n') + "\n" + m_dir.filePath("empty") + "/");
        EXPECT_TRUE(port.alerts.isEmpty());
    }
}

TEST_F(AddingTest, AMissingLooseFileRefusesTheLooseList) {
    const QUrl present = QUrl::fromLocalFile(makeWav("here.wav", 0.1));
    const QUrl gone = QUrl::fromLocalFile(m_dir.filePath("gone.wav"));
    shell->addLocations({present, gone});
    EXPECT_TRUE(ProjectDBHelper::allProjects().isEmpty());
    EXPECT_TRUE(port.alerts.isEmpty());
    ASSERT_EQ(port.failures.size(), 1);
    EXPECT_TRUE(port.failures[0].contains(gone.toString()));
}

} // namespace
