// SPDX-License-Identifier: GPL-3.0-or-later
// The transcript editor model on a task of 20,000 rows: opening it until the
// rows are ready for display (target: under 0.3 s), and one row edit written
// to the database and seen by the open model (target: under 5 ms).

#include "BenchDatabase.h"
#include "EditorStandIns.h"
#include "SideBySide.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

namespace {

QTemporaryDir* g_dir = nullptr;
using Fixture = LongTask;

void BM_OpenTwentyThousandRows(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        auto vm = f.open();
        benchmark::DoNotOptimize(vm->subtitles().size());
        state.PauseTiming();
        if (vm->subtitles().size() != kRows)
            state.SkipWithError("rows missing");
        vm.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rows"] = kRows;
}
// The rows alone, read through the object store: most of the opening.
void BM_ReadRowsOnly(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        EditorRows rows;
        rows.setQuery({f.task.taskId, std::nullopt, {}, false});
        benchmark::DoNotOptimize(rows.rowCount());
    }
}
BENCHMARK(BM_ReadRowsOnly)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenTwentyThousandRows)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

// From the write to the model's rowsChanged: the commit, its notice on the
// main thread and the model taking in the changed row.
void BM_OneRowEditSeenByTheModel(benchmark::State& state) {
    Fixture f;
    auto vm = f.open();
    QCoreApplication::processEvents();
    bool seen = false;
    QObject::connect(vm.get(), &TaskEditorViewModel::rowsChanged, [&] { seen = true; });
    const qint64 id = vm->subtitles().at(kRows / 2).id;
    int round = 0;
    for (auto _ : state) {
        seen = false;
        const QString text = QStringLiteral("edited %1").arg(round++);
        ObjectStore::write([&](WriteTxn& txn) {
            auto row = *ObjectStore::object<RSubtitle>(id);
            row.text = text;
            txn.update(row);
        });
        while (!seen)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (vm->row(id)->text != text)
            state.SkipWithError("edit not seen");
    }
}
BENCHMARK(BM_OneRowEditSeenByTheModel)->Iterations(200)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return runInOwnHomeWithDatabase(argc, argv, g_dir);
}
