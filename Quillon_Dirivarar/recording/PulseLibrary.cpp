// SPDX-License-Identifier: GPL-3.0-or-later
// The libpulse functions of the microphone and the other programs' audio, each
// forwarding to the library opened the first time the sound server is asked
// for something. libpulse brings libsndfile and its ten codec libraries with
// it, which every launch would otherwise map and bind for a recording the
// session may never make. PulseConnection asks pulseLibraryError() before its
// first call, so a missing library is told as a sound server that cannot be
// reached. The forwarders are hidden from the dynamic symbol table, so that
// the library's own calls never land here.
#include "recording/PulseLibrary.h"
#include "platform/dynlib/LazyLibrary.h"

#pragma GCC visibility push(hidden)
#include <pulse/pulseaudio.h>

namespace {

LazyLibrary& pulseLibrary() {
    static LazyLibrary library({QStringLiteral("libpulse.so.0")});
    return library;
}

} // namespace

QString pulseLibraryError() {
    return pulseLibrary().errorString();
}

#define PULSE(R, name, params, args) QUILLON_LAZY_FORWARD(pulseLibrary(), -PA_ERR_NOTIMPLEMENTED, R, name, params, args)
// Functions answering a state: a missing library is a failed one.
#define PULSE_STATE(R, name, params, args) QUILLON_LAZY_FORWARD(pulseLibrary(), 5, R, name, params, args)

extern "C" {
// The main loop
PULSE(pa_threaded_mainloop*, pa_threaded_mainloop_new, (void), ())
PULSE(void, pa_threaded_mainloop_free, (pa_threaded_mainloop * m), (m))
PULSE(int, pa_threaded_mainloop_start, (pa_threaded_mainloop * m), (m))
PULSE(void, pa_threaded_mainloop_stop, (pa_threaded_mainloop * m), (m))
PULSE(void, pa_threaded_mainloop_lock, (pa_threaded_mainloop * m), (m))
PULSE(void, pa_threaded_mainloop_unlock, (pa_threaded_mainloop * m), (m))
PULSE(pa_mainloop_api*, pa_threaded_mainloop_get_api, (pa_threaded_mainloop * m), (m))

// The context and its queries
PULSE(pa_context*, pa_context_new, (pa_mainloop_api * mainloop, const char* name), (mainloop, name))
PULSE(int, pa_context_connect, (pa_context * c, const char* server, pa_context_flags_t flags, const pa_spawn_api* api),
      (c, server, flags, api))
PULSE(void, pa_context_disconnect, (pa_context * c), (c))
PULSE(void, pa_context_unref, (pa_context * c), (c))
PULSE(int, pa_context_errno, (const pa_context* c), (c))
PULSE_STATE(pa_context_state_t, pa_context_get_state, (const pa_context* c), (c))
PULSE(void, pa_context_set_state_callback, (pa_context * c, pa_context_notify_cb_t cb, void* userdata),
      (c, cb, userdata))
PULSE(void, pa_context_set_subscribe_callback, (pa_context * c, pa_context_subscribe_cb_t cb, void* userdata),
      (c, cb, userdata))
PULSE(pa_operation*, pa_context_subscribe,
      (pa_context * c, pa_subscription_mask_t m, pa_context_success_cb_t cb, void* userdata), (c, m, cb, userdata))
PULSE(pa_operation*, pa_context_get_server_info, (pa_context * c, pa_server_info_cb_t cb, void* userdata),
      (c, cb, userdata))
PULSE(pa_operation*, pa_context_get_sink_info_by_index,
      (pa_context * c, uint32_t idx, pa_sink_info_cb_t cb, void* userdata), (c, idx, cb, userdata))
PULSE(pa_operation*, pa_context_get_sink_info_list, (pa_context * c, pa_sink_info_cb_t cb, void* userdata),
      (c, cb, userdata))
PULSE(pa_operation*, pa_context_get_sink_input_info,
      (pa_context * c, uint32_t idx, pa_sink_input_info_cb_t cb, void* userdata), (c, idx, cb, userdata))
PULSE(pa_operation*, pa_context_get_sink_input_info_list, (pa_context * c, pa_sink_input_info_cb_t cb, void* userdata),
      (c, cb, userdata))
PULSE(pa_operation*, pa_context_get_source_info_by_name,
      (pa_context * c, const char* name, pa_source_info_cb_t cb, void* userdata), (c, name, cb, userdata))
PULSE(pa_operation*, pa_context_get_source_info_list, (pa_context * c, pa_source_info_cb_t cb, void* userdata),
      (c, cb, userdata))
PULSE(void, pa_operation_cancel, (pa_operation * o), (o))
PULSE(void, pa_operation_unref, (pa_operation * o), (o))
PULSE(const char*, pa_proplist_gets, (const pa_proplist* p, const char* key), (p, key))
PULSE(const char*, pa_strerror, (int error), (error))

// The recording streams
PULSE(pa_stream*, pa_stream_new,
      (pa_context * c, const char* name, const pa_sample_spec* ss, const pa_channel_map* map), (c, name, ss, map))
PULSE(int, pa_stream_connect_record,
      (pa_stream * s, const char* dev, const pa_buffer_attr* attr, pa_stream_flags_t flags), (s, dev, attr, flags))
PULSE(int, pa_stream_set_monitor_stream, (pa_stream * s, uint32_t sink_input_idx), (s, sink_input_idx))
PULSE(int, pa_stream_disconnect, (pa_stream * s), (s))
PULSE(void, pa_stream_unref, (pa_stream * s), (s))
PULSE(pa_context*, pa_stream_get_context, (const pa_stream* p), (p))
PULSE_STATE(pa_stream_state_t, pa_stream_get_state, (const pa_stream* p), (p))
PULSE(void, pa_stream_set_state_callback, (pa_stream * s, pa_stream_notify_cb_t cb, void* userdata), (s, cb, userdata))
PULSE(void, pa_stream_set_read_callback, (pa_stream * p, pa_stream_request_cb_t cb, void* userdata), (p, cb, userdata))
PULSE(size_t, pa_stream_readable_size, (const pa_stream* p), (p))
PULSE(int, pa_stream_peek, (pa_stream * p, const void** data, size_t* nbytes), (p, data, nbytes))
PULSE(int, pa_stream_drop, (pa_stream * p), (p))
}
#pragma GCC visibility pop
