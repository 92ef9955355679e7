// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/SessionClock.h"

#include <chrono>

// Two session clocks: one reads the machine's steady clock, the other moves only through
// advance(), whose notification wakes the threads blocked in waitUntil().
double SteadySessionClock::now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SteadySessionClock::waitUntil(double seconds, std::stop_token stop) {
    const auto due = std::chrono::steady_clock::time_point(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds)));
    std::unique_lock lock(m_mutex);
    // The predicate is always false, so neither a notification nor a spurious wake-up ends the
    // wait early; only the due time or a stop request does.
    m_never.wait_until(lock, stop, due, [] { return false; });
}

double ManualSessionClock::now() const {
    std::lock_guard lock(m_mutex);
    return m_now;
}

void ManualSessionClock::waitUntil(double seconds, std::stop_token stop) {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, stop, [&] { return m_now >= seconds; });
}

void ManualSessionClock::advance(double seconds) {
    {
        std::lock_guard lock(m_mutex);
        m_now += seconds;
    }
    m_changed.notify_all();
}
