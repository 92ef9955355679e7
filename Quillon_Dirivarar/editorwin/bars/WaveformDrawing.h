// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QSizeF>

#include <optional>
#include <variant>

class QPainter;

// How waveform images are drawn: the drawing settings, the styles and the
// renderers that turn amplitude samples into a path and paint it. Samples run
// from 1 (silence) to 0 (the loudest level); a renderer draws 1 - sample as
// the amplitude.
namespace Waveform {

struct Filled {
    QColor color;
};
struct Outlined {
    QColor color;
    double lineWidth = 1;
};
struct Gradient {
    QList<QColor> colors;
};
struct GradientOutlined {
    QList<QColor> colors;
    double lineWidth = 1;
};
struct StripeConfig {
    QColor color;
    double width = 1;   // stroke width of one stripe
    double spacing = 1; // gap after a stripe
    Qt::PenCapStyle lineCap = Qt::FlatCap;
};
using Style = std::variant<Filled, Outlined, Gradient, GradientOutlined, StripeConfig>;

struct Configuration {
    QSizeF size;
    Style style = Filled{Qt::gray};
    double scale = 1; // pixels per point
    double verticalScalingFactor = 0.95;
};

// The sample distance between two stripes: the whole part of the scale times
// the whole part of width + spacing. A factor whose whole part is 0 counts as
// 1, so stripes closer than a pixel draw every sample instead of dividing by 0.
int stripeStep(const Configuration& configuration, const StripeConfig& stripe);
// Whether the sample at position k (index plus stripe offset) draws a stripe.
bool isStripePosition(qint64 k, const Configuration& configuration, const StripeConfig& stripe);

// Energy values (0 to 1) folded to `buckets` peaks (the loudest of each
// share), as samples of a drawing: 1 for silence, 0 for the loudest value.
QList<float> peakSamples(const QList<float>& values, int buckets);

} // namespace Waveform

// A painter of waveform paths. The painter's state that the style sets (pen,
// clip) is left in place for the caller, as a drawing context's is.
class WaveformRenderer {
public:
    virtual ~WaveformRenderer() = default;
    // Builds the path of the samples and paints it in the configuration's style.
    virtual void render(const QList<float>& samples, QPainter& painter, const Waveform::Configuration& configuration,
                        qint64 stripeOffset) const = 0;

    // Paints a path in the configuration's style. A gradient without colours
    // paints nothing; with one colour it is that colour throughout.
    static void applyStyle(QPainter& painter, const QPainterPath& path, const Waveform::Configuration& configuration);
};

// Bars mirrored around the middle line, one per sample, left to right.
class LinearWaveformRenderer : public WaveformRenderer {
public:
    static QPainterPath path(const QList<float>& samples, const Waveform::Configuration& configuration,
                             qint64 stripeOffset);
    void render(const QList<float>& samples, QPainter& painter, const Waveform::Configuration& configuration,
                qint64 stripeOffset) const override;
};

// Samples laid around a circle (from the centre) or a ring (from an inner circle).
class CircularWaveformRenderer : public WaveformRenderer {
public:
    struct Circle {};
    struct Ring {
        double relativeInnerRadius = 0.5; // inner radius as a fraction of the outer one
    };
    using Kind = std::variant<Circle, Ring>;

    explicit CircularWaveformRenderer(Kind kind) : m_kind(kind) {}
    const Kind& kind() const { return m_kind; }

    static QPainterPath ringPath(const QList<float>& samples, const Waveform::Configuration& configuration,
                                 qint64 stripeOffset, double relativeInnerRadius);
    static QPainterPath circlePath(const QList<float>& samples, const Waveform::Configuration& configuration,
                                   qint64 stripeOffset);
    // The path of this renderer's kind.
    QPainterPath path(const QList<float>& samples, const Waveform::Configuration& configuration,
                      qint64 stripeOffset) const;
    void render(const QList<float>& samples, QPainter& painter, const Waveform::Configuration& configuration,
                qint64 stripeOffset) const override;

private:
    Kind m_kind;
};
