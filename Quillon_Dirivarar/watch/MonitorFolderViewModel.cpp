// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/MonitorFolderViewModel.h"

#include "shared/LogMan.h"

#include <QPointer>

MonitorFolderViewModel::MonitorFolderViewModel(QObject* parent) : QObject(parent) {}

void MonitorFolderViewModel::addLog(const QString& line) {
    LogMan::app().info(line);
    // Queued even when called on this object's own thread, so logAdded() is emitted only after
    // addLog() has returned, never from inside the call.
    QMetaObject::invokeMethod(
        this,
        [self = QPointer(this), line] {
            if (!self)
                return;
            self->m_logs.append(line);
            emit self->logAdded(line);
        },
        Qt::QueuedConnection);
}
