// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PipelineFixture.h"

#include "platform/objectstore/ObjectStore.h"

// A project with a finished task and rows written straight into the database,
// for the steps that work on a task's rows.
class PostRunTest : public PipelineTest {
protected:
    struct Row {
        QString text;
        qint64 t0 = 0;
        qint64 t1 = 0;
    };

    // A project "p" whose latest task "t" holds the rows, oid 1, 2, ...
    RProject projectWithRows(const QList<Row>& list, const std::function<void(RProject&)>& adjust = {}) {
        RProject p = addReadyProject("p", adjust);
        RTask t;
        t.taskId = "t";
        t.project = Link<RProject>(p.projectId);
        t.state = TaskState::finished;
        ObjectStore::write([&](WriteTxn& txn) {
            txn.add(t);
            txn.modify<RProject>("p", [](RProject& stored) { stored.latestTask = Link<RTask>(QStringLiteral("t")); });
        });
        addRows("t", list);
        return project("p");
    }
    static void addRows(const QString& taskId, const QList<Row>& list, double firstOid = 1) {
        ObjectStore::write([&](WriteTxn& txn) {
            double oid = firstOid;
            for (const Row& r : list) {
                RSubtitle s;
                s.id = txn.nextKey<RSubtitle>();
                s.projectId = "p";
                s.taskId = taskId;
                s.text = r.text;
                s.t0 = r.t0;
                s.t1 = r.t1;
                s.tlen = r.t1 - r.t0;
                s.tft = s.timeRangeText();
                s.oid = oid++;
                txn.add(s);
            }
        });
    }
    // Forgets every project, task and row, for the next case of a table.
    static void clearRecords() {
        ObjectStore::write([](WriteTxn& t) {
            t.removeAll<RSubtitle>();
            t.removeAll<RTask>();
            t.removeAll<RProject>();
        });
    }
    static QStringList texts(const QList<RSubtitle>& rows) {
        QStringList out;
        for (const auto& r : rows)
            out << r.text;
        return out;
    }
};
