// SPDX-License-Identifier: GPL-3.0-or-later
// A libFuzzer target for the template engine: every input must render or end
// in a placed error (TemplateFuzzCheck.h); anything else aborts with the
// promise it broke, and the sanitizers catch what goes wrong on the way.
#include "TemplateFuzzCheck.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto broken = TemplateFuzz::check(bytes)) {
        std::fprintf(stderr, "%s\n", broken->c_str());
        std::abort();
    }
    return 0;
}
