// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Each settings change is written through to its file at once, a wait for the
// disk each time. While a hold is on (the quit, when the closing windows
// remember their frames and pane widths one after the other), the changes
// stay in memory and reach the files together when the hold is released: one
// write per file instead of one per change. Reads see the held values.
namespace SettingsWriteHold {
void hold();
// Writes what was held, every store's file once; a release without a hold does nothing.
void release();
bool isHeld();
} // namespace SettingsWriteHold
