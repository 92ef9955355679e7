// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Every test process runs in a home folder of its own, so tests never touch the
// user's settings, data or keychain.
namespace TestEnvironment {
// Points HOME and the XDG folders at a new temporary folder; call before the
// application object exists.
void isolate();
QString home();
} // namespace TestEnvironment
