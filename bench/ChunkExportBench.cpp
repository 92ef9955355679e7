// SPDX-License-Identifier: GPL-3.0-or-later
// Twenty chunks cut out of an hour-long video with a key frame every 50 s
// through a QuickCut session (the export action on the work runner, each
// chunk cut to the frame: encoded from its start to its first key frame,
// copied from there, written through a hidden file), against a shell script
// running twenty plain stream-copy ffmpeg commands (which are not exact) one
// after another, side by side in one run. Target: ratio at most 2.

#include "quickcut/QCChunkExport.h"
#include "quickcut/QuickCutViewModel.h"

#include "BenchDatabase.h"
#include "BenchMedia.h"
#include "SideBySide.h"

#include "velkkit/WorkSynchronizer.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThreadPool>

namespace {

QTemporaryDir* g_dir = nullptr;

QString path(const QString& name) {
    return g_dir->filePath(name);
}

void BM_QuickCutTwentyChunksOneHour(benchmark::State& state) {
    const QString media = path(QStringLiteral("hour.mp4"));
    const QString cache = path(QStringLiteral("cache"));
    QDir().mkpath(cache);
    QThreadPool pool;
    WorkSynchronizer synchronizer;
    QuickCutViewModel session{WorkRunner(pool, synchronizer)};
    session.selectCacheFolder(cache);
    int revealed = 0;
    QuickCutViewModel::ExportPort port;
    port.reveal = [&revealed](const QStringList& files) { revealed = int(files.size()); };
    session.setExportPort(port);
    if (!session.addMedia({media})) {
        state.SkipWithError("the media was refused");
        return;
    }
    while (session.wavState() == CutMediaWavState::extractingWav ||
           session.wavState() == CutMediaWavState::notProcess)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    // Twenty chunks of 90 s spread over the hour (cuts every 180 s, every
    // second chunk kept).
    for (int i = 1; i <= 40; ++i)
        session.editor().addCutPoint(i * 90.0);
    for (int i = 0; i < session.chunks().size(); ++i)
        session.editor().setChunkProcess(i, i % 2 == 1 && i < 40);
    QString script = QStringLiteral("set -e\n");
    const auto quoted = [](const QString& p) {
        return u'\'' + QString(p).replace(u'\'', QStringLiteral("'\\''")) + u'\'';
    };
    int kept = 0;
    for (const QCChunk& chunk : session.chunks()) {
        if (!chunk.isProcess())
            continue;
        ++kept;
        script += QStringLiteral("ffmpeg -nostdin -v error -y -ss %1 -to %2 -i %3 -c copy %4\n")
                      .arg(QCChunkExport::timeText(chunk.t0), QCChunkExport::timeText(chunk.t1), quoted(media),
                           quoted(path(QStringLiteral("bare_%1.mp4").arg(chunk.idx))));
    }
    if (kept != 20) {
        state.SkipWithError("not twenty chunks");
        return;
    }
    SideBySide sides;
    for (auto _ : state) {
        const auto bare = [&] {
            QProcess shell;
            shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
            if (!shell.waitForFinished(-1) || shell.exitCode() != 0)
                state.SkipWithError("the script failed");
        };
        const auto own = [&] {
            revealed = 0;
            session.exportChunks(std::nullopt, CurrentQCAction::outChunks);
            while (session.actionState() == ActionState::running)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            if (revealed != 20)
                state.SkipWithError("the session did not cut twenty chunks");
        };
        sides.round(bare, own);
    }
    sides.report(state, "chunks");
}
BENCHMARK(BM_QuickCutTwentyChunksOneHour)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    g_dir = new QTemporaryDir;
    useOwnHome(g_dir->path().toUtf8());
    QCoreApplication app(argc, argv);
    // Made once for the run.
    if (!makeHourVideo(path(QStringLiteral("hour.mp4"))))
        return 1;
    runWithDatabase(argc, argv, path(QStringLiteral("default.sqlite")));
    delete g_dir;
    return 0;
}
