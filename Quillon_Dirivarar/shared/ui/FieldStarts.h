// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A one-line field scrolls its text so that the cursor stays in sight, and a
// text set from code leaves the cursor at its end: a stored name longer than
// its field ("Zeilenumbrüche anhand der Satzzeichen neu setzen") showed only
// its end, as if it were another name. Once the launch calls `follow`, every
// field shows its text from its start when it is shown and whenever its text
// is set while the person is not in it; a field being typed in keeps its cursor.
namespace FieldStarts {

// Watches the application's fields; once is enough. Needs the application object.
void follow();

} // namespace FieldStarts
