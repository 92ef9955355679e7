// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppRealtime.h"

#include "app/AppRecording.h"
#include "realtime/views/ORealTestWin.h"
#include "recording/views/StreamOptionsRows.h"
#include "shell/views/MWinKit.h"

// Registers how the realtime test window is made and gives one shared callback to the recording
// sessions and the settings button; it holds `windows` by reference, so the opener must outlive
// both.
void attachRealtimeTestWindow(MWinKit& windows, AppRecording& recording) {
    windows.setFactory(MWinKit::Window::realtimeTest, []() -> QWidget* { return new ORealTestWin; });
    const auto open = [&windows] { windows.open(MWinKit::Window::realtimeTest); };
    recording.setRealtimeTestWindowOpener(open);
    StreamOptionsRows::realtimeSettingsButton = [open](RecordViewModel&, QWidget* parent) -> QWidget* {
        return new OpenAIConfView(open, parent);
    };
}
