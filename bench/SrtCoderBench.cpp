// Parsing and writing a large SRT file: 50,000 cues of two non-ASCII text
// lines, about 5 MB. Target: decode and encode together under 0.1 s.
#include "subtitles/SubtitlesCoder.h"

#include <benchmark/benchmark.h>

namespace {

QByteArray largeSrt() {
    QString text;
    const QString first = QStringLiteral("Zwölf Boxkämpfer jagen, 你好");
    const QString second = QStringLiteral("Съешь ещё булок — ça va");
    for (qint64 i = 0; i < 50000; ++i) {
        const auto start = Subtitles::Time::fromMilliseconds(i * 3001);
        const auto end = Subtitles::Time::fromMilliseconds(i * 3001 + 2500);
        text +=
            QString::number(i + 1) + u'\n' +
            QString::asprintf("%02llu:%02llu:%02llu,%03llu --> %02llu:%02llu:%02llu,%03llu\n", start.hour, start.minute,
                              start.second, start.millisecond, end.hour, end.minute, end.second, end.millisecond) +
            first + u'\n' + second + QStringLiteral("\n\n");
    }
    return text.toUtf8();
}

void BM_SrtDecodeAndEncode(benchmark::State& state) {
    const QByteArray bytes = largeSrt();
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
    const QByteArray bytes = largeSrt();
    const Subtitles::Coder::SRT coder;
    for (auto _ : state)
        benchmark::DoNotOptimize(coder.decode(bytes, TextEncoding::utf8).cues.size());
}
BENCHMARK(BM_SrtDecode)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
