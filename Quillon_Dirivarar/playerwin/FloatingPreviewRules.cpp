// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerwin/FloatingPreviewRules.h"

#include <algorithm>

namespace FloatingPreviewRules {

// Works out the floating preview's sizes and positions from plain numbers, keeping no state
// between calls. With a known aspect, a window's height is its video width times ar, plus the
// control band and room for the title. Sizes for a new window use fixed allowances for the title,
// while resizing and maximizing take its actual height as tb.
QSizeF initialSize(QSizeF playerView, double ar, std::optional<QRectF> visibleScreen) {
    const double w0 = playerView.width();
    const double h0 = playerView.height() + kInitialControlBand + kTitleAllowance;
    if (!visibleScreen || visibleScreen->width() <= 0)
        return {w0, h0};
    const double m = kScreenShare * visibleScreen->width();
    if (m <= w0)
        return {w0, h0};
    double video = playerView.height();
    if (ar > 0)
        video = m * ar;
    else if (playerView.width() > 0)
        video = (m / std::max(playerView.width(), 1.0)) * playerView.height();
    return {m, video + kInitialControlBand + kTitleAllowance};
}

QPointF positionNearRightEdge(const QRectF& visible, QSizeF frame) {
    // Screen coordinates grow downwards here: the top edge is visible.top().
    const double x = std::max(visible.right() - frame.width() - kSideMargin, visible.left() + kSideMargin);
    const double wantTop = visible.top() + kEdgeMargin + kTopDrop;
    const double lowestTop = visible.bottom() - kEdgeMargin - frame.height();
    // The outer max wins, so a frame too tall for the screen keeps its top margin and runs past
    // the bottom. On a screen from 0 to 1000, a height of 950 gives a top of 26, and 990 gives 24
    // rather than -14.
    const double top = std::max(std::min(wantTop, lowestTop), visible.top() + kEdgeMargin);
    return {x, top};
}

std::optional<SizeLimits> normalLimits(double ar) {
    if (ar <= 0)
        return std::nullopt;
    return SizeLimits{{300, 300 * ar + kControlBand + kTitleAllowance},
                      {1600, 1600 * ar + kControlBand + kTitleAllowance}};
}

SizeLimits looseLimits() {
    return {{200, 150}, {3000, 2000}};
}

QSizeF windowWillResize(const ResizeInput& in) {
    const double ar = in.ar;
    const double tb = in.tb;
    const double fw = in.proposed.width();
    const double fh = in.proposed.height();
    const double minH = ar > 0 ? kMinWidth * ar + kControlBand + tb : kMinHeightNoAspect;
    double w = fw;
    double h = fh;
    bool adjusted = false;
    if (fw < kMinWidth && ar > 0) {
        w = kMinWidth;
        h = kMinWidth * ar + kControlBand + tb;
        adjusted = true;
    } else {
        if (fw < kMinWidth)
            w = kMinWidth;
        if (fh < minH) {
            h = minH;
            adjusted = true;
            // minH without band and title is kMinWidth * ar, so the division leads back to 350: at
            // ar 0.5625 and tb 0, a proposed 800 x 100 becomes 350 x 248.875.
            if (fw >= kMinWidth && ar > 0)
                w = std::max(kMinWidth, (minH - kControlBand - tb) / ar);
        }
    }
    // While a window is being set up at a size the user chose, only the minimums apply and the
    // aspect is not enforced.
    if (in.isInitializing && in.hasUserManuallySizedWindow)
        return {w, h};
    if (ar <= 0 || adjusted)
        return {w, h};
    const double available = h - tb - kControlBand;
    double newWidth = w;
    double videoHeight = w * ar;
    // The side with too much room gives way. At ar 0.5625 and tb 0, 800 x 400 leaves 348 for a
    // video needing 450, so the width drops to about 618.7; 800 x 600 keeps its width and the
    // height drops to 502.
    if (available < w * ar) {
        newWidth = available / ar;
        videoHeight = available;
    }
    return {std::max(kMinWidth, newWidth), videoHeight + kControlBand + tb};
}

QRectF maximizedFrame(const QRectF& visible, double ar, double tb) {
    const double available = visible.height() - tb - kControlBand;
    double width = visible.width();
    double video = visible.width() * ar;
    if (visible.width() * ar > available) {
        width = available / ar;
        video = available;
    }
    const double height = tb + video + kControlBand;
    // Whatever the aspect leaves over is split evenly, which centres the frame on both axes.
    return {visible.x() + (visible.width() - width) * 0.5, visible.y() + (visible.height() - height) * 0.5, width,
            height};
}

double minPreviewHeight(double ar, double tb) {
    return ar > 0 ? kMinWidth * ar + kControlBand + tb : kMinHeightNoAspect;
}

QRectF minPreviewFrame(const QRectF& frame, double ar, double tb) {
    return {frame.x(), frame.y(), kMinWidth, minPreviewHeight(ar, tb)};
}

QSizeF playerSize(QSizeF content, double ar, bool fit) {
    double width = content.width();
    // An area lower than the control band gives a height of 0, never a negative one.
    double height = std::max(0.0, content.height() - kControlBand);
    if (fit && ar != 0) {
        const double h0 = height;
        height = width * ar;
        if (height > h0) {
            height = h0;
            width = h0 / ar;
        }
    }
    return {width, height};
}

} // namespace FloatingPreviewRules
