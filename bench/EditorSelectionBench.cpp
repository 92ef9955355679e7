// SPDX-License-Identifier: GPL-3.0-or-later
// One command of the editor over every row of a long task selected (Select
// All): from the command to the model holding the changed rows, the selected
// rows among them, as the table and the views of the selection take them.
// Each command is run on 5,000 and on 100,000 rows (target at 100,000:
// under 5 s, the editor answering throughout; a selection's rows are taken
// again from each commit without sorting the whole selection each time).

#include "BenchDatabase.h"
#include "EditorStandIns.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <functional>

namespace {

QTemporaryDir* g_dir = nullptr;

// A task of `count` rows of its own in the benchmark's database.
struct SelectedTask {
    RProject project;
    RTask task;
    SilentEditorPort port;
    WallClock clock;
    EditorNeighbours neighbours;

    explicit SelectedTask(int count) {
        project.projectId = QStringLiteral("selection-project-%1").arg(count);
        project.fileName = QStringLiteral("long l'été.mp4");
        task.taskId = QStringLiteral("selection-task-%1").arg(count);
        task.project = Link<RProject>(project.projectId);
        task.state = TaskState::finished;
        project.latestTask = Link<RTask>(task.taskId);
        ObjectStore::write([&](WriteTxn& txn) {
            txn.put(project);
            txn.put(task);
            txn.removeAll<RSubtitle>(Query().where(QStringLiteral("taskId"), task.taskId));
            addLongTaskRows(txn, project, task, count,
                            [](RSubtitle& row, int i) { row.text1 = QStringLiteral("Zeile %1").arg(i + 1); });
        });
        QCoreApplication::processEvents();
    }

    std::unique_ptr<TaskEditorViewModel> open() {
        return std::make_unique<TaskEditorViewModel>(EditorServices{port, clock, neighbours}, project, task,
                                                     QSizeF(1400, 900));
    }
};

void selectAll(TaskEditorViewModel& vm) {
    QSet<qint64> all;
    for (const RSubtitle& row : vm.subtitles())
        all.insert(row.id);
    vm.takeWholeSelection(all);
    // The selected rows follow the selection a moment later.
    QElapsedTimer waited;
    waited.start();
    while (vm.stSelectionRows().size() != all.size() && waited.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

void drainUntil(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

struct Command {
    const char* name;
    std::function<void(TaskEditorViewModel&)> run;
    // Whether the model holds what the command wrote, selected rows included.
    std::function<bool(const TaskEditorViewModel&, int count)> seen;
};

bool allSelected(const TaskEditorViewModel& vm, const std::function<bool(const RSubtitle&)>& holds) {
    const QList<RSubtitle>& rows = vm.stSelectionRows();
    return !rows.isEmpty() && holds(rows.first()) && holds(rows.last());
}

const QList<Command>& commands() {
    static const QList<Command> list = {
        {"Mark", [](TaskEditorViewModel& vm) { vm.toggleMarked(); },
         [](const TaskEditorViewModel& vm, int) {
             return allSelected(vm, [](const RSubtitle& r) { return r.marked == 1; });
         }},
        {"Erase", [](TaskEditorViewModel& vm) { vm.toggleErased(); },
         [](const TaskEditorViewModel& vm, int) { return allSelected(vm, [](const RSubtitle& r) { return r.erased; }); }},
        {"ClearTranslation", [](TaskEditorViewModel& vm) { vm.clearRowsTranslation(); },
         [](const TaskEditorViewModel& vm, int) {
             return allSelected(vm, [](const RSubtitle& r) { return r.text1.isEmpty(); });
         }},
        {"ClearText", [](TaskEditorViewModel& vm) { vm.clearRowsText(); },
         [](const TaskEditorViewModel& vm, int) {
             return allSelected(vm, [](const RSubtitle& r) { return r.text.isEmpty(); });
         }},
        {"DeleteAndUndo",
         [](TaskEditorViewModel& vm) {
             vm.deleteRows();
             drainUntil([&] { return vm.subtitles().isEmpty(); });
             vm.undo();
         },
         [](const TaskEditorViewModel& vm, int count) { return vm.subtitles().size() == count; }},
    };
    return list;
}

void BM_CommandOverEverySelectedRow(benchmark::State& state) {
    const Command& command = commands().at(state.range(0));
    const int count = int(state.range(1));
    state.SetLabel(command.name);
    for (auto _ : state) {
        state.PauseTiming();
        SelectedTask task(count);
        auto vm = task.open();
        selectAll(*vm);
        state.ResumeTiming();
        command.run(*vm);
        drainUntil([&] { return command.seen(*vm, count); });
        state.PauseTiming();
        vm.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rows"] = count;
}

void everyCommand(benchmark::internal::Benchmark* bench) {
    for (qsizetype i = 0; i < commands().size(); ++i)
        for (int rows : {5000, 100000})
            bench->Args({i, rows});
}
BENCHMARK(BM_CommandOverEverySelectedRow)
    ->Apply(everyCommand)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return runInOwnHomeWithDatabase(argc, argv, g_dir);
}
