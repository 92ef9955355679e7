// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/MDBHelper.h"
#include "data/RChapter.h"
#include "data/RChunk.h"
#include "data/RFile.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// The application's whole schema in a file of its own per test.
class MainRecordsTest : public testing::Test {
protected:
    // If the temporary directory could not be made, the assertion leaves SetUp before the store is
    // configured, and GoogleTest skips the test body. The path must be configured before open,
    // which takes no path itself.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ObjectStore::configure(MDBHelper::configuration(path()));
        ObjectStore::open();
    }
    // Runs before m_dir is destroyed, so this thread's connection is closed by the time the
    // directory and the database in it are deleted.
    void TearDown() override { ObjectStore::closeThreadConnection(); }

    QString path() const { return m_dir.filePath(QStringLiteral("default.sqlite")); }

    // Commits one record in a write of its own; tests that need several records in one transaction
    // call ObjectStore::write themselves.
    template <class R> static void add(const R& record) {
        ObjectStore::write([&](WriteTxn& t) { t.add(record); });
    }

    static RProject project(const QString& id, ProjectFileKind kind = ProjectFileKind::file) {
        RProject p;
        p.projectId = id;
        p.fileKind = kind;
        return p;
    }
    static RTask task(const QString& id, const QString& projectId) {
        RTask t;
        t.taskId = id;
        t.project = Link<RProject>(projectId);
        return t;
    }
    static RSubtitle row(const QString& taskId, double oid, SubtitleState state = SubtitleState::normal) {
        RSubtitle r;
        r.taskId = taskId;
        r.oid = oid;
        r.state = state;
        return r;
    }

    QTemporaryDir m_dir;
};
