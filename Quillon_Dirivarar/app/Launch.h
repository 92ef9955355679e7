// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The application's launch sequence; returns the process exit code.
int runApplication(int argc, char** argv);

// What the process sets before the application object is made: the pinned
// local time zone; no application attribute makes OpenGL at that point (the
// launch and the benchmarks that make the session as it does call it).
void prepareApplicationAttributes();
