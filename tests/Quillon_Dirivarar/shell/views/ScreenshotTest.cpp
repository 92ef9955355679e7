// SPDX-License-Identifier: GPL-3.0-or-later
// A picture of the main window with projects in two groups, written into the
// build folder for a person to look at.
#include "../ShellFixture.h"

#include "data/RProjectGroup.h"
#include "platform/objectstore/ObjectStore.h"
#include "shell/views/MainWin.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTest>

// Stores two groups and their five ready projects, reloads the project list, then builds the main
// window, shows it and saves a grab of it as a PNG. The order counts: the rows go into the store
// before the reload, and the reload comes before the window exists. The checks are coarse, as a
// person judges the picture itself.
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
        // The group is stored before its projects are added, as each of them links to it.
        ObjectStore::write([&](WriteTxn& t) { t.put(group); });
        for (const QString& file : files)
            addReadyProject(QFileInfo(file).completeBaseName(), [&](RProject& p) {
                p.fileName = file;
                p.group = Link<RProjectGroup>::to(group);
            });
    }
    global->reloadProjects();

    MainWin window(*shell);
    window.resize(1280, 760);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Exposure only says that the window is on screen; these 200 ms keep events running so that
    // late layout and painting can still reach the picture.
    QTest::qWait(200);
    const QImage picture = window.grab().toImage();
    ASSERT_FALSE(picture.isNull());
    // The window is asked to be 1280 wide, so 1000 leaves room for a platform that grants less.
    EXPECT_GE(picture.width(), 1000);
    const QString path = QDir(QStringLiteral(QUILLON_SCREENSHOT_DIR)).filePath(QStringLiteral("main-window.png"));
    ASSERT_TRUE(picture.save(path)) << path.toStdString();
}
