// SPDX-License-Identifier: GPL-3.0-or-later
// The libcurl functions the mail client calls, each forwarding to the library
// opened the first time a mail is sent. libcurl brings two dozen libraries of
// its own (TLS, SSH, LDAP, IDN, compression), which every launch would
// otherwise load for a feature most sessions never use. A missing library
// makes curl_easy_init answer null, which the mail client reports as a client
// that could not start.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include "platform/dynlib/LazyLibrary.h"

#include <cstdarg>

namespace {

LazyLibrary& curlLibrary() {
    static LazyLibrary library({QStringLiteral("libcurl.so.4")});
    return library;
}

} // namespace

#define CURL_FORWARD(R, name, params, args) QUILLON_LAZY_FORWARD(curlLibrary(), CURLE_FAILED_INIT, R, name, params, args)

extern "C" {
CURL_FORWARD(CURLcode, curl_global_init, (long flags), (flags))
CURL_FORWARD(CURL*, curl_easy_init, (void), ())
CURL_FORWARD(void, curl_easy_cleanup, (CURL * curl), (curl))
CURL_FORWARD(CURLcode, curl_easy_perform, (CURL * curl), (curl))
CURL_FORWARD(const char*, curl_easy_strerror, (CURLcode code), (code))
CURL_FORWARD(curl_slist*, curl_slist_append, (curl_slist * list, const char* line), (list, line))
CURL_FORWARD(void, curl_slist_free_all, (curl_slist * list), (list))
CURL_FORWARD(curl_mime*, curl_mime_init, (CURL * curl), (curl))
CURL_FORWARD(void, curl_mime_free, (curl_mime * mime), (mime))
CURL_FORWARD(curl_mimepart*, curl_mime_addpart, (curl_mime * mime), (mime))
CURL_FORWARD(CURLcode, curl_mime_data, (curl_mimepart * part, const char* data, size_t size), (part, data, size))
CURL_FORWARD(CURLcode, curl_mime_type, (curl_mimepart * part, const char* type), (part, type))
CURL_FORWARD(CURLcode, curl_mime_encoder, (curl_mimepart * part, const char* encoding), (part, encoding))
CURL_FORWARD(CURLcode, curl_mime_filedata, (curl_mimepart * part, const char* path), (part, path))
CURL_FORWARD(CURLcode, curl_mime_filename, (curl_mimepart * part, const char* name), (part, name))

// One value follows the option; its type is the option's range, as libcurl
// itself reads it.
CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...) {
    using Setopt = CURLcode (*)(CURL*, CURLoption, ...);
    static const auto real = reinterpret_cast<Setopt>(curlLibrary().resolve("curl_easy_setopt"));
    if (!real)
        return CURLE_FAILED_INIT;
    va_list values;
    va_start(values, option);
    CURLcode code;
    if (option < CURLOPTTYPE_OBJECTPOINT)
        code = real(curl, option, va_arg(values, long));
    else if (option >= CURLOPTTYPE_OFF_T && option < CURLOPTTYPE_BLOB)
        code = real(curl, option, va_arg(values, curl_off_t));
    else
        code = real(curl, option, va_arg(values, void*)); // pointers, functions and blobs
    va_end(values);
    return code;
}
}
