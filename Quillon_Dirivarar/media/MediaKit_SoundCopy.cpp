// SPDX-License-Identifier: GPL-3.0-or-later
// The sound of a join copied packet by packet. Where two ranges meet in the
// source (one chunk after the next) the packets simply go on, each in the
// range its start lies in, so the joined sound is the source's own across
// the seam. Where they do not, the next range goes on with its packet whose
// place lies nearest to where the sound has got to, and its packets follow
// without a gap: the sound stays within half a packet of the picture at
// every seam, and that never adds up.
#include "media/LibavPointers.h"
#include "media/MediaInput.h"
#include "media/SoundCopy.h"
#include "texts/Texts.h"

#include <QFile>

#include <cmath>
#include <limits>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

namespace MediaKit::detail {
namespace {

QString failed(const QString& what, int code) {
    return what + QStringLiteral(": ") + libavErrorText(code);
}

// One copied stream: where it goes and how far its sound has got.
struct Copied {
    int input = 0;
    AVStream* output = nullptr;
    bool sound = false;
    std::optional<qint64> next; // where the next sound packet goes, in the input's ticks
    bool begun = false;         // the range's sound has begun
    bool ended = false;         // the range's sound is complete
};

} // namespace

std::optional<QString> copySound(const QString& mediaPath, int pictureTimeBaseNum, int pictureTimeBaseDen,
                                 const QList<PlacedRange>& ranges, qint64 lead, const QString& output, bool& none,
                                 const CancelToken& cancel) {
    none = false;
    OpenedMedia opened = tryOpenMediaInput(mediaPath, cancel);
    if (!opened.input)
        return opened.error;
    MediaInput& input = opened.input;
    AVFormatContext* source = input.get();
    const AVRational picture{pictureTimeBaseNum, pictureTimeBaseDen};
    AVFormatContext* target = nullptr;
    int code = avformat_alloc_output_context2(&target, nullptr, nullptr, QFile::encodeName(output).constData());
    if (code < 0 || !target)
        return failed(Texts::textCannotMakeTheSoundSFile(), code);
    const auto close = [&](bool keep) {
        if (target->pb)
            avio_closep(&target->pb);
        avformat_free_context(target);
        target = nullptr;
        if (!keep)
            QFile::remove(output);
    };
    const auto fail = [&](const QString& why) -> std::optional<QString> {
        close(false);
        return why;
    };
    QList<Copied> copied;
    for (unsigned i = 1; i < source->nb_streams; ++i) {
        AVStream* in = source->streams[i];
        const AVMediaType type = in->codecpar->codec_type;
        if ((type != AVMEDIA_TYPE_AUDIO && type != AVMEDIA_TYPE_SUBTITLE) ||
            (in->disposition & AV_DISPOSITION_ATTACHED_PIC)) {
            in->discard = AVDISCARD_ALL;
            continue;
        }
        AVStream* out = avformat_new_stream(target, nullptr);
        if (!out || avcodec_parameters_copy(out->codecpar, in->codecpar) < 0)
            return fail(Texts::textCannotCopyAStreamSDescription());
        out->codecpar->codec_tag = 0;
        out->time_base = in->time_base;
        out->disposition = in->disposition;
        av_dict_copy(&out->metadata, in->metadata, 0);
        copied.append({int(i), out, type == AVMEDIA_TYPE_AUDIO});
    }
    source->streams[0]->discard = AVDISCARD_ALL;
    if (copied.isEmpty()) {
        none = true;
        close(false);
        return std::nullopt;
    }
    av_dict_copy(&target->metadata, source->metadata, 0);
    code = avio_open(&target->pb, QFile::encodeName(output).constData(), AVIO_FLAG_WRITE);
    if (code < 0)
        return fail(failed(Texts::textCannotWriteTheSoundSFile(), code));
    code = avformat_write_header(target, nullptr);
    if (code < 0)
        return fail(failed(Texts::textCannotBeginTheSoundSFile(), code));
    // The input's time base after the header, by stream of the target.
    QList<AVRational> inputBase;
    for (const Copied& c : std::as_const(copied))
        inputBase << source->streams[c.input]->time_base;

    LibavPointers::Packet packet(av_packet_alloc());
    for (qsizetype r = 0; r < ranges.size(); ++r) {
        const PlacedRange& range = ranges[r];
        const bool first = r == 0, last = r + 1 == ranges.size();
        const double from = double(range.first - (first ? lead : 0)) * picture.num / picture.den;
        const double to = double(range.first + range.length) * picture.num / picture.den;
        input.guard().restart();
        const qint64 seek = qint64(std::floor((from - 1.0) * AV_TIME_BASE));
        if (code = av_seek_frame(source, -1, std::max<qint64>(seek, std::numeric_limits<qint64>::min() / 2),
                                 AVSEEK_FLAG_BACKWARD);
            code < 0)
            return fail(failed(Texts::textCannotSeekInTheSource(), code));
        for (Copied& c : copied) {
            c.begun = false;
            c.ended = !c.sound;
        }
        while (true) {
            if (cancel.isCancelled())
                return fail(Texts::textCancelled());
            input.guard().restart();
            const int read = av_read_frame(source, packet.get());
            if (read == AVERROR_EOF)
                break;
            if (read < 0)
                return fail(input.guard().stop() != ReadStop::none ? input.guard().stopText()
                                                                   : failed(Texts::textCannotReadTheSource(), read));
            qsizetype k = 0;
            while (k < copied.size() && copied[k].input != packet->stream_index)
                ++k;
            const qint64 time = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
            if (k == copied.size() || time == AV_NOPTS_VALUE) {
                av_packet_unref(packet.get());
                continue;
            }
            Copied& c = copied[k];
            const AVRational tb = inputBase[k];
            const auto ticks = [&](qint64 pictureTicks) { return av_rescale_q(pictureTicks, picture, tb); };
            const qint64 offset = ticks(range.at) - ticks(range.first);
            const qint64 placed = time + offset;
            const qint64 end = ticks(range.at + range.length);
            const double seconds = double(time) * tb.num / tb.den;
            bool keep = false;
            qint64 at = placed;
            if (c.sound && !c.ended) {
                const qint64 duration = std::max<qint64>(1, packet->duration);
                if (!c.begun) {
                    // The range's sound begins: with the packet that holds the asked
                    // start, or the one whose place is nearest to where the sound has got to.
                    if (first || !c.next) {
                        keep = placed + duration > ticks(range.first - (first ? lead : 0)) + offset;
                    } else {
                        keep = placed + duration / 2 > *c.next;
                        at = *c.next;
                    }
                    c.begun = keep;
                } else {
                    keep = true;
                    at = *c.next;
                }
                const qint64 limit = last ? end : end - duration / 2;
                if (keep && at >= limit) {
                    keep = false;
                    c.ended = true;
                }
                if (keep)
                    c.next = at + duration;
            } else if (!c.sound) {
                keep = placed >= ticks(range.at) && placed < end;
                // A cue shows no longer than its range: not over the next range's picture.
                if (keep && packet->duration > 0)
                    packet->duration = std::min<qint64>(packet->duration, end - placed);
            }
            if (keep) {
                packet->pts = at;
                packet->dts = at - (time - (packet->dts != AV_NOPTS_VALUE ? packet->dts : time));
                packet->stream_index = int(k);
                packet->pos = -1;
                av_packet_rescale_ts(packet.get(), tb, c.output->time_base);
                if (const int written = av_interleaved_write_frame(target, packet.get()); written < 0)
                    return fail(failed(Texts::textCannotWriteTheSound(), written));
            }
            av_packet_unref(packet.get());
            const bool allEnded = std::all_of(copied.begin(), copied.end(), [](const Copied& s) { return s.ended; });
            // Past the range's end by a second (what a file interleaves), none of its
            // packets is left to come; subtitles and an ending sound are waited for
            // no longer than a while.
            if ((allEnded && seconds > to + 1) || seconds > to + 10)
                break;
        }
    }
    if (const int trailer = av_write_trailer(target); trailer < 0)
        return fail(failed(Texts::textCannotCompleteTheSoundSFile(), trailer));
    close(true);
    return std::nullopt;
}

} // namespace MediaKit::detail
