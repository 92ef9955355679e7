// SPDX-License-Identifier: GPL-3.0-or-later
// The player against the mpv program on the same file, side by side in one
// run. Target: ratio at most 1.2 for both.
//
// - First frame: from nothing to the first frame drawn. Ours: a player core
//   (mpv started with the application's options), its video view in a window
//   and the open, until the view has drawn a frame of the file; then all of it
//   goes again. The program's: `mpv --frames=1` drawing into its own window,
//   until it exits.
// - Seek to frame: a file open and paused; an exact seek until the frame
//   there is shown. Ours: seekToSeconds until the view draws after mpv's
//   playback restart. The program's: the same seek sent over its IPC socket
//   until it reports the playback restart.
//
// Both draw with OpenGL, so run it on an X server, for instance
//   xvfb-run -a -s "-screen 0 1280x720x24" build/default/bench/bench_player
// Needs the mpv program (scripts/setup installs it). The program is told to
// accept a software OpenGL renderer (--gpu-sw), the only kind Xvfb offers;
// the render API draws with whatever context it is given.

#include "player/MPlayerViewModel.h"
#include "player/MPreference.h"
#include "player/PlayerCore.h"
#include "player/PlayerPool.h"
#include "player/SleepPreventer.h"
#include "player/views/MPlayerView.h"
#include "player/views/VideoView.h"

#include "SideBySide.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QVBoxLayout>

#include <memory>

namespace {

QTemporaryDir* g_dir = nullptr;
QString g_file;

const QStringList kMpvCommon = {"--no-config",    "--ao=null",          "--vo=gpu",          "--gpu-sw=yes",
                                "--really-quiet", "--keep-open=always", "--geometry=640x360"};

bool waitFor(const std::function<bool()>& condition, int timeoutMs = 30000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(200);
    }
    return true;
}

SleepPreventer::Backend noInhibitor() {
    return {[](const QString&, int&) -> std::optional<quint32> { return 1; }, [](quint32) { return true; }};
}

MpvLaunchOptions launchOptions() {
    MpvLaunchOptions options;
    options.ao = QStringLiteral("null");
    options.watchLaterDirectory = g_dir->filePath(QStringLiteral("watch_later"));
    return options;
}

// A player in its window, as the quick player shows one.
struct ShownPlayer {
    SleepPreventer sleepPreventer{noInhibitor()};
    PlayerPool pool{launchOptions(), sleepPreventer};
    MPlayerViewModel model{pool, QUrl::fromLocalFile(g_file), std::nullopt, nullptr, MPlayerPlace::quickPlayer, false,
                           0};
    QWidget window;
    MPlayerView* host = nullptr;

    ShownPlayer() {
        window.resize(640, 360);
        host = new MPlayerView(QUrl::fromLocalFile(g_file), model, &window);
        (new QVBoxLayout(&window))->addWidget(host);
        window.show();
    }
    VideoView& view() { return host->videoView(); }
};

void ownFirstFrame() {
    ShownPlayer player;
    if (!waitFor([&] { return player.view().renderedFrames() > 0; }))
        std::abort();
}

void bareFirstFrame() {
    QProcess mpv;
    mpv.start(QStringLiteral("mpv"), kMpvCommon + QStringList{"--frames=1", "--keep-open=no", g_file});
    if (!mpv.waitForFinished(30000) || mpv.exitCode() != 0)
        std::abort();
}

void BM_FirstFrame(benchmark::State& state) {
    SideBySide sides;
    for (auto _ : state)
        sides.round(bareFirstFrame, ownFirstFrame);
    sides.report(state, "quillon");
}

// The mpv program, paused on the file, driven over its IPC socket.
class MpvProgram {
public:
    MpvProgram() {
        const QString socketPath = g_dir->filePath(QStringLiteral("mpv.sock"));
        m_process.start(QStringLiteral("mpv"),
                        kMpvCommon + QStringList{"--pause", "--input-ipc-server=" + socketPath, g_file});
        if (!waitFor([&] {
                m_socket.connectToServer(socketPath);
                return m_socket.waitForConnected(50);
            }))
            std::abort();
        seekAndWait(0.5); // decoded and shown once
    }
    ~MpvProgram() {
        send(QJsonObject{{"command", QJsonArray{"quit"}}});
        m_process.waitForFinished(10000);
    }

    void seekAndWait(double seconds) {
        send(QJsonObject{{"command", QJsonArray{"seek", seconds, "absolute+exact"}}});
        if (!waitFor([&] { return readUntil("playback-restart"); }))
            std::abort();
    }

private:
    void send(const QJsonObject& message) {
        m_socket.write(QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n');
        m_socket.flush();
    }
    bool readUntil(const char* event) {
        m_socket.waitForReadyRead(1);
        while (m_socket.canReadLine()) {
            const QJsonObject line = QJsonDocument::fromJson(m_socket.readLine()).object();
            if (line.value(QStringLiteral("event")).toString() == QLatin1String(event))
                return true;
        }
        return false;
    }

    QProcess m_process;
    QLocalSocket m_socket;
};

void BM_SeekToFrame(benchmark::State& state) {
    ShownPlayer player;
    if (!waitFor([&] { return player.view().renderedFrames() > 0 && player.model.player().info().isPaused; }))
        std::abort();
    MpvProgram program;
    PlayerCore& core = player.model.player();
    SideBySide sides;
    int round = 0;
    for (auto _ : state) {
        const double target = (round++ % 2 == 0) ? 7.3 : 2.1; // far apart, off key frames
        sides.round([&] { program.seekAndWait(target); },
                    [&] {
                        const int drawn = player.view().renderedFrames();
                        core.info().isSeeking = true;
                        core.seekToSeconds(target);
                        if (!waitFor([&] { return !core.info().isSeeking && player.view().renderedFrames() > drawn; }))
                            std::abort();
                    });
    }
    sides.report(state, "quillon");
}

BENCHMARK(BM_FirstFrame)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SeekToFrame)->Iterations(30)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    g_dir = new QTemporaryDir;
    useOwnHome(g_dir->path().toUtf8());
    QApplication app(argc, argv);
    MPlayerKit::useCNumericLocale();
    MPlayerKit::initMPV();
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        fprintf(stderr, "bench_player draws with OpenGL: run it on an X server (xvfb-run)\n");
        return 0;
    }
    // A 10 s 1280x720 H.264 file with a key frame every 5 s, so exact seeks decode.
    g_file = g_dir->filePath(QStringLiteral("bench.mp4"));
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), {"-nostdin", "-v",      "error",     "-y",
                                            "-f",       "lavfi",   "-i",        "testsrc2=s=1280x720:r=30:d=10",
                                            "-f",       "lavfi",   "-i",        "sine=f=440:d=10",
                                            "-c:v",     "libx264", "-preset",   "veryfast",
                                            "-g",       "150",     "-pix_fmt",  "yuv420p",
                                            "-c:a",     "aac",     "-shortest", g_file});
    if (!ffmpeg.waitForFinished(-1) || ffmpeg.exitCode() != 0)
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_dir;
    return 0;
}
