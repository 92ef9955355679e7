// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "waveform/views/WaveformDragState.h"

#include <QList>
#include <QPointF>

#include <optional>

struct RSubtitle;

// The arithmetic of pointer input on the editor waveform, apart from any
// widget: which edge marker or row lies under a point, where a dropped edge
// lands, how fast a canvas drag scrolls and what a wheel turn does. Points
// are in content coordinates (x = 0 is time 0), and every function takes the
// zoom it works at.
namespace WaveformPointer {

// Each row edge has a square handle this wide and high: the start marker
// reaches right from the start, the end marker left from the end.
constexpr double markerSize = 20;
// A canvas drag begins only once the pointer is this far from the press.
constexpr double canvasDragDistance = 3;
// A dropped edge leaves the row at least this long.
constexpr qint64 minimumRowMs = 100;
// Canvas-drag steps are applied at most this often.
constexpr double dragStepsPerSecond = 90;
// The canvas-drag position lies on a grid of this many steps of the range.
constexpr double dragGrid = 5000;
// A canvas-drag change smaller than this share of the range is not applied.
constexpr double dragMinimumChange = 0.0003;

struct MarkerHit {
    int row = 0; // position in the row list
    bool isStart = false;
    bool operator==(const MarkerHit&) const = default;
};

// The first row in list order whose start marker, then end marker, holds the
// point; rows marked erased are not drawn and never take part. A marker
// holds [minX, minX + 20) × [minY, minY + 20).
std::optional<MarkerHit> markerAt(const QList<RSubtitle>& rows, double zoom, QPointF at);

// The first row (not erased) whose span [x(t0), x(t1)] holds x; with the band
// check the point must also lie within the row band (0 ≤ y ≤ subtitleHeight − 10).
std::optional<qsizetype> rowAt(const QList<RSubtitle>& rows, double zoom, QPointF at, bool checkBand);

// Where the edge under the press lands at the release point: the old edge
// moved by the horizontal drag distance, as a bar index, and that bar's time.
struct DropTarget {
    bool inRange = false;
    qint64 bar = 0;
    qint64 ms = 0;
};
DropTarget dropTarget(const WaveformDragState& drag, double releaseX, qsizetype bars, double zoom);

// The row's edges after a drop at ms: a start keeps at least 100 ms before
// the end, an end at least 100 ms after the start.
struct Edges {
    qint64 t0 = 0;
    qint64 t1 = 0;
    bool operator==(const Edges&) const = default;
};
Edges droppedEdges(qint64 t0, qint64 t1, bool isStart, qint64 ms);

// The canvas-drag sensitivity for a smoothed speed in points per second:
// three times the pointer distance when slow (≤ 50), once when fast (≥ 200).
double dragSensitivity(double velocity);
// The smoothed speed after a step of dx points over dt seconds.
double smoothedVelocity(double previous, double dx, double dt);

// The scroll offset in points of a position s (fraction of the range), 0 when the content fits.
double scrollOffset(double position, double contentWidth, double viewWidth);

// One canvas-drag step: the new position on the 1/5000 grid, or none when the
// content fits or the change is too small to apply.
std::optional<double> dragScrollPosition(double initialOffset, double delta, double sensitivity, double contentWidth,
                                         double viewWidth, double lastPosition);

// A wheel turn over the canvas: the new position, or none when the event
// passes through (pointer elsewhere, a tiny or mainly horizontal turn, or
// content that fits). A positive vertical delta moves toward the start.
std::optional<double> wheelScrollPosition(bool overCanvas, double dy, double dx, double sensitivity,
                                          double contentWidth, double viewWidth, double lastPosition);

} // namespace WaveformPointer
