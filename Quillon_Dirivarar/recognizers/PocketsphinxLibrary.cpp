// SPDX-License-Identifier: GPL-3.0-or-later
// The pocketsphinx and sphinxbase functions the system recognizer calls, each
// forwarding to the libraries opened the first time a decoder is made rather
// than at every launch. A missing library makes cmd_ln_init answer null,
// which the decoder already reports as a model it cannot load.
#include "platform/dynlib/LazyLibrary.h"

#include <pocketsphinx.h>
#include <sphinxbase/cmn.h>
#include <sphinxbase/err.h>

#include <array>
#include <cstdarg>

namespace {

LazyLibrary& sphinxLibrary() {
    static LazyLibrary library({QStringLiteral("libsphinxbase.so.3"), QStringLiteral("libpocketsphinx.so.3")});
    return library;
}

} // namespace

#define SPHINX(R, name, params, args) QUILLON_LAZY_FORWARD(sphinxLibrary(), -1, R, name, params, args)

extern "C" {
SPHINX(void, err_set_logfp, (FILE * stream), (stream))
SPHINX(int, cmd_ln_free_r, (cmd_ln_t * config), (config))
SPHINX(arg_t const*, ps_args, (void), ())
SPHINX(ps_decoder_t*, ps_init, (cmd_ln_t * config), (config))
SPHINX(int, ps_free, (ps_decoder_t * ps), (ps))
SPHINX(int, ps_set_jsgf_string, (ps_decoder_t * ps, const char* name, const char* jsgf), (ps, name, jsgf))
SPHINX(int, ps_set_search, (ps_decoder_t * ps, const char* name), (ps, name))
SPHINX(int, ps_start_utt, (ps_decoder_t * ps), (ps))
SPHINX(int, ps_process_raw, (ps_decoder_t * ps, int16 const* data, size_t n_samples, int no_search, int full_utt),
       (ps, data, n_samples, no_search, full_utt))
SPHINX(int, ps_end_utt, (ps_decoder_t * ps), (ps))
SPHINX(ps_seg_t*, ps_seg_iter, (ps_decoder_t * ps), (ps))
SPHINX(ps_seg_t*, ps_seg_next, (ps_seg_t * seg), (seg))
SPHINX(char const*, ps_seg_word, (ps_seg_t * seg), (seg))
SPHINX(void, ps_seg_frames, (ps_seg_t * seg, int* out_sf, int* out_ef), (seg, out_sf, out_ef))
SPHINX(char const*, ps_get_hyp, (ps_decoder_t * ps, int32* out_best_score), (ps, out_best_score))
SPHINX(uint8, ps_get_in_speech, (ps_decoder_t * ps), (ps))
SPHINX(feat_t*, ps_get_feat, (ps_decoder_t * ps), (ps))
SPHINX(fe_t*, ps_get_fe, (ps_decoder_t * ps), (ps))
SPHINX(int, ps_process_cep, (ps_decoder_t * ps, mfcc_t** data, int n_frames, int no_search, int full_utt),
       (ps, data, n_frames, no_search, full_utt))
SPHINX(int, fe_start_utt, (fe_t * fe), (fe))
SPHINX(int, fe_get_output_size, (fe_t * fe), (fe))
SPHINX(int, fe_process_frames,
       (fe_t * fe, int16 const** inout_spch, size_t* inout_nsamps, mfcc_t** buf_cep, int32* inout_nframes,
        int32* out_frameidx),
       (fe, inout_spch, inout_nsamps, buf_cep, inout_nframes, out_frameidx))
SPHINX(int, fe_end_utt, (fe_t * fe, mfcc_t* out_cepvector, int32* out_nframes), (fe, out_cepvector, out_nframes))
SPHINX(void, cmn, (cmn_t * state, mfcc_t** mfc, int32 varnorm, int32 n_frame), (state, mfc, varnorm, n_frame))

// The arguments are name and value strings ending with a null pointer; the
// library reads them up to that pointer, so they are handed on with nulls
// after them. More than the decoder ever passes is refused.
cmd_ln_t* cmd_ln_init(cmd_ln_t* inout_cmdln, arg_t const* defn, int32 strict, ...) {
    using Init = cmd_ln_t* (*)(cmd_ln_t*, arg_t const*, int32, ...);
    static const auto real = reinterpret_cast<Init>(sphinxLibrary().resolve("cmd_ln_init"));
    if (!real)
        return nullptr;
    std::array<const char*, 16> a{};
    va_list strings;
    va_start(strings, strict);
    size_t count = 0;
    for (const char* s = va_arg(strings, const char*); s; s = va_arg(strings, const char*)) {
        if (count == a.size()) {
            va_end(strings);
            return nullptr;
        }
        a[count++] = s;
    }
    va_end(strings);
    return real(inout_cmdln, defn, strict, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11],
                a[12], a[13], a[14], a[15], static_cast<const char*>(nullptr));
}
}
