// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QSizeF>

#include <functional>
#include <optional>
#include <variant>

// How waveform images are drawn. Samples run from 0 (full scale) to 1 (the
// noise floor or quieter), so every renderer draws 1 - sample as the amplitude.
namespace Waveform {

struct StripeConfig {
    QColor color;
    double width = 1;   // line width of one stripe, points
    double spacing = 1; // gap between stripes, points
    Qt::PenCapStyle lineCap = Qt::FlatCap;
    friend bool operator==(const StripeConfig&, const StripeConfig&) = default;
};

// The styles, one type each: fill the path, stroke it, fill it with a vertical
// gradient, fill its stroked outline with the gradient, or vertical stripes.
struct Filled {
    QColor color;
    friend bool operator==(const Filled&, const Filled&) = default;
};
struct Outlined {
    QColor color;
    double lineWidth = 1;
    friend bool operator==(const Outlined&, const Outlined&) = default;
};
struct Gradient {
    QList<QColor> colors;
    friend bool operator==(const Gradient&, const Gradient&) = default;
};
struct GradientOutlined {
    QList<QColor> colors;
    double lineWidth = 1;
    friend bool operator==(const GradientOutlined&, const GradientOutlined&) = default;
};
struct Striped {
    StripeConfig config;
    friend bool operator==(const Striped&, const Striped&) = default;
};
using Style = std::variant<Filled, Outlined, Gradient, GradientOutlined, Striped>;

// Fades the amplitude towards one or both ends of the samples.
class Damping {
public:
    enum class Sides { left, right, both };
    // Maps the position inside a damped stretch (0 to 1) to an amplitude factor.
    using Easing = std::function<float(float)>;
    static float squared(float x) { return x * x; }

    // The percentage must lie from 0 to 0.5; anything else stops the program.
    explicit Damping(float percentage = 0.125f, Sides sides = Sides::both, Easing easing = squared);
    // A copy with the given fields replaced, under the same rule.
    Damping with(std::optional<float> percentage = {}, std::optional<Sides> sides = {}, Easing easing = {}) const;

    float percentage() const { return m_percentage; }
    Sides sides() const { return m_sides; }
    const Easing& easing() const { return m_easing; }

    // Equal percentages and sides, and easings that agree at one random point
    // from 0 up to the greatest finite float.
    friend bool operator==(const Damping& a, const Damping& b);

private:
    float m_percentage;
    Sides m_sides;
    Easing m_easing;
};

class Configuration {
public:
    // What with() replaces; an absent field keeps its value.
    struct Changes {
        std::optional<QSizeF> size;
        std::optional<QColor> backgroundColor;
        std::optional<Style> style;
        std::optional<Damping> damping;
        std::optional<double> scale;
        std::optional<double> verticalScalingFactor;
        std::optional<bool> shouldAntialias;
    };

    // The vertical scaling factor must be above 0; anything else stops the program.
    Configuration(QSizeF size, QColor backgroundColor, Style style, std::optional<Damping> damping, double scale,
                  double verticalScalingFactor, bool shouldAntialias);
    Configuration with(const Changes& changes) const;

    // Width and height of the drawing area, points.
    QSizeF size() const { return m_size; }
    QColor backgroundColor() const { return m_backgroundColor; }
    const Style& style() const { return m_style; }
    const std::optional<Damping>& damping() const { return m_damping; }
    // Device pixels per point: a file image asks for width x scale samples.
    double scale() const { return m_scale; }
    // The share of the half height (linear) or radius (circular) a full-scale sample reaches.
    double verticalScalingFactor() const { return m_verticalScalingFactor; }
    bool shouldAntialias() const { return m_shouldAntialias; }

    friend bool operator==(const Configuration&, const Configuration&) = default;

private:
    QSizeF m_size;
    QColor m_backgroundColor;
    Style m_style;
    std::optional<Damping> m_damping;
    double m_scale;
    double m_verticalScalingFactor;
    bool m_shouldAntialias;
};

// The whole part of a value (truncated towards 0) as an int, held within the
// int range; 0 for what is not a number.
int wholePart(double value);

// The sample distance between stripes: the whole part of stripe width plus
// spacing times the whole part of the scale; 0 for every other style.
int stripePeriod(const Configuration& configuration);

// Whether the sample at the index carries a stripe at the stripe phase
// lastOffset: index + lastOffset is a multiple of the whole part of the scale
// and of the stripe period. A striped style whose scale is below 1 or whose
// period is 0 stops the program.
bool carriesStripe(qint64 index, int lastOffset, const Configuration& configuration);

// The number of samples one per device pixel of the width: the whole part of
// width x scale. A product that is not a finite number stops the program.
int devicePixelWidth(const Configuration& configuration);

} // namespace Waveform
