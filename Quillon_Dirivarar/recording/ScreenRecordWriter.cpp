// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/ScreenRecordWriter.h"

#include "media/MediaInput.h"
#include "media/ProcessorSet.h"
#include "recording/FragmentedRecording.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/dict.h>
#include <libavutil/frame.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Encodes captured pictures and sound and muxes them into one fragmented file while the recording
// runs. startWriting() opens the encoders, streams and output on the caller's thread; after that
// the append calls, markInputsFinished() and finishWriting() post their work to m_worker, so
// encoding does not hold up the capture. Pictures are scaled and sent to the video encoder, sound
// is resampled and queued per track until encodeAudio() can cut whole frames, and writePackets()
// takes both to the muxer. Stamps count from File::start, set by the first frame or, without
// video, by the first buffer. Once m_error is set, later appends are ignored and finishWriting()
// reports failure.
constexpr double kScreenGapSeconds = 0.05;
// How long the encoder's opening waits for its threads to start and be put
// back on the program's processors; those that start later are put back as
// the frames come.
constexpr int kEncoderThreadsStartMs = 500;
// Counted in frames: at 30 frames a second the looks go on for about ten seconds.
constexpr int kEncoderThreadLooks = 300;

} // namespace

// Fits the frame into the picture at its own proportions and centres it. A 1000x1000 frame in a
// 1920x1080 picture becomes 1080x1080 at x = 420, y = 0. An empty frame or picture has no
// proportions to keep and gets the whole picture.
QRect screenFramePlacement(QSize frame, QSize picture) {
    const QRect whole(QPoint(0, 0), picture);
    if (frame.isEmpty() || picture.isEmpty())
        return whole;
    const QSize fitted = frame.scaled(picture, Qt::KeepAspectRatio);
    // Even sizes and places, as the picture's colour planes need; a shape
    // that differs by a pixel or two fills the picture.
    const int width = std::min(picture.width(), (fitted.width() + 1) & ~1);
    // Rounds up to the next even number, with the picture's size as the upper bound: 1079 becomes
    // 1080.
    const int height = std::min(picture.height(), (fitted.height() + 1) & ~1);
    // A 1920x1078 frame in a 1920x1080 picture lacks only two rows, so it is stretched over them
    // and needs no bars.
    if (picture.width() - width <= 2 && picture.height() - height <= 2)
        return whole;
    // The offsets round down to even. A 1001x1000 frame in 1920x1080 fits as 1081x1080, is widened
    // to 1082 and would start at 419, so it is placed at 418.
    return QRect(((picture.width() - width) / 2) & ~1, ((picture.height() - height) / 2) & ~1, width, height);
}

// Chooses container and tracks from the request. writeAudio() finds a track by its origin, so each
// origin may appear once, and sound of an origin without a track is dropped: microphone buffers
// are ignored unless the request asks for them.
ScreenWriterSettings ScreenWriterSettings::forRequest(const CaptureRequest& request) {
    ScreenWriterSettings settings;
    settings.video = request.video;
    settings.width = request.videoWidth;
    settings.height = request.videoHeight;
    settings.videoBitRate = request.videoBitRate;
    if (request.video) {
        settings.container = QStringLiteral("mp4");
        settings.tracks.push_back({CaptureOrigin::application, 44100, 6, 128000});
        if (request.microphone)
            settings.tracks.push_back({CaptureOrigin::microphone, 44100, 1, 64000});
    } else {
        // libavformat writes no AAC into Core Audio files: the programs'
        // sound alone goes into MPEG-4 audio as well.
        settings.container = QStringLiteral("ipod");
        settings.tracks.push_back({CaptureOrigin::application, 44100, 2, 128000});
        if (request.microphone)
            settings.tracks.push_back({CaptureOrigin::microphone, 44100, 1, 64000});
    }
    return settings;
}

// Owns the libav objects of one output. startWriting() can return at any step and leave it half
// built, so the destructor has to cope with members that were never set.
struct ScreenRecordWriter::File {
    // Holds plain pointers and frees nothing itself; the entry in File::tracks is the one whose
    // objects File releases. Copying a track therefore does not copy what it points to.
    struct Track {
        CaptureOrigin origin = CaptureOrigin::application;
        AVCodecContext* codec = nullptr;
        // Belongs to the format context and is freed with it, not separately.
        AVStream* stream = nullptr;
        SwrContext* resampler = nullptr;
        // The input format the resampler was built for; a buffer with another rate or channel
        // count makes writeAudio() build a new one.
        int inRate = 0;
        int inChannels = 0;
        AVFrame* frame = nullptr;
        // Samples placed in the file so far, those encoded, and those waiting
        // for a whole frame, one list per channel.
        qint64 placed = 0;
        // Also the stamp of the next encoded frame. Between calls, placed equals encoded plus the
        // samples waiting in each pending list.
        qint64 encoded = 0;
        std::vector<std::vector<float>> pending;
    };

    AVFormatContext* format = nullptr;
    AVPacket* packet = nullptr;
    // A trailer may be written only after a header, so finishWriting() asks this first.
    bool headerWritten = false;
    // The file's time zero on the session clock; none before the first frame
    // (video) or the first buffer (sound only).
    std::optional<double> start;

    AVCodecContext* video = nullptr;
    AVStream* videoStream = nullptr;
    // The video encoder's threads, kept to the processors the program may
    // use while some have not yet been put back.
    std::optional<ProcessorSet::NewThreadsHold> encoderThreads;
    int encoderThreadLooks = 0;
    AVFrame* picture = nullptr;
    SwsContext* scaler = nullptr;
    // The size of the source image the scaler was made for, not of the picture it fills.
    int scalerWidth = 0;
    int scalerHeight = 0;
    // Where the frames are placed in the picture: all of it, or a centred
    // part of their own shape with black around it.
    QRect placed;
    // The bars around a placed frame are painted when the placement changes;
    // each frame then only covers its own rectangle.
    bool barsToPaint = false;
    // Starting below zero lets the first frame keep the stamp 0.
    qint64 lastPts = -1;

    std::vector<Track> tracks;
    FlushPace flushPace;

    // The libav free functions used here accept null. The format context goes last, and its output
    // is closed before it because avformat_free_context() does not do that.
    ~File() {
        for (Track& track : tracks) {
            av_frame_free(&track.frame);
            swr_free(&track.resampler);
            avcodec_free_context(&track.codec);
        }
        sws_freeContext(scaler);
        av_frame_free(&picture);
        avcodec_free_context(&video);
        av_packet_free(&packet);
        if (format) {
            if (format->pb)
                avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }
};

ScreenRecordWriter::ScreenRecordWriter(ScreenWriterSettings settings) : m_settings(std::move(settings)) {}

// Posted tasks use this object's members, so the worker is drained before they are destroyed.
ScreenRecordWriter::~ScreenRecordWriter() {
    m_worker.drain();
}

// Records why the setup ended, removes the output and returns the text for the user; the codes
// with a fixed text still get their detailed reason into the log. startWriting() holds its own
// File at this point, so the output may be unlinked while still open, which Linux allows; it
// closes when that File goes out of scope.
std::optional<QString> ScreenRecordWriter::fail(int code, const QString& reason) {
    const QString text = code == cantAddAudioWriter    ? Texts::textCantAddAudioWriter()
                         : code == cantAddVideoWriter  ? Texts::textCantAddVideoWriter()
                         : code == couldntStartWriting ? Texts::textCouldntStartWriteToAvas()
                                                       : reason;
    LogMan::app().error(QStringLiteral(u"🎬 [Setup] Failed to start writing - status: ") +
                        QString::number(m_status.load()) + QStringLiteral(", error: ") +
                        (reason.isEmpty() ? QStringLiteral("No error") : reason));
    m_setupError = DomainError(kErrorDomain, code, text);
    m_file.reset();
    QFile::remove(m_path);
    return text;
}

// Builds everything in a local File and moves it to m_file only after the header is written, so
// the worker's tasks never see a half-made one. An early return frees what was opened so far. No
// value means success.
std::optional<QString> ScreenRecordWriter::startWriting(const QString& path) {
    m_path = path;
    auto file = std::make_unique<File>();
    const QByteArray utf8 = QFile::encodeName(path);
    const QByteArray container = m_settings.container.toUtf8();
    int status = avformat_alloc_output_context2(&file->format, nullptr, container.constData(), utf8.constData());
    if (status < 0 || !file->format)
        return fail(0, libavErrorText(status));
    // Formats such as MP4 keep the codec's parameters in the file header instead of the packets;
    // each encoder must be told so before it is opened.
    const bool globalHeader = file->format->oformat->flags & AVFMT_GLOBALHEADER;
    // A source that sends nothing for a while (a program that plays no
    // sound) holds the others' packets back no longer than a second.
    file->format->max_interleave_delta = AV_TIME_BASE;
    file->packet = av_packet_alloc();

    if (m_settings.video) {
        const QByteArray name = m_settings.videoCodec.toUtf8();
        const AVCodec* codec = avcodec_find_encoder_by_name(name.constData());
        file->video = codec ? avcodec_alloc_context3(codec) : nullptr;
        // The 4:2:0 colour planes have half the picture's width and height, so a side below 2 is
        // refused.
        if (!file->video || m_settings.width < 2 || m_settings.height < 2)
            return fail(cantAddVideoWriter, Texts::textNoVideoEncoder1().arg(m_settings.videoCodec));
        AVCodecContext* v = file->video;
        v->width = m_settings.width;
        v->height = m_settings.height;
        v->pix_fmt = AV_PIX_FMT_YUV420P;
        // One tick is a millisecond, the unit writeVideo() stamps in, so frames may come at uneven
        // times. The frame rate is only what the encoder is told to expect.
        v->time_base = AVRational{1, 1000};
        v->framerate = AVRational{m_settings.frameRate, 1};
        if (m_settings.videoBitRate > 0)
            v->bit_rate = m_settings.videoBitRate;
        if (globalHeader)
            v->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        AVDictionary* options = nullptr;
        av_dict_set(&options, "preset", m_settings.videoPreset.toUtf8().constData(), 0);
        // x265's pools stay (without them its first frames come with
        // decoding times the fragmented MP4 cannot take), and their threads
        // are put back on the processor set as they start.
        av_dict_set(&options, "x265-params", "log-level=error", 0);
        // Made before avcodec_open2() starts the encoder's threads. It is dropped as soon as
        // hold() returns true; until then writeVideo() looks again with each frame.
        file->encoderThreads.emplace();
        status = avcodec_open2(v, codec, &options);
        // avcodec_open2() leaves the options it did not use in the dictionary, so it is freed on
        // success and failure alike.
        av_dict_free(&options);
        if (status >= 0 && file->encoderThreads->hold(kEncoderThreadsStartMs))
            file->encoderThreads.reset();
        file->videoStream = status >= 0 ? avformat_new_stream(file->format, nullptr) : nullptr;
        if (file->videoStream) {
            // Only a wish: the muxer may choose another time base when it writes the header, which
            // is why writePackets() rescales each stamp.
            file->videoStream->time_base = v->time_base;
            status = avcodec_parameters_from_context(file->videoStream->codecpar, v);
        }
        file->picture = av_frame_alloc();
        if (status < 0 || !file->videoStream || !file->picture)
            return fail(cantAddVideoWriter, libavErrorText(status));
        // Format and size must be set before av_frame_get_buffer(), which works out the planes
        // from them. This one picture is used again for each frame.
        file->picture->format = v->pix_fmt;
        file->picture->width = v->width;
        file->picture->height = v->height;
        if (av_frame_get_buffer(file->picture, 0) < 0)
            return fail(cantAddVideoWriter, Texts::textNoPictureMemory());
    }

    for (const ScreenWriterSettings::AudioTrack& wanted : m_settings.tracks) {
        File::Track track;
        track.origin = wanted.origin;
        const QByteArray name = wanted.codec.toUtf8();
        const AVCodec* codec = avcodec_find_encoder_by_name(name.constData());
        track.codec = codec ? avcodec_alloc_context3(codec) : nullptr;
        // Added before the checks, so that File frees the codec context if a later step fails.
        file->tracks.push_back(track);
        AVCodecContext* a = file->tracks.back().codec;
        if (!a)
            return fail(cantAddAudioWriter, Texts::textNoAudioEncoder1().arg(wanted.codec));
        a->sample_fmt = codec->sample_fmts ? codec->sample_fmts[0] : AV_SAMPLE_FMT_FLTP;
        a->sample_rate = wanted.sampleRate;
        av_channel_layout_default(&a->ch_layout, wanted.channels);
        a->bit_rate = wanted.bitRate;
        // One tick is one sample, so encodeAudio() can use its sample count as the stamp: at
        // 44100, stamp 44100 is one second.
        a->time_base = AVRational{1, wanted.sampleRate};
        if (globalHeader)
            a->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        status = avcodec_open2(a, codec, nullptr);
        AVStream* stream = status >= 0 ? avformat_new_stream(file->format, nullptr) : nullptr;
        if (stream) {
            stream->time_base = a->time_base;
            status = avcodec_parameters_from_context(stream->codecpar, a);
        }
        File::Track& added = file->tracks.back();
        added.stream = stream;
        added.frame = av_frame_alloc();
        added.pending.assign(size_t(wanted.channels), {});
        // Only planar float is accepted, since the pending lists hold floats per channel and
        // encodeAudio() copies them straight into the frame's planes.
        if (status < 0 || !stream || !added.frame || a->sample_fmt != AV_SAMPLE_FMT_FLTP)
            return fail(cantAddAudioWriter, libavErrorText(status));
    }

    // Opened after the encoders, so a missing encoder is found before any output is created.
    status = avio_open(&file->format->pb, utf8.constData(), AVIO_FLAG_WRITE);
    if (status < 0)
        return fail(0, libavErrorText(status));
    holdFile(path);
    LogMan::app().debug(QStringLiteral(u"🎬 [Setup] About to start writing for new video writer - current status: ") +
                        QString::number(m_status.load()));
    AVDictionary* options = nullptr;
    FragmentedRecording::addMuxerOptions(&options);
    status = avformat_write_header(file->format, &options);
    av_dict_free(&options);
    if (status < 0)
        return fail(couldntStartWriting, libavErrorText(status));
    file->headerWritten = true;
    keepHeader(file->format, path);
    m_file = std::move(file);
    m_status = writing;
    LogMan::app().debug(QStringLiteral(u"🎬 [Setup] Successfully started writing - status after start: ") +
                        QString::number(m_status.load()));
    return std::nullopt;
}

void ScreenRecordWriter::appendVideo(const CapturedVideo& frame) {
    if (!m_settings.video || !frame.image)
        return;
    // Each queued frame keeps its image in memory, so the queue is bounded and the newest frame is
    // the one dropped. The warning appears for the first drop only.
    if (m_queuedFrames.load() >= kMaxQueuedFrames) {
        if (m_droppedFrames++ == 0)
            LogMan::app().warning(QStringLiteral("the video encoder is behind the capture: frames are dropped"));
        return;
    }
    ++m_queuedFrames;
    m_worker.post([this, frame] {
        // Counted down before the early return, or frames ignored after an error would fill the
        // queue for good.
        --m_queuedFrames;
        if (m_inputsFinished || m_error || !m_file)
            return;
        writeVideo(frame);
        reportFailure(m_error);
    });
}

// Sound has no queue limit, unlike pictures. The task keeps its own copy of the buffer.
void ScreenRecordWriter::append(const CapturedAudio& buffer) {
    m_worker.post([this, buffer] {
        if (m_inputsFinished || m_error || !m_file)
            return;
        writeAudio(buffer);
        reportFailure(m_error);
    });
}

// Moves the packets an encoder has ready to the muxer. One frame may yield none or several, so it
// reads until the encoder wants more input (EAGAIN) or is fully drained (EOF); both are normal
// ends. On failure the reason is in m_error and the result is false.
bool ScreenRecordWriter::writePackets(void* codecPointer, void* streamPointer) {
    auto* codec = static_cast<AVCodecContext*>(codecPointer);
    auto* stream = static_cast<AVStream*>(streamPointer);
    AVPacket* packet = m_file->packet;
    for (;;) {
        const int status = avcodec_receive_packet(codec, packet);
        if (status == AVERROR(EAGAIN) || status == AVERROR_EOF)
            return true;
        if (status < 0) {
            m_error = libavErrorText(status);
            return false;
        }
        // Goes from the encoder's ticks to the stream's: with a stream base of 1/16000, a video
        // stamp of 40 ms becomes 640.
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        // Takes over the packet's data and leaves the packet blank, so the next round can reuse
        // it.
        const int written = av_interleaved_write_frame(m_file->format, packet);
        if (written < 0) {
            m_error = libavErrorText(written);
            return false;
        }
    }
}

void ScreenRecordWriter::writeVideo(const CapturedVideo& frame) {
    File& f = *m_file;
    if (!f.start) {
        f.start = frame.presentationTime;
        LogMan::app().debug(QStringLiteral("Started video session at source time: ") +
                            QString::number(frame.presentationTime));
    }
    const QImage& image = *frame.image;
    // Made on the first frame and again when the source changes size, together with the placement,
    // because the scaler's output size is that of the placed rectangle.
    if (!f.scaler || f.scalerWidth != image.width() || f.scalerHeight != image.height()) {
        f.placed = screenFramePlacement(image.size(), QSize(f.video->width, f.video->height));
        sws_freeContext(f.scaler);
        f.scaler = sws_getContext(image.width(), image.height(), AV_PIX_FMT_BGR0, f.placed.width(), f.placed.height(),
                                  AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
        f.scalerWidth = image.width();
        f.scalerHeight = image.height();
        // A frame that fills the picture overwrites every pixel and needs no bars. A smaller one
        // does, also to clear what an earlier placement left around it.
        f.barsToPaint = f.placed.size() != QSize(f.video->width, f.video->height);
        if (!f.scaler) {
            m_error = Texts::textTheFrameCannotBeScaled();
            return;
        }
        if (f.placed.size() != QSize(f.video->width, f.video->height))
            LogMan::app().info(QStringLiteral("frames of %1x%2 are recorded at their shape, %3x%4 within %5x%6")
                                   .arg(image.width())
                                   .arg(image.height())
                                   .arg(f.placed.width())
                                   .arg(f.placed.height())
                                   .arg(f.video->width)
                                   .arg(f.video->height));
    }
    // The encoder may still hold the previous picture. In that case this gives the frame a buffer
    // of its own with the same contents, so pixels waiting to be encoded are not overwritten.
    if (av_frame_make_writable(f.picture) < 0) {
        m_error = Texts::textNoPictureMemory();
        return;
    }
    uint8_t* target[3] = {f.picture->data[0], f.picture->data[1], f.picture->data[2]};
    if (f.barsToPaint) {
        // Black around the frame: the whole picture once, the frames on it.
        // A picture made writable again keeps its contents, so the bars stay.
        for (int plane = 0; plane < 3; ++plane) {
            // The colour planes have half the rows, rounded up: 540 for a height of 1080.
            const int rows = plane == 0 ? f.video->height : (f.video->height + 1) / 2;
            // Black in limited-range YUV is 16 in the brightness plane and 128 in both colour
            // planes.
            std::memset(f.picture->data[plane], plane == 0 ? 16 : 128, size_t(f.picture->linesize[plane]) * rows);
        }
        f.barsToPaint = false;
    }
    if (f.placed.size() != QSize(f.video->width, f.video->height)) {
        const int x = f.placed.x();
        const int y = f.placed.y();
        // Moves the start of each plane to the placed rectangle. At x = 418, y = 0 the brightness
        // plane advances 418 bytes and the colour planes 209; the halves are exact because the
        // placement is even.
        target[0] += qsizetype(y) * f.picture->linesize[0] + x;
        target[1] += qsizetype(y / 2) * f.picture->linesize[1] + x / 2;
        target[2] += qsizetype(y / 2) * f.picture->linesize[2] + x / 2;
    }
    const uint8_t* source[1] = {image.constBits()};
    const int stride[1] = {int(image.bytesPerLine())};
    sws_scale(f.scaler, source, stride, 0, image.height(), target, f.picture->linesize);
    qint64 pts = std::llround((frame.presentationTime - *f.start) * 1000.0);
    // The encoder needs rising stamps. Two frames that both round to 33 ms get 33 and 34, and one
    // that arrives with an earlier time also goes just after the last.
    if (pts <= f.lastPts)
        pts = f.lastPts + 1;
    f.lastPts = pts;
    f.picture->pts = pts;
    // A thread of another part of the program, started meanwhile, never
    // moves: the looks end with the first frames.
    if (f.encoderThreads && (f.encoderThreads->hold() || ++f.encoderThreadLooks > kEncoderThreadLooks))
        f.encoderThreads.reset();
    const int status = avcodec_send_frame(f.video, f.picture);
    if (status < 0) {
        m_error = libavErrorText(status);
        return;
    }
    if (!writePackets(f.video, f.videoStream))
        m_status = failed;
    flushEverySecond(frame.presentationTime);
}

// Follows the capture time of the written data rather than a timer of its own. Returning on an
// existing error keeps the first reason from being replaced.
void ScreenRecordWriter::flushEverySecond(double at) {
    if (m_error)
        return;
    m_error = flushIfDue(m_file->flushPace, m_file->format, at);
    if (m_error)
        m_status = failed;
}

// Converts one buffer to the track's rate and channels, fills a gap before it with silence, queues
// the samples and encodes the whole frames that are ready.
void ScreenRecordWriter::writeAudio(const CapturedAudio& buffer) {
    File& f = *m_file;
    auto track =
        std::find_if(f.tracks.begin(), f.tracks.end(), [&](const File::Track& t) { return t.origin == buffer.origin; });
    // Sound without a track is ignored here, as are empty buffers and those without channels,
    // which would make the division below impossible.
    if (track == f.tracks.end() || buffer.samples.empty() || buffer.channels < 1)
        return;
    if (!f.start) {
        if (m_settings.video) {
            // The file begins with its first frame.
            if (m_droppedEarlyAudio++ == 0)
                LogMan::app().debug(
                    QStringLiteral(u"🛡️ [Video Audio] Waiting for video session to start before appending audio"));
            return;
        }
        f.start = buffer.presentationTime;
        LogMan::app().debug(QStringLiteral("Started audio session for audio-only recording at source time: ") +
                            QString::number(buffer.presentationTime));
    }
    File::Track& t = *track;
    const int rate = t.codec->sample_rate;
    const int channels = t.codec->ch_layout.nb_channels;
    if (!t.resampler || t.inRate != buffer.sampleRate || t.inChannels != buffer.channels) {
        swr_free(&t.resampler);
        AVChannelLayout in{};
        av_channel_layout_default(&in, buffer.channels);
        // Input is interleaved float and output planar float, one array per channel, as the
        // pending lists need.
        int status = swr_alloc_set_opts2(&t.resampler, &t.codec->ch_layout, AV_SAMPLE_FMT_FLTP, rate, &in,
                                         AV_SAMPLE_FMT_FLT, buffer.sampleRate, 0, nullptr);
        av_channel_layout_uninit(&in);
        if (status >= 0)
            status = swr_init(t.resampler);
        if (status < 0) {
            m_error = libavErrorText(status);
            return;
        }
        t.inRate = buffer.sampleRate;
        t.inChannels = buffer.channels;
    }
    // Samples per channel: 960 floats of stereo sound are 480.
    const int inCount = int(buffer.samples.size() / size_t(buffer.channels));
    // An upper bound for the output: what the resampler still holds, the converted input and 32
    // spare. From 48000 to 44100, 480 samples give 441, so the room is 473 plus the delay. The
    // 64-bit product avoids overflow.
    const int room = int(swr_get_delay(t.resampler, rate) + qint64(inCount) * rate / buffer.sampleRate + 32);
    std::vector<std::vector<float>> out(static_cast<size_t>(channels), std::vector<float>(static_cast<size_t>(room)));
    std::vector<uint8_t*> planes(static_cast<size_t>(channels));
    for (int c = 0; c < channels; ++c)
        planes[size_t(c)] = reinterpret_cast<uint8_t*>(out[size_t(c)].data());
    const uint8_t* in[1] = {reinterpret_cast<const uint8_t*>(buffer.samples.data())};
    const int produced = swr_convert(t.resampler, planes.data(), room, in, inCount);
    if (produced < 0) {
        m_error = libavErrorText(produced);
        return;
    }
    // The position in the track, in samples, at which the buffer belongs by its time.
    const qint64 due = std::llround((buffer.presentationTime - *f.start) * rate);
    // Lags of up to 0.05 s, 2205 samples at 44100, are left alone, so small jitter puts no silence
    // into the sound. With 44100 samples placed and 48510 due, 4410 zeros are inserted. A buffer
    // that is due earlier than the end of the track is simply appended.
    if (due - t.placed > qint64(kScreenGapSeconds * rate)) {
        for (auto& channel : t.pending)
            channel.insert(channel.end(), size_t(due - t.placed), 0.0f);
        t.placed = due;
    }
    for (int c = 0; c < channels; ++c)
        t.pending[size_t(c)].insert(t.pending[size_t(c)].end(), out[size_t(c)].begin(),
                                    out[size_t(c)].begin() + produced);
    t.placed += produced;
    if (!encodeAudio(size_t(track - f.tracks.begin()), false))
        m_status = failed;
    flushEverySecond(buffer.presentationTime);
}

// Encodes the queued samples in frames of the encoder's size. Without flush a remainder waits: of
// 2500 samples with a frame size of 1024, two frames go out and 452 stay. With flush the remainder
// becomes a shorter last frame and the encoder is drained.
bool ScreenRecordWriter::encodeAudio(size_t index, bool flush) {
    File::Track& t = m_file->tracks[index];
    const int channels = t.codec->ch_layout.nb_channels;
    // An encoder without a fixed frame size reports 0; 1024 is used then.
    const int frameSize = t.codec->frame_size > 0 ? t.codec->frame_size : 1024;
    while (!t.pending[0].empty() && (qsizetype(t.pending[0].size()) >= frameSize || flush)) {
        const int count = std::min<int>(frameSize, int(t.pending[0].size()));
        // Lets go of the last buffer, which the encoder may still be using, so that a new one is
        // allocated below. It also resets the frame's fields, so they are all set again.
        av_frame_unref(t.frame);
        t.frame->format = AV_SAMPLE_FMT_FLTP;
        t.frame->sample_rate = t.codec->sample_rate;
        t.frame->nb_samples = count;
        av_channel_layout_copy(&t.frame->ch_layout, &t.codec->ch_layout);
        int status = av_frame_get_buffer(t.frame, 0);
        if (status < 0) {
            m_error = libavErrorText(status);
            return false;
        }
        for (int c = 0; c < channels; ++c) {
            auto& channel = t.pending[size_t(c)];
            std::copy_n(channel.begin(), count, reinterpret_cast<float*>(t.frame->data[c]));
            channel.erase(channel.begin(), channel.begin() + count);
        }
        // Counting samples gives stamps without holes; gaps in the capture are already silence in
        // the queue.
        t.frame->pts = t.encoded;
        t.encoded += count;
        status = avcodec_send_frame(t.codec, t.frame);
        if (status < 0) {
            m_error = libavErrorText(status);
            return false;
        }
        if (!writePackets(t.codec, t.stream))
            return false;
    }
    if (flush) {
        // A null frame tells the encoder that no more input comes, and writePackets() then reads
        // it to its end.
        avcodec_send_frame(t.codec, nullptr);
        return writePackets(t.codec, t.stream);
    }
    return true;
}

// Acts only when flushing, because writeVideo() sends each frame itself; a sound-only file has no
// video encoder to drain.
bool ScreenRecordWriter::encodeVideo(bool flush) {
    File& f = *m_file;
    if (!f.video || !flush)
        return true;
    avcodec_send_frame(f.video, nullptr);
    return writePackets(f.video, f.videoStream);
}

void ScreenRecordWriter::markInputsFinished() {
    // Set on the worker, where the append tasks read it.
    m_worker.post([this] { m_inputsFinished = true; });
}

// Drains the encoders, completes and closes the file, then calls done on the worker. done is
// called in each case, also when there is no file to finish, which counts as failure; the status
// is set before it.
void ScreenRecordWriter::finishWriting(std::function<void(bool ok)> done) {
    m_worker.post([this, done = std::move(done)] {
        bool ok = false;
        if (m_file && m_file->headerWritten) {
            bool whole = !m_error;
            // If nothing was ever written there is no start, and the encoders are left undrained;
            // the file still gets its trailer and can count as finished.
            if (whole && m_file->start) {
                whole = encodeVideo(true);
                for (size_t i = 0; whole && i < m_file->tracks.size(); ++i)
                    whole = encodeAudio(i, true);
            }
            // The last fragment and its index are written even after a
            // failed write; what reached the disk before plays in any case.
            int status = av_write_trailer(m_file->format);
            if (status < 0 && !m_error)
                m_error = libavErrorText(status);
            // The last bytes reach the disk here: a full one shows now.
            status = avio_closep(&m_file->format->pb);
            if (status < 0 && !m_error)
                m_error = libavErrorText(status);
            ok = !m_error;
            // The output is closed already and its pointer null, so File frees the rest without
            // closing twice. It is released before the next steps work on the file by its path.
            m_file.reset();
            m_path = settleFile(m_path, true);
            FragmentedRecording::makeWhole(m_path, keptHeader());
        }
        // Covers errors of earlier frames too, since ok requires that m_error was never set.
        m_status = ok ? completed : failed;
        if (m_error)
            LogMan::app().error(QStringLiteral("the recording file could not be written: ") + *m_error);
        m_file.reset();
        done(ok);
    });
}
