// SPDX-License-Identifier: GPL-3.0-or-later
// The project list over 10,000 projects:
// - loading the list model from the global list (order, index, and the cells
//   of the first screen of rows read once). Target: under 0.2 s.
// - one running project's progress reaching the list: the database's
//   announcement of its task, the global state's change that the run queue
//   sends with it, and the repaint of its row's cells. Target: under 1 ms of
//   main-thread time.

#include "data/MDBHelper.h"
#include "data/RTask.h"
#include "pipeline/GlobalViewModel.h"
#include "pipeline/PipelineNeighbours.h"
#include "pipeline/PipelinePort.h"
#include "platform/objectstore/ObjectStore.h"
#include "projectlist/ProjectListModel.h"
#include "shared/MFileBook.h"
#include "shared/MSysKit.h"
#include "shell/ShellPort.h"
#include "shell/ShellState.h"
#include "velkkit/DomainError.h"
#include "velkkit/WorkSynchronizer.h"

#include "PipelineStandIns.h"
#include "SideBySide.h"
#include "SilentShellPort.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <ctime>

namespace {

constexpr int kProjects = 10'000;
constexpr int kFirstScreen = 40;

// CPU time of the calling thread: what the main thread spends, without the
// time a busy machine gives to other processes.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct ListFixture {
    BenchPipeline pipeline;
    GlobalViewModel& global = pipeline.global;
    SilentShellPort shellPort;
    ShellState shell{global, shellPort};
};

// 10,000 projects in three states, each with a latest task; project 0 runs.
void fillDatabase() {
    if (ObjectStore::count<RProject>() >= kProjects)
        return;
    const QDateTime start(QDate(2026, 1, 1), QTime(9, 0));
    ObjectStore::write([&](WriteTxn& t) {
        for (int i = 0; i < kProjects; ++i) {
            RProject p;
            p.projectId = QStringLiteral("bench-%1").arg(i, 5, 10, QLatin1Char('0'));
            p.fileName = QStringLiteral("recording %1.mp4").arg(i);
            p.createTime = start.addSecs(i * 60);
            p.audioLen = 60'000 + (i * 7919) % 3'600'000;
            p.marked = i % 97 == 0;
            p.priority = i % 13 == 0 ? i % 9 : 0;
            RTask task;
            task.taskId = p.projectId + QStringLiteral("-task");
            task.project = Link<RProject>(p.projectId);
            if (i == 0) {
                p.state = ProjectState::running;
                task.state = TaskState::processing;
            } else {
                p.state = i % 3 == 0 ? ProjectState::finished : ProjectState::waitExec;
                task.state = i % 3 == 0 ? TaskState::finished : TaskState::inited;
            }
            p.latestTask = Link<RTask>::to(task);
            t.put(task);
            t.put(p);
        }
    });
}

void readFirstScreen(const ProjectListModel& model) {
    for (int r = 0; r < std::min(kFirstScreen, model.rowCount()); ++r)
        for (int c = 0; c < ProjectListModel::columnCount_; ++c)
            benchmark::DoNotOptimize(model.index(r, c).data());
}

void BM_ListModelLoad(benchmark::State& state) {
    fillDatabase();
    ListFixture f;
    QElapsedTimer reload;
    reload.start();
    f.global.reloadProjects();
    state.counters["global_reload_ms"] = double(reload.nsecsElapsed()) / 1e6;
    double worst = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        ProjectListModel model(f.shell);
        readFirstScreen(model);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        worst = std::max(worst, ms);
        if (model.rowCount() != kProjects)
            state.SkipWithError("not every project is listed");
    }
    state.counters["worst_ms"] = worst;
    std::printf("list model load over %d projects: worst %.1f ms (target < 200 ms)\n", kProjects, worst);
}
BENCHMARK(BM_ListModelLoad)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RunningProjectStateChange(benchmark::State& state) {
    fillDatabase();
    ListFixture f;
    f.global.reloadProjects();
    ProjectListModel model(f.shell);
    readFirstScreen(model);
    const QString taskId = QStringLiteral("bench-00000-task");
    const int row = model.rowOf(QStringLiteral("bench-00000"));
    // The run's progress is written as the pipeline writes it; what the list
    // pays for is what happens on the main thread once it is announced.
    RecordChange change;
    change.recordClass = QString::fromLatin1(RTask::recordClassName);
    change.modifications = {taskId};
    double worst = 0;
    double total = 0;
    double worstCpu = 0;
    double totalCpu = 0;
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ObjectStore::write(
            [&](WriteTxn& t) {
                t.modify<RTask>(taskId, [&](RTask& task) { task.currentPrecent = float(++step % 100) / 100.0f; });
            },
            ObjectStore::Notify::no);
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = threadCpuMs();
        model.recordsChanged(change);
        emit f.global.changed();
        for (int c = 0; c < ProjectListModel::columnCount_; ++c)
            benchmark::DoNotOptimize(model.index(row, c).data());
        const double cpu = threadCpuMs() - cpuStart;
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        worst = std::max(worst, ms);
        worstCpu = std::max(worstCpu, cpu);
        total += ms;
        totalCpu += cpu;
    }
    const double n = double(state.iterations());
    state.counters["mean_ms"] = total / n;
    state.counters["worst_ms"] = worst;
    state.counters["mean_cpu_ms"] = totalCpu / n;
    state.counters["worst_cpu_ms"] = worstCpu;
    std::printf("one running project's progress in a list of %d: main-thread CPU mean %.3f ms, worst %.3f ms; "
                "wall mean %.3f ms, worst %.3f ms (target < 1 ms)\n",
                kProjects, totalCpu / n, worstCpu, total / n, worst);
}
BENCHMARK(BM_RunningProjectStateChange)->Iterations(200)->Unit(benchmark::kMicrosecond)->UseRealTime();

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
