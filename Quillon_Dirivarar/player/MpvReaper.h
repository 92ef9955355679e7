// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct mpv_handle;

// Ends mpv handles on threads of their own. mpv_terminate_destroy returns
// once mpv's core and every client of it have ended; a core that does not
// come round (busy in a loop of its own, a script that answers nothing)
// would hold whoever ends it, the window, a test's teardown or the program's
// quit, for good. A handle handed over is the reaper's: nothing of the
// caller may be reachable from it any more (its wake-up callback cleared, its
// render context freed), and it ends whenever mpv lets it, or with the
// process.
namespace MpvReaper {

// How long a teardown waits for the mpv it ends before it goes on.
constexpr int kEndWaitMs = 3000;

// Hands the handle over and waits up to waitMs (none at 0) for it to end.
// True when it ended within the wait.
bool end(mpv_handle* handle, int waitMs);
// Waits up to waitMs for every handle handed over to have ended. True when
// none is still ending.
bool waitForAll(int waitMs);

} // namespace MpvReaper
