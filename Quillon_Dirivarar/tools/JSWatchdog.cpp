// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/JSWatchdog.h"

JSWatchdog::JSWatchdog(std::chrono::milliseconds budget, std::function<void()> onExpired)
    : m_budget(budget), m_onExpired(std::move(onExpired)), m_thread([this] { watch(); }) {}

JSWatchdog::~JSWatchdog() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void JSWatchdog::resume() {
    std::lock_guard lock(m_mutex);
    if (m_depth++ > 0)
        return;
    m_since = Clock::now();
    if (m_parked)
        m_wake.notify_all();
}

void JSWatchdog::pause() {
    std::lock_guard lock(m_mutex);
    if (m_depth == 0 || --m_depth > 0)
        return;
    m_used += Clock::now() - m_since;
}

bool JSWatchdog::expired() const {
    std::lock_guard lock(m_mutex);
    return m_expired;
}

JSWatchdog::Clock::duration JSWatchdog::usedLocked(Clock::time_point now) const {
    return m_depth > 0 ? m_used + (now - m_since) : m_used;
}

void JSWatchdog::watch() {
    std::unique_lock lock(m_mutex);
    while (!m_stop) {
        if (m_expired || m_depth == 0) {
            // Nothing counts now: sleep until time counts again or the end.
            m_parked = true;
            m_wake.wait(lock);
            m_parked = false;
            continue;
        }
        const auto used = usedLocked(Clock::now());
        if (used >= m_budget) {
            m_expired = true;
            // The callback only flags the engine; it takes no lock of ours.
            m_onExpired();
            continue;
        }
        // Pauses meanwhile only push the end later; the loop looks again.
        m_wake.wait_for(lock, m_budget - used);
    }
}
