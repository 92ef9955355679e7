// SPDX-License-Identifier: GPL-3.0-or-later
// The libpipewire functions of the Wayland screen recording, each forwarding
// to the library opened the first time a shared screen is streamed, as the
// other rarely used libraries are. Without the library pipeWireLibraryError()
// names the missing file and the stream says the screen cannot be recorded.
// The forwarders are hidden from the dynamic symbol table, so that the
// library's own calls never land here.
#include "recording/PipeWireLibrary.h"
#include "platform/dynlib/LazyLibrary.h"

#include <cstdarg>

#pragma GCC visibility push(hidden)
#include <pipewire/pipewire.h>

namespace {

LazyLibrary& pipeWireLibrary() {
    static LazyLibrary library({QStringLiteral("libpipewire-0.3.so.0")});
    return library;
}

} // namespace

QString pipeWireLibraryError() {
    return pipeWireLibrary().errorString();
}

#define PIPEWIRE(R, name, params, args) QUILLON_LAZY_FORWARD(pipeWireLibrary(), -ENOSYS, R, name, params, args)

extern "C" {
PIPEWIRE(void, pw_init, (int* argc, char** argv[]), (argc, argv))

// The loop, the context and the connection to the desktop's server
PIPEWIRE(pw_thread_loop*, pw_thread_loop_new, (const char* name, const struct spa_dict* props), (name, props))
PIPEWIRE(void, pw_thread_loop_destroy, (pw_thread_loop * loop), (loop))
PIPEWIRE(pw_loop*, pw_thread_loop_get_loop, (pw_thread_loop * loop), (loop))
PIPEWIRE(int, pw_thread_loop_start, (pw_thread_loop * loop), (loop))
PIPEWIRE(void, pw_thread_loop_stop, (pw_thread_loop * loop), (loop))
PIPEWIRE(void, pw_thread_loop_lock, (pw_thread_loop * loop), (loop))
PIPEWIRE(void, pw_thread_loop_unlock, (pw_thread_loop * loop), (loop))
PIPEWIRE(pw_context*, pw_context_new, (pw_loop * main_loop, pw_properties* props, size_t user_data_size),
         (main_loop, props, user_data_size))
PIPEWIRE(void, pw_context_destroy, (pw_context * context), (context))
PIPEWIRE(pw_core*, pw_context_connect, (pw_context * context, pw_properties* properties, size_t user_data_size),
         (context, properties, user_data_size))
PIPEWIRE(pw_core*, pw_context_connect_fd,
         (pw_context * context, int fd, pw_properties* properties, size_t user_data_size),
         (context, fd, properties, user_data_size))
PIPEWIRE(int, pw_core_disconnect, (pw_core * core), (core))

// The stream
PIPEWIRE(pw_stream*, pw_stream_new, (pw_core * core, const char* name, pw_properties* props), (core, name, props))
PIPEWIRE(void, pw_stream_destroy, (pw_stream * stream), (stream))
PIPEWIRE(void, pw_stream_add_listener,
         (pw_stream * stream, struct spa_hook* listener, const struct pw_stream_events* events, void* data),
         (stream, listener, events, data))
PIPEWIRE(int, pw_stream_connect,
         (pw_stream * stream, enum pw_direction direction, uint32_t target_id, enum pw_stream_flags flags,
          const struct spa_pod** params, uint32_t n_params),
         (stream, direction, target_id, flags, params, n_params))
PIPEWIRE(int, pw_stream_disconnect, (pw_stream * stream), (stream))
PIPEWIRE(int, pw_stream_update_params, (pw_stream * stream, const struct spa_pod** params, uint32_t n_params),
         (stream, params, n_params))
PIPEWIRE(pw_buffer*, pw_stream_dequeue_buffer, (pw_stream * stream), (stream))
PIPEWIRE(int, pw_stream_queue_buffer, (pw_stream * stream, pw_buffer* buffer), (stream, buffer))
PIPEWIRE(const char*, pw_stream_state_as_string, (enum pw_stream_state state), (state))

// The properties' null-ended list of keys and values is handed on one pair
// at a time: a variadic call cannot be forwarded as it is.
pw_properties* pw_properties_new(const char* key, ...) {
    using Make = pw_properties* (*)(const char*, ...);
    using Set = int (*)(pw_properties*, const char*, const char*);
    static const auto make = reinterpret_cast<Make>(pipeWireLibrary().resolve("pw_properties_new"));
    static const auto set = reinterpret_cast<Set>(pipeWireLibrary().resolve("pw_properties_set"));
    if (!make || !set)
        return nullptr;
    pw_properties* properties = make(nullptr);
    va_list pairs;
    va_start(pairs, key);
    for (const char* name = key; name && properties; name = va_arg(pairs, const char*))
        set(properties, name, va_arg(pairs, const char*));
    va_end(pairs);
    return properties;
}
}
#pragma GCC visibility pop
