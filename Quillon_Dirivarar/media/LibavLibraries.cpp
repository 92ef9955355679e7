// SPDX-License-Identifier: GPL-3.0-or-later
// The libav functions the media code calls, each forwarding to the library
// opened on first use. They are hidden from the dynamic symbol table, so the
// libraries' own calls between each other never land here.
#include "media/LibavLibraries.h"

#include "platform/dynlib/LazyLibrary.h"

#pragma GCC visibility push(hidden)
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavcodec/bsf.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/dict.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libavutil/mathematics.h>
#include <libavutil/mem.h>
#include <libavutil/pixdesc.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
}

// Lets the media code call libav by its ordinary names while the real functions are looked up in
// shared libraries at run time. A call such as av_read_frame binds to the function of that name
// defined below, which passes its arguments on through the one LazyLibrary object that
// libavLibraries() holds. The file names are built from the headers' version numbers, so the
// libraries asked for are of the major versions the code was compiled against. The table at the
// end is grouped by library, one entry for each function.
#define QUILLON_SONAME(name, major) QStringLiteral("lib" name ".so." AV_STRINGIFY(major))

// The one object behind the forwarding functions, also open to other code through the header.
// Being a static inside the function, it is made at the first call, whichever thread makes it,
// since C++ lets one thread construct it while others wait. That also lets a libav call made while
// other global objects are still being constructed find it ready, which a global object in this
// file could not promise. It is destroyed at program exit, so the destructor of a global object
// that may outlive it must not call libav.
LazyLibrary& libavLibraries() {
    // AV_STRINGIFY expands the version macro before quoting it, so a LIBAVUTIL_VERSION_MAJOR of 57
    // gives "libavutil.so.57"; a plain # would quote the macro's name instead. The major number
    // has to match the headers because the media code reads and writes fields of structs such as
    // AVFrame and AVPacket directly, and their layout may change between major versions. The minor
    // version is left out, as libav keeps its interface compatible within a major one. A function
    // from a further libav library, libswscale for instance, needs that library's name in this
    // list and its header among the includes.
    static LazyLibrary library({QUILLON_SONAME("avutil", LIBAVUTIL_VERSION_MAJOR),
                                QUILLON_SONAME("avcodec", LIBAVCODEC_VERSION_MAJOR),
                                QUILLON_SONAME("avformat", LIBAVFORMAT_VERSION_MAJOR),
                                QUILLON_SONAME("swresample", LIBSWRESAMPLE_VERSION_MAJOR)});
    // A reference, not a copy, so that the forwarding functions and outside callers work on the
    // same set of libraries.
    return library;
}

// Defines one forwarding function: return type, name, parameters with their types, then the bare
// argument names. Both lists keep their own parentheses so that their commas do not split them
// into further macro arguments; a function without parameters is written (void), (). The entries
// stand inside extern "C" with the headers included, so a signature that differs from libav's
// declaration does not compile. The order of the argument names has no such check: width and
// height of one type, swapped, would compile and pass wrong values. A function with variable
// arguments, such as av_log, cannot be written this way, since its arguments have no names to pass
// on.
#define LIBAV(R, name, params, args) QUILLON_LAZY_FORWARD(libavLibraries(), AVERROR(ENOSYS), R, name, params, args)

extern "C" {
// libavutil
LIBAV(int, av_channel_layout_copy, (AVChannelLayout * dst, const AVChannelLayout* src), (dst, src))
LIBAV(void, av_channel_layout_default, (AVChannelLayout * layout, int channels), (layout, channels))
LIBAV(int, av_channel_layout_describe, (const AVChannelLayout* layout, char* buffer, size_t size),
      (layout, buffer, size))
LIBAV(int, av_channel_layout_from_string, (AVChannelLayout * layout, const char* text), (layout, text))
LIBAV(int, av_channel_layout_index_from_channel, (const AVChannelLayout* layout, enum AVChannel channel),
      (layout, channel))
LIBAV(void, av_channel_layout_uninit, (AVChannelLayout * layout), (layout))
LIBAV(int, av_dict_copy, (AVDictionary * *target, const AVDictionary* source, int flags), (target, source, flags))
LIBAV(void, av_dict_free, (AVDictionary * *dictionary), (dictionary))
LIBAV(int, av_compare_ts, (int64_t a, AVRational aBase, int64_t b, AVRational bBase), (a, aBase, b, bBase))
LIBAV(void, av_dynarray_add, (void* array, int* count, void* element), (array, count, element))
LIBAV(void*, av_mallocz, (size_t size), (size))
LIBAV(int, av_dict_set, (AVDictionary * *dictionary, const char* key, const char* value, int flags),
      (dictionary, key, value, flags))
LIBAV(AVDictionaryEntry*, av_dict_get,
      (const AVDictionary* dictionary, const char* key, const AVDictionaryEntry* previous, int flags),
      (dictionary, key, previous, flags))
LIBAV(const char*, av_color_primaries_name, (enum AVColorPrimaries primaries), (primaries))
LIBAV(const char*, av_color_range_name, (enum AVColorRange range), (range))
LIBAV(const char*, av_color_space_name, (enum AVColorSpace space), (space))
LIBAV(const char*, av_color_transfer_name, (enum AVColorTransferCharacteristic transfer), (transfer))
LIBAV(AVFrame*, av_frame_alloc, (void), ())
LIBAV(void, av_frame_free, (AVFrame * *frame), (frame))
LIBAV(int, av_frame_get_buffer, (AVFrame * frame, int align), (frame, align))
LIBAV(int, av_frame_make_writable, (AVFrame * frame), (frame))
LIBAV(void, av_frame_unref, (AVFrame * frame), (frame))
LIBAV(enum AVPixelFormat, av_get_pix_fmt, (const char* name), (name))
LIBAV(const char*, av_get_pix_fmt_name, (enum AVPixelFormat format), (format))
LIBAV(const char*, av_get_media_type_string, (enum AVMediaType type), (type))
LIBAV(void, av_log_set_level, (int level), (level))
LIBAV(int64_t, av_rescale_q, (int64_t a, AVRational b, AVRational c), (a, b, c))
LIBAV(int64_t, av_rescale_rnd, (int64_t a, int64_t b, int64_t c, enum AVRounding rounding), (a, b, c, rounding))
LIBAV(int, av_sample_fmt_is_planar, (enum AVSampleFormat format), (format))
LIBAV(int, av_samples_fill_arrays,
      (uint8_t * *data, int* linesize, const uint8_t* buffer, int channels, int samples, enum AVSampleFormat format,
       int align),
      (data, linesize, buffer, channels, samples, format, align))
LIBAV(int, av_samples_get_buffer_size,
      (int* linesize, int channels, int samples, enum AVSampleFormat format, int align),
      (linesize, channels, samples, format, align))
LIBAV(int, av_strerror, (int code, char* buffer, size_t size), (code, buffer, size))

// libavcodec
LIBAV(int, av_bsf_alloc, (const AVBitStreamFilter* filter, AVBSFContext** context), (filter, context))
LIBAV(void, av_bsf_free, (AVBSFContext * *context), (context))
LIBAV(const AVBitStreamFilter*, av_bsf_get_by_name, (const char* name), (name))
LIBAV(int, av_bsf_init, (AVBSFContext * context), (context))
LIBAV(int, av_bsf_receive_packet, (AVBSFContext * context, AVPacket* packet), (context, packet))
LIBAV(int, av_bsf_send_packet, (AVBSFContext * context, AVPacket* packet), (context, packet))
LIBAV(AVCodecContext*, avcodec_alloc_context3, (const AVCodec* codec), (codec))
LIBAV(const AVCodecDescriptor*, avcodec_descriptor_get, (enum AVCodecID id), (id))
LIBAV(const AVCodec*, avcodec_find_decoder, (enum AVCodecID id), (id))
LIBAV(const AVCodec*, avcodec_find_encoder, (enum AVCodecID id), (id))
LIBAV(const AVCodec*, avcodec_find_encoder_by_name, (const char* name), (name))
LIBAV(const char*, avcodec_get_name, (enum AVCodecID id), (id))
LIBAV(void, avcodec_free_context, (AVCodecContext * *context), (context))
LIBAV(int, avcodec_open2, (AVCodecContext * context, const AVCodec* codec, AVDictionary** options),
      (context, codec, options))
LIBAV(int, avcodec_parameters_copy, (AVCodecParameters * target, const AVCodecParameters* source), (target, source))
LIBAV(int, avcodec_parameters_from_context, (AVCodecParameters * parameters, const AVCodecContext* context),
      (parameters, context))
LIBAV(int, avcodec_parameters_to_context, (AVCodecContext * context, const AVCodecParameters* parameters),
      (context, parameters))
LIBAV(int, avcodec_receive_frame, (AVCodecContext * context, AVFrame* frame), (context, frame))
LIBAV(int, avcodec_receive_packet, (AVCodecContext * context, AVPacket* packet), (context, packet))
LIBAV(int, avcodec_send_frame, (AVCodecContext * context, const AVFrame* frame), (context, frame))
LIBAV(int, avcodec_send_packet, (AVCodecContext * context, const AVPacket* packet), (context, packet))
LIBAV(int, av_grow_packet, (AVPacket * packet, int size), (packet, size))
LIBAV(AVPacket*, av_packet_alloc, (void), ())
LIBAV(void, av_packet_free, (AVPacket * *packet), (packet))
LIBAV(void, av_packet_rescale_ts, (AVPacket * packet, AVRational from, AVRational to), (packet, from, to))
LIBAV(void, av_packet_unref, (AVPacket * packet), (packet))

// libavformat
LIBAV(enum AVCodecID, av_codec_get_id, (const struct AVCodecTag* const* tags, unsigned int tag), (tags, tag))
LIBAV(int, av_find_best_stream,
      (AVFormatContext * context, enum AVMediaType type, int wanted, int related, const AVCodec** decoder, int flags),
      (context, type, wanted, related, decoder, flags))
LIBAV(const AVOutputFormat*, av_guess_format, (const char* shortName, const char* fileName, const char* mimeType),
      (shortName, fileName, mimeType))
LIBAV(int, av_interleaved_write_frame, (AVFormatContext * context, AVPacket* packet), (context, packet))
LIBAV(int, av_read_frame, (AVFormatContext * context, AVPacket* packet), (context, packet))
LIBAV(uint8_t*, av_stream_get_side_data, (const AVStream* stream, enum AVPacketSideDataType type, size_t* size),
      (stream, type, size))
LIBAV(int, av_seek_frame, (AVFormatContext * context, int stream, int64_t timestamp, int flags),
      (context, stream, timestamp, flags))
LIBAV(int, avformat_seek_file,
      (AVFormatContext * context, int stream, int64_t least, int64_t timestamp, int64_t most, int flags),
      (context, stream, least, timestamp, most, flags))
LIBAV(int, av_write_trailer, (AVFormatContext * context), (context))
LIBAV(AVFormatContext*, avformat_alloc_context, (void), ())
LIBAV(int, avformat_alloc_output_context2,
      (AVFormatContext * *context, const AVOutputFormat* format, const char* formatName, const char* fileName),
      (context, format, formatName, fileName))
LIBAV(void, avformat_close_input, (AVFormatContext * *context), (context))
LIBAV(void, avformat_free_context, (AVFormatContext * context), (context))
LIBAV(AVStream*, avformat_new_stream, (AVFormatContext * context, const AVCodec* codec), (context, codec))
LIBAV(int, avformat_write_header, (AVFormatContext * context, AVDictionary** options), (context, options))
LIBAV(int, avio_closep, (AVIOContext * *context), (context))
LIBAV(int, avio_open, (AVIOContext * *context, const char* url, int flags), (context, url, flags))
LIBAV(int, avformat_find_stream_info, (AVFormatContext * context, AVDictionary** options), (context, options))
LIBAV(int, avformat_open_input,
      (AVFormatContext * *context, const char* url, const AVInputFormat* format, AVDictionary** options),
      (context, url, format, options))

// libswresample
LIBAV(int, swr_alloc_set_opts2,
      (SwrContext * *context, AVChannelLayout* outLayout, enum AVSampleFormat outFormat, int outRate,
       AVChannelLayout* inLayout, enum AVSampleFormat inFormat, int inRate, int logOffset, void* logContext),
      (context, outLayout, outFormat, outRate, inLayout, inFormat, inRate, logOffset, logContext))
LIBAV(int, swr_convert, (SwrContext * context, uint8_t** out, int outCount, const uint8_t** in, int inCount),
      (context, out, outCount, in, inCount))
LIBAV(void, swr_free, (SwrContext * *context), (context))
LIBAV(int64_t, swr_get_delay, (SwrContext * context, int64_t base), (context, base))
LIBAV(int, swr_init, (SwrContext * context), (context))
LIBAV(int, swr_set_matrix, (SwrContext * context, const double* matrix, int stride), (context, matrix, stride))
}
#pragma GCC visibility pop
