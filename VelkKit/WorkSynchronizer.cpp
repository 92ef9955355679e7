// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/WorkSynchronizer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

namespace {

bool onMainThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// Ends a main-thread wait: an empty call queued on the application object,
// which outlives every synchronizer, so the work's thread never touches one
// that may be gone by then.
void wakeMainThread() {
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [] {}, Qt::QueuedConnection);
}

} // namespace

WorkSynchronizer::~WorkSynchronizer() {
    shutDown();
}

void WorkSynchronizer::add(const WorkHandle& handle) {
    if (!handle.m_state)
        return;
    bool refused = false;
    {
        std::lock_guard lock(m_mutex);
        m_handles.removeIf([](const WorkHandle& h) { return h.isFinished(); });
        m_handles.append(handle);
        refused = m_shutDown;
    }
    handle.setFinishedHook(&wakeMainThread);
    if (refused)
        handle.cancel();
}

void WorkSynchronizer::cancelAll() {
    for (const WorkHandle& handle : running())
        handle.cancel();
}

void WorkSynchronizer::waitForFinished() {
    if (onMainThread()) {
        do {
            // Every work that finishes queues a wake-up; the check comes
            // first, so none is missed between the check and the wait.
            while (runningCount() > 0)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
            // What the work handed to the main thread was queued before it
            // counted as finished; it is delivered before the wait ends.
            QCoreApplication::sendPostedEvents();
        } while (runningCount() > 0);
        return;
    }
    for (const WorkHandle& handle : running())
        handle.waitForFinished();
}

void WorkSynchronizer::shutDown() {
    {
        std::lock_guard lock(m_mutex);
        m_shutDown = true;
    }
    cancelAll();
    waitForFinished();
}

int WorkSynchronizer::runningCount() const {
    return int(running().size());
}

QList<WorkHandle> WorkSynchronizer::running() const {
    std::lock_guard lock(m_mutex);
    QList<WorkHandle> result;
    for (const WorkHandle& handle : m_handles)
        if (!handle.isFinished())
            result.append(handle);
    return result;
}
