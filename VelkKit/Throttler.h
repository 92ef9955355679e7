// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QFuture>
#include <QHash>
#include <QString>

#include <functional>
#include <mutex>

// Lets an action through at most once per interval for each key. Calls inside
// the interval are dropped, never queued, and do not push the window forward.
class Throttler {
public:
    using Clock = std::function<QDateTime()>;

    // Wall-clock time; tests hand in a clock of their own.
    explicit Throttler(Clock clock = &QDateTime::currentDateTimeUtc);
    Throttler(const Throttler&) = delete;
    Throttler& operator=(const Throttler&) = delete;

    // True when at least `interval` seconds have passed since the last call let
    // through for the key (the call is then recorded). An interval that is not
    // a number lets every call through.
    bool shouldExecute(const QString& key, double interval);
    // Runs the action on the calling thread, outside the lock, when let through.
    bool throttle(const QString& key, double interval, const std::function<void()>& action);
    // The asynchronous form: when let through, the result finishes (true) once
    // the action's future has finished; otherwise it is ready with false at once.
    QFuture<bool> throttleAsync(const QString& key, double interval, const std::function<QFuture<void>()>& action);

    void reset(const QString& key);
    void resetAll();

private:
    Clock m_clock;
    std::mutex m_lock;
    QHash<QString, QDateTime> m_lastCallTimes;
};
