// SPDX-License-Identifier: GPL-3.0-or-later
// QuickCut's preparation of "audio.wav" (readability check, duration probe,
// conversion under a hidden name, rename) for an hour-long video, against the
// bare ffmpeg command line of the same conversion, side by side in one run.
// Target: ratio at most 1.1.

#include "quickcut/QCWavPreparation.h"

#include "BenchMedia.h"
#include "SideBySide.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

QTemporaryDir* g_dir = nullptr;

QString path(const QString& name) {
    return g_dir->filePath(name);
}

void BM_PrepareQuickCutWavOneHour(benchmark::State& state) {
    const QString media = path(QStringLiteral("hour.mp4"));
    SideBySide sides;
    for (auto _ : state) {
        const auto bare = [&] {
            if (!runFFmpeg({"-hide_banner", "-i", media, "-y", "-ar", "16000", "-ac", "1", "-c:a", "pcm_s16le",
                            path("bare.wav")}))
                state.SkipWithError("bare ffmpeg failed");
        };
        const auto own = [&] {
            QFile::remove(path(QStringLiteral("audio.wav")));
            QCWavPreparation::prepare(media, path(QStringLiteral("audio.wav")), {});
        };
        sides.round(bare, own);
    }
    sides.report(state, "prepare");
}
BENCHMARK(BM_PrepareQuickCutWavOneHour)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    g_dir = new QTemporaryDir;
    useOwnHome(g_dir->path().toUtf8());
    QCoreApplication app(argc, argv);
    // Made once for the run: an hour of a small picture with a stereo AAC track.
    if (!runFFmpeg({"-f", "lavfi", "-i", "testsrc=s=160x120:r=1:d=3600", "-f", "lavfi", "-i",
                    "sine=f=440:r=44100:d=3600", "-ac", "2", "-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac",
                    "-shortest", path(QStringLiteral("hour.mp4"))}))
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_dir;
    return 0;
}
