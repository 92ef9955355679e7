// SPDX-License-Identifier: GPL-3.0-or-later
#include "waveform/WaveformImageDrawer.h"

#include "texts/Texts.h"
#include "waveform/WaveformAnalyzer.h"
#include "waveform/WaveformRenderer.h"
#include "waveform/WaveformTrace.h"

#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// A float in its shortest form, always with a fractional part (100 as "100.0").
QString floatText(double value) {
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (std::isfinite(value) && !text.contains(u'.') && !text.contains(u'e'))
        text += QStringLiteral(".0");
    return text;
}

} // namespace

DomainError WaveformImageDrawer::generationError() {
    return DomainError(kErrorDomain, 0, Texts::textTheWaveformImageCouldNotBeDrawn());
}

QImage WaveformImageDrawer::waveformImage(const QString& audioPath, const Waveform::Configuration& configuration,
                                          const WaveformRenderer& renderer, const CancelToken& cancel) const {
    const std::unique_ptr<WaveformAnalyzer> analyzer = WaveformAnalyzer::open(audioPath, cancel);
    if (!analyzer)
        throw generationError();
    QList<float> samples;
    try {
        samples = analyzer->samples(Waveform::devicePixelWidth(configuration));
    } catch (const DomainError&) {
        throw generationError();
    }
    const std::optional<QImage> image = waveformImage(samples, configuration, renderer);
    if (!image)
        throw generationError();
    return *image;
}

std::optional<QImage> WaveformImageDrawer::waveformImage(const QList<float>& samples,
                                                         const Waveform::Configuration& configuration,
                                                         const WaveformRenderer& renderer) const {
    const qsizetype n = samples.size();
    if (n == 0 || n != Waveform::devicePixelWidth(configuration)) {
        qCWarning(waveformTrace).noquote().nospace()
            << "ERROR: samples: " << n << " != " << floatText(configuration.size().width()) << " * "
            << floatText(configuration.scale());
        return std::nullopt;
    }
    const QList<float> drawn = configuration.damping() ? damped(samples, *configuration.damping()) : samples;
    const double scale = configuration.scale();
    QImage image(int(std::ceil(configuration.size().width() * scale)),
                 int(std::ceil(configuration.size().height() * scale)), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image; // no height: an image that draws nothing
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter context(&image);
    prepare(context, configuration);
    renderer.render(drawn, context, configuration, m_lastOffset);
    context.end();
    return image;
}

void WaveformImageDrawer::draw(const QList<float>& samples, QPainter& context,
                               const Waveform::Configuration& configuration, const WaveformRenderer& renderer) {
    if (samples.isEmpty() && !shouldDrawSilencePadding)
        return;
    const qsizetype n = samples.size();
    const qsizetype shown = Waveform::devicePixelWidth(configuration);

    qsizetype fresh = n - m_lastSampleCount;
    // A shorter array than the last one is a new start of the live source.
    if (n < m_lastSampleCount || m_lastSampleCount == 0) {
        m_lastOffset = 0;
        fresh = n;
    }
    m_lastSampleCount = n;

    if (std::holds_alternative<Waveform::Striped>(configuration.style())) {
        const int period = Waveform::stripePeriod(configuration);
        if (period < 1)
            qFatal("WaveformImageDrawer: a striped style needs a stripe period above 0");
        // The window slides left by the samples that push it, and the phase
        // with it, so every stripe stays on the sample it started on.
        if (shouldDrawSilencePadding)
            m_lastOffset = int((m_lastOffset + fresh) % period);
        else if (n >= shown)
            m_lastOffset = int((m_lastOffset + std::min(fresh, n - shown)) % period);
    }

    QList<float> values = n > shown ? samples.mid(n - std::max<qsizetype>(shown, 0)) : samples;
    if (configuration.damping())
        values = damped(std::move(values), *configuration.damping());
    if (shouldDrawSilencePadding && values.size() < shown)
        values = QList<float>(shown - values.size(), 1.0f) + values; // padding is never damped

    prepare(context, configuration);
    renderer.render(values, context, configuration, m_lastOffset);
}

QList<float> WaveformImageDrawer::damped(QList<float> samples, const Waveform::Damping& damping) {
    const float p = damping.percentage();
    if (p == 0.0f)
        return samples;
    const float n = float(samples.size());
    const float d = n * p;                 // the length of a damped stretch
    const float g = (1.0f / p - 1.0f) * d; // n x (1 - p): where the right stretch begins
    const bool left = damping.sides() != Waveform::Damping::Sides::right;
    const bool right = damping.sides() != Waveform::Damping::Sides::left;
    for (qsizetype i = 0; i < samples.size(); ++i) {
        const float f = float(i);
        float factor = 1.0f;
        if (left && f < d)
            factor = damping.easing()(f / d);
        else if (right && f > g)
            factor = damping.easing()(1.0f - (f - g) / d);
        samples[i] = 1.0f - (1.0f - samples[i]) * factor;
    }
    return samples;
}

void WaveformImageDrawer::prepare(QPainter& context, const Waveform::Configuration& configuration) {
    // A miter past its limit becomes a bevel, as in a drawing context (Qt's
    // plain miter join would instead cut it at the limit, so a closed stripe
    // that turns back on itself would grow spikes at both ends).
    QPen pen(Qt::black, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::SvgMiterJoin);
    pen.setMiterLimit(10);
    context.setPen(pen);
    context.setRenderHint(QPainter::Antialiasing, configuration.shouldAntialias());
    context.setOpacity(1.0);
    context.fillRect(QRectF(QPointF(0, 0), configuration.size()), configuration.backgroundColor());
}
