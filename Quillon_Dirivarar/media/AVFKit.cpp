// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/AVFKit.h"

#include "media/AudioDecoder.h"
#include "media/WavFile.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"

#include <QFileInfo>
#include <QHash>

#include <cstdio>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/samplefmt.h>
}

namespace AVFKit {
namespace {

// Given to both the decoder and the writer, which must agree or the file plays at the wrong speed.
// One 16-bit channel at this rate takes 32000 bytes a second.
constexpr int kRate = 16000;

void print(const QString& line) {
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
}

} // namespace

QString codecDisplayName(const QString& codecName) {
    static const QHash<QString, QString> names{
        {QStringLiteral("aac"), QStringLiteral("AAC")},
        {QStringLiteral("mp3"), QStringLiteral("MP3")},
        {QStringLiteral("apac"), QStringLiteral("APAC (Spatial Audio)")},
        {QStringLiteral("alac"), QStringLiteral("ALAC (Apple Lossless)")},
        {QStringLiteral("ac3"), QStringLiteral("AC-3 (Dolby Digital)")},
        {QStringLiteral("eac3"), QStringLiteral("E-AC-3 (Dolby Digital Plus)")},
    };
    // Tested before the table, so pcm_s16le and pcm_f32le both read as PCM. A name not in the
    // table is put in capitals: flac becomes FLAC.
    if (codecName.startsWith(QStringLiteral("pcm_")))
        return QStringLiteral("PCM");
    return names.value(codecName, codecName.isEmpty() ? QStringLiteral("UNKNOWN") : codecName.toUpper());
}

void extractAudioTrack(const QString& input, const QString& output, std::optional<int> trackIndex,
                       const CancelToken& cancel) {
    print(QStringLiteral("📁 Processing file: ") + QFileInfo(input).fileName());
    MediaInput format = openMediaInput(input, cancel);
    // FFmpeg counts the duration in millionths of a second: 90500000 prints as 90.50. An unknown
    // duration prints as 0.00.
    const double duration = format->duration == AV_NOPTS_VALUE ? 0 : double(format->duration) / AV_TIME_BASE;
    print(QStringLiteral("⏱️  Duration: ") + QString::asprintf("%.2f", duration) + QStringLiteral(" s"));

    // Track indexes count audio streams only: with video as stream 0 and audio as streams 1 and 2,
    // index 0 means stream 1.
    std::vector<AVStream*> tracks;
    for (unsigned i = 0; i < format->nb_streams; ++i)
        if (format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO)
            tracks.push_back(format->streams[i]);
    if (tracks.empty())
        throw DomainError(QString::fromLatin1(kErrorDomain), kNoAudioTracks, Texts::textNoAudioTracksFound());

    print(QStringLiteral("🎵 Found audio tracks: %1\n").arg(tracks.size()));
    for (size_t i = 0; i < tracks.size(); ++i) {
        const AVCodecParameters* par = tracks[i]->codecpar;
        const AVCodecDescriptor* descriptor = avcodec_descriptor_get(par->codec_id);
        const QString name = descriptor ? QString::fromLatin1(descriptor->name) : QString();
        print(QStringLiteral("   Track %1: ").arg(i + 1) + codecDisplayName(name));
        print(QStringLiteral("   - Sample rate: %1 Hz").arg(par->sample_rate));
        print(QStringLiteral("   - Channels: %1").arg(par->ch_layout.nb_channels));
        print(QString());
    }

    AVStream* chosen = nullptr;
    if (!trackIndex) {
        chosen = tracks.front();
        if (tracks.size() >= 2)
            print(QStringLiteral("📌 Defaulting to track 1 (use -t <index> to select another track)"));
    } else {
        // The index counts from 0, the printed track number from 1. With two tracks, 0 and 1 pass
        // and 2 throws. This comes before the writer is made, so a bad index starts no output.
        if (*trackIndex < 0 || size_t(*trackIndex) >= tracks.size())
            throw DomainError(QString::fromLatin1(kErrorDomain), kTrackIndexOutOfRange,
                              Texts::textTrackIndexOutOfRange());
        chosen = tracks[size_t(*trackIndex)];
        print(QStringLiteral("📌 Extracting track %1").arg(*trackIndex + 1));
    }
    print(QString());

    WavWriter writer(output, kRate, 1);
    AudioDecoder(format, chosen, {AV_SAMPLE_FMT_S16, kRate, 1},
                 [&writer](const uint8_t* const* data, int count, int, int) {
                     // Samples of this packed format all lie in the first plane, and with one
                     // channel the frame count is also the sample count.
                     writer.append(reinterpret_cast<const int16_t*>(data[0]), size_t(count));
                 })
        .run();
    // Must come before the size is read below, so that the figure is that of the finished file.
    writer.finish();

    print(QStringLiteral("✅ Audio extraction finished: ") + output);
    const qint64 size = QFileInfo(output).size();
    // Counted in units of 1024 times 1024 bytes: 1920000 bytes, a minute of sound, print as 1.83
    // MB.
    print(QStringLiteral("💾 File size: ") + QString::asprintf("%.2f", double(size) / 1024.0 / 1024.0) +
          QStringLiteral(" MB"));
}

} // namespace AVFKit
