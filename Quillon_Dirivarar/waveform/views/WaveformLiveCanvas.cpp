// SPDX-License-Identifier: GPL-3.0-or-later
#include "waveform/views/WaveformLiveCanvas.h"

#include "waveform/WaveformRenderer.h"
#include "waveform/views/WaveformView.h"

#include <QPainter>

// Hands its samples to a member drawer on each paint, so state the drawer keeps carries over
// between paints. The setters store the new value and ask for a repaint, and nothing is drawn
// outside `paintEvent`. A null renderer is replaced at construction, so painting can dereference
// it unchecked.
const Waveform::Configuration& WaveformLiveCanvas::defaultConfiguration() {
    return WaveformView::defaultConfiguration();
}

WaveformLiveCanvas::WaveformLiveCanvas(QList<float> samples, Waveform::Configuration configuration,
                                       std::shared_ptr<const WaveformRenderer> renderer, bool shouldDrawSilencePadding,
                                       QWidget* parent)
    : QWidget(parent), m_samples(std::move(samples)), m_configuration(std::move(configuration)),
      m_renderer(renderer ? std::move(renderer) : std::make_shared<LinearWaveformRenderer>()) {
    setObjectName(QStringLiteral("WaveformLiveCanvas"));
    m_drawer.shouldDrawSilencePadding = shouldDrawSilencePadding;
}

WaveformLiveCanvas::~WaveformLiveCanvas() = default;

void WaveformLiveCanvas::setSamples(QList<float> samples) {
    m_samples = std::move(samples);
    update();
}

void WaveformLiveCanvas::setShouldDrawSilencePadding(bool on) {
    // An unchanged value costs no repaint; `setSamples` has no such test and repaints on each
    // call.
    if (m_drawer.shouldDrawSilencePadding == on)
        return;
    m_drawer.shouldDrawSilencePadding = on;
    update();
}

void WaveformLiveCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The stored configuration keeps its own size; this paint gets a copy with the widget's
    // current one.
    m_drawer.draw(m_samples, painter, m_configuration.with({.size = QSizeF(size())}), *m_renderer);
}
