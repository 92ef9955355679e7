// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window made of a plain widget (the tune, split, snapshot and batch
// windows, the floating preview, the live editor) reaches a screen reader in
// the toolkit's role of a panel inside a window ("filler"), so it is never
// announced as a window with its title when it comes to the front. Once
// `follow` runs, every such top-level widget is a frame with its title as its
// name; dialogs, main windows, menus and the toolkit's own controls keep
// their roles. The program's own popups (a sheet of keys, a panel of options;
// not menus or a choice's list) are windows of the application too, listed
// after its other windows (the toolkit leaves popups out), each named by its
// title, else by the control that opened it, else by the text it shows.
namespace WindowRoles {

// Installs the accessibility factory; once is enough. Needs the application object.
void follow();

} // namespace WindowRoles
