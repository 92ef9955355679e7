// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorwin/bars/WaveformDrawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

namespace Waveform {

// Turns levels into a drawn waveform in three stages. Levels are first reduced to one inverted
// sample per bucket, 0 for the loudest and 1 for silence. The linear or circular renderer then
// builds a path from such samples, turning the inversion back, and applyStyle fills or strokes
// that path. With the stripe style the path itself leaves out the positions between stripes, which
// are judged from the sample index plus stripeOffset. Drawing leaves its pen, and for gradients
// its clip, set on the painter, so a caller that draws on must save and restore it.
QList<float> peakSamples(const QList<float>& values, int buckets) {
    QList<float> samples;
    if (values.isEmpty() || buckets <= 0)
        return samples;
    // The lower bound keeps the division below defined when all values are 0; each sample then
    // becomes 1, which is silence.
    const float loudest = std::max(*std::max_element(values.begin(), values.end()), 1e-6f);
    samples.reserve(buckets);
    // The share may be a fraction: 10 values in 4 buckets give 2.5, and the buckets take values
    // 0-1, 2-4, 5-6 and 7-9, so none is lost or counted twice.
    const double share = double(values.size()) / double(buckets);
    for (int b = 0; b < buckets; ++b) {
        const qsizetype from = qsizetype(b * share);
        // Each bucket covers at least one value. With 2 values in 4 buckets the share is 0.5 and
        // each value fills two buckets.
        const qsizetype to = std::max(from + 1, qsizetype((b + 1) * share));
        float peak = 0;
        for (qsizetype i = from; i < std::min(to, values.size()); ++i)
            peak = std::max(peak, values.at(i));
        samples.append(1.0f - std::clamp(peak / loudest, 0.0f, 1.0f));
    }
    return samples;
}

namespace {
// Cuts off the fraction and never goes below 1: 2.7 gives 2 and 0.3 gives 1. A value that is not a
// number fails the comparison and gives 1 too. The upper bound keeps the conversion to int in
// range.
int wholeAtLeastOne(double value) {
    const double whole = std::trunc(value);
    return whole >= 1 ? int(std::min(whole, 1e6)) : 1;
}
} // namespace

// The distance between stripes, counted in samples: scale 2, width 3 and spacing 1.5 give 2 * 4 =
// 8. The sum of width and spacing is cut to a whole number, not each part.
int stripeStep(const Configuration& configuration, const StripeConfig& stripe) {
    return wholeAtLeastOne(configuration.scale) * wholeAtLeastOne(stripe.width + stripe.spacing);
}

// Here k is a sample index with the stripe offset added. With a step of 8 the positions -8, 0 and
// 8 all carry a stripe, so negative offsets work as well.
bool isStripePosition(qint64 k, const Configuration& configuration, const StripeConfig& stripe) {
    return k % wholeAtLeastOne(configuration.scale) == 0 && k % stripeStep(configuration, stripe) == 0;
}

} // namespace Waveform

namespace {
constexpr double twoPi = 6.283185307179586;

void fillGradient(QPainter& painter, const QPainterPath& clip, const QList<QColor>& colors, double height) {
    // The clip narrows the one already set and stays on the painter after the call, even when
    // there are no colours to draw.
    painter.setClipPath(clip, Qt::IntersectClip);
    if (colors.isEmpty())
        return;
    // The gradient spans the configured height and not the path's own bounds, so a given height
    // has the same colour in loud and quiet parts.
    QLinearGradient gradient(QPointF(0, 0), QPointF(0, height));
    gradient.setSpread(QGradient::PadSpread);
    // A single colour is set at both ends, because the spacing below would divide by zero. Three
    // colours land at 0, 0.5 and 1.
    if (colors.size() == 1) {
        gradient.setColorAt(0, colors.first());
        gradient.setColorAt(1, colors.first());
    } else {
        for (int i = 0; i < colors.size(); ++i)
            gradient.setColorAt(double(i) / double(colors.size() - 1), colors.at(i));
    }
    // Nothing before the start line; the end colour goes on past the end line.
    const QRectF bounds = clip.boundingRect();
    const QRectF area(QPointF(bounds.left(), 0), QPointF(bounds.right(), std::max(bounds.bottom(), height)));
    // An empty path gives an area without width, which is not valid, and nothing is painted.
    if (area.isValid())
        painter.fillRect(area, gradient);
}
} // namespace

void WaveformRenderer::applyStyle(QPainter& painter, const QPainterPath& source,
                                  const Waveform::Configuration& configuration) {
    QPainterPath path = source;
    // With the default odd-even rule, areas that the path covers twice would stay empty.
    path.setFillRule(Qt::WindingFill);
    QPen pen = painter.pen();
    // The starting width is one device pixel, for example 0.5 at scale 2. The styles that stroke
    // replace it with their own.
    pen.setWidthF(configuration.scale > 0 ? 1.0 / configuration.scale : 1.0);
    painter.setPen(pen);
    const double height = configuration.size.height();

    if (const auto* filled = std::get_if<Waveform::Filled>(&configuration.style)) {
        painter.fillPath(path, filled->color);
    } else if (const auto* outlined = std::get_if<Waveform::Outlined>(&configuration.style)) {
        pen.setColor(outlined->color);
        pen.setWidthF(outlined->lineWidth);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.strokePath(path, pen);
    } else if (const auto* gradient = std::get_if<Waveform::Gradient>(&configuration.style)) {
        fillGradient(painter, path, gradient->colors, height);
    } else if (const auto* outlinedGradient = std::get_if<Waveform::GradientOutlined>(&configuration.style)) {
        // The outline takes the plain butt caps and miter joins; the round
        // ones set afterwards stay for later strokes.
        QPainterPathStroker stroker;
        stroker.setWidth(outlinedGradient->lineWidth);
        stroker.setCapStyle(Qt::FlatCap);
        stroker.setJoinStyle(Qt::MiterJoin);
        // The stroke is turned into an area first, so that the gradient can be clipped to it just
        // like a filled shape.
        QPainterPath outline = stroker.createStroke(path);
        outline.setFillRule(Qt::WindingFill);
        pen.setWidthF(outlinedGradient->lineWidth);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        fillGradient(painter, outline, outlinedGradient->colors, height);
    } else if (const auto* stripe = std::get_if<Waveform::StripeConfig>(&configuration.style)) {
        pen.setWidthF(stripe->width);
        pen.setCapStyle(stripe->lineCap);
        pen.setColor(stripe->color);
        painter.setPen(pen);
        painter.strokePath(path, pen);
    }
}

QPainterPath LinearWaveformRenderer::path(const QList<float>& samples, const Waveform::Configuration& configuration,
                                          qint64 stripeOffset) {
    QPainterPath path;
    if (samples.isEmpty())
        return path;
    // There is one sample per device pixel, so 200 samples at scale 2 cover a width of 100.
    const double scale = configuration.scale > 0 ? configuration.scale : 1.0;
    const double middle = configuration.size.height() / 2.0;
    const double reach = middle * configuration.verticalScalingFactor;
    const auto* stripe = std::get_if<Waveform::StripeConfig>(&configuration.style);
    if (stripe) {
        for (qsizetype i = 0; i < samples.size(); ++i) {
            // The offset decides which samples carry a stripe but does not move x. With a step of
            // 8 and an offset of 3, stripes stand at samples 5 and 13.
            if (!Waveform::isStripePosition(i + stripeOffset, configuration, *stripe))
                continue;
            const double x = double(i) / scale;
            // With height 100 and a scaling factor of 0.8 the reach is 40; a sample of 0.25 gives
            // an amplitude of 30 and a stripe from 20 to 80.
            const double amplitude = (1.0 - double(std::clamp(samples.at(i), 0.0f, 1.0f))) * reach;
            path.moveTo(x, middle - amplitude);
            path.lineTo(x, middle + amplitude);
        }
        return path;
    }
    // The other styles need one closed outline. It starts on the middle line and follows the upper
    // edge from left to right.
    path.moveTo(0, middle);
    for (qsizetype i = 0; i < samples.size(); ++i) {
        const double amplitude = (1.0 - double(std::clamp(samples.at(i), 0.0f, 1.0f))) * reach;
        path.lineTo(double(i) / scale, middle - amplitude);
    }
    // The lower edge runs backwards, so the outline goes around the shape instead of crossing it.
    for (qsizetype i = samples.size() - 1; i >= 0; --i) {
        const double amplitude = (1.0 - double(std::clamp(samples.at(i), 0.0f, 1.0f))) * reach;
        path.lineTo(double(i) / scale, middle + amplitude);
    }
    path.closeSubpath();
    return path;
}

void LinearWaveformRenderer::render(const QList<float>& samples, QPainter& painter,
                                    const Waveform::Configuration& configuration, qint64 stripeOffset) const {
    applyStyle(painter, path(samples, configuration, stripeOffset), configuration);
}

QPainterPath CircularWaveformRenderer::ringPath(const QList<float>& samples,
                                                const Waveform::Configuration& configuration, qint64 stripeOffset,
                                                double relativeInnerRadius) {
    const double width = configuration.size.width();
    const double height = configuration.size.height();
    // Half the shorter side is the radius, so at a scaling factor of 1 the ring fits into the
    // size.
    const double outer = std::min(width, height) * 0.5 * configuration.verticalScalingFactor;
    const double inner = relativeInnerRadius * outer;
    const QPointF centre(width * 0.5, height * 0.5);
    const auto* stripe = std::get_if<Waveform::StripeConfig>(&configuration.style);

    QPainterPath path;
    path.moveTo(centre.x() + inner, centre.y());
    const double n = double(samples.size());
    for (qsizetype i = 0; i < samples.size(); ++i) {
        // The samples share one full turn evenly: four of them stand at 0, 90, 180 and 270
        // degrees, clockwise because y grows downwards. Without samples the loop does not run, so
        // n is never a zero divisor.
        const double angle = double(i) / n * twoPi;
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        // A sample of 1 lies on the inner circle and 0 on the outer one. With radii 20 and 50, a
        // sample of 0.25 gives 42.5. Samples are not clamped here, so they must already lie
        // between 0 and 1.
        const double distance = inner + (1.0 - double(samples.at(i))) * (outer - inner);
        const QPointF point(centre.x() + c * distance, centre.y() + s * distance);
        // Without stripes the points join into one outline. With stripes, each position in between
        // moves the start back to the inner circle, so the next stripe is a line of its own that
        // begins at the angle of the sample before it.
        if (!stripe || Waveform::isStripePosition(i + stripeOffset, configuration, *stripe))
            path.lineTo(point);
        else
            path.moveTo(centre.x() + c * inner, centre.y() + s * inner);
    }
    path.closeSubpath();
    return path;
}

QPainterPath CircularWaveformRenderer::circlePath(const QList<float>& samples,
                                                  const Waveform::Configuration& configuration, qint64 stripeOffset) {
    // A circle is a ring whose inner circle has shrunk to the centre.
    return ringPath(samples, configuration, stripeOffset, 0.0);
}

QPainterPath CircularWaveformRenderer::path(const QList<float>& samples, const Waveform::Configuration& configuration,
                                            qint64 stripeOffset) const {
    // Any kind other than a ring is drawn as a circle.
    if (const auto* ring = std::get_if<Ring>(&m_kind))
        return ringPath(samples, configuration, stripeOffset, ring->relativeInnerRadius);
    return circlePath(samples, configuration, stripeOffset);
}

void CircularWaveformRenderer::render(const QList<float>& samples, QPainter& painter,
                                      const Waveform::Configuration& configuration, qint64 stripeOffset) const {
    applyStyle(painter, path(samples, configuration, stripeOffset), configuration);
}
