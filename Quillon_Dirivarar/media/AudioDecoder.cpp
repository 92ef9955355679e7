// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/AudioDecoder.h"
#include "media/LibavPointers.h"

#include "texts/Texts.h"
#include "velkkit/DomainError.h"

#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
}

namespace {

// Turns the packets of one audio stream into converted sample blocks. The constructor opens the
// decoder; run() then reads packets, decode() draws the frames out of each, and convert() and
// pull() resample them and call the sink on the same thread. The resampler is made at the first
// decoded frame and kept for the rest of the run. At the end of the file the decoder is drained
// before the resampler, since its last frames still pass through it.
struct SwrCloser {
    void operator()(SwrContext* c) const { swr_free(&c); }
};

} // namespace

struct AudioDecoder::Private {
    const MediaInput* input = nullptr;
    AVStream* stream = nullptr;
    Output output;
    Sink sink;
    LibavPointers::Codec codec;
    std::unique_ptr<SwrContext, SwrCloser> swr;
    LibavPointers::Frame frame;
    LibavPointers::Packet packet;
    std::vector<uint8_t> buffer;
    std::vector<uint8_t*> planes;
    int inputRate = 0;
    int outRate = 0;
    int outChannels = 0;
    bool damaged = false;

    // One packet may give no frame or several, so frames are taken until the decoder wants more
    // input (EAGAIN) or is drained (EOF). Null starts the draining.
    void decode(const AVPacket* p) {
        int rc = avcodec_send_packet(codec.get(), p);
        // A damaged packet is dropped; the rest of the stream still decodes.
        if (rc < 0 && rc != AVERROR_EOF && rc != AVERROR_INVALIDDATA)
            throwLibavError(rc, Texts::textCannotDecodeTheAudio());
        while ((rc = avcodec_receive_frame(codec.get(), frame.get())) >= 0) {
            convert(frame->extended_data, frame->nb_samples);
            av_frame_unref(frame.get());
        }
        if (rc != AVERROR(EAGAIN) && rc != AVERROR_EOF)
            throwLibavError(rc, Texts::textCannotDecodeTheAudio());
    }

    void ensureResampler() {
        if (swr)
            return;
        AVChannelLayout in;
        // Such a frame tells only how many channels it has, so the usual layout for that count is
        // taken, stereo for 2.
        if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_default(&in, frame->ch_layout.nb_channels);
        else
            av_channel_layout_copy(&in, &frame->ch_layout);
        AVChannelLayout out;
        outChannels = output.channels > 0 ? output.channels : in.nb_channels;
        if (output.channels > 0)
            av_channel_layout_default(&out, output.channels);
        else
            av_channel_layout_copy(&out, &in);
        inputRate = frame->sample_rate;
        outRate = output.sampleRate > 0 ? output.sampleRate : inputRate;
        SwrContext* raw = nullptr;
        int rc = swr_alloc_set_opts2(&raw, &out, AVSampleFormat(output.sampleFormat), outRate, &in,
                                     AVSampleFormat(frame->format), inputRate, 0, nullptr);
        av_channel_layout_uninit(&in);
        av_channel_layout_uninit(&out);
        if (rc >= 0)
            rc = swr_init(raw);
        // Ownership is taken before the check, so a context whose swr_init failed is freed as
        // well.
        swr.reset(raw);
        if (rc < 0)
            throwLibavError(rc, Texts::textCannotConvertTheAudio());
    }

    void convert(const uint8_t* const* data, int count) {
        ensureResampler();
        // Room for the samples the resampler still holds plus the new ones, at the output rate:
        // 1024 samples from 48000 to 16000 with no delay give 341.3, rounded up to 342, and 374
        // with the margin.
        const int capacity =
            int(av_rescale_rnd(swr_get_delay(swr.get(), inputRate) + count, outRate, inputRate, AV_ROUND_UP)) + 32;
        pull(data, count, capacity);
    }

    // Null data with count 0 draws out held samples. The planes point into the reused buffer, so
    // what the sink gets holds only until the next pull.
    int pull(const uint8_t* const* data, int count, int capacity) {
        const AVSampleFormat fmt = AVSampleFormat(output.sampleFormat);
        const int planeCount = av_sample_fmt_is_planar(fmt) ? outChannels : 1;
        int lineSize = 0;
        const int size = av_samples_get_buffer_size(&lineSize, outChannels, capacity, fmt, 1);
        buffer.resize(size_t(size));
        planes.assign(size_t(planeCount), nullptr);
        av_samples_fill_arrays(planes.data(), &lineSize, buffer.data(), outChannels, capacity, fmt, 1);
        const int got = swr_convert(swr.get(), planes.data(), capacity, const_cast<const uint8_t**>(data), count);
        if (got < 0)
            throwLibavError(got, Texts::textCannotConvertTheAudio());
        if (got > 0)
            sink(planes.data(), got, outChannels, outRate);
        return got;
    }
};

// Only pointers to the input and stream are kept, so both must outlive run().
AudioDecoder::AudioDecoder(const MediaInput& input, AVStream* stream, Output output, Sink sink) : d(new Private) {
    d->input = &input;
    d->stream = stream;
    d->output = output;
    d->sink = std::move(sink);
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec)
        throwLibavError(AVERROR_DECODER_NOT_FOUND, Texts::textNoDecoderForTheAudio());
    d->codec.reset(avcodec_alloc_context3(codec));
    int rc = avcodec_parameters_to_context(d->codec.get(), stream->codecpar);
    if (rc >= 0)
        rc = avcodec_open2(d->codec.get(), codec, nullptr);
    if (rc < 0)
        throwLibavError(rc, Texts::textCannotOpenTheDecoder());
    d->frame.reset(av_frame_alloc());
    d->packet.reset(av_packet_alloc());
}

AudioDecoder::~AudioDecoder() = default;

bool AudioDecoder::sawDamagedPacket() const {
    return d->damaged;
}

void AudioDecoder::run() {
    MediaReadGuard& guard = d->input->guard();
    int rc;
    // The limit starts anew after the sink's work, so slow decoding or writing does not count
    // against the next read.
    for (guard.restart(); (rc = av_read_frame(d->input->get(), d->packet.get())) >= 0; guard.restart()) {
        if (d->packet->stream_index == d->stream->index) {
            d->damaged = d->damaged || (d->packet->flags & AV_PKT_FLAG_CORRUPT) != 0;
            d->decode(d->packet.get());
        }
        // Packets of other streams are released here too, before the next read fills the same
        // packet.
        av_packet_unref(d->packet.get());
    }
    if (rc != AVERROR_EOF)
        throwReadError(guard, rc, Texts::textCannotReadTheMedia());
    // A drained decoder takes no more packets, so an object serves for one run.
    d->decode(nullptr);
    // What the resampler still holds.
    if (d->swr)
        while (d->pull(nullptr, 0, 4096) > 0) {
        }
}
