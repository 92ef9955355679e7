// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class AppRecording;
class MWinKit;

// The realtime test window: made by the window opener on each request, and
// opened from the realtime engine's settings button in the live options and
// after the sheet of a start refused while the realtime engine is off.
void attachRealtimeTestWindow(MWinKit& windows, AppRecording& recording);
