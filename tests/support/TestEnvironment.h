// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Every test process runs in a home folder of its own, so tests never touch the
// user's settings, data or keychain.
namespace TestEnvironment {
// Points HOME, TMPDIR and the XDG folders at a new temporary folder whose
// name holds a space, an apostrophe and letters outside ASCII, and
// XDG_RUNTIME_DIR at a short plain one of its own, and leaves out the
// desktop's language and formats unless QUILLON_TEST_LANGUAGE asks for one;
// call before the application object exists.
void isolate();
QString home();
// The test's XDG_RUNTIME_DIR: a short path, for sockets.
QString runtime();
} // namespace TestEnvironment
