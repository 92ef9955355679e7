// SPDX-License-Identifier: GPL-3.0-or-later
// Where ffmpeg's own cut of a source begins to decode, and how far apart
// its key frames lie.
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

namespace MediaKit {

using namespace keyframes;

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

} // namespace MediaKit
