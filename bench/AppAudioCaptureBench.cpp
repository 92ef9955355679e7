// SPDX-License-Identifier: GPL-3.0-or-later
// Recording one program for a minute, transcription off: the processor time
// of our capture of its playback stream and the PCM writer (44.1 kHz 24-bit
// mono CAF, the medium quality) against parec recording the same playback
// stream's monitor into the same kind of file, both running at once on a
// private sound server.
//
// With --record=SECONDS --pid=PID --file=PATH it records only: the program
// PID through the server in PULSE_SERVER for that long into the file, as the
// session does, so that its whole process can be timed from outside against
// parec --monitor-stream doing the same.
#include "SideBySide.h"
#include "media/MediaKit.h"
#include "recording/MediaRecordWriter.h"
#include "recording/PulseAppAudio.h"
#include "recording/SessionClock.h"
#include "support/PrivatePulseAudio.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <cstring>

namespace {

constexpr int kSeconds = 60;
const int kRunSeconds = qEnvironmentVariableIntValue("QUILLON_BENCH_SECONDS") > 0
                            ? qEnvironmentVariableIntValue("QUILLON_BENCH_SECONDS")
                            : kSeconds;

double cpuSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The format the session asks of the server for the medium quality's file.
AppAudioFormat sessionFormat() {
    return AppAudioFormat{audioQualitySampleRate(AudioQuality::medium), 1};
}

// What the session does with a buffer when it does not transcribe.
class WriterSink : public CaptureSink {
public:
    explicit WriterSink(RecordWriter& writer) : m_writer(writer) {}
    void capturedAudio(const CapturedAudio& buffer) override { m_writer.append(buffer); }
    void captureStopped(const QString&) override {}

private:
    RecordWriter& m_writer;
};

// The program `pid` among those playing on the server, as the session's
// picker lists them.
std::optional<AudioProcess> findProgram(qint64 pid) {
    for (const AudioProcess& p : PulseAudioProcesses().listAudioProcesses())
        if (p.id == pid)
            return p;
    return std::nullopt;
}

// Records `program` for `seconds` into the CAF file `path` as the session
// does without transcription: capture into the writer, stop, finish the
// file. Why it failed, or none once the file was written.
std::optional<QString> recordProgram(const AudioProcess& program, int seconds, const QString& path) {
    SteadySessionClock clock;
    CafPcmRecordWriter writer(AudioQuality::medium);
    if (auto error = writer.startWriting(path))
        return error;
    WriterSink sink(writer);
    PulseProcessTapCapture capture(program, clock, sessionFormat());
    if (auto error = capture.start(sink))
        return error;
    QThread::sleep(seconds);
    capture.stop();
    writer.markInputsFinished();
    std::atomic<int> written{-1};
    writer.finishWriting([&](bool ok) { written = ok ? 1 : 0; });
    while (written < 0)
        QThread::msleep(5);
    if (written == 0)
        return QStringLiteral("the file %1 could not be finished").arg(path);
    return std::nullopt;
}

void BM_OneProgramMinuteToCaf(benchmark::State& state) {
    PrivatePulseAudio pulse;
    if (!pulse.error().isEmpty()) {
        state.SkipWithError(pulse.error().toStdString().c_str());
        return;
    }
    const qint64 player = pulse.playTone("Beta", "beta", 440, 48000, 2, {}, {}, kRunSeconds + 15);
    const auto inputs = pulse.pactl({"list", "short", "sink-inputs"});
    if (!player || !inputs || inputs->isEmpty()) {
        state.SkipWithError("the tone client does not play");
        return;
    }
    const QString input = inputs->section('\t', 0, 0);
    const std::optional<AudioProcess> beta = findProgram(player);
    if (!beta) {
        state.SkipWithError("the tone client is not among the programs playing");
        return;
    }
    QTemporaryDir dir;
    double ownCpu = 0, bareCpu = 0, ownAudio = 0, bareAudio = 0;
    for (auto _ : state) {
        const double selfBefore = cpuSeconds(RUSAGE_SELF);
        const double childrenBefore = cpuSeconds(RUSAGE_CHILDREN);
        QProcess parec;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PULSE_SERVER", pulse.serverAddress());
        parec.setProcessEnvironment(env);
        parec.start("parec", {"--monitor-stream=" + input, "--device=speaker.monitor", "--file-format=caf",
                              "--format=s24le", "--rate=44100", "--channels=1", dir.filePath("bare.caf")});
        parec.waitForStarted();

        const auto error = recordProgram(*beta, kRunSeconds, dir.filePath("own.caf"));
        ::kill(pid_t(parec.processId()), SIGINT);
        if (error) {
            parec.waitForFinished(30000);
            state.SkipWithError(error->toStdString().c_str());
            return;
        }
        parec.waitForFinished(30000);
        ownCpu += cpuSeconds(RUSAGE_SELF) - selfBefore;
        bareCpu += cpuSeconds(RUSAGE_CHILDREN) - childrenBefore;
        ownAudio += MediaKit::mediaDuration(dir.filePath("own.caf"));
        bareAudio += MediaKit::mediaDuration(dir.filePath("bare.caf"));
    }
    state.counters["bare_audio_s"] = bareAudio / double(state.iterations());
    state.counters["own_audio_s"] = ownAudio / double(state.iterations());
    state.counters["bare_cpu_ms"] = bareCpu * 1000 / double(state.iterations());
    state.counters["own_cpu_ms"] = ownCpu * 1000 / double(state.iterations());
    state.counters["ratio"] = ownCpu / bareCpu;
}
BENCHMARK(BM_OneProgramMinuteToCaf)->Iterations(1)->Unit(benchmark::kSecond);

// Records the program `pid` for `seconds` into `path`; 0 when the file was written.
int recordAlone(int seconds, qint32 pid, const QString& path) {
    const std::optional<AudioProcess> program = findProgram(pid);
    if (!program) {
        fprintf(stderr, "the program %d does not play\n", int(pid));
        return 1;
    }
    if (const auto error = recordProgram(*program, seconds, path)) {
        fprintf(stderr, "%s\n", qPrintable(*error));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    useOwnHome(home.path().toUtf8());
    QCoreApplication app(argc, argv);
    int recordSeconds = 0;
    qint32 pid = 0;
    QString file;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--record=", 9) == 0)
            recordSeconds = std::atoi(argv[i] + 9);
        else if (std::strncmp(argv[i], "--pid=", 6) == 0)
            pid = std::atoi(argv[i] + 6);
        else if (std::strncmp(argv[i], "--file=", 7) == 0)
            file = QString::fromLocal8Bit(argv[i] + 7);
    }
    if (recordSeconds > 0)
        return recordAlone(recordSeconds, pid, file);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
