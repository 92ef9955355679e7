// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/WorkHandle.h"

#include <condition_variable>
#include <mutex>

// Holds what all copies of a handle share, through a pointer that a default-made handle leaves
// null. finish() sets the flag under the mutex, runs the hook, then wakes the waiters. Cancelling
// touches only the token, so a wait after cancel() still lasts until finish().
struct WorkHandle::State {
    CancelToken token;
    std::mutex mutex;
    std::condition_variable finishedChanged;
    bool finished = false;
    std::function<void()> finishedHook;
};

WorkHandle WorkHandle::make() {
    WorkHandle handle;
    handle.m_state = std::make_shared<State>();
    return handle;
}

void WorkHandle::cancel() const {
    if (m_state)
        m_state->token.cancel();
}

bool WorkHandle::isCancelled() const {
    return m_state && m_state->token.isCancelled();
}

bool WorkHandle::isFinished() const {
    if (!m_state)
        return true;
    std::lock_guard lock(m_state->mutex);
    return m_state->finished;
}

void WorkHandle::waitForFinished() const {
    if (!m_state)
        return;
    std::unique_lock lock(m_state->mutex);
    m_state->finishedChanged.wait(lock, [this] { return m_state->finished; });
}

const CancelToken& WorkHandle::token() const {
    return m_state->token;
}

void WorkHandle::setFinishedHook(std::function<void()> hook) const {
    {
        // Check and store share one lock, so a concurrent finish() either takes this hook or has
        // already set the flag, and the hook then runs here.
        std::lock_guard lock(m_state->mutex);
        if (!m_state->finished) {
            m_state->finishedHook = std::move(hook);
            return;
        }
    }
    hook();
}

void WorkHandle::finish() const {
    std::function<void()> hook;
    {
        std::lock_guard lock(m_state->mutex);
        m_state->finished = true;
        // Moved out under the lock but called after it, so the hook can use this handle without
        // deadlocking.
        hook = std::move(m_state->finishedHook);
    }
    if (hook)
        hook();
    m_state->finishedChanged.notify_all();
}
