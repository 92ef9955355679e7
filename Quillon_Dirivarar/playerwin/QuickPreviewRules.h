// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>
#include <QSizeF>

#include <optional>

// The quick preview window's geometry and keys without widgets: the first
// rectangle of a window with no stored frame, its size limits, the rule that
// keeps it at the video's aspect (at least 350 wide, at most 95 % of the
// screen), the refit once it has opened, and what its keys do. The aspect (ar)
// is the video's height over its width, 0 or less while unknown; tb is the
// height the window's title takes inside its frame (0 where decorations lie
// outside). The screen is the visible frame of the main screen.
namespace QuickPreviewRules {

inline constexpr double kTitleAllowance = 60;
inline constexpr double kInitialMinWidth = 500;
inline constexpr double kInitialMaxWidth = 1000;
inline constexpr double kInitialHeightShare = 0.9;
inline constexpr double kInitialWidthShare = 0.8;
inline constexpr double kDefaultWidthToHeight = 1.7777777777777777;
inline constexpr double kLimitsMinWidth = 300;
inline constexpr double kMinWidth = 350;
inline constexpr double kMinHeightNoAspect = 200;
inline constexpr double kScreenShare = 0.95;
inline constexpr double kTolerance = 1;
// The screen assumed when the platform reports none.
inline const QRectF kFallbackScreen{0, 0, 1440, 900};

// The rectangle of a window that has no stored frame, centred on the screen.
QRectF initialRect(double ar, std::optional<QRectF> screen);

struct SizeLimits {
    QSizeF minimum;
    QSizeF maximum;
};
// The window's size limits; none while ar is unknown (the limits stay as they are).
std::optional<SizeLimits> sizeLimits(double ar, std::optional<QRectF> screen);

struct ResizeInput {
    QSizeF proposed;
    double ar = 0;
    double tb = 0;
    bool isInFullScreen = false;
    bool isFullScreenTransitioning = false;
    std::optional<QRectF> screen;
};
// The size a proposed resize becomes; in full screen or during a transition
// the proposal itself.
QSizeF windowWillResize(const ResizeInput& input);

// The frame after the window has opened, or none when the rule changes its
// size by a point or less in both sides. A new window is centred on the
// screen (or in its own frame without one); a restored one keeps its top
// edge. Frames are in screen coordinates growing downwards.
std::optional<QRectF> adjustAfterLoad(const QRectF& frame, double ar, double tb, bool isFirstTimeOpen,
                                      std::optional<QRectF> screen);

// In full screen: the player's size inside the content, letterboxed or
// pillarboxed to a known aspect; the content itself otherwise.
QSizeF fullScreenPlayerSize(QSizeF content, double ar);

// The content view's sizing step: the container size outside full screen,
// none during a transition or in full screen (the window sizes the player then).
std::optional<QSizeF> contentPlayerSize(QSizeF container, bool isFullScreen, bool isTransitioning);

// What a key does in the quick preview, tried in this order.
enum class KeyAction {
    none,
    togglePlayPause,  // Space
    faster,           // Shift+.
    slower,           // Shift+,
    subtitleBigger,   // Ctrl+Shift+=
    subtitleSmaller,  // Ctrl+Shift+-
    reloadSubtitles,  // C
    seekForward,      // Right (5 s, 30 s with Shift)
    seekBackward,     // Left
    hideFloatingBox,  // F or Esc while the floating control bar shows
    toggleFullScreen, // F or Esc otherwise
};
struct KeyInput {
    int key = 0;        // Qt::Key
    bool shift = false;
    bool command = false; // Ctrl here
    bool floatingBoxShown = false;
};
KeyAction keyAction(const KeyInput& input);
// The seek of the arrow keys in seconds, signed (0 for other actions).
double seekStep(KeyAction action, bool shift);

} // namespace QuickPreviewRules
