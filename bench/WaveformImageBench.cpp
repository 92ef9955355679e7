// SPDX-License-Identifier: GPL-3.0-or-later
// The waveform image's analysis on a generated hour of 16 kHz mono audio:
// - analysing it into 1,920 samples against ffmpeg drawing the same file
//   with showwavespic=s=1920x250, side by side in one run. Target: ratio at
//   most 1.2.
// - the peak memory of that analysis, measured in a child process of its own
//   (target: under 50 MB), beside the peak of the showwavespic process.

#include "BenchMedia.h"
#include "PeakMemory.h"
#include "SideBySide.h"

#include "waveform/WaveformAnalyzer.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace {

QTemporaryDir* g_dir = nullptr;
constexpr int kSamples = 1920;

QString hourWav() {
    return g_dir->filePath(QStringLiteral("hour.wav"));
}

QString picture() {
    return g_dir->filePath(QStringLiteral("wave.png"));
}

// Speech-like: three seconds of a tone whose loudness drifts, one of silence.
bool makeHourWav() {
    return runFFmpeg({"-f", "lavfi", "-i",
                      "aevalsrc=gt(mod(t\\,4)\\,1)*(0.2+0.6*abs(sin(PI*t/37)))*sin(2*PI*220*t):s=16000:d=3600", "-c:a",
                      "pcm_s16le", hourWav()});
}

QStringList showwavespicArguments() {
    return {"-nostdin",  "-v", "error",  "-y", "-i", hourWav(), "-filter_complex", "showwavespic=s=1920x250",
            "-frames:v", "1",  picture()};
}

qint64 analyse() {
    const auto analyzer = WaveformAnalyzer::open(hourWav());
    if (!analyzer)
        return -1;
    return analyzer->samples(kSamples).size();
}

// The peak resident set of one showwavespic run, in bytes.
qint64 showwavespicPeakBytes() {
    std::vector<QByteArray> arguments{"ffmpeg"};
    for (const QString& argument : showwavespicArguments())
        arguments.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        execvp("ffmpeg", argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return qint64(usage.ru_maxrss) * 1024;
}

void BM_AnalyseAgainstShowwavespic(benchmark::State& state) {
    SideBySide sides;
    for (auto _ : state) {
        const auto bare = [&] {
            if (!runFFmpeg(showwavespicArguments().mid(4)))
                state.SkipWithError("showwavespic failed");
        };
        const auto own = [&] {
            if (analyse() != kSamples)
                state.SkipWithError("the analysis failed");
        };
        sides.round(bare, own);
    }
    sides.report(state, "analyse");
}
BENCHMARK(BM_AnalyseAgainstShowwavespic)->Iterations(4)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AnalysisPeakMemory(benchmark::State& state) {
    PeakMemory::Measure own;
    qint64 bare = -1;
    for (auto _ : state) {
        own = PeakMemory::inChild(analyse);
        bare = showwavespicPeakBytes();
    }
    if (own.result != kSamples || bare < 0)
        state.SkipWithError("a run failed");
    state.counters["peak_MB"] = double(own.peakBytes) / 1e6;
    state.counters["showwavespic_peak_MB"] = double(bare) / 1e6;
}
BENCHMARK(BM_AnalysisPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    g_dir = new QTemporaryDir;
    useOwnHome(g_dir->path().toUtf8());
    QCoreApplication app(argc, argv);
    if (!makeHourWav())
        return 1;
    // Opens the FFmpeg libraries once, so no run counts their loading.
    WaveformAnalyzer::open(hourWav());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_dir;
    return 0;
}
