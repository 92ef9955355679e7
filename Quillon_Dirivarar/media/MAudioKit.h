#pragma once

#include <QList>
#include <QString>

#include <vector>

// Loads a whole audio file into memory as floating-point samples, in the
// file's own rate and channels (no resampling, no mixing).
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
// audio to put into a buffer.
PCMBuffer readPCMBuffer(const QString& path);
// The first channel, one sample per frame.
QList<float> readFloatSamples(const QString& path);

} // namespace MAudioKit
