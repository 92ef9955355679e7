// SPDX-License-Identifier: GPL-3.0-or-later
// Where a range is cut: the head, the copy and the tail of one range, or
// its frames encoded whole.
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

// Reads what the cut needs from the source; absent (with the reason in the
// log, or in refusal when asked) when the range cannot be cut at key frames.
// The source is opened for the call, or read through an input the caller
// opened with openSource (its facts given): planning several ranges of one
// source opens it once.
std::optional<Source> planCut(const QString& mediaPath, double from, double to, const CancelToken& cancel,
                              const char** refusal, MediaInput* openedInput, const VideoFacts* openedFacts) {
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

} // namespace MediaKit::keyframes
