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
#include "projectlist/views/ProjectGroupSidebar.h"
#include "projectlist/views/ProjectListView.h"
#include "settings/SettingsKeys_General.h"
#include "shell/views/MainWin.h"
#include "support/WindowWait.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTableView>
#include <QTest>
#include <QToolBar>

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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kWindowWaitMs));
    QTest::qWait(200);
    const QImage picture = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull());
    EXPECT_GE(picture.width(), 1000);
    const auto* area = window.findChild<ProjectArea*>();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->isVisible()) << "the list is in the tab shown first";
    const QString path = QDir(QStringLiteral(QUILLON_SCREENSHOT_DIR)).filePath(QStringLiteral("main-window.png"));
    picture.save(path); // for a person to look at

    const auto areaOf = [&](const QWidget& widget) {
        return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size()).intersected(picture.rect());
    };
    // Rows of an area holding text or icons (far from its background's
    // grey), grouped into bands: one band per line drawn.
    const auto inkBands = [&](const QRect& area) {
        const int background = qGray(picture.pixel(area.right() - 2, area.bottom() - 2));
        int bands = 0;
        bool inBand = false;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            bool ink = false;
            for (int x = area.left(); x <= area.right() && !ink; ++x)
                ink = std::abs(qGray(picture.pixel(x, y)) - background) > 80;
            bands += ink && !inBand;
            inBand = ink;
        }
        return bands;
    };
    // The toolbar across the top with its buttons drawn, the group sidebar on
    // the left and the list beside it, one drawn line per project of the
    // group shown.
    const QRect toolbar = areaOf(*window.mainToolbar());
    const auto* list = area->findChild<ProjectListView*>();
    const auto* sidebar = area->findChild<ProjectGroupSidebar*>();
    ASSERT_TRUE(list && sidebar);
    const QRect rows = areaOf(*list->table()->viewport());
    const QRect groupsArea = areaOf(*sidebar);
    EXPECT_GE(toolbar.width(), picture.width() * 9 / 10);
    EXPECT_GE(inkBands(toolbar), 1);
    EXPECT_LE(toolbar.bottom(), rows.top());
    EXPECT_LT(groupsArea.right(), rows.left());
    const int shown = list->table()->model()->rowCount();
    EXPECT_GE(shown, 2);
    EXPECT_EQ(inkBands(rows), shown);
    // The group shown is marked in the sidebar with the selection colour.
    const QColor highlight = sidebar->palette().color(QPalette::Highlight);
    int marked = 0;
    for (int y = groupsArea.top(); y <= groupsArea.bottom(); ++y)
        for (int x = groupsArea.left(); x <= groupsArea.right(); ++x)
            marked += QColor(picture.pixel(x, y)) == highlight;
    EXPECT_GT(marked, 100);
}
