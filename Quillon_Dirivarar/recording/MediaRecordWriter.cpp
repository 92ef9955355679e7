// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/MediaRecordWriter.h"

#include "media/MediaInput.h"
#include "recording/FragmentedRecording.h"
#include "recording/ScreenRecordWriter.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/dict.h>
#include <libavutil/frame.h>
#include <libswresample/swresample.h>
}

#include <QFile>

#include <algorithm>
#include <cmath>

namespace {

// Smaller differences count as jitter and are ignored: at 48000 Hz the limit is 2400 samples, so a
// buffer 2400 samples late just follows the one before it, and one 2401 late gets silence first.
constexpr double kGapSeconds = 0.05;

// Makes the file for the muxer; its header waits for the first buffer's format.
std::optional<QString> openOutput(const char* muxer, const QString& path, AVFormatContext*& format) {
    const QByteArray utf8 = QFile::encodeName(path);
    int status = avformat_alloc_output_context2(&format, nullptr, muxer, utf8.constData());
    if (status < 0 || !format)
        return libavErrorText(status);
    // On failure the context stays in `format`: the caller's Encoder or Output owns it by then and
    // frees it in its destructor.
    status = avio_open(&format->pb, utf8.constData(), AVIO_FLAG_WRITE);
    if (status < 0)
        return libavErrorText(status);
    return std::nullopt;
}

// Ends the file: the trailer, then its last bytes to the disk, where a full
// one shows now; the first error.
std::optional<QString> closeOutput(AVFormatContext* format) {
    std::optional<QString> error;
    // libav allows a trailer only after a written header, so callers check `headerWritten` first.
    int status = av_write_trailer(format);
    if (status < 0)
        error = libavErrorText(status);
    // Runs even when the trailer failed, and sets `pb` to null, so that the owner's destructor
    // does not close the file a second time.
    status = avio_closep(&format->pb);
    if (status < 0 && !error)
        error = libavErrorText(status);
    return error;
}

} // namespace

// The libav state of one file. startWriting() makes it, the first buffer completes it in write(),
// and finishWriting() drops it on the writer thread.
struct AacRecordWriter::Encoder {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    bool headerWritten = false;
    int rate = 0;
    int channels = 0;
    double firstTime = 0;
    // Samples placed in the file so far, and those waiting for a whole frame,
    // one list per channel.
    qint64 placed = 0;
    // Samples handed to the encoder, which is also the next frame's pts. `placed` equals this plus
    // the length of one pending list.
    qint64 encoded = 0;
    // The lists have the same length at the end of each step; encodeFrames() looks at the first
    // one to judge them all.
    std::vector<std::vector<float>> pending;
    FlushPace flushPace;

    // The free functions accept null members, so this also works for a half-finished setup. The
    // file is closed before the context that points to it is freed.
    ~Encoder() {
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        if (format) {
            if (format->pb)
                avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }
};

AacRecordWriter::AacRecordWriter(CaptureOrigin origin) : m_origin(origin) {}

AacRecordWriter::~AacRecordWriter() {
    // Queued jobs capture `this` and use the members, so they have to be done while those still
    // exist.
    m_worker.drain();
}

std::optional<QString> AacRecordWriter::startWriting(const QString& path) {
    m_path = path;
    // The file is made now, so that a folder that cannot be written stops the
    // start; the encoder waits for the first buffer's format.
    auto encoder = std::make_unique<Encoder>();
    // On failure the local encoder cleans up after itself and `m_encoder` stays null, which makes
    // later append jobs return at once.
    if (auto error = openOutput("ipod", path, encoder->format))
        return error;
    holdFile(path);
    m_encoder = std::move(encoder);
    return std::nullopt;
}

void AacRecordWriter::append(const CapturedAudio& buffer) {
    if (buffer.origin != m_origin)
        return;
    // The buffer is captured by value, as the job runs after the caller has moved on. The flags
    // are tested inside the job because they belong to the writer thread.
    m_worker.post([this, buffer] {
        if (m_inputsFinished || m_error || !m_encoder)
            return;
        write(buffer);
        reportFailure(m_error);
    });
}

// Sets the encoder up from the first buffer, then places the samples by time, splits them into one
// list per channel and encodes the whole frames that are ready.
void AacRecordWriter::write(const CapturedAudio& buffer) {
    Encoder& e = *m_encoder;
    if (!e.codec) {
        const AVCodec* aac = avcodec_find_encoder(AV_CODEC_ID_AAC);
        e.codec = aac ? avcodec_alloc_context3(aac) : nullptr;
        if (!e.codec) {
            m_error = Texts::textNoAACEncoder();
            return;
        }
        e.rate = buffer.sampleRate;
        e.channels = std::max(1, buffer.channels);
        // Planar float: the encoder wants each channel in a plane of its own, which is why
        // `pending` is kept per channel.
        e.codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
        e.codec->sample_rate = e.rate;
        av_channel_layout_default(&e.codec->ch_layout, e.channels);
        // 64 kbit/s for each channel, so stereo gets 128 kbit/s.
        e.codec->bit_rate = 64000 * e.channels;
        // One tick is one sample, so a pts is simply a sample count.
        e.codec->time_base = AVRational{1, e.rate};
        // The container stores the codec's configuration once in its header instead of in the
        // packets. The flag has to be set before the codec is opened.
        if (e.format->oformat->flags & AVFMT_GLOBALHEADER)
            e.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        int status = avcodec_open2(e.codec, aac, nullptr);
        // The stream comes after the opening, because the parameters copied into it include what
        // the encoder filled in while opening.
        e.stream = status >= 0 ? avformat_new_stream(e.format, nullptr) : nullptr;
        if (status >= 0 && e.stream) {
            e.stream->time_base = e.codec->time_base;
            status = avcodec_parameters_from_context(e.stream->codecpar, e.codec);
        }
        if (status >= 0 && e.stream) {
            AVDictionary* options = nullptr;
            FragmentedRecording::addMuxerOptions(&options);
            // The muxer may change the stream's time base here, so packets are rescaled before
            // they are written. Options it did not use remain in the dictionary and are freed
            // below.
            status = avformat_write_header(e.format, &options);
            av_dict_free(&options);
        }
        e.frame = av_frame_alloc();
        e.packet = av_packet_alloc();
        if (status < 0 || !e.stream || !e.frame || !e.packet) {
            m_error = libavErrorText(status);
            return;
        }
        // From here on finishWriting() closes the file with a trailer.
        e.headerWritten = true;
        keepHeader(e.format, m_path);
        e.firstTime = buffer.presentationTime;
        e.pending.assign(size_t(e.channels), {});
    }
    // The encoder is fixed to the first buffer's format. A skipped buffer does not advance
    // `placed`, so if it lasted more than 50 ms, the next fitting buffer finds a gap and silence
    // takes its place.
    if (buffer.sampleRate != e.rate || buffer.channels != e.channels) {
        LogMan::app().warning(QStringLiteral("a recorded buffer changed its format; it is left out of the file"));
        return;
    }
    // The sample position where this buffer belongs: with a first time of 10.0 s and 48000 Hz, a
    // buffer at 12.5 s is due at 120000.
    const qint64 due = qint64(std::llround((buffer.presentationTime - e.firstTime) * e.rate));
    // With 96000 samples placed and 120000 due, 24000 zeros go in. A buffer that is due earlier
    // than `placed` is neither cut nor moved; it is appended as it is.
    if (due - e.placed > qint64(kGapSeconds * e.rate)) {
        for (auto& channel : e.pending)
            channel.insert(channel.end(), size_t(due - e.placed), 0.0f);
        e.placed = due;
    }
    const size_t frames = buffer.samples.size() / size_t(e.channels);
    for (int c = 0; c < e.channels; ++c) {
        // Takes the interleaved samples apart: in stereo, frame 3 of channel 1 is samples[3 * 2 +
        // 1], that is samples[7].
        auto& channel = e.pending[size_t(c)];
        const size_t at = channel.size();
        channel.resize(at + frames);
        for (size_t i = 0; i < frames; ++i)
            channel[at + i] = buffer.samples[i * size_t(e.channels) + size_t(c)];
    }
    e.placed += qint64(frames);
    encodeFrames(false);
    // Skipped after a failed encode, so that the first error is the one that is kept.
    if (!m_error)
        m_error = flushIfDue(e.flushPace, e.format, buffer.presentationTime);
}

// Cuts the pending samples into encoder frames and writes the packets that come out. Without
// `flush` a remainder shorter than a frame waits for the next buffer; a failure sets `m_error` and
// returns.
void AacRecordWriter::encodeFrames(bool flush) {
    Encoder& e = *m_encoder;
    const int frameSize = e.codec->frame_size > 0 ? e.codec->frame_size : 1024;
    // Writes the packets the encoder has ready. True when it wants more input or has ended, which
    // is the normal way out; false once `m_error` is set.
    const auto drainPackets = [&]() -> bool {
        for (;;) {
            const int status = avcodec_receive_packet(e.codec, e.packet);
            if (status == AVERROR(EAGAIN) || status == AVERROR_EOF)
                return true;
            if (status < 0) {
                m_error = libavErrorText(status);
                return false;
            }
            av_packet_rescale_ts(e.packet, e.codec->time_base, e.stream->time_base);
            e.packet->stream_index = e.stream->index;
            // Takes over the packet's data and leaves the packet blank, so the same one can be
            // used for the next receive.
            const int written = av_interleaved_write_frame(e.format, e.packet);
            if (written < 0) {
                m_error = libavErrorText(written);
                return false;
            }
        }
    };
    // With 2500 samples pending and frames of 1024, two frames go out and 452 samples wait; on a
    // flush these become a last, short frame.
    while (!e.pending.empty() && !e.pending[0].empty() && (qsizetype(e.pending[0].size()) >= frameSize || flush)) {
        const int count = std::min<int>(frameSize, int(e.pending[0].size()));
        // The encoder may still hold the previous frame's data, so the frame lets go of it and
        // gets new buffers. This also clears its fields, which are therefore set again each time.
        av_frame_unref(e.frame);
        e.frame->format = AV_SAMPLE_FMT_FLTP;
        e.frame->sample_rate = e.rate;
        e.frame->nb_samples = count;
        av_channel_layout_default(&e.frame->ch_layout, e.channels);
        int status = av_frame_get_buffer(e.frame, 0);
        if (status < 0) {
            m_error = libavErrorText(status);
            return;
        }
        for (int c = 0; c < e.channels; ++c) {
            auto& channel = e.pending[size_t(c)];
            std::copy_n(channel.begin(), count, reinterpret_cast<float*>(e.frame->data[c]));
            channel.erase(channel.begin(), channel.begin() + count);
        }
        // The number of samples before this frame: 0, 1024, 2048 and so on for frames of 1024.
        e.frame->pts = e.encoded;
        e.encoded += count;
        status = avcodec_send_frame(e.codec, e.frame);
        if (status < 0) {
            m_error = libavErrorText(status);
            return;
        }
        if (!drainPackets())
            return;
    }
    if (flush) {
        // A null frame tells the encoder that the input has ended, and it gives out the packets it
        // held back. It takes no more frames after that, so a flush can only be the last call.
        avcodec_send_frame(e.codec, nullptr);
        drainPackets();
    }
}

void AacRecordWriter::markInputsFinished() {
    // Posted rather than set directly: buffers queued before this call are still written, those
    // queued after it are dropped.
    m_worker.post([this] { m_inputsFinished = true; });
}

void AacRecordWriter::finishWriting(std::function<void(bool ok)> done) {
    m_worker.post([this, done = std::move(done)] {
        bool ok = false;
        // Kept in a local because the encoder is gone by the time the file is settled. False when
        // no buffer ever got as far as a header.
        const bool written = m_encoder && m_encoder->headerWritten;
        if (written) {
            // After a failed write the file is closed all the same: what
            // reached the disk plays up to its last whole fragment.
            if (!m_error)
                encodeFrames(true);
            const auto closed = closeOutput(m_encoder->format);
            if (!m_error)
                m_error = closed;
            // Without a header `ok` stays false even if there was no error, so a recording that
            // received no audio is reported as failed.
            ok = !m_error;
        }
        if (m_error)
            LogMan::app().error(QStringLiteral("the recording file could not be written: ") + *m_error);
        // Closed here, after the last queued buffer, on the thread that wrote it.
        m_encoder.reset();
        // The path may come back changed, and the step below works on the returned one.
        m_path = settleFile(m_path, written);
        if (written)
            FragmentedRecording::makeWhole(m_path, keptHeader());
        // Called last and on the writer thread, when `m_error` no longer changes.
        done(ok);
    });
}

// ---- PCM in CAF -----------------------------------------------------------------------------------

struct CafPcmRecordWriter::Output {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwrContext* swr = nullptr;
    bool headerWritten = false;
    // Set by the first buffer and constant for the file, while `inRate` and `inChannels` follow
    // the source.
    int rate = 0;
    AVSampleFormat sampleFormat = AV_SAMPLE_FMT_S16;
    // The input the converter is set up for.
    int inRate = 0;
    int inChannels = 0;
    // Frames in the file so far: the next sample's time.
    qint64 written = 0;
    FlushPace flushPace;

    ~Output() {
        swr_free(&swr);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        if (format) {
            if (format->pb)
                avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }
};

CafPcmRecordWriter::CafPcmRecordWriter(AudioQuality quality, CaptureOrigin origin)
    : m_quality(quality), m_origin(origin) {}

CafPcmRecordWriter::~CafPcmRecordWriter() {
    m_worker.drain();
}

// A cap of 48000 with a 44100 source gives 44100, a cap of 22050 with a 48000 source gives 22050.
// With an unknown source rate (0 or less) the cap is used.
int CafPcmRecordWriter::fileRate(AudioQuality quality, int sourceRate) {
    const int cap = audioQualitySampleRate(quality);
    return sourceRate > 0 && cap > sourceRate ? sourceRate : cap;
}

std::optional<QString> CafPcmRecordWriter::startWriting(const QString& path) {
    m_path = path;
    auto output = std::make_unique<Output>();
    if (auto error = openOutput("caf", path, output->format))
        return error;
    holdFile(path);
    m_output = std::move(output);
    return std::nullopt;
}

void CafPcmRecordWriter::append(const CapturedAudio& buffer) {
    if (buffer.origin != m_origin)
        return;
    m_worker.post([this, buffer] {
        if (m_inputsFinished || m_error || !m_output)
            return;
        write(buffer);
        reportFailure(m_error);
    });
}

// Sets up the file from the first buffer with samples, rebuilds the converter when the input
// format changes, and converts to one channel at the file's rate. Presentation times are not
// looked at, so gaps are not filled.
void CafPcmRecordWriter::write(const CapturedAudio& buffer) {
    Output& o = *m_output;
    const int channels = std::max(1, buffer.channels);
    // Tested before the setup, so that an empty buffer cannot decide the file's rate.
    if (buffer.sampleRate <= 0 || buffer.samples.empty())
        return;
    if (!o.codec) {
        AVCodecID codecId = AV_CODEC_ID_PCM_S16LE;
        switch (m_quality) {
        case AudioQuality::low:
            codecId = AV_CODEC_ID_PCM_S16LE;
            o.sampleFormat = AV_SAMPLE_FMT_S16;
            break;
        case AudioQuality::medium:
            // The 24-bit encoder takes its input as 32-bit samples, so the converter has to
            // produce those.
            codecId = AV_CODEC_ID_PCM_S24LE;
            o.sampleFormat = AV_SAMPLE_FMT_S32;
            break;
        case AudioQuality::high:
            codecId = AV_CODEC_ID_PCM_F32LE;
            o.sampleFormat = AV_SAMPLE_FMT_FLT;
            break;
        }
        o.rate = fileRate(m_quality, buffer.sampleRate);
        const int cap = audioQualitySampleRate(m_quality);
        LogMan::app().debug(QStringLiteral("Initializing single audio recording with sample rate: %1, channels: 1, "
                                           "quality: %2")
                                .arg(double(buffer.sampleRate), 0, 'f', 1)
                                .arg(audioQualityCode(m_quality)));
        if (cap > buffer.sampleRate)
            LogMan::app().debug(QStringLiteral("Quality requires %1Hz but source is %2Hz, using source rate")
                                    .arg(double(cap), 0, 'f', 1)
                                    .arg(double(buffer.sampleRate), 0, 'f', 1));
        const AVCodec* pcm = avcodec_find_encoder(codecId);
        o.codec = pcm ? avcodec_alloc_context3(pcm) : nullptr;
        if (!o.codec) {
            m_error = Texts::textNoPCMEncoder();
            return;
        }
        o.codec->sample_fmt = o.sampleFormat;
        o.codec->sample_rate = o.rate;
        av_channel_layout_default(&o.codec->ch_layout, 1);
        o.codec->time_base = AVRational{1, o.rate};
        if (codecId == AV_CODEC_ID_PCM_S24LE)
            o.codec->bits_per_raw_sample = 24;
        int status = avcodec_open2(o.codec, pcm, nullptr);
        o.stream = status >= 0 ? avformat_new_stream(o.format, nullptr) : nullptr;
        if (status >= 0 && o.stream) {
            o.stream->time_base = o.codec->time_base;
            status = avcodec_parameters_from_context(o.stream->codecpar, o.codec);
        }
        if (status >= 0 && o.stream)
            status = avformat_write_header(o.format, nullptr);
        if (status >= 0 && o.stream)
            keepHeader(o.format, m_path);
        o.frame = av_frame_alloc();
        o.packet = av_packet_alloc();
        if (status < 0 || !o.stream || !o.frame || !o.packet) {
            m_error = libavErrorText(status);
            return;
        }
        o.headerWritten = true;
        // The bit depth is computed from the enum's number: 0, 1 and 2 give 16, 24 and 32.
        // Reordering AudioQuality would make this line wrong.
        LogMan::app().debug(
            QStringLiteral("Final single audio settings - Sample rate: %1Hz, Bit depth: %2, Float: %3")
                .arg(double(o.rate), 0, 'f', 1)
                .arg(16 + 8 * int(m_quality))
                .arg(m_quality == AudioQuality::high ? QStringLiteral("true") : QStringLiteral("false")));
    }
    // True for the first buffer, which has no converter yet, and after a change of rate or channel
    // count.
    if (!o.swr || o.inRate != buffer.sampleRate || o.inChannels != channels) {
        if (o.swr) {
            // What the old converter still holds goes first.
            writeConverted(nullptr, 0);
            // `inRate` still holds the old rate up to here, as the draining above needs it to work
            // out its capacity.
            swr_free(&o.swr);
            LogMan::app().warning(QStringLiteral("the application audio changed to %1 Hz, %2 channels")
                                      .arg(buffer.sampleRate)
                                      .arg(channels));
        }
        AVChannelLayout in{};
        AVChannelLayout out{};
        av_channel_layout_default(&in, channels);
        av_channel_layout_default(&out, 1);
        int status = swr_alloc_set_opts2(&o.swr, &out, o.sampleFormat, o.rate, &in, AV_SAMPLE_FMT_FLT,
                                         buffer.sampleRate, 0, nullptr);
        av_channel_layout_uninit(&in);
        av_channel_layout_uninit(&out);
        // One channel needs no matrix. For stereo both weights are 0.5, so 0.8 and 0.4 become 0.6.
        // The matrix has to be set between allocating the converter and swr_init().
        if (status >= 0 && o.swr && channels > 1) {
            // The mean of the channels: the programs' mix stays as loud as it played.
            const std::vector<double> mean(size_t(channels), 1.0 / channels);
            status = swr_set_matrix(o.swr, mean.data(), channels);
        }
        if (status >= 0 && o.swr)
            status = swr_init(o.swr);
        if (status < 0 || !o.swr) {
            m_error = libavErrorText(status);
            return;
        }
        o.inRate = buffer.sampleRate;
        o.inChannels = channels;
    }
    // The input is interleaved, so a single plane pointer is enough for any number of channels.
    const uint8_t* input[] = {reinterpret_cast<const uint8_t*>(buffer.samples.data())};
    // The flush is paced by the file's own time: 96000 frames written at 48000 Hz are 2.0 s.
    if (writeConverted(input, int(buffer.samples.size() / size_t(channels))))
        m_error = flushIfDue(o.flushPace, o.format, double(o.written) / o.rate);
}

// Converts the frames and writes the result to the file. Null input with 0 frames drains what the
// resampler still holds. False means that `m_error` is set.
bool CafPcmRecordWriter::writeConverted(const uint8_t** input, int frames) {
    Output& o = *m_output;
    // Room for the samples held back plus the new ones, at the file's rate and rounded up: 1024
    // frames from 48000 to 44100 Hz are 940.8, so 941.
    const int capacity = int(av_rescale_rnd(swr_get_delay(o.swr, o.inRate) + frames, o.rate, o.inRate, AV_ROUND_UP));
    if (capacity <= 0)
        return true;
    av_frame_unref(o.frame);
    o.frame->format = o.sampleFormat;
    o.frame->sample_rate = o.rate;
    o.frame->nb_samples = capacity;
    av_channel_layout_default(&o.frame->ch_layout, 1);
    int status = av_frame_get_buffer(o.frame, 0);
    if (status < 0) {
        m_error = libavErrorText(status);
        return false;
    }
    const int converted = swr_convert(o.swr, o.frame->data, capacity, input, frames);
    if (converted < 0) {
        m_error = libavErrorText(converted);
        return false;
    }
    // The resampler may keep a short input to itself; it comes out with a later call.
    if (converted == 0)
        return true;
    // The capacity was an upper limit; the frame is cut to what was really produced, or the file
    // would get samples that were never filled in.
    o.frame->nb_samples = converted;
    // Taken before `written` grows, so each frame starts where the last one ended.
    o.frame->pts = o.written;
    o.written += converted;
    status = avcodec_send_frame(o.codec, o.frame);
    for (; status >= 0;) {
        status = avcodec_receive_packet(o.codec, o.packet);
        if (status == AVERROR(EAGAIN) || status == AVERROR_EOF)
            break;
        if (status < 0)
            break;
        av_packet_rescale_ts(o.packet, o.codec->time_base, o.stream->time_base);
        o.packet->stream_index = o.stream->index;
        status = av_interleaved_write_frame(o.format, o.packet);
    }
    // Running out of packets also ends the loop with a negative status, but that is the normal
    // case and no error.
    if (status < 0 && status != AVERROR(EAGAIN) && status != AVERROR_EOF) {
        m_error = libavErrorText(status);
        return false;
    }
    return true;
}

void CafPcmRecordWriter::markInputsFinished() {
    m_worker.post([this] { m_inputsFinished = true; });
}

void CafPcmRecordWriter::finishWriting(std::function<void(bool ok)> done) {
    m_worker.post([this, done = std::move(done)] {
        bool ok = false;
        const bool written = m_output && m_output->headerWritten;
        // Unlike the AAC writer, this one writes no trailer after an error; the file is then
        // closed by Output's destructor at the reset below.
        if (m_output && m_output->headerWritten && !m_error) {
            // The resampler still holds the last samples of the recording. Draining it can fail
            // too, which is why `m_error` is tested again after the closing.
            if (m_output->swr)
                writeConverted(nullptr, 0);
            const auto closed = closeOutput(m_output->format);
            if (!m_error)
                m_error = closed;
            ok = !m_error;
        }
        if (m_error)
            LogMan::app().error(QStringLiteral("the recording file could not be written: ") + *m_error);
        // The file has to be closed before it is settled and its header is handled.
        m_output.reset();
        m_path = settleFile(m_path, written);
        putHeaderBack(m_path);
        done(ok);
    });
}

// ---- The factory ---------------------------------------------------------------------------------

std::unique_ptr<RecordWriter> MediaRecordWriterFactory::makeWriter(const CaptureRequest& request) {
    // The tests here and in extension() belong together: a source sent to another writer needs its
    // file extension changed there as well.
    if (request.source == RecordSource::mic)
        return std::make_unique<AacRecordWriter>(CaptureOrigin::microphone);
    if (request.source == RecordSource::pureAudioApp)
        return std::make_unique<CafPcmRecordWriter>(request.audioQuality);
    if (request.source == RecordSource::app)
        return std::make_unique<ScreenRecordWriter>(ScreenWriterSettings::forRequest(request));
    // Sources not named above go to the WAV factory, which also gives their extension.
    return m_wav.makeWriter(request);
}

QString MediaRecordWriterFactory::extension(const CaptureRequest& request) const {
    if (request.source == RecordSource::app)
        return request.video ? QStringLiteral(".mp4") : QStringLiteral(".m4a");
    if (request.source == RecordSource::pureAudioApp)
        return QStringLiteral(".caf");
    return request.source == RecordSource::mic ? QStringLiteral(".m4a") : m_wav.extension(request);
}
