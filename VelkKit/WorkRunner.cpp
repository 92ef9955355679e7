// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/WorkRunner.h"

#include "velkkit/WorkSynchronizer.h"

#include <QCoreApplication>
#include <QThreadPool>

WorkRunner::WorkRunner(QThreadPool& pool, WorkSynchronizer& synchronizer)
    : m_pool(&pool), m_synchronizer(&synchronizer) {}

WorkRunner WorkRunner::withPriority(int priority) const {
    WorkRunner runner = *this;
    runner.m_priority = priority;
    return runner;
}

WorkHandle WorkRunner::start(std::function<void(const CancelToken&)> job) const {
    const WorkHandle handle = WorkHandle::make();
    // Registered before it can run, so that a shut-down never misses it.
    m_synchronizer->add(handle);
    m_pool->start(
        [handle, job = std::move(job)] {
            try {
                if (job)
                    job(handle.token());
            } catch (...) {
                // The job's own boundary let it through; it ends here, not in the pool.
                qWarning("A work job ended with an exception it did not catch");
            }
            handle.finish();
        },
        m_priority);
    return handle;
}

void WorkRunner::deliver(const QPointer<QObject>& context, bool hasContext, std::function<void()> call) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        if (!hasContext)
            call();
        return;
    }
    // Queued on the application object, which outlives all work: a context
    // on the main thread may be destroyed there at any moment, so it is only
    // looked at on that thread.
    QMetaObject::invokeMethod(
        app,
        [context, hasContext, call = std::move(call)] {
            if (!hasContext || context)
                call();
        },
        Qt::QueuedConnection);
}

std::optional<DomainError> WorkRunner::errorOf(std::exception_ptr thrown) {
    try {
        std::rethrow_exception(thrown);
    } catch (const DomainError& e) {
        return e;
    } catch (const std::exception& e) {
        return DomainError::text(QString::fromUtf8(e.what()));
    } catch (...) {
        return DomainError::text(QStringLiteral("unknown error"));
    }
}
