// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "playerwin/views/StylePanelServices.h"

class AppEditorWin;

// Every open project editor rewrites its preview subtitles, reloads them in
// its player when they are the shown track, and applies the player's
// subtitle style again.
void refreshPreviewSubtitlesInEditorWindows();
// The style panels' services over the kit's dialogs and the refresh above.
StylePanelServices subtitleStyleServices();
// The inspector's subtitle-style tab, for every editor.
void lendSubtitleStyles(AppEditorWin& editors);
