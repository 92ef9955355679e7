// SPDX-License-Identifier: GPL-3.0-or-later
#include "waveform/views/WaveformGeometry.h"

#include "data/RSubtitle.h"

#include <algorithm>
#include <cmath>

namespace WaveformGeometry {

// Rejects zero, negative, infinite and NaN zooms. Callers test this before they divide by the bar
// pitch.
bool isUsableZoom(double zoom) {
    return std::isfinite(zoom) && zoom > 0;
}

// No gap follows the last bar, so one spacing is taken off: with a pitch of 3 and a spacing of 1,
// 10 bars are 29 wide.
double contentWidth(qsizetype bars, double zoom) {
    if (bars <= 0)
        return 0;
    return double(bars) * barPitch(zoom) - baseBarSpacing * zoom;
}

// The integer division snaps a time to its bar: 1239 ms falls on bar 123.
double xOfTime(qint64 ms, double zoom) {
    return double(ms / 10) * barPitch(zoom);
}

qint64 barOfSeconds(double seconds) {
    const double bar = double(barsPerSecond) * seconds;
    // Infinite and NaN times map to the ends of the range; NaN gives the lowest value, which
    // callers reject as a negative bar. The clamp below keeps a huge finite time from overflowing
    // the conversion.
    if (!std::isfinite(bar))
        return bar > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return qint64(std::clamp(std::trunc(bar), -9.0e18, 9.0e18));
}

std::optional<BarRange> drawnRange(double clipMinX, double viewWidth, qsizetype bars, double zoom) {
    if (bars <= 0 || !isUsableZoom(zoom) || !std::isfinite(clipMinX) || !std::isfinite(viewWidth))
        return std::nullopt;
    const double pitch = barPitch(zoom);
    const qint64 first = std::max<qint64>(0, qint64(std::min(std::trunc(clipMinX / pitch), 9.0e18)));
    const qint64 k = qint64(std::clamp(std::trunc(viewWidth / pitch), 0.0, 9.0e18));
    // Bars beyond the view are included on both sides, more of them when zoomed out. At zoom 1, a
    // first bar of 1000 and 300 bars in view give 700 to 1600, cut to the bars that exist.
    const qint64 margin = qint64(std::trunc(double(k) * std::clamp(1.0 / zoom, 0.5, 2.0)));
    BarRange range;
    range.first = std::max<qint64>(first - margin, 0);
    range.last = std::min<qint64>(first + k + margin, qint64(bars) - 1);
    return range;
}

int tickInterval(double zoom) {
    if (zoom >= 1)
        return 1;
    if (zoom >= 0.5)
        return 2;
    return 5;
}

QList<qint64> rulerSeconds(const BarRange& range, qsizetype bars, double zoom) {
    QList<qint64> seconds;
    if (!isUsableZoom(zoom) || range.last < range.first)
        return seconds;
    const qint64 bps = barsPerSecond;
    const qint64 total = qint64(bars) / bps;
    const qint64 i = tickInterval(zoom);
    // Rounds down to a multiple of the interval, and second 0 gets no label. With an interval of 2
    // and a first bar of 750 this starts at 6, which the loop skips as outside the range, and 8 is
    // the first label.
    qint64 from = i * ((range.first / bps) / i);
    if (from < i)
        from = i;
    const qint64 through = std::min(i * ((range.last / bps) / i + 1), total - 1);
    for (qint64 s = from; s <= through; s += i) {
        const qint64 b = s * bps;
        if (b < range.first || b > range.last || b >= bars)
            continue;
        seconds.append(s);
    }
    return seconds;
}

// 59 gives "59", 75 gives "1:15" and 3725 gives "1:02:05".
QString timeLabel(qint64 seconds) {
    if (seconds < 60)
        return QString::number(seconds);
    if (seconds < 3600)
        return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg((seconds % 3600) / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

bool shouldTriggerScroll(double x, double q, double viewWidth, double contentWidth, double lastPosition, double zoom) {
    if (viewWidth >= contentWidth)
        return false;
    const double range = contentWidth - viewWidth;
    const double left = lastPosition * range;
    const double moved = std::fabs(q - lastPosition);
    const double factor = zoom >= 1 ? 0.75 : zoom >= 0.5 ? 0.8 : 0.9;
    // With a view of 1000, a content of 10000 and zoom 1, the line must have moved at least 0.075
    // of the content and also stand in the outer tenth of the view or beyond it.
    const bool farEnough = moved >= (viewWidth / contentWidth) * factor;
    const bool atAnEdge = x <= left + 0.1 * viewWidth || x >= left + 0.9 * viewWidth;
    return farEnough && atAnEdge;
}

ScrollCheck checkScroll(double playerSeconds, qsizetype bars, double zoom, double viewWidth, double lastPosition) {
    ScrollCheck check;
    check.bar = barOfSeconds(playerSeconds);
    if (!isUsableZoom(zoom) || check.bar < 0 || check.bar >= bars) {
        check.outcome = ScrollCheck::Outcome::invalidBar;
        return check;
    }
    const double x = barCentre(check.bar, zoom);
    const double width = contentWidth(bars, zoom);
    const double q = x / width;
    check.lineX = x;
    // A last position of 0 means that none is known, so the test is skipped.
    if (lastPosition != 0 && !shouldTriggerScroll(x, q, viewWidth, width, lastPosition, zoom)) {
        check.outcome = ScrollCheck::Outcome::stay;
        check.noScrollNeeded = viewWidth >= width;
        return check;
    }
    check.newLastPosition = q;
    if (width <= viewWidth) {
        check.outcome = ScrollCheck::Outcome::storeOnly;
        return check;
    }
    const double range = width - viewWidth;
    const double target = std::max(std::min(x - 0.06 * viewWidth, range), 0.0);
    check.outcome = ScrollCheck::Outcome::scroll;
    check.target = target / range;
    return check;
}

QList<ThumbnailSlot> thumbnailSlots(const QList<RSubtitle>& rows, const BarRange& range, qsizetype bars) {
    QList<ThumbnailSlot> places;
    if (rows.isEmpty() || range.last < range.first)
        return places;
    const qint64 lo = range.first * 10;
    const qint64 hi = range.last * 10;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const RSubtitle& row = rows.at(i);
        // This keeps rows that overlap the range; the bar test below then drops those that began
        // before it.
        if (row.erased || !row.thumbnail || row.t1 < lo || row.t0 > hi)
            continue;
        const qint64 b = barOfSeconds(double(row.t0) / 1000.0);
        if (b < range.first || b > range.last || b >= bars)
            continue;
        places.append({i, int(std::min<qsizetype>(i + 1, std::numeric_limits<int>::max())), b});
    }
    return places;
}

} // namespace WaveformGeometry
