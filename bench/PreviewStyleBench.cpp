// SPDX-License-Identifier: GPL-3.0-or-later
// One preview subtitle style change on a task of 20,000 rows reaching the
// player: from the write of the setting, through the rewrite of the preview
// file and the style applied again, to mpv having reloaded the subtitle
// track. Target: under 100 ms. No peer program: nothing else does this step.
//
// mpv runs without picture or sound (vo and ao "null") on a short test video
// made with the ffmpeg program.

#include "BenchDatabase.h"
#include "EditorStandIns.h"

#include "editor/EditorPlayer.h"
#include "platform/settings/SettingsStore.h"
#include "player/MPVController.h"
#include "player/MPlayerViewModel.h"
#include "player/MPreference.h"
#include "player/MpvNames.h"
#include "player/PlayerCore.h"
#include "player/PlayerPool.h"
#include "player/SleepPreventer.h"
#include "settings/SettingsKeys_Export.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace {

QTemporaryDir* g_dir = nullptr;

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

QString makeVideo() {
    const QString path = g_dir->filePath(QStringLiteral("clip.mp4"));
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), {"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                                            "testsrc=size=320x240:rate=25", "-t", "5", "-pix_fmt", "yuv420p", path});
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        std::abort();
    return path;
}

void BM_StyleChangeReachesThePlayer(benchmark::State& state) {
    MPlayerKit::useCNumericLocale();
    MPlayerKit::initMPV();
    const QString video = makeVideo();
    LongTask f;
    auto editor = f.open();
    editor->exportPreviewSubtitles();
    SleepPreventer sleepPreventer(
        {[](const QString&, int&) -> std::optional<quint32> { return 1; }, [](quint32) { return true; }});
    MpvLaunchOptions options;
    options.vo = QStringLiteral("null");
    options.ao = QStringLiteral("null");
    options.watchLaterDirectory = g_dir->filePath(QStringLiteral("watch_later"));
    PlayerPool pool(options, sleepPreventer);
    MPlayerViewModel player(pool, QUrl::fromLocalFile(video), std::nullopt, editor.get(), MPlayerPlace::editor, false,
                            0);
    MPlayerEditorPlayer held(player);
    editor->attachPlayer(&held);
    MPVController& mpv = player.player().mpv();
    player.openMedia(QUrl::fromLocalFile(video));
    if (!waitFor([&] { return mpv.fileLoaded && !player.player().info().fileLoading; }))
        state.SkipWithError("the video did not open");
    // The editor's own track, as an opened video shows it.
    const qint64 before = mpv.getInt(MpvName::trackListCount);
    player.loadProjectSubtitles();
    if (!waitFor([&] { return mpv.getInt(MpvName::trackListCount) > before; }))
        state.SkipWithError("the preview subtitles did not load");
    qint64 size = 40;
    for (auto _ : state) {
        size = size >= 90 ? 40 : size + 2;
        SettingsStore::write(SettingsKey::embed_st_font_size, size);
        editor->setPreviewFontSize(size);
        // mpv runs a client's asynchronous commands in order: when this one
        // answers, the track reload sent before it has been done.
        bool done = false;
        mpv.command("ignore", {}, false, [&done](int) { done = true; });
        if (!waitFor([&] { return done; }, 5000)) {
            state.SkipWithError("mpv never answered");
            break;
        }
    }
    state.counters["rows"] = kRows;
    editor->attachPlayer(nullptr);
}
// The rewrite alone: the rows read and the preview file written.
void BM_PreviewFileRewrite(benchmark::State& state) {
    LongTask f;
    auto editor = f.open();
    for (auto _ : state)
        editor->exportPreviewSubtitles();
}
BENCHMARK(BM_PreviewFileRewrite)->Iterations(30)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StyleChangeReachesThePlayer)->Iterations(30)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return runInOwnHomeWithDatabase(argc, argv, g_dir);
}
