// SPDX-License-Identifier: GPL-3.0-or-later
// Peak memory of loading a 3-hour 16 kHz mono WAV (345 MB, 172.8 million
// samples) as floating-point samples, each loader beside the way it loaded
// before. Target: a loader's peak stays near the four bytes per sample of the
// list it returns ("x_samples" near 1).
//
// Before, MediaKit::decodeWaveFile read the whole file, copied its data chunk
// out and then filled the list, and MAudioKit::readFloatSamples decoded every
// channel into a buffer and copied the first channel out of it: both peaked
// near 1.4 GB ("x_samples" 2) where they now stay near 0.7 GB (1.0).
//
// Each case runs in a child process of its own (PeakMemory.h); the counters
// are the rise of the resident-set high-water mark ("peak_MB") and that rise
// over the returned list's bytes ("x_samples").
#include "PeakMemory.h"

#include "media/MAudioKit.h"
#include "media/MediaKit.h"
#include "media/WavFile.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr qint64 kSamples = qint64(3) * 3600 * 16000;

// A quiet ramp, written in blocks on first use: the file is never whole in
// memory here either.
QString wavPath() {
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("three-hours.wav"));
        WavWriter writer(file, 16000, 1);
        std::vector<int16_t> block(1 << 20);
        for (qint64 done = 0; done < kSamples;) {
            const qint64 count = std::min<qint64>(qint64(block.size()), kSamples - done);
            for (qint64 i = 0; i < count; ++i)
                block[size_t(i)] = int16_t((done + i) % 2000 - 1000);
            writer.append(block.data(), size_t(count));
            done += count;
        }
        writer.finish();
        return file;
    }();
    return path;
}

void run(benchmark::State& state, const std::function<qint64()>& load) {
    wavPath();
    PeakMemory::Measure m;
    for (auto _ : state) {
        m = PeakMemory::inChild(load);
        state.SetIterationTime(double(m.nanoseconds) / 1e9);
    }
    if (m.result < 0)
        state.SkipWithError("the load failed");
    state.counters["samples_M"] = double(m.result) / 1e6;
    state.counters["peak_MB"] = double(m.peakBytes) / 1e6;
    state.counters["x_samples"] = double(m.peakBytes) / (4.0 * double(m.result));
}

// The former WAV loader, kept here as the measure of what changed.
qint64 formerDecodeWaveFile() {
    QFile file(wavPath());
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    const QByteArray data = bytes.mid(44); // the data chunk, copied out
    QList<float> samples;
    samples.reserve(data.size() / 2);
    for (qsizetype i = 0; i + 1 < data.size(); i += 2) {
        const qint16 value = qint16(quint16(quint8(data[i])) | quint16(quint8(data[i + 1])) << 8);
        samples.append(std::clamp(float(value) / 32767.0f, -1.0f, 1.0f));
    }
    return samples.size();
}

// The former first-channel loader: the buffer of every channel, then the
// first channel copied out of it.
qint64 formerReadFloatSamples() {
    const MAudioKit::PCMBuffer buffer = MAudioKit::readPCMBuffer(wavPath());
    QList<float> first;
    first.reserve(buffer.frameLength());
    for (qsizetype i = 0; i < buffer.frameLength(); ++i)
        first.append(buffer.samples[size_t(i * buffer.channels)]);
    return first.size();
}

void BM_DecodeWaveFileBefore(benchmark::State& state) {
    run(state, formerDecodeWaveFile);
}
void BM_DecodeWaveFile(benchmark::State& state) {
    run(state, [] { return qint64(MediaKit::decodeWaveFile(wavPath()).size()); });
}
void BM_ReadFloatSamplesBefore(benchmark::State& state) {
    run(state, formerReadFloatSamples);
}
void BM_ReadFloatSamples(benchmark::State& state) {
    run(state, [] { return qint64(MAudioKit::readFloatSamples(wavPath()).size()); });
}

#define MEMORY_CASE(name) BENCHMARK(name)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond)
MEMORY_CASE(BM_DecodeWaveFileBefore);
MEMORY_CASE(BM_DecodeWaveFile);
MEMORY_CASE(BM_ReadFloatSamplesBefore);
MEMORY_CASE(BM_ReadFloatSamples);

} // namespace

BENCHMARK_MAIN();
