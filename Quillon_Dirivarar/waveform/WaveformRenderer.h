// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "waveform/WaveformConfiguration.h"

#include <QList>
#include <QPainterPath>

class QPainter;

// Turns samples into a path and paints it into a painter in the
// configuration's style. A renderer keeps no state: one may draw on any
// thread, and several threads may share one.
class WaveformRenderer {
public:
    virtual ~WaveformRenderer() = default;

    // Builds the path of the samples, adds it to the painter and paints it.
    // lastOffset is the stripe phase: 0 for still images, kept by the drawer
    // while it draws live.
    virtual void render(const QList<float>& samples, QPainter& context, const Waveform::Configuration& configuration,
                        int lastOffset) const = 0;

    // Paints the path by the configuration's style. The pen, clip and line
    // settings the style made stay in the painter, as a drawing context keeps
    // its state; an outline is made with the cap and join the pen holds at
    // that moment. A gradient without colours paints nothing.
    static void defaultStyle(QPainter& context, const QPainterPath& path, const Waveform::Configuration& configuration);
};

// A horizontal waveform mirrored about the middle line, its samples ending at
// the right edge.
class LinearWaveformRenderer : public WaveformRenderer {
public:
    static QPainterPath path(const QList<float>& samples, const Waveform::Configuration& configuration, int lastOffset);
    void render(const QList<float>& samples, QPainter& context, const Waveform::Configuration& configuration,
                int lastOffset) const override;
};

// A radial waveform: from the centre (circle) or from an inner circle (ring),
// the first sample on the positive x axis, turning towards positive y.
class CircularWaveformRenderer : public WaveformRenderer {
public:
    struct Circle {};
    struct Ring {
        double ratio = 0.5; // inner radius over outer radius
    };
    using Kind = std::variant<Circle, Ring>;

    explicit CircularWaveformRenderer(Kind kind) : m_kind(kind) {}
    const Kind& kind() const { return m_kind; }

    QPainterPath path(const QList<float>& samples, const Waveform::Configuration& configuration, int lastOffset) const;
    void render(const QList<float>& samples, QPainter& context, const Waveform::Configuration& configuration,
                int lastOffset) const override;

private:
    Kind m_kind;
};
