// SPDX-License-Identifier: GPL-3.0-or-later
#include "waveform/WaveformRenderer.h"
#include "waveform/WaveformImageDrawer.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Waveform::Configuration;

Configuration config(Waveform::Style style, double scale = 1, QSizeF size = QSizeF(200, 100), double factor = 1) {
    return Configuration(size, Qt::transparent, std::move(style), std::nullopt, scale, factor, false);
}

Waveform::Striped stripes(double width, double spacing, Qt::PenCapStyle cap = Qt::FlatCap) {
    return Waveform::Striped{{Qt::black, width, spacing, cap}};
}

QPointF point(const QPainterPath& path, int element) {
    return path.elementAt(element);
}

// The x of every stripe of a linear path: each stripe is a move and a line.
QList<double> stripeXs(const QPainterPath& path) {
    QList<double> xs;
    for (int e = 0; e < path.elementCount(); ++e)
        if (path.elementAt(e).isMoveTo() && e + 1 < path.elementCount() && path.elementAt(e + 1).isLineTo())
            xs << path.elementAt(e).x;
    return xs;
}

// The sample positions that draw a stripe on a ring: the ends of the lines
// that reach beyond the inner circle, by their angle. (A path drops a move
// that follows a move, so the elements cannot be counted one per sample.)
QList<int> ringStripes(const QPainterPath& path, int samples, const QPointF& centre, double inner) {
    QList<int> lines;
    for (int e = 0; e < path.elementCount(); ++e) {
        const QPainterPath::Element element = path.elementAt(e);
        if (!element.isLineTo() || std::hypot(element.x - centre.x(), element.y - centre.y()) <= inner + 1e-9)
            continue;
        double angle = std::atan2(element.y - centre.y(), element.x - centre.x());
        if (angle < 0)
            angle += 2 * M_PI;
        lines << int(std::lround(angle / (2 * M_PI) * samples)) % samples;
    }
    return lines;
}

QImage paint(const QPainterPath& path, const Configuration& c) {
    QImage image(int(c.size().width()), int(c.size().height()), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    WaveformImageDrawer::prepare(painter, c);
    WaveformRenderer::defaultStyle(painter, path, c);
    return image;
}

bool blank(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

QList<Waveform::Style> everyStyle() {
    return {Waveform::Filled{Qt::red}, Waveform::Outlined{Qt::red, 2}, Waveform::Gradient{{Qt::red, Qt::blue}},
            Waveform::GradientOutlined{{Qt::red, Qt::blue}, 2}, stripes(2, 1, Qt::RoundCap)};
}

} // namespace

TEST(WaveformRenderer, StripePeriodIsTheWholePartsMultiplied) {
    struct Case {
        double scale, width, spacing;
        int period;
    } cases[] = {
        {2, 3, 2, 10},      // the usual case
        {1, 1, 1, 2},       //
        {2.9, 3.7, 0.2, 6}, // whole parts only, each truncated before multiplying
        {0.5, 3, 2, 0},     // a scale below 1 has no stripes
        {2, 0.3, 0.4, 0},   // stripes closer than a point neither
        {0, 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Waveform::stripePeriod(config(stripes(c.width, c.spacing), c.scale)), c.period)
            << c.scale << " " << c.width << " " << c.spacing;
    for (const auto& style : everyStyle()) {
        if (!std::holds_alternative<Waveform::Striped>(style)) {
            EXPECT_EQ(Waveform::stripePeriod(config(style, 2)), 0) << style.index();
        }
    }
}

TEST(WaveformRenderer, LinearEdgesEndAtTheRightEdgeOneDevicePixelApart) {
    const Configuration c = config(Waveform::Filled{Qt::black}, 2, QSizeF(100, 40));
    // 200 samples over 100 points at scale 2: the upper edge from 0 to 99.5,
    // the lower one from 100 back to 0.5.
    const QPainterPath full = LinearWaveformRenderer::path(QList<float>(200, 0.0f), c, 0);
    EXPECT_EQ(point(full, 0), QPointF(0, 20));
    EXPECT_DOUBLE_EQ(point(full, 1).x(), 0);
    EXPECT_DOUBLE_EQ(point(full, 200).x(), 99.5);
    EXPECT_DOUBLE_EQ(point(full, 201).x(), 100);
    EXPECT_DOUBLE_EQ(point(full, 400).x(), 0.5);
    EXPECT_DOUBLE_EQ(point(full, 1).y(), 0);    // full scale reaches the top
    EXPECT_DOUBLE_EQ(point(full, 201).y(), 40); // and the bottom

    // 50 samples are right-aligned: the upper edge starts at 75, after a run
    // along the middle line from the left edge.
    const QPainterPath few = LinearWaveformRenderer::path(QList<float>(50, 0.0f), c, 0);
    EXPECT_EQ(point(few, 0), QPointF(0, 20));
    EXPECT_DOUBLE_EQ(point(few, 1).x(), 75);
    EXPECT_DOUBLE_EQ(point(few, 50).x(), 99.5);

    // More samples than device pixels start left of 0.
    EXPECT_DOUBLE_EQ(point(LinearWaveformRenderer::path(QList<float>(210, 0.0f), c, 0), 1).x(), -5);
}

TEST(WaveformRenderer, SilenceIsABandOfTwoDevicePixelsAndTheFactorLimitsTheReach) {
    const Configuration c = config(Waveform::Filled{Qt::black}, 2, QSizeF(100, 40));
    const QPainterPath silent = LinearWaveformRenderer::path(QList<float>(200, 1.0f), c, 0);
    EXPECT_DOUBLE_EQ(point(silent, 1).y(), 19.5);
    EXPECT_DOUBLE_EQ(point(silent, 201).y(), 20.5);

    const Configuration lower = c.with({.verticalScalingFactor = 0.5});
    const QPainterPath half = LinearWaveformRenderer::path({0.0f, 0.5f}, lower.with({.size = QSizeF(1, 40)}), 0);
    EXPECT_DOUBLE_EQ(point(half, 1).y(), 10); // 20 - 0.5 x 20
    EXPECT_DOUBLE_EQ(point(half, 2).y(), 15); // half the amplitude
}

TEST(WaveformRenderer, StripesStandOnTheirPeriodAndFollowThePhase) {
    // Width 2 and spacing 2 at scale 2: a period of 8 samples, each stripe a
    // vertical line centred at x = i / 2 + 1.
    const Configuration c = config(stripes(2, 2), 2, QSizeF(100, 40));
    const QList<float> samples(200, 0.0f);
    struct Case {
        int lastOffset;
        QList<double> first; // the first three stripes' x
    } cases[] = {{0, {1, 5, 9}}, {3, {3.5, 7.5, 11.5}}, {8, {1, 5, 9}}, {-3, {2.5, 6.5, 10.5}}};
    for (const Case& k : cases) {
        const QList<double> xs = stripeXs(LinearWaveformRenderer::path(samples, c, k.lastOffset));
        ASSERT_EQ(xs.size(), 25) << k.lastOffset;
        EXPECT_EQ(xs.mid(0, 3), k.first) << k.lastOffset;
    }
    const QPainterPath path = LinearWaveformRenderer::path(samples, c, 0);
    EXPECT_EQ(point(path, 0), QPointF(1, 0));
    EXPECT_EQ(point(path, 1), QPointF(1, 40));
}

TEST(WaveformRenderer, StripesWithoutAPeriodOrScaleStopTheProgram) {
    const QList<float> samples(10, 0.0f);
    EXPECT_DEATH(LinearWaveformRenderer::path(samples, config(stripes(0.3, 0.4), 2), 0), "stripe");
    EXPECT_DEATH(LinearWaveformRenderer::path(samples, config(stripes(2, 2), 0.5), 0), "scale");
    const CircularWaveformRenderer ring(CircularWaveformRenderer::Ring{0.5});
    EXPECT_DEATH(ring.path(samples, config(stripes(2, 2), 0.5), 0), "stripe");
    // No samples, no stripe to place: nothing stops.
    EXPECT_EQ(LinearWaveformRenderer::path({}, config(stripes(0.3, 0.4), 2), 0).elementCount(), 1);
}

TEST(WaveformRenderer, StripedRingDrawsAtPhasedPositionsOnly) {
    const Configuration c = config(stripes(3, 2, Qt::RoundCap), 2);
    const CircularWaveformRenderer ring(CircularWaveformRenderer::Ring{0.5});
    const QList<float> samples(30, 0.0f);
    struct Case {
        int offset;
        QList<int> lines;
    } cases[] = {{0, {0, 10, 20}}, {5, {5, 15, 25}}, {-10, {0, 10, 20}}, {10, {0, 10, 20}}, {3, {7, 17, 27}}};
    for (const Case& k : cases)
        EXPECT_EQ(ringStripes(ring.path(samples, c, k.offset), 30, {100, 50}, 25), k.lines) << k.offset;
}

TEST(WaveformRenderer, RingPointsLieBetweenTheInnerAndOuterCircles) {
    const Configuration c = config(Waveform::Filled{Qt::black});
    const QPointF centre(100, 50);
    const double outer = 50; // min(200, 100) x 0.5
    // Silence lies on the inner circle, the loudest sample on the outer one.
    const QList<float> samples{0.0f, 1.0f, 0.5f, 0.0f};
    const QPainterPath ring = CircularWaveformRenderer(CircularWaveformRenderer::Ring{0.5}).path(samples, c, 0);
    const double expected[] = {50, 25, 37.5, 50};
    for (int i = 0; i < 4; ++i) {
        const QPointF p = point(ring, i + 1);
        EXPECT_NEAR(std::hypot(p.x() - centre.x(), p.y() - centre.y()), expected[i], 1e-9) << i;
    }
    EXPECT_EQ(point(ring, 0), QPointF(125, 50));
    // The second sample a quarter turn on, towards positive y.
    EXPECT_NEAR(point(ring, 2).x(), 100, 1e-9);
    EXPECT_NEAR(point(ring, 2).y(), 75, 1e-9);

    // Ratio 0 starts at the centre; 1 puts every point on the outer circle.
    EXPECT_EQ(point(CircularWaveformRenderer(CircularWaveformRenderer::Ring{0}).path(samples, c, 0), 0), centre);
    const QPainterPath full = CircularWaveformRenderer(CircularWaveformRenderer::Ring{1}).path(samples, c, 0);
    for (int e = 0; e < full.elementCount(); ++e) {
        const QPointF p = point(full, e);
        EXPECT_NEAR(std::hypot(p.x() - centre.x(), p.y() - centre.y()), outer, 1e-9) << e;
    }
}

TEST(WaveformRenderer, SilenceIsAnInnerPolygonOnARingAndTheCentreOnACircle) {
    const Configuration c = config(Waveform::Filled{Qt::black}, 2);
    const QList<float> silent(6, 1.0f);
    const QPainterPath ring = CircularWaveformRenderer(CircularWaveformRenderer::Ring{0.5}).path(silent, c, 0);
    ASSERT_GE(ring.elementCount(), 7);
    for (int e = 1; e <= 6; ++e)
        EXPECT_NEAR(std::hypot(point(ring, e).x() - 100, point(ring, e).y() - 50), 25, 1e-9) << e;
    const QPainterPath circle = CircularWaveformRenderer(CircularWaveformRenderer::Circle{}).path(silent, c, 0);
    for (int e = 0; e < circle.elementCount(); ++e)
        EXPECT_EQ(point(circle, e), QPointF(100, 50)) << e;
}

TEST(WaveformRenderer, StripedCircleReturnsToTheCentreBetweenStripes) {
    const Configuration c = config(stripes(1, 1), 1);
    const QPainterPath circle = CircularWaveformRenderer(CircularWaveformRenderer::Circle{}).path({0, 0, 0, 0}, c, 0);
    // Period 2: samples 0 and 2 reach out, 1 and 3 return to the centre.
    EXPECT_EQ(point(circle, 0), QPointF(100, 50));
    EXPECT_NEAR(point(circle, 1).x(), 150, 1e-9);
    EXPECT_EQ(point(circle, 2), QPointF(100, 50));
    EXPECT_NEAR(point(circle, 3).x(), 50, 1e-9);
    EXPECT_EQ(point(circle, 4), QPointF(100, 50));
}

TEST(WaveformRenderer, EmptySamplesPaintNothingInAnyStyle) {
    for (const auto& style : everyStyle()) {
        const Configuration c = config(style, 2);
        const QPainterPath ring = CircularWaveformRenderer(CircularWaveformRenderer::Ring{0.5}).path({}, c, 0);
        EXPECT_LE(ring.elementCount(), 1);
        EXPECT_TRUE(blank(paint(ring, c))) << style.index();
        const QPainterPath linear = LinearWaveformRenderer::path({}, c, 0);
        EXPECT_LE(linear.elementCount(), 1);
        EXPECT_TRUE(blank(paint(linear, c))) << style.index();
    }
}

TEST(WaveformRenderer, GradientRunsFromTheFirstColourAtTheTopToTheLastBelow) {
    QPainterPath rect;
    rect.addRect(QRectF(0, 0, 200, 100));
    const QImage image = paint(rect, config(Waveform::Gradient{{QColor(255, 0, 0), QColor(0, 0, 255)}}));
    EXPECT_GT(qRed(image.pixel(10, 0)), 245);
    EXPECT_GT(qBlue(image.pixel(10, 99)), 245);

    // No colours: the clip is set and nothing is drawn.
    EXPECT_TRUE(blank(paint(rect, config(Waveform::Gradient{{}}))));
    // One colour fills the whole path with it.
    const QImage green = paint(rect, config(Waveform::Gradient{{QColor(0, 255, 0)}}));
    EXPECT_EQ(green.pixel(100, 0), green.pixel(100, 99));
    EXPECT_GT(qGreen(green.pixel(100, 50)), 245);
}

TEST(WaveformRenderer, FillStylesLeaveALineWithoutAreaUnmarked) {
    QPainterPath line;
    line.moveTo(10, 10);
    line.lineTo(190, 10);
    EXPECT_TRUE(blank(paint(line, config(Waveform::Filled{Qt::red}))));
    EXPECT_TRUE(blank(paint(line, config(Waveform::Gradient{{Qt::red, Qt::blue}}))));
    EXPECT_FALSE(blank(paint(line, config(Waveform::Outlined{Qt::red, 2}))));
    EXPECT_FALSE(blank(paint(line, config(Waveform::GradientOutlined{{Qt::red, Qt::blue}, 4}))));
}

TEST(WaveformRenderer, OutlinedGradientTakesTheCapItFindsAndLeavesRoundOnes) {
    const Configuration c = config(Waveform::GradientOutlined{{Qt::red, Qt::blue}, 4});
    QPainterPath line;
    line.moveTo(10, 10);
    line.lineTo(190, 10);
    // A fresh context has butt caps: the outline ends where the line ends.
    const QImage image = paint(line, c);
    EXPECT_NE(qAlpha(image.pixel(188, 10)), 0);
    EXPECT_EQ(qAlpha(image.pixel(192, 10)), 0);
    EXPECT_EQ(qAlpha(image.pixel(8, 10)), 0);

    QImage target(200, 100, QImage::Format_ARGB32);
    QPainter painter(&target);
    WaveformImageDrawer::prepare(painter, c);
    WaveformRenderer::defaultStyle(painter, line, c);
    EXPECT_EQ(painter.pen().capStyle(), Qt::RoundCap);
    EXPECT_EQ(painter.pen().joinStyle(), Qt::RoundJoin);
    EXPECT_DOUBLE_EQ(painter.pen().widthF(), 4);
}

TEST(WaveformRenderer, StripedStyleStrokesWithTheStripeSettings) {
    const Configuration c = config(Waveform::Striped{{QColor(0, 200, 0), 2, 2, Qt::SquareCap}}, 1);
    QImage target(200, 100, QImage::Format_ARGB32);
    target.fill(Qt::transparent);
    QPainter painter(&target);
    WaveformImageDrawer::prepare(painter, c);
    LinearWaveformRenderer().render(QList<float>(200, 0.0f), painter, c, 0);
    EXPECT_EQ(painter.pen().capStyle(), Qt::SquareCap);
    EXPECT_DOUBLE_EQ(painter.pen().widthF(), 2);
    painter.end();
    // Period 4, stripes 2 wide centred at x = i + 1: 0 to 2 and 4 to 6.
    EXPECT_GT(qGreen(target.pixel(1, 50)), 150);
    EXPECT_EQ(qAlpha(target.pixel(3, 50)), 0);
    EXPECT_GT(qGreen(target.pixel(5, 50)), 150);
}

TEST(WaveformRenderer, CircleAndRingBuildTheirOwnPaths) {
    const Configuration c = config(Waveform::Filled{Qt::black});
    const QList<float> samples{0.0f, 0.0f, 0.0f};
    const CircularWaveformRenderer circle(CircularWaveformRenderer::Circle{});
    const CircularWaveformRenderer ring(CircularWaveformRenderer::Ring{0.5});
    EXPECT_EQ(point(circle.path(samples, c, 0), 0), QPointF(100, 50));
    EXPECT_EQ(point(ring.path(samples, c, 0), 0), QPointF(125, 50));
}
