// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class AppEditorWin;
struct AppPlayer;
class RemoteImageCache;
class ShellState;

// The quick preview: the shell's quick play of a project (the options
// column's Play button, the online-media panel's play buttons) makes a quick
// player on the pool's cores with the editors' services and opens its window.
// The editors close it before their services go.
void lendQuickPreview(AppEditorWin& editors, ShellState& shell, AppPlayer& player, RemoteImageCache* images);
