// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class AppEditorWin;
class MFileBook;
class ShellState;
struct FilePermissionServices;

// The editors' video area (video, overlays, context menu, control box), the
// large preview's control box and the player options panel of the
// inspector's base tab. The black video is made by the shell; the repair of
// a moved media file opens the permission repair window. What is lent here
// must outlive the editors.
void lendPlayerControls(AppEditorWin& editors, ShellState& shell, const FilePermissionServices& permissions,
                        const MFileBook& fileBook);
