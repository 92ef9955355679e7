// SPDX-License-Identifier: GPL-3.0-or-later
// The libav functions of the screen capture and its video writer (the X11
// grabber of libavdevice, the picture scaler of libswscale and a few of the
// common libraries), each forwarding to the library opened on first use, as
// the media code's own forwards do.
#include "recording/ScreenLibraries.h"
#include "media/LibavLibraries.h"
#include "platform/dynlib/LazyLibrary.h"

#pragma GCC visibility push(hidden)
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavdevice/avdevice.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libswscale/swscale.h>
}

#define QUILLON_SONAME(name, major) QStringLiteral("lib" name ".so." AV_STRINGIFY(major))

namespace {

LazyLibrary& screenLibraries() {
    static LazyLibrary library(
        {QUILLON_SONAME("avdevice", LIBAVDEVICE_VERSION_MAJOR), QUILLON_SONAME("swscale", LIBSWSCALE_VERSION_MAJOR)});
    return library;
}

} // namespace

QString screenLibrariesError() {
    return screenLibraries().errorString();
}

#define SCREENLIB(R, name, params, args) QUILLON_LAZY_FORWARD(screenLibraries(), AVERROR(ENOSYS), R, name, params, args)
#define LIBAV(R, name, params, args) QUILLON_LAZY_FORWARD(libavLibraries(), AVERROR(ENOSYS), R, name, params, args)

extern "C" {
// libavdevice
SCREENLIB(void, avdevice_register_all, (void), ())

// libswscale
SCREENLIB(struct SwsContext*, sws_getContext,
          (int srcW, int srcH, enum AVPixelFormat srcFormat, int dstW, int dstH, enum AVPixelFormat dstFormat,
           int flags, SwsFilter* srcFilter, SwsFilter* dstFilter, const double* param),
          (srcW, srcH, srcFormat, dstW, dstH, dstFormat, flags, srcFilter, dstFilter, param))
SCREENLIB(int, sws_scale,
          (struct SwsContext * context, const uint8_t* const srcSlice[], const int srcStride[], int srcSliceY,
           int srcSliceH, uint8_t* const dst[], const int dstStride[]),
          (context, srcSlice, srcStride, srcSliceY, srcSliceH, dst, dstStride))
SCREENLIB(void, sws_freeContext, (struct SwsContext * context), (context))

// libavutil, libavcodec, libavformat (beyond the media code's own)
LIBAV(int, av_dict_set_int, (AVDictionary * *dictionary, const char* key, int64_t value, int flags),
      (dictionary, key, value, flags))
LIBAV(const AVInputFormat*, av_find_input_format, (const char* name), (name))
// The recording writers' once-a-second flush.
LIBAV(void, avio_flush, (AVIOContext * context), (context))
}
#pragma GCC visibility pop
