// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Calls onExpired once, on a thread of its own, when the time counted between
// resume() and pause() reaches the budget. Pausing and resuming cost a lock
// and no wake-up while the watch thread sleeps towards the earliest moment the
// budget could run out; it only sleeps without limit while nothing is counted.
// Calls nest: time counts while more resume() than pause() calls were made.
// Made, resumed, paused and destroyed on one thread; the destructor stops the
// watch thread and joins it.
class JSWatchdog {
public:
    using Clock = std::chrono::steady_clock;

    JSWatchdog(std::chrono::milliseconds budget, std::function<void()> onExpired);
    ~JSWatchdog();
    JSWatchdog(const JSWatchdog&) = delete;
    JSWatchdog& operator=(const JSWatchdog&) = delete;

    void resume();
    void pause();
    bool expired() const;

private:
    void watch();
    Clock::duration usedLocked(Clock::time_point now) const;

    const Clock::duration m_budget;
    const std::function<void()> m_onExpired;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    Clock::duration m_used{};
    Clock::time_point m_since;
    int m_depth = 0;
    bool m_parked = false;
    bool m_expired = false;
    bool m_stop = false;
    std::thread m_thread;
};
