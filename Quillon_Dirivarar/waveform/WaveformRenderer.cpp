// SPDX-License-Identifier: GPL-3.0-or-later
#include "waveform/WaveformRenderer.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Waveform::Configuration;

// Clips to the path and fills it with a gradient from the first colour at the
// top (y = 0) to the last at y = height; below it the last colour goes on.
void paintGradient(QPainter& context, const QPainterPath& clip, const QList<QColor>& colors, double height) {
    // The clip is set even when there are no colours, and it stays in the painter after the
    // return, so later painting is limited to this shape.
    context.setClipPath(clip, Qt::IntersectClip);
    if (colors.isEmpty())
        return;
    QLinearGradient gradient(QPointF(0, 0), QPointF(0, height));
    gradient.setSpread(QGradient::PadSpread);
    // A single colour is set at both ends, since the spacing below divides by size - 1, which
    // would be 0 here.
    if (colors.size() == 1) {
        gradient.setColorAt(0, colors.first());
        gradient.setColorAt(1, colors.first());
    } else {
        // The stops are evenly spaced: three colours land at 0, 0.5 and 1.
        for (qsizetype i = 0; i < colors.size(); ++i)
            gradient.setColorAt(double(i) / double(colors.size() - 1), colors.at(i));
    }
    // Nothing above the start line.
    const QRectF bounds = clip.boundingRect();
    // Bounds from -5 to 40 give an area from 0 to 40. A clip wholly above 0 gives an area without
    // height, which is not valid and is skipped.
    const QRectF area(QPointF(bounds.left(), std::max(0.0, bounds.top())),
                      QPointF(bounds.right(), std::max(bounds.bottom(), 0.0)));
    if (area.isValid())
        context.fillRect(area, gradient);
}

// The result points into the style that the configuration hands out, so it must not outlive it;
// null stands for a style without stripes.
const Waveform::StripeConfig* stripesOf(const Configuration& configuration) {
    const auto* striped = std::get_if<Waveform::Striped>(&configuration.style());
    return striped ? &striped->config : nullptr;
}

} // namespace

// The branch follows from the alternative the style holds. The branches that stroke change a copy
// of the painter's current pen, so what they leave alone, such as the miter limit, carries over
// from whoever prepared the painter.
void WaveformRenderer::defaultStyle(QPainter& context, const QPainterPath& source, const Configuration& configuration) {
    QPainterPath path = source;
    // A Qt path starts with odd-even filling, which can leave holes where a shape overlaps itself.
    path.setFillRule(Qt::WindingFill);
    QPen pen = context.pen();
    // One device pixel: at a scale of 2 the pen is 0.5 wide. Styles with a line width of their own
    // replace it below.
    pen.setWidthF(1.0 / configuration.scale());
    context.setPen(pen);
    const double height = configuration.size().height();
    const Waveform::Style& style = configuration.style();

    if (const auto* filled = std::get_if<Waveform::Filled>(&style)) {
        context.setBrush(filled->color);
        context.fillPath(path, filled->color);
    } else if (const auto* outlined = std::get_if<Waveform::Outlined>(&style)) {
        pen.setColor(outlined->color);
        pen.setWidthF(outlined->lineWidth);
        // Only the caps become round here; the joins stay as the pen came in.
        pen.setCapStyle(Qt::RoundCap);
        context.setPen(pen);
        context.strokePath(path, pen);
    } else if (const auto* gradient = std::get_if<Waveform::Gradient>(&style)) {
        paintGradient(context, path, gradient->colors, height);
    } else if (const auto* outlinedGradient = std::get_if<Waveform::GradientOutlined>(&style)) {
        pen.setWidthF(outlinedGradient->lineWidth);
        context.setPen(pen);
        // The outline takes the cap and join the pen holds now; the round
        // ones are set only afterwards, for later strokes.
        QPainterPathStroker stroker(pen);
        // A gradient is painted through a clip, which needs an area, so the line is first turned
        // into the shape it would cover.
        QPainterPath outline = stroker.createStroke(path);
        outline.setFillRule(Qt::WindingFill);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        context.setPen(pen);
        paintGradient(context, outline, outlinedGradient->colors, height);
    } else if (const auto* striped = std::get_if<Waveform::Striped>(&style)) {
        // In the linear waveform a stripe is a bare vertical line, so its thickness and its ends
        // come from this pen alone.
        pen.setWidthF(striped->config.width);
        pen.setCapStyle(striped->config.lineCap);
        pen.setColor(striped->config.color);
        context.setPen(pen);
        context.strokePath(path, pen);
    }
}

// Plain styles give one closed outline, along the top from left to right and back along the
// bottom. A striped style gives a separate vertical line for each sample that carries a stripe.
QPainterPath LinearWaveformRenderer::path(const QList<float>& samples, const Configuration& configuration,
                                          int lastOffset) {
    const double scale = configuration.scale();
    const double middle = configuration.size().height() / 2.0;
    // With a height of 100 and a vertical scaling factor of 0.8 the reach is 40, so a sample of
    // 0.25 stands 30 above and 30 below the middle.
    const double reach = configuration.verticalScalingFactor() * middle;
    // Never lower than one device pixel, so silence still shows as a line.
    const auto amplitude = [&](float sample) { return std::max(1.0 / scale, (1.0 - double(sample)) * reach); };
    // For 200 device pixels at a scale of 2, 150 samples begin at x = 25 and 240 samples at x =
    // -20.
    const qsizetype n = samples.size();
    // The samples end at the right edge: fewer than the device pixels leave
    // room on the left, more start left of 0.
    const double x0 = double(Waveform::devicePixelWidth(configuration) - n) / scale;

    QPainterPath path;
    // The plain outline starts and closes at the middle of the left border, so when samples are
    // few a line runs from there to the first one.
    path.moveTo(0, middle);
    if (const Waveform::StripeConfig* stripe = stripesOf(configuration)) {
        if (n > 0) {
            // Ends the program for a scale whose whole part is 0; without samples the check is not
            // reached.
            if (Waveform::wholePart(scale) == 0)
                qFatal("LinearWaveformRenderer: stripes need a scale of at least 1 (scale %g)", scale);
            // Moves the line's centre right by half a stripe, in whole device pixels, so the
            // stripe begins at its sample: a width of 3 at a scale of 2 gives 3.
            const int halfWidth = Waveform::wholePart(stripe->width * 0.5 * scale);
            for (qsizetype i = 0; i < n; ++i) {
                if (!Waveform::carriesStripe(i, lastOffset, configuration))
                    continue;
                const double x = double(i + halfWidth) / scale + x0;
                const double a = amplitude(samples.at(i));
                path.moveTo(x, middle - a);
                path.lineTo(x, middle + a);
            }
        }
    } else {
        for (qsizetype i = 0; i < n; ++i)
            path.lineTo(double(i) / scale + x0, middle - amplitude(samples.at(i)));
        // The lower edge sits one device pixel right of the upper one.
        for (qsizetype k = n - 1; k >= 0; --k)
            path.lineTo(double(k + 1) / scale + x0, middle + amplitude(samples.at(k)));
    }
    // With stripes this closes only the last one, since each moveTo began a new subpath.
    path.closeSubpath();
    return path;
}

void LinearWaveformRenderer::render(const QList<float>& samples, QPainter& context, const Configuration& configuration,
                                    int lastOffset) const {
    defaultStyle(context, path(samples, configuration, lastOffset), configuration);
}

// Goes once around in sample order, sample i standing at i/n of a full turn: of 8 samples, number
// 2 points along positive y.
QPainterPath CircularWaveformRenderer::path(const QList<float>& samples, const Configuration& configuration,
                                            int lastOffset) const {
    const double width = configuration.size().width();
    const double height = configuration.size().height();
    const QPointF centre(width / 2.0, height / 2.0);
    // The shorter side sets the radius, so the circle fits the area as long as the scaling factor
    // is at most 1.
    const double radius = std::min(width, height) * 0.5 * configuration.verticalScalingFactor();
    const bool striped = stripesOf(configuration) != nullptr;
    const qsizetype n = samples.size();
    const auto direction = [n](qsizetype i) {
        // n is not 0 here, because the direction is asked for only inside loops over the samples.
        const double angle = 2.0 * std::numbers::pi * double(i) / double(n);
        return QPointF(std::cos(angle), std::sin(angle));
    };

    QPainterPath path;
    if (std::holds_alternative<Circle>(m_kind)) {
        // No least amplitude: a silent sample reaches the centre.
        path.moveTo(centre);
        for (qsizetype i = 0; i < n; ++i) {
            // A sample without a stripe pulls the outline back to the centre, so the striped
            // circle stays one connected path of spikes.
            if (striped && !Waveform::carriesStripe(i, lastOffset, configuration))
                path.lineTo(centre);
            else
                path.lineTo(centre + (1.0 - double(samples.at(i))) * radius * direction(i));
        }
    } else {
        // The samples use the band between the two circles: with a radius of 100 and a ratio of
        // 0.5, a sample of 0.4 reaches 50 + 0.6 x 50 = 80.
        const double inner = std::get<Ring>(m_kind).ratio * radius;
        path.moveTo(centre.x() + inner, centre.y());
        for (qsizetype i = 0; i < n; ++i) {
            // A stripe is a line from the previous inner point to the outer point of its own angle.
            if (striped && !Waveform::carriesStripe(i, lastOffset, configuration))
                path.moveTo(centre + inner * direction(i));
            else
                path.lineTo(centre + (inner + (1.0 - double(samples.at(i))) * (radius - inner)) * direction(i));
        }
    }
    path.closeSubpath();
    return path;
}

void CircularWaveformRenderer::render(const QList<float>& samples, QPainter& context,
                                      const Configuration& configuration, int lastOffset) const {
    defaultStyle(context, path(samples, configuration, lastOffset), configuration);
}
