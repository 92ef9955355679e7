// SPDX-License-Identifier: GPL-3.0-or-later
#include "waveform/WaveformConfiguration.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Waveform {

// Checks the drawing settings when they are built and turns them into whole pixel and stripe
// distances. Both with() methods build their copy through the checking constructor, so a changed
// copy meets the same rules as a fresh one. The free functions below reduce sizes through
// wholePart; carriesStripe relies on stripePeriod, whose 0 for an unstriped style stops the
// program there.
Damping::Damping(float percentage, Sides sides, Easing easing)
    : m_percentage(percentage), m_sides(sides), m_easing(std::move(easing)) {
    // A damped stretch longer than half the samples would overlap the other side's.
    if (!(percentage >= 0.0f && percentage <= 0.5f))
        qFatal("Waveform::Damping: the percentage %g lies outside 0 to 0.5", double(percentage));
    // An empty std::function throws when called, so it is replaced here and operator== can call
    // the curve without a test.
    if (!m_easing)
        m_easing = squared;
}

Damping Damping::with(std::optional<float> percentage, std::optional<Sides> sides, Easing easing) const {
    // An empty easing stands for keeping the present one.
    return Damping(percentage.value_or(m_percentage), sides.value_or(m_sides), easing ? std::move(easing) : m_easing);
}

bool operator==(const Damping& a, const Damping& b) {
    if (a.m_percentage != b.m_percentage || a.m_sides != b.m_sides)
        return false;
    // Two std::function targets cannot be compared directly, so the curves are judged by their
    // results.
    const float x = float(QRandomGenerator::global()->bounded(double(std::numeric_limits<float>::max())));
    return a.m_easing(x) == b.m_easing(x);
}

Configuration::Configuration(QSizeF size, QColor backgroundColor, Style style, std::optional<Damping> damping,
                             double scale, double verticalScalingFactor, bool shouldAntialias)
    : m_size(size), m_backgroundColor(backgroundColor), m_style(std::move(style)), m_damping(std::move(damping)),
      m_scale(scale), m_verticalScalingFactor(verticalScalingFactor), m_shouldAntialias(shouldAntialias) {
    // Written as a negation so that NaN, which fails the comparison, stops the program too.
    if (!(verticalScalingFactor > 0))
        qFatal("Waveform::Configuration: the vertical scaling factor %g is not above 0", verticalScalingFactor);
}

Configuration Configuration::with(const Changes& changes) const {
    // An absent damping keeps the present one, so a copy can replace the damping but not remove
    // it.
    return Configuration(changes.size.value_or(m_size), changes.backgroundColor.value_or(m_backgroundColor),
                         changes.style.value_or(m_style), changes.damping ? changes.damping : m_damping,
                         changes.scale.value_or(m_scale),
                         changes.verticalScalingFactor.value_or(m_verticalScalingFactor),
                         changes.shouldAntialias.value_or(m_shouldAntialias));
}

int wholePart(double value) {
    if (std::isnan(value))
        return 0;
    const double whole = std::trunc(value);
    // The limits are tested before the cast, because converting a double outside the int range is
    // undefined; infinities end here too.
    if (whole >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (whole <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(whole);
}

int stripePeriod(const Configuration& configuration) {
    const auto* striped = std::get_if<Striped>(&configuration.style());
    if (!striped)
        return 0;
    // Both factors are cut before multiplying: width 1.5, spacing 1.7 and scale 2.9 give 3 x 2 =
    // 6. The 64-bit product cannot overflow.
    const qint64 period =
        qint64(wholePart(striped->config.width + striped->config.spacing)) * qint64(wholePart(configuration.scale()));
    return int(std::clamp<qint64>(period, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool carriesStripe(qint64 index, int lastOffset, const Configuration& configuration) {
    const int scale = wholePart(configuration.scale());
    const int period = stripePeriod(configuration);
    // Must come before the remainders below, which are undefined for a divisor of 0.
    if (scale < 1 || period < 1)
        qFatal("Waveform: a striped style needs a scale of at least 1 and a stripe period above 0 "
               "(scale %g, period %d)",
               configuration.scale(), period);
    // With scale 2, period 6 and lastOffset 4, the indexes 2, 8 and 14 carry stripes.
    const qint64 k = index + lastOffset;
    return k % scale == 0 && k % period == 0;
}

int devicePixelWidth(const Configuration& configuration) {
    const double pixels = configuration.size().width() * configuration.scale();
    // wholePart would turn NaN into 0 and infinity into the greatest int, hiding the bad size.
    if (!std::isfinite(pixels))
        qFatal("Waveform: width %g times scale %g is not a finite number", configuration.size().width(),
               configuration.scale());
    return wholePart(pixels);
}

} // namespace Waveform
