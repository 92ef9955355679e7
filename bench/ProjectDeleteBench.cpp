// SPDX-License-Identifier: GPL-3.0-or-later
// Deleting 1,000 selected projects, each with its task and ten rows, as the
// project list's Delete does it: the longest time the main thread is held at
// a stretch while they go (a timer that should fire every turn of the event
// loop notes each gap). Target: under 100 ms; the whole deletion is printed
// beside it.

#include "data/MDBHelper.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/objectstore/ObjectStore.h"

#include "ManyProjects.h"
#include "PipelineStandIns.h"
#include "SideBySide.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kProjects = 1'000;
constexpr int kRows = 10;

QList<RProject> addProjects(int round) {
    return ManyProjects{.prefix = QStringLiteral("bench-%1-").arg(round), .count = kProjects, .rows = kRows}.add();
}

void BM_DeleteThousandProjects(benchmark::State& state) {
    BenchPipeline pipeline;
    GlobalViewModel& global = pipeline.global;
    int round = 0;
    double longestStall = 0;
    double longestWhole = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QList<RProject> projects = addProjects(round++);
        global.reloadProjects();
        state.ResumeTiming();
        QElapsedTimer whole;
        whole.start();
        QElapsedTimer sinceTurn;
        double stall = 0;
        QTimer turns;
        turns.setInterval(0);
        QObject::connect(&turns, &QTimer::timeout, [&] {
            stall = std::max(stall, double(sinceTurn.nsecsElapsed()) / 1e6);
            sinceTurn.start();
        });
        turns.start();
        sinceTurn.start();
        global.deleteProjects(projects);
        // The call itself holds the main thread as long as a turn.
        stall = std::max(stall, double(sinceTurn.nsecsElapsed()) / 1e6);
        QEventLoop loop;
        QTimer check;
        QObject::connect(&check, &QTimer::timeout, [&] {
            if (!global.isBulkWorkRunning())
                loop.quit();
        });
        check.start(1);
        loop.exec();
        turns.stop();
        const double ms = double(whole.nsecsElapsed()) / 1e6;
        longestStall = std::max(longestStall, stall);
        longestWhole = std::max(longestWhole, ms);
        if (ObjectStore::count<RProject>(Query().where(QStringLiteral("state"), ProjectState::deleted)) <
            qint64(round) * kProjects)
            state.SkipWithError("not every project was deleted");
    }
    state.counters["longest_stall_ms"] = longestStall;
    state.counters["whole_ms"] = longestWhole;
    std::printf("deleting %d projects of %d rows each: longest main-thread stall %.1f ms (target < 100 ms), "
                "the whole deletion %.0f ms\n",
                kProjects, kRows, longestStall, longestWhole);
}
BENCHMARK(BM_DeleteThousandProjects)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir dir;
    useOwnHome(dir.path().toUtf8());
    QCoreApplication app(argc, argv);
    {
        MDBHelper database(dir.filePath(QStringLiteral("default.sqlite")));
        ObjectStore::open();
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    return 0;
}
