// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/CancelToken.h"

#include <QList>
#include <QString>

#include <vector>

// Loads a whole audio file into memory as floating-point samples, in the
// file's own rate and channels (no resampling, no mixing). The result is
// allocated once from the length the file declares and filled as the file is
// decoded, so memory stays near four bytes per sample kept.
namespace MAudioKit {

inline constexpr const char* kErrorDomain = "AudioProcessingError";

struct PCMBuffer {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples; // interleaved, frames × channels
    qsizetype frameLength() const { return channels ? qsizetype(samples.size()) / channels : 0; }
};

// The first audio stream of the file. Throws DomainError: domain "libav" when
// the file cannot be opened or decoded, "AudioProcessingError" 1 when it has no
// audio to put into a buffer. Cancelling the token ends the reading (a libav
// error).
PCMBuffer readPCMBuffer(const QString& path, const CancelToken& cancel = {});
// The first channel, one sample per frame; the other channels are never kept.
QList<float> readFloatSamples(const QString& path, const CancelToken& cancel = {});

} // namespace MAudioKit
