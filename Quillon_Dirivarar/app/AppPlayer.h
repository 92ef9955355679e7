// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/PlayerPool.h"
#include "player/SleepPreventer.h"
#include "player/views/QuickLookPreview.h"

// The application's players: the pool every player window takes its core
// from, the display-sleep inhibitor it drives, and the file preview window
// that plays media on the pool's cores. Made once by the launch, after the
// application object and the settings; mpv itself starts only when the first
// player is shown.
struct AppPlayer {
    AppPlayer();
    AppPlayer(const AppPlayer&) = delete;
    AppPlayer& operator=(const AppPlayer&) = delete;

    // Application termination: every playing core saves its state, stops and
    // then shuts mpv down.
    void stopForQuit();

    SleepPreventer sleepPreventer;
    PlayerPool pool;
    // Goes before the pool whose core it may hold.
    QuickLookPreview quickLook{&pool};
};
