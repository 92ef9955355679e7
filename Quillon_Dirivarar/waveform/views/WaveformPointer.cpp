// SPDX-License-Identifier: GPL-3.0-or-later
#include "waveform/views/WaveformPointer.h"

#include "data/RSubtitle.h"
#include "waveform/views/WaveformGeometry.h"

#include <algorithm>
#include <cmath>

namespace WaveformPointer {

namespace {
// Turns pointer positions into rows, edge times and scroll positions, without state of its own.
// Hit tests walk the rows in list order and the first match wins. A marker drag goes from
// `markerAt` through `dropTarget` to `droppedEdges`; scroll positions are fractions of content
// width minus view width, so content that fits has none.
bool inSquare(double minX, double minY, QPointF at) {
    return minX <= at.x() && at.x() < minX + markerSize && minY <= at.y() && at.y() < minY + markerSize;
}
} // namespace

std::optional<MarkerHit> markerAt(const QList<RSubtitle>& rows, double zoom, QPointF at) {
    if (!WaveformGeometry::isUsableZoom(zoom))
        return std::nullopt;
    // Markers start at 44 − 5 = 39 and end before 59, below the band `rowAt` checks, which stops
    // at 34.
    const double y0 = WaveformGeometry::subtitleHeight - 5;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const RSubtitle& row = rows[i];
        if (row.erased)
            continue;
        // The start marker is tested first, so it wins where a short row's two markers overlap.
        if (inSquare(WaveformGeometry::xOfTime(row.t0, zoom), y0, at))
            return MarkerHit{int(i), true};
        if (inSquare(WaveformGeometry::xOfTime(row.t1, zoom) - markerSize, y0, at))
            return MarkerHit{int(i), false};
    }
    return std::nullopt;
}

std::optional<qsizetype> rowAt(const QList<RSubtitle>& rows, double zoom, QPointF at, bool checkBand) {
    if (!WaveformGeometry::isUsableZoom(zoom))
        return std::nullopt;
    if (checkBand && (at.y() < 0 || at.y() > WaveformGeometry::subtitleHeight - 10))
        return std::nullopt;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const RSubtitle& row = rows[i];
        if (row.erased)
            continue;
        // Both ends count, so at a boundary shared by two rows the earlier one in the list is
        // taken.
        if (WaveformGeometry::xOfTime(row.t0, zoom) <= at.x() && at.x() <= WaveformGeometry::xOfTime(row.t1, zoom))
            return i;
    }
    return std::nullopt;
}

DropTarget dropTarget(const WaveformDragState& drag, double releaseX, qsizetype bars, double zoom) {
    DropTarget target;
    if (!WaveformGeometry::isUsableZoom(zoom) || !std::isfinite(releaseX))
        return target;
    // Taking off the grab offset gives the marker's left edge; an end marker's time is at its
    // right edge, hence the added width. At zoom 1, an end marker held at 5 and released at 185
    // gives x = 200, bar 133, 1330 ms.
    const double x = releaseX - drag.mouseOffsetInMarker + (drag.isStartMarker ? 0 : markerSize);
    const double bar = std::trunc(x / WaveformGeometry::barPitch(zoom));
    // Clamped while still a double, because converting an out-of-range double to an integer is
    // undefined; 9.0e15 also leaves room for the × 10 below.
    target.bar = qint64(std::clamp(bar, -9.0e15, 9.0e15));
    target.inRange = target.bar >= 0 && target.bar < bars;
    target.ms = target.bar * 10;
    return target;
}

Edges droppedEdges(qint64 t0, qint64 t1, bool isStart, qint64 ms) {
    if (isStart)
        return {std::min(ms, t1 - minimumRowMs), t1};
    return {t0, std::max(ms, t0 + minimumRowMs)};
}

double dragSensitivity(double velocity) {
    if (velocity <= 50)
        return 3;
    if (velocity >= 200)
        return 1;
    // Meets both limits without a jump: 3 at 50, 1 at 200, and 2 at 87.5.
    return 3 - 2 * std::sqrt((velocity - 50) / 150);
}

double smoothedVelocity(double previous, double dx, double dt) {
    // `dt` must be above zero. With previous 100, dx 4 and dt 0.02 the result is 60 + 70 = 130.
    return 0.3 * std::fabs(dx) / dt + 0.7 * previous;
}

double scrollOffset(double position, double contentWidth, double viewWidth) {
    return contentWidth > viewWidth ? position * (contentWidth - viewWidth) : 0;
}

std::optional<double> dragScrollPosition(double initialOffset, double delta, double sensitivity, double contentWidth,
                                         double viewWidth, double lastPosition) {
    if (contentWidth <= viewWidth)
        return std::nullopt;
    const double range = contentWidth - viewWidth;
    const double target = std::clamp(initialOffset + delta * sensitivity, 0.0, range);
    // A grid step is 0.0002, below the minimum change, so from a position on the grid a move needs
    // two steps to be applied.
    const double position = std::round(target / range * dragGrid) / dragGrid;
    if (std::fabs(position - lastPosition) <= dragMinimumChange)
        return std::nullopt;
    return position;
}

std::optional<double> wheelScrollPosition(bool overCanvas, double dy, double dx, double sensitivity,
                                          double contentWidth, double viewWidth, double lastPosition) {
    if (!overCanvas || std::fabs(dy) <= 1 || std::fabs(dy) <= std::fabs(dx) || contentWidth <= viewWidth)
        return std::nullopt;
    const double range = contentWidth - viewWidth;
    // With a range of 1000, position 0.5, dy 10 and sensitivity 1, the offset goes from 500 to
    // 480, giving 0.48.
    const double target = std::clamp(lastPosition * range - dy * sensitivity * 2, 0.0, range);
    return target / range;
}

} // namespace WaveformPointer
