// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <mutex>
#include <stop_token>

// The one monotonic clock of a recording session: every captured buffer is
// stamped with it, in seconds. Any thread.
class SessionClock {
public:
    virtual ~SessionClock() = default;
    virtual double now() const = 0;
    // Blocks until now() reaches `seconds` or the stop is asked for.
    virtual void waitUntil(double seconds, std::stop_token stop) = 0;
};

// The steady clock of the machine.
class SteadySessionClock : public SessionClock {
public:
    double now() const override;
    void waitUntil(double seconds, std::stop_token stop) override;

private:
    std::mutex m_mutex;
    std::condition_variable_any m_never;
};

// Time that moves only when told: sources paced by it deliver what has come
// due each time it is advanced.
class ManualSessionClock : public SessionClock {
public:
    double now() const override;
    void waitUntil(double seconds, std::stop_token stop) override;
    void advance(double seconds);

private:
    mutable std::mutex m_mutex;
    std::condition_variable_any m_changed;
    double m_now = 0;
};
