// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/MSysKit.h"

namespace VelkKit {

// Keeps one activity record at a time, so a single end clears it however many starts came before.
void MSysKit::startActivity() {
    m_unSleepActivity = Activity{userInitiatedAllowingIdleSystemSleep, QStringLiteral("Continue To Process")};
}

void MSysKit::endActivity() {
    m_unSleepActivity.reset();
}

} // namespace VelkKit
