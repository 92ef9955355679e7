// SPDX-License-Identifier: GPL-3.0-or-later
// Recording 20 s of a 1280 x 720 region of the X11 screen at 30 fps with
// sound: the processor time of our capture and writer against the ffmpeg
// program doing the same capture and encoding (x11grab, libx265 with the same
// preset and bit rate, AAC) at the same moment; and the track mix after a
// recording against the bare ffmpeg command. Needs an X server (run it under
// xvfb-run).
#include "SideBySide.h"
#include "media/MediaKit.h"
#include "recording/ScreenCapture.h"
#include "recording/ScreenRecordWriter.h"
#include "recording/SessionClock.h"
#include "recording/TrackMix.h"
#include "recording/WavCaptureSource.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <sys/resource.h>

#include <atomic>

namespace {

constexpr int kSeconds = 20;
const QSize kSize(1280, 720);
constexpr qint64 kBitRate = 1280 * 720; // the "small" quality

double cpuSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

class WriterSink : public CaptureSink {
public:
    explicit WriterSink(RecordWriter& writer) : m_writer(writer) {}
    void capturedAudio(const CapturedAudio& buffer) override { m_writer.append(buffer); }
    void capturedVideo(const CapturedVideo& frame) override { m_writer.appendVideo(frame); }
    void captureStopped(const QString&) override {}

private:
    RecordWriter& m_writer;
};

QString makeTone(const QTemporaryDir& dir) {
    const QString path = dir.filePath("tone.wav");
    QProcess::execute("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i",
                                 QStringLiteral("sine=f=440:r=48000:d=%1").arg(kSeconds + 5), "-ac", "2", path});
    return path;
}

void BM_ScreenRecording20s(benchmark::State& state) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("no X11 display: run under xvfb-run");
        return;
    }
    QTemporaryDir dir;
    const QString tone = makeTone(dir);
    double ownCpu = 0, bareCpu = 0, ownLength = 0, bareLength = 0;
    for (auto _ : state) {
        const double selfBefore = cpuSeconds(RUSAGE_SELF);
        const double childrenBefore = cpuSeconds(RUSAGE_CHILDREN);
        QProcess ffmpeg;
        ffmpeg.start("ffmpeg", {"-y",
                                "-v",
                                "error",
                                "-f",
                                "x11grab",
                                "-framerate",
                                "30",
                                "-video_size",
                                "1280x720",
                                "-i",
                                qEnvironmentVariable("DISPLAY") + "+0,0",
                                "-f",
                                "wav",
                                "-re",
                                "-i",
                                tone,
                                "-t",
                                QString::number(kSeconds),
                                "-c:v",
                                "libx265",
                                "-preset",
                                "ultrafast",
                                "-b:v",
                                QString::number(kBitRate),
                                "-x265-params",
                                "log-level=error",
                                "-pix_fmt",
                                "yuv420p",
                                "-c:a",
                                "aac",
                                "-ac",
                                "6",
                                "-ar",
                                "44100",
                                "-b:a",
                                "128k",
                                dir.filePath("bare.mp4")});
        ffmpeg.waitForStarted();

        SteadySessionClock clock;
        CaptureRequest request;
        request.source = RecordSource::app;
        request.video = true;
        request.videoWidth = kSize.width();
        request.videoHeight = kSize.height();
        request.videoBitRate = kBitRate;
        ScreenRecordWriter writer(ScreenWriterSettings::forRequest(request));
        writer.startWriting(dir.filePath("own.mp4"));
        WriterSink sink(writer);
        ScreenGrabTarget target;
        target.region = QRect(QPoint(0, 0), kSize);
        X11ScreenGrab grab(target, clock);
        WavCaptureSource sound(tone, CaptureOrigin::application, clock, 0.02);
        if (const auto error = grab.start(sink)) {
            state.SkipWithError(error->toStdString().c_str());
            return;
        }
        sound.start(sink);
        QThread::sleep(kSeconds);
        grab.stop();
        sound.stop();
        writer.markInputsFinished();
        std::atomic<bool> done{false};
        writer.finishWriting([&](bool) { done = true; });
        while (!done)
            QThread::msleep(5);
        ffmpeg.waitForFinished(60000);
        ownCpu += cpuSeconds(RUSAGE_SELF) - selfBefore;
        bareCpu += cpuSeconds(RUSAGE_CHILDREN) - childrenBefore;
        ownLength += MediaKit::mediaDuration(dir.filePath("own.mp4"));
        bareLength += MediaKit::mediaDuration(dir.filePath("bare.mp4"));
        state.counters["own_dropped_frames"] = double(writer.droppedFrames());
    }
    state.counters["bare_length_s"] = bareLength / double(state.iterations());
    state.counters["own_length_s"] = ownLength / double(state.iterations());
    state.counters["bare_cpu_ms"] = bareCpu * 1000 / double(state.iterations());
    state.counters["own_cpu_ms"] = ownCpu * 1000 / double(state.iterations());
    state.counters["ratio"] = ownCpu / bareCpu;
}
BENCHMARK(BM_ScreenRecording20s)->Iterations(1)->Unit(benchmark::kSecond);

void BM_TrackMixAfterRecording(benchmark::State& state) {
    QTemporaryDir dir;
    const QString recording = dir.filePath("stream_1.mp4");
    QProcess::execute("ffmpeg", {"-v",
                                 "error",
                                 "-y",
                                 "-f",
                                 "lavfi",
                                 "-i",
                                 "testsrc=size=1280x720:rate=30:duration=20",
                                 "-f",
                                 "lavfi",
                                 "-i",
                                 "sine=f=440:r=44100:d=20",
                                 "-f",
                                 "lavfi",
                                 "-i",
                                 "sine=f=880:r=44100:d=20",
                                 "-map",
                                 "0",
                                 "-map",
                                 "1",
                                 "-map",
                                 "2",
                                 "-c:v",
                                 "libx265",
                                 "-preset",
                                 "ultrafast",
                                 "-x265-params",
                                 "log-level=error",
                                 "-c:a",
                                 "aac",
                                 recording});
    double ownCpu = 0, bareCpu = 0;
    for (auto _ : state) {
        const QString copy = dir.filePath("copy.mp4");
        QFile::remove(copy);
        QFile::copy(recording, copy);
        const QStringList bare =
            TrackMix::videoArguments(recording, dir.filePath("bare.mp4"), TrackMix::filterGraph(2, 1, 1, true), 30);
        double before = cpuSeconds(RUSAGE_CHILDREN);
        QProcess::execute("ffmpeg", QStringList{"-v", "error"} + bare);
        bareCpu += cpuSeconds(RUSAGE_CHILDREN) - before;

        const double selfBefore = cpuSeconds(RUSAGE_SELF);
        before = cpuSeconds(RUSAGE_CHILDREN);
        TrackMix::mixAfterRecording(copy, true, 1, 1, [](double) {});
        ownCpu += cpuSeconds(RUSAGE_SELF) - selfBefore + cpuSeconds(RUSAGE_CHILDREN) - before;
    }
    state.counters["bare_cpu_ms"] = bareCpu * 1000 / double(state.iterations());
    state.counters["own_cpu_ms"] = ownCpu * 1000 / double(state.iterations());
    state.counters["ratio"] = ownCpu / bareCpu;
}
BENCHMARK(BM_TrackMixAfterRecording)->Iterations(2)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    useOwnHome(home.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
