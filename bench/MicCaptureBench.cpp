// SPDX-License-Identifier: GPL-3.0-or-later
// Recording the microphone for a minute, transcription off: the processor
// time of our capture and AAC writer against the ffmpeg program recording the
// same source of a private sound server to AAC, both running at once.
#include "SideBySide.h"
#include "media/MediaKit.h"
#include "recording/MediaRecordWriter.h"
#include "recording/PulseAudio.h"
#include "recording/SessionClock.h"
#include "support/PrivatePulseAudio.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <sys/resource.h>

#include <atomic>

namespace {

constexpr int kSeconds = 60;
// Unset, non-numeric, zero or negative values fall back to 60, since the conversion gives 0 when
// it fails; a value of 5 makes both recordings last 5 s.
const int kRunSeconds = qEnvironmentVariableIntValue("QUILLON_BENCH_SECONDS") > 0
                            ? qEnvironmentVariableIntValue("QUILLON_BENCH_SECONDS")
                            : kSeconds;

// User and system time are added across all threads of the process. For RUSAGE_CHILDREN the kernel
// counts only children that have ended and been waited for. 1 s user and 0 s system with 250000
// and 500000 microseconds give 1.75.
double cpuSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// What the session does with a buffer when it does not transcribe.
class WriterSink : public CaptureSink {
public:
    explicit WriterSink(RecordWriter& writer) : m_writer(writer) {}
    void capturedAudio(const CapturedAudio& buffer) override { m_writer.append(buffer); }
    void captureStopped(const QString&) override {}

private:
    // Held by reference, so the writer must outlive the sink; the benchmark declares it first for
    // that reason.
    RecordWriter& m_writer;
};

void BM_MicrophoneMinuteToAac(benchmark::State& state) {
    PrivatePulseAudio pulse;
    if (!pulse.error().isEmpty()) {
        state.SkipWithError(pulse.error().toStdString().c_str());
        return;
    }
    QTemporaryDir dir;
    double ownCpu = 0, bareCpu = 0, ownAudio = 0, bareAudio = 0;
    for (auto _ : state) {
        const double selfBefore = cpuSeconds(RUSAGE_SELF);
        // Both totals run from the start of the process, so only the difference to these readings
        // belongs to this iteration.
        const double childrenBefore = cpuSeconds(RUSAGE_CHILDREN);
        QProcess ffmpeg;
        ffmpeg.start("ffmpeg",
                     {"-y", "-v", "error", "-f", "pulse", "-sample_rate", "48000", "-channels", "1", "-i", "sine", "-t",
                      QString::number(kRunSeconds), "-c:a", "aac", "-b:a", "64k", dir.filePath("bare.m4a")});
        ffmpeg.waitForStarted();

        SteadySessionClock clock;
        AacRecordWriter writer(CaptureOrigin::microphone);
        writer.startWriting(dir.filePath("own.m4a"));
        WriterSink sink(writer);
        PulseMicCapture capture(InputDevice{"sine", "Sine"}, clock);
        if (const auto error = capture.start(sink)) {
            state.SkipWithError(error->toStdString().c_str());
            return;
        }
        QThread::sleep(kRunSeconds);
        capture.stop();
        // The inputs are closed only after the capture has been stopped, and the file is finished
        // last.
        writer.markInputsFinished();
        // Atomic because the callback may come from another thread; the loop below also keeps this
        // local alive until the callback has set it.
        std::atomic<bool> done{false};
        writer.finishWriting([&](bool) { done = true; });
        while (!done)
            QThread::msleep(5);
        // Until ffmpeg has been reaped, its processor time is missing from RUSAGE_CHILDREN, so
        // this wait comes before the reading.
        ffmpeg.waitForFinished(30000);
        ownCpu += cpuSeconds(RUSAGE_SELF) - selfBefore;
        bareCpu += cpuSeconds(RUSAGE_CHILDREN) - childrenBefore;
        ownAudio += MediaKit::mediaDuration(dir.filePath("own.m4a"));
        bareAudio += MediaKit::mediaDuration(dir.filePath("bare.m4a"));
    }
    state.counters["bare_audio_s"] = bareAudio / double(state.iterations());
    state.counters["own_audio_s"] = ownAudio / double(state.iterations());
    state.counters["bare_cpu_ms"] = bareCpu * 1000 / double(state.iterations());
    state.counters["own_cpu_ms"] = ownCpu * 1000 / double(state.iterations());
    // Taken from the totals, not the averages: 300 ms against 600 ms gives 0.5, and below 1 our
    // recorder used less.
    state.counters["ratio"] = ownCpu / bareCpu;
}
BENCHMARK(BM_MicrophoneMinuteToAac)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    // Declared before the application object, so the directory is removed only after that is gone.
    QTemporaryDir home;
    useOwnHome(home.path().toUtf8());
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
