// SPDX-License-Identifier: GPL-3.0-or-later
// What the object store's files share: the configuration in force, the
// calling thread's connection and its prepared statements, the statement
// text of a class. Private to the store; nothing outside this folder
// includes it.
#pragma once

#include "platform/objectstore/ObjectStore.h"

#include <QHash>
#include <QMutex>
#include <QSet>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace StoreInternal {

using Kind = ObjectStoreError::Kind;

constexpr int busyTimeoutMs = 5000;

// A field elsewhere in the schema that links to a class.
struct Referrer {
    int classIndex;
    int fieldIndex;
};

// The statements of one class that every read and write uses, made once with
// the configuration rather than at each call.
struct ClassStatements {
    QString columns; // the stored columns, quoted, in field order
    qsizetype columnCount = 0;
    QString select;      // SELECT <columns> FROM <table>
    QString insert;      // every column bound
    QString insertFresh; // every column but the integer key, which SQLite gives
    QString update;      // every column but the key, then the key
    qsizetype keyColumn = -1;
    QHash<QString, QString> linkListSelect; // by field
    QHash<QString, QString> linkListClear;
    QHash<QString, QString> linkListAdd;
};

// One configuration, fixed once made. Connections keep the state they were
// opened with, so a reconfiguration never changes a schema under a running
// transaction.
struct StoreState {
    StoreConfig config;
    quint64 generation = 0;
    QHash<QString, int> classIndex;
    QHash<QString, QList<Referrer>> referrers; // by target class
    QList<ClassStatements> statements;         // by class index

    const ClassSchema* find(const QString& name) const {
        auto it = classIndex.constFind(name);
        return it == classIndex.cend() ? nullptr : &config.classes.at(*it);
    }
    const ClassStatements& statementsOf(const ClassSchema& schema) const {
        return statements.at(classIndex.value(schema.name));
    }
};

extern QMutex g_mutex;
extern std::shared_ptr<const StoreState> g_state;
extern std::atomic<quint64> g_openedGeneration;
// Held while a file is opened, so that its schema and migrations run once.
extern QMutex g_openMutex;

inline QString quoted(const QString& identifier) {
    QString q = identifier;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

inline QString linkTableName(const ClassSchema& schema, const QString& field) {
    return schema.name + QLatin1Char('.') + field;
}

// Change bookkeeping of one transaction: keys by class, each marked with what
// happened to it overall (an insert followed by a delete leaves no trace).
struct PendingChanges {
    enum What { inserted, modified, deleted, vanished };
    struct Entry {
        QVariant key;
        What what;
    };
    struct PerClass {
        QList<Entry> entries; // in the order first marked
        // Where each key's entry is, by integer or text key.
        QHash<qint64, qsizetype> byNumber;
        QHash<QString, qsizetype> byText;
    };
    QList<QString> classOrder;
    QHash<QString, PerClass> classes;

    void mark(const QString& recordClass, const SqlValue& key, What happened) {
        auto found = classes.find(recordClass);
        if (found == classes.end()) {
            classOrder.append(recordClass);
            found = classes.insert(recordClass, PerClass());
        }
        PerClass& c = *found;
        // One past the entry's index; 0 when the key is new.
        qsizetype* slot = nullptr;
        if (const auto* number = std::get_if<qint64>(&key))
            slot = &c.byNumber[*number];
        else if (const auto* text = std::get_if<QString>(&key))
            slot = &c.byText[*text];
        else
            return; // no record has such a key
        if (*slot == 0) {
            c.entries.append({storedKeyVariant(*storedKeyFromSql(key)), happened});
            *slot = c.entries.size();
            return;
        }
        What& was = c.entries[*slot - 1].what;
        if (happened == deleted)
            was = was == inserted ? vanished : deleted;
        else if (happened == inserted)
            was = was == deleted ? modified : inserted;
        else if (was == vanished)
            was = inserted;
        // modified after inserted stays inserted; after modified, modified.
    }

    QList<RecordChange> take() {
        QList<RecordChange> out;
        for (const auto& name : classOrder) {
            const PerClass& c = classes[name];
            RecordChange change;
            change.recordClass = name;
            for (const Entry& entry : c.entries) {
                switch (entry.what) {
                case inserted:
                    change.insertions.append(entry.key);
                    break;
                case modified:
                    change.modifications.append(entry.key);
                    break;
                case deleted:
                    change.deletions.append(entry.key);
                    break;
                case vanished:
                    break;
                }
            }
            if (!change.isEmpty())
                out.append(change);
        }
        classOrder.clear();
        classes.clear();
        return out;
    }
};

class Connection;

// --- The files opened, held to what they were (OpenedFiles.cpp) --------------

// Notes the configured file, its log and index and its folder as they are now,
// and keeps a connection on the file for the copy a let-go makes.
void holdOpenedFiles(const StoreState& state);
// Whether the store has let go of the paths: no connection folds its log at
// its close, none makes a file, nothing writes beside them.
bool lettingGo();
// The store's connections open in this process, counted by Connection. When
// the last closes, the keeper folds the log into the file, as SQLite's close
// of the last connection would have without it.
extern std::atomic<int> g_openConnections;
void foldLogAfterLastConnection();

// UTF-8 copies of the texts bound to a statement, in blocks that live until
// the bindings are cleared, so that SQLite reads each text where it is
// instead of copying it. One block serves a statement of many short texts.
class TextArena {
public:
    // The UTF-8 of a text and its length in bytes.
    std::pair<const char*, qsizetype> put(QStringView text) {
        // Texts of plain ASCII, the most common, are narrowed in place;
        // others go through Qt's converter, as before.
        const qsizetype worst = text.size() * 3;
        if (worst > m_end - m_at)
            grow(worst);
        char* start = m_at;
        const char16_t* from = text.utf16();
        for (qsizetype i = 0, n = text.size(); i < n; ++i) {
            if (from[i] >= 0x80) {
                const QByteArray utf8 = text.toUtf8();
                std::memcpy(start, utf8.constData(), size_t(utf8.size()));
                m_at = start + utf8.size();
                return {start, utf8.size()};
            }
            *m_at++ = char(from[i]);
        }
        return {start, m_at - start};
    }
    void clear() {
        if (m_blocks.size() > 1)
            m_blocks.erase(m_blocks.begin(), m_blocks.end() - 1);
        if (!m_blocks.empty())
            m_at = m_blocks.back().get();
    }

private:
    void grow(qsizetype need) {
        const qsizetype size = std::max<qsizetype>(need, m_blocks.empty() ? 8192 : 65536);
        m_blocks.push_back(std::make_unique_for_overwrite<char[]>(size_t(size)));
        m_at = m_blocks.back().get();
        m_end = m_at + size;
    }

    std::vector<std::unique_ptr<char[]>> m_blocks;
    char* m_at = nullptr;
    char* m_end = nullptr;
};

// A prepared statement, cached per connection by its text; reset on release.
class Statement {
public:
    Statement(Connection& connection, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(int index, const SqlValue& value);
    void bindAll(const QList<SqlValue>& values) {
        for (int i = 0; i < values.size(); ++i)
            bind(i + 1, values.at(i));
    }
    void bindNull(int index) { check(sqlite3_bind_null(m_stmt, index)); }
    void bindInteger(int index, qint64 value) { check(sqlite3_bind_int64(m_stmt, index, value)); }
    void bindReal(int index, double value) { check(sqlite3_bind_double(m_stmt, index, value)); }
    void bindText(int index, QStringView text) {
        // A non-null pointer even for the empty text: a null pointer binds NULL.
        if (text.isEmpty()) {
            check(sqlite3_bind_text64(m_stmt, index, "", 0, SQLITE_STATIC, SQLITE_UTF8));
            return;
        }
        const auto [utf8, size] = m_texts.put(text);
        check(sqlite3_bind_text64(m_stmt, index, utf8, sqlite3_uint64(size), SQLITE_STATIC, SQLITE_UTF8));
    }
    void bindBlob(int index, const QByteArray& blob) {
        check(sqlite3_bind_blob64(m_stmt, index, blob.isEmpty() ? "" : blob.constData(), sqlite3_uint64(blob.size()),
                                  SQLITE_TRANSIENT));
    }
    bool step(); // true while a row is ready
    void run() {
        while (step()) {
        }
    }
    // Ready to run again with new values.
    void reset() {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
        m_texts.clear();
    }
    SqlValue column(int index) const;
    // The column of the current row without a copy of its text: one call
    // into SQLite fetches the value, the rest read it.
    ObjectStoreDetail::ColumnCell cell(int index) const;
    int columnCount() const { return sqlite3_column_count(m_stmt); }

private:
    void check(int rc);

    Connection& m_connection;
    sqlite3_stmt* m_stmt = nullptr;
    QString m_sql;
    bool m_cached = false;
    TextArena m_texts;
};

class Connection {
public:
    Connection(std::shared_ptr<const StoreState> state, sqlite3* db) : state(std::move(state)), db(db) {
        g_openConnections.fetch_add(1);
    }
    ~Connection() {
        if (lettingGo())
            sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        for (auto* stmt : std::as_const(cache))
            sqlite3_finalize(stmt);
        sqlite3_close_v2(db);
        if (g_openConnections.fetch_sub(1) == 1)
            foldLogAfterLastConnection();
    }

    [[noreturn]] void fail(Kind kind, const QString& what) const {
        lastCause = causeOf(sqlite3_extended_errcode(db));
        throw ObjectStoreError(
            kind, QStringLiteral("%1: %2 (%3)").arg(state->config.path, what, QString::fromUtf8(sqlite3_errmsg(db))),
            lastCause);
    }

    static ObjectStoreError::Cause causeOf(int extendedCode) {
        switch (extendedCode & 0xff) {
        case SQLITE_FULL:
            return ObjectStoreError::Cause::diskFull;
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
            return ObjectStoreError::Cause::readOnly;
        case SQLITE_IOERR:
            return ObjectStoreError::Cause::ioError;
        default:
            return ObjectStoreError::Cause::other;
        }
    }

    // The cause of the last failed statement, for the failure of the
    // transaction around it.
    mutable ObjectStoreError::Cause lastCause = ObjectStoreError::Cause::other;

    // Statements differ with the length of IN lists and the like: keep the
    // cache from growing without bound.
    void trimCache() {
        if (cache.size() < 256)
            return;
        for (auto it = cache.begin(); it != cache.end();) {
            if (inUse.contains(*it)) {
                ++it;
                continue;
            }
            sqlite3_finalize(*it);
            it = cache.erase(it);
        }
    }

    void exec(const QString& sql) {
        Statement s(*this, sql);
        s.run();
    }

    // How many rows of a class one INSERT statement carries, within SQLite's
    // limit on bound values.
    qsizetype rowsPerInsert(const ClassSchema& schema) const {
        const qsizetype columns = std::max<qsizetype>(1, state->statementsOf(schema).columnCount);
        const int limit = sqlite3_limit(db, SQLITE_LIMIT_VARIABLE_NUMBER, -1);
        return std::clamp<qsizetype>(limit / columns, 1, kRowsPerInsert);
    }

    // INSERT of `rows` rows of every column; made once per class and count.
    const QString& insertManySql(const ClassSchema& schema, qsizetype rows) {
        QString& sql = insertMany[qMakePair(schema.name, rows)];
        if (sql.isEmpty()) {
            const ClassStatements& statements = state->statementsOf(schema);
            const QString marks = QLatin1Char('(') +
                                  QStringList(statements.columnCount, QStringLiteral("?")).join(QLatin1Char(',')) +
                                  QLatin1Char(')');
            sql = QLatin1String("INSERT INTO ") + quoted(schema.name) + QLatin1String(" (") + statements.columns +
                  QLatin1String(") VALUES ") + QStringList(rows, marks).join(QLatin1Char(','));
        }
        return sql;
    }
    static constexpr qsizetype kRowsPerInsert = 32;

    std::shared_ptr<const StoreState> state;
    sqlite3* db;
    QHash<QString, sqlite3_stmt*> cache;
    QSet<sqlite3_stmt*> inUse;
    QHash<QPair<QString, qsizetype>, QString> insertMany;
    int writeDepth = 0;
    bool failed = false; // a nested write threw: the transaction cannot commit
    PendingChanges pending;
};

// --- The calling thread's connection (StoreConnection.cpp) ------------------

extern thread_local std::unique_ptr<Connection> t_connection;
extern thread_local std::unique_ptr<WriteTxn> t_txn;

std::shared_ptr<const StoreState> currentState();
sqlite3* openFile(const QString& path, bool create = true);
void setUpConnection(Connection& c);
// The calling thread's connection to the current file, opened when missing.
Connection& connection();
qint64 readUserVersion(Connection& c);
ObjectStoreError openFailure(Connection& c, const ObjectStoreError& error);
void checkIntact(Connection& c);

// --- Statement text and schema (StoreSchema.cpp) ----------------------------

const FieldSchema& columnField(const ClassSchema& schema, const QString& name);
QString whereSql(const ClassSchema& schema, const Query& query, QList<SqlValue>& binds);
QString tailSql(const ClassSchema& schema, const Query& query, QList<SqlValue>& binds);
std::shared_ptr<StoreState> makeState(StoreConfig config, quint64 generation);
void deliver(QList<RecordChange> changes);
QString describeForeignKeyFailure(Connection& c);
// Opens the configured file (schema, migrations) with g_openMutex held.
void openLocked();

} // namespace StoreInternal

namespace ObjectStoreDetail {

extern QMutex g_leftOutMutex;
extern QList<LeftOutRow> g_leftOut;
// A cause every commit fails with, or -1: see ObjectStore::refuseCommits.
extern std::atomic<int> g_refusedCause;
// Whether a read has left out the row of that class and key.
bool isLeftOut(const QString& recordClass, const SqlValue& key);

} // namespace ObjectStoreDetail
