// SPDX-License-Identifier: GPL-3.0-or-later
// How long a range's picture would take to encode whole, told before the
// work begins.
#include "media/EdgeEncoder.h"
#include "media/FFmpegSession.h"
#include "media/KeyFrameCut_p.h"
#include "media/LibavPointers.h"
#include "media/MediaCutting.h"
#include "media/MediaInput.h"
#include "media/MediaKit.h"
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
#include <thread>
#include <vector>

#include <time.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
}

namespace MediaKit {

using namespace keyframes;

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
// and encoded with the whole encoding's settings; and the seconds on the wall
// a frame took with the threads the cut gives each range: what the encoder
// makes of them (x265 and x264 gain far less than a thread's worth from each
// past a few), beside what else runs.
using FrameCost = WholeEncodingCost;
using ProgramRun = WholeEncodingRun;

std::mutex& meterMutex() {
    static std::mutex mutex;
    return mutex;
}
WholeEncodingMeter& processMeter() {
    static WholeEncodingMeter meter;
    return meter;
}

// Measured on the range's sample frames, decoded from its key frame and
// encoded (into a file of the output's type that is then removed) as the
// whole encoding does it, on one thread (an encoder's own threads counted
// in), which is what its processor time then is, busy machine or idle: a
// picture's cost per frame hangs on its content, size and codec and on the
// encoder's settings, which no table of pixels a second knows. That processor
// time is kept for the source's file as it is and the encoding (a second cut
// of it costs the processors what the first did); the time on the wall is
// sampled again for every estimate, since it is the machine's load and quota
// of the moment (a second export on a busy machine was told the first's
// idle wait). Absent when the sample cannot be encoded.
std::optional<FrameCost> frameCost(const QString& mediaPath, const VideoFacts& facts, const RangeFrames& range,
                                   const detail::EdgeEncoding& encoding, const QString& ext, int threads,
                                   int sideBySide, const CancelToken& cancel) {
    static std::mutex mutex;
    static QHash<QString, FrameCost> measured;
    const QFileInfo file(mediaPath);
    QString key = file.absoluteFilePath() + u'\n' + QString::number(file.size()) + u'\n' +
                  QString::number(file.lastModified().toMSecsSinceEpoch()) + u'\n' + encoding.encoder;
    for (const auto& [name, value] : encoding.options)
        key += u'\n' + QString::fromLatin1(name + '=' + value);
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
    const auto sample = [&](int count, int copy = 0) -> std::optional<detail::EdgeTiming> {
        detail::EdgeTiming timing;
        timing.settled = kSettledFrames;
        detail::EdgeGroup own = group;
        own.edges.first().output = dir.filePath(QStringLiteral("sample%1.").arg(copy) + ext);
        if (const auto failure = detail::encodeEdges(own, encoding, count, cancel, {}, &timing)) {
            LogMan::app().info(QStringLiteral("the cost of encoding %1 whole was not measured: ").arg(mediaPath) +
                               *failure);
            return std::nullopt;
        }
        if (timing.encoded <= 0)
            return std::nullopt;
        return timing;
    };
    std::optional<FrameCost> one;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (const auto known = measured.constFind(key); known != measured.constEnd())
            one = *known;
    }
    if (!one) {
        const auto timing = sample(1);
        if (!timing)
            return std::nullopt;
        const qint64 decodingNs = std::max<qint64>(0, timing->threadNs - timing->encodingNs);
        one = FrameCost{double(decodingNs) / 1e9 / std::max(1, timing->decoded),
                        double(std::max<qint64>(0, timing->processNs - decodingNs)) / 1e9 / timing->encoded,
                        double(timing->wallNs) / 1e9 / timing->encoded};
        std::lock_guard<std::mutex> lock(mutex);
        measured.insert(key, *one);
    }
    FrameCost cost = *one;
    // The same frames again with the threads the cut gives a range, as many
    // side by side as the cut encodes ranges whole at once, for their wall
    // time: an encoder alone on the machine runs faster than beside others
    // (x265's pools each take every processor).
    const WholeEncodingMeter meter = wholeEncodingMeter();
    const auto sampled = [&](int copies) -> std::optional<double> {
        if (meter.wall)
            return meter.wall({mediaPath, encoding.encoder, range.sample, threads, copies});
        std::vector<std::optional<detail::EdgeTiming>> timings(std::max(1, copies));
        std::vector<std::thread> running;
        for (int copy = 1; copy < int(timings.size()); ++copy)
            running.emplace_back([&, copy] { timings[copy] = sample(threads, copy); });
        timings[0] = sample(threads);
        for (std::thread& thread : running)
            thread.join();
        double wall = 0;
        for (const auto& timing : timings) {
            if (!timing)
                return std::nullopt;
            wall = std::max(wall, double(timing->wallNs) / 1e9 / timing->encoded);
        }
        return wall;
    };
    if (threads > 1 || meter.wall) {
        const auto alone = sampled(1);
        if (!alone)
            return std::nullopt;
        cost.wall = *alone;
    }
    cost.wallSideBySide = cost.wall;
    if (sideBySide > 1) {
        const auto beside = sampled(sideBySide);
        if (!beside)
            return std::nullopt;
        cost.wallSideBySide = *beside;
    }
    LogMan::app().info(
        QStringLiteral("a frame of %1 takes %2 ms to decode and %3 ms to encode by %4, %5 ms on %6 threads")
            .arg(mediaPath)
            .arg(cost.decoding * 1000, 0, 'f', 2)
            .arg(cost.encoding * 1000, 0, 'f', 2)
            .arg(encoding.encoder)
            .arg(cost.wall * 1000, 0, 'f', 2)
            .arg(QStringLiteral("%1 (%2 ms with %3 side by side)")
                     .arg(threads)
                     .arg(cost.wallSideBySide * 1000, 0, 'f', 2)
                     .arg(sideBySide)));
    return cost;
}

// What the ffmpeg program's road takes here, measured by running it as the
// export does (exactCutInput, exactVideoCutEncoding) on the source's picture
// from a range's start: the seconds of one run over a tenth of a second (the
// program's start, its seek and the frames it decodes before the range,
// which each range costs once) and those a frame adds, from a run over two
// seconds. The runs take the processors the export will get: as many
// threads as the program starts for its affinity set, at the speed a
// cgroup's quota and the other programs on them leave, with its parts that
// run on one thread (the sound, the muxing) as they are. A share of the
// processors counted instead took 30 s to be told for 15 s on two of them
// and 4 s for 5 to 8 on eleven. Absent when a run fails or is cancelled.
std::optional<ProgramRun> programRun(const QString& mediaPath, const QString& ext, double from, double length,
                                     double rate, const CancelToken& cancel) {
    constexpr double kShort = 0.1;
    const double sample = std::min(2.0, length - from);
    if (sample < 4 * kShort)
        return std::nullopt;
    QTemporaryDir dir;
    if (!dir.isValid())
        return std::nullopt;
    const QString output = dir.filePath(QStringLiteral("sample.") + ext);
    const auto encoding = exactVideoCutEncoding(mediaPath, output);
    if (!encoding)
        return std::nullopt;
    const auto run = [&](double seconds) -> std::optional<double> {
        const QString t0 = timeText(qint64(std::llround(from * 1000)));
        const QString t1 = timeText(qint64(std::llround((from + seconds) * 1000)));
        const QStringList arguments = QStringList{QStringLiteral("-y")} + exactCutInput(mediaPath, t0, t1, cancel) +
                                      *encoding + QStringList{output};
        QString errorText;
        qint64 lastMs = 0;
        QElapsedTimer took;
        took.start();
        if (!FFmpegSession::isSuccess(runFFmpegKeepingError(arguments, errorText, lastMs, cancel)) ||
            cancel.isCancelled()) {
            LogMan::app().info(QStringLiteral("the ffmpeg program's encoding of %1 was not measured: ").arg(mediaPath) +
                               errorText);
            return std::nullopt;
        }
        return double(took.nsecsElapsed()) / 1e9;
    };
    const auto start = run(kShort);
    const auto longer = start ? run(sample) : std::nullopt;
    if (!longer)
        return std::nullopt;
    ProgramRun measured;
    measured.startSeconds = *start;
    measured.frameSeconds = std::max(0.0, *longer - *start) / ((sample - kShort) * rate);
    LogMan::app().info(QStringLiteral("the ffmpeg program starts a range of %1 in %2 s and takes %3 ms a frame here")
                           .arg(mediaPath)
                           .arg(measured.startSeconds, 0, 'f', 2)
                           .arg(measured.frameSeconds * 1000, 0, 'f', 2));
    return measured;
}

} // namespace

WholeEncodingMeter setWholeEncodingMeter(WholeEncodingMeter meter) {
    std::lock_guard<std::mutex> lock(meterMutex());
    std::swap(processMeter(), meter);
    return meter;
}

WholeEncodingMeter wholeEncodingMeter() {
    std::lock_guard<std::mutex> lock(meterMutex());
    return processMeter();
}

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
    // The ffmpeg program's road: its own runs, one range after another.
    const WholeEncodingMeter meter = wholeEncodingMeter();
    if (!inProcess && !cancel.isCancelled() && !encodedWhole.isEmpty())
        if (const auto run =
                meter.program ? meter.program(mediaPath, std::max(0.0, encodedWhole.first().from))
                              : programRun(mediaPath, ext, std::max(0.0, encodedWhole.first().from),
                                           length > 0 ? length : encodedWhole.first().to, rate, cancel)) {
            for (const SecondsRange& range : encodedWhole)
                ahead.expectedSeconds += run->startSeconds + lengthOf(range) * rate * run->frameSeconds;
            if (av_find_best_stream(opened.input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0)
                ahead.soundSeconds = seconds;
            ahead.measuredHere = true;
        }
    const auto sampled = inProcess ? inProcess : programEncoding(facts, webm);
    if (sampled && !ahead.measuredHere && !cancel.isCancelled()) {
        // The ranges' edges are encoded side by side, each with the threads
        // runCut gives it: its share of the processors, one where there are
        // more edges than processors. A range longer than the rest is done
        // when its own threads are, whatever the others' have left idle.
        // The sample is encoded with those threads and timed on the wall
        // (the ffmpeg program's road, sampled for its cost alone, on one).
        const int all = processors();
        const int atOnce = std::min<int>(int(ranges.size()), 2 * all);
        const int threads = inProcess ? std::max(1, all / std::max(1, atOnce)) : 1;
        const int sideBySide = inProcess ? std::min<int>(atOnce, int(encodedWhole.size())) : 1;
        double total = 0;
        double longest = 0;
        double frames = 0;
        std::optional<FrameCost> cost;
        for (const SecondsRange& range : encodedWhole) {
            const auto around = rangeFrames(opened.input, facts, range.from);
            if (!around) {
                cost.reset();
                break;
            }
            if (!cost && !(cost = meter.frame ? meter.frame({mediaPath, sampled->encoder, around->sample, threads,
                                                             sideBySide})
                                              : frameCost(mediaPath, facts, *around, *sampled,
                                                          inProcess ? ext : QStringLiteral("mkv"), threads,
                                                          sideBySide, cancel)))
                break;
            const double lead = double(around->lead) * cost->decoding;
            total += lengthOf(range) * rate * (cost->decoding + cost->encoding) + lead;
            longest = std::max(longest, lengthOf(range) * rate * cost->wall + lead);
            frames += lengthOf(range) * rate;
        }
        // No sooner than the processor time spread over every processor, the
        // longest range at its encoder's speed alone, or all frames at the
        // speed of the encoders side by side. Encoders that together want
        // more threads than there are processors share them: none goes
        // faster than its share of its speed alone, whatever a sample taken
        // on a busy machine happened to show.
        if (cost && inProcess) {
            const double shared = cost->wall * std::max(1.0, double(sideBySide) * threads / all);
            ahead.expectedSeconds = std::max(
                {total / all, longest, frames * std::max(cost->wallSideBySide, shared) / std::max(1, sideBySide)});
            ahead.measuredHere = true;
        } else if (cost) {
            ahead.expectedSeconds = total / all;
        }
    }
    if (!(ahead.expectedSeconds > 0)) {
        const double pixels = seconds * rate * std::max(1, facts.width) * std::max(1, facts.height);
        ahead.expectedSeconds = pixels / (pixelsPerSecond(ahead.encoder) * processors());
    }
    // The ffmpeg program encodes the sound anew beside the picture (the
    // in-process roads copy it).
    if (!inProcess && !ahead.measuredHere) {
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

} // namespace MediaKit
