// SPDX-License-Identifier: GPL-3.0-or-later
// Peak memory of the subtitle readers on large and pathological input: a
// million tiny SUB cues, one cue followed by 16 MB of line breaks, JSON nested
// ten million levels deep, and ordinary large files for comparison. Target:
// a reader's peak stays within a small multiple of its input, beyond the
// document it returns.
//
// Each case decodes in a child process of its own, so that what one case
// leaves in the allocator does not hide the next case's peak. The child resets
// its resident-set high-water mark, decodes, and reports how far the mark rose
// above where it started; the counters are that rise ("peak_MB") and its ratio
// to the input's bytes ("x_input").
//
// Measured (RelWithDebInfo, a loaded 15-core machine): the million tiny SUB
// cues (17.8 MB) rose 169 MB, 9.5 times the input, where reading the whole
// text as UTF-16 and growing the cue list by copies took 253 MB. Their list
// alone is 168 MB (168 bytes a cue); with a text of its own for every cue
// (the distinct case) the document is about 200 MB, and the rise 201 MB.
#include "PeakMemory.h"

#include "subtitles/SubtitlesCoder.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

void run(benchmark::State& state, const QByteArray& input, const QString& extension) {
    PeakMemory::Measure m;
    for (auto _ : state) {
        m = PeakMemory::inChild(
            [&] { return qint64(Subtitles::Coder::fromData(input, extension, TextEncoding::utf8).cues.size()); });
        state.SetIterationTime(double(m.nanoseconds) / 1e9);
    }
    state.counters["input_MB"] = double(input.size()) / 1e6;
    state.counters["peak_MB"] = double(m.peakBytes) / 1e6;
    state.counters["x_input"] = double(m.peakBytes) / double(input.size());
    state.counters["cues"] = double(m.result); // -1 when the reader refused the input
}

// A million cues of one letter; with distinct, each cue's letters differ from
// the cue's before, so no two neighbours can share their text.
QByteArray tinySubCues(bool distinct = false) {
    QByteArray text;
    for (int i = 0; i < 1000000; ++i)
        text += '{' + QByteArray::number(i) + "}{" + QByteArray::number(i + 1) + "}a" +
                (distinct ? QByteArray(1, char('a' + i % 26)) : QByteArray()) + '\n';
    return text;
}

QByteArray oneCueThenLineBreaks(const QByteArray& cue) {
    return cue + QByteArray(16 * 1024 * 1024, '\n');
}

QByteArray jsonCues(int count) {
    const auto time = [](qint64 ms) {
        return QByteArray(R"({"hour":0,"minute":0,"second":)") + QByteArray::number(ms / 1000 % 60) +
               R"(,"millisecond":)" + QByteArray::number(ms % 1000) + R"(,"timeInSeconds":)" +
               QByteArray::number(double(ms) / 1000.0) + R"(,"timeInMillisecond":)" + QByteArray::number(ms) + '}';
    };
    QByteArray text = R"({"cues":[)";
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += ',';
        text += R"({"position":)" + QByteArray::number(i + 1) + R"(,"startTime":)" + time(i * 1000) + R"(,"endTime":)" +
                time(i * 1000 + 500) + R"(,"text":"Hello world"})";
    }
    return text + "]}";
}

QByteArray srtCues(int count) {
    QByteArray text;
    for (int i = 0; i < count; ++i) {
        const Subtitles::Time start = Subtitles::Time::fromMilliseconds(qint64(i) * 3000);
        const Subtitles::Time end = Subtitles::Time::fromMilliseconds(qint64(i) * 3000 + 2500);
        text +=
            QByteArray::number(i + 1) + '\n' +
            QString::asprintf("%02llu:%02llu:%02llu,%03llu --> %02llu:%02llu:%02llu,%03llu\n", start.hour, start.minute,
                              start.second, start.millisecond, end.hour, end.minute, end.second, end.millisecond)
                .toLatin1() +
            "Zwölf Boxkämpfer jagen\nViktor quer über den Sylter Deich\n\n";
    }
    return text;
}

void BM_SubMillionTinyCues(benchmark::State& state) {
    run(state, tinySubCues(), QStringLiteral("sub"));
}
void BM_SubMillionDistinctTinyCues(benchmark::State& state) {
    run(state, tinySubCues(true), QStringLiteral("sub"));
}
void BM_SrtLineBreaks(benchmark::State& state) {
    run(state, oneCueThenLineBreaks("1\n00:00:01,000 --> 00:00:02,000\nHi\n"), QStringLiteral("srt"));
}
void BM_VttLineBreaks(benchmark::State& state) {
    run(state, oneCueThenLineBreaks("WEBVTT\n\n00:00:01.000 --> 00:00:02.000\nHi\n"), QStringLiteral("vtt"));
}
void BM_SbvLineBreaks(benchmark::State& state) {
    run(state, oneCueThenLineBreaks("0:00:01.000,0:00:02.000\nHi\n"), QStringLiteral("sbv"));
}
void BM_SubLineBreaks(benchmark::State& state) {
    run(state, oneCueThenLineBreaks("{0}{25}Hi\n"), QStringLiteral("sub"));
}
void BM_JsonDeepNesting(benchmark::State& state) {
    run(state, QByteArray(10 * 1024 * 1024, '['), QStringLiteral("json-subtitles"));
}
void BM_JsonCues(benchmark::State& state) {
    run(state, jsonCues(50000), QStringLiteral("json-subtitles"));
}
void BM_SrtCues(benchmark::State& state) {
    run(state, srtCues(100000), QStringLiteral("srt"));
}

#define MEMORY_CASE(name) BENCHMARK(name)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond)
MEMORY_CASE(BM_SubMillionTinyCues);
MEMORY_CASE(BM_SubMillionDistinctTinyCues);
MEMORY_CASE(BM_SrtLineBreaks);
MEMORY_CASE(BM_VttLineBreaks);
MEMORY_CASE(BM_SbvLineBreaks);
MEMORY_CASE(BM_SubLineBreaks);
MEMORY_CASE(BM_JsonDeepNesting);
MEMORY_CASE(BM_JsonCues);
MEMORY_CASE(BM_SrtCues);

} // namespace

BENCHMARK_MAIN();
