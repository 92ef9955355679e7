// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic of QuickCut's control box and waveform strip, without a window.
#include "quickcut/QCChunk.h"
#include "quickcut/QCCutPoint.h"
#include "quickcut/QCKeyMap.h"
#include "quickcutwin/views/QuickCutStripPlan.h"
#include "quickcutwin/views/QuickCutTipsView.h"
#include "texts/Texts.h"
#include "velkkit/KeyNames.h"
#include "velkkit/MText.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Builds chunks straight from cut points, without an editor or a media length. Each point closes
// one chunk, the first beginning at 0, and the last point stands for the whole length: with 10, 30
// and 60 the first cut lies at a sixth.
QList<QCChunk> chunksAt(const QList<double>& seconds) {
    QList<QCCutPointRef> points;
    for (const double s : seconds)
        points.append(QCCutPoint::make(s));
    return QCChunk::makeChunks(points);
}

} // namespace

TEST(QuickCutStripPlanTest, FlagsAndSegmentsOfCutsAt10And30And60) {
    const QList<QCChunk> chunks = chunksAt({10, 30, 60});
    // At zoom 1 the content is 600 wide for 60 seconds, 10 to the second, so the cuts stand at
    // 100, 300 and 600. Zoom 4 makes it 2400 wide, and lines and widths grow by the same factor.
    const struct {
        double zoom;
        QList<double> lines;
        QList<double> widths;
    } cases[] = {
        {1, {100, 300, 600}, {100, 200, 300}},
        {4, {400, 1200, 2400}, {400, 800, 1200}},
    };
    for (const auto& c : cases) {
        const double content = QCStrip::contentWidth(600, c.zoom);
        const QList<QCStrip::SegmentGeometry> segments = QCStrip::segmentGeometry(chunks, content);
        ASSERT_EQ(segments.size(), 3);
        // Running sum of the widths. Comparing it with each segment's x and with its flag's line
        // shows that the segments join without a gap or an overlap.
        double x = 0;
        for (int i = 0; i < 3; ++i) {
            const QCStrip::FlagGeometry flag = QCStrip::flagGeometry(chunks[i].positionPercent, content);
            EXPECT_DOUBLE_EQ(flag.lineX, c.lines[i]) << "zoom " << c.zoom << " flag " << i;
            // The label stands left of the line, on the top edge.
            EXPECT_DOUBLE_EQ(flag.labelRect.left(), c.lines[i] - 12);
            EXPECT_DOUBLE_EQ(flag.labelRect.right(), c.lines[i]);
            EXPECT_DOUBLE_EQ(flag.labelRect.top(), 0);
            EXPECT_DOUBLE_EQ(segments[i].x, x);
            EXPECT_DOUBLE_EQ(segments[i].width, c.widths[i]) << "zoom " << c.zoom << " segment " << i;
            x += segments[i].width;
            // Each segment ends under its flag.
            EXPECT_DOUBLE_EQ(x, flag.lineX);
        }
        // Just right of the first line lies the second segment, index 1. A place beyond the
        // content belongs to none and gives -1.
        EXPECT_EQ(QCStrip::segmentAt(segments, c.lines[0] + 1), 1);
        EXPECT_EQ(QCStrip::segmentAt(segments, content + 1), -1);
    }
}

TEST(QuickCutStripPlanTest, ManyShortAndBrokenChunksStayDrawable) {
    QList<double> seconds;
    for (int i = 1; i <= 500; ++i)
        seconds.append(i * 0.12);
    // 500 cuts 0.12 seconds apart span 60 seconds, so on 1200 each segment is 2.4 wide. Rounding
    // the widths to whole pixels or giving them a larger minimum would push the last one away from
    // the end.
    const QList<QCStrip::SegmentGeometry> many = QCStrip::segmentGeometry(chunksAt(seconds), 1200);
    ASSERT_EQ(many.size(), 500);
    EXPECT_NEAR(many.last().x + many.last().width, 1200, 1e-6);

    // A last cut at 0 s gives fractions that are not finite: zero-wide boxes.
    const QList<QCStrip::SegmentGeometry> broken = QCStrip::segmentGeometry(chunksAt({0}), 600);
    ASSERT_EQ(broken.size(), 1);
    EXPECT_EQ(broken[0].width, 0);
    // A position that is not a number is drawn at the left edge, so that no such value reaches the
    // painter.
    EXPECT_DOUBLE_EQ(QCStrip::flagGeometry(std::numeric_limits<double>::quiet_NaN(), 600).lineX, 0);
}

TEST(QuickCutStripPlanTest, ContentWidthTakesAnyPositiveZoom) {
    EXPECT_DOUBLE_EQ(QCStrip::contentWidth(300, 4), 1200);
    EXPECT_DOUBLE_EQ(QCStrip::contentWidth(300, 2.5), 750);  // a stored level outside 1, 4, 8
    // Zero, a negative and an infinite zoom all fall back to the visible width, as zoom 1 does, so
    // the content is never empty or endless.
    EXPECT_DOUBLE_EQ(QCStrip::contentWidth(300, 0), 300);
    EXPECT_DOUBLE_EQ(QCStrip::contentWidth(300, -3), 300);
    EXPECT_DOUBLE_EQ(QCStrip::contentWidth(300, std::numeric_limits<double>::infinity()), 300);
}

TEST(QuickCutStripPlanTest, AClickIsAFractionOfTheContent) {
    EXPECT_DOUBLE_EQ(QCStrip::clickFraction(300, 1200), 0.25);
    EXPECT_DOUBLE_EQ(QCStrip::clickFraction(0, 1200), 0);
    // Content without a width gives 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(QCStrip::clickFraction(300, 0), 0);
    // The playhead takes a percentage from 0 to 100, unlike the fraction from 0 to 1 that a click
    // gives: 25 on 1200 is 300.
    EXPECT_DOUBLE_EQ(QCStrip::playheadX(25, 1200), 300);
}

TEST(QuickCutStripPlanTest, ADragLeftOfMinusSixCommitsNothing) {
    // The pointer is taken as 6 left of the line it drags, so 6 is added before dividing: 294 + 6
    // over 1200 is 0.25. At -6 the line is exactly at 0, and at -7 it would be before the start,
    // which gives no value at all.
    EXPECT_EQ(QCStrip::dragFraction(-7, 1200), std::nullopt);
    EXPECT_EQ(QCStrip::dragFraction(-6, 1200), 0.0);
    EXPECT_EQ(QCStrip::dragFraction(294, 1200), 0.25);
    // No right-hand limit: the player holds the seek.
    EXPECT_EQ(QCStrip::dragFraction(1494, 1200), 1.25);
    EXPECT_FALSE(QCStrip::dragAllowed(true));
    EXPECT_TRUE(QCStrip::dragAllowed(false));
}

TEST(QuickCutStripPlanTest, TheWheelScrollsWithinTheContent) {
    // A plain wheel step counts 20 points and a precise one 2, and a positive delta moves towards
    // the start. The result is held between 0 and content less visible: 890 + 100 would be 990,
    // and 1200 - 300 allows 900.
    const struct {
        double offset, delta;
        bool precise;
        double visible, content, expected;
    } cases[] = {
        {0, -5, false, 300, 300, 0},     // zoom 1 never scrolls
        {100, 1, false, 300, 1200, 80},  // one line: 20 points towards the start
        {100, -1, false, 300, 1200, 120},
        {100, 3, true, 300, 1200, 94},   // a precise +3: 6 points towards the start
        {10, 5, false, 300, 1200, 0},    // held at 0
        {890, -5, false, 300, 1200, 900},// held at C - W
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(QCStrip::scrolledOffset(c.offset, c.delta, c.precise, c.visible, c.content), c.expected)
            << c.offset << " " << c.delta;
    // The middle of 1200 is 600, and half of the visible 300 less gives 450, which puts the anchor
    // in the centre of the view. When all the content is visible there is nothing to scroll, hence
    // 0.
    EXPECT_DOUBLE_EQ(QCStrip::anchorScrollValue(0.5, 300, 1200), 450);
    EXPECT_DOUBLE_EQ(QCStrip::anchorScrollValue(0.5, 300, 300), 0);
}

TEST(QuickCutStripPlanTest, ZoomAndSpeedMenus) {
    using K = QCStrip::MenuItem::Kind;
    // The given levels come first, in their order, and the fixed entries follow. The titles are
    // for reading only, while value carries the number a choice sets.
    const QList<QCStrip::MenuItem> zoom = QCStrip::zoomMenuPlan({1, 4, 8});
    ASSERT_EQ(zoom.size(), 7);
    const K kinds[] = {K::level, K::level, K::level, K::divider, K::redraw, K::divider, K::stripedSwitch};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(zoom[i].kind, kinds[i]) << i;
    EXPECT_EQ(zoom[0].title, QStringLiteral("1X"));
    EXPECT_EQ(zoom[1].title, QStringLiteral("4X"));
    EXPECT_EQ(zoom[2].title, QStringLiteral("8X"));
    EXPECT_EQ(zoom[2].value, 8);
    EXPECT_EQ(zoom[4].title, MText::sysRedraw() + QStringLiteral(" - R"));
    EXPECT_EQ(zoom[6].title, Texts::textStripedStyle());

    const QList<QCStrip::MenuItem> speed = QCStrip::speedMenuPlan({1, 2, 4, 8});
    QStringList titles;
    for (const auto& item : speed)
        titles << item.title;
    EXPECT_EQ(titles, (QStringList{"1X", "2X", "4X", "8X"}));
    EXPECT_EQ(QCStrip::zoomMenuTitle(4), Texts::textWave() + QStringLiteral(" 4X"));
    EXPECT_EQ(QCStrip::speedMenuTitle(2), MText::sysSpeed() + QStringLiteral(" 2X"));
    // Titles show whole numbers, so a level of 1.5 is rounded and reads 2X.
    EXPECT_EQ(QCStrip::timesX(1.5), QStringLiteral("2X"));
}

TEST(QuickCutStripPlanTest, TheLockHidesTheEditingControls) {
    // A default ControlVisibility is the open state, and the other two differ from it only in the
    // fields set here. Comparing whole values also catches a control that changes when it
    // shouldn't.
    QCStrip::ControlVisibility open;
    QCStrip::ControlVisibility locked;
    locked.cut = locked.detection = locked.clear = false;
    QCStrip::ControlVisibility noMedia;
    noMedia.position = false;
    EXPECT_EQ(QCStrip::controlVisibility(false, true), open);
    EXPECT_EQ(QCStrip::controlVisibility(true, true), locked);
    EXPECT_EQ(QCStrip::controlVisibility(false, false), noMedia);
}

// Every key the tips name, as this desktop names it, does what its line says
// through the key map; the tips name no key that does nothing.
TEST(QuickCutTipsViewTest, EveryKeyTheTipsNameDoesWhatItsLineSays) {
    using O = QCKeyMap::Operation;
    namespace K = QCKeyMap::Key;
    struct Tip {
        QString cap; // a named key as the one place for key names gives it
        int key;
        QCKeyMap::Modifiers modifiers; // command (Ctrl), shift, option (Alt)
        O operation;
    };
    // One entry for each row of the tips, in the same order, since the loop below pairs them by
    // index. A cap that names two arrows is tried with one of them.
    const Tip tips[] = {
        {QStringLiteral("c"), K::c, {}, O::cut},
        {keyName(Qt::Key_Escape), K::escape, {}, O::escape},
        {QStringLiteral("s"), K::s, {}, O::selectChunkUnderPlayhead},
        {QStringLiteral("m"), K::m, {}, O::moveSelectedCut},
        {QStringLiteral("↑↓"), K::up, {}, O::zoomIn},
        {QStringLiteral("r"), K::r, {}, O::redraw},
        {QStringLiteral("←→"), K::right, {}, O::stepPlayhead},
        {QStringLiteral("Ctrl+←→"), K::left, {true, false, false}, O::stepPlayhead},
        {QStringLiteral("Shift+(Ctrl+)←→"), K::left, {false, true, false}, O::stepPlayhead},
        {QStringLiteral("Alt+←→"), K::right, {false, false, true}, O::stepPlayhead},
        {QStringLiteral("Ctrl+Z"), K::z, {true, false, false}, O::undo},
        {QStringLiteral("Ctrl+Shift+Z"), K::z, {true, true, false}, O::redo},
        {keyName(Qt::Key_Delete), K::forwardDelete, {}, O::deleteSelected},
        {keyName(Qt::Key_Tab), K::tab, {}, O::selectNextChunk},
        {keyName(Qt::Key_Return), K::ret, {}, O::toggleSelectedChunk},
        {keyName(Qt::Key_Space), K::space, {}, O::togglePlay},
        {QStringLiteral("o"), K::o, {}, O::openMedia},
        {QStringLiteral("e"), K::e, {}, O::eraseAll},
        {QStringLiteral("h"), K::h, {}, O::toggleHelp},
    };
    const auto& rows = QuickCutTipsView::keyRows();
    // Must stop the test when the counts differ, because the loop reads tips at each row's index.
    ASSERT_EQ(rows.size(), qsizetype(std::size(tips)));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Tip& tip = tips[i];
        SCOPED_TRACE(tip.cap.toStdString());
        EXPECT_EQ(rows[i].key, tip.cap);
        EXPECT_EQ(Texts::localizedText(rows[i].key), rows[i].key) << "a cap is shown as written";
        // The pattern respects case: "Shift" as written in the caps passes, while a lower-case
        // "shift", the Mac signs and digits are refused.
        EXPECT_FALSE(rows[i].key.contains(QRegularExpression(QStringLiteral("⌘|⌥|option|shift|[0-9]"))));
        EXPECT_EQ(QCKeyMap::map(tip.key, tip.modifiers, false).operation, tip.operation);
        EXPECT_LE(rows[i].descriptionKey.size(), 31);
        // Every description has a text of its own, not its key.
        EXPECT_NE(Texts::localizedText(rows[i].descriptionKey), rows[i].descriptionKey)
            << rows[i].descriptionKey.toStdString();
    }
    // What the arrows do with Ctrl, Shift and Alt.
    EXPECT_EQ(QCKeyMap::map(K::left, {true, false, false}, false).step, PositionStep::backwardLong);
    // In the table above the arrows with Ctrl, Shift and Alt all give stepPlayhead, so the
    // operation alone can't tell them apart. The difference lies in the other fields: a long step,
    // dragging the cut point along, or a jump to a cut.
    EXPECT_TRUE(QCKeyMap::map(K::left, {false, true, false}, false).dragCutPoint);
    EXPECT_TRUE(QCKeyMap::map(K::right, {false, false, true}, false).jumpToCut);
}
