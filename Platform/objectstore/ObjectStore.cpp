// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/objectstore/ObjectStore.h"
#include "platform/objectstore/StoreReserve.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace {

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

QMutex g_mutex;
std::shared_ptr<const StoreState> g_state;
std::atomic<quint64> g_openedGeneration{0};
// Held while a file is opened, so that its schema and migrations run once.
QMutex g_openMutex;

QString quoted(const QString& identifier) {
    QString q = identifier;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QString linkTableName(const ClassSchema& schema, const QString& field) {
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
    Connection(std::shared_ptr<const StoreState> state, sqlite3* db) : state(std::move(state)), db(db) {}
    ~Connection() {
        for (auto* stmt : std::as_const(cache))
            sqlite3_finalize(stmt);
        sqlite3_close_v2(db);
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

Statement::Statement(Connection& connection, const QString& sql) : m_connection(connection), m_sql(sql) {
    auto it = connection.cache.constFind(sql);
    if (it != connection.cache.cend() && !connection.inUse.contains(*it)) {
        m_stmt = *it;
        m_cached = true;
    } else {
        const QByteArray utf8 = sql.toUtf8();
        if (sqlite3_prepare_v3(connection.db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &m_stmt,
                               nullptr) != SQLITE_OK)
            connection.fail(Kind::sqlFailed, QStringLiteral("cannot prepare %1").arg(sql));
        if (it == connection.cache.cend()) {
            connection.trimCache();
            connection.cache.insert(sql, m_stmt);
            m_cached = true;
        }
    }
    connection.inUse.insert(m_stmt);
}

Statement::~Statement() {
    m_connection.inUse.remove(m_stmt);
    if (m_cached) {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    } else {
        sqlite3_finalize(m_stmt);
    }
}

void Statement::bind(int index, const SqlValue& value) {
    struct Bind {
        Statement& s;
        int i;
        void operator()(std::nullptr_t) const { s.bindNull(i); }
        void operator()(qint64 v) const { s.bindInteger(i, v); }
        void operator()(double v) const { s.bindReal(i, v); }
        void operator()(const QString& v) const { s.bindText(i, v); }
        void operator()(const QByteArray& v) const { s.bindBlob(i, v); }
    };
    std::visit(Bind{*this, index}, value);
}

void Statement::check(int rc) {
    if (rc != SQLITE_OK)
        m_connection.fail(Kind::sqlFailed, QStringLiteral("cannot bind a value of %1").arg(m_sql));
}

bool Statement::step() {
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    const int extended = sqlite3_extended_errcode(m_connection.db);
    const Kind kind = (extended & 0xff) == SQLITE_CONSTRAINT ? Kind::constraint : Kind::sqlFailed;
    m_connection.fail(kind, m_sql);
}

SqlValue Statement::column(int index) const {
    switch (sqlite3_column_type(m_stmt, index)) {
    case SQLITE_INTEGER:
        return qint64(sqlite3_column_int64(m_stmt, index));
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_stmt, index);
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, index));
        return QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, index));
    }
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(m_stmt, index));
        return QByteArray(data ? data : "", sqlite3_column_bytes(m_stmt, index));
    }
    default:
        return nullptr;
    }
}

ObjectStoreDetail::ColumnCell Statement::cell(int index) const {
    using Cell = ObjectStoreDetail::ColumnCell;
    Cell out;
    // The connection is this thread's alone (no mutex), so the value may be read directly.
    sqlite3_value* value = sqlite3_column_value(m_stmt, index);
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        out.kind = Cell::Kind::integer;
        out.integer = qint64(sqlite3_value_int64(value));
        break;
    case SQLITE_FLOAT:
        out.kind = Cell::Kind::real;
        out.real = sqlite3_value_double(value);
        break;
    case SQLITE_TEXT:
        out.kind = Cell::Kind::text;
        out.bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
        out.size = sqlite3_value_bytes(value);
        break;
    case SQLITE_BLOB:
        out.kind = Cell::Kind::blob;
        out.bytes = static_cast<const char*>(sqlite3_value_blob(value));
        out.size = sqlite3_value_bytes(value);
        break;
    default:
        break;
    }
    return out;
}

thread_local std::unique_ptr<Connection> t_connection;
void openLocked();
thread_local std::unique_ptr<WriteTxn> t_txn;

std::shared_ptr<const StoreState> currentState() {
    QMutexLocker lock(&g_mutex);
    return g_state;
}

// fold(text): the text in Unicode simple case folding, for searches that
// ignore letter case. SQLite's lower() folds ASCII letters only, so "ÉCOLE"
// would not contain "école". ASCII texts are folded in place without a trip
// through UTF-16; NULL stays NULL.
void sqlFold(sqlite3_context* context, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const int size = sqlite3_value_bytes(argv[0]);
    if (!text) {
        sqlite3_result_null(context);
        return;
    }
    bool ascii = true;
    for (int i = 0; i < size && ascii; ++i)
        ascii = (static_cast<unsigned char>(text[i]) & 0x80) == 0;
    QByteArray folded;
    if (ascii) {
        folded = QByteArray(text, size);
        for (char& c : folded)
            if (c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
    } else {
        folded = QString::fromUtf8(text, size).toCaseFolded().toUtf8();
    }
    sqlite3_result_text64(context, folded.constData(), sqlite3_uint64(folded.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
}

sqlite3* openFile(const QString& path, bool create = true) {
    // SQLite counts the memory it holds under a global lock at each allocation
    // unless told not to, before its first use; nothing here reads the count.
    // Too late (the library already in use) is harmless: it counts, as before.
    static const bool configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    Q_UNUSED(configured);
    sqlite3* db = nullptr;
    const QByteArray file = path.toUtf8();
    const int rc =
        sqlite3_open_v2(file.constData(), &db,
                        SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        sqlite3_close_v2(db);
        throw ObjectStoreError(Kind::openFailed, QStringLiteral("%1: cannot open (%2)").arg(path, message));
    }
    sqlite3_busy_timeout(db, busyTimeoutMs);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_create_function_v2(db, "fold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr, sqlFold,
                               nullptr, nullptr, nullptr);
    return db;
}

// Checkpoints of the write-ahead log, on a thread of their own. SQLite runs
// them on whichever thread commits past the threshold, mostly the main
// thread, which then waits for the disk. Each checkpoint is passive (it never
// blocks a writer or a reader) and opens a connection only for its own time,
// so that the last connection the program closes still merges the log into
// the file and removes it, as before.
class Checkpointer {
public:
    static constexpr int thresholdFrames = 1000; // SQLite's own default

    static Checkpointer& instance() {
        static Checkpointer checkpointer;
        return checkpointer;
    }

    ~Checkpointer() {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_one();
        if (m_thread.joinable())
            m_thread.join();
    }

    void request(quint64 generation) {
        {
            std::lock_guard lock(m_mutex);
            m_wanted = generation;
            if (!m_thread.joinable())
                m_thread = std::thread([this] { run(); });
        }
        m_wake.notify_one();
    }

private:
    void run() {
        for (;;) {
            quint64 generation = 0;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stop || m_wanted != 0; });
                if (m_stop)
                    return;
                generation = std::exchange(m_wanted, 0);
            }
            // A file the store has let go of meanwhile is left alone.
            const auto state = currentState();
            if (!state || state->generation != generation)
                continue;
            sqlite3* db = nullptr;
            try {
                // Never makes a file that is gone meanwhile.
                db = openFile(state->config.path, false);
            } catch (const ObjectStoreError&) {
                continue;
            }
            // A connection meets the log only once it has read the file.
            sqlite3_exec(db, "SELECT 1 FROM sqlite_master LIMIT 1", nullptr, nullptr, nullptr);
            sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            sqlite3_close_v2(db);
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_thread;
    quint64 m_wanted = 0;
    bool m_stop = false;
};

// Called by SQLite after each commit on a connection of the store. A merge
// is asked for once the log has grown by the threshold since the last ask,
// not at every commit past it: while commits come faster than merges end,
// the log never begins anew, and a merge at each commit (each on a
// connection of its own, which reads the schema first) kept a core busy.
int walCommitted(void* state, sqlite3*, const char*, int frames) {
    static std::atomic<int> askedAt{0};
    int asked = askedAt.load();
    if (frames < asked) {
        // The log began anew (or this is another file's).
        askedAt.store(0);
        asked = 0;
    }
    if (frames >= asked + Checkpointer::thresholdFrames) {
        askedAt.store(frames);
        Checkpointer::instance().request(static_cast<const StoreState*>(state)->generation);
    }
    return SQLITE_OK;
}

void setUpConnection(Connection& c) {
    c.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    c.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
    // In place of SQLite's checkpoints on the committing thread.
    sqlite3_wal_hook(c.db, &walCommitted, const_cast<StoreState*>(c.state.get()));
}

// The calling thread's connection to the current file, opened when missing.
Connection& connection() {
    if (t_connection && t_connection->writeDepth > 0)
        return *t_connection;
    auto state = currentState();
    if (!state)
        throw ObjectStoreError(Kind::notConfigured, QStringLiteral("no database file is configured"));
    if (t_connection && t_connection->state->generation == state->generation)
        return *t_connection;
    t_connection.reset();
    if (g_openedGeneration.load() != state->generation) {
        // The first access of the process opens the file (schema, migrations) once.
        QMutexLocker lock(&g_openMutex);
        if (g_openedGeneration.load() != state->generation) {
            openLocked();
            if (t_connection && t_connection->state->generation == state->generation)
                return *t_connection;
        }
    }
    auto c = std::make_unique<Connection>(state, openFile(state->config.path));
    setUpConnection(*c);
    t_connection = std::move(c);
    return *t_connection;
}

qint64 readUserVersion(Connection& c) {
    Statement s(c, QStringLiteral("PRAGMA user_version"));
    return s.step() ? std::get<qint64>(s.column(0)) : 0;
}

// Whether the connection's last failure says the file is damaged.
bool isDamage(const Connection& c) {
    const int primary = sqlite3_extended_errcode(c.db) & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A read at the opening failed: the file is a database damaged inside
// (refused untouched, its log not checkpointed at close) or cannot be opened
// (no database at all among them), with the cause kept.
ObjectStoreError openFailure(Connection& c, const ObjectStoreError& error) {
    if ((sqlite3_extended_errcode(c.db) & 0xff) != SQLITE_CORRUPT)
        return ObjectStoreError(Kind::openFailed, error.message(), error.cause());
    sqlite3_db_config(c.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return ObjectStoreError(Kind::damaged, error.message(), error.cause());
}

// A file damaged inside (a torn page, a bad sector) still opens, since its
// first page reads well, and would fail only at a later read, after the
// launch has written into it. quick_check walks every page and record; it
// leaves out only the comparison of indexes with their tables, so that a
// large file is checked in the time of one read through it. A damaged file
// is refused before anything writes, with the checkpoint at close turned
// off, so that neither the file nor its log changes.
void checkIntact(Connection& c) {
    constexpr int reported = 3;
    QStringList problems;
    try {
        Statement s(c, QStringLiteral("PRAGMA quick_check(%1)").arg(reported));
        while (s.step()) {
            const SqlValue line = s.column(0);
            const QString* text = std::get_if<QString>(&line);
            if (!text) {
                problems.append(QStringLiteral("unreadable check result"));
                continue;
            }
            // Each finding may open with the name of the schema it is in.
            QString finding = *text;
            finding.remove(QStringLiteral("*** in database main ***\n"));
            if (finding != QLatin1String("ok"))
                problems.append(finding.simplified());
        }
    } catch (const ObjectStoreError& error) {
        if (!isDamage(c))
            throw ObjectStoreError(Kind::openFailed, error.message(), error.cause());
        problems.append(QString::fromUtf8(sqlite3_errmsg(c.db)));
    }
    if (problems.isEmpty())
        return;
    sqlite3_db_config(c.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    throw ObjectStoreError(Kind::damaged, QStringLiteral("%1 is damaged and was left untouched (%2)")
                                              .arg(c.state->config.path, problems.join(QLatin1String("; "))));
}

// --- Statement text --------------------------------------------------------

QStringList columnNames(const ClassSchema& schema) {
    QStringList names;
    for (const auto& f : schema.fields)
        if (!f.isLinkList)
            names.append(quoted(f.name));
    return names;
}

qsizetype keyColumn(const ClassSchema& schema) {
    qsizetype column = 0;
    for (const auto& f : schema.fields) {
        if (f.name == schema.keyField)
            return column;
        if (!f.isLinkList)
            ++column;
    }
    return -1;
}

const FieldSchema& columnField(const ClassSchema& schema, const QString& name) {
    const FieldSchema* f = schema.field(name);
    if (!f || f->isLinkList)
        throw ObjectStoreError(Kind::badField,
                               QStringLiteral("record class %1 has no stored field \"%2\"").arg(schema.name, name));
    return *f;
}

QString conditionSql(const ClassSchema& schema, const Query::Condition& c, QList<SqlValue>& binds) {
    const QString f = quoted(columnField(schema, c.field).name);
    auto one = [&](const char* op) {
        binds.append(c.values.value(0, nullptr));
        return f + QLatin1String(op);
    };
    auto list = [&] {
        QStringList marks;
        for (const auto& v : c.values) {
            binds.append(v);
            marks.append(QStringLiteral("?"));
        }
        return QLatin1Char('(') + marks.join(QLatin1Char(',')) + QLatin1Char(')');
    };
    using Op = Query::Op;
    switch (c.op) {
    case Op::eq:
        return one(" IS ?");
    case Op::ne:
        return one(" IS NOT ?");
    case Op::lt:
        return one(" < ?");
    case Op::le:
        return one(" <= ?");
    case Op::gt:
        return one(" > ?");
    case Op::ge:
        return one(" >= ?");
    case Op::isNull:
        return f + QLatin1String(" IS NULL");
    case Op::notNull:
        return f + QLatin1String(" IS NOT NULL");
    case Op::in:
        return c.values.isEmpty() ? QStringLiteral("0") : f + QLatin1String(" IN ") + list();
    case Op::notIn:
        return c.values.isEmpty() ? QStringLiteral("1")
                                  : QLatin1Char('(') + f + QLatin1String(" IS NULL OR ") + f +
                                        QLatin1String(" NOT IN ") + list() + QLatin1Char(')');
    case Op::contains:
        binds.append(c.values.value(0, nullptr));
        return QLatin1String("instr(") + f + QLatin1String(", ?) > 0");
    case Op::containsNoCase:
        binds.append(c.values.value(0, nullptr));
        return QLatin1String("instr(fold(") + f + QLatin1String("), fold(?)) > 0");
    case Op::startsWith:
        binds.append(c.values.value(0, nullptr));
        binds.append(c.values.value(0, nullptr));
        return QLatin1String("substr(") + f + QLatin1String(", 1, length(?)) = ?");
    }
    return QStringLiteral("0");
}

QString whereSql(const ClassSchema& schema, const Query& query, QList<SqlValue>& binds) {
    QStringList groups;
    for (const auto& group : query.groups()) {
        QStringList any;
        for (const auto& c : group)
            any.append(conditionSql(schema, c, binds));
        groups.append(any.isEmpty() ? QStringLiteral("0")
                                    : QLatin1Char('(') + any.join(QLatin1String(" OR ")) + QLatin1Char(')'));
    }
    return groups.isEmpty() ? QString() : QLatin1String(" WHERE ") + groups.join(QLatin1String(" AND "));
}

QString tailSql(const ClassSchema& schema, const Query& query, QList<SqlValue>& binds) {
    QString sql;
    QStringList order;
    for (const auto& [field, direction] : query.ordering())
        order.append(quoted(columnField(schema, field).name) +
                     (direction == Query::Order::descending ? QLatin1String(" DESC") : QLatin1String(" ASC")));
    if (!order.isEmpty())
        sql += QLatin1String(" ORDER BY ") + order.join(QLatin1String(", "));
    if (query.limitCount() || query.offsetCount()) {
        sql += QLatin1String(" LIMIT ? OFFSET ?");
        binds.append(query.limitCount().value_or(-1));
        binds.append(query.offsetCount().value_or(0));
    }
    return sql;
}

// --- Schema ------------------------------------------------------------------

QString columnDefinition(const StoreState& state, const ClassSchema& schema, const FieldSchema& f) {
    QString def = quoted(f.name);
    if (!f.sqlType.isEmpty())
        def += QLatin1Char(' ') + f.sqlType;
    if (f.name == schema.keyField)
        return def + (schema.integerKey ? QLatin1String(" NOT NULL PRIMARY KEY AUTOINCREMENT")
                                        : QLatin1String(" NOT NULL PRIMARY KEY"));
    if (f.notNull)
        def += QLatin1String(" NOT NULL");
    def += QLatin1String(" DEFAULT ") + f.zero;
    if (const ClassSchema* target = f.linkTarget.isEmpty() ? nullptr : state.find(f.linkTarget))
        def += QLatin1String(" REFERENCES ") + quoted(target->name) + QLatin1Char('(') + quoted(target->keyField) +
               QLatin1String(") ON DELETE SET NULL DEFERRABLE INITIALLY DEFERRED");
    return def;
}

QString linkTableDefinition(const StoreState& state, const ClassSchema& schema, const FieldSchema& f) {
    const FieldSchema* key = schema.field(schema.keyField);
    QString owner = QLatin1String("\"owner\" ") + key->sqlType + QLatin1String(" NOT NULL REFERENCES ") +
                    quoted(schema.name) + QLatin1Char('(') + quoted(schema.keyField) +
                    QLatin1String(") ON DELETE CASCADE DEFERRABLE INITIALLY DEFERRED");
    QString target = QLatin1String("\"target\" NOT NULL");
    if (const ClassSchema* t = state.find(f.linkTarget))
        target += QLatin1String(" REFERENCES ") + quoted(t->name) + QLatin1Char('(') + quoted(t->keyField) +
                  QLatin1String(") ON DELETE CASCADE DEFERRABLE INITIALLY DEFERRED");
    return QLatin1String("CREATE TABLE IF NOT EXISTS ") + quoted(linkTableName(schema, f.name)) + QLatin1String(" (") +
           owner + QLatin1String(", \"position\" INTEGER NOT NULL, ") + target +
           QLatin1String(", PRIMARY KEY(\"owner\", \"position\"))");
}

// The columns the file's table of a class has; none when it has no table.
QSet<QString> storedColumns(Connection& c, const ClassSchema& schema) {
    QSet<QString> columns;
    Statement s(c, QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    s.bind(1, schema.name);
    while (s.step())
        columns.insert(std::get<QString>(s.column(0)));
    return columns;
}

void ensureTable(Connection& c, const ClassSchema& schema) {
    const StoreState& state = *c.state;
    const QSet<QString> existing = storedColumns(c, schema);
    if (existing.isEmpty()) {
        QStringList defs;
        for (const auto& f : schema.fields)
            if (!f.isLinkList)
                defs.append(columnDefinition(state, schema, f));
        c.exec(QLatin1String("CREATE TABLE ") + quoted(schema.name) + QLatin1String(" (") +
               defs.join(QLatin1String(", ")) + QLatin1Char(')'));
    } else {
        // Fields added since the file was written start at their kind's zero value.
        for (const auto& f : schema.fields)
            if (!f.isLinkList && !existing.contains(f.name))
                c.exec(QLatin1String("ALTER TABLE ") + quoted(schema.name) + QLatin1String(" ADD COLUMN ") +
                       columnDefinition(state, schema, f));
    }
    for (const auto& f : schema.fields)
        if (f.isLinkList)
            c.exec(linkTableDefinition(state, schema, f));
}

// An index names one field, or several separated by commas ("taskId,oid"):
// the rows of one taskId are then kept in oid order in the index. A field
// followed by " desc" is kept in descending order, so that a query ordered
// the same way is read straight from the index without a sort.
struct IndexField {
    QString name;
    bool descending = false;
};

QList<IndexField> indexFields(const QString& fields) {
    static const QRegularExpression descending(QStringLiteral("\\s+desc$"), QRegularExpression::CaseInsensitiveOption);
    QList<IndexField> out;
    for (const QString& part : fields.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QString name = part.trimmed();
        const bool desc = name.contains(descending);
        out.append({name.remove(descending).trimmed(), desc});
    }
    return out;
}

QString indexName(const QString& recordClass, const QString& fields) {
    QStringList parts;
    for (const IndexField& f : indexFields(fields))
        parts.append(f.descending ? f.name + QLatin1String("-desc") : f.name);
    return recordClass + QLatin1String(".by.") + parts.join(QLatin1Char('.'));
}

// Indexes the store made earlier for a class of the schema that the schema no
// longer names (a field added to an index makes a new one): each would only
// slow every write down.
QStringList retiredIndexes(const StoreState& state, const QSet<QString>& existing) {
    QSet<QString> configured;
    for (const auto& [recordClass, field] : state.config.indexes)
        configured.insert(indexName(recordClass, field));
    QStringList retired;
    for (const QString& name : existing) {
        if (configured.contains(name))
            continue;
        for (const auto& schema : state.config.classes)
            if (name.startsWith(schema.name + QLatin1String(".by.")))
                retired.append(name);
    }
    return retired;
}

// A link column is a foreign key's child: whenever a write leaves a link
// pointing ahead (a task put before its project), SQLite looks up, for every
// record then added to the linked class, the records linking to it, and it
// does so for each record a deleted one leaves linking nowhere. Without an
// index each look-up reads the whole linking table, so putting many linked
// records in one write grows with the square of their number. Each link column
// is therefore indexed (only where it links somewhere, so that the many empty
// links cost a write nothing), unless an index of the schema already starts
// with it; so is the target of each link list.
struct LinkIndex {
    QString name;
    QString sql;
};

QList<LinkIndex> linkIndexes(const StoreState& state) {
    QList<LinkIndex> out;
    for (const auto& schema : state.config.classes)
        for (const auto& f : schema.fields) {
            if (f.linkTarget.isEmpty() || !state.find(f.linkTarget))
                continue;
            if (f.isLinkList) {
                const QString table = linkTableName(schema, f.name);
                const QString name = table + QLatin1String(".link.target");
                out.append({name, QLatin1String("CREATE INDEX IF NOT EXISTS ") + quoted(name) + QLatin1String(" ON ") +
                                      quoted(table) + QLatin1String("(\"target\")")});
                continue;
            }
            const bool covered = std::any_of(
                state.config.indexes.begin(), state.config.indexes.end(), [&](const auto& index) {
                    const QList<IndexField> fields = indexFields(index.second);
                    return index.first == schema.name && !fields.isEmpty() && fields.first().name == f.name;
                });
            if (covered)
                continue;
            const QString name = schema.name + QLatin1String(".link.") + f.name;
            out.append({name, QLatin1String("CREATE INDEX IF NOT EXISTS ") + quoted(name) + QLatin1String(" ON ") +
                                  quoted(schema.name) + QLatin1Char('(') + quoted(f.name) + QLatin1String(") WHERE ") +
                                  quoted(f.name) + QLatin1String(" IS NOT NULL")});
        }
    return out;
}

QSet<QString> storedIndexes(Connection& c) {
    QSet<QString> indexes;
    Statement s(c, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'"));
    while (s.step())
        indexes.insert(std::get<QString>(s.column(0)));
    return indexes;
}

// Whether the file already holds every table, column and index of the
// schema, and no index it has retired: read only, so that opening a file that
// is up to date takes no write lock and never waits for another process's
// write.
bool schemaComplete(Connection& c) {
    const StoreState& state = *c.state;
    QSet<QString> tables;
    {
        Statement s(c, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
        while (s.step())
            tables.insert(std::get<QString>(s.column(0)));
    }
    const QSet<QString> indexes = storedIndexes(c);
    for (const auto& schema : state.config.classes) {
        if (!tables.contains(schema.name))
            return false;
        const QSet<QString> columns = storedColumns(c, schema);
        for (const auto& f : schema.fields)
            if (f.isLinkList ? !tables.contains(linkTableName(schema, f.name)) : !columns.contains(f.name))
                return false;
    }
    for (const auto& [recordClass, field] : state.config.indexes)
        if (!indexes.contains(indexName(recordClass, field)))
            return false;
    for (const LinkIndex& index : linkIndexes(state))
        if (!indexes.contains(index.name))
            return false;
    return retiredIndexes(state, indexes).isEmpty();
}

ClassStatements statementsFor(const ClassSchema& schema) {
    ClassStatements sql;
    const QStringList names = columnNames(schema);
    const QString table = quoted(schema.name);
    sql.keyColumn = keyColumn(schema);
    sql.columns = names.join(QLatin1String(", "));
    sql.columnCount = names.size();
    sql.select = QLatin1String("SELECT ") + sql.columns + QLatin1String(" FROM ") + table;
    const auto insertOf = [&](const QStringList& columns) {
        QStringList marks;
        for (qsizetype i = 0; i < columns.size(); ++i)
            marks.append(QStringLiteral("?"));
        return QLatin1String("INSERT INTO ") + table + QLatin1String(" (") + columns.join(QLatin1String(", ")) +
               QLatin1String(") VALUES (") + marks.join(QLatin1String(", ")) + QLatin1Char(')');
    };
    sql.insert = insertOf(names);
    QStringList sets;
    QStringList withoutKey;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i == sql.keyColumn)
            continue;
        withoutKey.append(names.at(i));
        sets.append(names.at(i) + QLatin1String(" = ?"));
    }
    sql.insertFresh = insertOf(withoutKey);
    sql.update = QLatin1String("UPDATE ") + table + QLatin1String(" SET ") + sets.join(QLatin1String(", ")) +
                 QLatin1String(" WHERE ") + quoted(schema.keyField) + QLatin1String(" IS ?");
    for (const auto& f : schema.fields) {
        if (!f.isLinkList)
            continue;
        const QString links = quoted(linkTableName(schema, f.name));
        sql.linkListSelect.insert(f.name, QLatin1String("SELECT \"target\" FROM ") + links +
                                              QLatin1String(" WHERE \"owner\" IS ? ORDER BY \"position\""));
        sql.linkListClear.insert(f.name,
                                 QLatin1String("DELETE FROM ") + links + QLatin1String(" WHERE \"owner\" IS ?"));
        sql.linkListAdd.insert(f.name, QLatin1String("INSERT INTO ") + links +
                                           QLatin1String(" (\"owner\", \"position\", \"target\") VALUES (?, ?, ?)"));
    }
    return sql;
}

std::shared_ptr<StoreState> makeState(StoreConfig config, quint64 generation) {
    auto state = std::make_shared<StoreState>();
    state->config = std::move(config);
    state->generation = generation;
    for (int i = 0; i < state->config.classes.size(); ++i) {
        state->classIndex.insert(state->config.classes.at(i).name, i);
        state->statements.append(statementsFor(state->config.classes.at(i)));
    }
    for (int i = 0; i < state->config.classes.size(); ++i) {
        const auto& fields = state->config.classes.at(i).fields;
        for (int j = 0; j < fields.size(); ++j)
            if (!fields.at(j).linkTarget.isEmpty())
                state->referrers[fields.at(j).linkTarget].append({i, j});
    }
    return state;
}

void deliver(QList<RecordChange> changes) {
    if (changes.isEmpty() || !QCoreApplication::instance())
        return;
    ObjectStoreNotifier* notifier = ObjectStoreNotifier::instance();
    QMetaObject::invokeMethod(
        notifier,
        [notifier, changes = std::move(changes)] {
            for (const auto& change : changes)
                emit notifier->recordsChanged(change);
        },
        Qt::QueuedConnection);
}

QString describeForeignKeyFailure(Connection& c) {
    QStringList broken;
    Statement s(c, QStringLiteral("PRAGMA foreign_key_check"));
    while (s.step() && broken.size() < 5)
        broken.append(QStringLiteral("%1 links to a missing %2")
                          .arg(std::get<QString>(s.column(0)), std::get<QString>(s.column(2))));
    return broken.join(QLatin1String("; "));
}

} // namespace

// --- Notifier ----------------------------------------------------------------

ObjectStoreNotifier* ObjectStoreNotifier::instance() {
    static ObjectStoreNotifier* notifier = [] {
        qRegisterMetaType<RecordChange>();
        qRegisterMetaType<LeftOutRow>();
        auto* n = new ObjectStoreNotifier;
        if (auto* app = QCoreApplication::instance())
            n->moveToThread(app->thread());
        return n;
    }();
    return notifier;
}

// --- Reading -------------------------------------------------------------------

namespace ObjectStoreDetail {

ClassSchema registeredClass(const char* recordClass) {
    Connection& c = connection();
    const ClassSchema* schema = c.state->find(QString::fromLatin1(recordClass));
    if (!schema)
        throw ObjectStoreError(
            Kind::notConfigured,
            QStringLiteral("record class %1 is not part of the schema").arg(QLatin1String(recordClass)));
    return *schema;
}

namespace {

// Runs the query's statement over select and calls step with it at each row.
template <class Step>
void eachStatementRow(Connection& c, const ClassSchema& schema, const QString& select, const Query& query,
                      Step&& step) {
    ColumnCodingDetail::forgetLastLocalDate();
    QList<SqlValue> binds;
    // Binds are collected in statement order: the filter's first, then the limit's.
    const QString where = whereSql(schema, query, binds);
    const QString tail = tailSql(schema, query, binds);
    Statement s(c, select + where + tail);
    s.bindAll(binds);
    while (s.step())
        step(s);
}

void eachRowOf(const ClassSchema& schema, const QString& select, const Query& query,
               const std::function<void(const QList<SqlValue>&)>& fn) {
    // One row buffer for the whole result: each row is decoded before the next is read.
    QList<SqlValue> row;
    eachStatementRow(connection(), schema, select, query, [&](const Statement& s) {
        const int columns = s.columnCount();
        row.resize(columns);
        for (int i = 0; i < columns; ++i)
            row[i] = s.column(i);
        fn(std::as_const(row));
    });
}

// The current row of a statement, cell by cell.
class StatementCells final : public RowCells {
public:
    explicit StatementCells(const Statement& statement) : m_statement(statement) {}
    ColumnCell cell(int index) const override { return m_statement.cell(index); }

private:
    const Statement& m_statement;
};

} // namespace

SqlValue ColumnCell::value() const {
    switch (kind) {
    case Kind::integer:
        return integer;
    case Kind::real:
        return real;
    case Kind::text:
        return QString::fromUtf8(bytes, size);
    case Kind::blob:
        return QByteArray(bytes ? bytes : "", size);
    case Kind::null:
        break;
    }
    return nullptr;
}

QString keyTextOfCell(const RowCells& row, int index) {
    if (index < 0)
        return {};
    const ColumnCell cell = row.cell(index);
    switch (cell.kind) {
    case ColumnCell::Kind::integer:
        return QString::number(cell.integer);
    case ColumnCell::Kind::text:
        return QString::fromUtf8(cell.bytes, cell.size);
    default:
        return {};
    }
}

int keyCellIndex(const ClassSchema& schema, const std::vector<std::uint8_t>* mask) {
    int index = 0;
    for (qsizetype i = 0; i < schema.fields.size(); ++i) {
        const FieldSchema& f = schema.fields.at(i);
        if (f.isLinkList)
            continue;
        if (mask && (std::size_t(i) >= mask->size() || !(*mask)[std::size_t(i)]))
            continue;
        if (f.name == schema.keyField)
            return index;
        ++index;
    }
    return -1;
}

QMutex g_leftOutMutex;
QList<LeftOutRow> g_leftOut;

namespace {

// The field a badValue error names ("field "x" cannot be read from ...").
QString fieldOfBadValue(const ObjectStoreError& error) {
    static const QRegularExpression named(QStringLiteral("^field \"([^\"]+)\""));
    const auto match = named.match(error.message());
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

namespace {
// Whether a read has left out the row of that class and key.
bool isLeftOut(const QString& recordClass, const SqlValue& key) {
    QString text;
    if (const auto* integer = std::get_if<qint64>(&key))
        text = QString::number(*integer);
    else if (const auto* string = std::get_if<QString>(&key))
        text = *string;
    else
        return false;
    const QMutexLocker lock(&g_leftOutMutex);
    return std::any_of(g_leftOut.cbegin(), g_leftOut.cend(),
                       [&](const LeftOutRow& row) { return row.recordClass == recordClass && row.key == text; });
}
} // namespace

void leaveRowOut(const ClassSchema& schema, const RowCells& row, const std::vector<std::uint8_t>* mask,
                 const ObjectStoreError& error) {
    if (error.kind() != ObjectStoreError::Kind::badValue)
        throw error;
    LeftOutRow left{schema.name, keyTextOfCell(row, keyCellIndex(schema, mask)), fieldOfBadValue(error),
                    error.message()};
    {
        const QMutexLocker lock(&g_leftOutMutex);
        for (const LeftOutRow& known : std::as_const(g_leftOut))
            if (known.recordClass == left.recordClass && known.key == left.key)
                return;
        g_leftOut.append(left);
    }
    qWarning("object store: a %s row (key \"%s\") was left out: %s", qPrintable(left.recordClass), qPrintable(left.key),
             qPrintable(left.reason));
    if (!QCoreApplication::instance())
        return;
    ObjectStoreNotifier* notifier = ObjectStoreNotifier::instance();
    QMetaObject::invokeMethod(
        notifier, [notifier, left] { emit notifier->rowLeftOut(left); }, Qt::QueuedConnection);
}

void forEachRowCells(const ClassSchema& schema, const Query& query, const std::function<void(const RowCells&)>& fn) {
    Connection& c = connection();
    eachStatementRow(c, schema, c.state->statementsOf(schema).select, query,
                     [&](const Statement& s) { fn(StatementCells(s)); });
}

std::vector<std::uint8_t> fieldsToRead(const ClassSchema& schema, const QStringList& fields) {
    std::vector<std::uint8_t> mask(std::size_t(schema.fields.size()), 0);
    for (qsizetype i = 0; i < schema.fields.size(); ++i)
        mask[std::size_t(i)] = schema.fields.at(i).name == schema.keyField ? 1 : 0;
    for (const QString& field : fields) {
        const FieldSchema* f = &columnField(schema, field);
        mask[std::size_t(f - schema.fields.constData())] = 1;
    }
    return mask;
}

void forEachRowCells(const ClassSchema& schema, const std::vector<std::uint8_t>& mask, const Query& query,
                     const std::function<void(const RowCells&)>& fn) {
    QStringList columns;
    for (qsizetype i = 0; i < schema.fields.size(); ++i)
        if (i < qsizetype(mask.size()) && mask[std::size_t(i)] && !schema.fields.at(i).isLinkList)
            columns.append(quoted(schema.fields.at(i).name));
    if (columns.isEmpty())
        throw ObjectStoreError(Kind::badField, QStringLiteral("a query of %1 names no field").arg(schema.name));
    eachStatementRow(connection(), schema,
                     QLatin1String("SELECT ") + columns.join(QLatin1String(", ")) + QLatin1String(" FROM ") +
                         quoted(schema.name),
                     query, [&](const Statement& s) { fn(StatementCells(s)); });
}

void forEachRow(const ClassSchema& schema, const Query& query, const std::function<void(const QList<SqlValue>&)>& fn) {
    eachRowOf(schema, connection().state->statementsOf(schema).select, query, fn);
}

void forEachFieldRow(const ClassSchema& schema, const QStringList& fields, const Query& query,
                     const std::function<void(const QList<SqlValue>&)>& fn) {
    QStringList columns;
    for (const QString& field : fields)
        columns.append(quoted(columnField(schema, field).name));
    if (columns.isEmpty())
        throw ObjectStoreError(Kind::badField, QStringLiteral("a query of %1 names no field").arg(schema.name));
    eachRowOf(schema,
              QLatin1String("SELECT ") + columns.join(QLatin1String(", ")) + QLatin1String(" FROM ") +
                  quoted(schema.name),
              query, fn);
}

QList<StoredKey> linkListKeys(const ClassSchema& schema, const QString& field, const SqlValue& ownerKey) {
    Connection& c = connection();
    Statement s(c, c.state->statementsOf(schema).linkListSelect.value(field));
    s.bind(1, ownerKey);
    QList<StoredKey> keys;
    while (s.step())
        if (auto k = storedKeyFromSql(s.column(0)))
            keys.append(*k);
    return keys;
}

qint64 countRows(const ClassSchema& schema, const Query& query) {
    Connection& c = connection();
    QList<SqlValue> binds;
    const QString where = whereSql(schema, query, binds);
    const QString tail = tailSql(schema, query, binds);
    Statement s(c, QLatin1String("SELECT COUNT(*) FROM (SELECT 1 FROM ") + quoted(schema.name) + where + tail +
                       QLatin1Char(')'));
    s.bindAll(binds);
    return s.step() ? std::get<qint64>(s.column(0)) : 0;
}

std::optional<SqlValue> maxValue(const ClassSchema& schema, const QString& field, const Query& query) {
    Connection& c = connection();
    ColumnCodingDetail::forgetLastLocalDate();
    QList<SqlValue> binds;
    const QString where = whereSql(schema, query, binds);
    Statement s(c, QLatin1String("SELECT MAX(") + quoted(columnField(schema, field).name) + QLatin1String(") FROM ") +
                       quoted(schema.name) + where);
    s.bindAll(binds);
    if (!s.step())
        return std::nullopt;
    SqlValue v = s.column(0);
    if (std::holds_alternative<std::nullptr_t>(v))
        return std::nullopt;
    return v;
}

// A cause every commit fails with, or -1: see ObjectStore::refuseCommits.
std::atomic<int> g_refusedCause{-1};

bool inWrite() {
    return t_connection && t_connection->writeDepth > 0;
}

WriteTxn& beginWrite() {
    Connection& c = connection();
    if (c.writeDepth == 0)
        c.exec(QStringLiteral("BEGIN IMMEDIATE"));
    ++c.writeDepth;
    if (!t_txn)
        t_txn.reset(new WriteTxn);
    return *t_txn;
}

void endWrite(bool commit, bool notify) {
    Connection& c = *t_connection;
    if (!commit)
        c.failed = true;
    if (--c.writeDepth > 0)
        return;
    if (c.failed) {
        c.failed = false;
        c.pending.take();
        if (!sqlite3_get_autocommit(c.db))
            c.exec(QStringLiteral("ROLLBACK"));
        if (commit)
            throw ObjectStoreError(
                Kind::sqlFailed,
                QStringLiteral("%1: the write was rolled back: a write inside it failed").arg(c.state->config.path),
                std::exchange(c.lastCause, ObjectStoreError::Cause::other));
        return;
    }
    if (const int refused = g_refusedCause.load(std::memory_order_relaxed); refused >= 0) {
        c.pending.take();
        if (!sqlite3_get_autocommit(c.db))
            c.exec(QStringLiteral("ROLLBACK"));
        throw ObjectStoreError(
            Kind::sqlFailed,
            QStringLiteral("%1: the commit was refused (writes are refused)").arg(c.state->config.path),
            ObjectStoreError::Cause(refused));
    }
    try {
        c.exec(QStringLiteral("COMMIT"));
    } catch (const ObjectStoreError& error) {
        QString why = error.message();
        if (error.kind() == Kind::constraint)
            why = QStringLiteral("%1: a link points to a record that does not exist: %2")
                      .arg(c.state->config.path, describeForeignKeyFailure(c));
        c.pending.take();
        if (!sqlite3_get_autocommit(c.db))
            c.exec(QStringLiteral("ROLLBACK"));
        throw ObjectStoreError(error.kind(), why, error.cause());
    }
    auto changes = c.pending.take();
    if (notify)
        deliver(std::move(changes));
}

} // namespace ObjectStoreDetail

// --- Writing -------------------------------------------------------------------

namespace {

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
    const SqlValue key = allocate ? SqlValue(qint64(sqlite3_last_insert_rowid(c.db))) : givenKey;
    writeLinkLists(c, schema, key, linkLists);
    c.pending.mark(schema.name, key, PendingChanges::inserted);
    return *storedKeyFromSql(key);
}

void WriteTxn::insertRows(const ClassSchema& schema, qsizetype count, const RowSource& source) {
    Connection& c = connection();
    const ClassStatements& sql = c.state->statementsOf(schema);
    // Binds each column handed over to the next parameter.
    struct Binder final : ObjectStoreDetail::ColumnSink {
        Statement& statement;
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
    QList<SqlValue> keys(perStatement);
    qsizetype first = 0; // the first record of the rows held
    qsizetype held = 0;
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
        for (qsizetype at = 0; at < held; ++at) {
            if (inserted)
                announce(at);
            else
                insertOne(at);
        }
        first += held;
        held = 0;
    };
    for (qsizetype i = 0; i < count; ++i) {
        const SqlValue key = source.key(i);
        if (schema.integerKey && key == SqlValue(qint64(0))) {
            // A record without a key gets a fresh one, as add() gives it.
            insertHeld();
            insertRow(schema, source.row(i), source.linkLists(i));
            first = i + 1;
            continue;
        }
        keys[held] = key;
        if (++held == perStatement)
            insertHeld();
    }
    insertHeld();
}

void WriteTxn::updateRow(const ClassSchema& schema, const QList<SqlValue>& row,
                         const QList<QPair<QString, QList<StoredKey>>>& linkLists, bool insertWhenMissing) {
    Connection& c = connection();
    const ClassStatements& sql = c.state->statementsOf(schema);
    const qsizetype keyAt = sql.keyColumn;
    {
        // The key is bound last, after the other columns in their order.
        Statement s(c, sql.update);
        int index = 1;
        for (qsizetype i = 0; i < row.size(); ++i)
            if (i != keyAt)
                s.bind(index++, row.at(i));
        s.bind(index, row.at(keyAt));
        s.run();
    }
    if (sqlite3_changes(c.db) == 0) {
        if (!insertWhenMissing)
            throw ObjectStoreError(Kind::constraint, QStringLiteral("%1: no record with key %2 to update")
                                                         .arg(schema.name, describeSqlValue(row.at(keyAt))));
        insertRow(schema, row, linkLists);
        return;
    }
    writeLinkLists(c, schema, row.at(keyAt), linkLists);
    c.pending.mark(schema.name, row.at(keyAt), PendingChanges::modified);
}

bool WriteTxn::updateColumns(const ClassSchema& schema, const SqlValue& key, const QList<FieldValue>& values) {
    Connection& c = connection();
    if (values.isEmpty())
        throw ObjectStoreError(Kind::badField, QStringLiteral("an update of %1 names no field").arg(schema.name));
    QStringList sets;
    for (const FieldValue& v : values) {
        if (v.field == schema.keyField)
            throw ObjectStoreError(Kind::badField,
                                   QStringLiteral("the key of %1 cannot be rewritten in place").arg(schema.name));
        sets.append(quoted(columnField(schema, v.field).name) + QLatin1String(" = ?"));
    }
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

bool WriteTxn::removeRow(const ClassSchema& schema, const SqlValue& key) {
    Connection& c = connection();
    const StoreState& state = *c.state;
    // Clear every link to the record first, and announce the records whose links changed.
    for (const Referrer& r : state.referrers.value(schema.name)) {
        const ClassSchema& owner = state.config.classes.at(r.classIndex);
        const FieldSchema& field = owner.fields.at(r.fieldIndex);
        if (field.isLinkList) {
            const QString table = quoted(linkTableName(owner, field.name));
            Statement find(c, QLatin1String("SELECT DISTINCT \"owner\" FROM ") + table +
                                  QLatin1String(" WHERE \"target\" IS ?"));
            find.bind(1, key);
            while (find.step())
                c.pending.mark(owner.name, find.column(0), PendingChanges::modified);
            Statement drop(c, QLatin1String("DELETE FROM ") + table + QLatin1String(" WHERE \"target\" IS ?"));
            drop.bind(1, key);
            drop.run();
        } else {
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
    const bool removed = sqlite3_changes(c.db) > 0;
    if (removed)
        c.pending.mark(schema.name, key, PendingChanges::deleted);
    return removed;
}

qint64 WriteTxn::nextIntegerKey(const ClassSchema& schema) {
    Connection& c = connection();
    Statement s(c, QLatin1String("SELECT MAX(COALESCE((SELECT seq FROM sqlite_sequence WHERE name = ?), 0), "
                                 "COALESCE((SELECT MAX(") +
                       quoted(schema.keyField) + QLatin1String(") FROM ") + quoted(schema.name) +
                       QLatin1String("), 0)) + 1"));
    s.bind(1, schema.name);
    return s.step() ? std::get<qint64>(s.column(0)) : 1;
}

// --- Configuration and opening ---------------------------------------------------

namespace ObjectStore {

void configure(StoreConfig config) {
    QMutexLocker lock(&g_mutex);
    const quint64 generation = g_state ? g_state->generation + 1 : 1;
    g_state = makeState(std::move(config), generation);
    lock.unlock();
    {
        // The rows left out were another file's.
        const QMutexLocker leftOut(&ObjectStoreDetail::g_leftOutMutex);
        ObjectStoreDetail::g_leftOut.clear();
    }
    if (!ObjectStoreDetail::inWrite())
        t_connection.reset();
}

StoreConfig configuration() {
    auto state = currentState();
    return state ? state->config : StoreConfig();
}

bool isOpen() {
    auto state = currentState();
    return state && g_openedGeneration.load() == state->generation;
}

void closeThreadConnection() {
    if (!ObjectStoreDetail::inWrite())
        t_connection.reset();
}

QList<LeftOutRow> leftOutRows() {
    const QMutexLocker lock(&ObjectStoreDetail::g_leftOutMutex);
    return ObjectStoreDetail::g_leftOut;
}

void refuseCommits(std::optional<ObjectStoreError::Cause> cause) {
    ObjectStoreDetail::g_refusedCause.store(cause ? int(*cause) : -1, std::memory_order_relaxed);
}

namespace {

QString reservePath() {
    const auto state = currentState();
    return state && !state->config.path.isEmpty() ? state->config.path + QStringLiteral("-reserve") : QString();
}

} // namespace

void keepReserve(qint64 bytes) {
    const QString path = reservePath();
    if (path.isEmpty() || QFileInfo(path).size() >= bytes)
        return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    // Written, not only sized: a file with holes keeps no room.
    const QByteArray block(64 * 1024, '\0');
    qint64 written = 0;
    while (written < bytes) {
        const qint64 n = file.write(block.constData(), std::min<qint64>(block.size(), bytes - written));
        if (n <= 0)
            break;
        written += n;
    }
    const bool kept = written == bytes && file.flush();
    file.close();
    if (!kept)
        QFile::remove(path);
}

bool hasReserve() {
    const QString path = reservePath();
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool releaseReserve() {
    const QString path = reservePath();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    qWarning("object store: the disk is full; the room kept for ending work is given up");
    return QFile::remove(path);
}

qint64 storedSchemaVersion() {
    return readUserVersion(connection());
}

void open() {
    QMutexLocker lock(&g_openMutex);
    openLocked();
}

} // namespace ObjectStore

namespace {

void openLocked() {
    using ObjectStore::Notify;
    auto state = currentState();
    if (!state)
        throw ObjectStoreError(Kind::notConfigured, QStringLiteral("no database file is configured"));
    const StoreConfig& config = state->config;
    t_connection.reset();
    auto c = std::make_unique<Connection>(state, openFile(config.path));

    // Only reads until the version is known to be ours: a newer file must stay untouched.
    qint64 stored = 0;
    try {
        stored = readUserVersion(*c);
    } catch (const ObjectStoreError& error) {
        throw openFailure(*c, error);
    }
    if (stored > config.schemaVersion)
        throw ObjectStoreError(Kind::newerFile,
                               QStringLiteral("%1 was written by a newer version (schema %2; this build knows %3)")
                                   .arg(config.path)
                                   .arg(stored)
                                   .arg(config.schemaVersion));
    checkIntact(*c);
    {
        Statement wal(*c, QStringLiteral("PRAGMA journal_mode = WAL"));
        if (!wal.step() || std::get<QString>(wal.column(0)).compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
            c->fail(Kind::openFailed, QStringLiteral("cannot switch to write-ahead logging"));
    }
    setUpConnection(*c);

    for (const auto& schema : config.classes)
        for (const auto& f : schema.fields)
            if (!f.linkTarget.isEmpty() && !state->find(f.linkTarget))
                qWarning("object store: %s.%s links to %s, which is not part of the schema; links to it are not "
                         "checked or cleared",
                         qPrintable(schema.name), qPrintable(f.name), qPrintable(f.linkTarget));

    // A file of this schema version with nothing missing is opened by reads
    // alone; anything else is brought up to date under the write lock.
    bool upToDate = false;
    try {
        upToDate = stored == config.schemaVersion && schemaComplete(*c);
    } catch (const ObjectStoreError& error) {
        throw openFailure(*c, error);
    }
    t_connection = std::move(c);
    if (upToDate) {
        g_openedGeneration.store(state->generation);
        return;
    }
    Connection& conn = *t_connection;
    try {
        ObjectStore::write(
            [&](WriteTxn& txn) {
                for (const auto& schema : config.classes)
                    ensureTable(conn, schema);
                for (const auto& [recordClass, field] : config.indexes) {
                    const ClassSchema* schema = state->find(recordClass);
                    if (!schema)
                        throw ObjectStoreError(Kind::badField,
                                               QStringLiteral("an index names the unknown class %1").arg(recordClass));
                    QStringList columns;
                    for (const IndexField& f : indexFields(field))
                        columns.append(quoted(columnField(*schema, f.name).name) +
                                       (f.descending ? QLatin1String(" DESC") : QLatin1String()));
                    if (columns.isEmpty())
                        throw ObjectStoreError(Kind::badField,
                                               QStringLiteral("an index of %1 names no field").arg(recordClass));
                    conn.exec(QLatin1String("CREATE INDEX IF NOT EXISTS ") + quoted(indexName(recordClass, field)) +
                              QLatin1String(" ON ") + quoted(recordClass) + QLatin1Char('(') +
                              columns.join(QLatin1String(", ")) + QLatin1Char(')'));
                }
                for (const LinkIndex& index : linkIndexes(*state))
                    conn.exec(index.sql);
                for (const QString& retired : retiredIndexes(*state, storedIndexes(conn)))
                    conn.exec(QLatin1String("DROP INDEX IF EXISTS ") + quoted(retired));
                // Read again under the write lock: another process may have opened the file since.
                const qint64 current = readUserVersion(conn);
                if (current > config.schemaVersion)
                    throw ObjectStoreError(Kind::newerFile,
                                           QStringLiteral("%1 was written by a newer version").arg(config.path));
                if (current > 0)
                    for (const auto& step : config.migrations)
                        if (current < step.belowVersion && step.run)
                            step.run(txn, current);
                // A pragma takes no bound value; the number is this build's own constant.
                if (current != config.schemaVersion)
                    conn.exec(QStringLiteral("PRAGMA user_version = %1").arg(config.schemaVersion));
            },
            Notify::no);
    } catch (...) {
        t_connection.reset();
        throw;
    }
    g_openedGeneration.store(state->generation);
}

} // namespace
