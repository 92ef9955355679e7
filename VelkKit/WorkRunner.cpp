// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/WorkRunner.h"

#include "velkkit/MText.h"
#include "velkkit/WorkSynchronizer.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>

WorkRunner::WorkRunner(QThreadPool& pool, WorkSynchronizer& synchronizer)
    : m_pool(&pool), m_synchronizer(&synchronizer) {}

WorkRunner WorkRunner::withPriority(int priority) const {
    WorkRunner runner = *this;
    runner.m_priority = priority;
    return runner;
}

std::function<void()> WorkRunner::wrapped(const WorkHandle& handle, std::function<void(const CancelToken&)> job) {
    return [handle, job = std::move(job)] {
        try {
            if (job)
                job(handle.token());
        } catch (...) {
            // The job's own boundary let it through; it ends here, not in the pool.
            qWarning("A work job ended with an exception it did not catch");
        }
        handle.finish();
    };
}

WorkHandle WorkRunner::start(std::function<void(const CancelToken&)> job) const {
    const WorkHandle handle = WorkHandle::make();
    // Registered before it can run, so that a shut-down never misses it.
    m_synchronizer->add(handle);
    m_pool->start(wrapped(handle, std::move(job)), m_priority);
    return handle;
}

void WorkRunner::growPool(int threads) const {
    // Calls that grow the pool at once each add and take back their own share.
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    m_pool->setMaxThreadCount(std::max(1, m_pool->maxThreadCount() + threads));
}

namespace {

// The pieces of one sideBySide call, shared with its helpers: a helper the
// pool starts after the call has returned finds it closed and leaves.
struct SharedPieces {
    std::function<void(int, const CancelToken&)> piece;
    CancelToken token;
    std::mutex mutex;
    std::condition_variable idle;
    int count = 0;
    int next = 0;
    int active = 0;
    bool closed = false;

    // Takes and runs pieces until none is left; false when closed before it began.
    bool work() {
        {
            std::lock_guard lock(mutex);
            if (closed)
                return false;
            ++active;
        }
        while (true) {
            int index = 0;
            {
                std::lock_guard lock(mutex);
                if (next >= count)
                    break;
                index = next++;
            }
            piece(index, token);
        }
        {
            std::lock_guard lock(mutex);
            --active;
        }
        idle.notify_all();
        return true;
    }
};

} // namespace

void WorkRunner::sideBySide(int count, int width, const CancelToken& cancel,
                            const std::function<void(int, const CancelToken&)>& piece) const {
    if (count <= 0)
        return;
    auto shared = std::make_shared<SharedPieces>();
    shared->piece = piece;
    shared->count = count;
    const CancelCallback caller = cancel.onCancel([token = shared->token] { token.cancel(); });
    const int helpers = std::clamp(width, 1, count) - 1;
    // The helpers run at once: the pool takes as many more threads while they last.
    growPool(helpers);
    for (int h = 0; h < helpers; ++h)
        start([shared](const CancelToken& own) {
            const CancelCallback quit = own.onCancel([token = shared->token] { token.cancel(); });
            shared->work();
        });
    shared->work();
    {
        std::unique_lock lock(shared->mutex);
        // The pieces are all taken: a helper that starts from now on has nothing to do.
        shared->closed = true;
        shared->idle.wait(lock, [&] { return shared->active == 0; });
    }
    growPool(-helpers);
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
        return DomainError::text(MText::sysUnknownError());
    }
}
