// SPDX-License-Identifier: GPL-3.0-or-later
// A picture of the main window as the launch puts it together, the project
// list in its first tab, with projects in two groups, written into the build
// folder for a person to look at.
#include "Quillon_Dirivarar/shell/ShellFixture.h"

#include "data/RProjectGroup.h"
#include "pipeline/ProjectGroupViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "projectlist/views/ProjectArea.h"
#include "settings/SettingsKeys_General.h"
#include "shell/views/MainWin.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTest>

TEST_F(ShellTest, MainWindowPicture) {
    const QList<QPair<QString, QStringList>> groups{
        {QStringLiteral("Interviews"), {QStringLiteral("interview-anna.wav"), QStringLiteral("interview-ben.mp3")}},
        {QStringLiteral("Lectures"),
         {QStringLiteral("lecture-01.mp4"), QStringLiteral("lecture-02.mp4"), QStringLiteral("seminar.m4a")}},
    };
    qint64 order = 0;
    for (const auto& [name, files] : groups) {
        RProjectGroup group;
        group.groupId = name.toLower();
        group.groupName = name;
        group.kOrder = order++;
        group.kProjectCount = files.size();
        ObjectStore::write([&](WriteTxn& t) { t.put(group); });
        for (const QString& file : files)
            addReadyProject(QFileInfo(file).completeBaseName(), [&](RProject& p) {
                p.fileName = file;
                p.group = Link<RProjectGroup>::to(group);
            });
    }
    global->reloadProjects();
    ProjectGroupViewModel sidebarGroups(*global, port);
    sidebarGroups.reloadGroups();

    // The group sidebar shows both groups beside the list.
    SettingsStore::write(SettingsKey::project_sidebar_show, true);
    SettingsStore::write(SettingsKey::plugin_project_sidebar, true);
    MainWin window(*shell);
    window.setProjectArea(new ProjectArea(*shell, sidebarGroups, [] {}));
    window.resize(1280, 760);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(200);
    const QImage picture = window.grab().toImage();
    ASSERT_FALSE(picture.isNull());
    EXPECT_GE(picture.width(), 1000);
    const auto* area = window.findChild<ProjectArea*>();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->isVisible()) << "the list is in the tab shown first";
    const QString path = QDir(QStringLiteral(QUILLON_SCREENSHOT_DIR)).filePath(QStringLiteral("main-window.png"));
    ASSERT_TRUE(picture.save(path)) << path.toStdString();
}
