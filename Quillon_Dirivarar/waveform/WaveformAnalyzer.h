// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "media/MediaInput.h"
#include "velkkit/CancelToken.h"
#include "velkkit/DomainError.h"

#include <QList>
#include <QString>

#include <memory>

struct AVStream;

// Reduces the first audio stream of a media file to a number of amplitude
// samples for drawing: each the mean level of one equal slice of the audio in
// decibels against 16-bit full scale, clipped at the noise floor and divided
// by it, so 0 is full scale and 1 the floor or quieter. The stream is decoded
// to signed 16-bit samples at its own rate with its channels interleaved; the
// channels of a frame count as consecutive samples. It is read block by block
// and never held whole.
//
// One analyser serves one request and is then dropped; it is used on one
// worker thread. Failures are the one AnalyzeError; what went wrong is told
// only by the line of the failing step in the "quillon.waveform" category.
class WaveformAnalyzer {
public:
    static inline const QString kErrorDomain = QStringLiteral("WaveformAnalyzer.AnalyzeError");
    // The one failure of a request.
    static DomainError analyzeError();

    // Opens the file: nothing (after its line) when it cannot be opened as
    // media or has no audio stream. Only a regular file is opened, and every
    // read stops once the token is cancelled or a read takes too long.
    static std::unique_ptr<WaveformAnalyzer> open(const QString& audioPath, const CancelToken& cancel = {});
    ~WaveformAnalyzer();

    // count values, each from 0 to 1. Throws analyzeError() at once for a
    // count below 1, and when the duration is unknown or the stream cannot be
    // read to its end (a damaged or truncated file, a cancel, a read past the
    // time limit). Missing audio at the end counts as silence; audio past
    // what the duration promised is dropped.
    QList<float> samples(int count);

    // The noise floor in decibels, -50 at first: lower levels are raised to it,
    // and the levels are divided by it.
    float noiseFloorDecibelCutoff = -50.0f;

private:
    WaveformAnalyzer(MediaInput input, AVStream* track, CancelToken cancel);

    MediaInput m_input;
    AVStream* m_track;
    CancelToken m_cancel;
};
