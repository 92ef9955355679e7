// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How long a test waits for a window to be shown, exposed or active before it
// counts the window as never coming. Qt's own default, five seconds, is a
// clock: on two busy cores with a window manager a window may take longer,
// and the test then failed by chance. This is a hang limit, not a verdict on
// speed (tests/support/timed-verdicts asks every window wait to name it).
inline constexpr int kWindowWaitMs = 60000;
