// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/LiveAudioConverter.h"

#include "recording/CaptureSource.h"
#include "shared/LogMan.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/mathematics.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
}

#include <cmath>

namespace {

// An unknown format gives AV_SAMPLE_FMT_NONE, but convert() has refused such input before
// prepare() asks for it.
AVSampleFormat avFormat(LiveSampleFormat format, bool planar) {
    switch (format) {
    case LiveSampleFormat::s16:
        return planar ? AV_SAMPLE_FMT_S16P : AV_SAMPLE_FMT_S16;
    case LiveSampleFormat::s32:
        return planar ? AV_SAMPLE_FMT_S32P : AV_SAMPLE_FMT_S32;
    case LiveSampleFormat::f32:
        return planar ? AV_SAMPLE_FMT_FLTP : AV_SAMPLE_FMT_FLT;
    case LiveSampleFormat::f64:
        return planar ? AV_SAMPLE_FMT_DBLP : AV_SAMPLE_FMT_DBL;
    case LiveSampleFormat::unknown:
        break;
    }
    return AV_SAMPLE_FMT_NONE;
}

// 480 stereo frames are 960 samples in the one interleaved plane, or 480 in each of two planar
// ones. The planes are read directly, so they must have been checked for null first.
template <class T> bool allFinite(const LiveAudioInput& input) {
    const size_t perPlane = size_t(input.frames) * size_t(input.planar ? 1 : input.channels);
    for (const void* plane : input.planes) {
        const T* samples = static_cast<const T*>(plane);
        for (size_t i = 0; i < perPlane; ++i)
            if (!std::isfinite(samples[i]))
                return false;
    }
    return true;
}

} // namespace

// The plane points into the buffer's own samples, so the buffer must outlive the input and stay
// unchanged. 960 floats in 2 channels make 480 frames; with no channels the count is 0, which
// avoids a division by zero, and refusal() then turns the input down.
LiveAudioInput LiveAudioInput::of(const CapturedAudio& buffer) {
    LiveAudioInput input;
    input.format = LiveSampleFormat::f32;
    input.sampleRate = buffer.sampleRate;
    input.channels = buffer.channels;
    input.frames = buffer.channels > 0 ? int(buffer.samples.size() / size_t(buffer.channels)) : 0;
    input.planes = {buffer.samples.data()};
    return input;
}

void LiveAudioConverter::SwrDeleter::operator()(SwrContext* context) const {
    // swr_free() takes the address of the pointer and nulls it, here the local copy.
    swr_free(&context);
}

// A rate of 0 or less falls back to kOutputRate, so the capacity sums never work with a rate that
// is not positive.
LiveAudioConverter::LiveAudioConverter(int outputRate) : m_outputRate(outputRate > 0 ? outputRate : kOutputRate) {}
LiveAudioConverter::~LiveAudioConverter() = default;

// The order matters: the sample scan comes last because it needs positive counts, the right number
// of planes and no null among them. Integer samples are always finite, so they are not scanned.
std::optional<QString> LiveAudioConverter::refusal(const LiveAudioInput& input) {
    if (input.format == LiveSampleFormat::unknown || input.channels <= 0)
        return QStringLiteral("no audio format");
    if (input.sampleRate <= 0)
        return QStringLiteral("a sample rate of 0");
    if (input.frames <= 0)
        return QStringLiteral("no frames");
    const size_t planes = input.planar ? size_t(input.channels) : 1;
    if (input.planes.size() != planes)
        return QStringLiteral("%1 sample planes for %2 channels").arg(input.planes.size()).arg(input.channels);
    for (const void* plane : input.planes)
        if (!plane)
            return QStringLiteral("no samples");
    if ((input.format == LiveSampleFormat::f32 && !allFinite<float>(input)) ||
        (input.format == LiveSampleFormat::f64 && !allFinite<double>(input)))
        return QStringLiteral("samples that are not finite");
    return std::nullopt;
}

bool LiveAudioConverter::prepare(const LiveAudioInput& input) {
    if (m_swr && input.format == m_format && input.planar == m_planar && input.sampleRate == m_rate &&
        input.channels == m_channels)
        return true;
    // Samples still held by the old resampler are lost here, so convert() flushes before it comes
    // to this with a changed input.
    m_swr.reset();
    AVChannelLayout in{};
    AVChannelLayout out{};
    av_channel_layout_default(&in, input.channels);
    av_channel_layout_default(&out, 1);
    SwrContext* raw = nullptr;
    int status = swr_alloc_set_opts2(&raw, &out, AV_SAMPLE_FMT_FLT, m_outputRate, &in,
                                     avFormat(input.format, input.planar), input.sampleRate, 0, nullptr);
    av_channel_layout_uninit(&in);
    av_channel_layout_uninit(&out);
    // Owned from here on, so that each return below frees it.
    std::unique_ptr<SwrContext, SwrDeleter> swr(raw);
    if (status >= 0 && swr && input.channels > 1) {
        // The mean of the channels, whatever their layout.
        const std::vector<double> mean(size_t(input.channels), 1.0 / input.channels);
        // One output row with a weight for each input channel, so the stride is the channel count.
        // Stereo samples of 0.8 and 0.2 come out as 0.5. The matrix has to be set before
        // swr_init().
        status = swr_set_matrix(swr.get(), mean.data(), input.channels);
    }
    if (status >= 0 && swr)
        status = swr_init(swr.get());
    if (status < 0 || !swr) {
        LogMan::app().error(QStringLiteral("failed to create the live audio converter for %1 Hz, %2 channels")
                                .arg(input.sampleRate)
                                .arg(input.channels));
        return false;
    }
    // The format is remembered only once the resampler works. After a failure m_swr stays empty,
    // and the next buffer tries again.
    m_swr = std::move(swr);
    m_format = input.format;
    m_planar = input.planar;
    m_rate = input.sampleRate;
    m_channels = input.channels;
    return true;
}

LiveAudioConverter::Outcome LiveAudioConverter::convert(const LiveAudioInput& input, std::vector<float>& out) {
    // Refused before the comparison below, so that one bad buffer does not end the running
    // resampler.
    if (const auto why = refusal(input)) {
        LogMan::app().warning(QStringLiteral("captured audio buffer dropped: ") + *why);
        return Outcome::dropped;
    }
    const bool changed = m_swr && (input.format != m_format || input.planar != m_planar || input.sampleRate != m_rate ||
                                   input.channels != m_channels);
    if (changed) {
        LogMan::app().info(
            QStringLiteral("captured audio changed to %1 Hz, %2 channels").arg(input.sampleRate).arg(input.channels));
        // Puts the tail of the old stream in out ahead of the first samples in the new format.
        flush(out);
    }
    if (!prepare(input))
        return Outcome::noConverter;
    // Room for what the resampler holds plus this buffer, rounded up. 480 frames at 48000 Hz with
    // 16 held give 496 * 16000 / 48000, so 166 samples at an output rate of 16000.
    const int capacity = int(av_rescale_rnd(swr_get_delay(m_swr.get(), input.sampleRate) + input.frames, m_outputRate,
                                            input.sampleRate, AV_ROUND_UP));
    const size_t at = out.size();
    out.resize(at + size_t(capacity));
    uint8_t* target = reinterpret_cast<uint8_t*>(out.data() + at);
    // The output is mono, so one plane pointer is enough; it is valid only until out is resized
    // again. The cast only suits the library's signature.
    const int got =
        swr_convert(m_swr.get(), &target, capacity,
                    reinterpret_cast<const uint8_t**>(const_cast<const void**>(input.planes.data())), input.frames);
    if (got < 0) {
        out.resize(at);
        LogMan::app().error(QStringLiteral("captured audio buffer dropped: the conversion failed (%1)").arg(got));
        return Outcome::dropped;
    }
    // The capacity is an upper bound, so the unused end is cut off.
    out.resize(at + size_t(got));
    return Outcome::converted;
}

void LiveAudioConverter::flush(std::vector<float>& out) {
    if (!m_swr)
        return;
    for (;;) {
        // The extra 32 keep the capacity above zero when the delay rounds to 0.
        const int capacity = int(swr_get_delay(m_swr.get(), m_outputRate)) + 32;
        const size_t at = out.size();
        out.resize(at + size_t(capacity));
        uint8_t* target = reinterpret_cast<uint8_t*>(out.data() + at);
        // A null input with a count of 0 asks for the held samples. The loop runs until none come
        // or an error does, and an error adds nothing to out.
        const int got = swr_convert(m_swr.get(), &target, capacity, nullptr, 0);
        out.resize(at + size_t(std::max(got, 0)));
        if (got <= 0)
            break;
    }
    // A drained resampler is not used again: the next convert() sets up a new one, and a second
    // flush() does nothing.
    m_swr.reset();
}
