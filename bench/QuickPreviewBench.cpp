// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the quick preview against the mpv program on the same file, side by
// side in one run. Target: ratio at most 1.2.
//
// Ours: what a press of Play does in a running application: the quick
// player's models built for the project (its editor model over the
// database, the player on the application's pool, whose mpv has started
// with the first player as in the application), its window made and shown,
// until the video view has drawn a frame of the file; then the window is
// closed through the close sequence and the models go. The program's:
// `mpv --frames=1` drawing into its own window, until it exits.
//
// Both draw with OpenGL, so run it on an X server, for instance
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/default/bench/bench_quick_preview
// Needs the mpv program (scripts/setup installs it).

#include "BenchMedia.h"
#include "EditorStandIns.h"
#include "SideBySide.h"

#include "data/MDBHelper.h"
#include "editor/EditorNeighbours.h"
#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/ProjectEditorViewModel.h"
#include "pipeline/PipelinePort.h"
#include "platform/objectstore/ObjectStore.h"
#include "player/MPlayerViewModel.h"
#include "player/MPreference.h"
#include "player/PlayerCore.h"
#include "player/PlayerPool.h"
#include "player/SleepPreventer.h"
#include "player/views/MPlayerView.h"
#include "player/views/VideoView.h"
#include "playerwin/QuickPlayControlViewModels.h"
#include "playerwin/views/QuickMPVPlayerView.h"
#include "playerwin/views/QuickPreviewWin.h"
#include "shared/MFileBook.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {

QTemporaryDir* g_dir = nullptr;
QString g_file;

const QStringList kMpvCommon = {"--no-config", "--ao=null",       "--vo=gpu",           "--gpu-sw=yes",
                                "--really-quiet", "--keep-open=no", "--geometry=720x405", "--frames=1"};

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

class SilentProjectPort : public ProjectEditorPort {
public:
    void showCriticalError(const QString&) override {}
    void trackEvent(const QString&, bool) override {}
    QObject* openFloatingPreview(TaskEditorViewModel&, MPlayerViewModel*) override { return nullptr; }
    void closeFloatingPreview(QObject*) override {}
    bool hasFloatingPreview() const override { return false; }
};


SleepPreventer::Backend noInhibitor() {
    return {[](const QString&, int&) -> std::optional<quint32> { return 1; }, [](quint32) { return true; }};
}

// The application's part that outlives one quick preview.
struct Application {
    SleepPreventer sleepPreventer{noInhibitor()};
    PlayerPool pool{[] {
                        MpvLaunchOptions options;
                        options.ao = QStringLiteral("null");
                        options.watchLaterDirectory = g_dir->filePath(QStringLiteral("watch_later"));
                        return options;
                    }(),
                    sleepPreventer};
    MFileBook book;
    SilentEditorPort editorPort;
    SilentProjectPort projectPort;
    WallClock clock;
    EditorNeighbours neighbours;
    RTask task;
    std::unique_ptr<QuickPlayControlViewModels> quick;

    Application() {
        RProject project;
        project.projectId = QStringLiteral("bench-quick");
        project.fileName = QStringLiteral("bench.mp4");
        project.fileUrl = QUrl::fromLocalFile(g_file).toString();
        project.videoWidth = 1280;
        project.videoHeight = 720;
        task.taskId = QStringLiteral("bench-quick-task");
        task.project = Link<RProject>(project.projectId);
        task.state = TaskState::finished;
        project.latestTask = Link<RTask>(task.taskId);
        ObjectStore::write([&](WriteTxn& txn) {
            txn.put(project);
            txn.put(task);
        });
    }

    QuickPlayerServices services() {
        QuickPlayerServices s{ProjectEditorServices{book, projectPort, clock}, editorPort, neighbours};
        s.createTask = [this](const RProject&) { return task; };
        s.makePlayer = [this](const std::optional<QUrl>& media, const std::optional<QUrl>& fallback,
                              TaskEditorViewModel& editor, double start) {
            return std::make_unique<MPlayerViewModel>(pool, media, fallback, &editor, MPlayerPlace::quickPlayer, true,
                                                      start);
        };
        s.openWindow = [](QuickPlayControlViewModels& bundle) -> QObject* {
            auto* win = new QuickPreviewWin(bundle, QuickPreviewServices{});
            win->show();
            return win;
        };
        s.closeWindow = [](QObject* win) { qobject_cast<QWidget*>(win)->close(); };
        s.stopPlayer = [](MPlayerViewModel& player) { player.player().stop(); };
        return s;
    }

    // Play pressed, until the window's video shows a frame; then closed again.
    void openToFirstFrame() {
        quick = std::make_unique<QuickPlayControlViewModels>(services(), QStringLiteral("bench-quick"));
        const int before = MPlayerView::mainVideoView(*quick->playerViewModel()).renderedFrames();
        quick->showQuickPreviewWin();
        if (!waitFor([&] {
                return MPlayerView::mainVideoView(*quick->playerViewModel()).renderedFrames() > before;
            }))
            std::abort();
    }
    void close() {
        quick->closeQuickPreview(true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        quick.reset();
        // The core has stopped before the next round takes it again.
        waitFor([] { return false; }, 100);
    }
};

Application* g_app = nullptr;

void bareFirstFrame() {
    QProcess mpv;
    mpv.start(QStringLiteral("mpv"), kMpvCommon + QStringList{g_file});
    if (!mpv.waitForFinished(30000) || mpv.exitCode() != 0)
        std::abort();
}

void BM_OpenToFirstFrame(benchmark::State& state) {
    // mpv of the pool starts with the first player, as in the application.
    g_app->openToFirstFrame();
    g_app->close();
    SideBySide sides;
    for (auto _ : state) {
        sides.round(bareFirstFrame, [] { g_app->openToFirstFrame(); });
        state.PauseTiming();
        g_app->close();
        state.ResumeTiming();
    }
    sides.report(state, "quillon");
}

BENCHMARK(BM_OpenToFirstFrame)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    g_dir = new QTemporaryDir;
    useOwnHome(g_dir->path().toUtf8());
    QApplication app(argc, argv);
    MPlayerKit::useCNumericLocale();
    MPlayerKit::initMPV();
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        fprintf(stderr, "bench_quick_preview draws with OpenGL: run it on an X server (xvfb-run)\n");
        return 0;
    }
    g_file = g_dir->filePath(QStringLiteral("bench.mp4"));
    if (!runFFmpeg({"-f", "lavfi", "-i", "testsrc2=s=1280x720:r=30:d=10", "-f", "lavfi", "-i", "sine=f=440:d=10",
                    "-c:v", "libx264", "-preset", "veryfast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest",
                    g_file}))
        return 1;
    {
        MDBHelper database(g_dir->filePath(QStringLiteral("default.sqlite")));
        ObjectStore::open();
        Application application;
        g_app = &application;
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        g_app = nullptr;
        ObjectStore::closeThreadConnection();
    }
    delete g_dir;
    return 0;
}
