// SPDX-License-Identifier: GPL-3.0-or-later
#include "quickcutwin/views/QuickCutStripPlan.h"

#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/NumberText.h"

#include <algorithm>
#include <cmath>

namespace QCStrip {

namespace {

// Works out positions, sizes, scroll offsets and menu contents for the strip from plain numbers,
// keeping no state. contentWidth() comes first: its result is the scale that the playhead, flag,
// segment, click, drag and scroll functions take. finiteOr() keeps NaN and infinity out of
// positions.
double finiteOr(double value, double fallback) {
    return std::isfinite(value) ? value : fallback;
}

} // namespace

QString timesX(double value) {
    return Double::text0f(value) + u'X';
}

double contentWidth(double visibleWidth, double zoom) {
    const double z = std::isfinite(zoom) && zoom > 0 ? zoom : 1.0;
    return std::max(0.0, visibleWidth) * z;
}

double playheadX(double percentage, double contentWidth) {
    // Here the input runs to 100: 25 in a content 800 wide gives x = 200.
    return finiteOr(percentage, 0) / 100.0 * contentWidth;
}

FlagGeometry flagGeometry(double positionPercent, double contentWidth) {
    FlagGeometry g;
    // Despite its name, positionPercent is a fraction: 0.25 of 800 puts the line at 200 and the
    // label from 188 to 200.
    g.lineX = contentWidth * finiteOr(positionPercent, 0);
    g.labelRect = QRectF(g.lineX - kFlagSize, 0, kFlagSize, kFlagSize);
    return g;
}

QList<SegmentGeometry> segmentGeometry(const QList<QCChunk>& chunks, double contentWidth) {
    QList<SegmentGeometry> out;
    out.reserve(chunks.size());
    double x = 0;
    for (const QCChunk& chunk : chunks) {
        double w = contentWidth * chunk.percent;
        if (!std::isfinite(w) || w < 0)
            w = 0;
        // A chunk without width still gets its entry, so that an index in this list is also the
        // chunk's index.
        out.append({x, w});
        x += w;
    }
    return out;
}

int segmentAt(const QList<SegmentGeometry>& segments, double x) {
    for (qsizetype i = 0; i < segments.size(); ++i) {
        // The right edge is excluded: a shared edge belongs to the later segment, and a segment of
        // width 0 is not hit.
        if (x >= segments[i].x && x < segments[i].x + segments[i].width)
            return int(i);
    }
    return -1;
}

double clickFraction(double x, double contentWidth) {
    return contentWidth > 0 ? x / contentWidth : 0;
}

std::optional<double> dragFraction(double x, double contentWidth) {
    if (x < kDragLeftLimit || contentWidth <= 0)
        return std::nullopt;
    // The limit is the zero point of the drag: with a width of 800, x = -6 gives 0 and x = 394
    // gives 0.5.
    return (x - kDragLeftLimit) / contentWidth;
}

double scrolledOffset(double offset, double verticalDelta, bool precise, double visibleWidth, double contentWidth) {
    const double d = precise ? verticalDelta : verticalDelta * 10;
    // From offset 100, one line up (delta 1) becomes 10 and moves to 80; a precise delta of -15
    // moves to 130.
    const double moved = offset + 2 * -d;
    const double most = std::max(contentWidth - visibleWidth, 0.0);
    return std::max(std::min(moved, most), 0.0);
}

double anchorScrollValue(double fraction, double visibleWidth, double contentWidth) {
    // Content no wider than the view leaves nothing to scroll. With 200 visible of 800 the range
    // is 600, so a fraction of 0.5 gives 300.
    const double most = std::max(contentWidth - visibleWidth, 0.0);
    return std::clamp(finiteOr(fraction, 0), 0.0, 1.0) * most;
}

QList<MenuItem> zoomMenuPlan(const QList<double>& levels) {
    QList<MenuItem> out;
    for (const double level : levels)
        out.append({MenuItem::Kind::level, timesX(level), level});
    out.append({MenuItem::Kind::divider, {}, 0});
    out.append({MenuItem::Kind::redraw, MText::sysRedraw() + QStringLiteral(" - R"), 0});
    out.append({MenuItem::Kind::divider, {}, 0});
    out.append({MenuItem::Kind::stripedSwitch, Texts::textStripedStyle(), 0});
    return out;
}

QList<MenuItem> speedMenuPlan(const QList<double>& speeds) {
    QList<MenuItem> out;
    for (const double speed : speeds)
        out.append({MenuItem::Kind::level, timesX(speed), speed});
    return out;
}

QString zoomMenuTitle(double zoom) {
    return Texts::textWave() + u' ' + timesX(zoom);
}

QString speedMenuTitle(double speed) {
    return MText::sysSpeed() + u' ' + timesX(speed);
}

ControlVisibility controlVisibility(bool chunksLocked, bool hasCurrentText) {
    // Fields not set here keep their default of true, so the lock and the text affect only these
    // four controls.
    ControlVisibility v;
    v.cut = !chunksLocked;
    v.detection = !chunksLocked;
    v.clear = !chunksLocked;
    v.position = hasCurrentText;
    return v;
}

} // namespace QCStrip
