// SPDX-License-Identifier: GPL-3.0-or-later
#include "waveform/views/WaveformGeometry.h"
#include "data/RSubtitle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace WaveformGeometry;

TEST(WaveformGeometryTest, OneSecondIsAHundredBarsAtEveryZoomAndRowTimesFallOnBarBoundaries) {
    const struct {
        double zoom;
        double secondWidth;
    } zooms[] = {{0.25, 37.5}, {0.5, 75}, {1, 150}, {2, 300}};
    for (const auto& z : zooms) {
        EXPECT_DOUBLE_EQ(xOfTime(1000, z.zoom), z.secondWidth) << z.zoom;
        EXPECT_DOUBLE_EQ(xOfTime(61000, z.zoom) - xOfTime(60000, z.zoom), z.secondWidth) << z.zoom;
    }
    // 1,234 ms lies in bar 123; 9 ms in bar 0; 19 ms in bar 1.
    EXPECT_DOUBLE_EQ(xOfTime(1234, 1), 123 * 1.5);
    EXPECT_DOUBLE_EQ(xOfTime(9, 2), 0);
    EXPECT_DOUBLE_EQ(xOfTime(19, 2), 3);
    // The last bar has no gap after it; an hour at zoom 2 is about 1.08 million points.
    EXPECT_DOUBLE_EQ(contentWidth(3, 1), 4.0);
    EXPECT_DOUBLE_EQ(contentWidth(0, 1), 0);
    EXPECT_DOUBLE_EQ(contentWidth(360000, 2), 1079999);
    EXPECT_DOUBLE_EQ(barCentre(10, 2), 31);
    // Seconds to bars truncate toward zero.
    EXPECT_EQ(barOfSeconds(1.239), 123);
    EXPECT_EQ(barOfSeconds(-0.001), 0);
    EXPECT_EQ(barOfSeconds(-0.011), -1);
}

TEST(WaveformGeometryTest, TheRulerTicksBySecondsForTheZoomButNeverAtSecondZeroOrTheLastSecond) {
    EXPECT_EQ(tickInterval(2), 1);
    EXPECT_EQ(tickInterval(1), 1);
    EXPECT_EQ(tickInterval(0.5), 2);
    EXPECT_EQ(tickInterval(0.25), 5);
    const BarRange all{0, 999}; // 10 s of values
    EXPECT_EQ(rulerSeconds(all, 1000, 1), QList<qint64>({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(rulerSeconds(all, 1000, 2), QList<qint64>({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(rulerSeconds(all, 1000, 0.5), QList<qint64>({2, 4, 6, 8}));
    EXPECT_EQ(rulerSeconds(all, 1000, 0.25), QList<qint64>({5}));
    // Only the seconds whose bar lies in the drawn range.
    EXPECT_EQ(rulerSeconds({250, 620}, 1000, 1), QList<qint64>({3, 4, 5, 6}));
    // 10.5 s of values: the whole seconds end at 10, the last tick is at 9.
    EXPECT_EQ(rulerSeconds({0, 1049}, 1050, 1).last(), 9);
    EXPECT_TRUE(rulerSeconds({0, 99}, 100, 1).isEmpty());

    const struct {
        qint64 seconds;
        const char* label;
    } labels[] = {{0, "0"},        {5, "5"},          {59, "59"},        {60, "1:00"},       {65, "1:05"},
                  {3599, "59:59"}, {3600, "1:00:00"}, {3665, "1:01:05"}, {36000, "10:00:00"}};
    for (const auto& l : labels)
        EXPECT_EQ(timeLabel(l.seconds), QString::fromLatin1(l.label)) << l.seconds;
}

TEST(WaveformGeometryTest, APaintWalksOneViewWidthFromItsLeftEdgeWithAZoomDependentMargin) {
    const struct {
        double clipMinX, viewWidth;
        qsizetype bars;
        double zoom;
        BarRange range;
    } cases[] = {
        // Zoom 2: pitch 3, 640 bars in view, half of that as margin on each side.
        {3000, 1920, 360000, 2, {680, 1960}},
        // Zoom 1: the margin is one view width.
        {0, 1000, 60000, 1, {0, 1332}},
        // Zoom 0.25: two view widths.
        {37500, 1000, 360000, 0.25, {100000 - 5332, 100000 + 2666 + 5332}},
        // The end of the data limits the range.
        {89000, 1000, 60000, 1, {59333 - 666, 59999}},
    };
    for (const auto& c : cases) {
        auto range = drawnRange(c.clipMinX, c.viewWidth, c.bars, c.zoom);
        ASSERT_TRUE(range.has_value());
        BarRange expected = c.range;
        expected.last = std::min<qint64>(expected.last, c.bars - 1);
        EXPECT_EQ(range->first, std::max<qint64>(expected.first, 0)) << c.clipMinX << " " << c.zoom;
        EXPECT_EQ(range->last, expected.last) << c.clipMinX << " " << c.zoom;
    }
    // Nothing to walk without values or with a zoom that is not a positive finite number.
    EXPECT_FALSE(drawnRange(0, 1000, 0, 1));
    for (double zoom : {0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity()})
        EXPECT_FALSE(drawnRange(0, 1000, 100, zoom)) << zoom;
}

TEST(WaveformGeometryTest, TheScrollCheckJumpsAheadOfTheLineOnlyWhenItHasMovedFarEnoughAndReachesAnEdge) {
    using Outcome = ScrollCheck::Outcome;
    const qsizetype tenMinutes = 60000;
    const double view = 1000;
    const double width = contentWidth(tenMinutes, 1); // 89,999.5
    const double range = width - view;

    // Start of the file: the target lies before the start, the view goes to 0.
    ScrollCheck start = checkScroll(0.2, tenMinutes, 1, view, 0);
    EXPECT_EQ(start.outcome, Outcome::scroll);
    EXPECT_DOUBLE_EQ(start.target, 0);
    EXPECT_DOUBLE_EQ(start.newLastPosition, 30.5 / width);

    // Near the end the target passes the scroll range: the view goes to 1.
    ScrollCheck end = checkScroll(599.9, tenMinutes, 1, view, 0.5);
    EXPECT_EQ(end.outcome, Outcome::scroll);
    EXPECT_DOUBLE_EQ(end.target, 1);

    // After a zoom change (position reset to 0) it scrolls without testing,
    // though the line is in the middle of the view: 6 % from the left edge.
    const double line = barCentre(20000, 2);
    ScrollCheck zoomed = checkScroll(200.005, tenMinutes, 2, view, 0);
    EXPECT_EQ(zoomed.outcome, Outcome::scroll);
    EXPECT_DOUBLE_EQ(zoomed.target, (line - 60) / (contentWidth(tenMinutes, 2) - view));

    // Content narrower than the view: the first check only keeps the
    // position, later ones find nothing to scroll.
    ScrollCheck narrow = checkScroll(2, 500, 1, view, 0);
    EXPECT_EQ(narrow.outcome, Outcome::storeOnly);
    EXPECT_GT(narrow.newLastPosition, 0);
    ScrollCheck narrowAgain = checkScroll(3, 500, 1, view, narrow.newLastPosition);
    EXPECT_EQ(narrowAgain.outcome, Outcome::stay);
    EXPECT_TRUE(narrowAgain.noScrollNeeded);

    // A playback time before the data or at its end is no bar.
    EXPECT_EQ(checkScroll(-1, tenMinutes, 1, view, 0).outcome, Outcome::invalidBar);
    EXPECT_EQ(checkScroll(600, tenMinutes, 1, view, 0).outcome, Outcome::invalidBar);
    EXPECT_EQ(checkScroll(1, tenMinutes, std::nan(""), view, 0).outcome, Outcome::invalidBar);

    // Zoom 1, a 1,000-point view: after a jump at 200 s the line must travel
    // 750 points before the next jump, even while it is in the right tenth.
    const ScrollCheck jump = checkScroll(200.005, tenMinutes, 1, view, 0);
    ASSERT_EQ(jump.outcome, Outcome::scroll);
    const double s = jump.newLastPosition;
    EXPECT_DOUBLE_EQ(jump.lineX, 30000.5);
    EXPECT_EQ(checkScroll(202.005, tenMinutes, 1, view, s).outcome, Outcome::stay); // 300 points on
    const ScrollCheck almost = checkScroll(204.995, tenMinutes, 1, view, s);        // 748.5 points on
    EXPECT_GE(almost.lineX, s * range + 0.9 * view);
    EXPECT_EQ(almost.outcome, Outcome::stay);
    EXPECT_EQ(checkScroll(205.015, tenMinutes, 1, view, s).outcome, Outcome::scroll); // 751.5 points on

    // A manual scroll to the start (position 0) makes the next check scroll
    // at once; a position just off 0 tests and stays.
    EXPECT_EQ(checkScroll(300, tenMinutes, 1, view, 0).outcome, Outcome::scroll);
    EXPECT_EQ(checkScroll(300, tenMinutes, 1, view, (45000.5 - 500) / range).outcome, Outcome::stay);
}

TEST(WaveformGeometryTest, ThumbnailsAreNumberedByRowPositionWithErasedRowsStillCounted) {
    const auto row = [](qint64 t0, qint64 t1, bool thumbnail, bool erased = false) {
        RSubtitle r;
        r.t0 = t0;
        r.t1 = t1;
        r.thumbnail = thumbnail;
        r.erased = erased;
        return r;
    };
    const QList<RSubtitle> rows{
        row(1000, 2000, true), row(2000, 3000, true, true), // erased: no thumbnail, still number 2
        row(3000, 4000, true), row(4000, 5000, false),      // no thumbnail
        row(200, 1500, true),                               // starts before the range: no thumbnail
        row(9500, 9990, true),                              // beyond the data's end
    };
    const QList<ThumbnailSlot> slots_ = thumbnailSlots(rows, {50, 899}, 900);
    ASSERT_EQ(slots_.size(), 2);
    EXPECT_EQ(slots_.at(0).number, 1);
    EXPECT_EQ(slots_.at(0).bar, 100);
    EXPECT_EQ(slots_.at(1).number, 3);
    EXPECT_EQ(slots_.at(1).row, 2);
    EXPECT_TRUE(thumbnailSlots({}, {0, 10}, 11).isEmpty());
}
