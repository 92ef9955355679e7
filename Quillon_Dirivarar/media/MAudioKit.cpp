// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/MAudioKit.h"

#include "media/AudioDecoder.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"

#include <QFileInfo>

#include <cstring>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/samplefmt.h>
}

namespace MAudioKit {
namespace {

AVStream* firstAudioStream(const MediaInput& input) {
    const int index = av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (index < 0)
        throw DomainError(QString::fromLatin1(kErrorDomain), 1, Texts::textCannotCreateAudioBuffer());
    return input->streams[index];
}

// The frames the stream declares, as room to set aside before decoding. A
// damaged header may claim far more than the file can hold, so the room is
// capped by the file's size (no audio codec makes more than a few dozen
// samples of a byte).
qsizetype expectedFrames(const QString& path, const MediaInput& input, const AVStream* stream) {
    double seconds = 0;
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
        seconds = double(stream->duration) * av_q2d(stream->time_base);
    else if (input->duration != AV_NOPTS_VALUE && input->duration > 0)
        seconds = double(input->duration) / AV_TIME_BASE;
    const double frames = seconds * stream->codecpar->sample_rate;
    const double cap = double(QFileInfo(path).size()) * 32.0;
    return qsizetype(std::clamp(frames, 0.0, cap)) + 4096;
}

} // namespace

PCMBuffer readPCMBuffer(const QString& path, const CancelToken& cancel) {
    const MediaInput input = openMediaInput(path, cancel);
    AVStream* stream = firstAudioStream(input);
    PCMBuffer buffer;
    buffer.samples.reserve(size_t(expectedFrames(path, input, stream)) *
                           size_t(std::max(1, stream->codecpar->ch_layout.nb_channels)));
    AudioDecoder(input, stream, {AV_SAMPLE_FMT_FLT, 0, 0},
                 [&buffer](const uint8_t* const* data, int count, int channels, int rate) {
                     buffer.sampleRate = rate;
                     buffer.channels = channels;
                     const auto* samples = reinterpret_cast<const float*>(data[0]);
                     buffer.samples.insert(buffer.samples.end(), samples, samples + size_t(count) * size_t(channels));
                 })
        .run();
    return buffer;
}

QList<float> readFloatSamples(const QString& path, const CancelToken& cancel) {
    const MediaInput input = openMediaInput(path, cancel);
    AVStream* stream = firstAudioStream(input);
    QList<float> first;
    first.reserve(expectedFrames(path, input, stream));
    // Planar output: the first plane is the first channel, the others are dropped.
    AudioDecoder(input, stream, {AV_SAMPLE_FMT_FLTP, 0, 0}, [&first](const uint8_t* const* data, int count, int, int) {
        const qsizetype at = first.size();
        first.resize(at + count);
        std::memcpy(first.data() + at, data[0], size_t(count) * sizeof(float));
    }).run();
    return first;
}

} // namespace MAudioKit
