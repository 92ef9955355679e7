// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <optional>

struct RSubtitle;

// The arithmetic of the editor waveform, apart from any widget: one bar per
// 10 ms value, bars `barWidth` × zoom wide with `barSpacing` × zoom after
// each, row times on bar boundaries, the ruler's ticks and labels, the range
// of bars a paint walks and the check that decides when the view follows the
// playback line. Every function takes the zoom it works at.
namespace WaveformGeometry {

constexpr double baseBarWidth = 1.0;
constexpr double baseBarSpacing = 0.5;
constexpr int barsPerSecond = 100;
constexpr double tickHeight = 16;
constexpr double timeTextHeight = 20;
constexpr double subtitleHeight = 44;
constexpr double imageHeight = 60;

// A zoom the geometry can work with: positive and finite. Anything else draws nothing.
bool isUsableZoom(double zoom);

inline double barWidth(double zoom) {
    return baseBarWidth * zoom;
}
inline double barPitch(double zoom) {
    return (baseBarWidth + baseBarSpacing) * zoom;
}
// n bars and the gaps between them; the last bar has no gap after it. 0 without bars.
double contentWidth(qsizetype bars, double zoom);
// The centre of bar b.
inline double barCentre(qint64 bar, double zoom) {
    return double(bar) * barPitch(zoom) + barWidth(zoom) / 2;
}
// A row time in milliseconds, on the boundary of the bar it starts in.
double xOfTime(qint64 ms, double zoom);
// The bar a time in seconds falls into (truncated toward zero).
qint64 barOfSeconds(double seconds);

// The bars one paint walks: those from the left edge of the painted area
// (in content coordinates) over one view width, with a margin on both sides
// that shrinks as the zoom grows. None without bars or with an unusable zoom.
struct BarRange {
    qint64 first = 0;
    qint64 last = -1;
    bool operator==(const BarRange&) const = default;
};
std::optional<BarRange> drawnRange(double clipMinX, double viewWidth, qsizetype bars, double zoom);

// The ruler: a tick every 1 s at zoom 1 and above, 2 s from 0.5, 5 s below.
int tickInterval(double zoom);
// The seconds that get a tick and a label within the range; never second 0,
// never the last whole second of the data or beyond.
QList<qint64> rulerSeconds(const BarRange& range, qsizetype bars, double zoom);
// "7", "1:05", "1:00:00".
QString timeLabel(qint64 seconds);

// One check of the following scroll. lastPosition is the shared scroll
// position; 0 means no automatic scroll since the last reset, and the check
// then scrolls without testing.
struct ScrollCheck {
    enum class Outcome {
        invalidBar, // the playback time lies before the data or past its end
        stay,       // the line is in view or has not moved far enough
        storeOnly,  // content narrower than the view: only the position is kept
        scroll,     // glide to `target`
    };
    Outcome outcome = Outcome::stay;
    qint64 bar = 0;
    double lineX = 0;            // the centre of the playback bar
    double newLastPosition = 0;  // what the shared position becomes (storeOnly, scroll)
    double target = 0;           // the scroll fraction to glide to (scroll)
    bool noScrollNeeded = false; // the test found the content narrower than the view
};
ScrollCheck checkScroll(double playerSeconds, qsizetype bars, double zoom, double viewWidth, double lastPosition);
// The test part of the check, with x the line, q = x / W.
bool shouldTriggerScroll(double x, double q, double viewWidth, double contentWidth, double lastPosition, double zoom);

// The row thumbnails a paint draws, with the row numbers they are labelled
// with (positions counted from 1; rows that are left out still count).
struct ThumbnailSlot {
    qsizetype row = 0; // position in the row list
    int number = 0;
    qint64 bar = 0;
};
QList<ThumbnailSlot> thumbnailSlots(const QList<RSubtitle>& rows, const BarRange& range, qsizetype bars);

} // namespace WaveformGeometry
