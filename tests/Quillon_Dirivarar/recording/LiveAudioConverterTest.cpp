// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/LiveAudioConverter.h"
#include "recording/CaptureSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// A capture buffer of one layout, owning its samples.
struct Layout {
    const char* name;
    LiveSampleFormat format;
    bool planar;
};

// The planes in input are raw pointers into storage, so the struct has to outlive every use of
// input. Returning it by value is fine, as a moved vector keeps its heap block, but the planes of
// a copy would still point into the original.
struct OwnedInput {
    std::vector<std::vector<std::uint8_t>> storage;
    LiveAudioInput input;
};

// value(frame, channel) in [-1, 1], laid out as the layout asks.
template <class F> OwnedInput makeInput(const Layout& layout, int rate, int channels, int frames, F value) {
    OwnedInput owned;
    const size_t width = layout.format == LiveSampleFormat::s16 ? 2 : layout.format == LiveSampleFormat::f64 ? 8 : 4;
    const int planes = layout.planar ? channels : 1;
    // An interleaved layout has one plane with all channels in it, a planar one has a plane for
    // each channel. For 960 stereo frames of 32-bit floats that is one plane of 960 * 4 * 2 = 7680
    // bytes, or two planes of 3840.
    owned.storage.assign(size_t(planes), std::vector<std::uint8_t>(size_t(frames) * width * size_t(channels / planes)));
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c) {
            const double v = value(f, c);
            const int plane = layout.planar ? c : 0;
            // Counted in samples, not bytes, since the pointer is cast to the sample type before
            // it is indexed. Frame 3 of channel 1 in stereo is sample 3 * 2 + 1 = 7 when
            // interleaved, and sample 3 of its own plane when planar.
            const size_t at = layout.planar ? size_t(f) : size_t(f) * size_t(channels) + size_t(c);
            std::uint8_t* p = owned.storage[size_t(plane)].data();
            switch (layout.format) {
            case LiveSampleFormat::s16:
                // Scaled by 32767 and not 32768, because +1.0 would otherwise give 32768, which
                // does not fit in 16 bits.
                reinterpret_cast<std::int16_t*>(p)[at] = std::int16_t(std::lround(v * 32767));
                break;
            case LiveSampleFormat::s32:
                reinterpret_cast<std::int32_t*>(p)[at] = std::int32_t(std::llround(v * 2147483647.0));
                break;
            case LiveSampleFormat::f32:
                reinterpret_cast<float*>(p)[at] = float(v);
                break;
            case LiveSampleFormat::f64:
                reinterpret_cast<double*>(p)[at] = v;
                break;
            case LiveSampleFormat::unknown:
                break;
            }
        }
    owned.input.format = layout.format;
    owned.input.planar = layout.planar;
    owned.input.sampleRate = rate;
    owned.input.channels = channels;
    owned.input.frames = frames;
    // The pointers are taken only once storage has its final size; growing a vector afterwards
    // could move the samples away from under them.
    for (auto& plane : owned.storage)
        owned.input.planes.push_back(plane.data());
    return owned;
}

// Tests also pick entries by position: [0] for interleaved floats and [2] for interleaved 16-bit
// samples. New layouts therefore belong at the end.
const Layout kLayouts[] = {
    {"float interleaved", LiveSampleFormat::f32, false},  {"float planar", LiveSampleFormat::f32, true},
    {"16-bit interleaved", LiveSampleFormat::s16, false}, {"16-bit planar", LiveSampleFormat::s16, true},
    {"32-bit interleaved", LiveSampleFormat::s32, false}, {"double planar", LiveSampleFormat::f64, true},
};

// The phase depends only on the frame number, so a caller that passes the position in the whole
// stream gets a tone without jumps between buffers. The peak is 0.5, well inside the range of
// every format.
double sine(double hz, int rate, int frame) {
    return 0.5 * std::sin(2 * M_PI * hz * frame / rate);
}

// Zero crossings going up, over the samples from `from`.
int risingCrossings(const std::vector<float>& samples, size_t from) {
    int crossings = 0;
    // The test is strict on one side only, so a sample of exactly 0 is not counted twice: -0.1, 0,
    // 0.1 is one crossing.
    for (size_t i = from + 1; i < samples.size(); ++i)
        if (samples[i - 1] < 0 && samples[i] >= 0)
            ++crossings;
    return crossings;
}

} // namespace

TEST(LiveAudioConverterTest, EveryLayoutGivesOneSixteenKilohertzSampleForThreeAtFortyEight) {
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        LiveAudioConverter converter;
        auto owned = makeInput(layout, 48000, 2, 960, [](int f, int) { return sine(440, 48000, f); });
        std::vector<float> out;
        ASSERT_EQ(converter.convert(owned.input, out), LiveAudioConverter::Outcome::converted);
        // 960 frames / 3 = 320 samples. The resampler may still hold some of them back, so before
        // the flush only the upper limit is certain.
        EXPECT_LE(out.size(), 320u);
        converter.flush(out);
        EXPECT_NEAR(double(out.size()), 320.0, 1.0);
    }
}

TEST(LiveAudioConverterTest, ChannelsAreAveragedAndSixteenBitMonoAtSixteenKilohertzIsScaledOnly) {
    // Left at +0.5 and right at -0.5 cancel out; mono 16-bit is the value / 32768.
    LiveAudioConverter stereo;
    // The input already has the output rate, so 1600 frames must give exactly 1600 samples and
    // only the averaging is left to see.
    auto opposite = makeInput(kLayouts[0], 16000, 2, 1600, [](int, int c) { return c == 0 ? 0.5 : -0.5; });
    std::vector<float> out;
    stereo.convert(opposite.input, out);
    stereo.flush(out);
    ASSERT_EQ(out.size(), 1600u);
    for (float v : out)
        ASSERT_NEAR(v, 0.0f, 1e-6f);

    LiveAudioConverter mono;
    // Both ends of the range are included: -32768 must become exactly -1.0, and 32767 stays just
    // below 1.0.
    std::vector<std::int16_t> pcm = {0, 1, -1, 16384, -32768, 32767, 1000, -1000};
    LiveAudioInput input;
    input.format = LiveSampleFormat::s16;
    input.sampleRate = 16000;
    input.channels = 1;
    input.frames = int(pcm.size());
    input.planes = {pcm.data()};
    std::vector<float> scaled;
    mono.convert(input, scaled);
    mono.flush(scaled);
    ASSERT_EQ(scaled.size(), pcm.size());
    for (size_t i = 0; i < pcm.size(); ++i)
        EXPECT_FLOAT_EQ(scaled[i], float(pcm[i]) / 32768.0f) << i;
}

TEST(LiveAudioConverterTest, ThousandBuffersAtFortyFourPointOneKeepPaceWithoutDriftOrRepeats) {
    // The resampler keeps its state from buffer to buffer: cut into buffers
    // the stream comes out as it does in one piece, and the total keeps to
    // the rate ratio to within the filter's delay.
    constexpr int kFrames = 1024;
    constexpr int kBuffers = 1000;
    LiveAudioConverter pieces;
    std::vector<float> out;
    double worstLag = 0;
    double leastLag = 1e9;
    for (int b = 0; b < kBuffers; ++b) {
        auto owned =
            makeInput(kLayouts[0], 44100, 2, kFrames, [b](int f, int) { return sine(1000, 44100, b * kFrames + f); });
        ASSERT_EQ(pieces.convert(owned.input, out), LiveAudioConverter::Outcome::converted);
        // One buffer is worth 1024 * 16000 / 44100 = 371.52 samples, which is no whole number, so
        // the output per buffer has to vary while the sum stays on course.
        const double expected = double(b + 1) * kFrames * 16000.0 / 44100.0;
        const double lag = expected - double(out.size());
        worstLag = std::max(worstLag, lag);
        leastLag = std::min(leastLag, lag);
    }
    EXPECT_LT(worstLag, 64.0); // never more behind than the filter holds
    EXPECT_GT(leastLag, -1.0); // never ahead: nothing is produced twice
    // Bounds the spread of the lag, which shows slow drift: losing a tenth of a sample per buffer
    // would widen it by about 100 over the 1000 buffers.
    EXPECT_LT(worstLag - leastLag, 34.0);
    pieces.flush(out);
    const double total = double(kBuffers) * kFrames * 16000.0 / 44100.0;
    EXPECT_NEAR(double(out.size()), total, 2.0);

    LiveAudioConverter whole;
    auto all = makeInput(kLayouts[0], 44100, 2, kFrames * kBuffers, [](int f, int) { return sine(1000, 44100, f); });
    std::vector<float> once;
    whole.convert(all.input, once);
    whole.flush(once);
    // Has to hold before the loop below, which indexes both vectors by the length of one.
    ASSERT_EQ(once.size(), out.size());
    double worst = 0;
    for (size_t i = 0; i < once.size(); ++i)
        worst = std::max(worst, double(std::abs(once[i] - out[i])));
    EXPECT_LT(worst, 1e-4);

    // A 1 kHz tone stays 1 kHz: a thousand rising zero crossings a second.
    EXPECT_NEAR(risingCrossings(out, 16000) / ((double(out.size()) - 16000) / 16000.0), 1000.0, 2.0);
}

TEST(LiveAudioConverterTest, BuffersWithoutAFormatFramesARateOrFiniteSamplesAreDropped) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<float> samples(960, 0.25f);
    std::vector<float> broken = samples;
    broken[17] = nan;
    std::vector<float> endless = samples;
    // The two bad values sit near the start and near the end of their buffers, so checking only
    // the first samples would not find both.
    endless[900] = -inf;
    const auto input = [&](const std::vector<float>& data, LiveSampleFormat format, int rate, int channels, int frames,
                           bool planar = false) {
        LiveAudioInput in;
        in.planar = planar;
        in.format = format;
        in.sampleRate = rate;
        in.channels = channels;
        in.frames = frames;
        // Always a single plane, and only a pointer to the caller's vector. The planar stereo case
        // below is one plane short for this reason.
        in.planes = {data.data()};
        return in;
    };
    const struct {
        const char* name;
        LiveAudioInput input;
    } cases[] = {
        {"no format", input(samples, LiveSampleFormat::unknown, 48000, 1, 960)},
        {"no channels", input(samples, LiveSampleFormat::f32, 48000, 0, 960)},
        {"no frames", input(samples, LiveSampleFormat::f32, 48000, 1, 0)},
        {"a rate of 0", input(samples, LiveSampleFormat::f32, 0, 1, 960)},
        {"a NaN sample", input(broken, LiveSampleFormat::f32, 48000, 1, 960)},
        {"an infinite sample", input(endless, LiveSampleFormat::f32, 48000, 1, 960)},
        {"a plane missing", input(samples, LiveSampleFormat::f32, 48000, 2, 480, true)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveAudioConverter converter;
        // The 1.0 stands for audio converted earlier: a dropped buffer must neither add to the
        // output nor clear it.
        std::vector<float> out = {1.0f};
        EXPECT_EQ(converter.convert(c.input, out), LiveAudioConverter::Outcome::dropped);
        EXPECT_EQ(out, std::vector<float>({1.0f}));
        // The next good buffer converts as if nothing had come before.
        EXPECT_EQ(converter.convert(input(samples, LiveSampleFormat::f32, 48000, 1, 960), out),
                  LiveAudioConverter::Outcome::converted);
    }
}

TEST(LiveAudioConverterTest, ARateChangeMidStreamLosesNothingOfTheEarlierAudio) {
    LiveAudioConverter converter;
    std::vector<float> out;
    auto first = makeInput(kLayouts[0], 48000, 2, 48000, [](int f, int) { return sine(500, 48000, f); });
    auto second = makeInput(kLayouts[2], 44100, 1, 44100, [](int f, int) { return sine(500, 44100, f); });
    converter.convert(first.input, out);
    converter.convert(second.input, out);
    converter.flush(out);
    // One second at each rate gives 16000 + 16000 samples. The two inputs also differ in format
    // and channel count, and what the filter still held of the first must come out although no
    // flush is called between them.
    EXPECT_NEAR(double(out.size()), 32000.0, 2.0);
}

TEST(LiveAudioConverterTest, ACaptureBufferIsReadAsInterleavedFloats) {
    CapturedAudio buffer;
    buffer.sampleRate = 48000;
    buffer.channels = 2;
    buffer.samples.assign(1920, 0.1f);
    const LiveAudioInput input = LiveAudioInput::of(buffer);
    // 1920 samples over 2 channels are 960 frames, all in one plane.
    EXPECT_EQ(input.frames, 960);
    EXPECT_EQ(input.planes.size(), 1u);
    EXPECT_FALSE(LiveAudioConverter::refusal(input).has_value());
    // Without channels the samples cannot be divided into frames. The refusal then carries a
    // reason, where the usable buffer above gave an empty optional.
    buffer.channels = 0;
    EXPECT_EQ(LiveAudioConverter::refusal(LiveAudioInput::of(buffer)), QStringLiteral("no audio format"));
}
