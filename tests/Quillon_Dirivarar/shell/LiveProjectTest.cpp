// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellFixture.h"

#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Live.h"

#include <QCoreApplication>

namespace {

using LiveProjectTest = ShellTest;

// Checks how a name pattern is filled in and what creating a live project sets off. Expansion
// takes the time as an argument, so results are exact: 9:05:30 under HH:mm:ss gives 09:05:30,
// while empty or malformed braces stay as they are. Creation reads its pattern from the settings,
// lists the project at once and leaves the rest to the event loop.
TEST_F(LiveProjectTest, DatePlaceholdersAreFilledWithOneDate) {
    const QDateTime now(QDate(2026, 3, 7), QTime(9, 5, 30));
    const struct {
        QString pattern, expected;
    } cases[] = {
        {"Meeting_{{yyyyMMdd}}", "Meeting_20260307"}, {"{{yyyy}}-{{MM}} talk", "2026-03 talk"},
        {"At {{HH:mm:ss}}", "At 09:05:30"},           {"empty {{}} stays", "empty {{}} stays"},
        {"{{yy}y}} brace", "{{yy}y}} brace"},         {"no placeholder", "no placeholder"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(expandDatePlaceholders(c.pattern, now), c.expected) << c.pattern.toStdString();
}

TEST_F(LiveProjectTest, ANewLiveProjectOpensItsEditorOrIsSelected) {
    SettingsStore::write(SettingsKey::new_stream_project_name_format, QString("Standup {{yyyy}}"));
    shell->createNamedLiveProject();
    const QString year = QString::number(QDate::currentDate().year());
    EXPECT_EQ(shell->newStreamProjectName(), "Standup " + year);
    const QList<RProject> live = ProjectDBHelper::streamProjects();
    ASSERT_EQ(live.size(), 1);
    EXPECT_EQ(live[0].fileName, "Standup " + year);
    const auto task = ObjectStore::resolve(live[0].latestTask);
    ASSERT_TRUE(task);
    EXPECT_EQ(task->fileKind, TaskFileKind::stream);
    EXPECT_EQ(global->projects.size(), 1) << "listed at once";
    EXPECT_TRUE(shellPort.streamEditors.isEmpty());
    // The editor is requested from the event loop, so before this call its list must still be
    // empty.
    QCoreApplication::processEvents();
    EXPECT_EQ(shellPort.streamEditors, QStringList{live[0].projectId});
    EXPECT_TRUE(global->selection.isEmpty());

    // With the options sidebar shown, the new project is selected alone instead.
    shell->setProjectOptionsSidebarShow(true);
    shell->createNamedLiveProject();
    QCoreApplication::processEvents();
    // Still one: the second project opened no editor.
    EXPECT_EQ(shellPort.streamEditors.size(), 1);
    ASSERT_EQ(global->selection.size(), 1);
    // The single selected id is not the first project's, so it belongs to the new one.
    EXPECT_NE(*global->selection.begin(), live[0].projectId);
}

} // namespace
