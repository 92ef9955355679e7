// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/MDBHelper.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/UserDefaults.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// A database of the test's own with projects, tasks and rows made to order.
class ProjectRecordsTest : public testing::Test {
protected:
    // The members are built first, so m_database already has its path in the temporary directory
    // when the store opens.
    ProjectRecordsTest() : m_database(m_dir.filePath(QStringLiteral("default.sqlite"))) { ObjectStore::open(); }
    // This body runs before the members are destroyed, so the connection is closed while the
    // directory still exists.
    ~ProjectRecordsTest() override {
        ObjectStore::closeThreadConnection();
        UserDefaults::standard().removePersistentDomain();
    }

    // A project; with a task state, also its latest task with rows of the given spans (ms).
    static void addProject(const QString& projectId, std::optional<TaskState> taskState = std::nullopt,
                           const QList<QPair<qint64, qint64>>& rows = {}) {
        // Task, rows and project go into one transaction. Without a task state the rows are
        // ignored and latestTask stays unset.
        ObjectStore::write([&](WriteTxn& t) {
            RProject p;
            p.projectId = projectId;
            p.fileName = projectId + QStringLiteral(".mp3");
            if (taskState) {
                RTask task;
                task.taskId = taskIdOf(projectId);
                task.project = Link<RProject>(projectId);
                task.state = *taskState;
                t.put(task);
                p.latestTask = Link<RTask>(task.taskId);
                for (const auto& [t0, t1] : rows) {
                    RSubtitle row;
                    row.taskId = task.taskId;
                    row.projectId = projectId;
                    // The start time doubles as the order key: a row from 1500 to 2000 gets
                    // 1500.0. Rows with the same start share a key.
                    row.oid = double(t0);
                    row.t0 = t0;
                    row.t1 = t1;
                    t.add(row);
                }
            }
            t.put(p);
        });
    }
    // "p1" gives "p1-task". addProject and task() both rely on this, so a project has one task
    // here.
    static QString taskIdOf(const QString& projectId) { return projectId + QStringLiteral("-task"); }
    // An unknown id gives a default project, so a test sees empty fields instead of failing on a
    // missing value.
    static RProject project(const QString& id) { return ObjectStore::object<RProject>(id).value_or(RProject()); }
    static RTask task(const QString& projectId) {
        return ObjectStore::object<RTask>(taskIdOf(projectId)).value_or(RTask());
    }
    static QStringList speakers(const QString& projectId) {
        QStringList list;
        for (const RSubtitle& row : project(projectId).frozenSortedSubtitles())
            list << row.speaker;
        return list;
    }

private:
    // Must stay before m_database: it is created first and removed last.
    QTemporaryDir m_dir;
    MDBHelper m_database;
};
