// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/Throttler.h"

Throttler::Throttler(Clock clock) : m_clock(std::move(clock)) {}

bool Throttler::shouldExecute(const QString& key, double interval) {
    std::lock_guard guard(m_lock);
    // The clock is called with the lock held, so it must not call back into this throttler.
    const QDateTime now = m_clock();
    const auto found = m_lastCallTimes.constFind(key);
    if (found != m_lastCallTimes.constEnd()) {
        const double elapsed = double(found->msecsTo(now)) / 1000.0;
        // With an interval of 2, a call 1.999 s after the recorded one is dropped and one at 2.000
        // s passes. Returning before the insert leaves the recorded time as it was.
        if (interval > elapsed)
            return false;
    }
    m_lastCallTimes.insert(key, now);
    return true;
}

bool Throttler::throttle(const QString& key, double interval, const std::function<void()>& action) {
    // An empty action still records the call and answers true. The lock is free again by now, so
    // the action may use this throttler.
    const bool allowed = shouldExecute(key, interval);
    if (allowed && action)
        action();
    return allowed;
}

QFuture<bool> Throttler::throttleAsync(const QString& key, double interval,
                                       const std::function<QFuture<void>()>& action) {
    const bool allowed = shouldExecute(key, interval);
    if (!allowed || !action)
        return QtFuture::makeReadyFuture(allowed);
    return action().then([] { return true; });
}

void Throttler::reset(const QString& key) {
    std::lock_guard guard(m_lock);
    m_lastCallTimes.remove(key);
}

void Throttler::resetAll() {
    std::lock_guard guard(m_lock);
    m_lastCallTimes = {};
}
