// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/LLMRTables.h"
#include "data/RDict.h"
#include "data/REditorHistory.h"
#include "data/RKit.h"
#include "data/RMediaFormat.h"
#include "data/RModel.h"
#include "data/RMonitorFolder.h"
#include "data/RProjectGroup.h"
#include "data/RProjectPreset.h"
#include "data/RSearchKey.h"
#include "data/RTemplate.h"
#include "platform/objectstore/ObjectStore.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sqlite3.h>

// A store file of its own per test, holding every record class of this area.
class RecordsStoreTest : public testing::Test {
protected:
    // gtest builds a new fixture object for each test, so every test starts on an empty directory
    // and a new store file. A failed ASSERT here ends SetUp, and gtest then skips the test body.
    // The configuration has to be in place before open(), which takes no arguments.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        StoreConfig c;
        c.path = path();
        c.schemaVersion = 1;
        // These are the same sixteen classes that RecordClasses lists in the round trip test; a
        // class added to one list belongs in the other too.
        c.classes = {schemaOf<RProjectPreset>(), schemaOf<RModel>(),
                     schemaOf<RLang>(),          schemaOf<RMonitorFolder>(),
                     schemaOf<RProjectGroup>(),  schemaOf<RMediaFormat>(),
                     schemaOf<REditorHistory>(), schemaOf<RSearchKey>(),
                     schemaOf<RTemplate>(),      schemaOf<RJs>(),
                     schemaOf<RLLMConnect>(),    schemaOf<RLLMRole>(),
                     schemaOf<RLLMChannel>(),    schemaOf<RLLMChat>(),
                     schemaOf<RKit>(),           schemaOf<RDict>()};
        ObjectStore::configure(c);
        ObjectStore::open();
    }
    // Runs before m_dir is destroyed, so this thread's connection is closed by the time the
    // directory is removed.
    void TearDown() override { ObjectStore::closeThreadConnection(); }

    QString path() const { return m_dir.filePath(QStringLiteral("records.sqlite")); }

    // Runs one statement straight on the file, past the store, and returns the
    // first column of the first row as text ("<null>" for NULL).
    QString rawSql(const QString& sql) const {
        sqlite3* db = nullptr;
        // Without SQLITE_OPEN_CREATE a missing file is an error and is not quietly created empty.
        sqlite3_open_v2(path().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_stmt* stmt = nullptr;
        QString out;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(stmt, 0);
            // The text belongs to the statement and is gone after sqlite3_finalize, so it is
            // copied into out first.
            out = text ? QString::fromUtf8(reinterpret_cast<const char*>(text)) : QStringLiteral("<null>");
        }
        // The statement goes first, since sqlite3_close refuses a connection that still has one
        // open.
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return out;
    }

    QTemporaryDir m_dir;
};
