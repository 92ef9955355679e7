// SPDX-License-Identifier: GPL-3.0-or-later
// The whisper.cpp, Parakeet and ggml functions the engines call, each
// forwarding to the libraries opened the first time a model is loaded
// (GgmlBackends::load, which every engine calls before its first context).
// Between them they hold thousands of symbol bindings that every launch
// would otherwise pay for before its window. Without the libraries load()
// answers false and libraryError() names the file that is missing. The
// forwarders are hidden from the dynamic symbol table, so that the libraries'
// calls to each other never land here.
#include "platform/dynlib/LazyLibrary.h"
#include "platform/whisper/GgmlBackends.h"

#pragma GCC visibility push(hidden)
#include <ggml-backend.h>
#include <ggml.h>
#include <parakeet.h>
#include <whisper.h>

namespace {

// Holds the one set of shared libraries behind the speech engines and defines a local function for
// each library call they use. A call to such a function goes through the FORWARD macro to this
// set, and libraryError() asks the same set whether it could be opened. The set is a
// function-local static: it is built at the first call, with concurrent first callers waiting for
// it, and is then shared by every forwarder. Callers must have had a good answer from
// GgmlBackends::load() before they rely on a forwarded result.
LazyLibrary& libraries() {
    // libggml-base last: the CPU modules loaded later bind to the one copy.
    static LazyLibrary library({QStringLiteral("libwhisper.so.1"), QStringLiteral("libparakeet.so.1"),
                                QStringLiteral("libggml.so.0"), QStringLiteral("libggml-base.so.0")});
    // Handing out a reference keeps all forwarders on the same object, so an error seen through
    // libraryError() concerns the very libraries the calls go to.
    return library;
}

} // namespace

// Defined here and not beside load(), because the library set is visible in this file alone.
// load() and cpuVariant() both test for an empty answer before their first ggml call; a new
// function that calls ggml or whisper.cpp directly needs the same test, or a load() that returned
// true before it.
QString GgmlBackends::libraryError() {
    return libraries().errorString();
}

// Fills in the library set and the -1 that all the functions below have in common. R is the return
// type, params the typed parameter list and args the same names without types, in the same order.
// Both lists carry their own parentheses, since bare commas would split them into further macro
// arguments. For example, the ggml_type_size line becomes QUILLON_LAZY_FORWARD(libraries(), -1,
// size_t, ggml_type_size, (enum ggml_type type), (type)). An engine that starts to use another
// library function needs a line here with the signature from the library's header, inside the
// extern "C" block so that the name stays unmangled.
#define FORWARD(R, name, params, args) QUILLON_LAZY_FORWARD(libraries(), -1, R, name, params, args)

extern "C" {
// ggml: the compute modules and the sizes of a model file's tensors
FORWARD(size_t, ggml_backend_dev_count, (void), ())
FORWARD(ggml_backend_dev_t, ggml_backend_dev_get, (size_t index), (index))
FORWARD(enum ggml_backend_dev_type, ggml_backend_dev_type, (ggml_backend_dev_t device), (device))
FORWARD(void, ggml_backend_load_all_from_path, (const char* dir_path), (dir_path))
FORWARD(ggml_backend_reg_t, ggml_backend_reg_by_name, (const char* name), (name))
FORWARD(void*, ggml_backend_reg_get_proc_address, (ggml_backend_reg_t reg, const char* name), (reg, name))
FORWARD(int64_t, ggml_blck_size, (enum ggml_type type), (type))
FORWARD(size_t, ggml_type_size, (enum ggml_type type), (type))

// Parakeet
FORWARD(struct parakeet_context_params, parakeet_context_default_params, (void), ())
FORWARD(void, parakeet_free, (struct parakeet_context * ctx), (ctx))
FORWARD(int, parakeet_full,
        (struct parakeet_context * ctx, struct parakeet_full_params params, const float* samples, int n_samples),
        (ctx, params, samples, n_samples))
FORWARD(struct parakeet_full_params, parakeet_full_default_params, (enum parakeet_sampling_strategy strategy),
        (strategy))
FORWARD(const char*, parakeet_full_get_segment_text, (struct parakeet_context * ctx, int i_segment), (ctx, i_segment))
FORWARD(parakeet_token_data, parakeet_full_get_token_data, (struct parakeet_context * ctx, int i_segment, int i_token),
        (ctx, i_segment, i_token))
FORWARD(const char*, parakeet_full_get_token_text, (struct parakeet_context * ctx, int i_segment, int i_token),
        (ctx, i_segment, i_token))
FORWARD(int, parakeet_full_n_segments, (struct parakeet_context * ctx), (ctx))
FORWARD(int, parakeet_full_n_tokens, (struct parakeet_context * ctx, int i_segment), (ctx, i_segment))
FORWARD(struct parakeet_context*, parakeet_init_from_file_with_params,
        (const char* path_model, struct parakeet_context_params params), (path_model, params))
FORWARD(int, parakeet_token_to_text, (const char* token_str, bool is_first, char* output, int max_len),
        (token_str, is_first, output, max_len))

// whisper.cpp
FORWARD(struct whisper_context_params, whisper_context_default_params, (void), ())
FORWARD(void, whisper_free, (struct whisper_context * ctx), (ctx))
FORWARD(int, whisper_full,
        (struct whisper_context * ctx, struct whisper_full_params params, const float* samples, int n_samples),
        (ctx, params, samples, n_samples))
FORWARD(struct whisper_full_params, whisper_full_default_params, (enum whisper_sampling_strategy strategy), (strategy))
FORWARD(int64_t, whisper_full_get_segment_t0, (struct whisper_context * ctx, int i_segment), (ctx, i_segment))
FORWARD(int64_t, whisper_full_get_segment_t0_from_state, (struct whisper_state * state, int i_segment),
        (state, i_segment))
FORWARD(int64_t, whisper_full_get_segment_t1, (struct whisper_context * ctx, int i_segment), (ctx, i_segment))
FORWARD(int64_t, whisper_full_get_segment_t1_from_state, (struct whisper_state * state, int i_segment),
        (state, i_segment))
FORWARD(const char*, whisper_full_get_segment_text, (struct whisper_context * ctx, int i_segment), (ctx, i_segment))
FORWARD(const char*, whisper_full_get_segment_text_from_state, (struct whisper_state * state, int i_segment),
        (state, i_segment))
FORWARD(whisper_token_data, whisper_full_get_token_data, (struct whisper_context * ctx, int i_segment, int i_token),
        (ctx, i_segment, i_token))
FORWARD(whisper_token_data, whisper_full_get_token_data_from_state,
        (struct whisper_state * state, int i_segment, int i_token), (state, i_segment, i_token))
FORWARD(whisper_token, whisper_full_get_token_id, (struct whisper_context * ctx, int i_segment, int i_token),
        (ctx, i_segment, i_token))
FORWARD(const char*, whisper_full_get_token_text, (struct whisper_context * ctx, int i_segment, int i_token),
        (ctx, i_segment, i_token))
FORWARD(const char*, whisper_full_get_token_text_from_state,
        (struct whisper_context * ctx, struct whisper_state* state, int i_segment, int i_token),
        (ctx, state, i_segment, i_token))
FORWARD(int, whisper_full_lang_id, (struct whisper_context * ctx), (ctx))
FORWARD(int, whisper_full_n_segments, (struct whisper_context * ctx), (ctx))
FORWARD(int, whisper_full_n_segments_from_state, (struct whisper_state * state), (state))
FORWARD(int, whisper_full_n_tokens, (struct whisper_context * ctx, int i_segment), (ctx, i_segment))
FORWARD(int, whisper_full_n_tokens_from_state, (struct whisper_state * state, int i_segment), (state, i_segment))
FORWARD(struct whisper_context*, whisper_init_from_file_with_params,
        (const char* path_model, struct whisper_context_params params), (path_model, params))
FORWARD(int, whisper_lang_auto_detect, (struct whisper_context * ctx, int offset_ms, int n_threads, float* lang_probs),
        (ctx, offset_ms, n_threads, lang_probs))
FORWARD(int, whisper_lang_max_id, (void), ())
FORWARD(const char*, whisper_lang_str, (int id), (id))
FORWARD(int, whisper_pcm_to_mel, (struct whisper_context * ctx, const float* samples, int n_samples, int n_threads),
        (ctx, samples, n_samples, n_threads))
FORWARD(void, whisper_print_timings, (struct whisper_context * ctx), (ctx))
FORWARD(void, whisper_reset_timings, (struct whisper_context * ctx), (ctx))
FORWARD(whisper_token, whisper_token_beg, (struct whisper_context * ctx), (ctx))
FORWARD(whisper_token, whisper_token_eot, (struct whisper_context * ctx), (ctx))
FORWARD(int, whisper_tokenize,
        (struct whisper_context * ctx, const char* text, whisper_token* tokens, int n_max_tokens),
        (ctx, text, tokens, n_max_tokens))
}
#pragma GCC visibility pop
