// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/MDBHelper.h"
#include "data/ProjectDBHelper.h"
#include "data/RSubtitle.h"
#include "platform/settings/UserDefaults.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// A database file of its own per test and empty settings.
class DBServiceTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        UserDefaults::standard().removePersistentDomain();
        ObjectStore::open();
    }
    void TearDown() override {
        // Members are destroyed after TearDown, so this thread's connection is closed before m_dir
        // goes.
        ObjectStore::closeThreadConnection();
        UserDefaults::standard().removePersistentDomain();
    }

    QString path() const { return m_dir.filePath(QStringLiteral("default.sqlite")); }

    // The record is taken by value, so the caller's own object stays without the new key; use the
    // returned copy, which carries it.
    template <class R> static R add(R record) {
        ObjectStore::write([&](WriteTxn& t) {
            const auto key = t.add(record);
            record.setPrimaryKey(key);
        });
        return record;
    }

    static RSubtitle row(const QString& taskId, double oid, qint64 t0 = 0, qint64 t1 = 1000) {
        RSubtitle r;
        r.taskId = taskId;
        r.projectId = QStringLiteral("p1");
        r.oid = oid;
        r.t0 = t0;
        r.t1 = t1;
        r.tlen = t1 - t0;
        r.tft = r.timeRangeText();
        return r;
    }

    // Must stay declared before m_database, whose initializer calls path() and so reads m_dir;
    // destruction then runs in the opposite order.
    QTemporaryDir m_dir;
    MDBHelper m_database{path()};
};
