// SPDX-License-Identifier: GPL-3.0-or-later
// The silence segmentation of an hour-long 16 kHz mono WAV (speech-like
// bursts of tone with pauses), against ffmpeg's silencedetect filter over the
// same file, side by side in one run. Target: ratio at most 1. Then its peak
// memory above the start, in a child of its own: one float per 512 frames
// (28 kB for the hour), far below the 115 MB file.
#include "analysis/SilenceSegments.h"

#include "BenchMedia.h"
#include "PeakMemory.h"
#include "SideBySide.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

QTemporaryDir* g_dir = nullptr;

QString wavPath() {
    return g_dir->filePath(QStringLiteral("hour.wav"));
}

void BM_SilenceSegmentsOneHour(benchmark::State& state) {
    SideBySide sides;
    qsizetype segments = 0;
    for (auto _ : state) {
        const auto bare = [&] {
            if (!runFFmpeg({"-i", wavPath(), "-af", "silencedetect=noise=0.005:d=2", "-f", "null", "-"}))
                state.SkipWithError("ffmpeg silencedetect failed");
        };
        const auto own = [&] { segments = detectSilenceSegments(wavPath(), {}, 0.005f, 2.0).size(); };
        sides.round(bare, own);
    }
    sides.report(state, "segments");
    state.counters["segments"] = double(segments);
}
BENCHMARK(BM_SilenceSegmentsOneHour)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SilenceSegmentsPeakMemory(benchmark::State& state) {
    PeakMemory::Measure m;
    for (auto _ : state)
        m = PeakMemory::inChild([] { return qint64(detectSilenceSegments(wavPath(), {}, 0.005f, 2.0).size()); });
    state.counters["peak_kb"] = double(m.peakBytes) / 1024.0;
}
BENCHMARK(BM_SilenceSegmentsPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    g_dir = new QTemporaryDir;
    useOwnHome(g_dir->path().toUtf8());
    QCoreApplication app(argc, argv);
    // Seven seconds of tone, then three of silence, for an hour.
    if (!runFFmpeg({"-f", "lavfi", "-i", "sine=f=440:r=16000:d=3600", "-af",
                    "volume='if(lt(mod(t,10),7),1,0)':eval=frame", "-ac", "1", "-c:a", "pcm_s16le", wavPath()}))
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_dir;
    return 0;
}
