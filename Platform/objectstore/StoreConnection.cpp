// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/objectstore/StoreInternal.h"
#include "platform/text/TextSearch.h"

#include <QMutexLocker>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace StoreInternal {

QMutex g_mutex;
std::shared_ptr<const StoreState> g_state;
std::atomic<quint64> g_openedGeneration{0};
QMutex g_openMutex;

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
thread_local std::unique_ptr<WriteTxn> t_txn;

std::shared_ptr<const StoreState> currentState() {
    QMutexLocker lock(&g_mutex);
    return g_state;
}

namespace {

// fold(text): the text in the form typed searches compare in
// (`TextSearch::folded`: letter case, composed and decomposed letters, width
// forms). SQLite's lower() folds ASCII letters only, so "ÉCOLE" would not
// contain "école". ASCII texts are folded in place without a trip through
// UTF-16; NULL stays NULL.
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
        folded = TextSearch::folded(QString::fromUtf8(text, size)).toUtf8();
    }
    sqlite3_result_text64(context, folded.constData(), sqlite3_uint64(folded.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
}

} // namespace

sqlite3* openFile(const QString& path, bool create) {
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

namespace {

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
            if (!state || state->generation != generation || lettingGo())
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

} // namespace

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
    // Once the store has let go of its file, none is made where it was.
    auto c = std::make_unique<Connection>(state, openFile(state->config.path, !lettingGo()));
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

} // namespace StoreInternal
