// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/LibavProbe.h"
#include "media/MediaInput.h"

#include <QDateTime>
#include <QFileInfo>

#include <deque>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
}

namespace LibavProbe {
namespace {

QList<QPair<QString, QString>> tagsOf(const AVDictionary* dictionary) {
    QList<QPair<QString, QString>> tags;
    const AVDictionaryEntry* entry = nullptr;
    // Each call resumes after the entry passed in, so null starts the walk and a null result ends
    // it; a null dictionary gives an empty list.
    while ((entry = av_dict_get(dictionary, "", entry, AV_DICT_IGNORE_SUFFIX)))
        tags.append({QString::fromUtf8(entry->key), QString::fromUtf8(entry->value)});
    return tags;
}

Stream streamOf(const AVStream* st) {
    const AVCodecParameters* par = st->codecpar;
    Stream s;
    s.index = st->index;
    const char* type = av_get_media_type_string(par->codec_type);
    s.codecType = type ? QString::fromLatin1(type) : QStringLiteral("unknown");
    const AVCodecDescriptor* descriptor = avcodec_descriptor_get(par->codec_id);
    s.codecName = descriptor ? QString::fromLatin1(descriptor->name) : QStringLiteral("unknown");
    if (par->codec_type == AVMEDIA_TYPE_AUDIO) {
        s.channels = par->ch_layout.nb_channels;
        // An unspecified order carries a channel count but no speaker positions, and libav would
        // describe it by that count, so it is named here instead.
        if (par->ch_layout.order != AV_CHANNEL_ORDER_UNSPEC) {
            char layout[128] = {};
            av_channel_layout_describe(&par->ch_layout, layout, sizeof layout);
            s.channelLayout = QString::fromUtf8(layout);
        } else {
            s.channelLayout = QStringLiteral("unknown");
        }
    }
    s.width = par->width;
    s.height = par->height;
    s.frameRateNum = st->r_frame_rate.num;
    s.frameRateDen = st->r_frame_rate.den;
    s.attachedPic = (st->disposition & AV_DISPOSITION_ATTACHED_PIC) != 0;
    // Ticks times the time base give seconds: 450000 ticks of 1/90000 are 5.0. An unset or zero
    // length leaves the field absent.
    if (st->duration != AV_NOPTS_VALUE && st->duration > 0)
        s.durationSeconds = double(st->duration) * av_q2d(st->time_base);
    s.sampleRate = par->sample_rate;
    s.initialPadding = par->initial_padding;
    s.trailingPadding = par->trailing_padding;
    s.tags = tagsOf(st->metadata);
    return s;
}

Result read(const QString& path, const CancelToken& cancel) {
    OpenedMedia opened = tryOpenMediaInput(path, cancel);
    if (!opened.input)
        return {std::nullopt, opened.error, opened.stop};
    const AVFormatContext* context = opened.input.get();
    Media media;
    // The container's length counts in AV_TIME_BASE units, not in a stream's time base: 12500000
    // gives 12.5 seconds.
    if (context->duration != AV_NOPTS_VALUE)
        media.durationSeconds = double(context->duration) / AV_TIME_BASE;
    media.durationsEstimated = context->duration_estimation_method == AVFMT_DURATION_FROM_BITRATE;
    for (unsigned i = 0; i < context->nb_streams; ++i)
        media.streams.append(streamOf(context->streams[i]));
    for (unsigned i = 0; i < context->nb_chapters; ++i) {
        const AVChapter* ch = context->chapters[i];
        media.chapters.append({ch->id, ch->time_base.num, ch->time_base.den, ch->start, ch->end, tagsOf(ch->metadata)});
    }
    return {media, {}};
}

struct CacheEntry {
    QString key;
    Result result;
};

} // namespace

// The lock covers only the lookup and the insertion, so a slow read does not hold up other
// callers. Two threads that miss on the same file may therefore both read it and both add an
// entry; the lookup then finds the newer one first.
Result probe(const QString& path, const CancelToken& cancel) {
    static std::mutex mutex;
    static std::deque<CacheEntry> cache;
    const QFileInfo info(path);
    if (!info.exists())
        return read(path, cancel);
    // Size and time are taken before the read, so a later change to either makes a new key, and
    // the old entry stays until it is pushed out.
    const QString key =
        QStringLiteral("%1|%2|%3")
            .arg(path, QString::number(info.size()), QString::number(info.lastModified().toMSecsSinceEpoch()));
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (const auto& entry : cache)
            if (entry.key == key)
                return entry.result;
    }
    Result result = read(path, cancel);
    // Keeping a cut-short result would hand one caller's cancellation to the next. Other failures
    // have stop none and are kept like successes.
    if (result.stop != ReadStop::none)
        return result;
    std::lock_guard<std::mutex> lock(mutex);
    cache.push_front({key, result});
    // Entries leave in order of insertion, since a hit does not move its entry forward: the fifth
    // result drops the first.
    if (cache.size() > 4)
        cache.pop_back();
    return result;
}

} // namespace LibavProbe
