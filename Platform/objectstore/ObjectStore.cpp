// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/objectstore/ObjectStore.h"
#include "platform/objectstore/StoreInternal.h"
#include "platform/objectstore/StoreReserve.h"

#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

using namespace StoreInternal;

// --- Configuration and opening ---------------------------------------------------

namespace ObjectStore {

// Swaps in a new store state under the global mutex and answers questions about the current one,
// including the reserve file kept beside the database. Each configure() raises the generation, and
// isOpen() compares it with the last opened one, so a reconfigured store counts as closed until it
// is opened again.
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
    // A running write still needs this thread's connection to commit or roll back, so it is kept
    // then.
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
    // -1 means no refusal, which keeps a cause numbered 0 distinct from none.
    ObjectStoreDetail::g_refusedCause.store(cause ? int(*cause) : -1, std::memory_order_relaxed);
}

namespace {

QString reservePath() {
    const auto state = currentState();
    // Nothing is made or removed beside a file the store has let go of.
    if (lettingGo())
        return {};
    return state && !state->config.path.isEmpty() ? state->config.path + QStringLiteral("-reserve") : QString();
}

} // namespace

void keepReserve(qint64 bytes) {
    const QString path = reservePath();
    // A missing file has size 0, so it gets written; a shorter one is truncated and written anew.
    if (path.isEmpty() || QFileInfo(path).size() >= bytes)
        return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    // Written, not only sized: a file with holes keeps no room.
    const QByteArray block(64 * 1024, '\0');
    qint64 written = 0;
    while (written < bytes) {
        // For 100000 bytes this writes 65536, then the remaining 34464.
        const qint64 n = file.write(block.constData(), std::min<qint64>(block.size(), bytes - written));
        if (n <= 0)
            break;
        written += n;
    }
    const bool kept = written == bytes && file.flush();
    file.close();
    // hasReserve() and releaseReserve() look only at existence, so a partial file left here would
    // pass for a full reserve.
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
    // Held until openLocked() returns, so two threads calling open() take turns.
    QMutexLocker lock(&g_openMutex);
    openLocked();
}

} // namespace ObjectStore
