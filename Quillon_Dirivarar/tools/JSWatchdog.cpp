// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/JSWatchdog.h"

#include <cstdio>

#include <unistd.h>

// A thread of its own weighs counted time and memory growth against their limits, sharing its
// state with the callers under m_mutex. resume() and pause() bank time in m_used by nesting depth,
// and watch() works out the total afresh after each sleep. m_thread is declared last, so the
// thread starts only when the memory base and every other field are set. An empty probe turns the
// ceiling into 0, which keeps it from being called.
JSWatchdog::JSWatchdog(std::chrono::milliseconds budget, std::function<void(Reason)> onExpired,
                       std::int64_t memoryCeiling, MemoryProbe probe)
    : m_budget(budget), m_onExpired(std::move(onExpired)), m_memoryCeiling(probe ? memoryCeiling : 0),
      m_probe(std::move(probe)), m_memoryBase(m_memoryCeiling > 0 ? m_probe() : 0), m_thread([this] { watch(); }) {}

JSWatchdog::~JSWatchdog() {
    {
        // The lock ends before join(), because watch() needs the mutex to wake, see m_stop and
        // leave.
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

std::int64_t JSWatchdog::residentMemory() {
    std::FILE* file = std::fopen("/proc/self/statm", "r");
    if (!file)
        return 0;
    long long size = 0;
    long long resident = 0;
    long long shared = 0;
    const int read = std::fscanf(file, "%lld %lld %lld", &size, &resident, &shared);
    std::fclose(file);
    if (read != 3)
        return 0;
    // statm counts pages: 5000 resident and 1000 shared at 4096 bytes a page give 16384000.
    return std::int64_t(resident - shared) * std::int64_t(sysconf(_SC_PAGESIZE));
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
    // An unmatched pause is ignored, so the depth never goes below 0.
    if (m_depth == 0 || --m_depth > 0)
        return;
    m_used += Clock::now() - m_since;
}

bool JSWatchdog::expired() const {
    std::lock_guard lock(m_mutex);
    return m_expired;
}

JSWatchdog::Clock::duration JSWatchdog::usedLocked(Clock::time_point now) const {
    // With 300 ms banked and a stretch begun 200 ms ago, this gives 500 ms.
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
        std::optional<Reason> reason;
        if (used >= m_budget)
            reason = Reason::timeLimit;
        else if (m_memoryCeiling > 0 && m_probe() - m_memoryBase > m_memoryCeiling)
            reason = Reason::memoryLimit;
        if (reason) {
            m_expired = true;
            // The callback only flags the engine; it takes no lock of ours.
            m_onExpired(*reason);
            // The next pass finds m_expired set and parks, so the callback runs once.
            continue;
        }
        // Pauses meanwhile only push the end later; the loop looks again.
        auto wait = m_budget - used;
        // With 400 ms left the sleep is 50 ms; with 20 ms left it stays 20.
        if (m_memoryCeiling > 0 && wait > kMemoryInterval)
            wait = kMemoryInterval;
        m_wake.wait_for(lock, wait);
    }
}
