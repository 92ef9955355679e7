// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The questions about typed text a refused save holds (`TypedSave`), asked
// when it would leave the person's sight: the editor that holds it goes (a
// window or a tab closed, another project shown), or the program is asked to
// quit. The text is stored first when the store takes it now; only what is
// still refused is asked about, with Keep Waiting as the default answer.
// Main thread.
namespace TypedSaveQuestion {

// From now on an editor that goes while its text waits asks, over the
// window in front, whether the text waits to be stored or is discarded.
void install();
// Before a quit: true when nothing waits (tried once more now) or the person
// chose to discard what waits; false to keep it waiting and not quit.
bool mayQuit();
// Whether the question of a quit is open now.
bool asking();

} // namespace TypedSaveQuestion
