// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>
#include <mutex>
#include <optional>

// What keeps the machine and the display awake. The stock backend asks
// logind (system sleep) and the session's screensaver service (display sleep)
// over D-Bus; without a bus it holds nothing and logs why.
class SleepInhibitBackend {
public:
    virtual ~SleepInhibitBackend() = default;
    // Begins keeping the system awake; latencyCritical is the stronger kind.
    virtual void beginActivity(const QString& reason, bool latencyCritical) = 0;
    virtual void endActivity() = 0;
    // The display: true when an inhibition was made, false when making one
    // failed, none when one is held already.
    virtual std::optional<bool> preventDisplaySleep(const QString& reason) = 0;
    // True when a held display inhibition was released, false when none was held.
    virtual bool allowDisplaySleep() = 0;
};

// Keeps the machine awake while long work runs (transcriptions, downloads,
// conversions, recordings). Each job calls start when it begins and stop when
// it ends or fails. Jobs may overlap, so holds are counted: the machine may
// sleep only after the last running job has stopped. The launch makes one and
// lends it to the jobs. Any thread.
class MSysKit {
public:
    explicit MSysKit(std::unique_ptr<SleepInhibitBackend> backend = makeDBusBackend());
    MSysKit(const MSysKit&) = delete;
    MSysKit& operator=(const MSysKit&) = delete;

    void startUnsleepActivity();
    void stopUnsleepActivity();

    // Jobs currently holding the activity.
    int unSleepActivityCount() const;

    static std::unique_ptr<SleepInhibitBackend> makeDBusBackend();

private:
    mutable std::mutex m_mutex;
    std::unique_ptr<SleepInhibitBackend> m_backend;
    int m_holds = 0;
};
