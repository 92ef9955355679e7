// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>

#include <optional>

// A frame reported up to the editor column (the live mark row's, the
// container's), in the column's coordinates. Of the values offered in one
// update the last non-empty one wins: an empty value never erases a frame.
struct TaskViewFramePreference {
    std::optional<QRectF> value;

    // True when the value changed.
    bool offer(const std::optional<QRectF>& next) {
        if (!next || next == value)
            return false;
        value = next;
        return true;
    }
};

// Whether new rows of a live table may scroll it: open while either frame is
// unknown, while the mark row's top is within 10 points of the column's top,
// or while it lies less than 4.4 points above the container's bottom edge (the
// reader is at the end of the transcript).
inline bool isLiveAutoscrollAllowed(const std::optional<QRectF>& markFrame,
                                    const std::optional<QRectF>& containerFrame) {
    if (!markFrame || !containerFrame)
        return true;
    if (markFrame->top() < 10)
        return true;
    const double above = containerFrame->bottom() - markFrame->top();
    return (above > 0 ? above : 0) < 4.4;
}
