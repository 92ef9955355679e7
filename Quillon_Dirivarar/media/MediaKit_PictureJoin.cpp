// SPDX-License-Identifier: GPL-3.0-or-later
// A cut's picture joined in-process. The pieces are read one after another,
// each from its own file, and written as they come; the sound file's packets
// go between them by their decoding times, so the muxer holds little.
#include "media/LibavPointers.h"
#include "media/MediaInput.h"
#include "media/MediaKit.h"
#include "media/PictureJoin.h"

#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QElapsedTimer>

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

extern "C" {
#include <libavcodec/bsf.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

namespace MediaKit::detail {
namespace {

using LibavPointers::Packet;

// Builds one output file by copying compressed packets, without encoding anything again.
// joinPicture runs a Joiner: begin describes the streams and writes the header, then run holds one
// waiting packet of picture and one of sound and writes whichever comes first. nextPicture walks
// through the pieces with openPiece, and stamp moves their packets onto the common time line,
// counted in m_base. Opened inputs are kept by path and shared between these steps, so a file's
// read position is shared too. Errors travel back as text, with nullopt for success, and a Joiner
// that goes without finishing removes its output.
struct BsfFree {
    void operator()(AVBSFContext* bsf) const { av_bsf_free(&bsf); }
};
using Bsf = std::unique_ptr<AVBSFContext, BsfFree>;

// H.264 whose units follow their lengths (MP4's and Matroska's) is given its
// parameter sets in the stream, as the concat demuxer does.
bool needsAnnexB(const AVCodecParameters* par) {
    // An avcC record begins with its version, 1, whereas extradata in start-code form begins with
    // a zero byte.
    return par->codec_id == AV_CODEC_ID_H264 && par->extradata_size > 0 && par->extradata[0] == 1;
}

// h264_mp4toannexb for the stream, ready; empty when it cannot be made.
Bsf annexBFilter(const AVStream* stream) {
    const AVBitStreamFilter* filter = av_bsf_get_by_name("h264_mp4toannexb");
    AVBSFContext* made = nullptr;
    if (!filter || av_bsf_alloc(filter, &made) < 0)
        return {};
    // Ownership passes here, so the failing returns below free the filter; made still points to
    // the same object.
    Bsf bsf(made);
    // The time base and the input parameters have to be in place before av_bsf_init, which works
    // out the output parameters from them.
    bsf->time_base_in = stream->time_base;
    if (avcodec_parameters_copy(bsf->par_in, stream->codecpar) < 0 || av_bsf_init(made) < 0)
        return {};
    return bsf;
}

// The length size of the units of H.264 in MP4 or Matroska, 0 for any other.
int lengthSize(const AVCodecParameters* par) {
    // The low two bits of the fifth byte hold the size less one: 0xFF & 3 = 3 gives four-byte
    // lengths.
    return needsAnnexB(par) && par->extradata_size > 5 ? (par->extradata[4] & 3) + 1 : 0;
}

// The parameter sets of an MP4 or Matroska H.264 stream, each after its
// length as the stream's packets hold their units.
QByteArray parameterSetUnits(const AVCodecParameters* par, int size) {
    QByteArray units;
    for (const ParameterSet& set :
         parameterSets(QByteArray(reinterpret_cast<const char*>(par->extradata), par->extradata_size))) {
        // Writes the length with its highest byte first, in as many bytes as the packets use: a
        // unit of 300 bytes with size 4 becomes 00 00 01 2C.
        for (int b = size - 1; b >= 0; --b)
            units.append(char((set.unit.size() >> (8 * b)) & 0xff));
        units.append(set.unit);
    }
    return units;
}

// Where a key frame's parameter sets go, as h264_mp4toannexb puts them:
// before its first IDR slice, when the packet carries none of its own.
std::optional<int> parameterSetPlace(const AVPacket& packet, int size) {
    std::optional<int> idr;
    // Steps from length to length. The result is the offset of the IDR slice's length field, not
    // of the slice: with size 4 and a leading unit of 20 bytes it is 24.
    for (int at = 0; at + size < packet.size;) {
        qint64 length = 0;
        for (int i = 0; i < size; ++i)
            length = (length << 8) | packet.data[at + i];
        // A length that is zero or runs past the packet means the bytes are not laid out as
        // expected, so nothing is inserted.
        if (length <= 0 || at + size + length > packet.size)
            return std::nullopt;
        const int type = packet.data[at + size] & 0x1f;
        // Types 7 and 8 are sequence and picture parameter sets. The walk goes on after the first
        // IDR slice (type 5), so sets that come later in the packet count as well.
        if (type == 7 || type == 8)
            return std::nullopt;
        if (type == 5 && !idr)
            idr = at;
        at += size + int(length);
    }
    return idr;
}

// The tag the source gives a stream, where the output's format knows it for
// the same codec (as a stream copy keeps it); else the format's own.
unsigned keptTag(const AVOutputFormat* format, const AVCodecParameters* par) {
    // With no tag, or a format without a tag table, there is nothing to check and the value passes
    // through. Otherwise 0 lets the muxer choose its own tag.
    if (!par->codec_tag || !format->codec_tag)
        return par->codec_tag;
    return av_codec_get_id(format->codec_tag, par->codec_tag) == par->codec_id ? par->codec_tag : 0;
}

// The writer of the joined file and what it has written.
class Joiner {
public:
    // Both arguments are held by reference and must outlive the Joiner.
    Joiner(const PictureJoin& join, const CancelToken& cancel) : m_join(join), m_cancel(cancel) {}
    ~Joiner() { close(false); }
    Joiner(const Joiner&) = delete;
    Joiner& operator=(const Joiner&) = delete;

    std::optional<QString> run(const std::function<void(double)>& progress);

private:
    // Why, as the person is told it.
    QString failure(const QString& reason) const { return outputFailedText(m_join.target, reason); }
    QString failure(const QString& what, int code) const {
        return failure(what + QStringLiteral(": ") + libavErrorText(code));
    }
    MediaInput* opened(const QString& path, QString& why);
    // Tells the caller, through its own flag, that a part was turned down, as distinct from other
    // failures of the join.
    void refuse() const {
        if (m_join.partRefused)
            *m_join.partRefused = true;
    }
    std::optional<QString> begin();
    std::optional<QString> openPiece();
    // On success either out holds a packet or ended is true, never both; nextSound keeps the same
    // contract.
    std::optional<QString> nextPicture(AVPacket* out, bool& ended);
    std::optional<QString> stamp(AVPacket* packet);
    std::optional<QString> nextSound(AVPacket* out, bool& ended);
    void close(bool keep);

    const PictureJoin& m_join;
    const CancelToken& m_cancel;
    // Ticks of the joined picture. The keyPts, endDts, shift and earlier values of the pieces are
    // counted in it.
    const AVRational m_base{m_join.timeBaseNum, m_join.timeBaseDen};
    // Holds the inputs until the Joiner goes; the bare pointers below point into it and own
    // nothing.
    QHash<QString, std::shared_ptr<MediaInput>> m_inputs;
    AVFormatContext* m_output = nullptr;
    // The picture: the piece being read, its filter and where it ends.
    qsizetype m_piece = -1;
    MediaInput* m_pieceInput = nullptr;
    Bsf m_bsf;
    int m_lengthSize = 0;       // of every piece's units, when their packets go on as they are
    QByteArray m_parameterSets; // the piece's, for its key frames
    // False until the piece's key frame has come by; packets before it are dropped.
    bool m_pieceBegun = false;
    bool m_pieceDrained = false; // its end was handed to the filter
    bool m_pieceDone = false;
    // The sound file and its streams' places in the output.
    MediaInput* m_sound = nullptr;
    // Indexed by the sound file's stream number. As the picture takes place 0, sound stream 0 goes
    // to 1, stream 1 to 2.
    QList<int> m_soundStream;
};

// A path is opened once and then served from the hash. For a new path the part is awaited first,
// then opened, then checked for fit, and it is kept only after all three. The awaiting and fitting
// steps call refuse; a plain open error does not. The file named by pictureOf skips the fit check.
// On failure the result is null and why holds the reason.
MediaInput* Joiner::opened(const QString& path, QString& why) {
    if (const auto found = m_inputs.constFind(path); found != m_inputs.constEnd())
        return found->get();
    if (m_join.awaitPart)
        if (const auto missing = m_join.awaitPart(path)) {
            why = *missing;
            refuse();
            return nullptr;
        }
    OpenedMedia media = tryOpenMediaInput(path, m_cancel);
    if (!media.input) {
        why = media.error;
        return nullptr;
    }
    if (m_join.partFits && path != m_join.pictureOf)
        if (const auto misfit = m_join.partFits(path, *media.input.get())) {
            why = *misfit;
            refuse();
            return nullptr;
        }
    auto input = std::make_shared<MediaInput>(std::move(media.input));
    m_inputs.insert(path, input);
    return input.get();
}

// Expects at least one piece, which run checks. Streams, metadata and chapters are all set up
// before the header is written, since the muxer lays out the file from them.
std::optional<QString> Joiner::begin() {
    QString why;
    const PicturePiece& first = m_join.pieces.first();
    MediaInput* firstInput = opened(first.path, why);
    if (!firstInput || (*firstInput)->nb_streams < 1)
        return failure(why.isEmpty() ? Texts::textAPartHasNoPicture() : why);
    const QByteArray name = QFile::encodeName(m_join.output);
    int code = avformat_alloc_output_context2(&m_output, nullptr, nullptr, name.constData());
    if (code < 0 || !m_output)
        return failure(Texts::textCannotMakeTheFile(), code);

    // The picture as its first piece is, its parameter sets as the filter puts them.
    AVStream* picture = avformat_new_stream(m_output, nullptr);
    // Stream 0 of a piece is taken as its picture throughout.
    const AVCodecParameters* firstPar = (*firstInput)->streams[0]->codecpar;
    if (!picture || avcodec_parameters_copy(picture->codecpar, firstPar) < 0)
        return failure(Texts::textCannotDescribeThePicture());
    // Every piece of H.264 whose units follow lengths of one size: their
    // packets go on as they are, each key frame given its piece's parameter
    // sets; else each piece passes through the filter and the muxer turns
    // the stream back, as a join by ffmpeg does.
    // Parts still being encoded are told apart as they come: an encoder's are
    // H.264 whose units follow lengths of four bytes, as MP4's and Matroska's
    // writers make them.
    m_lengthSize = lengthSize(firstPar);
    for (const PicturePiece& piece : m_join.pieces) {
        // Other parts are not opened here, as that could mean waiting for them; openPiece compares
        // their length size when their turn comes.
        if (piece.path != m_join.pictureOf)
            continue;
        MediaInput* input = opened(piece.path, why);
        if (!input || (*input)->nb_streams < 1)
            return failure(why.isEmpty() ? Texts::textAPartHasNoPicture() : why);
        // One differing piece is enough to send them all through the filter.
        if (lengthSize((*input)->streams[0]->codecpar) != m_lengthSize)
            m_lengthSize = 0;
    }
    // This filter passes no packets. It is made for its output parameters, whose extradata is in
    // the form the filtered packets will have; openPiece makes the ones that do the work.
    if (needsAnnexB(firstPar) && m_lengthSize == 0) {
        const Bsf first = annexBFilter((*firstInput)->streams[0]);
        if (!first || (code = avcodec_parameters_copy(picture->codecpar, first->par_out)) < 0)
            return failure(Texts::textCannotMakeTheParameterSetsFilter());
    }
    // Set after the parameter copies above, each of which would overwrite it with a source's tag.
    picture->codecpar->codec_tag = keptTag(m_output->oformat, firstPar);
    picture->time_base = m_base;
    // A source that cannot be opened is no error here; the stream then stays as the first piece
    // described it.
    if (MediaInput* source = m_join.pictureOf.isEmpty() ? nullptr : opened(m_join.pictureOf, why)) {
        const AVStream* own = (*source)->streams[0];
        av_dict_copy(&picture->metadata, own->metadata, 0);
        picture->disposition = own->disposition;
        if (own->avg_frame_rate.num > 0)
            picture->avg_frame_rate = own->avg_frame_rate;
        picture->codecpar->sample_aspect_ratio = own->codecpar->sample_aspect_ratio;
        picture->sample_aspect_ratio = own->sample_aspect_ratio;
    }

    if (!m_join.sound.isEmpty()) {
        m_sound = opened(m_join.sound, why);
        // Unlike the sources of metadata and chapters, a sound file that cannot be opened ends the
        // join.
        if (!m_sound)
            return failure(why);
        for (unsigned i = 0; i < (*m_sound)->nb_streams; ++i) {
            const AVStream* in = (*m_sound)->streams[i];
            AVStream* out = avformat_new_stream(m_output, nullptr);
            if (!out || avcodec_parameters_copy(out->codecpar, in->codecpar) < 0)
                return failure(Texts::textCannotDescribeTheSound());
            out->codecpar->codec_tag = keptTag(m_output->oformat, in->codecpar);
            // A wish only: the muxer may settle on another base when it writes the header, so run
            // rescales to whatever the stream has then.
            out->time_base = in->time_base;
            out->disposition = in->disposition;
            av_dict_copy(&out->metadata, in->metadata, 0);
            m_soundStream << out->index;
        }
    }
    if (!m_join.metadataOf.isEmpty())
        if (MediaInput* of = opened(m_join.metadataOf, why))
            av_dict_copy(&m_output->metadata, (*of)->metadata, 0);
    for (const ChapterRange& range : m_join.chapters)
        if (MediaInput* of = opened(range.path, why)) {
            // Those over the range, from its start, ending with it at the latest.
            for (unsigned i = 0; i < (*of)->nb_chapters; ++i) {
                const AVChapter* in = (*of)->chapters[i];
                const AVRational tb = in->time_base;
                // Seconds to the chapter's own ticks: with a base of 1/1000, 2.5 s is 2500.
                const auto ticks = [&](double s) { return qint64(std::llround(s * tb.den / tb.num)); };
                const qint64 from = ticks(range.from), to = ticks(range.to), at = ticks(range.at);
                // A chapter that merely touches the range, ending at its start or starting at its
                // end, is left out.
                if (in->end <= from || in->start >= to)
                    continue;
                // For a range from 10 s to 20 s placed at 5 s, in milliseconds, a chapter of 8000
                // to 15000 starts at max(0, -2000) + 5000 = 5000 and ends at 15000 - 10000 + 5000
                // = 10000.
                const qint64 start = std::max<qint64>(0, in->start - from) + at;
                const qint64 end = std::min<qint64>(to, in->end) - from + at;
                AVChapter* before = m_output->nb_chapters > 0 ? m_output->chapters[m_output->nb_chapters - 1] : nullptr;
                // A chapter that a cut divided comes up once for each range. When its next part
                // starts where the last one ended, or earlier, the written chapter is lengthened
                // instead of being listed twice.
                if (before && before->id == in->id && av_compare_ts(before->end, before->time_base, start, tb) >= 0) {
                    before->end = av_rescale_q(end, tb, before->time_base);
                    continue;
                }
                // Allocated by libav's allocator, because avformat_free_context frees the chapters
                // with its own.
                auto* out = static_cast<AVChapter*>(av_mallocz(sizeof(AVChapter)));
                if (!out)
                    return failure(Texts::textCannotCopyTheChapters());
                out->id = in->id;
                out->time_base = tb;
                out->start = start;
                out->end = end;
                av_dict_copy(&out->metadata, in->metadata, 0);
                // When it cannot grow the list, av_dynarray_add frees it and sets the pointer to
                // null, which is what the next check looks for.
                av_dynarray_add(&m_output->chapters, reinterpret_cast<int*>(&m_output->nb_chapters), out);
                if (!m_output->chapters)
                    return failure(Texts::textCannotCopyTheChapters());
            }
        }

    code = avio_open(&m_output->pb, name.constData(), AVIO_FLAG_WRITE);
    if (code < 0)
        return failure(Texts::textCannotWriteTheFile(), code);
    AVDictionary* muxing = nullptr;
    // MP4's and MOV's track keeps the source's ticks (another format's muxer leaves the option).
    const QByteArray ticks = QByteArray::number(m_base.den / std::max(1, m_base.num));
    // With a base of 1/90000 the option reads 90000.
    av_dict_set(&muxing, "video_track_timescale", ticks.constData(), 0);
    code = avformat_write_header(m_output, &muxing);
    // The header call leaves the options it did not use in the dictionary, so it is freed whether
    // or not the call succeeded.
    av_dict_free(&muxing);
    if (code < 0)
        return failure(libavErrorText(code));
    return std::nullopt;
}

// Loops until it has a packet or the pieces run out. Each turn first asks the filter, if there is
// one, for finished packets, then moves to the next piece if this one is done, and only then reads
// from the file.
std::optional<QString> Joiner::nextPicture(AVPacket* out, bool& ended) {
    while (true) {
        if (m_bsf) {
            // AVERROR(EAGAIN) means the filter wants more input, so control falls through to the
            // read; the end of its stream finishes the piece.
            const int got = av_bsf_receive_packet(m_bsf.get(), out);
            if (got == 0)
                return stamp(out);
            if (got == AVERROR_EOF)
                m_pieceDone = true;
            else if (got != AVERROR(EAGAIN))
                return failure(Texts::textCannotPassOnThePictureSParameterSets(), got);
        }
        if (m_pieceInput == nullptr || m_pieceDone) {
            // The filter belongs to the old piece and its parameter sets; openPiece makes a new
            // one where needed.
            m_bsf.reset();
            if (++m_piece >= m_join.pieces.size()) {
                ended = true;
                return std::nullopt;
            }
            if (auto why = openPiece())
                return why;
            continue;
        }
        if (m_pieceDrained)
            continue; // the filter gives what it still holds
        AVFormatContext* context = m_pieceInput->get();
        m_pieceInput->guard().restart();
        const int read = av_read_frame(context, out);
        const PicturePiece& piece = m_join.pieces[m_piece];
        bool end = read == AVERROR_EOF;
        if (read < 0 && !end) {
            // If the guard stopped the read, its reason is told in place of the error code that
            // resulted from it.
            const QString why = m_pieceInput->guard().stop() != ReadStop::none
                                    ? m_pieceInput->guard().stopText()
                                    : Texts::textCannotRead1().arg(QFileInfo(piece.path).fileName()) +
                                          QStringLiteral(": ") + libavErrorText(read);
            return failure(why);
        }
        if (!end) {
            if (out->stream_index != 0) {
                av_packet_unref(out);
                continue;
            }
            const AVRational tb = context->streams[0]->time_base;
            // These times serve the comparisons below; the packet keeps its own until stamp. A
            // missing decoding time is replaced by the presentation time.
            const qint64 pts = out->pts == AV_NOPTS_VALUE ? AV_NOPTS_VALUE : av_rescale_q(out->pts, tb, m_base);
            const qint64 dts = out->dts == AV_NOPTS_VALUE ? pts : av_rescale_q(out->dts, tb, m_base);
            // The seek lands on or before the wanted frame. With keyPts 180000 and a landing at
            // 90000, packets are dropped until a key packet shows exactly 180000.
            if (!m_pieceBegun && (out->flags & AV_PKT_FLAG_KEY) && piece.keyPts && pts == *piece.keyPts)
                m_pieceBegun = true;
            if (!m_pieceBegun) {
                av_packet_unref(out);
                continue;
            }
            // The end is exclusive and goes by decoding time, the order in which packets arrive:
            // the first packet at or past endDts closes the piece and is not written. Without
            // endDts the piece runs to the end of its file.
            end = piece.endDts && dts != AV_NOPTS_VALUE && dts >= *piece.endDts;
            if (end)
                av_packet_unref(out);
        }
        if (end) {
            // Ending without having begun would silently leave the piece out of the picture, so it
            // is a failure.
            if (!m_pieceBegun)
                return failure(Texts::textTheKeyFrameOfAPartWasNotFound());
            if (!m_bsf) {
                m_pieceDone = true;
                continue;
            }
            m_pieceDrained = true;
            // A null packet tells the filter that no more input follows, so that it gives up what
            // it holds and then reports its end.
            av_bsf_send_packet(m_bsf.get(), nullptr);
            continue;
        }
        if (!m_bsf)
            return stamp(out);
        // On success the filter takes the packet's contents and leaves out blank for the next
        // receive; on failure they are still ours to release.
        if (const int sent = av_bsf_send_packet(m_bsf.get(), out); sent < 0) {
            av_packet_unref(out);
            return failure(Texts::textCannotPassOnThePictureSParameterSets(), sent);
        }
    }
}

// Works on the piece m_piece points to, which nextPicture has already advanced, and resets the
// per-piece flags.
std::optional<QString> Joiner::openPiece() {
    const PicturePiece& piece = m_join.pieces[m_piece];
    QString why;
    m_pieceInput = opened(piece.path, why);
    if (!m_pieceInput || (*m_pieceInput)->nb_streams < 1)
        return failure(why.isEmpty() ? Texts::textAPartHasNoPicture() : why);
    AVFormatContext* context = m_pieceInput->get();
    // By now the header is written for units with lengths of one size, so a differing part can no
    // longer be switched to the filter.
    if (m_lengthSize > 0 && lengthSize(context->streams[0]->codecpar) != m_lengthSize) {
        refuse();
        return failure(Texts::textThePartsUnitsDiffer());
    }
    for (unsigned i = 1; i < context->nb_streams; ++i)
        context->streams[i]->discard = AVDISCARD_ALL;
    context->streams[0]->discard = AVDISCARD_DEFAULT;
    const AVStream* st = context->streams[0];
    m_pieceDone = false;
    m_pieceDrained = false;
    // Without a keyPts the piece begins with its first packet.
    m_pieceBegun = !piece.keyPts;
    m_pieceInput->guard().restart();
    // The seek is needed even for a file already open, as an earlier piece may have left it
    // anywhere. With no key frame named, the target lies far before any real time, and a failed
    // seek is then tolerated.
    const qint64 seek = piece.keyPts ? av_rescale_q(*piece.keyPts, m_base, st->time_base) : INT64_MIN / 2;
    if (const int code = av_seek_frame(context, 0, seek, AVSEEK_FLAG_BACKWARD); code < 0 && piece.keyPts)
        return failure(Texts::textCannotSeekInTheSource(), code);
    m_parameterSets = m_lengthSize > 0 ? parameterSetUnits(st->codecpar, m_lengthSize) : QByteArray();
    if (needsAnnexB(st->codecpar) && m_lengthSize == 0) {
        m_bsf = annexBFilter(st);
        if (!m_bsf)
            return failure(Texts::textCannotMakeTheParameterSetsFilter());
    }
    return std::nullopt;
}

// Gives a packet its final content and times. Only key frames of pieces passed on without the
// filter receive parameter sets.
std::optional<QString> Joiner::stamp(AVPacket* packet) {
    if (!m_parameterSets.isEmpty() && (packet->flags & AV_PKT_FLAG_KEY))
        if (const auto at = parameterSetPlace(*packet, m_lengthSize)) {
            // The size is noted before growing, which changes it, and the data pointer is read
            // afterwards, as the buffer may move. With size 1000, 40 bytes to add and place 24,
            // bytes 24 to 999 move to 64 and the sets fill 24 to 63.
            const int size = packet->size, added = int(m_parameterSets.size());
            if (av_grow_packet(packet, added) < 0)
                return failure(libavErrorText(AVERROR(ENOMEM)));
            std::memmove(packet->data + *at + added, packet->data + *at, size_t(size - *at));
            std::memcpy(packet->data + *at, m_parameterSets.constData(), size_t(added));
        }
    const AVRational tb = m_pieceInput->get()->streams[0]->time_base;
    // From 1/1000 to 1/90000, a pts of 2000 becomes 180000, and a shift of -90000 puts it at
    // 90000. A dts of 1960 becomes 176400 - 90000 = 86400, less an earlier of 3000 gives 83400;
    // only the decoding time is moved by earlier.
    const qint64 shift = m_join.pieces[m_piece].shift;
    if (packet->pts != AV_NOPTS_VALUE)
        packet->pts = av_rescale_q(packet->pts, tb, m_base) + shift;
    if (packet->dts != AV_NOPTS_VALUE)
        packet->dts = av_rescale_q(packet->dts, tb, m_base) + shift - m_join.pieces[m_piece].earlier;
    packet->duration = av_rescale_q(packet->duration, tb, m_base);
    packet->stream_index = 0;
    // The byte position belonged to the source file and means nothing in the output.
    packet->pos = -1;
    return std::nullopt;
}

// Called only when there is a sound file. The packets keep their times, unlike the picture's, so
// the sound must already lie on the joined time line.
std::optional<QString> Joiner::nextSound(AVPacket* out, bool& ended) {
    while (true) {
        m_sound->guard().restart();
        const int read = av_read_frame(m_sound->get(), out);
        if (read == AVERROR_EOF) {
            ended = true;
            return std::nullopt;
        }
        if (read < 0)
            return failure(Texts::textCannotReadTheSound(), read);
        // A demuxer may find further streams while reading; those have no place in the output and
        // are dropped.
        if (out->stream_index < 0 || out->stream_index >= m_soundStream.size()) {
            av_packet_unref(out);
            continue;
        }
        out->pos = -1;
        return std::nullopt;
    }
}

std::optional<QString> Joiner::run(const std::function<void(double)>& progress) {
    if (m_join.pieces.isEmpty())
        return failure(Texts::textNothingToJoin());
    if (auto why = begin())
        return why;
    Packet picture(av_packet_alloc()), sound(av_packet_alloc());
    // Without a sound file the sound counts as ended from the start, so nextSound is not called.
    bool pictureEnded = false, soundEnded = m_sound == nullptr;
    bool havePicture = false, haveSound = false;
    std::optional<qint64> firstShown;
    double told = 0;
    while (true) {
        // Looked at once per packet written. Returning here leaves the unfinished file to the
        // destructor.
        if (m_cancel.isCancelled())
            return MText::sysCancel();
        if (!havePicture && !pictureEnded) {
            if (auto why = nextPicture(picture.get(), pictureEnded))
                return why;
            havePicture = !pictureEnded;
        }
        if (!haveSound && !soundEnded) {
            if (auto why = nextSound(sound.get(), soundEnded))
                return why;
            haveSound = !soundEnded;
        }
        if (!havePicture && !haveSound)
            break;
        const auto when = [](const AVPacket* p) { return p->dts != AV_NOPTS_VALUE ? p->dts : p->pts; };
        // The picture goes first when no sound waits, when the waiting sound has no time, or when
        // its time is not later; a tie goes to the picture.
        const bool takePicture =
            havePicture && (!haveSound || when(sound.get()) == AV_NOPTS_VALUE ||
                            av_compare_ts(when(picture.get()), m_base, when(sound.get()),
                                          (*m_sound)->streams[sound->stream_index]->time_base) <= 0);
        AVPacket* packet = takePicture ? picture.get() : sound.get();
        if (takePicture) {
            havePicture = false;
            // Told a second of the picture at a time: a packet's worth would keep the listener busy.
            if ((progress || m_join.handedSeconds) && packet->pts != AV_NOPTS_VALUE) {
                if (!firstShown)
                    firstShown = packet->pts;
                // Counted from the first picture packet written: 270000 ticks of 1/90000 are 3 s.
                // Presentation times can step back in decoding order, hence the lower bound here
                // and the maximum kept below.
                const double seconds =
                    std::clamp(double(packet->pts - *firstShown) * m_base.num / m_base.den, 0.0, m_join.seconds);
                if (m_join.handedSeconds)
                    *m_join.handedSeconds = std::max(*m_join.handedSeconds, seconds);
                if (progress && seconds >= told + 1) {
                    told = seconds;
                    progress(seconds);
                }
            }
        } else {
            haveSound = false;
            // Taken while stream_index is still the sound file's; the next line replaces it with
            // the output's.
            const AVRational from = (*m_sound)->streams[packet->stream_index]->time_base;
            packet->stream_index = m_soundStream[packet->stream_index];
            av_packet_rescale_ts(packet, from, m_output->streams[packet->stream_index]->time_base);
        }
        if (takePicture)
            av_packet_rescale_ts(packet, m_base, m_output->streams[0]->time_base);
        // The muxer takes over the packet's contents and leaves it blank, so the same two packets
        // serve for the whole join.
        if (const int written = av_interleaved_write_frame(m_output, packet); written < 0)
            return failure(libavErrorText(written));
    }
    if (const int trailer = av_write_trailer(m_output); trailer < 0)
        return failure(libavErrorText(trailer));
    // Output is buffered, so a failed write may show up only in the context's error field or in
    // the flush on closing; both are checked before the file counts as done.
    if (m_output->pb->error < 0)
        return failure(libavErrorText(m_output->pb->error));
    if (const int closed = avio_closep(&m_output->pb); closed < 0)
        return failure(libavErrorText(closed));
    // Lets go of the output, so the destructor's close(false) finds nothing and the finished file
    // stays.
    close(true);
    if (progress)
        progress(m_join.seconds);
    return std::nullopt;
}

// Harmless to call again: with no output there is nothing to do. The file is closed before it is
// removed.
void Joiner::close(bool keep) {
    m_bsf.reset();
    if (!m_output)
        return;
    if (m_output->pb)
        avio_closep(&m_output->pb);
    avformat_free_context(m_output);
    m_output = nullptr;
    if (!keep)
        QFile::remove(m_join.output);
}

} // namespace

// Reads an avcC record: five bytes, a count of sequence sets, those sets, then a count of picture
// sets and those. A record that is too short or of another version gives an empty list.
QList<ParameterSet> parameterSets(const QByteArray& record) {
    QList<ParameterSet> sets;
    if (record.size() < 7 || record[0] != 1)
        return sets;
    qsizetype at = 5;
    for (int kind = 0; kind < 2 && at < record.size(); ++kind) {
        // The first count has only its low five bits, so 0xE1 means one set; the second uses the
        // whole byte.
        const int count = kind == 0 ? (quint8(record[at]) & 0x1f) : quint8(record[at]);
        ++at;
        for (int i = 0; i < count && at + 2 <= record.size(); ++i) {
            // Two bytes, highest first: 00 19 is 25. The casts keep bytes above 0x7F from turning
            // negative.
            const int length = (quint8(record[at]) << 8) | quint8(record[at + 1]);
            at += 2;
            // A set that runs past the record discards those already read as well, so callers do
            // not get a partial list from it.
            if (at + length > record.size())
                return {};
            sets.append({kind == 1, record.mid(at, length)});
            at += length;
        }
    }
    return sets;
}

// Returns nullopt on success, else the reason. The time is logged either way, and an unfinished
// output is removed as the Joiner goes out of scope on return.
std::optional<QString> joinPicture(const PictureJoin& join, const CancelToken& cancel,
                                   const std::function<void(double seconds)>& progress) {
    QElapsedTimer clock;
    clock.start();
    Joiner joiner(join, cancel);
    auto failure = joiner.run(progress);
    LogMan::app().info(
        QStringLiteral("joined %1 pieces of a picture in %2 ms").arg(join.pieces.size()).arg(clock.elapsed()));
    return failure;
}

} // namespace MediaKit::detail
