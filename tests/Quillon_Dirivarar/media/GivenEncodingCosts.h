// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "media/MediaCutting.h"
#include "media/ProcessorSet.h"

#include <mutex>
#include <vector>

// The costs the estimate of a whole encoding is given, for as long as this
// lives, in place of measuring them on this machine (whose speed and load
// would be the verdict's): a member left empty answers "not measured", so
// nothing is timed (the seconds of the notice's speed, left empty, are the
// steady clock's). Given the wall time alone, a frame's processor seconds
// are measured (they hang on no load) and the wall's questions are the
// given's. Each question is kept with the processors the process was held
// to when it was asked.
class GivenEncodingCosts {
public:
    struct Asked {
        MediaKit::WholeEncodingSample sample; // empty for the ffmpeg program's run
        QString mediaPath;
        int processors = 0;
    };

    explicit GivenEncodingCosts(MediaKit::WholeEncodingMeter given) {
        MediaKit::WholeEncodingMeter meter;
        if (given.wall && !given.frame)
            meter.wall = [this, wall = given.wall](const MediaKit::WholeEncodingSample& sample) {
                keep({sample, sample.mediaPath, ProcessorSet::allowed()});
                return wall(sample);
            };
        else
            meter.frame = [this, frame = given.frame](const MediaKit::WholeEncodingSample& sample)
                -> std::optional<MediaKit::WholeEncodingCost> {
                keep({sample, sample.mediaPath, ProcessorSet::allowed()});
                return frame ? frame(sample) : std::nullopt;
            };
        meter.program = [this, program = given.program](const QString& mediaPath,
                                                        double from) -> std::optional<MediaKit::WholeEncodingRun> {
            keep({{}, mediaPath, ProcessorSet::allowed()});
            return program ? program(mediaPath, from) : std::nullopt;
        };
        meter.freeShare = given.freeShare ? given.freeShare : [] { return 1.0; };
        meter.seconds = given.seconds;
        m_before = MediaKit::setWholeEncodingMeter(std::move(meter));
    }
    ~GivenEncodingCosts() { MediaKit::setWholeEncodingMeter(std::move(m_before)); }
    GivenEncodingCosts(const GivenEncodingCosts&) = delete;
    GivenEncodingCosts& operator=(const GivenEncodingCosts&) = delete;

    std::vector<Asked> asked() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_asked;
    }
    void forget() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_asked.clear();
    }

    // A frame that costs `encoding` processor seconds to encode and nothing
    // to decode, whose threads wait on nothing: the estimate is that time
    // spread over the processors.
    static MediaKit::WholeEncodingMeter perFrame(double encoding) {
        MediaKit::WholeEncodingMeter meter;
        meter.frame = [encoding](const MediaKit::WholeEncodingSample&) {
            return std::optional(MediaKit::WholeEncodingCost{0, encoding, 0, 0});
        };
        return meter;
    }

private:
    void keep(Asked asked) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_asked.push_back(std::move(asked));
    }

    mutable std::mutex m_mutex;
    std::vector<Asked> m_asked;
    MediaKit::WholeEncodingMeter m_before;
};
