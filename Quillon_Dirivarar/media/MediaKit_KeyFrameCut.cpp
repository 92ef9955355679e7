// SPDX-License-Identifier: GPL-3.0-or-later
// A range of an H.264 video cut to the frame at about the cost of a stream
// copy: only the frames from the range's start to its first key frame (the
// head) and from its last key frame to its end (the tail) are encoded, with
// the source's own encoder settings, and everything between is copied as it
// is. The three parts are joined by ffmpeg's concat demuxer, which gives each
// part's key frames their own parameter sets in the stream, and the audio is
// copied over the whole range in the same run, so it has no seam of its own.
#include "media/MediaCutting.h"
#include "media/MediaInput.h"
#include "media/MediaJoin.h"
#include "media/MediaKit_p.h"

#include "shared/LogMan.h"
#include "velkkit/DomainError.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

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
    AVRational timeBase{1, 1};
    int streamId = 0;
    qint64 startRaw = 0; // the file's start, in the stream's time base (ffmpeg's -ss counts from it)
    QString pixelFormat;
    int profile = 0;
    int level = 0;
    int width = 0;
    int height = 0;
    AVColorPrimaries primaries = AVCOL_PRI_UNSPECIFIED;
    AVColorTransferCharacteristic transfer = AVCOL_TRC_UNSPECIFIED;
    AVColorSpace space = AVCOL_SPC_UNSPECIFIED;
    AVColorRange range = AVCOL_RANGE_UNSPECIFIED;
    int reorderDepth = 0;
    QByteArray parameterSets; // the stream's extradata
    QString x264Options;      // the options the source's encoder wrote into the stream, if it was x264
};

// Where the range is cut: all times in the stream's time base, as the file holds them.
struct Plan {
    qint64 firstFrame = 0;               // the first frame at or after the start
    qint64 firstKey = 0;                 // the first key frame at or after it: the copy begins here
    qint64 copyEnd = 0;                  // the key frame the copy stops before, or the end of the stream
    std::optional<qint64> copyEndDts;    // the dts of that key frame (absent at the end of the stream)
    std::optional<qint64> lastCopiedDts; // of the packet before it, when read
    qint64 lastFrame = 0;                // the last frame before the end
    qint64 frame = 0;                    // a frame's duration
    bool head() const { return firstFrame < firstKey; }
    bool tail() const { return lastFrame >= copyEnd; }
};

QString secondsText(qint64 ticks, AVRational tb) {
    return QString::number(double(ticks) * tb.num / tb.den, 'f', 6);
}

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

// The source's options as x264's own parameters: the ones that shape the
// stream's parameter sets and its frame structure, and its rate control, so
// that an edge encoded here decodes as a part of the source. Absent when the
// source used something that cannot be matched (interlacing, a custom matrix).
std::optional<QString> x264Parameters(const QString& options) {
    QHash<QString, QString> o;
    for (const QString& token : options.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype eq = token.indexOf(u'=');
        if (eq > 0)
            o.insert(token.left(eq), token.mid(eq + 1));
    }
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9.,:\\-]+$"));
    QStringList p;
    const auto put = [&](const QString& name, const QString& value) {
        if (plain.match(value).hasMatch() && !value.contains(u':'))
            p << name + u'=' + value;
    };
    if (o.value(QStringLiteral("interlaced"), QStringLiteral("0")) != u"0" ||
        o.value(QStringLiteral("cqm"), QStringLiteral("0")).toInt() > 1)
        return std::nullopt;
    static const QList<QPair<QString, QString>> same{
        {"cabac", "cabac"},
        {"ref", "ref"},
        {"me", "me"},
        {"subme", "subme"},
        {"psy", "psy"},
        {"mixed_ref", "mixed-refs"},
        {"me_range", "merange"},
        {"chroma_me", "chroma-me"},
        {"trellis", "trellis"},
        {"8x8dct", "8x8dct"},
        {"fast_pskip", "fast-pskip"},
        {"decimate", "dct-decimate"},
        {"constrained_intra", "constrained-intra"},
        {"bluray_compat", "bluray-compat"},
        {"bframes", "bframes"},
        {"b_adapt", "b-adapt"},
        {"b_bias", "b-bias"},
        {"weightb", "weightb"},
        {"open_gop", "open-gop"},
        {"weightp", "weightp"},
        {"keyint", "keyint"},
        {"keyint_min", "min-keyint"},
        {"scenecut", "scenecut"},
        {"intra_refresh", "intra-refresh"},
        {"rc_lookahead", "rc-lookahead"},
        {"mbtree", "mbtree"},
        {"qcomp", "qcomp"},
        {"qpmin", "qpmin"},
        {"qpmax", "qpmax"},
        {"qpstep", "qpstep"},
        {"ip_ratio", "ipratio"},
        {"pb_ratio", "pbratio"},
        {"slices", "slices"},
        {"vbv_maxrate", "vbv-maxrate"},
        {"vbv_bufsize", "vbv-bufsize"},
    };
    for (const auto& [from, to] : same)
        if (o.contains(from))
            put(to, o.value(from));
    if (o.contains(QStringLiteral("cqm")))
        put(QStringLiteral("cqm"),
            o.value(QStringLiteral("cqm")) == u"1" ? QStringLiteral("jvt") : QStringLiteral("flat"));
    if (const QStringList d = o.value(QStringLiteral("deblock")).split(u':'); d.size() == 3) {
        if (d[0] == u"0")
            p << QStringLiteral("no-deblock=1");
        else
            put(QStringLiteral("deblock"), d[1] + u',' + d[2]);
    }
    double psyRd = 0, psyTrellis = 0;
    if (const QStringList r = o.value(QStringLiteral("psy_rd")).split(u':'); r.size() == 2) {
        psyRd = r[0].toDouble();
        psyTrellis = r[1].toDouble();
        put(QStringLiteral("psy-rd"), r[0] + u',' + r[1]);
    }
    if (const QStringList z = o.value(QStringLiteral("deadzone")).split(u','); z.size() == 2) {
        put(QStringLiteral("deadzone-inter"), z[0]);
        put(QStringLiteral("deadzone-intra"), z[1]);
    }
    if (const QStringList a = o.value(QStringLiteral("aq")).split(u':'); a.size() == 2) {
        put(QStringLiteral("aq-mode"), a[0]);
        put(QStringLiteral("aq-strength"), a[1]);
    }
    static const QStringList pyramid{"none", "strict", "normal"};
    if (const int b = o.value(QStringLiteral("b_pyramid"), QStringLiteral("-1")).toInt(); b >= 0 && b < 3)
        put(QStringLiteral("b-pyramid"), pyramid[b]);
    static const QStringList direct{"none", "spatial", "temporal", "auto"};
    if (const int d = o.value(QStringLiteral("direct"), QStringLiteral("-1")).toInt(); d >= 0 && d < 4)
        put(QStringLiteral("direct"), direct[d]);
    // x264 writes the chroma offset after lowering it for its psychovisual
    // options; it is given here as it was asked, so that it comes out the same.
    if (o.contains(QStringLiteral("chroma_qp_offset"))) {
        int offset = o.value(QStringLiteral("chroma_qp_offset")).toInt();
        const bool psy = o.value(QStringLiteral("psy")) == u"1";
        if (psy && o.value(QStringLiteral("subme")).toInt() >= 6 && psyRd > 0)
            offset += psyRd < 0.25 ? 1 : 2;
        if (psy && o.value(QStringLiteral("trellis")).toInt() > 0 && psyTrellis > 0)
            offset += psyTrellis < 0.25 ? 1 : 2;
        put(QStringLiteral("chroma-qp-offset"), QString::number(offset));
    }
    const QString rc = o.value(QStringLiteral("rc"));
    if (rc == u"crf" && o.contains(QStringLiteral("crf")))
        put(QStringLiteral("crf"), o.value(QStringLiteral("crf")));
    else if (rc == u"cqp" && o.contains(QStringLiteral("qp")))
        put(QStringLiteral("qp"), o.value(QStringLiteral("qp")));
    else if (o.contains(QStringLiteral("bitrate")))
        put(QStringLiteral("bitrate"), o.value(QStringLiteral("bitrate")));
    else
        p << QStringLiteral("crf=18");
    return p.join(u':');
}

// The encoder of the edges: libx264 with the source's profile, level, picture
// format, colour and (when the source came from x264) its options.
std::optional<QStringList> edgeEncoder(const VideoFacts& facts) {
    const auto profile = profileName(facts.profile);
    if (!profile)
        return std::nullopt;
    QString parameters;
    if (!facts.x264Options.isEmpty()) {
        const auto matched = x264Parameters(facts.x264Options);
        if (!matched)
            return std::nullopt;
        parameters = *matched;
    } else {
        const bool baseline = *profile == u"baseline";
        parameters = QStringLiteral("crf=18:bframes=%1:cabac=%2")
                         .arg(baseline || facts.reorderDepth == 0 ? 0 : 3)
                         .arg(baseline ? 0 : 1);
    }
    if (facts.level > 0)
        parameters += QStringLiteral(":level=") + QString::number(facts.level);
    QStringList arguments{QStringLiteral("-c:v"),         QStringLiteral("libx264"),
                          QStringLiteral("-pix_fmt"),     facts.pixelFormat,
                          QStringLiteral("-profile:v"),   *profile,
                          QStringLiteral("-x264-params"), parameters};
    const auto colour = [&arguments](const char* option, const char* name) {
        if (name && std::strcmp(name, "unknown") != 0 && std::strcmp(name, "unspecified") != 0)
            arguments << QString::fromLatin1(option) << QString::fromLatin1(name);
    };
    if (facts.primaries != AVCOL_PRI_UNSPECIFIED)
        colour("-color_primaries", av_color_primaries_name(facts.primaries));
    if (facts.transfer != AVCOL_TRC_UNSPECIFIED)
        colour("-color_trc", av_color_transfer_name(facts.transfer));
    if (facts.space != AVCOL_SPC_UNSPECIFIED)
        colour("-colorspace", av_color_space_name(facts.space));
    if (facts.range != AVCOL_RANGE_UNSPECIFIED)
        colour("-color_range", av_color_range_name(facts.range));
    return arguments;
}

bool isMp4Family(const QString& path) {
    static const QStringList family{"mp4", "m4v", "mov"};
    return family.contains(QFileInfo(path).suffix().toLower());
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

struct Source {
    VideoFacts facts;
    Plan plan;
};

// Reads what the cut needs from the source; absent (with the reason in the
// log) when the range cannot be cut at key frames.
std::optional<Source> planCut(const QString& mediaPath, double from, double to, const CancelToken& cancel) {
    const auto refuse = [&](const char* why) -> std::optional<Source> {
        LogMan::app().info(QStringLiteral("key-frame cut of ") + mediaPath + QStringLiteral(" not possible: ") +
                           QString::fromLatin1(why));
        return std::nullopt;
    };
    if (!suitableContainer(mediaPath))
        return refuse("container");
    OpenedMedia opened = tryOpenMediaInput(mediaPath, cancel);
    if (!opened.input)
        return refuse("cannot open");
    MediaInput& input = opened.input;
    AVFormatContext* context = input.get();
    if (context->nb_streams == 0)
        return refuse("no streams");
    // The copied part is matched to the edges by stream index: the picture must come first.
    const AVStream* st = context->streams[0];
    const AVCodecParameters* par = st->codecpar;
    if (par->codec_type != AVMEDIA_TYPE_VIDEO || par->codec_id != AV_CODEC_ID_H264 ||
        (st->disposition & AV_DISPOSITION_ATTACHED_PIC))
        return refuse("the first stream is not H.264 video");
    if (par->field_order != AV_FIELD_UNKNOWN && par->field_order != AV_FIELD_PROGRESSIVE)
        return refuse("interlaced");
    size_t matrixSize = 0;
    if (av_stream_get_side_data(st, AV_PKT_DATA_DISPLAYMATRIX, &matrixSize) && matrixSize > 0)
        return refuse("rotated picture");
    Source source;
    VideoFacts& facts = source.facts;
    facts.timeBase = st->time_base;
    facts.streamId = st->id;
    const char* pixel = av_get_pix_fmt_name(AVPixelFormat(par->format));
    facts.pixelFormat = pixel ? QString::fromLatin1(pixel) : QString();
    if (!supportedPixelFormat(facts.pixelFormat))
        return refuse("picture format");
    facts.profile = par->profile;
    facts.level = par->level;
    facts.width = par->width;
    facts.height = par->height;
    facts.primaries = par->color_primaries;
    facts.transfer = par->color_trc;
    facts.space = par->color_space;
    facts.range = par->color_range;
    facts.reorderDepth = par->video_delay;
    facts.parameterSets = QByteArray(reinterpret_cast<const char*>(par->extradata), par->extradata_size);
    if (context->start_time != AV_NOPTS_VALUE)
        facts.startRaw = av_rescale_q(context->start_time, AV_TIME_BASE_Q, st->time_base);
    {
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
    QList<qint64> shown;
    for (const Packet& p : head)
        shown << p.pts;
    for (const Packet& p : tail)
        shown << p.pts;
    std::sort(shown.begin(), shown.end());
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    Plan& plan = source.plan;
    const auto firstAt = std::find_if(shown.begin(), shown.end(), [&](qint64 pts) { return pts >= start - slack; });
    if (firstAt == shown.end())
        return refuse("no frame in the range");
    plan.firstFrame = *firstAt;
    const auto lastAt = std::find_if(shown.rbegin(), shown.rend(), [&](qint64 pts) { return pts < end - slack; });
    if (lastAt == shown.rend() || *lastAt < plan.firstFrame)
        return refuse("no frame in the range");
    plan.lastFrame = *lastAt;
    // A frame lasts as long as the gap between two neighbours.
    qint64 frame = 0;
    for (qsizetype i = 1; i < shown.size(); ++i)
        if (const qint64 gap = shown[i] - shown[i - 1]; gap > 0 && (frame == 0 || gap < frame))
            frame = gap;
    if (frame <= 0)
        return refuse("frame rate");
    plan.frame = frame;
    // The first key frame in the range, where the copy begins.
    std::optional<qint64> firstKey;
    for (const Packet& p : head)
        if (p.key && p.pts >= plan.firstFrame && p.pts <= plan.lastFrame && (!firstKey || p.pts < *firstKey))
            firstKey = p.pts;
    if (!firstKey)
        return refuse("no key frame in the range");
    plan.firstKey = *firstKey;
    // Where the copy ends: the key frame after the last frame when the range
    // ends just before it (or at the stream's end), else the last key frame in
    // the range, the tail being encoded from there.
    std::optional<Packet> lastKey;
    std::optional<Packet> nextKey;
    std::optional<qint64> beforeKeyDts;
    std::optional<qint64> beforeNextDts;
    for (qsizetype i = 0; i < tail.size(); ++i) {
        const Packet& p = tail[i];
        if (!p.key)
            continue;
        if (p.pts <= plan.lastFrame && p.pts >= plan.firstKey && (!lastKey || p.pts > lastKey->pts)) {
            lastKey = p;
            beforeKeyDts = i > 0 ? std::optional(tail[i - 1].dts) : std::nullopt;
        }
        if (p.pts > plan.lastFrame && !nextKey) {
            nextKey = p;
            beforeNextDts = i > 0 ? std::optional(tail[i - 1].dts) : std::nullopt;
        }
    }
    const auto nextShown = std::upper_bound(shown.begin(), shown.end(), plan.lastFrame);
    const bool endsAtStream = nextShown == shown.end() && tail.last().dts <= end + second;
    // The copy may run to the last frame itself when, in decoding order, the
    // packets up to that frame's are exactly the frames shown up to it: none
    // refers to a frame shown later (always so without B-frames).
    qsizetype last = -1;
    for (qsizetype i = 0; i < tail.size(); ++i)
        if (tail[i].pts == plan.lastFrame)
            last = i;
    bool copiesToTheEnd = last >= 0 && plan.lastFrame >= plan.firstKey && last + 1 < tail.size();
    for (qsizetype i = 0; copiesToTheEnd && i < tail.size(); ++i)
        copiesToTheEnd = i <= last ? tail[i].pts <= plan.lastFrame : tail[i].pts > plan.lastFrame;
    if (copiesToTheEnd) {
        plan.copyEnd = plan.lastFrame + frame;
        plan.copyEndDts = tail[last + 1].dts;
        plan.lastCopiedDts = tail[last].dts;
    } else if (nextKey && nextShown != shown.end() && *nextShown == nextKey->pts && cleanKey(tail, nextKey->pts)) {
        plan.copyEnd = nextKey->pts;
        plan.copyEndDts = nextKey->dts;
        plan.lastCopiedDts = beforeNextDts;
    } else if (endsAtStream) {
        plan.copyEnd = plan.lastFrame + frame;
    } else if (lastKey && lastKey->pts > plan.firstKey && cleanKey(tail, lastKey->pts)) {
        plan.copyEnd = lastKey->pts;
        plan.copyEndDts = lastKey->dts;
        plan.lastCopiedDts = beforeKeyDts;
    } else {
        return refuse("no whole key-frame interval in the range");
    }
    if (!cleanKey(head, plan.firstKey))
        return refuse("open GOP");
    return source;
}

// The facts of a part encoded here, for the check that it joins the source.
std::optional<QString> partMismatch(const QString& part, const VideoFacts& source) {
    OpenedMedia opened = tryOpenMediaInput(part);
    if (!opened.input || opened.input->nb_streams < 1)
        return QStringLiteral("cannot open the encoded part");
    if (opened.input->streams[0]->id != source.streamId)
        return QStringLiteral("stream id %1").arg(opened.input->streams[0]->id);
    const AVCodecParameters* par = opened.input->streams[0]->codecpar;
    const char* pixel = av_get_pix_fmt_name(AVPixelFormat(par->format));
    if (par->codec_id != AV_CODEC_ID_H264 || par->width != source.width || par->height != source.height ||
        (pixel ? QString::fromLatin1(pixel) : QString()) != source.pixelFormat ||
        (par->profile & ~FF_PROFILE_H264_CONSTRAINED) != (source.profile & ~FF_PROFILE_H264_CONSTRAINED) ||
        par->level != source.level)
        return QStringLiteral("profile %1 level %2 %3x%4 %5")
            .arg(par->profile)
            .arg(par->level)
            .arg(par->width)
            .arg(par->height)
            .arg(QString::fromLatin1(pixel ? pixel : "?"));
    const QByteArray sets(reinterpret_cast<const char*>(par->extradata), par->extradata_size);
    LogMan::app().info(sets == source.parameterSets
                           ? QStringLiteral("key-frame cut: the encoded part's parameter sets are the source's")
                           : QStringLiteral("key-frame cut: the encoded part's parameter sets differ; they are "
                                            "repeated at its key frames"));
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
    QStringList encoder;
    QString head;
    QString tail;
    QString list;
    double from = 0;
    double seconds = 0;        // the picture's length in the output
    double encodedSeconds = 0; // of it encoded
    qint64 half = 0;
    QStringList timescale;
    // ffmpeg's time of a time of the file (counted from its start, never before it).
    QString user(qint64 ticks) const {
        return secondsText(std::max<qint64>(0, ticks - source.facts.startRaw), source.facts.timeBase);
    }
};

QString quotedForList(const QString& path) {
    QString escaped = path;
    return u'\'' + escaped.replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

// The concat list of a job's parts. Each part is placed after the one before
// by its exact length. The copy's in-point lies half a frame past its key
// frame, so that the seek lands on that key frame whatever the container
// seeks by; its times are counted from the in-point, so the part before it is
// given half a frame more and the copy half a frame less.
QString joinList(const Job& job) {
    const Plan& plan = job.source.plan;
    const AVRational tb = job.source.facts.timeBase;
    const auto duration = [&](qint64 ticks) { return QStringLiteral("duration ") + secondsText(ticks, tb); };
    // Only the picture is joined (matched by its stream id); the source's
    // other streams stay out of the join and of the times it starts at.
    QStringList lines{QStringLiteral("stream"),
                      QStringLiteral("exact_stream_id ") + QString::number(job.source.facts.streamId)};
    if (plan.head())
        lines << QStringLiteral("file ") + quotedForList(job.head)
              << duration(plan.firstKey - plan.firstFrame + job.half);
    lines << QStringLiteral("file ") + quotedForList(job.range.mediaPath)
          << QStringLiteral("inpoint ") + secondsText(plan.firstKey + job.half, tb);
    // The copy ends before the key frame's packet: the out-point goes by decoding time.
    if (plan.copyEndDts)
        lines << QStringLiteral("outpoint ") +
                     (plan.lastCopiedDts ? secondsText((*plan.copyEndDts + *plan.lastCopiedDts + 1) / 2, tb)
                                         : QString::number((double(*plan.copyEndDts) - 0.5) * tb.num / tb.den, 'f', 9));
    lines << duration(plan.copyEnd - plan.firstKey - job.half);
    if (plan.tail())
        lines << QStringLiteral("file ") + quotedForList(job.tail)
              << duration(plan.lastFrame + plan.frame - plan.copyEnd);
    return lines.join(u'\n') + u'\n';
}

using Started = std::function<void(const std::shared_ptr<FFmpegSession>&)>;

// Runs one ffmpeg on the calling thread; the failure text names the target.
bool runOne(const QStringList& arguments, const CancelToken& cancel, const std::function<void(double ms)>& statistics,
            const Started& started, const QString& target, QString& failure) {
    std::shared_ptr<FFmpegSession> ran;
    const auto code = detail::runSession(
        arguments, cancel, statistics,
        [&ran](const std::shared_ptr<FFmpegSession>& session) {
            ran = session;
            return resumeWithFFmpegResult(session);
        },
        started);
    if (FFmpegSession::isSuccess(code) && !cancel.isCancelled())
        return true;
    failure = ran ? runFailureText(*ran, target) : QString();
    return false;
}

// One piece of work for a run: its inputs, its outputs (given the index of
// its first input in the run) and its length.
struct Piece {
    QStringList inputs;
    int inputCount = 1;
    std::function<QStringList(int firstInput)> outputs;
    double seconds = 0;
};

// Shares the pieces out among a few ffmpeg runs side by side (one a
// processor, balanced by length; the codecs of a run then use its share of
// the processors) and waits for all. progress gets the seconds done of all
// pieces together, one call at a time. False with the first failure's text
// when a run failed or the token was cancelled.
bool runSideBySide(QList<Piece> pieces, const QString& what, const CancelToken& cancel,
                   const std::function<void(double seconds)>& progress, const Started& started, const QString& target,
                   QString& failure) {
    const int processors = std::clamp(QThread::idealThreadCount(), 1, 4);
    const int count = std::min<int>(processors, int(pieces.size()));
    std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.seconds > b.seconds; });
    struct Run {
        QStringList inputs;
        QStringList outputs;
        int count = 0;
        double seconds = 0;
        double longest = 0;
        double done = 0;
    };
    QList<Run> runs(count);
    const QStringList threads =
        count > 1 ? QStringList{QStringLiteral("-threads"), QString::number(std::max(1, processors / count))}
                  : QStringList();
    for (const Piece& piece : std::as_const(pieces)) {
        Run& run = *std::min_element(runs.begin(), runs.end(),
                                     [](const Run& a, const Run& b) { return a.seconds < b.seconds; });
        for (qsizetype at = 0; at < piece.inputs.size(); ++at) {
            if (piece.inputs[at] == u"-i")
                run.inputs << threads;
            run.inputs << piece.inputs[at];
        }
        run.outputs << threads << piece.outputs(run.count);
        run.count += piece.inputCount;
        run.seconds += piece.seconds;
        run.longest = std::max(run.longest, piece.seconds);
    }
    std::mutex mutex;
    QStringList failures;
    const auto perform = [&](Run& run) {
        const QStringList arguments =
            QStringList{QStringLiteral("-hide_banner"), QStringLiteral("-y")} + run.inputs + run.outputs;
        LogMan::app().trace(QStringLiteral("key-frame cut, ") + what + QStringLiteral(": ") + commandText(arguments));
        const auto statistics = [&](double ms) {
            std::lock_guard<std::mutex> lock(mutex);
            run.done = run.seconds * std::min(ms / 1000.0 / std::max(run.longest, 0.001), 1.0);
            double sum = 0;
            for (const Run& r : std::as_const(runs))
                sum += r.done;
            if (progress)
                progress(sum);
        };
        QString why;
        if (!runOne(arguments, cancel, statistics, started, target, why)) {
            std::lock_guard<std::mutex> lock(mutex);
            failures << why;
        }
    };
    std::vector<std::thread> others;
    for (qsizetype r = 1; r < runs.size(); ++r)
        others.emplace_back([&, r] { perform(runs[r]); });
    if (!runs.isEmpty())
        perform(runs[0]);
    for (std::thread& other : others)
        other.join();
    failure = failures.value(0);
    return failures.isEmpty() && !cancel.isCancelled();
}

} // namespace

QList<KeyFrameCutOutcome> cutAtKeyFrames(const QList<KeyFrameRange>& ranges, const CancelToken& cancel,
                                         const KeyFrameCutProgress& progress, const Started& started) {
    QList<KeyFrameCutOutcome> outcomes(ranges.size());
    QElapsedTimer clock;
    clock.start();
    QStringList times;
    QTemporaryDir parts(QDir(QDir::tempPath()).filePath(QStringLiteral("cut-XXXXXX")));
    QList<Job> jobs;
    for (qsizetype i = 0; i < ranges.size(); ++i) {
        const KeyFrameRange& range = ranges[i];
        const auto from = secondsOf(range.from), to = secondsOf(range.to);
        // A line break in the media's name would end its entry in the join's
        // list early and let the rest read as a directive.
        const bool listable = !range.mediaPath.contains(u'\n') && !range.mediaPath.contains(u'\r');
        if (!from || !to || *to <= *from || !listable || !suitableContainer(range.output) ||
            QFileInfo(range.output).suffix().compare(QFileInfo(range.mediaPath).suffix(), Qt::CaseInsensitive) != 0)
            continue;
        auto source = planCut(range.mediaPath, *from, *to, cancel);
        if (cancel.isCancelled())
            break;
        if (!source)
            continue;
        const auto encoder = edgeEncoder(source->facts);
        if (!encoder)
            continue;
        if (!parts.isValid()) {
            outcomes[i] = {KeyFrameCutEnd::failed, parts.errorString(), 0};
            continue;
        }
        Job job{i, range, *source, *encoder};
        const Plan& plan = job.source.plan;
        const AVRational tb = job.source.facts.timeBase;
        const QString ext = QFileInfo(range.output).suffix();
        job.head = parts.filePath(QStringLiteral("head%1.").arg(i) + ext);
        job.tail = parts.filePath(QStringLiteral("tail%1.").arg(i) + ext);
        job.list = parts.filePath(QStringLiteral("parts%1.txt").arg(i));
        job.from = *from;
        job.half = plan.frame / 2;
        job.seconds = double(plan.lastFrame + plan.frame - plan.firstFrame) * tb.num / tb.den;
        job.encodedSeconds = double((plan.head() ? plan.firstKey - plan.firstFrame : 0) +
                                    (plan.tail() ? plan.lastFrame + plan.frame - plan.copyEnd : 0)) *
                             tb.num / tb.den;
        if (isMp4Family(range.output))
            job.timescale << QStringLiteral("-video_track_timescale") << QString::number(tb.den / std::max(1, tb.num));
        jobs.append(job);
    }
    if (jobs.isEmpty() || cancel.isCancelled())
        return outcomes;
    const auto failAll = [&](const QString& failure) {
        for (const Job& job : std::as_const(jobs)) {
            QFile::remove(job.range.output);
            outcomes[job.index] = {KeyFrameCutEnd::failed, failure, 0};
        }
        return outcomes;
    };
    double encoded = 0, total = 0;
    for (const Job& job : std::as_const(jobs)) {
        encoded += job.encodedSeconds;
        total += job.seconds;
    }
    // The encode counts for its share of the picture's length in the progress.
    const auto report = [&progress](double seconds) {
        if (progress)
            progress(seconds);
    };

    // The edges of every range, encoded side by side.
    QList<Piece> edges;
    for (const Job& job : std::as_const(jobs)) {
        const Plan& plan = job.source.plan;
        const double tick = double(job.source.facts.timeBase.num) / job.source.facts.timeBase.den;
        const auto add = [&](qint64 first, qint64 end, const QString& file) {
            const QStringList encoding =
                job.encoder + QStringList{QStringLiteral("-fps_mode"), QStringLiteral("passthrough")} + job.timescale +
                QStringList{QStringLiteral("-map_metadata"), QStringLiteral("-1"), file};
            edges.append({{QStringLiteral("-noautorotate"), QStringLiteral("-ss"), job.user(first - job.half),
                           QStringLiteral("-to"), job.user(end - job.half), QStringLiteral("-i"), job.range.mediaPath},
                          1,
                          [encoding](int input) {
                              return QStringList{QStringLiteral("-map"),
                                                 QString::number(input) + QStringLiteral(":v:0")} +
                                     encoding;
                          },
                          double(end - first) * tick});
        };
        if (plan.head())
            add(plan.firstFrame, plan.firstKey, job.head);
        if (plan.tail())
            add(plan.copyEnd, plan.lastFrame + plan.frame, job.tail);
    }
    times
        << QStringLiteral("planned %1 of %2 ranges in %3 ms").arg(jobs.size()).arg(ranges.size()).arg(clock.restart());
    QString failure;
    const QString target = targetOfPartial(jobs.first().range.output);
    if (!edges.isEmpty()) {
        if (!runSideBySide(edges, QStringLiteral("edges"), cancel, report, started, target, failure))
            return failAll(failure);
        // A part the encoder could not make like the source's stream leaves its range to be encoded whole.
        for (qsizetype k = jobs.size() - 1; k >= 0; --k) {
            const Job& job = jobs[k];
            for (const QString& part :
                 {job.source.plan.head() ? job.head : QString(), job.source.plan.tail() ? job.tail : QString()}) {
                if (part.isEmpty())
                    continue;
                if (const auto mismatch = partMismatch(part, job.source.facts)) {
                    LogMan::app().info(QStringLiteral("key-frame cut of ") + job.range.mediaPath +
                                       QStringLiteral(" not possible: the encoder's part differs: ") + *mismatch);
                    jobs.removeAt(k);
                    break;
                }
            }
        }
        times << QStringLiteral("edges in %1 ms").arg(clock.restart());
        if (jobs.isEmpty())
            return outcomes;
    }

    // The joins of every range, side by side: the picture from the list of
    // its parts, the sound and subtitles copied from the source. ffmpeg
    // starts each input at nothing: the picture is moved to where its first
    // frame lies after the asked start, the sound starting at the asked
    // start, so the two keep their places.
    QList<Piece> joins;
    for (const Job& job : std::as_const(jobs)) {
        QFile listFile(job.list);
        if (!listFile.open(QIODevice::WriteOnly) || listFile.write(joinList(job).toUtf8()) < 0)
            return failAll(listFile.errorString());
        listFile.close();
        const AVRational tb = job.source.facts.timeBase;
        const qint64 lead =
            job.source.plan.firstFrame - job.source.facts.startRaw - qint64(std::llround(job.from * tb.den / tb.num));
        QStringList inputs{QStringLiteral("-f"), QStringLiteral("concat"), QStringLiteral("-safe"),
                           QStringLiteral("0")};
        if (lead != 0)
            inputs << QStringLiteral("-itsoffset") << secondsText(lead, tb);
        inputs << QStringLiteral("-i") << job.list << QStringLiteral("-ss") << job.range.from << QStringLiteral("-to")
               << job.range.to << QStringLiteral("-i") << job.range.mediaPath;
        const QStringList tail =
            QStringList{QStringLiteral("-c"), QStringLiteral("copy")} + job.timescale + QStringList{job.range.output};
        joins.append({inputs, 2,
                      [tail](int input) {
                          const QString picture = QString::number(input), rest = QString::number(input + 1);
                          return QStringList{QStringLiteral("-map"),          picture + QStringLiteral(":v:0"),
                                             QStringLiteral("-map"),          rest + QStringLiteral(":a?"),
                                             QStringLiteral("-map"),          rest + QStringLiteral(":s?"),
                                             QStringLiteral("-map_metadata"), rest,
                                             QStringLiteral("-map_chapters"), rest} +
                                 tail;
                      },
                      job.seconds});
    }
    if (!runSideBySide(
            joins, QStringLiteral("join"), cancel,
            [&](double seconds) { report(encoded + seconds * (total - encoded) / total); }, started, target, failure))
        return failAll(failure);
    times << QStringLiteral("joined in %1 ms").arg(clock.restart());
    LogMan::app().info(QStringLiteral("key-frame cut: ") + times.join(QStringLiteral(", ")));
    for (const Job& job : std::as_const(jobs))
        outcomes[job.index] = {KeyFrameCutEnd::cut, QString(), job.seconds};
    return outcomes;
}

KeyFrameCutOutcome cutAtKeyFrames(const QString& mediaPath, const QString& from, const QString& to,
                                  const QString& output, const CancelToken& cancel, const KeyFrameCutProgress& progress,
                                  const Started& started) {
    return cutAtKeyFrames(QList<KeyFrameRange>{{mediaPath, from, to, output}}, cancel, progress, started).first();
}

} // namespace MediaKit
