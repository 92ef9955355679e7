// SPDX-License-Identifier: GPL-3.0-or-later
// The libzip functions the Word document writer calls, each forwarding to the
// library opened the first time a document is written. libzip brings libbz2
// and OpenSSL's libcrypto with it, whose thousands of symbol bindings every
// launch would otherwise pay for a rare export. A missing library makes
// zip_source_buffer_create answer null, which the writer reports as a
// document it could not write. The forwarders are hidden from the dynamic
// symbol table, so that where libzip is linked too (a test reading the
// archives back) its own calls never land here.
#include "platform/dynlib/LazyLibrary.h"

#pragma GCC visibility push(hidden)
#define ZIP_EXTERN
#include <zip.h>

namespace {

LazyLibrary& zipLibrary() {
    static LazyLibrary library({QStringLiteral("libzip.so.4")});
    return library;
}

} // namespace

#define ZIP_FORWARD(R, name, params, args) QUILLON_LAZY_FORWARD(zipLibrary(), -1, R, name, params, args)

extern "C" {
ZIP_FORWARD(void, zip_error_init, (zip_error_t * error), (error))
ZIP_FORWARD(const char*, zip_error_strerror, (zip_error_t * error), (error))
ZIP_FORWARD(int, zip_error_code_zip, (const zip_error_t* error), (error))
ZIP_FORWARD(int, zip_error_code_system, (const zip_error_t* error), (error))
ZIP_FORWARD(int, zip_error_system_type, (const zip_error_t* error), (error))
ZIP_FORWARD(zip_error_t*, zip_get_error, (zip_t * archive), (archive))
ZIP_FORWARD(zip_source_t*, zip_source_buffer_create,
            (const void* data, zip_uint64_t size, int freep, zip_error_t* error), (data, size, freep, error))
ZIP_FORWARD(zip_t*, zip_open_from_source, (zip_source_t * source, int flags, zip_error_t* error),
            (source, flags, error))
ZIP_FORWARD(zip_source_t*, zip_source_buffer, (zip_t * archive, const void* data, zip_uint64_t size, int freep),
            (archive, data, size, freep))
ZIP_FORWARD(zip_int64_t, zip_file_add, (zip_t * archive, const char* name, zip_source_t* source, zip_flags_t flags),
            (archive, name, source, flags))
ZIP_FORWARD(const char*, zip_strerror, (zip_t * archive), (archive))
ZIP_FORWARD(void, zip_discard, (zip_t * archive), (archive))
ZIP_FORWARD(int, zip_close, (zip_t * archive), (archive))
ZIP_FORWARD(void, zip_source_keep, (zip_source_t * source), (source))
ZIP_FORWARD(void, zip_source_free, (zip_source_t * source), (source))
ZIP_FORWARD(int, zip_source_open, (zip_source_t * source), (source))
ZIP_FORWARD(int, zip_source_seek, (zip_source_t * source, zip_int64_t offset, int whence), (source, offset, whence))
ZIP_FORWARD(zip_int64_t, zip_source_tell, (zip_source_t * source), (source))
ZIP_FORWARD(zip_int64_t, zip_source_read, (zip_source_t * source, void* data, zip_uint64_t size), (source, data, size))
ZIP_FORWARD(int, zip_source_close, (zip_source_t * source), (source))
}
#pragma GCC visibility pop
