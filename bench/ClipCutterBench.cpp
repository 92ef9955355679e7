// SPDX-License-Identifier: GPL-3.0-or-later
// The clip cutter's export of three runs (through the view model and the work
// runner: three pieces cut to the frame, encoded only from each edge to its
// key frame and where a copy cannot end, joined into one file) of what a
// camera and a phone make (or the file QUILLON_BENCH_MEDIA names), each run
// a fifth of the length with its edges half-way between key frames. Against
// the same ranges cut by plain ffmpeg stream copies and their join, one after
// another, rounds taking turns (ratio), against the same exact cuts made with
// the ffmpeg program as a person makes them by hand, each edge decoded from
// its key frame and encoded to the next, the rest copied, and their join (the
// floor: floor_ratio, each round's and the worst), and against an exact
// re-encode of the same ranges with libx264's medium preset and the same
// join, timed once (ratio_encode). Targets on two processors: every round at
// most 1.2x the floor (the copies' ratio printed for reference), and at most
// 0.05x the re-encode.

#include "quickcut/CutClipViewModel.h"

#include "BenchDatabase.h"
#include "CutBenchMedia.h"
#include "SideBySide.h"

#include "data/RProject.h"
#include "velkkit/WorkSynchronizer.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QUrl>

namespace {

QTemporaryDir* g_dir = nullptr;

QString path(const QString& name) {
    return g_dir->filePath(name);
}

class SavingPort : public CutClipPort {
public:
    explicit SavingPort(QString output) : m_output(std::move(output)) {}
    std::optional<QString> chooseOutputFile(const RProject&, const QString&) override { return m_output; }
    void showErrorAlert(const QString&) override { failed = true; }
    // Each round writes the same file anew.
    bool confirmReplace(const QString&) override { return true; }
    void reportError(const DomainError&) override { failed = true; }
    void reveal(const QString&) override { revealed = true; }
    void showNotice(const QString&) override {}
    bool failed = false;
    bool revealed = false;

private:
    QString m_output;
};

QList<ClipRun> runsOf(const CutBenchMedia& media) {
    QList<ClipRun> runs;
    for (const auto& [from, to] : {std::pair(0.1, 0.3), std::pair(0.4, 0.6), std::pair(0.7, 0.9)})
        runs << ClipRun(10, qint64(media.between(from) * 1000), qint64(media.between(to) * 1000));
    return runs;
}

// The same cuts as commands a person would put into a script, and their join.
QString scriptText(const QList<ClipRun>& runs, const QString& media, const QString& output, bool encode) {
    QString script;
    QStringList pieces;
    const QString codec = encode ? QStringLiteral("-c:v libx264 -preset medium -c:a aac") : QStringLiteral("-c copy");
    for (qsizetype i = 0; i < runs.size(); ++i) {
        pieces << path(QStringLiteral("bare_%1.mp4").arg(i));
        script += QStringLiteral("ffmpeg -nostdin -v error -y -ss %1 -to %2 -i %3 %4 %5\n")
                      .arg(runs[i].from, runs[i].to, shellQuoted(media), codec, shellQuoted(pieces.last()));
    }
    return script + joinCommand(pieces, path(QStringLiteral("bare.txt")), output);
}

// The same runs cut exactly by the ffmpeg program, as a person does it by hand
// (see exactCutScript), and their join: the floor.
QString exactScript(const QList<ClipRun>& runs, const CutBenchMedia& media, const QString& output) {
    QList<ExactCut> cuts;
    QStringList pieces;
    for (qsizetype i = 0; i < runs.size(); ++i) {
        pieces << path(QStringLiteral("floor_%1.mp4").arg(i));
        cuts << exactCutScript(media, double(runs[i].t0) / 1000, double(runs[i].t1) / 1000,
                               path(QStringLiteral("floor_%1").arg(i)), pieces.last());
    }
    return exactCutSteps(cuts) + joinCommand(pieces, path(QStringLiteral("floor.txt")), output);
}

void cutClip(benchmark::State& state, const CutBenchMedia& media) {
    RProject project;
    project.projectId = QString::fromStdString(media.label);
    project.fileName = QFileInfo(media.path).fileName();
    project.fileUrl = QUrl::fromLocalFile(media.path).toString();
    ObjectStore::write([&](WriteTxn& t) { t.put(project); });
    QThreadPool pool;
    WorkSynchronizer synchronizer;
    SavingPort port(path(QStringLiteral("own.mp4")));
    const QList<ClipRun> runs = runsOf(media);
    CutClipViewModel model(runs, project.projectId, WorkRunner(pool, synchronizer), port);
    const QString copies = scriptText(runs, media.path, path(QStringLiteral("bare.mp4")), false);
    const QString exact = exactScript(runs, media, path(QStringLiteral("floor.mp4")));
    SideBySide sides;
    for (auto _ : state) {
        // Each round writes new files (see cutChunks in ChunkExportBench.cpp).
        removeFiles(filesIn(g_dir->path(), QStringLiteral("bare*.mp4")) + QStringList{path(QStringLiteral("own.mp4"))});
        for (const char* pattern : {"floor*.mp4", "floor_*.ts", "floor_*.m4a"})
            removeFiles(filesIn(g_dir->path(), QString::fromLatin1(pattern)));
        const auto bare = [&] {
            if (!runScript(copies))
                state.SkipWithError("the script failed");
        };
        const auto own = [&] {
            port.revealed = false;
            model.exportClip();
            while (model.state() == CutClipViewModel::State::exporting)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            if (port.failed || !port.revealed)
                state.SkipWithError("the clip cutter failed");
        };
        const auto floor = [&] {
            if (!runScript(exact))
                state.SkipWithError("the exact cuts by the ffmpeg program failed");
        };
        sides.round(bare, own, floor);
    }
    sides.report(state, "clip");
    sides.reportProcessorTime(state, "clip");
    const QString encodes = scriptText(runs, media.path, path(QStringLiteral("encoded.mp4")), true);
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
    for (const CutBenchMedia& m : media)
        benchmark::RegisterBenchmark(("ClipCutterThreeRuns/" + m.label).c_str(),
                                     [m](benchmark::State& state) { cutClip(state, m); })
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    runWithDatabase(argc, argv, path(QStringLiteral("default.sqlite")));
    delete g_dir;
    return 0;
}
