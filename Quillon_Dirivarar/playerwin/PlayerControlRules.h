// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/PersistedEnums.h"
#include "vocab/SettingsEnums.h"

#include <QList>
#include <QMargins>

// What the editor's video area and its control box show, by the editor's
// layout, whether the preview lives in the floating window and what the
// player knows of its media. Side by side means hstack and hstackLeft.
struct PlayerControlContext {
    EditorLayout layout = EditorLayout::hstackLeft;
    bool floatingOpen = false;
    CoverType cover = CoverType::unknow;
};

namespace PlayerControlRules {

bool isSideBySide(EditorLayout layout);

// The control box under the video: side by side, or stacked while the
// preview is in the floating window; never in the large preview.
bool showsBoxUnderVideo(const PlayerControlContext& context);
// The options menu: stacked or large preview, floating window closed, a movie.
bool showsOptionsMenu(const PlayerControlContext& context);
// The full-screen button: large preview only.
bool showsFullScreenButton(const PlayerControlContext& context);
// The collapse button of the options panel: side by side, floating window closed.
bool showsCollapseButton(const PlayerControlContext& context);
// The floating-preview button (opens and closes the window): side by side and stacked.
bool showsFloatingButton(const PlayerControlContext& context);

// The row's own padding (left, top, right, bottom).
QMargins rowPadding(const PlayerControlContext& context);
// Timeline height: 28 stacked, 46 otherwise.
int timelineHeight(EditorLayout layout);
// The play/stop icon's width: 24 side by side, 20 otherwise.
int playIconWidth(EditorLayout layout);
// The elapsed time gets a 36-point frame with 8 points of vertical padding except when stacked.
bool framesElapsedTime(EditorLayout layout);

// The entries of the video's context menu, in order.
enum class VideoMenuItem { maxWindowSize, miniPreview, divider, exitFloating, fullScreen, floatingPreview };
QList<VideoMenuItem> videoMenu(bool floatingOpen, bool editorFullScreen);

} // namespace PlayerControlRules
