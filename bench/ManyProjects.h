// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RProjectGroup.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "platform/objectstore/ObjectStore.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// Many projects stored in one write, each with a finished task of that many
// rows, as a home used for a long time holds them. A project's key is the
// prefix and its number, its file name the name pattern filled with the
// number in four digits.
struct ManyProjects {
    QString prefix;
    int count = 1'000;
    int rows = 10;
    QString fileName = QStringLiteral("recording %1.mp4");
    ProjectState state = ProjectState::finished;
    std::optional<RProjectGroup> group;

    QList<RProject> add() const {
        QList<RProject> added;
        qint64 rowId = ObjectStore::maxOf<RSubtitle, qint64>(QStringLiteral("id")).value_or(0) + 1;
        ObjectStore::write([&](WriteTxn& t) {
            for (int i = 0; i < count; ++i) {
                RProject p;
                p.projectId = prefix + QString::number(i);
                p.fileName = fileName.arg(i, 4, 10, QLatin1Char('0'));
                p.fileUrl = QStringLiteral("file:///media/") + p.projectId;
                p.createTime = QDateTime::currentDateTime();
                p.state = state;
                if (group)
                    p.group = Link<RProjectGroup>::to(*group);
                RTask task;
                task.taskId = p.projectId + QStringLiteral("-task");
                task.project = Link<RProject>(p.projectId);
                task.state = TaskState::finished;
                p.latestTask = Link<RTask>::to(task);
                t.put(task);
                t.put(p);
                for (int r = 0; r < rows; ++r) {
                    RSubtitle row;
                    row.id = rowId++;
                    row.taskId = task.taskId;
                    row.projectId = p.projectId;
                    row.oid = r;
                    row.t0 = r * 1000;
                    row.t1 = r * 1000 + 900;
                    row.text = QStringLiteral("row %1 of a talk").arg(r);
                    t.put(row);
                }
                added.append(p);
            }
        });
        return added;
    }
};
