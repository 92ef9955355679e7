// SPDX-License-Identifier: GPL-3.0-or-later
// Processor runs from the editor.
// - BM_RealRunAgainstTestRun: a one-line processRow over 5,000 stored rows,
//   run as the editor runs it (the script on a worker, the returned rows
//   posted to the main thread and written there in batches, a transaction
//   each),
//   against the same pass as a test run, which writes nothing. Both sides go
//   the same way otherwise. Target: ratio at most 3.
#include "BenchDatabase.h"
#include "SideBySide.h"

#include "data/RSubtitle.h"
#include "data/SubTitleDBHelper.h"
#include "platform/objectstore/ObjectStore.h"
#include "tools/JSPKit.h"
#include "velkkit/WorkRunner.h"
#include "velkkit/WorkSynchronizer.h"

#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QThreadPool>

namespace {

constexpr int kScriptRunnerRows = 5000;

const QString kScriptRunnerScript =
    QStringLiteral("function processRow(row) { row.text = row.text === 'a' ? 'b' : 'a'; return row; }");

RTask scriptRunnerFixture() {
    RTask task;
    task.taskId = QStringLiteral("bench-runner-task");
    if (ObjectStore::object<RTask>(task.taskId))
        return task;
    QList<RSubtitle> rows;
    for (int i = 0; i < kScriptRunnerRows; ++i) {
        RSubtitle row;
        row.id = i + 1;
        row.oid = i + 1;
        row.projectId = QStringLiteral("bench-runner");
        row.taskId = task.taskId;
        row.text = QStringLiteral("a");
        row.t0 = i * 1000;
        row.t1 = i * 1000 + 900;
        rows << row;
    }
    ObjectStore::write([&](WriteTxn& t) {
        t.put(task);
        t.addAll(rows);
    });
    return task;
}

void scriptRunnerRunOnce(JSPRun& run, bool test, const RTask& task) {
    QEventLoop loop;
    const auto connection = QObject::connect(&run, &JSPRun::finished, &loop, &QEventLoop::quit);
    run.start(test, RProject(), kScriptRunnerScript, SubTitleDBHelper::subtitles(task));
    loop.exec();
    QObject::disconnect(connection);
}

void BM_RealRunAgainstTestRun(benchmark::State& state) {
    const RTask task = scriptRunnerFixture();
    QThreadPool pool;
    WorkSynchronizer synchronizer;
    JSPRun run(WorkRunner(pool, synchronizer), nullptr);
    SideBySide sides;
    for (auto _ : state)
        sides.round([&] { scriptRunnerRunOnce(run, true, task); }, [&] { scriptRunnerRunOnce(run, false, task); });
    sides.report(state, "real_run");
}
BENCHMARK(BM_RealRunAgainstTestRun)->Iterations(6)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir* dir = nullptr;
    return runInOwnHomeWithDatabase(argc, argv, dir);
}
