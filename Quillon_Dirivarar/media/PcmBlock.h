// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>
#include <span>
#include <vector>

// One block of captured PCM audio handed on with its time: the recording's
// writer takes it with the block's time in the recording, transcription with
// time zero. The samples are 32-bit floats, interleaved frame by frame
// (channel 0, channel 1, ... of frame 0, then frame 1), every channel kept.
struct PcmBlock {
    std::vector<float> samples;
    int sampleRate = 0;
    int channelCount = 0;
    // The block's presentation time in microseconds.
    qint64 timeUs = 0;

    qint64 frameCount() const { return channelCount > 0 ? qint64(samples.size()) / channelCount : 0; }
    // The samples of one channel, in frame order.
    std::vector<float> channel(int index) const;
};

// Each makes one copy of the samples. None, with its reason logged, when the
// format is not one (no channels, no rate) or the data does not hold the
// frames said.
namespace PcmBlocks {

// Frames already interleaved: frames × channels samples.
std::optional<PcmBlock> fromInterleaved(std::span<const float> data, int channelCount, int sampleRate, qint64 timeUs);
// One plane per channel (a non-interleaved buffer), each of `frames` samples;
// every plane is copied into the interleaved block.
std::optional<PcmBlock> fromPlanar(const std::vector<std::span<const float>>& planes, qint64 frames, int sampleRate,
                                   qint64 timeUs);

} // namespace PcmBlocks
