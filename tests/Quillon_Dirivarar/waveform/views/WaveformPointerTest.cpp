// SPDX-License-Identifier: GPL-3.0-or-later
#include "waveform/views/WaveformPointer.h"
#include "data/RSubtitle.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace WaveformPointer;

namespace {
RSubtitle row(qint64 t0, qint64 t1, bool erased = false) {
    RSubtitle r;
    r.t0 = t0;
    r.t1 = t1;
    r.erased = erased;
    return r;
}

// At zoom 1 a bar is 1.5 points: x = ms / 10 × 1.5. Markers lie at y 39 to 59.
const QList<RSubtitle> rows{
    row(1000, 2000),       // 0: x 150 to 300
    row(3000, 3200),       // 1: x 450 to 480, narrower than two markers
    row(5000, 6000),       // 2: x 750 to 900
    row(6000, 7000),       // 3: x 900 to 1050, touching row 2
    row(8000, 9000, true), // 4: erased, x 1200 to 1350
};
} // namespace

TEST(WaveformPointerTest, MarkersHoldTheirSquareWithTheMinimumEdgesInsideAndTheStartFirst) {
    const struct {
        QPointF at;
        std::optional<MarkerHit> hit;
    } cases[] = {
        {{150, 39}, MarkerHit{0, true}},     // the start marker's top left corner
        {{169.9, 58.9}, MarkerHit{0, true}}, // its far corner, just inside
        {{170, 45}, std::nullopt},           // its right edge is outside
        {{155, 38.9}, std::nullopt},         // above the markers
        {{155, 59}, std::nullopt},           // the bottom edge is outside
        {{280, 45}, MarkerHit{0, false}},    // the end marker reaches left from the end
        {{299.9, 45}, MarkerHit{0, false}},
        {{300, 45}, std::nullopt},
        {{465, 45}, MarkerHit{1, true}}, // a narrow row's overlap takes the start marker
        {{475, 45}, MarkerHit{1, false}},
        {{899.9, 45}, MarkerHit{2, false}}, // touching rows: the end covers [x − 20, x)
        {{900, 45}, MarkerHit{3, true}},    // and the next start [x, x + 20)
        {{1205, 45}, std::nullopt},         // an erased row has no markers
        {{1340, 45}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(markerAt(rows, 1, c.at), c.hit) << c.at.x() << "," << c.at.y();
    // The same marker at zoom 2 lies twice as far right.
    EXPECT_EQ(markerAt(rows, 2, {305, 45}), (MarkerHit{0, true}));
}

TEST(WaveformPointerTest, TheRowUnderAPointSkipsErasedRowsAndChecksTheBandOnlyWhenAsked) {
    const struct {
        QPointF at;
        bool band;
        std::optional<qsizetype> row;
    } cases[] = {
        {{200, 34}, true, 0}, // the band's lowest line
        {{200, 34.1}, true, std::nullopt},
        {{200, 120}, false, 0}, // below the band without the check
        {{200, -1}, true, std::nullopt},
        {{150, 10}, true, 0}, // both ends of the span are inside
        {{300, 10}, true, 0},
        {{350, 10}, true, std::nullopt},   // the gap between rows
        {{900, 10}, true, 2},              // the first row in list order wins
        {{1250, 10}, false, std::nullopt}, // erased
    };
    for (const auto& c : cases)
        EXPECT_EQ(rowAt(rows, 1, c.at, c.band), c.row) << c.at.x() << "," << c.at.y() << " " << c.band;
}

TEST(WaveformPointerTest, ADropLandsOnTheBarUnderTheMovedEdgeAndOnlyInsideTheData) {
    WaveformDragState start;
    start.isStartMarker = true;
    start.mouseOffsetInMarker = 5; // pressed 5 points right of the start
    WaveformDragState end;
    end.isStartMarker = false;
    end.mouseOffsetInMarker = 15; // pressed 5 points left of the end
    const struct {
        const WaveformDragState* drag;
        double releaseX;
        bool inRange;
        qint64 ms;
    } cases[] = {
        {&start, 155, true, 1000},                        // released where pressed: the old edge
        {&start, 305, true, 2000},  {&start, 4, true, 0}, // less than a bar left of 0 truncates to bar 0
        {&start, 3.4, false, -10},                        // further left is outside
        {&end, 295, true, 2000},    {&end, 445, true, 3000}, {&end, 1494, true, 9990}, // the last bar
        {&end, 1495, false, 10000},                                                    // past the data
    };
    for (const auto& c : cases) {
        const DropTarget target = dropTarget(*c.drag, c.releaseX, 1000, 1);
        EXPECT_EQ(target.inRange, c.inRange) << c.releaseX;
        EXPECT_EQ(target.ms, c.ms) << c.releaseX;
    }
}

TEST(WaveformPointerTest, ADroppedEdgeKeepsTheRow100MsLong) {
    EXPECT_EQ(droppedEdges(1000, 2000, true, 1500), (Edges{1500, 2000}));
    EXPECT_EQ(droppedEdges(1000, 2000, true, 2500), (Edges{1900, 2000})); // past the end
    EXPECT_EQ(droppedEdges(1000, 2000, false, 500), (Edges{1000, 1100})); // before the start
    EXPECT_EQ(droppedEdges(1000, 2000, false, 4000), (Edges{1000, 4000}));
}

TEST(WaveformPointerTest, TheCanvasDragScrollsThreeTimesWhenSlowAndOnceWhenFast) {
    const struct {
        double velocity;
        double factor;
    } cases[] = {{0, 3}, {50, 3}, {125, 3 - 2 * std::sqrt(0.5)}, {200, 1}, {1000, 1}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(dragSensitivity(c.velocity), c.factor) << c.velocity;
    // 30 points in 0.1 s from rest: 0.3 × 300 = 90 points a second.
    EXPECT_DOUBLE_EQ(smoothedVelocity(0, 30, 0.1), 90);
    EXPECT_DOUBLE_EQ(smoothedVelocity(100, 0, 0.1), 70);
}

TEST(WaveformPointerTest, ACanvasDragStepLiesOnTheGridAndSkipsTinyChanges) {
    // Content 2,000 points in a view of 1,000: the range is 1,000.
    EXPECT_EQ(dragScrollPosition(0, 100.03, 1, 2000, 1000, 0), 0.1);           // 0.10003 onto the 1/5000 grid
    EXPECT_EQ(dragScrollPosition(0, 100.2, 1, 2000, 1000, 0.1), std::nullopt); // a change of 0.0002
    EXPECT_EQ(dragScrollPosition(0, 100, 3, 2000, 1000, 0), 0.3);
    EXPECT_EQ(dragScrollPosition(500, -800, 1, 2000, 1000, 0.5), 0.0);    // held at the start
    EXPECT_EQ(dragScrollPosition(500, 800, 1, 2000, 1000, 0.5), 1.0);     // and at the end
    EXPECT_EQ(dragScrollPosition(0, 100, 1, 900, 1000, 0), std::nullopt); // the content fits
    EXPECT_DOUBLE_EQ(scrollOffset(0.25, 2000, 1000), 250);
    EXPECT_DOUBLE_EQ(scrollOffset(0.25, 900, 1000), 0);
}

TEST(WaveformPointerTest, WheelTurnsScrollSidewaysOnlyWhenTheyAreMainlyVerticalOverContentThatDoesNotFit) {
    const struct {
        const char* what;
        bool over;
        double dy;
        double dx;
        double content;
        std::optional<double> position;
    } cases[] = {
        {"pointer elsewhere", false, 10, 0, 2000, std::nullopt},
        {"tiny turn", true, 1, 0, 2000, std::nullopt},
        {"tiny turn back", true, -1, 0, 2000, std::nullopt},
        {"as much sideways", true, 5, 5, 2000, std::nullopt},
        {"mainly sideways", true, 3, -8, 2000, std::nullopt},
        {"content fits", true, 10, 0, 1000, std::nullopt},
        {"toward the start", true, 10, 0, 2000, 0.38}, // 500 − 10 × 6 × 2 = 380
        {"toward the end", true, -10, 2, 2000, 0.62},
        {"held at the start", true, 100, 0, 2000, 0.0},
    };
    for (const auto& c : cases) {
        const auto position = wheelScrollPosition(c.over, c.dy, c.dx, 6, c.content, 1000, 0.5);
        ASSERT_EQ(position.has_value(), c.position.has_value()) << c.what;
        if (position) {
            EXPECT_NEAR(*position, *c.position, 1e-12) << c.what;
        }
    }
}
