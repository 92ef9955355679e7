// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorwin/bars/WaveformDrawing.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The tests' fixed numbers rest on this size: 200 by 100 puts the centre at (100, 50) and makes
// the outer radius 50, half of the shorter side. A relative inner radius of 0.5 then gives 25.
Waveform::Configuration ringConfig(Waveform::Style style, double scale = 1) {
    Waveform::Configuration c;
    c.size = QSizeF(200, 100);
    c.style = std::move(style);
    c.scale = scale;
    c.verticalScalingFactor = 1;
    return c;
}

// The sample positions that draw a stripe: the ends of the lines that reach
// beyond the inner circle, by their angle. (A path drops a move that follows a
// move, so the elements cannot be counted one per sample.)
QList<int> stripeIndexes(const QPainterPath& path, int samples, const QPointF& centre, double inner) {
    QList<int> lines;
    for (int e = 0; e < path.elementCount(); ++e) {
        const QPainterPath::Element element = path.elementAt(e);
        // The small tolerance keeps a line that ends on the inner circle from counting as a stripe
        // when rounding places it a hair outside.
        if (!element.isLineTo() || std::hypot(element.x - centre.x(), element.y - centre.y()) <= inner + 1e-9)
            continue;
        // atan2 gives angles from -π to π, so the lower range is moved up by a full turn. Of 30
        // samples, number 20 sits at 240 degrees and comes back as -120; adding 360 and scaling
        // gives 20 again.
        double angle = std::atan2(element.y - centre.y(), element.x - centre.x());
        if (angle < 0)
            angle += 2 * M_PI;
        // An angle a hair below zero becomes almost a full turn and rounds to the sample count
        // itself; the remainder brings it back to sample 0.
        lines << int(std::lround(angle / (2 * M_PI) * samples)) % samples;
    }
    return lines;
}

QImage paint(const QPainterPath& path, const Waveform::Configuration& c) {
    QImage image(int(c.size.width()), int(c.size.height()), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and blank() can tell painted from unpainted only if
    // everything starts with alpha 0.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    WaveformRenderer::applyStyle(painter, path, c);
    return image;
}

bool blank(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

} // namespace

// The whole part of the scale is multiplied by the whole points of width and spacing, and each
// factor counts as at least 1. A scale of 2.9 with 3.7 and 0.2 gives 2 × 3 = 6, where the
// unrounded values would give about 11.3.
TEST(WaveformDrawing, StripeStepIsTheWholePartsMultipliedAndNeverZero) {
    struct Case {
        double scale, width, spacing;
        int step;
    } cases[] = {
        {2, 3, 2, 10},      // the usual case
        {1, 1, 1, 2},       //
        {2.9, 3.7, 0.2, 6}, // whole parts only
        {0.5, 3, 2, 5},     // a scale below 1 counts as 1
        {2, 0.3, 0.4, 2},   // stripes closer than a point count as 1
        {0, 0, 0, 1},       // nothing to divide by: every sample
    };
    for (const Case& c : cases) {
        const Waveform::StripeConfig stripe{Qt::black, c.width, c.spacing, Qt::FlatCap};
        const auto config = ringConfig(stripe, c.scale);
        EXPECT_EQ(Waveform::stripeStep(config, stripe), c.step) << c.scale << " " << c.width << " " << c.spacing;
    }
}

// Scale 2 with width 3 and spacing 2 gives a step of 10, and sample i is drawn when i + offset is
// a multiple of 10. Offset 3 therefore draws 7, 17 and 27, while 10 and -10 draw the same samples
// as 0.
TEST(WaveformDrawing, StripedRingDrawsAtOffsetPositionsOnly) {
    const Waveform::StripeConfig stripe{Qt::black, 3, 2, Qt::RoundCap};
    const auto config = ringConfig(stripe, 2);
    // A value of 0 is the loudest, so every stripe reaches the outer circle. Silent samples of 1
    // would end on the inner circle and stripeIndexes() would leave them out.
    const QList<float> samples(30, 0.0f);
    struct Case {
        qint64 offset;
        QList<int> lines;
    } cases[] = {{0, {0, 10, 20}}, {5, {5, 15, 25}}, {-10, {0, 10, 20}}, {10, {0, 10, 20}}, {3, {7, 17, 27}}};
    for (const Case& c : cases)
        EXPECT_EQ(stripeIndexes(CircularWaveformRenderer::ringPath(samples, config, c.offset, 0.5), 30, {100, 50}, 25),
                  c.lines)
            << c.offset;
}

TEST(WaveformDrawing, StripedRingWithoutAStepStillDrawsEverySample) {
    // Width and spacing of 0.2 and a scale of 0.5 all have the whole part 0. Both factors are
    // raised to 1, so the step is 1 and all four samples get a line.
    const Waveform::StripeConfig stripe{Qt::black, 0.2, 0.2, Qt::FlatCap};
    const auto config = ringConfig(stripe, 0.5);
    const QList<float> samples(4, 0.0f);
    EXPECT_EQ(stripeIndexes(CircularWaveformRenderer::ringPath(samples, config, 0, 0.5), 4, {100, 50}, 25),
              QList<int>({0, 1, 2, 3}));
}

TEST(WaveformDrawing, RingPointsLieBetweenTheInnerAndOuterCircles) {
    const auto config = ringConfig(Waveform::Filled{Qt::black});
    const QPointF centre(100, 50);
    const double outer = 50; // min(200, 100) * 0.5
    // Silence lies on the inner circle, the loudest sample on the outer one.
    const QList<float> samples{0.0f, 1.0f, 0.5f, 0.0f};
    const QPainterPath ring = CircularWaveformRenderer::ringPath(samples, config, 0, 0.5);
    // The radius is 25 + 25 × (1 - sample): 0 gives 50, 1 gives 25 and 0.5 gives 37.5.
    const double expected[] = {50, 25, 37.5, 50};
    for (int i = 0; i < 4; ++i) {
        // Element 0 is the move to the ring's starting point, so sample i is found at element i +
        // 1.
        const QPointF p = ring.elementAt(i + 1);
        EXPECT_NEAR(std::hypot(p.x() - centre.x(), p.y() - centre.y()), expected[i], 1e-9) << i;
    }
    EXPECT_EQ(QPointF(ring.elementAt(0)), QPointF(125, 50));

    // Relative inner radius 0 starts at the centre; 1 puts every point on the outer circle.
    EXPECT_EQ(QPointF(CircularWaveformRenderer::ringPath(samples, config, 0, 0).elementAt(0)), centre);
    // With both circles at radius 50 the sample values no longer matter. The loop can include
    // element 0, since the starting point lies on that circle as well.
    const QPainterPath full = CircularWaveformRenderer::ringPath(samples, config, 0, 1);
    for (int e = 0; e < full.elementCount(); ++e) {
        const QPointF p = full.elementAt(e);
        EXPECT_NEAR(std::hypot(p.x() - centre.x(), p.y() - centre.y()), outer, 1e-9) << e;
    }
}

TEST(WaveformDrawing, EmptySamplesPaintNothingInAnyStyle) {
    const QList<Waveform::Style> styles{
        Waveform::Filled{Qt::red}, Waveform::Outlined{Qt::red, 2}, Waveform::Gradient{{Qt::red, Qt::blue}},
        Waveform::GradientOutlined{{Qt::red, Qt::blue}, 2}, Waveform::StripeConfig{Qt::red, 2, 1, Qt::RoundCap}};
    for (const auto& style : styles) {
        const auto config = ringConfig(style);
        const QPainterPath ring = CircularWaveformRenderer::ringPath({}, config, 0, 0.5);
        // The move to the starting point may remain without samples, so one element is allowed
        // here, while the linear path has to be completely empty.
        EXPECT_LE(ring.elementCount(), 1);
        EXPECT_TRUE(blank(paint(ring, config))) << style.index();
        EXPECT_TRUE(LinearWaveformRenderer::path({}, config, 0).isEmpty());
        EXPECT_TRUE(blank(paint(LinearWaveformRenderer::path({}, config, 0), config))) << style.index();
    }
}

TEST(WaveformDrawing, GradientRunsFromTheFirstColourAtTheTopToTheLastBelow) {
    auto config = ringConfig(Waveform::Gradient{{QColor(255, 0, 0), QColor(0, 0, 255)}});
    QPainterPath rect;
    rect.addRect(QRectF(0, 0, 200, 100));
    const QImage image = paint(rect, config);
    // The limit is 245 and not 255 because a pixel is coloured for its middle: the first row lies
    // about half a point into a gradient of 100 points and is already slightly mixed.
    EXPECT_GT(qRed(image.pixel(10, 0)), 245);
    EXPECT_GT(qBlue(image.pixel(10, 99)), 245);

    // No colours: the clip is set and nothing is drawn.
    config.style = Waveform::Gradient{{}};
    EXPECT_TRUE(blank(paint(rect, config)));
    // One colour fills the whole path with it.
    config.style = Waveform::Gradient{{QColor(0, 255, 0)}};
    const QImage green = paint(rect, config);
    EXPECT_EQ(green.pixel(100, 0), green.pixel(100, 99));
    EXPECT_GT(qGreen(green.pixel(100, 50)), 245);
}

// Filling or clipping to a path covers only its area, and a straight line has none. The outlined
// styles stroke the path with a pen of some width, so the same line leaves pixels.
TEST(WaveformDrawing, FillStylesLeaveALineWithoutAreaUnmarked) {
    QPainterPath line;
    line.moveTo(10, 10);
    line.lineTo(190, 10);
    EXPECT_TRUE(blank(paint(line, ringConfig(Waveform::Filled{Qt::red}))));
    EXPECT_TRUE(blank(paint(line, ringConfig(Waveform::Gradient{{Qt::red, Qt::blue}}))));
    EXPECT_FALSE(blank(paint(line, ringConfig(Waveform::Outlined{Qt::red, 2}))));
    EXPECT_FALSE(blank(paint(line, ringConfig(Waveform::GradientOutlined{{Qt::red, Qt::blue}, 4}))));
}

TEST(WaveformDrawing, OutlinedGradientLeavesRoundCapsForLaterStrokes) {
    const auto config = ringConfig(Waveform::GradientOutlined{{Qt::red, Qt::blue}, 4});
    // The image is not cleared because only the painter's pen is examined. It has to be declared
    // before the painter, which must be destroyed before the device it paints on.
    QImage image(200, 100, QImage::Format_ARGB32);
    QPainter painter(&image);
    QPainterPath line;
    line.moveTo(10, 10);
    line.lineTo(190, 10);
    WaveformRenderer::applyStyle(painter, line, config);
    // applyStyle() leaves its pen set on the painter, so whatever is stroked next inherits the
    // round caps, the round joins and the width of 4.
    EXPECT_EQ(painter.pen().capStyle(), Qt::RoundCap);
    EXPECT_EQ(painter.pen().joinStyle(), Qt::RoundJoin);
    EXPECT_DOUBLE_EQ(painter.pen().widthF(), 4);
}

TEST(WaveformDrawing, CircleAndRingBuildTheirOwnPaths) {
    const auto config = ringConfig(Waveform::Filled{Qt::black});
    const QList<float> samples{0.0f, 0.0f, 0.0f};
    const CircularWaveformRenderer circle(CircularWaveformRenderer::Circle{});
    const CircularWaveformRenderer ring(CircularWaveformRenderer::Ring{0.5});
    // The first element tells the two apart: the circle starts at the centre, and the ring of 0.5
    // starts 50 × 0.5 = 25 to the right of it.
    EXPECT_EQ(QPointF(circle.path(samples, config, 0).elementAt(0)), QPointF(100, 50));
    EXPECT_EQ(QPointF(ring.path(samples, config, 0).elementAt(0)), QPointF(125, 50));
}

TEST(WaveformDrawing, LinearStripesFollowTheOffsetToo) {
    const Waveform::StripeConfig stripe{Qt::black, 3, 2, Qt::FlatCap};
    auto config = ringConfig(stripe, 2);
    const QList<float> samples(30, 0.0f);
    // Each stripe is a move and a line: three stripes for 30 samples at step 10.
    EXPECT_EQ(LinearWaveformRenderer::path(samples, config, 0).elementCount(), 6);
    EXPECT_EQ(LinearWaveformRenderer::path(samples, config, 5).elementAt(0).x, 2.5); // sample 5 at 5 / scale
}
