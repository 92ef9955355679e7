// SPDX-License-Identifier: GPL-3.0-or-later
// What a source's picture is and how its packets lie, as the cut at key
// frames reads them.
#include "media/EdgeEncoder.h"
#include "media/KeyFrameCut_p.h"
#include "media/LibavPointers.h"
#include "media/MediaCutting.h"
#include "media/MediaInput.h"
#include "media/MediaKit_p.h"
#include "media/PictureJoin.h"
#include "media/ProcessorSet.h"
#include "media/SoundCopy.h"

#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/MText.h"
#include "velkkit/WorkRunner.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <limits>
#include <mutex>
#include <numeric>

#include <time.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
}

namespace MediaKit::keyframes {

bool supportedPixelFormat(const QString& format) {
    static const QStringList formats{"yuv420p",  "yuvj420p",    "yuv422p",     "yuvj422p",   "yuv444p",
                                     "yuvj444p", "yuv420p10le", "yuv422p10le", "yuv444p10le"};
    return formats.contains(format);
}

std::optional<QString> profileName(int profile) {
    switch (profile) {
    case FF_PROFILE_H264_BASELINE:
    case FF_PROFILE_H264_CONSTRAINED_BASELINE:
        return QStringLiteral("baseline");
    case FF_PROFILE_H264_MAIN:
        return QStringLiteral("main");
    case FF_PROFILE_H264_HIGH:
        return QStringLiteral("high");
    case FF_PROFILE_H264_HIGH_10:
        return QStringLiteral("high10");
    case FF_PROFILE_H264_HIGH_422:
        return QStringLiteral("high422");
    case FF_PROFILE_H264_HIGH_444_PREDICTIVE:
        return QStringLiteral("high444");
    default:
        return std::nullopt;
    }
}

// The option text x264 leaves in its first frame ("... options: cabac=1 ref=3 ...").
QString x264OptionsIn(const AVPacket& packet) {
    const QByteArray data(reinterpret_cast<const char*>(packet.data), packet.size);
    const qsizetype core = data.indexOf("x264 - core");
    if (core < 0)
        return {};
    const qsizetype options = data.indexOf("options: ", core);
    if (options < 0)
        return {};
    const qsizetype end = data.indexOf('\0', options);
    return QString::fromLatin1(data.mid(options + 9, end < 0 ? -1 : end - options - 9));
}

// One of x264's options ("vbv_maxrate=20000") as a number, 0 when absent.
int x264Option(const QString& options, const QString& name) {
    for (const QString& token : options.split(u' ', Qt::SkipEmptyParts))
        if (token.startsWith(name + u'='))
            return token.mid(name.size() + 1).toInt();
    return 0;
}

// An unsigned Exp-Golomb number at the bit position, which moves past it.
std::optional<unsigned> expGolomb(const QByteArray& bytes, qsizetype& bit) {
    const auto at = [&](qsizetype b) { return (quint8(bytes[b / 8]) >> (7 - b % 8)) & 1; };
    int zeros = 0;
    while (bit < bytes.size() * 8 && at(bit) == 0) {
        ++zeros;
        ++bit;
    }
    if (zeros > 16 || bit + zeros >= bytes.size() * 8)
        return std::nullopt;
    ++bit;
    unsigned value = 1;
    for (int i = 0; i < zeros; ++i)
        value = (value << 1) | at(bit++);
    return value - 1;
}

// The numbers the source's parameter sets use (from an MP4 or Matroska
// stream's configuration record), so the edges take one of their own.
int freeParameterSetId(const QByteArray& record) {
    QSet<unsigned> used{0};
    for (const detail::ParameterSet& set : detail::parameterSets(record)) {
        // A sequence set's number follows its profile, constraints and level; a picture set's comes first.
        qsizetype bit = set.picture ? 8 : 32;
        if (const auto id = expGolomb(set.unit, bit))
            used << *id;
        if (set.picture)
            if (const auto sps = expGolomb(set.unit, bit))
                used << *sps;
    }
    for (int id = 0; id < 32; ++id)
        if (!used.contains(unsigned(id)))
            return id;
    return 31;
}

bool isMp4FamilySuffix(const QString& suffix) {
    static const QStringList family{"mp4", "m4v", "mov"};
    return family.contains(suffix.toLower());
}

bool isMp4Family(const QString& path) {
    return isMp4FamilySuffix(QFileInfo(path).suffix());
}

// The picture of the source as every encoding of it declares it.
detail::EdgeEncoding pictureOf(const VideoFacts& facts) {
    detail::EdgeEncoding e;
    e.width = facts.width;
    e.height = facts.height;
    e.pixelFormat = facts.pixelFormat;
    e.sampleAspectNum = facts.sampleAspect.num;
    e.sampleAspectDen = std::max(1, facts.sampleAspect.den);
    e.frameRateNum = facts.frameRate.num;
    e.frameRateDen = std::max(1, facts.frameRate.den);
    e.primaries = facts.primaries;
    e.transfer = facts.transfer;
    e.space = facts.space;
    e.range = facts.range;
    return e;
}

// How the edges of an H.264 source are encoded, to join its copied packets:
// libx264 at its fastest preset with a low constant quantizer (an edge is a
// few seconds at most, so speed matters more than its size, and at that
// quantizer it stays well above 42 dB against the decoded source even where
// the source is noisy), the source's level and
// the tool that marks its profile (the fastest preset's tools are
// baseline's, and a stream whose edges declare a lower profile than the rest
// may be given to a decoder that cannot play the rest), and parameter sets
// numbered apart from the source's, repeated in the edge's key frame, so a
// player that meets both in one stream tells them apart. Absent when libx264
// cannot make the source's profile.
std::optional<detail::EdgeEncoding> edgeEncoding(const VideoFacts& facts) {
    const auto profile = profileName(facts.profile);
    if (!profile)
        return std::nullopt;
    detail::EdgeEncoding e = pictureOf(facts);
    e.encoder = QStringLiteral("libx264");
    e.level = facts.level;
    QString parameters = QStringLiteral("sps-id=%1:repeat-headers=1").arg(freeParameterSetId(facts.parameterSets));
    if (profile->startsWith(QStringLiteral("high")))
        parameters += QStringLiteral(":8x8dct=1");
    else if (*profile == u"main")
        parameters += QStringLiteral(":cabac=1");
    const int maxRate = x264Option(facts.x264Options, QStringLiteral("vbv_maxrate"));
    const int bufferSize = x264Option(facts.x264Options, QStringLiteral("vbv_bufsize"));
    if (maxRate > 0 && bufferSize > 0)
        parameters += QStringLiteral(":vbv-maxrate=%1:vbv-bufsize=%2").arg(maxRate).arg(bufferSize);
    // A constant quantizer spares x264 the estimate of each frame's cost that
    // a rate factor needs, a quarter of its time on 1080p. A source made to a
    // buffer's limits keeps them, which x264 honours only with a rate factor.
    const bool buffered = maxRate > 0 && bufferSize > 0;
    e.options = {{"preset", "ultrafast"},
                 {buffered ? "crf" : "qp", "16"},
                 {"profile", profile->toLatin1()},
                 {"x264-params", parameters.toLatin1()}};
    return e;
}

// How a whole range of a source the key-frame cut does not take is encoded:
// with an encoder of the source's own codec where one is installed, else
// H.264 (VP9 in WebM), whose name is then put in `encodedAs`. An H.264 range
// the edges' encoder can match (an open GOP at its start, no key frame in it)
// is encoded at the edges' settings: the chunks of one export cut at key
// frames show those edges, and at a rate factor of its own a range encoded
// whole came out at another quality (46 dB and half the bytes beside the
// edges' 53 dB on a camera's noisy picture).
std::optional<detail::EdgeEncoding> wholeEncoding(const VideoFacts& facts, const QString& container,
                                                  QString& encodedAs) {
    if (!pictureRefusal(facts))
        if (auto edges = edgeEncoding(facts))
            return edges;
    detail::EdgeEncoding e = pictureOf(facts);
    const bool mp4 = isMp4FamilySuffix(container);
    const bool webm = container.compare(QStringLiteral("webm"), Qt::CaseInsensitive) == 0;
    const auto h264 = [&] {
        e.encoder = QStringLiteral("libx264");
        e.options = {{"preset", "veryfast"}, {"crf", "18"}};
    };
    const auto vp9 = [&] {
        e.encoder = QStringLiteral("libvpx-vp9");
        e.options = {{"deadline", "realtime"}, {"cpu-used", "8"}, {"row-mt", "1"}, {"crf", "24"}, {"b", "0"}};
    };
    switch (facts.codec) {
    case AV_CODEC_ID_H264:
        h264();
        break;
    case AV_CODEC_ID_HEVC:
        e.encoder = QStringLiteral("libx265");
        e.options = {
            {"preset", "superfast"}, {"crf", "20"}, {"x265-params", ProcessorSet::x265Params("log-level=error")}};
        // The tag Apple's players ask of HEVC in MP4.
        if (mp4)
            e.codecTag = MKTAG('h', 'v', 'c', '1');
        break;
    case AV_CODEC_ID_VP9:
        vp9();
        break;
    case AV_CODEC_ID_VP8:
        e.encoder = QStringLiteral("libvpx");
        e.options = {{"deadline", "realtime"}, {"cpu-used", "8"}, {"crf", "10"}, {"b", "8M"}};
        break;
    case AV_CODEC_ID_AV1:
        e.encoder = QStringLiteral("libsvtav1");
        e.options = {{"preset", "10"}, {"crf", "28"}};
        break;
    case AV_CODEC_ID_MPEG4:
    case AV_CODEC_ID_MPEG2VIDEO:
    case AV_CODEC_ID_MJPEG:
        e.encoder = QString::fromLatin1(avcodec_get_name(facts.codec));
        e.options = {{"flags", "+qscale"}, {"global_quality", QByteArray::number(2 * FF_QP2LAMBDA)}};
        break;
    case AV_CODEC_ID_PRORES:
        e.encoder = QStringLiteral("prores_ks");
        e.options = {{"profile", QByteArray::number(std::clamp(facts.profile, 0, 5))}};
        break;
    default:
        // Any other codec with its own encoder at that encoder's settings.
        if (const AVCodec* own = avcodec_find_encoder(facts.codec))
            e.encoder = QString::fromLatin1(own->name);
        break;
    }
    const AVCodec* codec =
        e.encoder.isEmpty() ? nullptr : avcodec_find_encoder_by_name(e.encoder.toLatin1().constData());
    if (!codec) {
        encodedAs = webm ? QStringLiteral("VP9") : QStringLiteral("H.264");
        e.codecTag = 0;
        if (webm)
            vp9();
        else
            h264();
        codec = avcodec_find_encoder_by_name(e.encoder.toLatin1().constData());
        if (!codec)
            return std::nullopt;
    }
    // A picture format the encoder cannot take leaves the range to the ffmpeg program.
    if (const AVPixelFormat* formats = codec->pix_fmts) {
        bool taken = false;
        for (const AVPixelFormat* f = formats; *f != AV_PIX_FMT_NONE; ++f)
            taken = taken || e.pixelFormat == QString::fromLatin1(av_get_pix_fmt_name(*f));
        if (!taken)
            return std::nullopt;
    }
    return e;
}

bool suitableContainer(const QString& path) {
    return isMp4Family(path) || QFileInfo(path).suffix().compare(QStringLiteral("mkv"), Qt::CaseInsensitive) == 0;
}

// Reads the video packets from the key frame before `from` (stream ticks)
// until done says the last one read is enough, or to the end of the stream.
bool readPackets(MediaInput& input, int stream, qint64 from, const std::function<bool(const Packet&)>& done,
                 QList<Packet>& packets) {
    AVFormatContext* context = input.get();
    input.guard().restart();
    if (av_seek_frame(context, stream, from, AVSEEK_FLAG_BACKWARD) < 0)
        return false;
    AVPacket* packet = av_packet_alloc();
    bool ok = true;
    while (true) {
        input.guard().restart();
        const int read = av_read_frame(context, packet);
        if (read < 0) {
            ok = read == AVERROR_EOF;
            break;
        }
        const bool video = packet->stream_index == stream;
        const Packet p{packet->pts, packet->dts, (packet->flags & AV_PKT_FLAG_KEY) != 0};
        const bool stamped = packet->pts != AV_NOPTS_VALUE && packet->dts != AV_NOPTS_VALUE;
        av_packet_unref(packet);
        if (!video)
            continue;
        if (!stamped) {
            ok = false;
            break;
        }
        packets.append(p);
        if (done(p))
            break;
    }
    av_packet_free(&packet);
    return ok;
}

// A key frame is a clean place to start a copy when no frame after it in
// decoding order is shown before it (no leading pictures of an open GOP).
bool cleanKey(const QList<Packet>& packets, qint64 keyPts) {
    bool after = false;
    for (const Packet& p : packets) {
        if (p.key && p.pts == keyPts) {
            after = true;
            continue;
        }
        if (after && p.key)
            return true;
        if (after && p.pts < keyPts)
            return false;
    }
    return after;
}

// What the source's picture is, as the cut needs it (its first moving
// picture's stream); why it cannot be cut in-process (not the first stream,
// interlaced, rotated), or nothing.
std::optional<Refusal> readFacts(MediaInput& input, VideoFacts& facts) {
    AVFormatContext* context = input.get();
    int index = -1;
    for (unsigned i = 0; i < context->nb_streams && index < 0; ++i)
        if (context->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO &&
            !(context->streams[i]->disposition & AV_DISPOSITION_ATTACHED_PIC))
            index = int(i);
    if (index < 0)
        return Refusal{std::nullopt, "no moving picture"};
    const AVStream* st = context->streams[index];
    const AVCodecParameters* par = st->codecpar;
    facts.codec = par->codec_id;
    facts.timeBase = st->time_base;
    facts.streamId = st->id;
    const char* pixel = av_get_pix_fmt_name(AVPixelFormat(par->format));
    facts.pixelFormat = pixel ? QString::fromLatin1(pixel) : QString();
    facts.profile = par->profile;
    facts.level = par->level;
    facts.width = par->width;
    facts.height = par->height;
    facts.sampleAspect = par->sample_aspect_ratio;
    facts.frameRate = st->avg_frame_rate.num > 0 ? st->avg_frame_rate : st->r_frame_rate;
    facts.primaries = par->color_primaries;
    facts.transfer = par->color_trc;
    facts.space = par->color_space;
    facts.range = par->color_range;
    facts.parameterSets = QByteArray(reinterpret_cast<const char*>(par->extradata), par->extradata_size);
    if (context->start_time != AV_NOPTS_VALUE)
        facts.startRaw = av_rescale_q(context->start_time, AV_TIME_BASE_Q, st->time_base);
    // The encoded parts are matched to the source by stream index: the picture must come first.
    if (index != 0)
        return Refusal{WholeEncodingReason::notFirstStream, "the first stream is not a moving picture"};
    if (par->field_order != AV_FIELD_UNKNOWN && par->field_order != AV_FIELD_PROGRESSIVE)
        return Refusal{WholeEncodingReason::interlaced, "interlaced"};
    size_t matrixSize = 0;
    if (av_stream_get_side_data(st, AV_PKT_DATA_DISPLAYMATRIX, &matrixSize) && matrixSize > 0)
        return Refusal{WholeEncodingReason::rotated, "rotated picture"};
    if (facts.codec == AV_CODEC_ID_H264) {
        // x264's options travel in its first frame.
        AVPacket* packet = av_packet_alloc();
        input.guard().restart();
        while (av_read_frame(context, packet) >= 0) {
            const bool video = packet->stream_index == 0;
            if (video)
                facts.x264Options = x264OptionsIn(*packet);
            av_packet_unref(packet);
            if (video)
                break;
        }
        av_packet_free(&packet);
    }
    return std::nullopt;
}

// Opens the source and reads its picture's facts; why not, or nothing.
std::optional<Refusal> openSource(const QString& mediaPath, const CancelToken& cancel, OpenedMedia& opened,
                                  VideoFacts& facts) {
    opened = tryOpenMediaInput(mediaPath, cancel);
    if (!opened.input)
        return Refusal{std::nullopt, "cannot open"};
    return readFacts(opened.input, facts);
}

// Why no range of a picture of these facts can be cut at key frames, its
// first stream read (the codec, a picture format or H.264 profile the edges'
// encoder cannot match, x264's interlacing), or nothing.
std::optional<Refusal> pictureRefusal(const VideoFacts& facts) {
    if (facts.codec != AV_CODEC_ID_H264)
        return Refusal{WholeEncodingReason::codec, "the picture is not H.264"};
    if (!supportedPixelFormat(facts.pixelFormat))
        return Refusal{WholeEncodingReason::pictureFormat, "picture format"};
    if (facts.x264Options.contains(QStringLiteral("interlaced=1")))
        return Refusal{WholeEncodingReason::interlaced, "interlaced"};
    if (!profileName(facts.profile))
        return Refusal{WholeEncodingReason::profile, "libx264 cannot make its profile"};
    return std::nullopt;
}

// The showing times of the packets, in order, each once.
QList<qint64> showingTimes(const QList<Packet>& packets, const QList<Packet>& more) {
    QList<qint64> shown;
    for (const QList<Packet>* list : {&packets, &more})
        for (const Packet& p : *list)
            shown << p.pts;
    std::sort(shown.begin(), shown.end());
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    return shown;
}

// A frame lasts as long as the shortest gap between two neighbours; 0 without any.
qint64 frameDuration(const QList<qint64>& shown) {
    qint64 frame = 0;
    for (qsizetype i = 1; i < shown.size(); ++i)
        if (const qint64 gap = shown[i] - shown[i - 1]; gap > 0 && (frame == 0 || gap < frame))
            frame = gap;
    return frame;
}

// Nothing, with the reason the source cannot be cut so in the log.
std::optional<Source> refused(const char* cut, const QString& mediaPath, const char* why) {
    LogMan::app().info(QString::fromLatin1(cut) + QStringLiteral(" of ") + mediaPath +
                       QStringLiteral(" not possible: ") + QString::fromLatin1(why));
    return std::nullopt;
}

} // namespace MediaKit::keyframes
