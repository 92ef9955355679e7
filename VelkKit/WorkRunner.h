// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/CancelToken.h"
#include "velkkit/DomainError.h"
#include "velkkit/WorkHandle.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>
#include <type_traits>
#include <variant>

class QThreadPool;
class WorkSynchronizer;

// How work reports how far it has come: a fraction from 0 to 1 unless the work
// says otherwise. Called on the work's thread.
using Progress = std::function<void(double value)>;

// What one piece of work came to, as its starter sees it on the main thread.
template <class R> struct WorkResult {
    using Value = std::conditional_t<std::is_void_v<R>, std::monostate, R>;

    // What the work returned; absent when it threw or never started.
    std::optional<Value> value;
    // What it threw; anything but a DomainError arrives as its text.
    std::optional<DomainError> error;
    // The token was cancelled before the work ended, whatever it returned.
    bool cancelled = false;

    bool succeeded() const { return value.has_value() && !cancelled; }
};

// Runs work on a thread pool it is given (never the global one) and registers
// it with the application's synchronizer, which cancels and waits for it at
// quit. The work is a plain function of a cancel token and a progress
// callback; it looks at the token where it can stop and may throw. Its
// progress and its result are delivered on the main thread through a context
// object, and not at all once that object is gone. Cheap to copy: services get
// one through their constructor or a parameter.
class WorkRunner {
public:
    WorkRunner(QThreadPool& pool, WorkSynchronizer& synchronizer);

    // The same runner, queueing its work before work of a lower priority.
    WorkRunner withPriority(int priority) const;

    // Runs work(cancel, progress), work(cancel) or work() on the pool. Every
    // progress value reaches onProgress, and the result reaches onDone, on the
    // main thread, in the order they were made, while the context (a
    // main-thread object, or none for the application's lifetime) exists.
    // Work cancelled before it started is never called; onDone still hears of it.
    template <class Fn>
    WorkHandle run(QObject* context, Fn work,
                   std::function<void(const WorkResult<std::invoke_result_t<Fn, const CancelToken&, const Progress&>>&)>
                       onDone = {},
                   std::function<void(double)> onProgress = {}) const;
    template <class Fn>
    WorkHandle run(QObject* context, Fn work,
                   std::function<void(const WorkResult<std::invoke_result_t<Fn, const CancelToken&>>&)> onDone = {},
                   std::function<void(double)> onProgress = {}) const;
    template <class Fn>
    WorkHandle run(QObject* context, Fn work,
                   std::function<void(const WorkResult<std::invoke_result_t<Fn>>&)> onDone = {},
                   std::function<void(double)> onProgress = {}) const;

    // Runs the job on the pool with nothing delivered: the job hands on what it
    // makes itself. It is called even when cancelled before it started, and
    // catches its own errors (one it lets through is only logged).
    WorkHandle start(std::function<void(const CancelToken&)> job) const;

    // Runs piece(i, token) for every i from 0 to count - 1, up to `width` of
    // them at a time, and returns when all have returned. Called from work on
    // this runner: the calling thread takes pieces itself while helpers take
    // the others, the pool allowed that many more threads while they last
    // (the pieces run at once, as many as asked), and it never waits for a
    // helper the pool has not started. The token
    // each piece gets is cancelled with `cancel` and with the helpers' own
    // work (a quit). Pieces catch their own errors.
    void sideBySide(int count, int width, const CancelToken& cancel,
                    const std::function<void(int index, const CancelToken& token)>& piece) const;

private:
    // Lets the pool run that many more threads at once (fewer when negative).
    void growPool(int threads) const;
    // The job as the pool runs it: the handle hears when it has finished.
    static std::function<void()> wrapped(const WorkHandle& handle, std::function<void(const CancelToken&)> job);
    // Queues the call on the main thread, where it runs while the context
    // exists (always when there was none); at once when there is no
    // application object.
    static void deliver(const QPointer<QObject>& context, bool hasContext, std::function<void()> call);
    static std::optional<DomainError> errorOf(std::exception_ptr thrown);

    template <class R, class Call>
    WorkHandle runCall(QObject* context, Call call, std::function<void(const WorkResult<R>&)> onDone,
                       std::function<void(double)> onProgress) const;

    QThreadPool* m_pool;
    WorkSynchronizer* m_synchronizer;
    int m_priority = 0;
};

template <class R, class Call>
WorkHandle WorkRunner::runCall(QObject* context, Call call, std::function<void(const WorkResult<R>&)> onDone,
                               std::function<void(double)> onProgress) const {
    const QPointer<QObject> guard(context);
    const bool hasContext = context != nullptr;
    Progress progress;
    if (onProgress)
        progress = [guard, hasContext, onProgress](double value) {
            deliver(guard, hasContext, [onProgress, value] { onProgress(value); });
        };
    return start([guard, hasContext, call = std::move(call), onDone = std::move(onDone),
                  progress = std::move(progress)](const CancelToken& cancel) mutable {
        WorkResult<R> result;
        if (!cancel.isCancelled()) {
            try {
                if constexpr (std::is_void_v<R>) {
                    call(cancel, progress);
                    result.value.emplace();
                } else {
                    result.value.emplace(call(cancel, progress));
                }
            } catch (...) {
                result.error = errorOf(std::current_exception());
            }
        }
        result.cancelled = cancel.isCancelled();
        if (onDone)
            deliver(guard, hasContext, [onDone = std::move(onDone), result = std::move(result)] { onDone(result); });
    });
}

template <class Fn>
WorkHandle WorkRunner::run(
    QObject* context, Fn work,
    std::function<void(const WorkResult<std::invoke_result_t<Fn, const CancelToken&, const Progress&>>&)> onDone,
    std::function<void(double)> onProgress) const {
    using R = std::invoke_result_t<Fn, const CancelToken&, const Progress&>;
    return runCall<R>(context, std::move(work), std::move(onDone), std::move(onProgress));
}

template <class Fn>
WorkHandle WorkRunner::run(QObject* context, Fn work,
                           std::function<void(const WorkResult<std::invoke_result_t<Fn, const CancelToken&>>&)> onDone,
                           std::function<void(double)> onProgress) const {
    using R = std::invoke_result_t<Fn, const CancelToken&>;
    return runCall<R>(
        context, [work = std::move(work)](const CancelToken& cancel, const Progress&) mutable { return work(cancel); },
        std::move(onDone), std::move(onProgress));
}

template <class Fn>
WorkHandle WorkRunner::run(QObject* context, Fn work,
                           std::function<void(const WorkResult<std::invoke_result_t<Fn>>&)> onDone,
                           std::function<void(double)> onProgress) const {
    using R = std::invoke_result_t<Fn>;
    return runCall<R>(
        context, [work = std::move(work)](const CancelToken&, const Progress&) mutable { return work(); },
        std::move(onDone), std::move(onProgress));
}
