// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing a large SRT file: 50,000 cues of two non-ASCII text
// lines, about 5 MB. Target: decode and encode together under 0.1 s.
#include "SrtSample.h"

#include "subtitles/SubtitlesCoder.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SrtDecodeAndEncode(benchmark::State& state) {
    const QByteArray bytes = largeSrtText().toUtf8();
    const Subtitles::Coder::SRT coder;
    for (auto _ : state) {
        const Subtitles document = coder.decode(bytes, TextEncoding::utf8);
        const QByteArray written = coder.encode(document, TextEncoding::utf8);
        benchmark::DoNotOptimize(written.size());
    }
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_SrtDecodeAndEncode)->Unit(benchmark::kMillisecond);

void BM_SrtDecode(benchmark::State& state) {
    const QByteArray bytes = largeSrtText().toUtf8();
    const Subtitles::Coder::SRT coder;
    for (auto _ : state)
        benchmark::DoNotOptimize(coder.decode(bytes, TextEncoding::utf8).cues.size());
    state.SetBytesProcessed(qint64(state.iterations()) * bytes.size());
}
BENCHMARK(BM_SrtDecode)->Unit(benchmark::kMillisecond);

// The text already in memory: the reader's own walk, without the UTF-8 step.
void BM_SrtDecodeText(benchmark::State& state) {
    const QString text = largeSrtText();
    const Subtitles::Coder::SRT coder;
    for (auto _ : state)
        benchmark::DoNotOptimize(coder.decode(text).cues.size());
}
BENCHMARK(BM_SrtDecodeText)->Unit(benchmark::kMillisecond);

// Files as they come from elsewhere: CR LF line ends, a byte-order mark,
// position coordinates after the time range and spaces around the text.
void BM_SrtDecodeWildText(benchmark::State& state) {
    QString text = largeSrtText();
    text.replace(QStringLiteral(",000\n"), QStringLiteral(",000 X1:10 X2:20\n"));
    text.replace(u'\n', QStringLiteral("  \r\n"));
    text.prepend(QChar(0xFEFF));
    const Subtitles::Coder::SRT coder;
    for (auto _ : state)
        benchmark::DoNotOptimize(coder.decode(text).cues.size());
}
BENCHMARK(BM_SrtDecodeWildText)->Unit(benchmark::kMillisecond);

void BM_SrtEncode(benchmark::State& state) {
    const Subtitles document = Subtitles::Coder::SRT().decode(largeSrtText());
    const Subtitles::Coder::SRT coder;
    for (auto _ : state)
        benchmark::DoNotOptimize(coder.encode(document, TextEncoding::utf8).size());
}
BENCHMARK(BM_SrtEncode)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
