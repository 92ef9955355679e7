// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// In a panel that scrolls (the options column, the preferences, an
// inspector tab) the mouse wheel turned over a choice or a number field
// changed its value on the way down, a setting changed that the person only
// scrolled past. Once the launch calls `follow`, such a control takes the
// wheel only once the person is in it (clicked or tabbed into); until then the
// wheel scrolls the panel it sits in. Outside a scrolling panel the wheel
// still changes it, as it always did.
namespace ChoiceWheel {

// Watches the application's choices and number fields; once is enough. Needs
// the application object.
void follow();

} // namespace ChoiceWheel
