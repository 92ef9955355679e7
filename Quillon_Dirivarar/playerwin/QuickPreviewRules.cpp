// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerwin/QuickPreviewRules.h"

#include <Qt>

#include <algorithm>
#include <cmath>

namespace QuickPreviewRules {

// The width is half the screen, held between 500 and 1000, and the height follows from it. On the
// 1440 x 900 fallback with ar 0.5625 that is 720 wide and 720 * 0.5625 + 60 = 465 high, placed at
// 360, 217.5.
QRectF initialRect(double ar, std::optional<QRectF> screen) {
    const QRectF s = screen.value_or(kFallbackScreen);
    const double maxH = kInitialHeightShare * s.height();
    const double maxW = kInitialWidthShare * s.width();
    const double w = std::clamp(s.width() / 2, kInitialMinWidth, kInitialMaxWidth);
    QSizeF size;
    if (ar > 0) {
        const double h = w * ar + kTitleAllowance;
        if (h <= maxH) {
            size = {w, h};
        } else {
            // A portrait video: the height decides.
            const double w2 = (maxH - kTitleAllowance) / ar;
            // Working back from the height can still give too wide a window on a narrow screen, so
            // the width share then decides and the height is worked out again. With ar 1.7778 on
            // the fallback screen, 750 / 1.7778 gives about 422 x 810, below the usual 500
            // minimum.
            size = maxW < w2 ? QSizeF(maxW, ar * maxW + kTitleAllowance) : QSizeF(w2, maxH);
        }
    } else {
        size = {w, w / kDefaultWidthToHeight + kTitleAllowance};
    }
    return {s.left() + (s.width() - size.width()) / 2, s.top() + (s.height() - size.height()) / 2, size.width(),
            size.height()};
}

std::optional<SizeLimits> sizeLimits(double ar, std::optional<QRectF> screen) {
    if (ar <= 0)
        return std::nullopt;
    const QRectF s = screen.value_or(kFallbackScreen);
    const double maxH = kScreenShare * s.height();
    const double maxW = kScreenShare * s.width();
    SizeLimits limits;
    limits.minimum = {kLimitsMinWidth, ar * kLimitsMinWidth + kTitleAllowance};
    const double h1 = maxW * ar + kTitleAllowance;
    // The largest size touches whichever screen share it meets first. On the fallback screen, ar
    // 0.5625 gives 1368 x 829.5, bound by width; ar 1.7778 gives about 447 x 855, bound by height.
    limits.maximum = h1 <= maxH ? QSizeF(maxW, h1) : QSizeF((maxH - kTitleAllowance) / ar, maxH);
    return limits;
}

QSizeF windowWillResize(const ResizeInput& in) {
    const double w = in.proposed.width();
    const double h = in.proposed.height();
    if (in.isInFullScreen || in.isFullScreenTransitioning)
        return in.proposed;
    const double ar = in.ar;
    const double tb = in.tb;
    const double minH = ar > 0 ? kMinWidth * ar + tb : kMinHeightNoAspect;
    double w1 = w;
    double h1 = h;
    bool adjusted = false;
    if (w < kMinWidth) {
        w1 = kMinWidth;
        if (ar > 0)
            h1 = kMinWidth * ar + tb;
        else if (h < kMinHeightNoAspect)
            h1 = kMinHeightNoAspect;
        adjusted = true;
    } else if (h < minH) {
        // A height below the minimum falls back to the smallest window, whatever the proposed
        // width: with ar 0.5625 and tb 0, 800 x 100 becomes 350 x 196.875. Without an aspect only
        // the height is raised.
        h1 = minH;
        if (ar > 0)
            w1 = std::max(kMinWidth, (minH - tb) / ar);
        adjusted = true;
    }
    // A size corrected to the minimum is final and skips the screen limits below.
    if (ar <= 0 || adjusted)
        return {w1, h1};
    // The height follows the width, inside the screen.
    const QRectF s = in.screen.value_or(kFallbackScreen);
    const double maxH = kScreenShare * s.height();
    const double maxW = kScreenShare * s.width();
    // From here the proposed height no longer counts: 1000 x 900 at ar 0.5625 with tb 0 becomes
    // 1000 x 562.5.
    const double hW = w * ar + tb;
    if (hW <= maxH)
        return {std::max(kMinWidth, w), hW};
    const double wH = (maxH - tb) / ar;
    const double w2 = std::max(kMinWidth, wH);
    // The 350 minimum width wins over the height limit. With ar 3 and tb 0 on the fallback screen,
    // 855 / 3 = 285 is too narrow, so the result is 350 x 1050.
    if (w2 <= maxW)
        return {w2, wH < kMinWidth ? ar * kMinWidth + tb : maxH};
    return {maxW, ar * maxW + tb};
}

std::optional<QRectF> adjustAfterLoad(const QRectF& frame, double ar, double tb, bool isFirstTimeOpen,
                                      std::optional<QRectF> screen) {
    if (ar <= 0)
        return std::nullopt;
    // Both full screen flags are passed as false, so the proposal is always put through the
    // windowed rule.
    const QSizeF size = windowWillResize({frame.size(), ar, tb, false, false, screen});
    if (std::abs(size.height() - frame.height()) <= kTolerance && std::abs(size.width() - frame.width()) <= kTolerance)
        return std::nullopt;
    if (isFirstTimeOpen) {
        const QRectF around = screen.value_or(frame);
        return QRectF(around.left() + (around.width() - size.width()) / 2,
                      around.top() + (around.height() - size.height()) / 2, size.width(), size.height());
    }
    // The top edge stays where it was.
    return QRectF(frame.left(), frame.top(), size.width(), size.height());
}

QSizeF fullScreenPlayerSize(QSizeF content, double ar) {
    if (ar <= 0)
        return content;
    double w = content.width();
    double h = content.height();
    // The side that runs out first decides: 1920 x 1080 at ar 0.5 gives 1920 x 960, at ar 0.75 it
    // gives 1440 x 1080.
    if (h >= w * ar)
        h = w * ar;
    else
        w = h / ar;
    return {w, h};
}

std::optional<QSizeF> contentPlayerSize(QSizeF container, bool isFullScreen, bool isTransitioning) {
    if (isTransitioning || isFullScreen)
        return std::nullopt;
    return container;
}

KeyAction keyAction(const KeyInput& in) {
    switch (in.key) {
    case Qt::Key_Space:
        return KeyAction::togglePlayPause;
    // Shift can change the key code that arrives, so both the plain and the shifted code are
    // listed.
    case Qt::Key_Period:
    case Qt::Key_Greater:
        return in.shift ? KeyAction::faster : KeyAction::none;
    case Qt::Key_Comma:
    case Qt::Key_Less:
        return in.shift ? KeyAction::slower : KeyAction::none;
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        return in.shift && in.command ? KeyAction::subtitleBigger : KeyAction::none;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return in.shift && in.command ? KeyAction::subtitleSmaller : KeyAction::none;
    case Qt::Key_C:
        return KeyAction::reloadSubtitles;
    case Qt::Key_Right:
        return KeyAction::seekForward;
    case Qt::Key_Left:
        return KeyAction::seekBackward;
    case Qt::Key_F:
    case Qt::Key_Escape:
        return in.floatingBoxShown ? KeyAction::hideFloatingBox : KeyAction::toggleFullScreen;
    default:
        return KeyAction::none;
    }
}

double seekStep(KeyAction action, bool shift) {
    const double step = shift ? 30 : 5;
    if (action == KeyAction::seekForward)
        return step;
    if (action == KeyAction::seekBackward)
        return -step;
    return 0;
}

} // namespace QuickPreviewRules
