// SPDX-License-Identifier: GPL-3.0-or-later
// The edges of a cut, decoded and encoded in-process. Only what an edge needs
// is decoded: from the key frame before it, leaving out (in H.264) the frames
// shown before the edge that no other frame refers to, about half of them
// with B-frames. Each frame is taken by its showing time, so a frame on a
// range's edge is never doubled or lost whatever the container seeks by.
// The encoder and its settings are the caller's (MediaKit_KeyFrameCut.cpp).
#include "media/EdgeEncoder.h"
#include "media/LibavPointers.h"
#include "media/MediaInput.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSet>

#include <algorithm>
#include <memory>

#include <time.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/frame.h>
#include <libavutil/pixdesc.h>
}

namespace MediaKit::detail {

int EdgeGroup::cost() const {
    int frames = 0;
    for (const Edge& edge : edges)
        frames += int(edge.frames.size());
    qint64 last = keyPts;
    for (const Edge& edge : edges)
        if (!edge.frames.isEmpty())
            last = std::max(last, edge.frames.last());
    const qint64 decoded = frame > 0 ? (last - keyPts) / frame + 1 : 0;
    return int(decoded) + frames;
}

namespace {

using LibavPointers::Codec;
using LibavPointers::Frame;
using LibavPointers::Packet;

// Nanoseconds of processor time the calling thread has used.
qint64 processorNs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}
qint64 threadProcessorNs() {
    return processorNs(CLOCK_THREAD_CPUTIME_ID);
}

QString failed(const QString& what, int code) {
    return what + QStringLiteral(": ") + libavErrorText(code);
}

// True for a packet of H.264 whose pictures no other picture refers to
// (nal_ref_idc 0 in every slice): leaving it out changes no other frame.
bool unreferenced(const AVPacket& packet, int lengthSize) {
    const uint8_t* data = packet.data;
    const int size = packet.size;
    bool slice = false;
    const auto look = [&](uint8_t header) {
        const int type = header & 0x1f;
        if (type == 1 || type == 5) {
            slice = true;
            if ((header >> 5) & 3)
                return false;
        }
        return true;
    };
    if (lengthSize > 0) {
        for (int at = 0; at + lengthSize < size;) {
            qint64 length = 0;
            for (int i = 0; i < lengthSize; ++i)
                length = (length << 8) | data[at + i];
            at += lengthSize;
            if (length <= 0 || at + length > size)
                return false;
            if (!look(data[at]))
                return false;
            at += int(length);
        }
        return slice;
    }
    for (int at = 0; at + 3 < size; ++at)
        if (data[at] == 0 && data[at + 1] == 0 && data[at + 2] == 1) {
            if (!look(data[at + 3]))
                return false;
            at += 2;
        }
    return slice;
}

// One edge on its way: its encoder, its file and the frames it still awaits.
class EdgeWriter {
public:
    EdgeWriter(const EdgeGroup& group, const Edge& edge) : m_group(group), m_edge(edge) {}
    ~EdgeWriter() { close(false); }
    EdgeWriter(const EdgeWriter&) = delete;
    EdgeWriter& operator=(const EdgeWriter&) = delete;

    std::optional<QString> open(const EdgeEncoding& encoding, int threads);
    bool wants(qint64 pts) const { return m_next < m_edge.frames.size() && m_edge.frames[m_next] == pts; }
    bool done() const { return m_finished; }
    // A decoded frame shown at pts (one it wants, in its order).
    std::optional<QString> encode(AVFrame* frame, qint64 pts);
    // After the last frame: the encoder drained and the file completed.
    std::optional<QString> finish();
    // Frames that were awaited but never came.
    qsizetype missing() const { return m_edge.frames.size() - m_next; }
    // The encoded frames written so far.
    qsizetype written() const { return m_written; }
    // Removes an unfinished file.
    void close(bool keep);

private:
    std::optional<QString> drain();

    const EdgeGroup& m_group;
    const Edge& m_edge;
    Codec m_encoder;
    AVFormatContext* m_output = nullptr;
    AVStream* m_stream = nullptr;
    bool m_headerWritten = false;
    bool m_finished = false;
    bool m_ownGroups = false;
    qsizetype m_next = 0;
    qsizetype m_written = 0;
};

std::optional<QString> EdgeWriter::open(const EdgeEncoding& encoding, int threads) {
    const AVCodec* codec = avcodec_find_encoder_by_name(encoding.encoder.toLatin1().constData());
    if (!codec)
        return Texts::text1IsNotInstalled().arg(encoding.encoder);
    m_encoder.reset(avcodec_alloc_context3(codec));
    if (!m_encoder)
        return Texts::textCannotMakeAnEncoder();
    AVCodecContext* e = m_encoder.get();
    const AVRational tb{m_group.timeBaseNum, m_group.timeBaseDen};
    m_ownGroups = encoding.ownGroups;
    e->width = encoding.width;
    e->height = encoding.height;
    e->pix_fmt = av_get_pix_fmt(encoding.pixelFormat.toLatin1().constData());
    e->time_base = tb;
    if (encoding.frameRateNum > 0)
        e->framerate = AVRational{encoding.frameRateNum, encoding.frameRateDen};
    if (encoding.sampleAspectNum > 0)
        e->sample_aspect_ratio = AVRational{encoding.sampleAspectNum, encoding.sampleAspectDen};
    e->color_primaries = AVColorPrimaries(encoding.primaries);
    e->color_trc = AVColorTransferCharacteristic(encoding.transfer);
    e->colorspace = AVColorSpace(encoding.space);
    e->color_range = AVColorRange(encoding.range);
    if (encoding.level > 0)
        e->level = encoding.level;
    // One key frame, the first; the frames come in showing order.
    if (!encoding.ownGroups) {
        e->gop_size = int(m_edge.frames.size()) + 1;
        e->max_b_frames = 0;
    }
    e->thread_count = threads;

    const QString path = m_edge.output;
    int code = avformat_alloc_output_context2(&m_output, nullptr, nullptr, QFile::encodeName(path).constData());
    if (code < 0 || !m_output)
        return failed(Texts::textCannotMakeTheEdgeSFile(), code);
    if (m_output->oformat->flags & AVFMT_GLOBALHEADER)
        e->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;

    AVDictionary* options = nullptr;
    for (const auto& [name, value] : encoding.options)
        av_dict_set(&options, name.constData(), value.constData(), 0);
    code = avcodec_open2(e, codec, &options);
    const LibavPointers::Dictionary left(options);
    if (code < 0)
        return failed(Texts::textTheEncoderRefusedTheEdgeSSettings(), code);

    m_stream = avformat_new_stream(m_output, nullptr);
    if (!m_stream)
        return Texts::textCannotMakeTheEdgeSStream();
    code = avcodec_parameters_from_context(m_stream->codecpar, e);
    if (code < 0)
        return failed(Texts::textCannotDescribeTheEdgeSStream(), code);
    m_stream->codecpar->codec_tag = encoding.codecTag;
    m_stream->time_base = tb;
    m_stream->id = m_group.streamId;
    if (encoding.frameRateNum > 0)
        m_stream->avg_frame_rate = AVRational{encoding.frameRateNum, encoding.frameRateDen};
    code = avio_open(&m_output->pb, QFile::encodeName(path).constData(), AVIO_FLAG_WRITE);
    if (code < 0)
        return failed(Texts::textCannotWriteTheEdgeSFile(), code);
    AVDictionary* muxing = nullptr;
    // The track is numbered as the source's, so the join finds it by that number.
    if (m_group.streamId != 1)
        av_dict_set(&muxing, "use_stream_ids_as_track_ids", "1", 0);
    code = avformat_write_header(m_output, &muxing);
    av_dict_free(&muxing);
    if (code < 0)
        return failed(Texts::textCannotBeginTheEdgeSFile(), code);
    m_headerWritten = true;
    return std::nullopt;
}

std::optional<QString> EdgeWriter::encode(AVFrame* frame, qint64 pts) {
    frame->pts = pts;
    frame->pict_type = AV_PICTURE_TYPE_NONE;
    const int code = avcodec_send_frame(m_encoder.get(), frame);
    if (code < 0)
        return failed(Texts::textTheEdgeSEncoderRefusedAFrame(), code);
    ++m_next;
    return drain();
}

std::optional<QString> EdgeWriter::drain() {
    Packet packet(av_packet_alloc());
    const AVRational tb{m_group.timeBaseNum, m_group.timeBaseDen};
    const qint64 first = m_edge.frames.first();
    while (true) {
        const int code = avcodec_receive_packet(m_encoder.get(), packet.get());
        if (code == AVERROR(EAGAIN) || code == AVERROR_EOF)
            return std::nullopt;
        if (code < 0)
            return failed(Texts::textTheEdgeSEncoderFailed(), code);
        // Shown from 0, decoded as far ahead of showing as the source is, so
        // that the edge's decoding times run on into the copied part's.
        packet->pts -= first;
        packet->dts = m_ownGroups ? packet->dts - first : packet->pts - m_group.delay;
        packet->duration = m_group.frame;
        packet->stream_index = 0;
        av_packet_rescale_ts(packet.get(), tb, m_stream->time_base);
        const int written = av_interleaved_write_frame(m_output, packet.get());
        if (written < 0)
            return failed(Texts::textCannotWriteTheEdge(), written);
        ++m_written;
    }
}

std::optional<QString> EdgeWriter::finish() {
    if (m_finished)
        return std::nullopt;
    const int code = avcodec_send_frame(m_encoder.get(), nullptr);
    if (code < 0)
        return failed(Texts::textTheEdgeSEncoderFailedAtItsEnd(), code);
    if (auto failure = drain())
        return failure;
    const int trailer = av_write_trailer(m_output);
    if (trailer < 0)
        return failed(Texts::textCannotCompleteTheEdgeSFile(), trailer);
    m_finished = true;
    close(true);
    return std::nullopt;
}

void EdgeWriter::close(bool keep) {
    if (m_output) {
        if (m_output->pb)
            avio_closep(&m_output->pb);
        avformat_free_context(m_output);
        m_output = nullptr;
        if (!keep)
            QFile::remove(m_edge.output);
    }
    m_encoder.reset();
}

} // namespace

std::optional<QString> encodeEdges(const EdgeGroup& group, const EdgeEncoding& encoding, int threads,
                                   const CancelToken& cancel, const std::function<void(int frames)>& progress,
                                   EdgeTiming* timing) {
    QList<std::shared_ptr<EdgeWriter>> writers;
    qint64 needFrom = -1, needTo = -1;
    for (const Edge& edge : group.edges) {
        if (edge.frames.isEmpty())
            continue;
        writers << std::make_shared<EdgeWriter>(group, edge);
        needFrom = needFrom < 0 ? edge.frames.first() : std::min(needFrom, edge.frames.first());
        needTo = std::max(needTo, edge.frames.last());
    }
    if (writers.isEmpty())
        return std::nullopt;
    const auto fail = [&](const QString& why) -> std::optional<QString> {
        for (const auto& writer : std::as_const(writers))
            writer->close(false);
        return why;
    };
    OpenedMedia opened = tryOpenMediaInput(group.mediaPath, cancel);
    if (!opened.input)
        return fail(opened.error);
    MediaInput& input = opened.input;
    AVFormatContext* context = input.get();
    for (unsigned i = 1; i < context->nb_streams; ++i)
        context->streams[i]->discard = AVDISCARD_ALL;
    const AVCodecParameters* par = context->streams[0]->codecpar;
    const AVCodec* decoderCodec = avcodec_find_decoder(par->codec_id);
    if (!decoderCodec)
        return fail(Texts::textNoDecoderForTheSourceSPicture());
    Codec decoder(avcodec_alloc_context3(decoderCodec));
    if (!decoder || avcodec_parameters_to_context(decoder.get(), par) < 0)
        return fail(Texts::textCannotMakeADecoder());
    decoder->pkt_timebase = context->streams[0]->time_base;
    decoder->thread_count = threads;
    decoder->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
    if (const int code = avcodec_open2(decoder.get(), decoderCodec, nullptr); code < 0)
        return fail(failed(Texts::textCannotOpenTheDecoder(), code));
    // Packets of an MP4 or Matroska file hold NAL units after a length of these many bytes.
    const int lengthSize = par->extradata_size > 4 && par->extradata[0] == 1 ? (par->extradata[4] & 3) + 1 : 0;
    for (const auto& writer : std::as_const(writers))
        if (auto failure = writer->open(encoding, threads))
            return fail(*failure);

    input.guard().restart();
    if (const int code = av_seek_frame(context, 0, group.keyDts, AVSEEK_FLAG_BACKWARD); code < 0)
        return fail(failed(Texts::textCannotSeekToTheKeyFrame(), code));
    Packet packet(av_packet_alloc());
    Frame frame(av_frame_alloc());
    int encoded = 0;
    int decoded = 0;
    int skipped = 0;
    QElapsedTimer clock;
    clock.start();
    // Where the time goes, for the log: the wall clock, this thread's
    // processor time (all of it when the decoder and encoders run on it
    // alone, threads 1) and of that the encoding's.
    const qint64 processorAtStart = threadProcessorNs();
    qint64 encodingNs = 0;
    bool started = false;
    bool flushed = false;
    EdgeTiming settledAt;
    bool settled = false;
    if (timing)
        *timing = {timing->settled};
    const auto allDone = [&] {
        return std::all_of(writers.begin(), writers.end(), [](const auto& w) { return w->done(); });
    };
    // The time since the settled frame and the frames the encoders put out
    // since, once it is passed: an encoder holds frames back (its look-ahead,
    // B-frames) and encodes the last of them in the finish, which counts too,
    // so a frame counts when it comes out, not when it goes in.
    const auto settle = [&] {
        if (!timing || encoded < timing->settled)
            return;
        int written = 0;
        for (const auto& writer : std::as_const(writers))
            written += int(writer->written());
        const EdgeTiming now{0,
                             decoded,
                             written,
                             threadProcessorNs(),
                             encodingNs,
                             processorNs(CLOCK_PROCESS_CPUTIME_ID),
                             processorNs(CLOCK_MONOTONIC)};
        if (encoded == timing->settled && !settled) {
            settledAt = now;
            settled = true;
        }
        *timing = {timing->settled,
                   now.decoded - settledAt.decoded,
                   now.encoded - settledAt.encoded,
                   now.threadNs - settledAt.threadNs,
                   now.encodingNs - settledAt.encodingNs,
                   now.processNs - settledAt.processNs,
                   now.wallNs - settledAt.wallNs};
    };
    // Hands every decoded frame to the edges that await it.
    const auto receive = [&]() -> std::optional<QString> {
        while (true) {
            const int code = avcodec_receive_frame(decoder.get(), frame.get());
            if (code == AVERROR(EAGAIN) || code == AVERROR_EOF)
                return std::nullopt;
            if (code < 0)
                return failed(Texts::textCannotDecodeTheSource(), code);
            const qint64 pts = frame->pts != AV_NOPTS_VALUE ? frame->pts : frame->best_effort_timestamp;
            for (const auto& writer : std::as_const(writers)) {
                if (!writer->wants(pts))
                    continue;
                qint64 before = threadProcessorNs();
                if (auto failure = writer->encode(frame.get(), pts))
                    return failure;
                encodingNs += threadProcessorNs() - before;
                ++encoded;
                settle();
                if (progress)
                    progress(encoded);
                if (writer->missing() == 0) {
                    // The encoder's look-ahead and held-back frames are encoded here.
                    before = threadProcessorNs();
                    if (auto failure = writer->finish())
                        return failure;
                    encodingNs += threadProcessorNs() - before;
                    settle();
                }
            }
            av_frame_unref(frame.get());
        }
    };
    while (!allDone() && !flushed) {
        if (cancel.isCancelled())
            return fail(Texts::textCancelled());
        input.guard().restart();
        const int read = av_read_frame(context, packet.get());
        if (read < 0 && read != AVERROR_EOF)
            return fail(input.guard().stop() != ReadStop::none ? input.guard().stopText()
                                                               : failed(Texts::textCannotReadTheSource(), read));
        if (read == AVERROR_EOF) {
            flushed = true;
        } else if (packet->stream_index != 0) {
            av_packet_unref(packet.get());
            continue;
        } else {
            // Decoding begins at the group's key frame: a seek may land on an earlier one.
            if (!started && (packet->flags & AV_PKT_FLAG_KEY) && packet->pts == group.keyPts)
                started = true;
            const bool skip =
                !started || (group.skipUnreferenced && packet->pts < needFrom && unreferenced(*packet, lengthSize));
            // Past every frame the edges need: what the decoder holds back comes with the flush.
            flushed = started && packet->dts > needTo;
            if (started && !flushed)
                ++(skip ? skipped : decoded);
            if (skip || flushed) {
                av_packet_unref(packet.get());
                if (!flushed)
                    continue;
            } else {
                int code = avcodec_send_packet(decoder.get(), packet.get());
                // A decoder whose output is full takes the packet once its frames are handed on.
                if (code == AVERROR(EAGAIN)) {
                    if (auto failure = receive())
                        return fail(*failure);
                    code = avcodec_send_packet(decoder.get(), packet.get());
                }
                av_packet_unref(packet.get());
                if (code < 0 && code != AVERROR_INVALIDDATA)
                    return fail(failed(Texts::textCannotDecodeTheSource(), code));
            }
        }
        if (flushed)
            avcodec_send_packet(decoder.get(), nullptr);
        if (auto failure = receive())
            return fail(*failure);
    }
    if (!started)
        return fail(Texts::textTheKeyFrameWasNotFound());
    for (const auto& writer : std::as_const(writers))
        if (!writer->done())
            return fail(QStringLiteral("%1 frames of an edge were not decoded").arg(writer->missing()));
    const qint64 processorNs = threadProcessorNs() - processorAtStart;
    LogMan::app().info(QStringLiteral("key-frame cut: %1 frames decoded (%2 left out) and %3 encoded in %4 ms "
                                      "(codec threads %5; processor time of this thread %6 ms: %7 ms "
                                      "reading and decoding, %8 ms encoding)")
                           .arg(decoded)
                           .arg(skipped)
                           .arg(encoded)
                           .arg(clock.elapsed())
                           .arg(threads)
                           .arg(processorNs / 1000000)
                           .arg((processorNs - encodingNs) / 1000000)
                           .arg(encodingNs / 1000000));
    return std::nullopt;
}

} // namespace MediaKit::detail
