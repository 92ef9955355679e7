// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quickcut/QCChunk.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

// The arithmetic of QuickCut's control box and waveform strip as plain
// functions, so that tests read it without showing a widget. Coordinates are
// those of the strip's content: C = visible width x zoom points wide, the
// media start at 0 and the last cut at C.
namespace QCStrip {

inline constexpr double kFlagSize = 12;       // the numbered label, square
inline constexpr double kFlagLineHeight = 60; // the line, from 24 above the top
inline constexpr double kSegmentHeight = 16;
inline constexpr double kDragLeftLimit = -6;  // a drag left of this commits nothing
inline constexpr double kBarHeight = 130;
inline constexpr double kScrollbarHeight = 16;

// "4X" for 4, without decimals ("2X" for 1.5).
QString timesX(double value);

// C for the visible width W and the zoom level; a level that is not positive
// or not finite counts as 1.
double contentWidth(double visibleWidth, double zoom);

// The playhead's x for percentage (0 to 100) of the media.
double playheadX(double percentage, double contentWidth);

struct FlagGeometry {
    double lineX = 0;  // the line's centre: the cut's place
    QRectF labelRect;  // 12 x 12, left of the line, on the top edge
};
// Where the flag of the chunk ending at positionPercent stands.
FlagGeometry flagGeometry(double positionPercent, double contentWidth);

struct SegmentGeometry {
    double x = 0;
    double width = 0;
};
// One box per chunk, side by side from 0, each its percent of C wide; a
// width that is not finite or negative counts as 0.
QList<SegmentGeometry> segmentGeometry(const QList<QCChunk>& chunks, double contentWidth);
// The chunk whose segment lies under x, or -1.
int segmentAt(const QList<SegmentGeometry>& segments, double x);

// The fraction of the media a click at x stands for (0 when C is 0).
double clickFraction(double x, double contentWidth);

// The fraction a flag dragged to x takes, none when x lies left of -6.
std::optional<double> dragFraction(double x, double contentWidth);
// Locked cut points move by no drag.
inline bool dragAllowed(bool chunksLocked) {
    return !chunksLocked;
}

// The wheel: a precise (pixel) delta moves 2 x d points, a line-based one
// 20 points per line; a positive vertical delta moves towards the start.
// Returns the new scroll offset, held between 0 and C - W.
double scrolledOffset(double offset, double verticalDelta, bool precise, double visibleWidth, double contentWidth);
// The scroll value that brings fraction f of the content to the same
// fraction of the visible area.
double anchorScrollValue(double fraction, double visibleWidth, double contentWidth);

struct MenuItem {
    enum class Kind { level, divider, redraw, stripedSwitch };
    Kind kind = Kind::level;
    QString title;
    double value = 0;
};
// 1X, 4X, 8X, a divider, "Redraw - R", a divider and the striped switch.
QList<MenuItem> zoomMenuPlan(const QList<double>& levels);
// One item per speed: 1X, 2X, 4X, 8X.
QList<MenuItem> speedMenuPlan(const QList<double>& speeds);
QString zoomMenuTitle(double zoom);
QString speedMenuTitle(double speed);

// Which controls of the box show.
struct ControlVisibility {
    bool play = true;
    bool cut = true;
    bool position = true;
    bool detection = true;
    bool clear = true;
    bool zoomMenu = true;
    bool speedMenu = true;
    bool tips = true;
    bool previousEdge = true;
    bool nextEdge = true;
    bool operator==(const ControlVisibility&) const = default;
};
ControlVisibility controlVisibility(bool chunksLocked, bool hasCurrentText);

} // namespace QCStrip
