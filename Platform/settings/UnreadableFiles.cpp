// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings/UnreadableFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>

namespace UnreadableFiles {

namespace {
// Renames an unreadable file or folder to a free sibling name and queues the outcome, failures
// included, until take() empties the queue. The mutex guards that queue, not the renames.
QMutex s_mutex;
QList<SetAside> s_noted;
} // namespace

std::optional<QString> moveAside(const QString& path) {
    const QString base = path + QStringLiteral(".unreadable");
    std::optional<QString> moved;
    for (int n = 1; n < 1000 && !moved; ++n) {
        const QString candidate = n == 1 ? base : base + QStringLiteral("-%1").arg(n);
        // exists() follows links, so a dangling link looks absent; isSymLink() still counts its
        // name as taken.
        if (QFileInfo(candidate).exists() || QFileInfo(candidate).isSymLink())
            continue;
        // A rename keeps every byte (and a folder whole) and never replaces.
        if (QDir().rename(path, candidate))
            moved = candidate;
        break;
    }
    QMutexLocker lock(&s_mutex);
    s_noted.append({path, moved.value_or(QString())});
    return moved;
}

QList<SetAside> take() {
    QMutexLocker lock(&s_mutex);
    return std::exchange(s_noted, {});
}

} // namespace UnreadableFiles
