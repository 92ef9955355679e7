// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// Calls onExpired once, on a thread of its own, when the time counted between
// resume() and pause() reaches the budget, or when the memory the probe reads
// has grown past the ceiling over what it read when the watchdog was made.
// Pausing and resuming cost a lock and no wake-up while the watch thread
// sleeps towards the earliest moment the budget could run out (or the next
// look at the memory); it only sleeps without limit while nothing is counted.
// Calls nest: time counts while more resume() than pause() calls were made.
// Made, resumed, paused and destroyed on one thread; the destructor stops the
// watch thread and joins it.
class JSWatchdog {
public:
    using Clock = std::chrono::steady_clock;
    enum class Reason { timeLimit, memoryLimit };
    // The bytes in use now, as the ceiling is measured.
    using MemoryProbe = std::function<std::int64_t()>;

    // A ceiling of 0 watches no memory.
    JSWatchdog(std::chrono::milliseconds budget, std::function<void(Reason)> onExpired, std::int64_t memoryCeiling = 0,
               MemoryProbe probe = residentMemory);
    ~JSWatchdog();
    JSWatchdog(const JSWatchdog&) = delete;
    JSWatchdog& operator=(const JSWatchdog&) = delete;

    void resume();
    void pause();
    bool expired() const;

    // How often the memory is read while time counts.
    static constexpr std::chrono::milliseconds kMemoryInterval{50};

    // The process's anonymous resident memory (what a script's heap takes):
    // resident minus shared pages; 0 where it cannot be read.
    static std::int64_t residentMemory();

private:
    void watch();
    Clock::duration usedLocked(Clock::time_point now) const;

    const Clock::duration m_budget;
    const std::function<void(Reason)> m_onExpired;
    const std::int64_t m_memoryCeiling;
    const MemoryProbe m_probe;
    std::int64_t m_memoryBase = 0;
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
