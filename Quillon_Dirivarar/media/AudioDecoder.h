// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "media/MediaInput.h"

#include <QString>

#include <functional>
#include <memory>

struct AVStream;

// Decodes one audio stream of an opened media file with libavcodec and
// converts every frame with libswresample into the output format the caller
// names. Throws DomainError (domain "libav", libav's error code) when the
// stream cannot be decoded, or the input's guard stopped the reading.
class AudioDecoder {
public:
    struct Output {
        int sampleFormat = 0; // an AVSampleFormat
        int sampleRate = 0;   // 0 keeps the stream's rate
        int channels = 0;     // 0 keeps the stream's channels; 1 mixes down to mono
    };
    // data holds one plane per channel for planar formats, else one; count is
    // the number of samples per channel.
    using Sink = std::function<void(const uint8_t* const* data, int count, int channels, int sampleRate)>;

    AudioDecoder(const MediaInput& input, AVStream* stream, Output output, Sink sink);
    ~AudioDecoder();

    // Reads the whole file, handing converted samples to the sink as they come;
    // each read of a packet gets the guard's time limit afresh.
    void run();
    // The demuxer marked a packet of the stream as damaged: a file cut short
    // ends in one (its last packet lacks bytes), yet the reading still ends well.
    bool sawDamagedPacket() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
