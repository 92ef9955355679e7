// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "waveform/WaveformConfiguration.h"
#include "waveform/WaveformImageDrawer.h"

#include <QList>
#include <QWidget>

#include <memory>

class WaveformRenderer;

// Draws a live, growing sample array (oldest first) through a drawer of its
// own, whose stripe phase lasts from one paint to the next, at the canvas's
// size. Not opaque: what lies under it shows through a clear background.
class WaveformLiveCanvas : public QWidget {
    Q_OBJECT
public:
    // The same value as WaveformView::defaultConfiguration().
    static const Waveform::Configuration& defaultConfiguration();

    explicit WaveformLiveCanvas(QList<float> samples = {},
                                Waveform::Configuration configuration = defaultConfiguration(),
                                std::shared_ptr<const WaveformRenderer> renderer = {},
                                bool shouldDrawSilencePadding = false, QWidget* parent = nullptr);
    ~WaveformLiveCanvas() override;

    const QList<float>& samples() const { return m_samples; }
    void setSamples(QList<float> samples);
    bool shouldDrawSilencePadding() const { return m_drawer.shouldDrawSilencePadding; }
    void setShouldDrawSilencePadding(bool on);
    const WaveformImageDrawer& drawer() const { return m_drawer; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<float> m_samples;
    Waveform::Configuration m_configuration;
    std::shared_ptr<const WaveformRenderer> m_renderer;
    WaveformImageDrawer m_drawer;
};
