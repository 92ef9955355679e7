// SPDX-License-Identifier: GPL-3.0-or-later
// The whole WAV extraction of a 10-minute file (probes, conversion, record
// writes) against a bare ffmpeg command line doing the same conversion,
// measured side by side in one run. Target: ratio at most 1.1.

#include "media/MediaKit.h"
#include "media/WavExtraction.h"

#include "BenchMedia.h"
#include "SideBySide.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QTemporaryDir* g_dir = nullptr;

QString path(const QString& name) {
    return g_dir->filePath(name);
}

void BM_ExtractWavTenMinutes(benchmark::State& state) {
    const QString media = path(QStringLiteral("ten.mp4"));
    SideBySide sides;
    for (auto _ : state) {
        const auto bare = [&] {
            if (!runFFmpeg({"-i", media, "-ar", "16000", "-ac", "1", "-c:a", "pcm_s16le", path("bare.wav")}))
                state.SkipWithError("bare ffmpeg failed");
        };
        const auto own = [&] {
            BenchWavTarget target(media, path(QStringLiteral("project")));
            MediaKit::extractWav(target);
        };
        sides.round(bare, own);
    }
    sides.report(state, "extract");
}
BENCHMARK(BM_ExtractWavTenMinutes)->Iterations(6)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    g_dir = new QTemporaryDir;
    useOwnHome(g_dir->path().toUtf8());
    QCoreApplication app(argc, argv);
    // Made once for the run.
    if (!makeTenMinuteVideo(path(QStringLiteral("ten.mp4"))))
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_dir;
    return 0;
}
