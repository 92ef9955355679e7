// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

// The floating preview window's geometry without widgets: its first size and
// place, the resize rule that keeps the video at its aspect above the
// control band, the maximized frame and the smallest size. The aspect (ar)
// is the video's height over its width, 0 while unknown; tb is the height
// the window's title takes inside its frame (0 where decorations lie outside).
namespace FloatingPreviewRules {

inline constexpr double kControlBand = 52;
inline constexpr double kInitialControlBand = 68;
inline constexpr double kTitleAllowance = 60;
inline constexpr double kMinWidth = 350;
inline constexpr double kMinHeightNoAspect = 200;
inline constexpr double kScreenShare = 0.44;
inline constexpr double kSideMargin = 32;
inline constexpr double kEdgeMargin = 24;
inline constexpr double kTopDrop = 100;
inline constexpr double kHeightTolerance = 1;

// The first content size of a window without a stored frame, from the
// player's view size and the screen's visible frame (none: no screen).
QSizeF initialSize(QSizeF playerView, double ar, std::optional<QRectF> visibleScreen);
// Where a new window of the given frame size goes: near the visible frame's right edge.
QPointF positionNearRightEdge(const QRectF& visible, QSizeF frame);

// The size limits of a new window (none while ar is 0) and of a restored one.
struct SizeLimits {
    QSizeF minimum;
    QSizeF maximum;
};
std::optional<SizeLimits> normalLimits(double ar);
SizeLimits looseLimits();

struct ResizeInput {
    QSizeF proposed;
    double ar = 0;
    double tb = 0;
    bool isInitializing = false;
    bool hasUserManuallySizedWindow = false;
};
// The size a proposed resize becomes.
QSizeF windowWillResize(const ResizeInput& input);

// The frame a maximize gives inside the visible frame.
QRectF maximizedFrame(const QRectF& visible, double ar, double tb);
// The smallest preview's height (its width is kMinWidth).
double minPreviewHeight(double ar, double tb);
// The frame of the smallest preview, the top edge kept (y grows downwards).
QRectF minPreviewFrame(const QRectF& frame, double ar, double tb);

// The player's size inside a content area: the area less the control band,
// then, with fit and a known aspect, narrowed or lowered to the aspect.
QSizeF playerSize(QSizeF content, double ar, bool fit);

} // namespace FloatingPreviewRules
