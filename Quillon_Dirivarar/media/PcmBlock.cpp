// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/PcmBlock.h"

#include "shared/LogMan.h"

// Packs captured audio into blocks of interleaved floats and takes single channels back out of
// them. Both builders check the format first, then that the data holds the frames claimed, and
// only then copy, so refused input yields nothing but a logged reason. Writer and reader share one
// layout: channel c of frame f sits at f * channels + c, so in stereo the right sample of frame 3
// is at 7. Asking for a channel outside the block gives an empty vector.
std::vector<float> PcmBlock::channel(int index) const {
    std::vector<float> out;
    if (index < 0 || index >= channelCount)
        return out;
    const qint64 frames = frameCount();
    out.reserve(size_t(frames));
    for (qint64 f = 0; f < frames; ++f)
        out.push_back(samples[size_t(f * channelCount + index)]);
    return out;
}

namespace PcmBlocks {

namespace {

bool validFormat(int channelCount, int sampleRate) {
    if (channelCount < 1 || sampleRate < 1) {
        LogMan::app().error(QStringLiteral("Failed to make a PCM block: %1 channels at %2 Hz")
                                .arg(channelCount)
                                .arg(sampleRate));
        return false;
    }
    return true;
}

} // namespace

std::optional<PcmBlock> fromInterleaved(std::span<const float> data, int channelCount, int sampleRate, qint64 timeUs) {
    if (!validFormat(channelCount, sampleRate))
        return std::nullopt;
    // The format check has ruled out zero channels, so the remainder is defined. Seven samples for
    // two channels are refused; no samples at all pass as a block of zero frames.
    if (data.size() % size_t(channelCount) != 0) {
        LogMan::app().error(QStringLiteral("Failed to make a PCM block: %1 samples are no whole frames of %2 channels")
                                .arg(data.size())
                                .arg(channelCount));
        return std::nullopt;
    }
    PcmBlock block;
    block.samples.assign(data.begin(), data.end());
    block.channelCount = channelCount;
    block.sampleRate = sampleRate;
    block.timeUs = timeUs;
    return block;
}

std::optional<PcmBlock> fromPlanar(const std::vector<std::span<const float>>& planes, qint64 frames, int sampleRate,
                                   qint64 timeUs) {
    const int channelCount = int(planes.size());
    if (!validFormat(channelCount, sampleRate))
        return std::nullopt;
    // There is at least one plane here, since zero planes fail the format check. A negative count
    // is caught before the cast would turn it into a huge size; a longer plane passes and its tail
    // is dropped.
    for (const std::span<const float>& plane : planes)
        if (frames < 0 || plane.size() < size_t(frames)) {
            LogMan::app().error(QStringLiteral("Failed to make a PCM block: a plane holds %1 of %2 frames")
                                    .arg(plane.size())
                                    .arg(frames));
            return std::nullopt;
        }
    PcmBlock block;
    block.samples.resize(size_t(frames) * size_t(channelCount));
    for (qint64 f = 0; f < frames; ++f)
        for (int c = 0; c < channelCount; ++c)
            block.samples[size_t(f * channelCount + c)] = planes[size_t(c)][size_t(f)];
    block.channelCount = channelCount;
    block.sampleRate = sampleRate;
    block.timeUs = timeUs;
    return block;
}

} // namespace PcmBlocks
