// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/CancelToken.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The energy of audio in steps of 10 ms: ffmpeg decodes the file (through the
// denoise filters when asked) to 16 kHz mono float samples on a pipe, and the
// RMS amplitude of every block of 160 samples is computed here.
namespace LevelDecoder {

inline constexpr int sampleRate = 16000;
inline constexpr int blockSamples = 160;

// The filters of the denoised waveform, before the resampling.
QString denoiseFilters();

// The ffmpeg arguments (without the program) that write the samples of the
// file to standard output and the progress report to standard error. The
// path is passed as a "file:" address, so no protocol prefix or leading dash
// in it changes what ffmpeg opens.
QStringList arguments(const QString& audioPath, bool denoise);

// Sums the squares of the samples fed to it and ends a value every 160 of
// them. A last, shorter block counts as padded with silence.
class RmsBlocks {
public:
    void add(const float* samples, qsizetype count);
    // The values so far, with the padded last block.
    QList<float> finish();

private:
    QList<float> m_values;
    double m_sum = 0;
    int m_inBlock = 0;
};

// Fraction of the audio decoded so far, 0 to 1; called on the decoding thread.
using Progress = std::function<void(double fraction)>;

// Decodes the file with the ffmpeg program (found on the search path) and
// returns one value per 10 ms. durationSeconds (0 when unknown) turns ffmpeg's
// progress into fractions. Blocks the calling (background) thread; cancelling
// the token ends ffmpeg. Throws a DomainError with ffmpeg's error lines when it
// cannot start, fails or is cancelled.
QList<float> decode(const QString& audioPath, bool denoise, double durationSeconds, const Progress& progress,
                    const CancelToken& cancel);

} // namespace LevelDecoder
