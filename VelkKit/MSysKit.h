// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace VelkKit {

// Holds one "keep working" activity of the process. Linux has no process
// activities to declare (nothing throttles or ends a busy process here), so
// the token only records that one is running; sleep prevention proper lives
// in the application's own MSysKit. The launch holds the process's one.
class MSysKit {
public:
    struct Activity {
        quint64 options;
        QString reason;
    };

    // Replaces any running activity without ending it first.
    void startActivity();
    void endActivity();
    const std::optional<Activity>& unSleepActivity() const { return m_unSleepActivity; }

    // Everything a user-initiated activity declares except the idle-system-sleep block.
    static constexpr quint64 userInitiatedAllowingIdleSystemSleep = 0xEFFFFF;

private:
    std::optional<Activity> m_unSleepActivity;
};

} // namespace VelkKit
