// SPDX-License-Identifier: GPL-3.0-or-later
// A range of an H.264 video cut to the frame at about the cost of a stream
// copy: only the frames from the range's start to its first key frame (the
// head) and the few at its end that the copy cannot hold (the tail) are
// encoded, in-process (EdgeEncoder.h), and everything between is the source's
// own packets. The copy runs as far in decoding order as the packets hold
// exactly the frames shown up to a point, so the tail is at most the last
// frames a B-frame group shows before the range's end. The parts are joined
// in-process (PictureJoin.h), each part's key frames given their own
// parameter sets in the stream, with the sound copied over the whole range
// beside them (SoundCopy.h), so it has no seam of its own. The edges of all
// ranges of one call are encoded side by side, one decoding for the edges
// that follow the same key frame, and so are the joins.
#include "media/EdgeEncoder.h"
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

namespace MediaKit {
namespace {

struct Packet {
    qint64 pts = 0;
    qint64 dts = 0;
    bool key = false;
};

// What the source's video stream is, as the encoder of the edges must match it.
struct VideoFacts {
    AVCodecID codec = AV_CODEC_ID_NONE;
    AVRational timeBase{1, 1};
    int streamId = 0;
    qint64 startRaw = 0; // the file's start, in the stream's time base (ffmpeg's -ss counts from it)
    QString pixelFormat;
    int profile = 0;
    int level = 0;
    int width = 0;
    int height = 0;
    AVRational sampleAspect{0, 1};
    AVRational frameRate{0, 1};
    AVColorPrimaries primaries = AVCOL_PRI_UNSPECIFIED;
    AVColorTransferCharacteristic transfer = AVCOL_TRC_UNSPECIFIED;
    AVColorSpace space = AVCOL_SPC_UNSPECIFIED;
    AVColorRange range = AVCOL_RANGE_UNSPECIFIED;
    QByteArray parameterSets; // the stream's extradata
    QString x264Options;      // the options the source's encoder wrote into the stream, if it was x264
};

// Where the range is cut: all times in the stream's time base, as the file holds them.
struct Plan {
    qint64 firstFrame = 0;               // the first frame at or after the start
    qint64 firstKey = 0;                 // the first key frame at or after it: the copy begins here
    qint64 copyEnd = 0;                  // the first frame after the copy (or the one after the last)
    std::optional<qint64> copyEndDts;    // the dts of its packet (absent at the end of the stream)
    std::optional<qint64> lastCopiedDts; // of the copy's last packet, when read
    qint64 lastFrame = 0;                // the last frame before the end
    qint64 frame = 0;                    // a frame's duration
    qint64 delay = 0;                    // how far a key frame's decoding time lies before its showing
    Packet headKey;                      // the key frame the head is decoded from
    QList<qint64> headFrames;            // the head's frames, firstFrame up to firstKey
    Packet tailKey;                      // the key frame the tail is decoded from
    QList<qint64> tailFrames;            // the tail's frames, copyEnd up to lastFrame
    bool whole = false;                  // nothing is copied: the head holds every frame of the range
    bool head() const { return !headFrames.isEmpty(); }
    bool tail() const { return !tailFrames.isEmpty(); }
};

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
// H.264 (VP9 in WebM), whose name is then put in `encodedAs`.
std::optional<detail::EdgeEncoding> wholeEncoding(const VideoFacts& facts, const QString& container,
                                                  QString& encodedAs) {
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

// Why a source's picture cannot be cut at key frames: what the person is
// told (none for a file that cannot be read at all) and the log's words.
struct Refusal {
    std::optional<WholeEncodingReason> reason;
    const char* why = "";
};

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
QList<qint64> showingTimes(const QList<Packet>& packets, const QList<Packet>& more = {}) {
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

struct Source {
    VideoFacts facts;
    Plan plan;
};

// Nothing, with the reason the source cannot be cut so in the log.
std::optional<Source> refused(const char* cut, const QString& mediaPath, const char* why) {
    LogMan::app().info(QString::fromLatin1(cut) + QStringLiteral(" of ") + mediaPath +
                       QStringLiteral(" not possible: ") + QString::fromLatin1(why));
    return std::nullopt;
}

// The refusal of a range whose first key frame has leading pictures.
constexpr const char* openGop = "open GOP";
// The refusals of a range that lies within one group of pictures (no key
// frame in it, or none the copy could begin and end around).
constexpr const char* noKeyInRange = "no key frame in the range";
constexpr const char* noWholeInterval = "no whole key-frame interval in the range";

// Reads what the cut needs from the source; absent (with the reason in the
// log, or in refusal when asked) when the range cannot be cut at key frames.
// The source is opened for the call, or read through an input the caller
// opened with openSource (its facts given): planning several ranges of one
// source opens it once.
std::optional<Source> planCut(const QString& mediaPath, double from, double to, const CancelToken& cancel,
                              const char** refusal = nullptr, MediaInput* openedInput = nullptr,
                              const VideoFacts* openedFacts = nullptr) {
    // The reason goes to the log, or to the caller that asks for it.
    const auto refuse = [&](const char* why) -> std::optional<Source> {
        if (!refusal)
            return refused("key-frame cut", mediaPath, why);
        *refusal = why;
        return std::nullopt;
    };
    if (!suitableContainer(mediaPath))
        return refuse("container");
    OpenedMedia opened;
    Source source;
    VideoFacts& facts = source.facts;
    const bool given = openedInput && openedFacts;
    if (given) {
        facts = *openedFacts;
        if (const auto refusal = pictureRefusal(facts))
            return refuse(refusal->why);
    } else if (auto refusal = openSource(mediaPath, cancel, opened, facts);
               refusal || (refusal = pictureRefusal(facts))) {
        return refuse(refusal->why);
    }
    MediaInput& input = given ? *openedInput : opened.input;
    const AVStream* st = input.get()->streams[0];
    const auto ticks = [&](double seconds) {
        return facts.startRaw + qint64(std::llround(seconds * st->time_base.den / st->time_base.num));
    };
    // A tenth of a millisecond either way: the asked times are whole milliseconds.
    const qint64 slack = std::max<qint64>(1, ticks(0.0001) - facts.startRaw);
    const qint64 start = ticks(from), end = ticks(to);
    QList<Packet> head;
    QList<Packet> tail;
    const qint64 second = ticks(1.0) - facts.startRaw;
    // From before the start to a few packets past the first key frame in the
    // range (enough to see whether frames after it are shown before it).
    int pastKey = -1;
    const auto headDone = [&](const Packet& p) {
        if (pastKey < 0 && p.key && p.pts >= start - slack)
            pastKey = 0;
        return (pastKey >= 0 && ++pastKey > 32) || p.dts > end + second;
    };
    // (A second early, so that a seek by decoding time still lands on a key
    // frame shown before the start.)
    if (!readPackets(input, 0, start - second, headDone, head) || head.isEmpty() || !head.first().key ||
        head.first().pts > start)
        return refuse("cannot read around the start");
    // From a second before the end to a second past it: every frame shown
    // before the end, and the key frame after it.
    if (!readPackets(
            input, 0, end - second, [&](const Packet& p) { return p.dts > end + second; }, tail) ||
        tail.isEmpty() || !tail.first().key)
        return refuse("cannot read around the end");
    const QList<qint64> shown = showingTimes(head, tail);
    Plan& plan = source.plan;
    const auto firstAt = std::find_if(shown.begin(), shown.end(), [&](qint64 pts) { return pts >= start - slack; });
    if (firstAt == shown.end())
        return refuse("no frame in the range");
    plan.firstFrame = *firstAt;
    const auto lastAt = std::find_if(shown.rbegin(), shown.rend(), [&](qint64 pts) { return pts < end - slack; });
    if (lastAt == shown.rend() || *lastAt < plan.firstFrame)
        return refuse("no frame in the range");
    plan.lastFrame = *lastAt;
    const qint64 frame = frameDuration(shown);
    if (frame <= 0)
        return refuse("frame rate");
    plan.frame = frame;
    // The first key frame in the range, where the copy begins, and the last
    // key frame shown at or before the range's first frame, which the head is
    // decoded from.
    std::optional<Packet> firstKey;
    for (const Packet& p : head) {
        if (p.key && p.pts >= plan.firstFrame && p.pts <= plan.lastFrame && (!firstKey || p.pts < firstKey->pts))
            firstKey = p;
        if (p.key && p.pts <= plan.firstFrame && (plan.headKey.pts < p.pts || !plan.headKey.key))
            plan.headKey = p;
    }
    if (!firstKey)
        return refuse(noKeyInRange);
    if (!cleanKey(head, firstKey->pts))
        return refuse(openGop);
    plan.firstKey = firstKey->pts;
    plan.delay = firstKey->pts - firstKey->dts;
    for (qint64 pts : std::as_const(shown))
        if (pts >= plan.firstFrame && pts < plan.firstKey)
            plan.headFrames << pts;
    if (plan.head() && !plan.headKey.key)
        return refuse("no key frame before the start");

    // Where the copy ends. It may stop after any packet (in decoding order)
    // once the packets before it hold exactly the frames shown up to some
    // frame, and none after it is shown that early: the frames up to there
    // then decode from the copied packets alone. The latest such place whose
    // frames lie in the range is taken; the frames after it, up to the
    // range's last, are the tail. Without B-frames that is the last frame
    // itself; with them, at most the frames of the last group.
    const qsizetype n = tail.size();
    QList<qint64> laterLeast(n + 1, std::numeric_limits<qint64>::max());
    for (qsizetype i = n - 1; i >= 0; --i)
        laterLeast[i] = std::min(laterLeast[i + 1], tail[i].pts);
    // The window reaches the stream's end when it read no packet past the range's.
    const bool toTheEnd = tail.last().dts <= end + second;
    qint64 shownSoFar = std::numeric_limits<qint64>::min();
    qsizetype cut = -1;
    for (qsizetype i = 0; i < n; ++i) {
        shownSoFar = std::max(shownSoFar, tail[i].pts);
        if (shownSoFar > plan.lastFrame)
            break;
        if (shownSoFar < laterLeast[i + 1] && (i + 1 < n || toTheEnd) && shownSoFar >= plan.firstKey)
            cut = i;
    }
    if (cut < 0)
        return refuse(noWholeInterval);
    qint64 copiedTo = tail[0].pts;
    for (qsizetype i = 0; i <= cut; ++i)
        copiedTo = std::max(copiedTo, tail[i].pts);
    plan.copyEnd = copiedTo + frame;
    if (cut + 1 < n) {
        plan.copyEndDts = tail[cut + 1].dts;
        plan.lastCopiedDts = tail[cut].dts;
    }
    for (qint64 pts : std::as_const(shown))
        if (pts > copiedTo && pts <= plan.lastFrame)
            plan.tailFrames << pts;
    if (plan.tail()) {
        // The last key frame before the tail, in the window.
        for (const Packet& p : tail)
            if (p.key && p.pts <= copiedTo && (!plan.tailKey.key || p.pts > plan.tailKey.pts))
                plan.tailKey = p;
        // The tail's decoding times follow the copy's.
        if (!plan.tailKey.key || (plan.lastCopiedDts && plan.tailFrames.first() - plan.delay <= *plan.lastCopiedDts))
            return refuse("decoding times at the end");
    }
    return source;
}

// Plans a range that is encoded whole: its frames by their showing times,
// decoded from the last key frame shown at or before the first of them (an
// open GOP's key frame after it in decoding order may have it among its
// leading frames, which it cannot show). Absent (with the reason in the log)
// when the source's picture cannot be read so.
std::optional<Source> planWhole(const QString& mediaPath, double from, double to, const CancelToken& cancel) {
    const auto refuse = [&](const char* why) { return refused("in-process cut", mediaPath, why); };
    const QString suffix = QFileInfo(mediaPath).suffix();
    if (!suitableContainer(mediaPath) && suffix.compare(QStringLiteral("webm"), Qt::CaseInsensitive) != 0)
        return refuse("container");
    OpenedMedia opened;
    Source source;
    VideoFacts& facts = source.facts;
    if (const auto refusal = openSource(mediaPath, cancel, opened, facts))
        return refuse(refusal->why);
    MediaInput& input = opened.input;
    const AVRational tb = facts.timeBase;
    const auto ticks = [&](double seconds) { return facts.startRaw + qint64(std::llround(seconds * tb.den / tb.num)); };
    const qint64 slack = std::max<qint64>(1, ticks(0.0001) - facts.startRaw);
    const qint64 start = ticks(from), end = ticks(to);
    const qint64 second = ticks(1.0) - facts.startRaw;
    QList<Packet> packets;
    if (!readPackets(
            input, 0, start - second, [&](const Packet& p) { return p.dts > end + second; }, packets) ||
        packets.isEmpty() || !packets.first().key || packets.first().pts > start)
        return refuse("cannot read the range");
    Plan& plan = source.plan;
    const QList<qint64> shown = showingTimes(packets);
    for (qint64 pts : std::as_const(shown))
        if (pts >= start - slack && pts < end - slack)
            plan.headFrames << pts;
    if (plan.headFrames.isEmpty())
        return refuse("no frame in the range");
    plan.frame = frameDuration(shown);
    if (plan.frame <= 0)
        return refuse("frame rate");
    plan.firstFrame = plan.headFrames.first();
    plan.lastFrame = plan.headFrames.last();
    for (const Packet& p : std::as_const(packets))
        if (p.key && p.pts <= plan.firstFrame && (!plan.headKey.key || p.pts > plan.headKey.pts))
            plan.headKey = p;
    if (!plan.headKey.key)
        return refuse("no key frame before the range");
    // An H.264 range without a key frame is cut beside ranges whose edges
    // join the source's copy: decoded as far ahead of showing as the source,
    // like those edges, the parts of one call join (and a merge of their files
    // runs) with decoding times that never go back. An open GOP's key frame
    // is decoded a frame earlier for each leading picture it has, which the
    // stream's clean key frames (and so the copy) are not.
    if (facts.codec == AV_CODEC_ID_H264) {
        qint64 leading = 0;
        bool after = false;
        for (const Packet& p : std::as_const(packets)) {
            if (after && p.key)
                break;
            if (after && p.pts < plan.headKey.pts)
                ++leading;
            after = after || (p.key && p.pts == plan.headKey.pts);
        }
        plan.delay = std::max<qint64>(0, plan.headKey.pts - plan.headKey.dts - leading * plan.frame);
    }
    plan.whole = true;
    plan.firstKey = plan.copyEnd = plan.lastFrame + plan.frame;
    return source;
}

// The facts of a part encoded here, for the check that it joins the source.
std::optional<QString> partMismatch(const AVFormatContext& part, const VideoFacts& source) {
    if (part.nb_streams < 1)
        return Texts::textTheEncodedPartHasNoPicture();
    if (part.streams[0]->id != source.streamId)
        return Texts::textStreamId1().arg(part.streams[0]->id);
    const AVCodecParameters* par = part.streams[0]->codecpar;
    const char* pixel = av_get_pix_fmt_name(AVPixelFormat(par->format));
    if (par->codec_id != AV_CODEC_ID_H264 || par->width != source.width || par->height != source.height ||
        (pixel ? QString::fromLatin1(pixel) : QString()) != source.pixelFormat ||
        (par->profile & ~FF_PROFILE_H264_CONSTRAINED) != (source.profile & ~FF_PROFILE_H264_CONSTRAINED) ||
        par->level != source.level)
        return Texts::textProfile1Level23x45()
            .arg(par->profile)
            .arg(par->level)
            .arg(par->width)
            .arg(par->height)
            .arg(QString::fromLatin1(pixel ? pixel : "?"));
    return std::nullopt;
}

std::optional<double> secondsOf(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^(\\d+):(\\d{1,2}):(\\d{1,2}(?:\\.\\d+)?)$"));
    const auto match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toDouble() * 3600 + match.captured(2).toDouble() * 60 + match.captured(3).toDouble();
}

} // namespace

namespace {

// One range on its way: its plan, its parts and its place in the runs.
struct Job {
    qsizetype index = 0;
    KeyFrameRange range;
    Source source;
    detail::EdgeEncoding encoding;
    QString encodedAs; // the codec the picture is encoded in, when not the source's
    QString head;
    QString tail;
    QString sound;
    double from = 0;
    double seconds = 0;        // the picture's length in the output
    double encodedSeconds = 0; // of it encoded
};

// The pieces of a job's picture, its first frame placed at `at` (ticks of
// the source's picture): the head, the source's own packets from the first
// key frame to where the copy ends, and the tail.
QList<detail::PicturePiece> picturePieces(const Job& job, qint64 at) {
    const Plan& plan = job.source.plan;
    QList<detail::PicturePiece> pieces;
    if (plan.head())
        pieces.append({job.head, std::nullopt, std::nullopt, at});
    if (plan.whole)
        return pieces;
    pieces.append({job.range.mediaPath, plan.firstKey, plan.copyEndDts, at - plan.firstFrame});
    if (plan.tail())
        pieces.append({job.tail, std::nullopt, std::nullopt, at + plan.copyEnd - plan.firstFrame});
    return pieces;
}

// Where a job's first frame lies after its asked start (ticks).
qint64 leadOf(const Job& job) {
    const AVRational tb = job.source.facts.timeBase;
    return job.source.plan.firstFrame - job.source.facts.startRaw - qint64(std::llround(job.from * tb.den / tb.num));
}

// The processors the work may take.
int processors() {
    return std::clamp(QThread::idealThreadCount(), 1, 16);
}

// Runs the pieces side by side through the runner, up to width at once, or
// one after another on the calling thread without one.
void runPieces(const WorkRunner* runner, int count, int width, const CancelToken& cancel,
               const std::function<void(int, const CancelToken&)>& piece) {
    if (runner) {
        runner->sideBySide(count, width, cancel, piece);
        return;
    }
    for (int i = 0; i < count && !cancel.isCancelled(); ++i)
        piece(i, cancel);
}

// Plans every range that can be cut at key frames into a job of its own, the
// ranges side by side (each reads its own stretches of the source); the
// others are left out (their outcomes stay unsuitable).
QList<Job> planJobs(const QList<KeyFrameRange>& ranges, const QTemporaryDir& parts, const WorkRunner* runner,
                    const CancelToken& cancel, QList<KeyFrameCutOutcome>& outcomes) {
    struct Planned {
        double from = 0;
        std::optional<Source> source;
        std::optional<detail::EdgeEncoding> encoding;
        QString encodedAs;
    };
    QList<Planned> planned(ranges.size());
    runPieces(runner, int(ranges.size()), processors(), cancel, [&](int i, const CancelToken& token) {
        const KeyFrameRange& range = ranges[i];
        const auto from = secondsOf(range.from), to = secondsOf(range.to);
        const QString ext = QFileInfo(range.output).suffix();
        const bool webm = ext.compare(QStringLiteral("webm"), Qt::CaseInsensitive) == 0;
        if (!from || !to || *to <= *from || !(suitableContainer(range.output) || webm) ||
            ext.compare(QFileInfo(range.mediaPath).suffix(), Qt::CaseInsensitive) != 0)
            return;
        // At key frames where the source allows, else encoded whole, frame by frame.
        Planned& plan = planned[i];
        plan.from = *from;
        const char* why = nullptr;
        plan.source = planCut(range.mediaPath, *from, *to, token, &why);
        if (plan.source)
            plan.encoding = edgeEncoding(plan.source->facts);
        else if (why)
            refused("key-frame cut", range.mediaPath, why);
        if (!plan.encoding && !token.isCancelled()) {
            plan.source = planWhole(range.mediaPath, *from, *to, token);
            // A range within one group of pictures is a few seconds at most,
            // encoded as an edge is and at an edge's quality: beside the
            // edges of the other ranges of a merge, no part looks worse.
            if (plan.source && (why == noKeyInRange || why == noWholeInterval))
                plan.encoding = edgeEncoding(plan.source->facts);
            if (plan.source && !plan.encoding)
                plan.encoding = wholeEncoding(plan.source->facts, ext, plan.encodedAs);
        }
    });
    QList<Job> jobs;
    if (cancel.isCancelled())
        return jobs;
    for (qsizetype i = 0; i < ranges.size(); ++i) {
        const KeyFrameRange& range = ranges[i];
        if (!planned[i].source || !planned[i].encoding)
            continue;
        if (!parts.isValid()) {
            outcomes[i] = {KeyFrameCutEnd::failed, parts.errorString(), 0};
            continue;
        }
        Job job{i, range, *planned[i].source, *planned[i].encoding};
        job.encodedAs = planned[i].encodedAs;
        const Plan& plan = job.source.plan;
        const AVRational tb = job.source.facts.timeBase;
        const QString ext = QFileInfo(range.output).suffix();
        job.head = parts.filePath(QStringLiteral("head%1.").arg(i) + ext);
        job.tail = parts.filePath(QStringLiteral("tail%1.").arg(i) + ext);
        job.sound = parts.filePath(QStringLiteral("sound%1.").arg(i) + ext);
        job.from = planned[i].from;
        job.seconds = double(plan.lastFrame + plan.frame - plan.firstFrame) * tb.num / tb.den;
        job.encodedSeconds = double(plan.headFrames.size() + plan.tailFrames.size()) * plan.frame * tb.num / tb.den;
        jobs.append(job);
    }
    return jobs;
}

// The edges of every job, grouped by the key frame they are decoded from;
// jobsOfGroup tells which jobs each group holds edges of.
QList<detail::EdgeGroup> edgeGroups(const QList<Job>& jobs, QList<QList<int>>& jobsOfGroup) {
    QList<detail::EdgeGroup> groups;
    const auto add = [&](int j, const Packet& key, const QList<qint64>& frames, const QString& output) {
        const Job& job = jobs[j];
        // Edges share a decoding only where they are written alike: a range
        // encoded whole (decoded as far ahead of showing as nothing) and the
        // head of a range that joins the source's copy (as far ahead as the
        // source) may follow one key frame, but their decoding times differ.
        for (qsizetype g = 0; g < groups.size(); ++g)
            if (groups[g].mediaPath == job.range.mediaPath && groups[g].keyPts == key.pts &&
                groups[g].delay == job.source.plan.delay && groups[g].frame == job.source.plan.frame) {
                groups[g].edges.append({frames, output});
                if (!jobsOfGroup[g].contains(j))
                    jobsOfGroup[g].append(j);
                return;
            }
        const Source& s = job.source;
        detail::EdgeGroup group;
        group.mediaPath = job.range.mediaPath;
        group.timeBaseNum = s.facts.timeBase.num;
        group.timeBaseDen = s.facts.timeBase.den;
        group.keyPts = key.pts;
        group.keyDts = key.dts;
        group.delay = s.plan.delay;
        group.frame = s.plan.frame;
        group.streamId = s.facts.streamId;
        group.skipUnreferenced = s.facts.codec == AV_CODEC_ID_H264;
        group.edges.append({frames, output});
        groups.append(group);
        jobsOfGroup.append(QList<int>{j});
    };
    for (int j = 0; j < jobs.size(); ++j) {
        const Plan& plan = jobs[j].source.plan;
        if (plan.head())
            add(j, plan.headKey, plan.headFrames, jobs[j].head);
        if (plan.tail())
            add(j, plan.tailKey, plan.tailFrames, jobs[j].tail);
    }
    return groups;
}

// Why an encoded part of the job, opened, cannot join its source's copy; none when it can.
std::optional<QString> partRefusal(const Job& job, const AVFormatContext& part) {
    if (job.source.plan.whole)
        return std::nullopt;
    if (const auto mismatch = partMismatch(part, job.source.facts))
        return Texts::textTheEncoderSPartDiffers1().arg(*mismatch);
    return std::nullopt;
}

// Waits until the part at a path can be read, and checks it once the join
// opened it: why it never can or cannot join, or nothing.
struct AwaitPart {
    std::function<std::optional<QString>(const QString& path)> ready;
    std::function<std::optional<QString>(const QString& path, const AVFormatContext& part)> fits;
};

// One file a call writes from the parts of some of its jobs.
struct Output {
    QList<int> jobs;
    QList<int> after;   // the outputs it is written from, which come first
    double seconds = 0; // of the picture it copies
    // Writes the file, waiting for each encoded part when it comes to it, and
    // reports the seconds done; sets refused when a part could not join.
    // Why it failed, or nothing.
    std::function<std::optional<QString>(const CancelToken&, const std::function<void(double)>&, const AwaitPart&,
                                         bool& refused)>
        write;
    enum class State { waiting, written, unsuitable, failed };
    State state = State::waiting;
    QString failure;
};

// Encodes the edges of all jobs and writes every output beside them, all side
// by side (the costliest edges first, then the outputs in the order their
// edges end): an output waits for an encoded part only when its join comes to
// it, so that the copies before it are written while the edges still encode. An output whose edges could not be made,
// or not like the source's stream, is left unsuitable (to be encoded whole).
// progress gets the seconds done: the edges' frames, then the outputs'.
void runCut(const QList<Job>& jobs, QList<Output>& outputs, const WorkRunner* runner, const CancelToken& cancel,
            const std::function<void(double seconds)>& progress) {
    QList<QList<int>> jobsOfGroup;
    const QList<detail::EdgeGroup> groups = edgeGroups(jobs, jobsOfGroup);
    QList<int> order(groups.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return groups[a].cost() > groups[b].cost(); });
    QList<int> position(groups.size());
    for (int at = 0; at < order.size(); ++at)
        position[order[at]] = at;
    // The groups each job waits for, and the outputs in the order their last group comes.
    QList<QList<int>> groupsOfJob(jobs.size());
    for (int g = 0; g < groups.size(); ++g)
        for (int j : jobsOfGroup[g])
            groupsOfJob[j] << g;
    QList<int> lastGroup(outputs.size(), -1);
    for (int o = 0; o < outputs.size(); ++o)
        for (int j : outputs[o].jobs)
            for (int g : groupsOfJob[j])
                lastGroup[o] = std::max(lastGroup[o], position[g]);
    QList<int> outputOrder(outputs.size());
    std::iota(outputOrder.begin(), outputOrder.end(), 0);
    std::stable_sort(outputOrder.begin(), outputOrder.end(), [&](int a, int b) { return lastGroup[a] < lastGroup[b]; });

    // All groups are encoded at once, each on its share of the processors
    // (a thread of its own when there are more groups than processors: none
    // is left to run alone at the end with processors idle); the outputs wait
    // beside them for their edges. A long list of chunks is taken a few at a
    // time.
    const int edgeCount = int(groups.size());
    const int atOnce = std::min<int>(edgeCount, 2 * processors());
    const int width = std::min<int>(edgeCount + int(outputs.size()), atOnce + processors());
    const int threads = std::max(1, processors() / std::max(1, atOnce));
    std::mutex mutex;
    std::condition_variable groupEnded;
    QList<bool> groupDone(groups.size(), false);
    QList<std::optional<QString>> groupFailure(groups.size());
    QList<double> encoded(groups.size(), 0);
    QList<double> written(outputs.size(), 0);
    const auto report = [&] {
        double sum = 0;
        for (double s : std::as_const(encoded))
            sum += s;
        for (double s : std::as_const(written))
            sum += s;
        if (progress)
            progress(sum);
    };
    const auto edgePiece = [&](int g, const CancelToken& token) {
        const Job& job = jobs[jobsOfGroup[g].first()];
        const double frameSeconds =
            double(job.source.plan.frame) * job.source.facts.timeBase.num / job.source.facts.timeBase.den;
        const auto why = detail::encodeEdges(groups[g], job.encoding, threads, token, [&](int frames) {
            std::lock_guard lock(mutex);
            encoded[g] = frames * frameSeconds;
            report();
        });
        {
            std::lock_guard lock(mutex);
            groupDone[g] = true;
            groupFailure[g] = why;
        }
        groupEnded.notify_all();
        if (why && !token.isCancelled())
            LogMan::app().warning(
                QStringLiteral("key-frame cut of %1 not possible: %2").arg(job.range.mediaPath, *why));
    };
    const auto end = [&](Output& output, Output::State state, const QString& failure) {
        {
            std::lock_guard lock(mutex);
            output.state = state;
            output.failure = failure;
        }
        groupEnded.notify_all();
    };
    QHash<QString, int> groupOfPart;
    QHash<QString, int> jobOfPart;
    for (int g = 0; g < groups.size(); ++g)
        for (const detail::Edge& edge : groups[g].edges)
            groupOfPart.insert(edge.output, g);
    for (int j = 0; j < jobs.size(); ++j) {
        jobOfPart.insert(jobs[j].head, j);
        jobOfPart.insert(jobs[j].tail, j);
    }
    const auto outputPiece = [&](int o, const CancelToken& token) {
        Output& output = outputs[o];
        const CancelCallback wake = token.onCancel([&] { groupEnded.notify_all(); });
        {
            std::unique_lock lock(mutex);
            groupEnded.wait(lock, [&] {
                if (token.isCancelled())
                    return true;
                for (int a : output.after)
                    if (outputs[a].state == Output::State::waiting)
                        return false;
                return true;
            });
        }
        if (token.isCancelled())
            return end(output, Output::State::failed, MText::sysCancel());
        for (int a : output.after)
            if (outputs[a].state != Output::State::written)
                return end(output, outputs[a].state, outputs[a].failure);
        const auto notPossible = [&](const QString& path, const std::optional<QString>& why) {
            if (why)
                LogMan::app().info(QStringLiteral("key-frame cut of ") + jobs[jobOfPart.value(path)].range.mediaPath +
                                   QStringLiteral(" not possible: ") + *why);
            return why;
        };
        AwaitPart await;
        await.ready = [&](const QString& path) -> std::optional<QString> {
            const auto group = groupOfPart.constFind(path);
            if (group == groupOfPart.constEnd())
                return std::nullopt;
            std::optional<QString> failed;
            {
                std::unique_lock lock(mutex);
                groupEnded.wait(lock, [&] { return token.isCancelled() || groupDone[*group]; });
                if (token.isCancelled())
                    return MText::sysCancel();
                failed = groupFailure[*group];
            }
            if (!failed && !QFileInfo::exists(path))
                failed = Texts::textItsEdgeWasNotEncoded();
            return notPossible(path, failed);
        };
        await.fits = [&](const QString& path, const AVFormatContext& part) -> std::optional<QString> {
            if (!jobOfPart.contains(path))
                return std::nullopt;
            return notPossible(path, partRefusal(jobs[jobOfPart.value(path)], part));
        };
        bool refused = false;
        const auto failure = output.write(
            token,
            [&](double seconds) {
                std::lock_guard lock(mutex);
                written[o] = std::min(seconds, output.seconds);
                report();
            },
            await, refused);
        if (token.isCancelled())
            return end(output, Output::State::failed, MText::sysCancel());
        if (refused)
            return end(output, Output::State::unsuitable, QString());
        end(output, failure ? Output::State::failed : Output::State::written, failure.value_or(QString()));
    };
    runPieces(runner, edgeCount + int(outputs.size()), std::max(1, width), cancel,
              [&](int at, const CancelToken& token) {
                  if (at < edgeCount)
                      edgePiece(order[at], token);
                  else
                      outputPiece(outputOrder[at - edgeCount], token);
              });
}

} // namespace

QList<KeyFrameCutOutcome> cutAtKeyFrames(const QList<KeyFrameRange>& ranges, const WorkRunner* runner,
                                         const CancelToken& cancel, const KeyFrameCutProgress& progress) {
    QList<KeyFrameCutOutcome> outcomes(ranges.size());
    QElapsedTimer clock;
    clock.start();
    QTemporaryDir parts(QDir(QDir::tempPath()).filePath(QStringLiteral("cut-XXXXXX")));
    const QList<Job> jobs = planJobs(ranges, parts, runner, cancel, outcomes);
    if (jobs.isEmpty() || cancel.isCancelled())
        return outcomes;
    const qint64 planned = clock.restart();
    // Each range joined on its own: the picture from its parts, the sound and
    // subtitles copied from the source from the asked start, so the two keep
    // their places, and the media's description and its chapters over the range.
    QList<Output> outputs;
    for (int j = 0; j < jobs.size(); ++j) {
        const Job& job = jobs[j];
        Output output;
        output.jobs = {j};
        output.seconds = job.seconds - job.encodedSeconds;
        output.write = [&job](const CancelToken& token, const std::function<void(double)>& done, const AwaitPart& await,
                              bool& refused) -> std::optional<QString> {
            const Plan& plan = job.source.plan;
            const AVRational tb = job.source.facts.timeBase;
            const qint64 lead = leadOf(job);
            bool silent = false;
            const QList<detail::PlacedRange> placed{
                {plan.firstFrame, plan.lastFrame + plan.frame - plan.firstFrame, lead}};
            if (auto why =
                    detail::copySound(job.range.mediaPath, tb.num, tb.den, placed, lead, job.sound, silent, token))
                return outputFailedText(targetOfPartial(job.range.output), *why);
            detail::PictureJoin join;
            join.pieces = picturePieces(job, lead);
            join.timeBaseNum = tb.num;
            join.timeBaseDen = tb.den;
            join.pictureOf = job.range.mediaPath;
            join.sound = silent ? QString() : job.sound;
            join.metadataOf = job.range.mediaPath;
            join.chapters = detail::ChapterRange{job.range.mediaPath, job.from, *secondsOf(job.range.to)};
            join.output = job.range.output;
            join.target = targetOfPartial(job.range.output);
            join.seconds = job.seconds;
            join.awaitPart = await.ready;
            join.partFits = await.fits;
            join.partRefused = &refused;
            const double copied = job.seconds - job.encodedSeconds;
            const auto failure = detail::joinPicture(
                join, token, [&](double seconds) { done(std::min(seconds, job.seconds) * copied / job.seconds); });
            QFile::remove(job.sound);
            if (failure || refused || !job.range.written || token.isCancelled())
                return failure;
            return job.range.written();
        };
        outputs.append(output);
    }
    runCut(jobs, outputs, runner, cancel, progress);
    for (const Output& output : std::as_const(outputs)) {
        const Job& job = jobs[output.jobs.first()];
        if (output.state == Output::State::written) {
            outcomes[job.index] = {KeyFrameCutEnd::cut, QString(), job.seconds, job.encodedAs};
            continue;
        }
        QFile::remove(job.range.output);
        if (output.state == Output::State::failed || cancel.isCancelled())
            outcomes[job.index] = {KeyFrameCutEnd::failed, cancel.isCancelled() ? MText::sysCancel() : output.failure,
                                   0};
    }
    LogMan::app().info(QStringLiteral("key-frame cut: planned %1 of %2 ranges in %3 ms, cut in %4 ms")
                           .arg(jobs.size())
                           .arg(ranges.size())
                           .arg(planned)
                           .arg(clock.elapsed()));
    return outcomes;
}

KeyFrameCutOutcome cutJoinedAtKeyFrames(const QString& mediaPath, const QList<ClipRange>& ranges, const QString& output,
                                        const WorkRunner* runner, const CancelToken& cancel,
                                        const KeyFrameCutProgress& progress) {
    QElapsedTimer clock;
    clock.start();
    QTemporaryDir parts(QDir(QDir::tempPath()).filePath(QStringLiteral("cut-XXXXXX")));
    QList<KeyFrameRange> asked;
    for (const ClipRange& range : ranges)
        asked.append({mediaPath, range.from, range.to, output});
    QList<KeyFrameCutOutcome> planned(asked.size());
    const QList<Job> jobs = planJobs(asked, parts, runner, cancel, planned);
    if (cancel.isCancelled())
        return {KeyFrameCutEnd::failed, MText::sysCancel(), 0};
    if (jobs.isEmpty() || jobs.size() != asked.size())
        return {};
    for (const KeyFrameCutOutcome& outcome : std::as_const(planned))
        if (outcome.end == KeyFrameCutEnd::failed)
            return outcome;
    double seconds = 0, encoded = 0;
    for (const Job& job : jobs) {
        seconds += job.seconds;
        encoded += job.encodedSeconds;
    }
    const Job& first = jobs.first();
    const AVRational tb = first.source.facts.timeBase;
    // The first picture where it lies after the asked start; each range's right after the one before.
    const qint64 lead = leadOf(first);
    QList<detail::PlacedRange> placed;
    qint64 at = lead;
    for (const Job& job : jobs) {
        const Plan& plan = job.source.plan;
        placed.append({plan.firstFrame, plan.lastFrame + plan.frame - plan.firstFrame, at});
        at += placed.last().length;
    }
    // The sound is copied beside the edges; the picture joined with it once both are done.
    const QString ext = QFileInfo(output).suffix();
    const QString sound = parts.filePath(QStringLiteral("sound.") + ext);
    bool silent = false;
    Output copied;
    copied.write = [&](const CancelToken& token, const std::function<void(double)>&, const AwaitPart&,
                       bool&) -> std::optional<QString> {
        if (auto why = detail::copySound(mediaPath, tb.num, tb.den, placed, lead, sound, silent, token))
            return outputFailedText(targetOfPartial(output), *why);
        return std::nullopt;
    };
    Output joined;
    for (int j = 0; j < jobs.size(); ++j)
        joined.jobs << j;
    joined.after = {0};
    joined.seconds = seconds - encoded;
    joined.write = [&](const CancelToken& token, const std::function<void(double)>& done, const AwaitPart& await,
                       bool& refused) -> std::optional<QString> {
        detail::PictureJoin join;
        for (int j = 0; j < jobs.size(); ++j)
            join.pieces << picturePieces(jobs[j], placed[j].at);
        join.timeBaseNum = tb.num;
        join.timeBaseDen = tb.den;
        join.pictureOf = mediaPath;
        join.sound = silent ? QString() : sound;
        join.metadataOf = silent ? QString() : mediaPath;
        join.output = output;
        join.target = targetOfPartial(output);
        join.seconds = seconds;
        join.awaitPart = await.ready;
        join.partFits = await.fits;
        join.partRefused = &refused;
        return detail::joinPicture(
            join, token, [&](double written) { done(std::min(written, seconds) * (seconds - encoded) / seconds); });
    };
    QList<Output> outputs{copied, joined};
    runCut(jobs, outputs, runner, cancel, progress);
    LogMan::app().info(
        QStringLiteral("key-frame cut of %1 ranges into one file in %2 ms").arg(jobs.size()).arg(clock.elapsed()));
    switch (outputs.last().state) {
    case Output::State::written:
        return {KeyFrameCutEnd::cut, QString(), seconds, first.encodedAs};
    case Output::State::failed:
        QFile::remove(output);
        return {KeyFrameCutEnd::failed, cancel.isCancelled() ? MText::sysCancel() : outputs.last().failure, 0};
    default:
        QFile::remove(output);
        return {};
    }
}

namespace {

// The source codec's name as people know it ("HEVC", "VP9").
QString codecName(AVCodecID codec) {
    switch (codec) {
    case AV_CODEC_ID_HEVC:
        return QStringLiteral("HEVC");
    case AV_CODEC_ID_MPEG4:
        return QStringLiteral("MPEG-4");
    case AV_CODEC_ID_MPEG2VIDEO:
        return QStringLiteral("MPEG-2");
    case AV_CODEC_ID_MJPEG:
        return QStringLiteral("Motion JPEG");
    case AV_CODEC_ID_PRORES:
        return QStringLiteral("ProRes");
    default:
        return QString::fromLatin1(avcodec_get_name(codec)).toUpper();
    }
}

// Pixels a second one processor encodes (a source of that codec decoded
// beside it) with the settings of wholeEncoding and exactVideoCutEncoding,
// for a road whose cost is not measured on the source (see frameCost):
// 20 s of 1080p at 29.97 fps, testsrc2 as the cutting benchmarks make it (HEVC
// from libx265, else H.264 from libx264 medium), encoded by the ffmpeg program
// on four processors of a 2026 server (AVX2) with nothing else running, divided by four.
// Grainy camera footage encodes more slowly; the notice says "about".
double pixelsPerSecond(const QString& encoder) {
    static const QHash<QString, double> measured{
        {QStringLiteral("libx264"), 42.5e6},    {QStringLiteral("libx265"), 23.5e6},
        {QStringLiteral("libvpx-vp9"), 32.3e6}, {QStringLiteral("libvpx"), 26.0e6},
        {QStringLiteral("libsvtav1"), 17.4e6},
    };
    // The codecs of old encode each frame on its own: MPEG-4 at its best quantizer makes 59.9e6.
    return measured.value(encoder, 59.9e6);
}

// Samples of sound a second one processor decodes from AAC and encodes as
// exactVideoCutEncoding's sound (AAC at 192 kb/s, or Opus at 160 kb/s into
// WebM): a minute of a camera's 48 kHz stereo through the ffmpeg program on
// one processor of a 2026 server (AVX2), 1.15 s and 0.72 s.
double soundSamplesPerSecond(bool webm) {
    return webm ? 8.0e6 : 5.0e6;
}

// The ffmpeg program's encoding of a range encoded whole
// (exactVideoCutEncoding's encoder and settings) as the edge encoder makes
// it, for a sample of its cost. With the encoder's own groups of pictures and
// B-frames, as the program leaves them: libx264's veryfast spends a third
// more a frame with its B-frames than the edges' encoding without them
// (600 frames of a phone's 720p through the ffmpeg program on one
// processor: 6.0-6.3 s against 4.5-4.6 s).
std::optional<detail::EdgeEncoding> programEncoding(const VideoFacts& facts, bool webm) {
    detail::EdgeEncoding e = pictureOf(facts);
    e.ownGroups = true;
    if (webm) {
        e.encoder = QStringLiteral("libvpx-vp9");
        e.options = {{"deadline", "realtime"}, {"cpu-used", "8"}, {"row-mt", "1"}, {"crf", "30"}, {"b", "0"}};
    } else {
        e.encoder = QStringLiteral("libx264");
        e.options = {{"preset", "veryfast"}, {"crf", "18"}};
    }
    if (!avcodec_find_encoder_by_name(e.encoder.toLatin1().constData()))
        return std::nullopt;
    return e;
}

// One range's picture as the whole encoding meets it: decoded from the last
// key frame shown at or before its first frame (as planWhole plans it), the
// frames shown from that key frame up to the range decoded only (up to a
// group of pictures), and the first frames shown from the key frame on,
// which sample what a frame costs.
struct RangeFrames {
    Packet key;
    qint64 lead = 0;
    qint64 frame = 0;
    QList<qint64> sample;
};

// The frames a cost is sampled on, and of them the first, which cost more
// (see detail::EdgeTiming), left out. Two seconds of picture within those
// bounds: a frame's cost changes along the source's group of pictures (a
// phone's 720p of a key frame every 2 s cost 9.5 ms a frame over its first
// 40 frames and 12 ms over the range), and a phone's group is one or two
// seconds long.
constexpr qsizetype kSampleFrames = 40;
constexpr qsizetype kMostSampleFrames = 60;
constexpr int kSettledFrames = 10;

// Reads the packets around the range's start (none is decoded); absent when they cannot be read.
std::optional<RangeFrames> rangeFrames(MediaInput& input, const VideoFacts& facts, double from) {
    const AVRational tb = facts.timeBase;
    const auto ticks = [&](double seconds) { return facts.startRaw + qint64(std::llround(seconds * tb.den / tb.num)); };
    const qint64 slack = std::max<qint64>(1, ticks(0.0001) - facts.startRaw);
    const qint64 start = ticks(std::max(0.0, from));
    const qint64 second = ticks(1.0) - facts.startRaw;
    QList<Packet> packets;
    // (A second early, so that a seek by decoding time still lands on a key
    // frame shown before the start, and two past it for the sample.)
    if (!readPackets(
            input, 0, start - second, [&](const Packet& p) { return p.dts > start + 2 * second; }, packets) ||
        packets.isEmpty() || !packets.first().key)
        return std::nullopt;
    const QList<qint64> shown = showingTimes(packets);
    const auto first = std::find_if(shown.begin(), shown.end(), [&](qint64 pts) { return pts >= start - slack; });
    if (first == shown.end())
        return std::nullopt;
    RangeFrames range;
    for (const Packet& p : std::as_const(packets))
        if (p.key && p.pts <= *first && (!range.key.key || p.pts > range.key.pts))
            range.key = p;
    range.frame = frameDuration(shown);
    if (!range.key.key || range.frame <= 0)
        return std::nullopt;
    const qsizetype sampleFrames = std::clamp<qsizetype>(2 * second / range.frame, kSampleFrames, kMostSampleFrames);
    for (qint64 pts : shown) {
        if (pts >= range.key.pts && pts < *first)
            ++range.lead;
        if (pts >= range.key.pts && range.sample.size() < sampleFrames)
            range.sample << pts;
    }
    return range;
}

// The processor seconds a frame of the source takes here: read and decoded,
// and encoded with the whole encoding's settings.
struct FrameCost {
    double decoding = 0;
    double encoding = 0;
};

// Measured on the range's sample frames, decoded from its key frame and
// encoded (into a file of the output's type that is then removed) as the
// whole encoding does it, on one thread (an encoder's own threads counted
// in), which is what its processor time then is, busy machine or idle: a
// picture's cost per frame hangs on its content, size and codec and on the
// encoder's settings, which no table of pixels a second knows. Kept for the
// source's file as it is and the encoding (a second cut of it costs what the
// first did); absent when the sample cannot be encoded.
std::optional<FrameCost> frameCost(const QString& mediaPath, const VideoFacts& facts, const RangeFrames& range,
                                   const detail::EdgeEncoding& encoding, const QString& ext,
                                   const CancelToken& cancel) {
    static std::mutex mutex;
    static QHash<QString, FrameCost> measured;
    const QFileInfo file(mediaPath);
    QString key = file.absoluteFilePath() + u'\n' + QString::number(file.size()) + u'\n' +
                  QString::number(file.lastModified().toMSecsSinceEpoch()) + u'\n' + encoding.encoder;
    for (const auto& [name, value] : encoding.options)
        key += u'\n' + QString::fromLatin1(name + '=' + value);
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (const auto known = measured.constFind(key); known != measured.constEnd())
            return *known;
    }
    QTemporaryDir dir;
    if (!dir.isValid() || range.sample.size() < 2)
        return std::nullopt;
    detail::EdgeGroup group;
    group.mediaPath = mediaPath;
    group.timeBaseNum = facts.timeBase.num;
    group.timeBaseDen = facts.timeBase.den;
    group.keyPts = range.key.pts;
    group.keyDts = range.key.dts;
    group.frame = range.frame;
    group.streamId = facts.streamId;
    group.skipUnreferenced = facts.codec == AV_CODEC_ID_H264;
    group.edges.append({range.sample, dir.filePath(QStringLiteral("sample.") + ext)});
    detail::EdgeTiming timing;
    timing.settled = kSettledFrames;
    if (const auto failure = detail::encodeEdges(group, encoding, 1, cancel, {}, &timing)) {
        LogMan::app().info(QStringLiteral("the cost of encoding %1 whole was not measured: ").arg(mediaPath) +
                           *failure);
        return std::nullopt;
    }
    if (timing.encoded <= 0)
        return std::nullopt;
    const qint64 decodingNs = std::max<qint64>(0, timing.threadNs - timing.encodingNs);
    FrameCost cost;
    cost.decoding = double(decodingNs) / 1e9 / std::max(1, timing.decoded);
    cost.encoding = double(std::max<qint64>(0, timing.processNs - decodingNs)) / 1e9 / timing.encoded;
    LogMan::app().info(QStringLiteral("a frame of %1 takes %2 ms to decode and %3 ms to encode by %4 (%5 frames)")
                           .arg(mediaPath)
                           .arg(cost.decoding * 1000, 0, 'f', 2)
                           .arg(cost.encoding * 1000, 0, 'f', 2)
                           .arg(encoding.encoder)
                           .arg(timing.encoded));
    std::lock_guard<std::mutex> lock(mutex);
    measured.insert(key, cost);
    return cost;
}

} // namespace

std::optional<WholeEncodingAhead> wholeEncodingAhead(const QString& mediaPath, const QList<SecondsRange>& ranges,
                                                     const QString& outputPath, const CancelToken& cancel) {
    OpenedMedia opened;
    VideoFacts facts;
    std::optional<Refusal> refusal = openSource(mediaPath, cancel, opened, facts);
    if (refusal && !refusal->reason)
        return std::nullopt;
    // The first refusals are the in-process roads' too (planWhole's): such a
    // picture goes to the ffmpeg program.
    const bool refusedInProcess = refusal.has_value();
    const QString ext = QFileInfo(outputPath).suffix();
    const bool webm = ext.compare(QStringLiteral("webm"), Qt::CaseInsensitive) == 0;
    // What planJobs takes in-process: a range into a file of the source's own type.
    const bool sameType =
        ext.compare(QFileInfo(mediaPath).suffix(), Qt::CaseInsensitive) == 0 && (suitableContainer(outputPath) || webm);
    if (!refusal)
        refusal = pictureRefusal(facts);
    if (!refusal && !suitableContainer(mediaPath))
        refusal = Refusal{WholeEncodingReason::container, "container"};
    if (!refusal && !sameType)
        refusal = Refusal{WholeEncodingReason::outputType, "another file type"};
    const AVFormatContext* context = opened.input.get();
    const double length = context->duration > 0 ? double(context->duration) / AV_TIME_BASE : 0;
    const auto lengthOf = [&](const SecondsRange& range) {
        const double to = length > 0 ? std::min(range.to, length) : range.to;
        return std::max(0.0, to - std::max(0.0, range.from));
    };
    double seconds = 0;
    // The ranges encoded whole.
    QList<SecondsRange> encodedWhole;
    if (refusal) {
        for (const SecondsRange& range : ranges)
            if (lengthOf(range) > 0) {
                seconds += lengthOf(range);
                encodedWhole << range;
            }
    } else {
        // A source the cut takes: a range is encoded whole when its first key
        // frame has leading pictures, as the cut's own plan finds (one too
        // short to hold a key frame is encoded in a moment, and not told).
        for (const SecondsRange& range : ranges) {
            const char* why = nullptr;
            if (!cancel.isCancelled() &&
                !planCut(mediaPath, range.from, range.to, cancel, &why, &opened.input, &facts) && why == openGop &&
                lengthOf(range) > 0) {
                seconds += lengthOf(range);
                encodedWhole << range;
            }
        }
        refusal = Refusal{WholeEncodingReason::openGop, openGop};
    }
    if (!(seconds > 0))
        return std::nullopt;
    WholeEncodingAhead ahead;
    ahead.reason = *refusal->reason;
    ahead.codec = codecName(facts.codec);
    ahead.container = QFileInfo(mediaPath).suffix().toUpper();
    // The encoder planWhole's range gets, else the ffmpeg program's.
    QString encodedAs;
    const auto inProcess = sameType && !refusedInProcess && refusal->reason != WholeEncodingReason::container
                               ? wholeEncoding(facts, ext, encodedAs)
                               : std::nullopt;
    ahead.encoder = inProcess ? inProcess->encoder : webm ? QStringLiteral("libvpx-vp9") : QStringLiteral("libx264");
    ahead.pictureSeconds = seconds;
    const double rate = facts.frameRate.num > 0 && facts.frameRate.den > 0 ? av_q2d(facts.frameRate) : 30.0;
    // The time of the frames decoded and encoded at the cost a frame of this
    // source is measured to take, on every processor; the ffmpeg program's
    // encoding sampled as the edge encoder makes it (exactVideoCutEncoding's
    // encoder and settings, into Matroska, which takes either).
    const auto sampled = inProcess ? inProcess : programEncoding(facts, webm);
    if (sampled && !cancel.isCancelled()) {
        double frames = 0;
        double decodedOnly = 0;
        std::optional<FrameCost> cost;
        for (const SecondsRange& range : encodedWhole) {
            const auto around = rangeFrames(opened.input, facts, range.from);
            if (!around) {
                cost.reset();
                break;
            }
            if (!cost && !(cost = frameCost(mediaPath, facts, *around, *sampled,
                                            inProcess ? ext : QStringLiteral("mkv"), cancel)))
                break;
            frames += lengthOf(range) * rate;
            decodedOnly += double(around->lead);
        }
        if (cost)
            ahead.expectedSeconds =
                (frames * (cost->decoding + cost->encoding) + decodedOnly * cost->decoding) / processors();
    }
    if (!(ahead.expectedSeconds > 0)) {
        const double pixels = seconds * rate * std::max(1, facts.width) * std::max(1, facts.height);
        ahead.expectedSeconds = pixels / (pixelsPerSecond(ahead.encoder) * processors());
    }
    // The ffmpeg program encodes the sound anew beside the picture (the
    // in-process roads copy it).
    if (!inProcess) {
        AVFormatContext* input = opened.input.get();
        const int sound = av_find_best_stream(input, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        if (sound >= 0) {
            const AVCodecParameters* par = input->streams[sound]->codecpar;
            ahead.soundSeconds = seconds;
            ahead.expectedSeconds += seconds * std::max(1, par->ch_layout.nb_channels) *
                                     std::max(8000, par->sample_rate) / (soundSamplesPerSecond(webm) * processors());
        }
    }
    LogMan::app().info(QStringLiteral("cut of %1 encoded whole (%2): %3 s of picture by %4, about %5 s")
                           .arg(mediaPath, QString::fromLatin1(refusal->why))
                           .arg(seconds)
                           .arg(ahead.encoder)
                           .arg(ahead.expectedSeconds));
    return ahead;
}

namespace {

// Where ffmpeg's seek of its input to `at` (seconds from the media's start)
// lets the decoding begin: the showing time of the first key frame of the
// picture read from where the seek lands, from the media's start; absent
// when none is read before `until`, or the seek fails.
std::optional<double> decodedFrom(AVFormatContext* context, int video, double at, double until, MediaReadGuard& guard) {
    const double start = context->start_time != AV_NOPTS_VALUE ? double(context->start_time) / AV_TIME_BASE : 0;
    const AVStream* st = context->streams[video];
    // As ffmpeg seeks: by any stream, to at most the time, and a little
    // earlier where the container is sought by decoding times and a picture
    // is decoded ahead of its showing.
    qint64 ts = qint64(std::llround((start + at) * AV_TIME_BASE));
    if (!(context->iformat->flags & AVFMT_SEEK_TO_PTS))
        for (unsigned i = 0; i < context->nb_streams; ++i)
            if (context->streams[i]->codecpar->video_delay) {
                ts -= 3 * AV_TIME_BASE / 23;
                break;
            }
    guard.restart();
    if (avformat_seek_file(context, -1, std::numeric_limits<qint64>::min(), ts, ts, 0) < 0)
        return std::nullopt;
    LibavPointers::Packet packet(av_packet_alloc());
    while (true) {
        guard.restart();
        if (av_read_frame(context, packet.get()) < 0)
            return std::nullopt;
        const bool picture = packet->stream_index == video;
        const bool key = (packet->flags & AV_PKT_FLAG_KEY) != 0;
        const qint64 pts = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
        const qint64 dts = packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts;
        av_packet_unref(packet.get());
        if (!picture || pts == AV_NOPTS_VALUE)
            continue;
        const double shown = double(pts) * st->time_base.num / st->time_base.den - start;
        if (key)
            return shown;
        if (double(dts) * st->time_base.num / st->time_base.den - start > until)
            return std::nullopt;
    }
}

} // namespace

QStringList exactCutInput(const QString& mediaPath, const QString& from, const QString& to, const CancelToken& cancel) {
    const QStringList plain{QStringLiteral("-ss"), from, QStringLiteral("-to"), to, QStringLiteral("-i"), mediaPath};
    const auto at = secondsOf(from);
    if (!at || *at <= 0)
        return plain;
    OpenedMedia opened = tryOpenMediaInput(mediaPath, cancel);
    if (!opened.input)
        return plain;
    AVFormatContext* context = opened.input.get();
    const int video = av_find_best_stream(context, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (video < 0)
        return plain;
    // A thousandth of a second either way: the asked times are whole milliseconds.
    const auto reaches = [&](double seek) {
        const auto key = decodedFrom(context, video, seek, *at + 1, opened.input.guard());
        return key && *key <= *at + 0.001;
    };
    if (reaches(*at))
        return plain;
    // Back a second, then twice as far each time, to the media's start.
    double seek = *at;
    for (double back = 1; seek > 0 && !cancel.isCancelled(); back *= 2) {
        seek = std::max(0.0, *at - back);
        if (seek == 0 || reaches(seek))
            break;
    }
    const auto text = [](double seconds) { return timeText(qint64(std::floor(seconds * 1000))); };
    LogMan::app().info(
        QStringLiteral("exact cut of %1 from %2: its input is sought to %3").arg(mediaPath, from, text(seek)));
    // The times after the input count from where the input was sought (an
    // input's "-to" would count from its first frame decoded, the key frame).
    // The output's end is half a millisecond late: ffmpeg leaves out a last
    // frame that ends a hair past it, and no frame begins in that half.
    const auto end = secondsOf(to);
    if (!end)
        return plain;
    const qint64 origin = qint64(std::floor(seek * 1000));
    const double until = double(std::llround(*end * 1000) - origin) / 1000 + 0.0005;
    return {QStringLiteral("-ss"), text(seek),
            QStringLiteral("-i"),  mediaPath,
            QStringLiteral("-ss"), timeText(qint64(std::llround(*at * 1000)) - origin),
            QStringLiteral("-to"), QString::number(until, 'f', 4)};
}

std::optional<double> keyFrameInterval(const QString& mediaPath, int keyFrames, double limitSeconds,
                                       const CancelToken& cancel) {
    OpenedMedia opened = tryOpenMediaInput(mediaPath, cancel);
    if (!opened.input)
        return std::nullopt;
    AVFormatContext* context = opened.input.get();
    const int video = av_find_best_stream(context, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (video < 0)
        return std::nullopt;
    const AVRational base = context->streams[video]->time_base;
    LibavPointers::Packet packet(av_packet_alloc());
    std::optional<qint64> first, last;
    std::optional<double> longest;
    int seen = 0;
    while (seen < keyFrames && !cancel.isCancelled()) {
        opened.input.guard().restart();
        if (av_read_frame(context, packet.get()) < 0)
            break;
        const bool key = packet->stream_index == video && (packet->flags & AV_PKT_FLAG_KEY) != 0;
        const qint64 dts = packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts;
        const bool picture = packet->stream_index == video;
        av_packet_unref(packet.get());
        if (!picture || dts == AV_NOPTS_VALUE)
            continue;
        if (!first)
            first = dts;
        if (double(dts - *first) * av_q2d(base) > limitSeconds)
            break;
        if (!key)
            continue;
        if (last)
            longest = std::max(longest.value_or(0.0), double(dts - *last) * av_q2d(base));
        last = dts;
        ++seen;
    }
    return longest;
}

KeyFrameCutOutcome cutAtKeyFrames(const QString& mediaPath, const QString& from, const QString& to,
                                  const QString& output, const CancelToken& cancel,
                                  const KeyFrameCutProgress& progress) {
    return cutAtKeyFrames(QList<KeyFrameRange>{{mediaPath, from, to, output}}, nullptr, cancel, progress).first();
}

} // namespace MediaKit
