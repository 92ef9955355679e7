// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/MDBHelper.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "data/SubTitleDBHelper.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/UserDefaults.h"

#include "Quillon_Dirivarar/subtitles/QStringPrinting.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// A database file of its own per test, empty settings, and one project with
// one task whose rows the test adds.
class KitsTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // Settings are cleared both before and after a test, so a value left by an earlier run
        // cannot change the defaults a test relies on.
        UserDefaults::standard().removePersistentDomain();
        ObjectStore::open();
        m_project.projectId = QStringLiteral("p1");
        m_project.fileName = QStringLiteral("talk.mp4");
        m_task.taskId = QStringLiteral("t1");
        // The link is built from the project's id, so projectId has to be set before this line.
        m_task.project = Link<RProject>(m_project.projectId);
        ObjectStore::write([&](WriteTxn& t) {
            t.add(m_project);
            t.add(m_task);
        });
    }
    // Runs before the members are destroyed, so this thread's connection is closed before m_dir
    // removes the directory with the database file.
    void TearDown() override {
        ObjectStore::closeThreadConnection();
        UserDefaults::standard().removePersistentDomain();
    }

    // Times are in milliseconds. text1 has a default, so a row without translation can be written
    // with three values.
    struct RowSpec {
        qint64 t0;
        qint64 t1;
        QString text;
        QString text1 = {};
    };

    // Adds rows with oids 1, 2, 3 ... in the given order.
    QList<RSubtitle> addRows(const QList<RowSpec>& specs) {
        QList<RSubtitle> rows;
        ObjectStore::write([&](WriteTxn& t) {
            for (const RowSpec& s : specs) {
                RSubtitle r;
                r.id = t.nextKey<RSubtitle>();
                r.taskId = m_task.taskId;
                r.projectId = m_project.projectId;
                // The size is read before the append, so the first row gets 1. Each call starts at
                // 1 again, which is why tests that add rows repeatedly remove the old ones first.
                r.oid = double(rows.size() + 1);
                r.t0 = s.t0;
                r.t1 = s.t1;
                r.tlen = s.t1 - s.t0;
                // Computed from the row itself, so the times must be filled in before this call.
                r.tft = r.timeRangeText();
                r.text = s.text;
                r.text1 = s.text1;
                t.add(r);
                rows.append(r);
            }
        });
        return rows;
    }

    // The task's live rows in cue order.
    QList<RSubtitle> liveRows() const { return SubTitleDBHelper::subtitles(m_task); }

    static QStringList textsOf(const QList<RSubtitle>& rows) {
        QStringList out;
        for (const auto& r : rows)
            out.append(r.text);
        return out;
    }
    static QList<QPair<qint64, qint64>> timesOf(const QList<RSubtitle>& rows) {
        QList<QPair<qint64, qint64>> out;
        for (const auto& r : rows)
            out.append({r.t0, r.t1});
        return out;
    }

    // The order of these members matters: m_database takes its path from m_dir, so m_dir must be
    // declared first, and it is then destroyed last.
    QTemporaryDir m_dir;
    MDBHelper m_database{m_dir.filePath(QStringLiteral("default.sqlite"))};
    RProject m_project;
    RTask m_task;
};
