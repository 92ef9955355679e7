// SPDX-License-Identifier: GPL-3.0-or-later
// A libFuzzer target for the subtitle format QUILLON_FUZZ_EXTENSION names:
// every input must end in the format's own error or in a document that keeps
// the format's promises (SubtitleFuzzCheck.h); anything else aborts with the
// promise it broke, and the sanitizers catch what goes wrong on the way.
#include "SubtitleFuzzCheck.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto broken = SubtitleFuzz::check(QStringLiteral(QUILLON_FUZZ_EXTENSION), bytes)) {
        std::fprintf(stderr, "%s\n", broken->c_str());
        std::abort();
    }
    return 0;
}
