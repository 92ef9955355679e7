// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class PlayerPool;

// The alerts the player core leaves to the views: a refused mpv option and a
// display that cannot be kept awake.
namespace PlayerAlerts {

// Critical alert "Error" with the option's failure as its informative text.
void showOptionFailed(const QString& informativeText);
// Critical alert with a "Do not show again" check box; nothing when the user
// ticked it before (player preference suppressCannotPreventDisplaySleep).
void showCannotPreventSleep(int code);
// Shows both kinds as the pool and its sleep preventer report them.
void connect(PlayerPool& pool);

} // namespace PlayerAlerts
