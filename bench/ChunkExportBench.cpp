// SPDX-License-Identifier: GPL-3.0-or-later
// QuickCut's Output Chunks and Output Chunks & Merge through a session (the
// export action on the work runner, every chunk cut to the frame: the frames
// from each cut to the next key frame and the few a copy cannot end on
// encoded, the rest copied) on what a camera and a phone make (or the file
// QUILLON_BENCH_MEDIA names), three cuts half-way between key frames at a
// quarter, a half and three quarters of the length, four chunks. Against the
// same ranges cut by plain ffmpeg stream-copy commands one after another
// (which are not exact), alternating rounds (ratio), and against an exact
// re-encode of the same ranges with libx264's medium preset, timed once
// (ratio_encode). Targets on two processors: Output Chunks at most 4x the
// copies on a camera's media and 2.5x on a phone's, Output Chunks & Merge at
// most 5x, and each at most 0.05x the re-encode.

#include "quickcut/QCChunkExport.h"
#include "quickcut/QuickCutViewModel.h"

#include "BenchDatabase.h"
#include "CutBenchMedia.h"
#include "SideBySide.h"

#include "velkkit/WorkSynchronizer.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QThreadPool>

namespace {

QTemporaryDir* g_dir = nullptr;

QString path(const QString& name) {
    return g_dir->filePath(name);
}

// The commands that cut the session's checked chunks: stream copies, or exact re-encodes.
QString chunkScript(const QuickCutViewModel& session, const QString& media, bool encode) {
    QString script;
    for (const QCChunk& chunk : session.chunks()) {
        if (!chunk.isProcess())
            continue;
        const QString codec =
            encode ? QStringLiteral("-c:v libx264 -preset medium -c:a aac") : QStringLiteral("-c copy");
        script += QStringLiteral("ffmpeg -nostdin -v error -y -ss %1 -to %2 -i %3 %4 %5\n")
                      .arg(QCChunkExport::timeText(chunk.t0), QCChunkExport::timeText(chunk.t1), shellQuoted(media),
                           codec, shellQuoted(path(QStringLiteral("bare_%1.mp4").arg(chunk.idx))));
    }
    return script;
}

void cutChunks(benchmark::State& state, const CutBenchMedia& media, CurrentQCAction action) {
    // A folder of each benchmark's own: no cut points saved by another are restored.
    static int runs = 0;
    const QString cache = path(QStringLiteral("cache%1").arg(++runs));
    QDir().mkpath(cache);
    QThreadPool pool;
    WorkSynchronizer synchronizer;
    QuickCutViewModel session{WorkRunner(pool, synchronizer)};
    session.selectCacheFolder(cache);
    QStringList revealed;
    QuickCutViewModel::ExportPort port;
    port.reveal = [&revealed](const QStringList& files) { revealed = files; };
    // Each round writes over the chunks of the one before, as the copies do.
    port.confirmReplace = [](const QString&) { return true; };
    session.setExportPort(port);
    if (!session.addMedia({media.path})) {
        state.SkipWithError("the media was refused");
        return;
    }
    while (session.wavState() == CutMediaWavState::extractingWav || session.wavState() == CutMediaWavState::notProcess)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    for (double share : {0.25, 0.5, 0.75})
        session.editor().addCutPoint(media.between(share));
    session.editor().setAllChunksProcess(true);
    const qsizetype chunks = session.chunks().size();
    const bool merge = action == CurrentQCAction::outChunksMerge;
    const QString copies = chunkScript(session, media.path, false);
    const QString encodes = chunkScript(session, media.path, true);
    SideBySide sides;
    for (auto _ : state) {
        const auto bare = [&] {
            if (!runScript(copies))
                state.SkipWithError("the copies failed");
        };
        const auto own = [&] {
            revealed.clear();
            session.exportChunks(std::nullopt, action);
            while (session.actionState() == ActionState::running)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            if (revealed.size() != (merge ? 1 : chunks))
                state.SkipWithError("the session did not cut the chunks");
        };
        sides.round(bare, own);
    }
    sides.report(state, merge ? "merge" : "chunks");
    sides.reportProcessorTime(state, merge ? "merge" : "chunks");
    const double encodeMs = timedOnce(media.label + "/encode", [&] {
        if (!runScript(encodes))
            state.SkipWithError("the re-encode failed");
    });
    sides.reportAgainst(state, "encode", encodeMs);
    state.SetLabel(media.label);
}

} // namespace

int main(int argc, char** argv) {
    cutBenchCacheFolder();
    g_dir = cutBenchFolder();
    useOwnHome(g_dir->path().toUtf8());
    QCoreApplication app(argc, argv);
    const QList<CutBenchMedia> media = cutBenchMedia();
    if (media.isEmpty())
        return 1;
    for (const CutBenchMedia& m : media) {
        benchmark::RegisterBenchmark(("QuickCutOutputChunks/" + m.label).c_str(),
                                     [m](benchmark::State& state) { cutChunks(state, m, CurrentQCAction::outChunks); })
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(
            ("QuickCutOutputChunksMerge/" + m.label).c_str(),
            [m](benchmark::State& state) { cutChunks(state, m, CurrentQCAction::outChunksMerge); })
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    runWithDatabase(argc, argv, path(QStringLiteral("default.sqlite")));
    delete g_dir;
    return 0;
}
