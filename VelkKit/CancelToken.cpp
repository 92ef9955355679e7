// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/CancelToken.h"

#include <atomic>
#include <map>
#include <mutex>
#include <utility>

// Shares one State between the copies of a token and its registrations. onCancel files a callback
// under a fresh id, cancel sets the flag and runs the callbacks in the order of their ids, and a
// CancelCallback erases its id when dropped. One mutex orders these steps, while isCancelled reads
// the atomic flag without it.
struct CancelToken::State {
    std::atomic<bool> cancelled{false};
    // Held while the callbacks run, so that a registration dropped on another
    // thread waits until its callback has returned.
    std::mutex mutex;
    std::map<std::uint64_t, std::function<void()>> callbacks;
    std::uint64_t nextId = 1;
};

CancelToken::CancelToken() : m_state(std::make_shared<State>()) {}

void CancelToken::cancel() const {
    std::lock_guard lock(m_state->mutex);
    if (m_state->cancelled.exchange(true))
        return;
    for (auto& [id, callback] : m_state->callbacks)
        callback();
    m_state->callbacks.clear();
}

bool CancelToken::isCancelled() const noexcept {
    return m_state->cancelled.load();
}

CancelCallback CancelToken::onCancel(std::function<void()> callback) const {
    {
        // Flag check and insertion share one lock, so a cancel cannot slip in between and miss the
        // new callback.
        std::lock_guard lock(m_state->mutex);
        if (!m_state->cancelled.load()) {
            const std::uint64_t id = m_state->nextId++;
            m_state->callbacks.emplace(id, std::move(callback));
            return CancelCallback(m_state, id);
        }
    }
    if (callback)
        callback();
    return {};
}

CancelCallback::CancelCallback(std::shared_ptr<CancelToken::State> state, std::uint64_t id)
    : m_state(std::move(state)), m_id(id) {}

CancelCallback::CancelCallback(CancelCallback&& other) noexcept
    : m_state(std::move(other.m_state)), m_id(std::exchange(other.m_id, 0)) {}

CancelCallback& CancelCallback::operator=(CancelCallback&& other) noexcept {
    if (this != &other) {
        // The registration held so far is removed first, otherwise its callback would stay on the
        // token with no owner.
        reset();
        m_state = std::move(other.m_state);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

CancelCallback::~CancelCallback() {
    reset();
}

void CancelCallback::reset() {
    if (!m_state)
        return;
    {
        std::lock_guard lock(m_state->mutex);
        m_state->callbacks.erase(m_id);
    }
    // Released only after the lock is gone: this may be the last owner, and the mutex must not be
    // destroyed while held.
    m_state.reset();
    m_id = 0;
}
