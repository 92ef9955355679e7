// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/objectstore/OpenedFiles.h"
#include "platform/objectstore/StoreInternal.h"

using namespace StoreInternal;

namespace ObjectStoreDetail {

// A cause every commit fails with, or -1: see ObjectStore::refuseCommits.
std::atomic<int> g_refusedCause{-1};

// Looks at the existing connection only, so that asking does not open one.
bool inWrite() {
    return t_connection && t_connection->writeDepth > 0;
}

namespace {

// A write to paths that no longer lead to the file opened is not begun: it
// would go into whatever is there now.
[[noreturn]] void refuseOverWhatWasNotOpened(const QString& path) {
    throw ObjectStoreError(Kind::sqlFailed,
                           QStringLiteral("%1: not written: the file or its folder is no longer the one opened").arg(path),
                           ObjectStoreError::Cause::notTheOpenedFile);
}

} // namespace

// Starts or joins a transaction, and each successful call needs one endWrite. The opened files are
// checked only at the outermost level; endWrite checks them again before the commit.
WriteTxn& beginWrite() {
    if (!inWrite() && !ObjectStore::checkOpenedFiles())
        refuseOverWhatWasNotOpened(currentState() ? currentState()->config.path : QString());
    Connection& c = connection();
    // BEGIN IMMEDIATE takes the write lock at once, so a locked database fails here and not
    // halfway through the changes. The depth is raised only after it succeeds: a BEGIN that throws
    // leaves the depth at 0, with nothing to end.
    if (c.writeDepth == 0)
        c.exec(QStringLiteral("BEGIN IMMEDIATE"));
    ++c.writeDepth;
    if (!t_txn)
        t_txn.reset(new WriteTxn);
    return *t_txn;
}

// Closes one level; only the outermost one commits or rolls back. If an inner write ends with
// commit false, the depth goes from 2 to 1 and the failure is remembered. The outer call then
// rolls everything back and throws, even though it asked to commit.
void endWrite(bool commit, bool notify) {
    Connection& c = *t_connection;
    if (!commit)
        c.failed = true;
    if (--c.writeDepth > 0)
        return;
    if (c.failed) {
        // Cleared before the ROLLBACK, which may throw, so that the next transaction does not
        // start out as failed. Taking the pending changes drops them, since nothing they announce
        // was stored.
        c.failed = false;
        c.pending.take();
        // SQLite ends the transaction by itself on some errors, such as a full disk. Autocommit is
        // then on again, and a ROLLBACK would fail for want of a transaction.
        if (!sqlite3_get_autocommit(c.db))
            c.exec(QStringLiteral("ROLLBACK"));
        // A caller that asked to commit must learn that nothing was stored, while one that asked
        // to roll back gets what it wanted. The exchange resets the cause so that it is not
        // reported again for a later failure.
        if (commit)
            throw ObjectStoreError(
                Kind::sqlFailed,
                QStringLiteral("%1: the write was rolled back: a write inside it failed").arg(c.state->config.path),
                std::exchange(c.lastCause, ObjectStoreError::Cause::other));
        return;
    }
    // Causes are numbered from 0, which is why -1 can mean that commits are allowed. A stored 1
    // rolls back and throws with Cause::diskFull.
    if (const int refused = g_refusedCause.load(std::memory_order_relaxed); refused >= 0) {
        c.pending.take();
        if (!sqlite3_get_autocommit(c.db))
            c.exec(QStringLiteral("ROLLBACK"));
        throw ObjectStoreError(
            Kind::sqlFailed,
            QStringLiteral("%1: the commit was refused (writes are refused)").arg(c.state->config.path),
            ObjectStoreError::Cause(refused));
    }
    // The file may have been replaced since beginWrite looked, so the paths are checked once more
    // just before the commit.
    if (!ObjectStore::checkOpenedFiles()) {
        c.pending.take();
        if (!sqlite3_get_autocommit(c.db))
            c.exec(QStringLiteral("ROLLBACK"));
        refuseOverWhatWasNotOpened(c.state->config.path);
    }
    try {
        c.exec(QStringLiteral("COMMIT"));
    } catch (const ObjectStoreError& error) {
        // A deferred foreign key is checked only at COMMIT, so a link to a missing record can
        // surface here. The description is asked for before the ROLLBACK, while the offending rows
        // are still there. SQLite keeps the transaction open after such a failure, so it has to be
        // rolled back explicitly.
        QString why = error.message();
        if (error.kind() == Kind::constraint)
            why = QStringLiteral("%1: a link points to a record that does not exist: %2")
                      .arg(c.state->config.path, describeForeignKeyFailure(c));
        c.pending.take();
        if (!sqlite3_get_autocommit(c.db))
            c.exec(QStringLiteral("ROLLBACK"));
        throw ObjectStoreError(error.kind(), why, error.cause());
    }
    // Changes are delivered only after the commit has succeeded. They are taken even when notify
    // is false, or they would be announced with the next write.
    auto changes = c.pending.take();
    if (notify)
        deliver(std::move(changes));
}

} // namespace ObjectStoreDetail

// --- Writing -------------------------------------------------------------------

namespace {

// Replaces each list given and leaves fields not named in linkLists alone. Keys 7 and 3 are bound
// as position 0 with 7 and position 1 with 3; an empty list is only cleared.
void writeLinkLists(Connection& c, const ClassSchema& schema, const SqlValue& owner,
                    const QList<QPair<QString, QList<StoredKey>>>& linkLists) {
    const ClassStatements& sql = c.state->statementsOf(schema);
    for (const auto& [field, keys] : linkLists) {
        Statement clear(c, sql.linkListClear.value(field));
        clear.bind(1, owner);
        clear.run();
        for (qsizetype i = 0; i < keys.size(); ++i) {
            Statement add(c, sql.linkListAdd.value(field));
            add.bind(1, owner);
            add.bind(2, qint64(i));
            add.bind(3, toSqlValue(keys.at(i)));
            add.run();
        }
    }
}

} // namespace

// Adds one record and returns its key. In a class with integer keys, a key of 0 asks for a fresh
// one; any other key is used as given.
StoredKey WriteTxn::insertRow(const ClassSchema& schema, QList<SqlValue> row,
                              const QList<QPair<QString, QList<StoredKey>>>& linkLists) {
    Connection& c = connection();
    const ClassStatements& sql = c.state->statementsOf(schema);
    const qsizetype keyAt = sql.keyColumn;
    const SqlValue givenKey = row.at(keyAt);
    const bool allocate = schema.integerKey && givenKey == SqlValue(qint64(0));
    if (allocate)
        row.removeAt(keyAt);
    {
        Statement s(c, allocate ? sql.insertFresh : sql.insert);
        s.bindAll(row);
        try {
            s.run();
        } catch (const ObjectStoreError& error) {
            if (error.kind() != Kind::constraint)
                throw;
            // A row that reads left out is there all the same: it keeps its
            // place and its cells (an "add if missing" must not fail on it).
            if (!allocate && ObjectStoreDetail::isLeftOut(schema.name, givenKey))
                return *storedKeyFromSql(givenKey);
            throw ObjectStoreError(Kind::constraint,
                                   QStringLiteral("%1: cannot add a record with key %2: %3")
                                       .arg(schema.name, describeSqlValue(givenKey), error.message()));
        }
    }
    // The new key must be read before writeLinkLists runs, because inserts into the link tables
    // can change the last rowid.
    const SqlValue key = allocate ? SqlValue(qint64(sqlite3_last_insert_rowid(c.db))) : givenKey;
    writeLinkLists(c, schema, key, linkLists);
    c.pending.mark(schema.name, key, PendingChanges::inserted);
    return *storedKeyFromSql(key);
}

// Stores many records, grouping them as far as it can. With 10 records and 4 rows to a statement,
// records 0 to 3 and 4 to 7 go in as two statements, and the last two go in one by one. A count of
// 0 does nothing.
void WriteTxn::insertRows(const ClassSchema& schema, qsizetype count, const RowSource& source) {
    Connection& c = connection();
    const ClassStatements& sql = c.state->statementsOf(schema);
    // Binds each column handed over to the next parameter.
    struct Binder final : ObjectStoreDetail::ColumnSink {
        Statement& statement;
        // SQLite numbers parameters from 1. The index runs on across records: with three columns
        // each, the second record starts at parameter 4.
        int index = 1;
        explicit Binder(Statement& s) : statement(s) {}
        void column(const SqlValue& value) override { statement.bind(index++, value); }
        void null() override { statement.bindNull(index++); }
        void integer(qint64 value) override { statement.bindInteger(index++, value); }
        void real(double value) override { statement.bindReal(index++, value); }
        void text(const QString& value) override { statement.bindText(index++, value); }
    };
    // Rows go in several to a statement: each statement opens the table and
    // its indexes and steps through SQLite's bookkeeping once, whatever the
    // number of rows it carries. The columns go from each record straight to
    // the statement.
    const qsizetype perStatement = std::min(count, c.rowsPerInsert(schema));
    // The first held entries are the keys of the consecutive records first to first + held - 1.
    // The lambdas below find a record as first + at, so no record may be skipped without moving
    // first.
    QList<SqlValue> keys(perStatement);
    qsizetype first = 0; // the first record of the rows held
    qsizetype held = 0;
    // Runs only once the row itself is stored: writes its links and notes the insertion.
    const auto announce = [&](qsizetype at) {
        writeLinkLists(c, schema, keys.at(at), source.linkLists(first + at));
        c.pending.mark(schema.name, keys.at(at), PendingChanges::inserted);
    };
    const auto insertOne = [&](qsizetype at) {
        Statement s(c, sql.insert);
        Binder binder(s);
        source.columns(first + at, binder);
        try {
            s.run();
        } catch (const ObjectStoreError& error) {
            if (error.kind() != Kind::constraint)
                throw;
            // As in insertRow, a row left out on reading keeps its place. It is not announced, so
            // its links stay as they are too.
            if (ObjectStoreDetail::isLeftOut(schema.name, keys.at(at)))
                return;
            throw ObjectStoreError(Kind::constraint,
                                   QStringLiteral("%1: cannot add a record with key %2: %3")
                                       .arg(schema.name, describeSqlValue(keys.at(at)), error.message()));
        }
        announce(at);
    };
    const auto insertHeld = [&] {
        bool inserted = false;
        // Only a full group uses the statement for many rows; a shorter remainder, or a single
        // row, goes through insertOne.
        if (held > 1 && held == perStatement) {
            Statement s(c, c.insertManySql(schema, held));
            Binder binder(s);
            for (qsizetype at = 0; at < held; ++at)
                source.columns(first + at, binder);
            try {
                s.run();
                inserted = true;
            } catch (const ObjectStoreError& error) {
                if (error.kind() != Kind::constraint)
                    throw;
                // The statement left no row behind: the rows go in one by
                // one, so that the error names the record refused.
            }
        }
        // If the joint insert succeeded, only links and announcements remain to be done. Otherwise
        // each row is now inserted on its own, and the first one refused throws.
        for (qsizetype at = 0; at < held; ++at) {
            if (inserted)
                announce(at);
            else
                insertOne(at);
        }
        // The next group begins right after this one. With nothing held, both lines change
        // nothing.
        first += held;
        held = 0;
    };
    for (qsizetype i = 0; i < count; ++i) {
        const SqlValue key = source.key(i);
        if (schema.integerKey && key == SqlValue(qint64(0))) {
            // A record without a key gets a fresh one, as add() gives it.
            insertHeld();
            insertRow(schema, source.row(i), source.linkLists(i));
            // The flush above left first at i, and this record has been written by insertRow, so
            // the next group starts one further on. For keys 5, 6, 0 and 8, records 0 and 1 are
            // flushed, record 2 is added alone and first becomes 3.
            first = i + 1;
            continue;
        }
        keys[held] = key;
        if (++held == perStatement)
            insertHeld();
    }
    // Writes the remainder that never filled a group; without it those records would be lost.
    insertHeld();
}

// Rewrites a whole record found by its key, and can add it instead when there is none.
void WriteTxn::updateRow(const ClassSchema& schema, const QList<SqlValue>& row,
                         const QList<QPair<QString, QList<StoredKey>>>& linkLists, bool insertWhenMissing) {
    Connection& c = connection();
    const ClassStatements& sql = c.state->statementsOf(schema);
    const qsizetype keyAt = sql.keyColumn;
    {
        // The key is bound last, after the other columns in their order.
        Statement s(c, sql.update);
        // For a row of id, name and due with id as the key, name goes to parameter 1, due to 2 and
        // id to 3.
        int index = 1;
        for (qsizetype i = 0; i < row.size(); ++i)
            if (i != keyAt)
                s.bind(index++, row.at(i));
        s.bind(index, row.at(keyAt));
        s.run();
    }
    // SQLite counts the rows an UPDATE matched, even when their values stay the same, so 0 means
    // that the key does not exist. The count must be read before another statement changes it.
    if (sqlite3_changes(c.db) == 0) {
        if (!insertWhenMissing)
            throw ObjectStoreError(Kind::constraint, QStringLiteral("%1: no record with key %2 to update")
                                                         .arg(schema.name, describeSqlValue(row.at(keyAt))));
        // insertRow writes the links and marks the record as inserted, so neither is done again
        // here.
        insertRow(schema, row, linkLists);
        return;
    }
    writeLinkLists(c, schema, row.at(keyAt), linkLists);
    c.pending.mark(schema.name, row.at(keyAt), PendingChanges::modified);
}

// Changes only the named columns of one record. Returns false, with nothing marked as changed,
// when no record has the key.
bool WriteTxn::updateColumns(const ClassSchema& schema, const SqlValue& key, const QList<FieldValue>& values) {
    Connection& c = connection();
    if (values.isEmpty())
        throw ObjectStoreError(Kind::badField, QStringLiteral("an update of %1 names no field").arg(schema.name));
    QStringList sets;
    for (const FieldValue& v : values) {
        // Other records may hold this key in their links, and changing it here would not change
        // them.
        if (v.field == schema.keyField)
            throw ObjectStoreError(Kind::badField,
                                   QStringLiteral("the key of %1 cannot be rewritten in place").arg(schema.name));
        sets.append(quoted(columnField(schema, v.field).name) + QLatin1String(" = ?"));
    }
    // Names go into the SQL text quoted, while values are only ever bound. The values take the
    // first parameters and the key the one after them: with two fields, the key is parameter 3.
    Statement s(c, QLatin1String("UPDATE ") + quoted(schema.name) + QLatin1String(" SET ") +
                       sets.join(QLatin1String(", ")) + QLatin1String(" WHERE ") + quoted(schema.keyField) +
                       QLatin1String(" IS ?"));
    int index = 1;
    for (const FieldValue& v : values)
        s.bind(index++, v.value);
    s.bind(index, key);
    s.run();
    if (sqlite3_changes(c.db) == 0)
        return false;
    c.pending.mark(schema.name, key, PendingChanges::modified);
    return true;
}

// Removes a record together with the links to it and from it, and returns whether it existed.
// Links to the key are cleared, and their owners marked, even if the record itself turns out to be
// missing.
bool WriteTxn::removeRow(const ClassSchema& schema, const SqlValue& key) {
    Connection& c = connection();
    const StoreState& state = *c.state;
    // Clear every link to the record first, and announce the records whose links changed.
    for (const Referrer& r : state.referrers.value(schema.name)) {
        const ClassSchema& owner = state.config.classes.at(r.classIndex);
        const FieldSchema& field = owner.fields.at(r.fieldIndex);
        if (field.isLinkList) {
            const QString table = quoted(linkTableName(owner, field.name));
            // The owners must be read before the DELETE below, which erases the only trace of who
            // linked here. DISTINCT yields an owner once even if its list names the target several
            // times.
            Statement find(c, QLatin1String("SELECT DISTINCT \"owner\" FROM ") + table +
                                  QLatin1String(" WHERE \"target\" IS ?"));
            find.bind(1, key);
            while (find.step())
                c.pending.mark(owner.name, find.column(0), PendingChanges::modified);
            Statement drop(c, QLatin1String("DELETE FROM ") + table + QLatin1String(" WHERE \"target\" IS ?"));
            drop.bind(1, key);
            drop.run();
        } else {
            // A single link sits in the owner's own row, so the owner stays and only the column
            // becomes NULL. The owners are again collected first, because afterwards the filter no
            // longer matches them.
            Statement find(c, QLatin1String("SELECT ") + quoted(owner.keyField) + QLatin1String(" FROM ") +
                                  quoted(owner.name) + QLatin1String(" WHERE ") + quoted(field.name) +
                                  QLatin1String(" IS ?"));
            find.bind(1, key);
            while (find.step())
                c.pending.mark(owner.name, find.column(0), PendingChanges::modified);
            Statement clear(c, QLatin1String("UPDATE ") + quoted(owner.name) + QLatin1String(" SET ") +
                                   quoted(field.name) + QLatin1String(" = NULL WHERE ") + quoted(field.name) +
                                   QLatin1String(" IS ?"));
            clear.bind(1, key);
            clear.run();
        }
    }
    // The record's own link lists are kept in separate tables, so their rows are deleted before
    // the record that owns them.
    for (const auto& f : schema.fields) {
        if (!f.isLinkList)
            continue;
        Statement drop(c, QLatin1String("DELETE FROM ") + quoted(linkTableName(schema, f.name)) +
                              QLatin1String(" WHERE \"owner\" IS ?"));
        drop.bind(1, key);
        drop.run();
    }
    Statement s(c, QLatin1String("DELETE FROM ") + quoted(schema.name) + QLatin1String(" WHERE ") +
                       quoted(schema.keyField) + QLatin1String(" IS ?"));
    s.bind(1, key);
    s.run();
    // Read straight after the record's own DELETE, as the count belongs to the latest statement
    // and the earlier ones removed links.
    const bool removed = sqlite3_changes(c.db) > 0;
    if (removed)
        c.pending.mark(schema.name, key, PendingChanges::deleted);
    return removed;
}

// Gives the key a next insert could use, without reserving it: two calls with no insert between
// them return the same number.
qint64 WriteTxn::nextIntegerKey(const ClassSchema& schema) {
    Connection& c = connection();
    // sqlite_sequence remembers the highest key given out, even if that record was deleted since.
    // With 9 there and 7 as the highest stored key, the result is 10; for a table never filled it
    // is 1. The COALESCE calls are needed because MAX with two arguments returns NULL if either is
    // NULL.
    Statement s(c, QLatin1String("SELECT MAX(COALESCE((SELECT seq FROM sqlite_sequence WHERE name = ?), 0), "
                                 "COALESCE((SELECT MAX(") +
                       quoted(schema.keyField) + QLatin1String(") FROM ") + quoted(schema.name) +
                       QLatin1String("), 0)) + 1"));
    // The class name is compared here as a value, so it is bound as it stands and not quoted as an
    // identifier.
    s.bind(1, schema.name);
    return s.step() ? std::get<qint64>(s.column(0)) : 1;
}
