#include "media/LibavProbe.h"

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
    while ((entry = av_dict_get(dictionary, "", entry, AV_DICT_IGNORE_SUFFIX)))
        tags.append({QString::fromUtf8(entry->key), QString::fromUtf8(entry->value)});
    return tags;
}

QString errorText(int code) {
    char buffer[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buffer, sizeof buffer);
    return QString::fromUtf8(buffer);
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
    s.tags = tagsOf(st->metadata);
    return s;
}

Result read(const QString& path) {
    // Failures reach the caller as results; libav's own console lines would only be noise.
    static const bool quiet = [] {
        av_log_set_level(AV_LOG_QUIET);
        return true;
    }();
    (void)quiet;
    AVFormatContext* context = nullptr;
    const QByteArray file = path.toUtf8();
    int rc = avformat_open_input(&context, file.constData(), nullptr, nullptr);
    if (rc < 0)
        return {std::nullopt, errorText(rc)};
    rc = avformat_find_stream_info(context, nullptr);
    if (rc < 0) {
        avformat_close_input(&context);
        return {std::nullopt, errorText(rc)};
    }
    Media media;
    if (context->duration != AV_NOPTS_VALUE)
        media.durationSeconds = double(context->duration) / AV_TIME_BASE;
    for (unsigned i = 0; i < context->nb_streams; ++i)
        media.streams.append(streamOf(context->streams[i]));
    for (unsigned i = 0; i < context->nb_chapters; ++i) {
        const AVChapter* ch = context->chapters[i];
        media.chapters.append({ch->id, ch->time_base.num, ch->time_base.den, ch->start, ch->end, tagsOf(ch->metadata)});
    }
    avformat_close_input(&context);
    return {media, {}};
}

struct CacheEntry {
    QString key;
    Result result;
};

} // namespace

Result probe(const QString& path) {
    static std::mutex mutex;
    static std::deque<CacheEntry> cache;
    const QFileInfo info(path);
    if (!info.exists())
        return read(path);
    const QString key =
        QStringLiteral("%1|%2|%3")
            .arg(path, QString::number(info.size()), QString::number(info.lastModified().toMSecsSinceEpoch()));
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (const auto& entry : cache)
            if (entry.key == key)
                return entry.result;
    }
    Result result = read(path);
    std::lock_guard<std::mutex> lock(mutex);
    cache.push_front({key, result});
    if (cache.size() > 4)
        cache.pop_back();
    return result;
}

} // namespace LibavProbe
