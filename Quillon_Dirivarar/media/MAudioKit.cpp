#include "media/MAudioKit.h"

#include "media/AudioDecoder.h"
#include "velkkit/DomainError.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/samplefmt.h>
}

namespace MAudioKit {

PCMBuffer readPCMBuffer(const QString& path) {
    MediaInput input = openMediaInput(path);
    const int index = av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (index < 0)
        throw DomainError(QString::fromLatin1(kErrorDomain), 1, QStringLiteral("Cannot create audio buffer"));
    PCMBuffer buffer;
    AudioDecoder(input.get(), input->streams[index], {AV_SAMPLE_FMT_FLT, 0, 0},
                 [&buffer](const uint8_t* const* data, int count, int channels, int rate) {
                     buffer.sampleRate = rate;
                     buffer.channels = channels;
                     const auto* samples = reinterpret_cast<const float*>(data[0]);
                     buffer.samples.insert(buffer.samples.end(), samples, samples + size_t(count) * size_t(channels));
                 })
        .run();
    return buffer;
}

QList<float> readFloatSamples(const QString& path) {
    const PCMBuffer buffer = readPCMBuffer(path);
    QList<float> first;
    first.reserve(buffer.frameLength());
    for (qsizetype i = 0; i < buffer.frameLength(); ++i)
        first.append(buffer.samples[size_t(i * buffer.channels)]);
    return first;
}

} // namespace MAudioKit
