// SPDX-License-Identifier: GPL-3.0-or-later
// The libmpv functions the player calls, each forwarding to the library
// opened on first use. A missing library makes mpv_create answer null, which
// the player already reports as a core it could not make. The program exports
// no symbols, so libmpv's calls to its own functions never land here.
#include "player/MpvLibrary.h"

#include "platform/dynlib/LazyLibrary.h"

#include <mpv/client.h>
#include <mpv/render.h>

LazyLibrary& mpvLibrary() {
    static LazyLibrary library({QStringLiteral("libmpv.so.%1").arg(MPV_CLIENT_API_VERSION >> 16)});
    return library;
}

#define MPV(R, name, params, args) QUILLON_LAZY_FORWARD(mpvLibrary(), MPV_ERROR_UNINITIALIZED, R, name, params, args)

extern "C" {
MPV(const char*, mpv_client_name, (mpv_handle * ctx), (ctx))
MPV(int, mpv_command_async, (mpv_handle * ctx, uint64_t reply, const char** args), (ctx, reply, args))
MPV(mpv_handle*, mpv_create, (void), ())
MPV(const char*, mpv_error_string, (int error), (error))
MPV(void, mpv_free, (void* data), (data))
MPV(void, mpv_free_node_contents, (mpv_node * node), (node))
MPV(int, mpv_get_property, (mpv_handle * ctx, const char* name, mpv_format format, void* data),
    (ctx, name, format, data))
MPV(char*, mpv_get_property_string, (mpv_handle * ctx, const char* name), (ctx, name))
MPV(int, mpv_initialize, (mpv_handle * ctx), (ctx))
MPV(int, mpv_observe_property, (mpv_handle * ctx, uint64_t reply, const char* name, mpv_format format),
    (ctx, reply, name, format))
MPV(int, mpv_request_log_messages, (mpv_handle * ctx, const char* level), (ctx, level))
MPV(int, mpv_set_option, (mpv_handle * ctx, const char* name, mpv_format format, void* data), (ctx, name, format, data))
MPV(int, mpv_set_option_string, (mpv_handle * ctx, const char* name, const char* data), (ctx, name, data))
MPV(int, mpv_set_property_async, (mpv_handle * ctx, uint64_t reply, const char* name, mpv_format format, void* data),
    (ctx, reply, name, format, data))
MPV(void, mpv_set_wakeup_callback, (mpv_handle * ctx, void (*callback)(void*), void* data), (ctx, callback, data))
MPV(void, mpv_terminate_destroy, (mpv_handle * ctx), (ctx))
MPV(int, mpv_unobserve_property, (mpv_handle * ctx, uint64_t reply), (ctx, reply))
MPV(mpv_event*, mpv_wait_event, (mpv_handle * ctx, double timeout), (ctx, timeout))

// The render interface, used by the video view.
MPV(int, mpv_render_context_create, (mpv_render_context * *context, mpv_handle* ctx, mpv_render_param* params),
    (context, ctx, params))
MPV(void, mpv_render_context_free, (mpv_render_context * context), (context))
MPV(int, mpv_render_context_render, (mpv_render_context * context, mpv_render_param* params), (context, params))
MPV(void, mpv_render_context_report_swap, (mpv_render_context * context), (context))
MPV(void, mpv_render_context_set_update_callback,
    (mpv_render_context * context, mpv_render_update_fn callback, void* data), (context, callback, data))
MPV(uint64_t, mpv_render_context_update, (mpv_render_context * context), (context))
}
