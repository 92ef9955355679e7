// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/CancelToken.h"
#include "velkkit/DomainError.h"
#include "waveform/WaveformConfiguration.h"

#include <QImage>
#include <QList>
#include <QString>

#include <optional>

class QPainter;
class WaveformRenderer;

// Turns audio into waveform pictures: the image of a whole audio file (read
// by a WaveformAnalyzer, one sample per device pixel of the width), the image
// of given samples, and the live drawing of a growing sample array, which
// keeps the stripes of a striped style on their samples as the array scrolls.
//
// The images are QImages of the configuration's size times its scale, with
// that scale as their device pixel ratio, drawn at once. The file and sample
// images leave the drawer's counters alone and may be made on any thread;
// live drawing changes them, so one painter at a time draws live with a drawer.
class WaveformImageDrawer {
public:
    static inline const QString kErrorDomain = QStringLiteral("WaveformImageDrawer.GenerationError");
    // The one failure of an image request.
    static DomainError generationError();

    // The image of the file's first audio stream. Throws generationError()
    // when the file cannot be opened or has no audio, when width x scale is
    // below 1, when the analysis fails (a damaged file, a cancel) and when
    // the image cannot be made.
    QImage waveformImage(const QString& audioPath, const Waveform::Configuration& configuration,
                         const WaveformRenderer& renderer, const CancelToken& cancel = {}) const;

    // The image of the samples, damped as configured; nothing (after an
    // "ERROR: samples: " line) when there are none or their number is not
    // the whole part of width x scale.
    std::optional<QImage> waveformImage(const QList<float>& samples, const Waveform::Configuration& configuration,
                                        const WaveformRenderer& renderer) const;

    // Draws the newest samples of a growing array into the painter: the last
    // width x scale of them, damped, right-aligned or with silence in front
    // when the padding is on, with the stripe phase carried over from the
    // previous draw. An empty array without padding draws nothing.
    void draw(const QList<float>& samples, QPainter& context, const Waveform::Configuration& configuration,
              const WaveformRenderer& renderer);

    bool shouldDrawSilencePadding = false;
    // The stripe phase and the array length of the last live draw.
    int lastOffset() const { return m_lastOffset; }
    qsizetype lastSampleCount() const { return m_lastSampleCount; }

    // The samples with their amplitude faded towards the damped ends.
    static QList<float> damped(QList<float> samples, const Waveform::Damping& damping);

    // What a drawing context is before anything is drawn (a thin black pen
    // with flat caps and miter joins, limit 10), then antialiasing as configured, full
    // opacity and the background over the configuration's area.
    static void prepare(QPainter& context, const Waveform::Configuration& configuration);

private:
    int m_lastOffset = 0;
    qsizetype m_lastSampleCount = 0;
};
