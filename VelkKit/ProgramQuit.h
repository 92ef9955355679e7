// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The quit of the program, which nothing holds up. Whatever asks for it (Quit
// once the person agreed, the main window's close, a termination signal, a
// later launch's --quit, the desktop session ending, `QCoreApplication::quit`)
// begins it, once and for good:
//  - every open dialog, alert and menu is rejected, and one that opens later
//    is rejected as it shows, so the modal loops they run end;
//  - alerts are no longer shown (`VelkAlert::runModal` answers Cancel);
//  - the application's event loop and every loop nested in it end; when the
//    request came before the event loop ran (inside an alert of the launch),
//    `hasBegun()` tells the launch not to start it;
//  - once the event loop has ended, every window is closed.
// What must be finished (recordings) and saved happens after the loop, where
// the application takes its session apart.
//
// A quit event sent to the application (the platform's quit, the session
// manager's end of the session) begins it too once `watch()` was called: no
// window can refuse it, as one could refuse Qt's own quit by ignoring its close.
// Main thread only.
namespace ProgramQuit {

// From now on quit events begin the quit. Called again, it does nothing more.
void watch();
// Begins the quit, or, when it has begun, rejects what opened since and ends
// the event loops again.
void begin();
bool hasBegun();
// Forgets a quit: a new session begins (tests make one after another, or end
// their own event loop this way and go on).
void reset();

} // namespace ProgramQuit
