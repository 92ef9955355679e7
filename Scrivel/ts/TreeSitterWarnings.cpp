// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/ts/TreeSitterWarnings.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

namespace Scrivel {

void treeSitterWarnOnce(const QString& key, const QString& message) {
    // The background highlighter may compile or run queries too, so the set
    // takes a lock; it is touched only on the failure paths.
    static QMutex mutex;
    static QSet<QString> seen;
    {
        QMutexLocker lock(&mutex);
        if (seen.contains(key))
            return;
        seen.insert(key);
    }
    qWarning().noquote() << message;
}

} // namespace Scrivel
