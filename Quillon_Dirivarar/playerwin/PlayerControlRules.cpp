// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerwin/PlayerControlRules.h"

namespace PlayerControlRules {

// Decides which controls appear around the video, and at what size, purely from the layout, the
// floating window's state and the cover type. Nothing is remembered, so callers must ask again
// when one of these changes. The side-by-side test is shared by the other rules, so a further
// side-by-side layout would be added here.
bool isSideBySide(EditorLayout layout) {
    return layout == EditorLayout::hstack || layout == EditorLayout::hstackLeft;
}

bool showsBoxUnderVideo(const PlayerControlContext& context) {
    return isSideBySide(context.layout) || (context.layout == EditorLayout::vstack && context.floatingOpen);
}

bool showsOptionsMenu(const PlayerControlContext& context) {
    return (context.layout == EditorLayout::vstack || context.layout == EditorLayout::largeSizePreview) &&
           !context.floatingOpen && context.cover == CoverType::movie;
}

bool showsFullScreenButton(const PlayerControlContext& context) {
    return context.layout == EditorLayout::largeSizePreview;
}

bool showsCollapseButton(const PlayerControlContext& context) {
    return isSideBySide(context.layout) && !context.floatingOpen;
}

bool showsFloatingButton(const PlayerControlContext& context) {
    return context.layout != EditorLayout::largeSizePreview;
}

QMargins rowPadding(const PlayerControlContext& context) {
    const bool side = isSideBySide(context.layout);
    const bool padded = side || (context.floatingOpen && context.layout == EditorLayout::vstack);
    if (!padded)
        return {};
    // Closed gives 8, which only side-by-side layouts reach, since a stacked one needs the
    // floating window open to be padded. Open gives 0 side by side and 12 stacked.
    const int vertical = !context.floatingOpen ? 8 : (side ? 0 : 12);
    return {18, vertical, 18, vertical};
}

int timelineHeight(EditorLayout layout) {
    return layout == EditorLayout::vstack ? 28 : 46;
}

int playIconWidth(EditorLayout layout) {
    return isSideBySide(layout) ? 24 : 20;
}

bool framesElapsedTime(EditorLayout layout) {
    return layout != EditorLayout::vstack;
}

QList<VideoMenuItem> videoMenu(bool floatingOpen, bool editorFullScreen) {
    // The floating window is tested first, so its entries win even when the editor is also full
    // screen.
    if (floatingOpen)
        return {VideoMenuItem::maxWindowSize, VideoMenuItem::miniPreview, VideoMenuItem::divider,
                VideoMenuItem::exitFloating};
    if (editorFullScreen)
        return {VideoMenuItem::fullScreen};
    return {VideoMenuItem::floatingPreview, VideoMenuItem::fullScreen};
}

} // namespace PlayerControlRules
