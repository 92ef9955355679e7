// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PipeWireFakes.h"

#include <pipewire/pipewire.h>
#include <spa/param/video/format-utils.h>
#include <spa/pod/builder.h>

#include <chrono>
#include <thread>

using namespace std::chrono_literals;

// Publishes a PipeWire video stream filled with one colour and paces it from a timer. The
// constructor puts loop, context, core, stream and timer into State, which is also the data
// pointer of the callbacks. Once a format is agreed, paramChanged answers with the buffer layout;
// a timer tick then triggers a cycle, in which process fills one buffer and queues it. The loop
// runs on a thread of its own, so other threads take its lock before they touch the stream.
struct ColourProducer::State {
    QRgb colour = 0;
    bool silent = false;
    int width = 0;
    int height = 0;
    int stride = 0;
    uint64_t sequence = 0;
    pw_thread_loop* loop = nullptr;
    pw_context* context = nullptr;
    pw_core* core = nullptr;
    pw_stream* stream = nullptr;
    spa_hook listener{};
    // PipeWire keeps pointers to this table and to the listener, not copies, so both have to live
    // as long as the stream.
    pw_stream_events events{};
    spa_source* timer = nullptr;

    void paramChanged(uint32_t id, const spa_pod* param) {
        // A null param means the format was cleared, and then there is no frame to size buffers
        // for.
        if (!param || id != SPA_PARAM_Format)
            return;
        uint8_t buffer[1024];
        spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof buffer);
        const spa_pod* params[2];
        // One block holds a whole frame: at 321 by 241 the stride is 1284 bytes and the size
        // 309444. Four buffers are asked for, two to eight accepted.
        params[0] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
            &builder, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers, SPA_PARAM_BUFFERS_buffers,
            SPA_POD_CHOICE_RANGE_Int(4, 2, 8), SPA_PARAM_BUFFERS_blocks, SPA_POD_Int(1), SPA_PARAM_BUFFERS_size,
            SPA_POD_Int(stride * height), SPA_PARAM_BUFFERS_stride, SPA_POD_Int(stride), SPA_PARAM_BUFFERS_dataType,
            SPA_POD_CHOICE_FLAGS_Int((1 << SPA_DATA_MemFd) | (1 << SPA_DATA_MemPtr))));
        params[1] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
            &builder, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta, SPA_PARAM_META_type, SPA_POD_Id(SPA_META_Header),
            SPA_PARAM_META_size, SPA_POD_Int(int(sizeof(spa_meta_header)))));
        pw_stream_update_params(stream, params, 2);
    }

    void process() {
        pw_buffer* buffer = pw_stream_dequeue_buffer(stream);
        // With no free buffer this frame is skipped; the next tick tries again.
        if (!buffer)
            return;
        spa_data& data = buffer->buffer->datas[0];
        if (data.data) {
            auto* pixels = static_cast<uint8_t*>(data.data);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    uint8_t* p = pixels + y * stride + x * 4;
                    p[0] = uint8_t(qRed(colour));
                    p[1] = uint8_t(qGreen(colour));
                    p[2] = uint8_t(qBlue(colour));
                    p[3] = 255;
                }
            data.chunk->offset = 0;
            data.chunk->stride = stride;
            data.chunk->size = uint32_t(stride * height);
        }
        if (auto* header = static_cast<spa_meta_header*>(
                spa_buffer_find_meta_data(buffer->buffer, SPA_META_Header, sizeof(spa_meta_header)))) {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            header->pts = SPA_TIMESPEC_TO_NSEC(&now);
            header->flags = 0;
            header->seq = sequence++;
        }
        // A dequeued buffer goes back even when it had no mapped memory to fill, or the pool would
        // run dry.
        pw_stream_queue_buffer(stream, buffer);
    }
};

ColourProducer::ColourProducer(QRgb colour, bool silent, int width, int height) : m_state(std::make_unique<State>()) {
    State& s = *m_state;
    s.colour = colour;
    s.silent = silent;
    s.width = width;
    s.height = height;
    s.stride = width * 4;
    pw_init(nullptr, nullptr);
    s.loop = pw_thread_loop_new("colour-producer", nullptr);
    s.context = pw_context_new(pw_thread_loop_get_loop(s.loop), nullptr, 0);
    pw_thread_loop_start(s.loop);
    // The loop's thread is already running, so the rest is set up under its lock; otherwise a
    // callback could meet a half-made State.
    pw_thread_loop_lock(s.loop);
    s.core = pw_context_connect(s.context, nullptr, 0);
    // Without a daemon the core is null, and stream and timer stay null too: node() then ends with
    // 0 and vanish() skips them.
    if (s.core) {
        s.events.version = PW_VERSION_STREAM_EVENTS;
        s.events.param_changed = [](void* data, uint32_t id, const spa_pod* param) {
            static_cast<State*>(data)->paramChanged(id, param);
        };
        s.events.process = [](void* data) { static_cast<State*>(data)->process(); };
        s.stream = pw_stream_new(s.core, "colour source",
                                 pw_properties_new(PW_KEY_MEDIA_CLASS, "Video/Source", PW_KEY_MEDIA_TYPE, "Video",
                                                   PW_KEY_MEDIA_CATEGORY, "Source", nullptr));
        pw_stream_add_listener(s.stream, &s.listener, &s.events, &s);
        uint8_t buffer[1024];
        spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof buffer);
        spa_rectangle size{uint32_t(width), uint32_t(height)};
        spa_fraction rate{30, 1};
        const spa_pod* params[1];
        params[0] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
            &builder, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat, SPA_FORMAT_mediaType,
            SPA_POD_Id(SPA_MEDIA_TYPE_video), SPA_FORMAT_mediaSubtype, SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw),
            SPA_FORMAT_VIDEO_format, SPA_POD_Id(SPA_VIDEO_FORMAT_RGBx), SPA_FORMAT_VIDEO_size, SPA_POD_Rectangle(&size),
            SPA_FORMAT_VIDEO_framerate, SPA_POD_Fraction(&rate)));
        // As a driver the stream starts graph cycles itself, through pw_stream_trigger_process in
        // the timer; MAP_BUFFERS is what gives process() a pointer to write through.
        pw_stream_connect(s.stream, PW_DIRECTION_OUTPUT, PW_ID_ANY,
                          pw_stream_flags(PW_STREAM_FLAG_DRIVER | PW_STREAM_FLAG_MAP_BUFFERS), params, 1);
        s.timer = pw_loop_add_timer(
            pw_thread_loop_get_loop(s.loop),
            [](void* data, uint64_t) {
                auto* self = static_cast<State*>(data);
                if (!self->silent && pw_stream_get_state(self->stream, nullptr) == PW_STREAM_STATE_STREAMING)
                    pw_stream_trigger_process(self->stream);
            },
            &s);
        timespec value{0, 33333333};
        // 33333333 ns between ticks makes 30 a second, matching the rate offered in the format.
        timespec interval{0, 33333333};
        pw_loop_update_timer(pw_thread_loop_get_loop(s.loop), s.timer, &value, &interval, false);
    }
    pw_thread_loop_unlock(s.loop);
}

ColourProducer::~ColourProducer() {
    vanish();
}

quint32 ColourProducer::node() {
    State& s = *m_state;
    // 250 tries 20 ms apart wait about five seconds. The lock is let go before each sleep so that
    // the loop's thread can take in the daemon's answer. After vanish() the loop is null and the
    // result is 0 at once.
    for (int i = 0; i < 250 && s.loop; ++i) {
        pw_thread_loop_lock(s.loop);
        const quint32 id = s.stream ? pw_stream_get_node_id(s.stream) : SPA_ID_INVALID;
        pw_thread_loop_unlock(s.loop);
        if (id != SPA_ID_INVALID)
            return id;
        std::this_thread::sleep_for(20ms);
    }
    return 0;
}

// Takes everything down in the reverse order of its making, the timer first so that no tick
// reaches a destroyed stream. The null loop makes a second call do nothing, so the destructor may
// follow an explicit call.
void ColourProducer::vanish() {
    State& s = *m_state;
    if (!s.loop)
        return;
    pw_thread_loop_lock(s.loop);
    if (s.timer)
        pw_loop_destroy_source(pw_thread_loop_get_loop(s.loop), s.timer);
    if (s.stream)
        pw_stream_destroy(s.stream);
    if (s.core)
        pw_core_disconnect(s.core);
    // Stopping waits for the loop's thread to end, and that thread needs the lock to get there, so
    // it must be released first.
    pw_thread_loop_unlock(s.loop);
    pw_thread_loop_stop(s.loop);
    pw_context_destroy(s.context);
    pw_thread_loop_destroy(s.loop);
    s.loop = nullptr;
}
