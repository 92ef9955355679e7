// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/objectstore/OpenedFiles.h"
#include "platform/objectstore/StoreInternal.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A path as it was when opened: an O_PATH descriptor keeps the file or
// folder findable wherever it goes, and its closing takes none of SQLite's
// locks on the file with it (a plain descriptor's would).
struct Held {
    QString path;
    bool folder = false;
    dev_t device = 0;
    ino_t inode = 0;
    int fd = -1;
};

struct Opened {
    quint64 generation = 0;
    QList<Held> held;
    // A connection of its own on the opened file, which a copy is made from
    // once the paths no longer lead to it.
    sqlite3* keeper = nullptr;
    std::optional<ObjectStore::LetGo> letGo;
};

void release(Opened& opened);

// Closed last at the program's end, so that the keeper, the last connection,
// still folds the log into the file and removes it, as the others did.
// Never destroyed: a thread's last connection may still close, and fold the
// log, while the process runs its exit.
QMutex& g_filesMutex = *new QMutex;
std::atomic<bool> g_atExit{false};

struct OpenedAtExit {
    Opened opened;
    ~OpenedAtExit() {
        const QMutexLocker lock(&g_filesMutex);
        g_atExit = true;
        release(opened);
    }
};

OpenedAtExit g_openedAtExit;
Opened& g_opened = g_openedAtExit.opened;
std::atomic<bool> g_lettingGo{false};

void release(Opened& opened) {
    for (const Held& held : std::as_const(opened.held))
        ::close(held.fd);
    if (opened.keeper) {
        if (opened.letGo)
            sqlite3_db_config(opened.keeper, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_close_v2(opened.keeper);
    }
    opened = Opened();
}

// Where the descriptor's file or folder is now; empty when it has no name left.
QString currentName(int fd) {
    const QString link = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(fd));
    if (link.isEmpty() || link.endsWith(QLatin1String(" (deleted)")))
        return {};
    return link;
}

bool sameAsHeld(const Held& held, bool* there) {
    struct stat now {};
    *there = ::stat(QFile::encodeName(held.path).constData(), &now) == 0;
    return *there && now.st_dev == held.device && now.st_ino == held.inode;
}

// A whole copy of the database as the keeper sees it (its log included),
// made beside the folder that held the file: outside whatever was replaced,
// moved or is being removed, where nothing of the person's has its name.
void keepCopy(Opened& opened, const QString& file, ObjectStore::LetGo& letGo) {
    if (!opened.keeper) {
        letGo.keptFailure = QStringLiteral("no connection was kept on the opened file");
        return;
    }
    const QFileInfo folder(QFileInfo(file).absolutePath());
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    QString target;
    for (int n = 1; target.isEmpty() || QFileInfo::exists(target); ++n)
        target = QDir(folder.absolutePath())
                     .filePath(QStringLiteral("%1 kept %2%3.%4")
                                   .arg(folder.fileName(), stamp, n == 1 ? QString() : QStringLiteral(" %1").arg(n),
                                        QFileInfo(file).suffix()));
    sqlite3_stmt* stmt = nullptr;
    const QByteArray utf8 = target.toUtf8();
    int rc = sqlite3_prepare_v2(opened.keeper, "VACUUM INTO ?1", -1, &stmt, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_bind_text(stmt, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE)
        letGo.kept = target;
    else
        letGo.keptFailure = QString::fromUtf8(sqlite3_errmsg(opened.keeper));
    sqlite3_finalize(stmt);
}

// The log and index the program made for its file, still at their paths
// beside another file (or none) there now: whoever opens that file next
// would read them as its own and lay the program's pages over it. What they
// hold is in the copy kept; they are removed, and only while they are still
// the ones opened.
void removeOwnLogBeside(const Opened& opened, const QString& file) {
    for (const Held& held : opened.held) {
        if (held.folder || held.path == file)
            continue;
        bool there = false;
        if (sameAsHeld(held, &there))
            ::unlink(QFile::encodeName(held.path).constData());
    }
}

} // namespace

namespace StoreInternal {

void holdOpenedFiles(const StoreState& state) {
    const QMutexLocker lock(&g_filesMutex);
    release(g_opened);
    g_lettingGo = false;
    g_opened.generation = state.generation;
    const QString file = state.config.path;
    try {
        // Reads once, so that it holds the log and its index as the others do.
        sqlite3* keeper = openFile(file, false);
        sqlite3_exec(keeper, "SELECT 1 FROM sqlite_master LIMIT 1", nullptr, nullptr, nullptr);
        g_opened.keeper = keeper;
    } catch (const ObjectStoreError&) {
    }
    const QString folder = QFileInfo(file).absolutePath();
    const struct {
        QString path;
        bool folder;
    } paths[] = {{folder, true}, {file, false}, {file + QStringLiteral("-wal"), false},
                 {file + QStringLiteral("-shm"), false}};
    for (const auto& p : paths) {
        const int fd = ::open(QFile::encodeName(p.path).constData(), O_PATH | O_CLOEXEC | (p.folder ? O_DIRECTORY : 0));
        if (fd < 0)
            continue; // a log SQLite has not made
        struct stat info {};
        if (::fstat(fd, &info) != 0) {
            ::close(fd);
            continue;
        }
        g_opened.held.append({p.path, p.folder, info.st_dev, info.st_ino, fd});
    }
}

bool lettingGo() {
    return g_lettingGo.load(std::memory_order_relaxed);
}

std::atomic<int> g_openConnections{0};

void foldLogAfterLastConnection() {
    if (lettingGo() || g_atExit)
        return;
    const QMutexLocker lock(&g_filesMutex);
    if (!g_atExit && g_opened.keeper && !g_opened.letGo && g_openConnections.load() == 0)
        sqlite3_wal_checkpoint_v2(g_opened.keeper, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

} // namespace StoreInternal

namespace ObjectStore {

QStringList openedPaths() {
    const QMutexLocker lock(&g_filesMutex);
    QStringList paths;
    for (const Held& held : std::as_const(g_opened.held))
        paths.append(held.path);
    return paths;
}

bool checkOpenedFiles() {
    const auto state = StoreInternal::currentState();
    const QMutexLocker lock(&g_filesMutex);
    if (!state || g_opened.generation != state->generation)
        return true; // nothing is held of this file yet
    if (g_opened.letGo)
        return false;
    for (const Held& held : std::as_const(g_opened.held)) {
        bool there = false;
        if (sameAsHeld(held, &there))
            continue;
        LetGo letGo;
        letGo.path = held.path;
        letGo.folder = held.folder;
        letGo.what = there ? LetGo::What::replaced : LetGo::What::movedOrRemoved;
        if (const QString now = currentName(held.fd); now != held.path)
            letGo.movedTo = now;
        // From here on no connection folds its log into a file at the path.
        g_lettingGo = true;
        keepCopy(g_opened, state->config.path, letGo);
        if (!letGo.kept.isEmpty() && !held.folder && held.path == state->config.path)
            removeOwnLogBeside(g_opened, held.path);
        qWarning("object store: %s was %s while open; nothing more is written there (%s%s)",
                 qPrintable(held.path), there ? "replaced" : "moved or removed",
                 letGo.kept.isEmpty() ? "no copy was kept: " : "kept in ",
                 qPrintable(letGo.kept.isEmpty() ? letGo.keptFailure : letGo.kept));
        g_opened.letGo = letGo;
        return false;
    }
    return true;
}

std::optional<LetGo> letGo() {
    const QMutexLocker lock(&g_filesMutex);
    return g_opened.letGo;
}

} // namespace ObjectStore
