// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/SpeechAudio.h"

#include "speech/WavAssembly.h"
#include "texts/Texts.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
}

#include <memory>

namespace SpeechAudio {

// Turns a synthesiser's 16-bit samples into the speech WAV: samples already at the speech rate are
// wrapped as they are, others go through one libswresample pass and a final flush before they are
// wrapped.
QByteArray toSpeechWav(const SpeechPcm& pcm) {
    const auto* first = reinterpret_cast<const char*>(pcm.samples.data());
    const auto bytes = static_cast<qsizetype>(pcm.samples.size() * sizeof(int16_t));
    // An empty input leaves here before the rate is checked, so it gives a WAV without samples
    // even when its rate is 0.
    if (pcm.sampleRate == int(WavAssembly::kSpeechRate) || pcm.samples.empty())
        return WavAssembly::speechWav(QByteArray(first, bytes));
    if (pcm.sampleRate <= 0)
        throw SpeechSynthesisError(Texts::textTheSpeechHasNoSampleRate());

    AVChannelLayout mono;
    av_channel_layout_default(&mono, 1);
    SwrContext* raw = nullptr;
    if (swr_alloc_set_opts2(&raw, &mono, AV_SAMPLE_FMT_S16, int(WavAssembly::kSpeechRate), &mono, AV_SAMPLE_FMT_S16,
                            pcm.sampleRate, 0, nullptr) < 0 ||
        !raw || swr_init(raw) < 0) {
        swr_free(&raw);
        throw SpeechSynthesisError(Texts::textTheSpeechCouldNotBeResampled());
    }
    const std::unique_ptr<SwrContext, void (*)(SwrContext*)> swr(raw, [](SwrContext* c) { swr_free(&c); });
    const auto inCount = static_cast<int>(pcm.samples.size());
    // Room for the resampled length plus 256 spare samples: 22,050 samples at 22,050 Hz give
    // 24,000 + 256 = 24,256. The product is 64-bit because an int would overflow from 89,479
    // samples on.
    const int capacity = static_cast<int>(qint64(inCount) * WavAssembly::kSpeechRate / pcm.sampleRate) + 256;
    QByteArray out(qsizetype(capacity) * 2, '\0');
    auto* outPlane = reinterpret_cast<uint8_t*>(out.data());
    const auto* inPlane = reinterpret_cast<const uint8_t*>(pcm.samples.data());
    int got = swr_convert(swr.get(), &outPlane, capacity, &inPlane, inCount);
    if (got < 0)
        throw SpeechSynthesisError(Texts::textTheSpeechCouldNotBeResampled());
    int total = got;
    // The samples still held back by the filter.
    uint8_t* rest = outPlane + qsizetype(total) * 2;
    got = swr_convert(swr.get(), &rest, capacity - total, nullptr, 0);
    if (got > 0)
        total += got;
    // Cuts the unused room, which would otherwise play as silence at the end.
    out.resize(qsizetype(total) * 2);
    return WavAssembly::speechWav(out);
}

} // namespace SpeechAudio
