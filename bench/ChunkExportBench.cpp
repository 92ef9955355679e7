// SPDX-License-Identifier: GPL-3.0-or-later
// QuickCut's Output Chunks and Output Chunks & Merge through a session (the
// export action on the work runner, every chunk cut to the frame: the frames
// from each cut to the next key frame and the few a copy cannot end on
// encoded, the rest copied) on what a camera and a phone make (or the file
// QUILLON_BENCH_MEDIA names), three cuts half-way between key frames at a
// quarter, a half and three quarters of the length, four chunks. Against the
// same ranges cut by plain ffmpeg stream-copy commands one after another
// (which are not exact) and, for the merge, their join into one file by the
// concat demuxer, rounds taking turns (ratio, each round's and the worst),
// against the same exact cuts made with the ffmpeg program as a person makes
// them by hand, each head decoded from its key frame and encoded to the next,
// the rest copied, every piece side by side (the floor: floor_ratio, each
// round's and the worst), and
// against an exact re-encode of the same ranges with libx264's medium
// preset (and the same join), timed once (ratio_encode). Targets on two
// processors: every round at most 1.2x the floor (the copies' ratio is
// printed for reference), and at most 0.05x the re-encode. Where our time goes is in the log: each key frame's edges
// say the processor time of their decoding and encoding. Then the notice of a chunk encoded whole against the time the
// encoding took (see wholeEncodingEstimate).

#include "quickcut/QCChunkExport.h"
#include "quickcut/QuickCutViewModel.h"

#include "BenchDatabase.h"
#include "CutBenchMedia.h"
#include "SideBySide.h"

#include "velkkit/WorkSynchronizer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThreadPool>

namespace {

QTemporaryDir* g_dir = nullptr;

QString path(const QString& name) {
    return g_dir->filePath(name);
}

// The commands that cut the session's checked chunks (stream copies, or exact
// re-encodes) and, for a merge, join them into one file as a person would.
QString chunkScript(const QuickCutViewModel& session, const QString& media, bool encode, bool merge) {
    QString script;
    QStringList pieces;
    for (const QCChunk& chunk : session.chunks()) {
        if (!chunk.isProcess())
            continue;
        const QString codec =
            encode ? QStringLiteral("-c:v libx264 -preset medium -c:a aac") : QStringLiteral("-c copy");
        pieces << path(QStringLiteral("bare_%1.mp4").arg(chunk.idx));
        script += QStringLiteral("ffmpeg -nostdin -v error -y -ss %1 -to %2 -i %3 %4 %5\n")
                      .arg(QCChunkExport::timeText(chunk.t0), QCChunkExport::timeText(chunk.t1), shellQuoted(media),
                           codec, shellQuoted(pieces.last()));
    }
    if (merge)
        script += joinCommand(pieces, path(QStringLiteral("bare.txt")), path(QStringLiteral("bare_merged.mp4")));
    return script;
}

// The same chunks cut exactly by the ffmpeg program, as a person does it by
// hand (see exactCutScript), and for a merge their join: the floor.
QString exactChunkScript(const QuickCutViewModel& session, const CutBenchMedia& media, bool merge) {
    QList<ExactCut> cuts;
    QStringList pieces;
    for (const QCChunk& chunk : session.chunks()) {
        if (!chunk.isProcess())
            continue;
        pieces << path(QStringLiteral("floor_%1.mp4").arg(chunk.idx));
        cuts << exactCutScript(media, chunk.t0, chunk.t1, path(QStringLiteral("floor_%1").arg(chunk.idx)),
                               pieces.last());
    }
    QString script = exactCutSteps(cuts);
    if (merge)
        script += joinCommand(pieces, path(QStringLiteral("floor.txt")), path(QStringLiteral("floor_merged.mp4")));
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
    port.reveal = [&revealed](const QStringList& files) {
        revealed = files;
        return true;
    };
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
    const QString copies = chunkScript(session, media.path, false, merge);
    const QString encodes = chunkScript(session, media.path, true, merge);
    const QString exact = exactChunkScript(session, media, merge);
    SideBySide sides;
    QStringList ownFiles;
    for (auto _ : state) {
        // Each round writes new files, as an export usually does: a file
        // written over (ffmpeg's -y, our rename) makes ext4 write it out at
        // once, a wait on the disk that either side may or may not meet.
        removeFiles(ownFiles);
        removeFiles(filesIn(g_dir->path(), QStringLiteral("bare_*.mp4")));
        for (const char* pattern : {"floor_*.mp4", "floor_*.ts", "floor_*.m4a"})
            removeFiles(filesIn(g_dir->path(), QString::fromLatin1(pattern)));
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
            ownFiles = revealed;
        };
        const auto floor = [&] {
            if (!runScript(exact))
                state.SkipWithError("the exact cuts by the ffmpeg program failed");
        };
        sides.round(bare, own, floor);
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

// Busy loops on the processors the benchmark may use (a shared machine's
// other work), for as long as the object lives.
class BusyLoops {
public:
    explicit BusyLoops(int count) {
        for (int i = 0; i < count; ++i) {
            auto* loop = new QProcess;
            loop->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
            m_loops << loop;
        }
    }
    ~BusyLoops() {
        for (QProcess* loop : std::as_const(m_loops)) {
            loop->kill();
            loop->waitForFinished(5000);
            delete loop;
        }
    }
    BusyLoops(const BusyLoops&) = delete;
    BusyLoops& operator=(const BusyLoops&) = delete;

private:
    QList<QProcess*> m_loops;
};

// The seconds an "about N s" or "about N min" left in the notice stand for.
std::optional<double> secondsLeft(const QString& notice) {
    static const QRegularExpression left(QStringLiteral("about (\\d+) (s|min) left"));
    const auto match = left.match(notice);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toDouble() * (match.captured(2) == u"min" ? 60 : 1);
}

// A file the notice of a whole encoding is measured on, and the range of it
// cut: a picture marked as rotated (encoded whole by the ffmpeg program),
// or a source the cut takes in-process and encodes whole there (an open
// group of pictures, HEVC).
struct EstimateCase {
    std::string label;
    QString file;
    double from = 0;
    double to = 0;
};

// A chunk of each case's file, encoded whole, exported through the session:
// what its notice says about the time the encoding takes against the time it
// took, on idle processors and with busy loops on them. Each round prints the
// first estimate (told before the start, from the cost of a frame measured on
// the source and the share of the processors left free), the
// last one shown (elapsed plus the time left it said), the time taken and
// their ratios, and the worst of the measured ones (from the first measured
// notice on, while more than 2 s are left); the target is the first estimate
// and the latter within 1.5x.
void wholeEncodingEstimate(benchmark::State& state, const EstimateCase& cut, int busy) {
    static int runs = 0;
    const QString cache = path(QStringLiteral("estimate%1").arg(++runs));
    QDir().mkpath(cache);
    QThreadPool pool;
    WorkSynchronizer synchronizer;
    QuickCutViewModel session{WorkRunner(pool, synchronizer)};
    session.selectCacheFolder(cache);
    QuickCutViewModel::ExportPort port;
    port.reveal = [](const QStringList&) { return true; };
    port.confirmReplace = [](const QString&) { return true; };
    session.setExportPort(port);
    if (!session.addMedia({cut.file})) {
        state.SkipWithError("the media was refused");
        return;
    }
    while (session.wavState() == CutMediaWavState::extractingWav || session.wavState() == CutMediaWavState::notProcess)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    session.editor().addCutPoint(cut.from);
    session.editor().addCutPoint(cut.to);
    session.editor().setAllChunksProcess(false);
    session.editor().setChunkProcess(1, true);
    const auto ratio = [](double a, double b) { return a > 0 && b > 0 ? std::max(a / b, b / a) : 0.0; };
    double worst = 0;
    double worstFirst = 0;
    double worstFinal = 0;
    int round = 0;
    for (auto _ : state) {
        BusyLoops loops(busy);
        QElapsedTimer clock;
        QList<QPair<double, QString>> notices;
        const auto connection = QObject::connect(&session, &QuickCutViewModel::actionStateChanged, [&] {
            if (!session.actionNotice().isEmpty() &&
                (notices.isEmpty() || notices.last().second != session.actionNotice()))
                notices.append({double(clock.nsecsElapsed()) / 1e9, session.actionNotice()});
        });
        clock.start();
        session.exportChunks(std::nullopt, CurrentQCAction::outChunks);
        while (session.actionState() == ActionState::running)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double taken = double(clock.nsecsElapsed()) / 1e9;
        QObject::disconnect(connection);
        if (notices.isEmpty()) {
            state.SkipWithError("no notice of a whole encoding was shown");
            return;
        }
        static const QRegularExpression expect(QStringLiteral("expect about (\\d+) (s|min)"));
        const auto first = expect.match(notices.first().second);
        const double told =
            first.hasMatch() ? first.captured(1).toDouble() * (first.captured(2) == u"min" ? 60 : 1) : 0;
        double roundWorst = 0;
        double final = told;
        int measured = 0;
        for (const auto& [at, text] : std::as_const(notices))
            if (const auto left = secondsLeft(text)) {
                const double whole = at + *left;
                final = whole;
                // Only while a wait is left to tell: the last second's rounding says little.
                if (taken - at < 2)
                    continue;
                roundWorst = std::max(roundWorst, ratio(taken, whole));
                ++measured;
                std::fprintf(stderr, "  at %.1f s: %s (whole %.1f s, %.2fx)\n", at, qPrintable(text), whole,
                             ratio(taken, whole));
            }
        ++round;
        std::fprintf(stderr,
                     "%s busy %d round %d: first estimate %.0f s (%.2fx), final estimate %.1f s (%.2fx), taken %.1f "
                     "s; %d measured notices, worst %.2fx\n",
                     cut.label.c_str(), busy, round, told, ratio(taken, told), final, ratio(taken, final), taken,
                     measured, roundWorst);
        worst = std::max(worst, roundWorst);
        worstFirst = std::max(worstFirst, ratio(taken, told));
        worstFinal = std::max(worstFinal, ratio(taken, final));
        state.counters["taken_s"] = taken;
        state.counters["first_estimate_s"] = told;
        state.counters["final_estimate_s"] = final;
    }
    state.counters["estimate_worst"] = worst;
    state.counters["first_estimate_worst"] = worstFirst;
    state.counters["final_estimate_worst"] = worstFinal;
    state.SetLabel(cut.label + (busy > 0 ? " busy" : " idle"));
}

// The cases of the notice: each media's first minute with its picture marked
// as rotated (the ffmpeg program's road), and for the in-process roads the
// camera's settings with open groups of pictures and an HEVC camera's file,
// made once into the cache folder (also beside the media QUILLON_BENCH_MEDIA
// names). Those that cannot be made are left out.
QList<EstimateCase> estimateCases(const QList<CutBenchMedia>& media) {
    QList<EstimateCase> cases;
    for (const CutBenchMedia& m : media) {
        const QString rotated = path(QStringLiteral("rotated-%1").arg(QString::fromStdString(m.label)));
        if (QFileInfo::exists(rotated) ||
            runFFmpeg({"-i", m.path, "-t", "60", "-c", "copy", "-metadata:s:v:0", "rotate=90", rotated}))
            cases << EstimateCase{"rotated/" + m.label, rotated, 10, 50};
    }
    const QString openGop = cutBenchCacheFolder() + QStringLiteral("/camera-opengop-1080p30-1min.mp4");
    if (makeTestMedia(openGop, QStringLiteral("s=1920x1080:r=30"), 60, 440,
                      {"-c:v", "libx264", "-preset", "medium", "-x264-params", "open-gop=1"}, QStringLiteral("192k")))
        cases << EstimateCase{"open-gop/camera-opengop-1080p30-1min.mp4", openGop, 10, 50};
    const QString hevc = cutBenchCacheFolder() + QStringLiteral("/hevc-1080p30-30s.mp4");
    if (makeTestMedia(hevc, QStringLiteral("s=1920x1080:r=30"), 30, 440,
                      {"-c:v", "libx265", "-preset", "fast", "-x265-params", "log-level=error", "-tag:v", "hvc1"},
                      QStringLiteral("192k")))
        cases << EstimateCase{"hevc/hevc-1080p30-30s.mp4", hevc, 5, 25};
    return cases;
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
    for (const EstimateCase& cut : estimateCases(media))
        for (int busy : {0, 2})
            benchmark::RegisterBenchmark(
                ("QuickCutWholeEncodingEstimate/" + cut.label + (busy > 0 ? "/busy" : "/idle")).c_str(),
                [cut, busy](benchmark::State& state) { wholeEncodingEstimate(state, cut, busy); })
                ->Iterations(2)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
    runWithDatabase(argc, argv, path(QStringLiteral("default.sqlite")));
    delete g_dir;
    return 0;
}
