// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellFixture.h"

#include "platform/objectstore/ObjectStore.h"

#include <QFile>

// Stores a task for a project together with the project's link to it, then reloads the global
// project list, whose sorted order listedIds returns as ids.
RTask ShellTest::addTask(const QString& projectId, TaskState state) {
    // The project's media, for the editor's file check.
    QFile media(QUrl(project(projectId).fileUrl).toLocalFile());
    if (!media.exists()) {
        EXPECT_TRUE(media.open(QIODevice::WriteOnly));
    }
    RTask task;
    task.taskId = projectId + QStringLiteral("-task");
    if (const auto p = ObjectStore::object<RProject>(projectId))
        task.project = Link<RProject>::to(*p);
    task.state = state;
    // Task and link go into one transaction, so the project never points to a task that isn't
    // stored.
    ObjectStore::write([&](WriteTxn& t) {
        t.put(task);
        t.modify<RProject>(projectId, [&](RProject& p) { p.latestTask = Link<RTask>::to(task); });
    });
    global->reloadProjects();
    return task;
}

QStringList ShellTest::listedIds() const {
    QStringList ids;
    for (const RProject& p : global->sortedProjects())
        ids << p.projectId;
    return ids;
}
