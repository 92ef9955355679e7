// SPDX-License-Identifier: GPL-3.0-or-later
// The object store's two bulk paths on subtitle rows, the largest records
// (62 fields):
// - reading the 20,000 rows of one task in order, as the editor opens a long
//   transcript (query and decoding; the editor's target for the whole open is
//   0.3 s, so the read should take a small part of it);
// - adding 10,000 rows in one write, the store's share of the row writer.
// A task of the same size with other tasks around it, in a file of its own.
#include "BenchDatabase.h"
#include "data/ProjectDBHelper.h"
#include "data/RSubtitle.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

QTemporaryDir* g_dir = nullptr;
constexpr qint64 kReadRows = 20000;
constexpr qint64 kWriteRows = 10000;

RSubtitle rowOf(const QString& taskId, qint64 i) {
    RSubtitle r;
    r.taskId = taskId;
    r.projectId = QStringLiteral("project-") + taskId;
    r.projectName = QStringLiteral("Interview");
    r.oid = double(i);
    r.t0 = i * 3000;
    r.t1 = r.t0 + 2500;
    r.tlen = 2500;
    r.tft = r.timeRangeText();
    r.text = QStringLiteral("and this is the sentence number %1 that somebody said in the recording").arg(i);
    r.chunkId = i / 100;
    return r;
}

void addTask(const QString& taskId, qint64 rows) {
    ObjectStore::write(
        [&](WriteTxn& t) {
            for (qint64 i = 0; i < rows; ++i)
                t.add(rowOf(taskId, i));
        },
        ObjectStore::Notify::no);
}

void BM_ReadTwentyThousandRows(benchmark::State& state) {
    // Benchmark calls this function more than once; the file is filled once.
    static const bool filled = [] {
        addTask(QStringLiteral("other-1"), 5000);
        addTask(QStringLiteral("long"), kReadRows);
        addTask(QStringLiteral("other-2"), 5000);
        return true;
    }();
    Q_UNUSED(filled);
    const Query query = Query().where(QStringLiteral("taskId"), QStringLiteral("long")).orderBy(QStringLiteral("oid"));
    for (auto _ : state) {
        const QList<RSubtitle> rows = ObjectStore::objects<RSubtitle>(query);
        if (rows.size() != kReadRows || rows.last().oid != double(kReadRows - 1))
            state.SkipWithError("the task's rows did not come back");
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * kReadRows);
}
BENCHMARK(BM_ReadTwentyThousandRows)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The project list's read at launch: a thousand projects, every field.
void BM_ReadThousandProjects(benchmark::State& state) {
    static const bool filled = [] {
        ObjectStore::write(
            [](WriteTxn& t) {
                for (int i = 0; i < 1000; ++i)
                    t.put(benchProject(i));
            },
            ObjectStore::Notify::no);
        return true;
    }();
    Q_UNUSED(filled);
    for (auto _ : state) {
        const QList<RProject> projects = ProjectDBHelper::allProjects();
        if (projects.size() != 1000)
            state.SkipWithError("the projects did not come back");
        benchmark::DoNotOptimize(projects.data());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ReadThousandProjects)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_AddTenThousandRows(benchmark::State& state) {
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString taskId = QStringLiteral("written-%1").arg(round++);
        QList<RSubtitle> rows;
        rows.reserve(kWriteRows);
        for (qint64 i = 0; i < kWriteRows; ++i)
            rows.append(rowOf(taskId, i));
        state.ResumeTiming();
        ObjectStore::write([&](WriteTxn& t) {
            for (const RSubtitle& r : rows)
                t.add(r);
        });
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * kWriteRows);
}
BENCHMARK(BM_AddTenThousandRows)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    g_dir = new QTemporaryDir;
    QCoreApplication app(argc, argv);
    runWithDatabase(argc, argv, g_dir->filePath(QStringLiteral("rows.sqlite")));
    delete g_dir;
    return 0;
}
