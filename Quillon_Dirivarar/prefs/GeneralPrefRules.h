// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The rules the general preferences apply when one of their switches is
// turned, apart from the widgets that turn them. Each reads and writes the
// settings store. Main thread.
namespace GeneralPrefRules {

// The tray icon switch was turned. While the program stays on after its
// window closes, the icon is what reaches it: switching it off is undone at
// once (show_statusbar_icon back on) and the answer is true, the caller then
// tells the user why. Otherwise (and on a desktop without a tray, where the
// window is what reaches it) nothing is done and the answer is false.
bool statusIconSwitched(bool on, bool trayAvailable);

// The stay-on switch was turned on: the tray icon is switched on with it.
// Turning it off changes nothing else.
void stayOnSwitched(bool on);

// The project-group switch was turned on: the group sidebar is shown too.
// True when the main window should then come forward.
bool projectSidebarSwitched(bool on);

// The usage event of the default editor mode ("Default Text Mode" when on,
// "Default Table Mode" when off); empty while usage analytics are off.
QString textModeEvent(bool on);

} // namespace GeneralPrefRules
