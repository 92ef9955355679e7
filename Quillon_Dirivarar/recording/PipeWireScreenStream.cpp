// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/PipeWireScreenStream.h"
#include "recording/PipeWireLibrary.h"
#include "velkkit/FileWrite.h"

#include "recording/SessionClock.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"

#include <pipewire/pipewire.h>
#include <spa/param/video/format-utils.h>
#include <spa/pod/builder.h>
#include <spa/utils/result.h>

#include <atomic>
#include <cstring>
#include <mutex>

#include <unistd.h>

namespace {

// Receives a shared screen from PipeWire and passes each frame on as an image with a time on the
// session clock. start() opens the library, starts a loop thread, connects and offers the pixel
// formats it can read; from then on the callbacks run on that thread. The agreed format must
// arrive before frames are used, and a timer ends the stream if no usable frame comes in time. An
// end that comes from outside is reported to the sink once, while stop() tears everything down
// silently. PipeWire itself is initialised once per process.
void initialisePipeWire() {
    static std::once_flag once;
    std::call_once(once, [] { pw_init(nullptr, nullptr); });
}

} // namespace

// The callbacks run on the loop thread with the loop's lock held; open() and close() take the same
// lock from outside, which is what guards the plain fields. Only ended is also set without it.
struct PipeWireScreenStream::Stream {
    // Owned here until a connection is attempted, then -1. A negative value at the start means the
    // default server.
    int fd;
    quint32 node;
    SessionClock& clock;
    int firstFrameLimitMs;
    // Not owned; it has to stay valid until stop() returns.
    CaptureSink* sink = nullptr;
    pw_thread_loop* loop = nullptr;
    pw_context* context = nullptr;
    pw_core* core = nullptr;
    pw_stream* stream = nullptr;
    spa_hook coreListener{};
    spa_hook streamListener{};
    spa_source* firstFrameTimer = nullptr;
    spa_video_info_raw format{};
    bool hasFormat = false;
    bool streaming = false;
    bool sawFrame = false;
    // Added to a producer's time to get session time; empty until the first frame that carries
    // one.
    std::optional<double> ptsOffset;
    // Starts below zero so that a first frame at time 0 keeps its time.
    double lastTime = -1;
    std::atomic<bool> ended{false};

    Stream(int f, quint32 n, SessionClock& c, int limit) : fd(f), node(n), clock(c), firstFrameLimitMs(limit) {}

    // Once, from the loop thread: the stream is over for the user.
    void end(const QString& reason) {
        // The exchange lets only the first reason through, since one failure can raise both a core
        // error and a state change.
        if (ended.exchange(true))
            return;
        LogMan::app().warning(QStringLiteral("the shared screen's stream ended: ") + reason);
        if (sink)
            sink->captureStopped(reason);
    }

    void paramChanged(uint32_t id, const spa_pod* param);
    void process();
    std::optional<QString> open();
    void close();
};

namespace {

// Both an error and a plain disconnect end the recording, as the stream is told not to reconnect.
// The error text may be null.
void onStateChanged(void* data, pw_stream_state old, pw_stream_state state, const char* error) {
    auto* self = static_cast<PipeWireScreenStream::Stream*>(data);
    LogMan::app().debug(QStringLiteral("the shared screen's stream: %1 -> %2")
                            .arg(QString::fromUtf8(pw_stream_state_as_string(old)),
                                 QString::fromUtf8(pw_stream_state_as_string(state))));
    if (state == PW_STREAM_STATE_STREAMING)
        self->streaming = true;
    if (state == PW_STREAM_STATE_ERROR)
        self->end(Texts::textTheScreenSharingEnded1().arg(QString::fromUtf8(error ? error : "stream error")));
    else if (state == PW_STREAM_STATE_UNCONNECTED)
        self->end(Texts::textTheScreenSharingEnded1().arg(QStringLiteral("the stream was disconnected")));
}

void onParamChanged(void* data, uint32_t id, const spa_pod* param) {
    static_cast<PipeWireScreenStream::Stream*>(data)->paramChanged(id, param);
}

void onProcess(void* data) {
    static_cast<PipeWireScreenStream::Stream*>(data)->process();
}

// Only a broken connection to the server is fatal here; errors about single objects are passed
// over.
void onCoreError(void* data, uint32_t id, int, int res, const char* message) {
    auto* self = static_cast<PipeWireScreenStream::Stream*>(data);
    if (id == PW_ID_CORE && res == -EPIPE)
        self->end(Texts::textTheScreenSharingEnded1().arg(QString::fromUtf8(message ? message : "remote gone")));
}

// sawFrame is set only by a frame that passed every check in process(), so empty or unreadable
// buffers do not count as a picture.
void onFirstFrameTimer(void* data, uint64_t) {
    auto* self = static_cast<PipeWireScreenStream::Stream*>(data);
    if (!self->sawFrame)
        self->end(Texts::textTheSharedScreenSendsNoPicture());
}

// The listener keeps a pointer to this table and does not copy it, so it has to outlive each
// stream. The version tells the library which callbacks the table holds.
const pw_stream_events kStreamEvents = [] {
    pw_stream_events events{};
    events.version = PW_VERSION_STREAM_EVENTS;
    events.state_changed = onStateChanged;
    events.param_changed = onParamChanged;
    events.process = onProcess;
    return events;
}();

const pw_core_events kCoreEvents = [] {
    pw_core_events events{};
    events.version = PW_VERSION_CORE_EVENTS;
    events.error = onCoreError;
    return events;
}();

} // namespace

// Can run again during a recording, for instance when the shared window is resized. A null
// parameter, or anything that is not raw video, leaves the last format in force.
void PipeWireScreenStream::Stream::paramChanged(uint32_t id, const spa_pod* param) {
    if (!param || id != SPA_PARAM_Format)
        return;
    uint32_t mediaType = 0;
    uint32_t mediaSubtype = 0;
    if (spa_format_parse(param, &mediaType, &mediaSubtype) < 0 || mediaType != SPA_MEDIA_TYPE_video ||
        mediaSubtype != SPA_MEDIA_SUBTYPE_raw)
        return;
    spa_video_info_raw info{};
    if (spa_format_video_raw_parse(param, &info) < 0)
        return;
    if (hasFormat)
        LogMan::app().info(
            QStringLiteral("the shared screen changed its format to %1x%2").arg(info.size.width).arg(info.size.height));
    else
        LogMan::app().info(
            QStringLiteral("the shared screen streams %1x%2 pixels (%3)")
                .arg(info.size.width)
                .arg(info.size.height)
                .arg(info.format == SPA_VIDEO_FORMAT_RGBx ? QStringLiteral("RGBx") : QStringLiteral("BGRx")));
    format = info;
    hasFormat = true;
    // The parameters are built inside this array, so it must live until the update call below has
    // taken them.
    uint8_t buffer[1024];
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof buffer);
    const spa_pod* params[2];
    // Only memory that can be read through a pointer is accepted, because process() copies the
    // pixels with the processor.
    params[0] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers, SPA_PARAM_BUFFERS_dataType,
        SPA_POD_CHOICE_FLAGS_Int((1 << SPA_DATA_MemFd) | (1 << SPA_DATA_MemPtr))));
    // Asks for the header that carries each frame's time. Without it, process() falls back to the
    // time of arrival.
    params[1] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta, SPA_PARAM_META_type, SPA_POD_Id(SPA_META_Header),
        SPA_PARAM_META_size, SPA_POD_Int(int(sizeof(spa_meta_header)))));
    pw_stream_update_params(stream, params, 2);
}

// A buffer taken from the stream has to be queued again whatever becomes of its frame, or the
// producer runs out of buffers. That is why the checks are nested and do not return early.
void PipeWireScreenStream::Stream::process() {
    pw_buffer* buffer = pw_stream_dequeue_buffer(stream);
    if (!buffer)
        return;
    spa_buffer* spa = buffer->buffer;
    const int width = int(format.size.width);
    const int height = int(format.size.height);
    if (!ended.load() && hasFormat && spa->n_datas > 0 && spa->datas[0].data && spa->datas[0].chunk && width > 0 &&
        height > 0) {
        const spa_data& data = spa->datas[0];
        // A stride of 0 is read as tightly packed rows: 1920 pixels make 7680 bytes.
        const int stride = data.chunk->stride > 0 ? data.chunk->stride : width * 4;
        const quint64 offset = data.chunk->offset % std::max<uint32_t>(1, data.maxsize);
        // The last row needs only its pixels, not a whole stride. At 1920x1080 and 7680 bytes a
        // row that is 7680 * 1079 + 7680 = 8294400 bytes. The sum is taken in 64 bits so that
        // large sizes cannot wrap.
        const bool fits =
            stride >= width * 4 && offset + quint64(stride) * quint64(height - 1) + quint64(width) * 4 <= data.maxsize;
        if (fits && data.chunk->size > 0) {
            const auto* pixels = static_cast<const uint8_t*>(data.data) + offset;
            QImage image(width, height, QImage::Format_RGB32);
            // Copied row by row, as the producer's stride may be wider than the image's.
            for (int y = 0; y < height; ++y)
                std::memcpy(image.scanLine(y), pixels + qsizetype(y) * stride, size_t(width) * 4);
            // Format_RGB32 lies in memory as blue, green, red, unused on little-endian machines,
            // which is BGRx; the other order needs red and blue exchanged.
            if (format.format == SPA_VIDEO_FORMAT_RGBx || format.format == SPA_VIDEO_FORMAT_RGBA)
                image.rgbSwap();
            const double now = clock.now();
            double time = now;
            // The producer's own times keep the frames' spacing; the first
            // frame's arrival places them on the session clock.
            if (const auto* header = static_cast<const spa_meta_header*>(
                    spa_buffer_find_meta_data(spa, SPA_META_Header, sizeof(spa_meta_header)));
                header && header->pts > 0) {
                const double pts = double(header->pts) / 1e9;
                // A first frame stamped 500.0 s that arrives at 2.0 s sets the offset to -498, so
                // one stamped 500.033 lands at 2.033 even if it arrives late. When the result
                // strays more than a second from the clock, the offset is set anew.
                if (!ptsOffset || std::abs(pts + *ptsOffset - now) > 1.0)
                    ptsOffset = now - pts;
                time = pts + *ptsOffset;
            }
            // Times must rise strictly, also after the offset has moved back, so a frame that is
            // not later is put one microsecond after the last.
            if (time <= lastTime)
                time = lastTime + 1e-6;
            lastTime = time;
            sawFrame = true;
            if (sink)
                sink->capturedVideo(CapturedVideo{std::make_shared<const QImage>(std::move(image)), time});
        }
    }
    pw_stream_queue_buffer(stream, buffer);
}

// Returns a reason on failure and leaves what it has made so far in place; start() then calls
// close(), which copes with each partial state.
std::optional<QString> PipeWireScreenStream::Stream::open() {
    // libpipewire is opened here the first time.
    if (const QString missing = pipeWireLibraryError(); !missing.isEmpty())
        return Texts::textTheScreenCannotBeRecorded1().arg(missing);
    initialisePipeWire();
    loop = pw_thread_loop_new("quillon-screen", nullptr);
    if (!loop)
        return Texts::textTheScreenCannotBeRecorded1().arg(QStringLiteral("no PipeWire loop"));
    context = pw_context_new(pw_thread_loop_get_loop(loop), nullptr, 0);
    if (!context)
        return Texts::textTheScreenCannotBeRecorded1().arg(QStringLiteral("no PipeWire context"));
    if (pw_thread_loop_start(loop) < 0)
        return Texts::textTheScreenCannotBeRecorded1().arg(QStringLiteral("the PipeWire loop does not start"));
    // The loop thread is already running, so everything from the connection on is set up under its
    // lock. Each way out must release it, because close() later waits for that thread to finish.
    pw_thread_loop_lock(loop);
    core = fd >= 0 ? pw_context_connect_fd(context, fd, nullptr, 0) : pw_context_connect(context, nullptr, 0);
    fd = -1; // the core owns it now, or closed it
    if (!core) {
        // Read before the unlock, which could overwrite errno.
        const QString reason = FileWrite::systemReasonInWords(errno);
        pw_thread_loop_unlock(loop);
        return Texts::textTheScreenCannotBeRecorded1().arg(reason);
    }
    pw_core_add_listener(core, &coreListener, &kCoreEvents, this);
    stream = pw_stream_new(core, "Quillon screen recording",
                           pw_properties_new(PW_KEY_MEDIA_TYPE, "Video", PW_KEY_MEDIA_CATEGORY, "Capture",
                                             PW_KEY_MEDIA_ROLE, "Screen", nullptr));
    if (!stream) {
        pw_thread_loop_unlock(loop);
        return Texts::textTheScreenCannotBeRecorded1().arg(QStringLiteral("no PipeWire stream"));
    }
    pw_stream_add_listener(stream, &streamListener, &kStreamEvents, this);
    uint8_t buffer[1024];
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof buffer);
    spa_rectangle size{1920, 1080};
    spa_rectangle minSize{1, 1};
    spa_rectangle maxSize{16384, 16384};
    spa_fraction rate{30, 1};
    spa_fraction minRate{0, 1};
    spa_fraction maxRate{240, 1};
    const spa_pod* params[1];
    // The first BGRx is the default and the next two are the choices, so the format that needs no
    // colour swap is preferred. Size and rate are ranges around a wish; a lowest rate of 0 admits
    // screens that send a frame only when something changes.
    params[0] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat, SPA_FORMAT_mediaType, SPA_POD_Id(SPA_MEDIA_TYPE_video),
        SPA_FORMAT_mediaSubtype, SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw), SPA_FORMAT_VIDEO_format,
        SPA_POD_CHOICE_ENUM_Id(3, SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_RGBx),
        SPA_FORMAT_VIDEO_size, SPA_POD_CHOICE_RANGE_Rectangle(&size, &minSize, &maxSize), SPA_FORMAT_VIDEO_framerate,
        SPA_POD_CHOICE_RANGE_Fraction(&rate, &minRate, &maxRate)));
    // Mapped buffers give process() a pointer to the pixels. Without reconnecting, a vanished
    // source ends the stream and is not replaced by another.
    const int status = pw_stream_connect(
        stream, PW_DIRECTION_INPUT, node,
        pw_stream_flags(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS | PW_STREAM_FLAG_DONT_RECONNECT),
        params, 1);
    if (status < 0) {
        pw_thread_loop_unlock(loop);
        return Texts::textTheScreenCannotBeRecorded1().arg(FileWrite::systemReasonInWords(-status));
    }
    firstFrameTimer = pw_loop_add_timer(pw_thread_loop_get_loop(loop), onFirstFrameTimer, this);
    // 5500 ms become 5 s and 500000000 ns. The empty interval makes the timer fire once, counted
    // from now.
    timespec value{firstFrameLimitMs / 1000, long(firstFrameLimitMs % 1000) * 1000000L};
    timespec interval{0, 0};
    pw_loop_update_timer(pw_thread_loop_get_loop(loop), firstFrameTimer, &value, &interval, false);
    pw_thread_loop_unlock(loop);
    return std::nullopt;
}

// Can be called repeatedly: the first call leaves no loop and no descriptor behind. Without a loop
// there is only a descriptor that was never handed over.
void PipeWireScreenStream::Stream::close() {
    if (!loop) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
        return;
    }
    // Nothing is delivered from here on.
    ended = true;
    pw_thread_loop_lock(loop);
    if (firstFrameTimer)
        pw_loop_destroy_source(pw_thread_loop_get_loop(loop), firstFrameTimer);
    firstFrameTimer = nullptr;
    if (stream) {
        // The listener goes first, so that our own disconnect does not come back as a state
        // change.
        spa_hook_remove(&streamListener);
        pw_stream_disconnect(stream);
        pw_stream_destroy(stream);
        stream = nullptr;
    }
    if (core) {
        spa_hook_remove(&coreListener);
        pw_core_disconnect(core);
        core = nullptr;
    }
    // Stopping waits for the loop thread, which needs this lock to finish.
    pw_thread_loop_unlock(loop);
    pw_thread_loop_stop(loop);
    // Only now is no thread using the context, and it has to go before the loop it was built on.
    if (context)
        pw_context_destroy(context);
    context = nullptr;
    pw_thread_loop_destroy(loop);
    loop = nullptr;
    // Still open when setup failed between making the loop and connecting.
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

PipeWireScreenStream::PipeWireScreenStream(int remoteFd, quint32 node, SessionClock& clock, int firstFrameLimitMs)
    : m_stream(std::make_unique<Stream>(remoteFd, node, clock, firstFrameLimitMs)) {}

PipeWireScreenStream::~PipeWireScreenStream() {
    stop();
}

// The sink is set before opening, since frames can arrive as soon as open() releases the lock.
std::optional<QString> PipeWireScreenStream::start(CaptureSink& sink) {
    m_stream->sink = &sink;
    if (auto reason = m_stream->open()) {
        m_stream->close();
        return reason;
    }
    return std::nullopt;
}

// Waits for the loop thread, so the sink gets no call after this returns. For the same reason it
// must not be called from within a sink callback, which runs on that thread.
void PipeWireScreenStream::stop() {
    if (m_stream)
        m_stream->close();
}
