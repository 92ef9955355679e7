// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary window over 20,000 entries in a database file, on the
// offscreen platform:
// - opening it: the editor model made (the group's entries read), the window
//   made and shown, and its first picture painted. Target: under 0.2 s.
//   "model_worst_ms" is the editor model's share: reading the entries and
//   their first sort.
// - sorting by a column: a click on a header (keyword, replacement, priority
//   and options in turn) until the table's next picture is painted. Target:
//   under 0.2 s.
#include "SideBySide.h"
#include "WidgetBenchMain.h"

#include "data/MDBHelper.h"
#include "data/RDict.h"
#include "dict/DictConfViewModel.h"
#include "dict/views/DictConfWin.h"
#include "dict/views/DictTableModel.h"
#include "dict/views/DictTableView.h"
#include "platform/objectstore/ObjectStore.h"
#include "velkkit/DateKit.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

constexpr int kEntries = 20'000;

// Nothing is asked or shown: the benchmarks never delete, import or export.
class SilentDictPort : public DictConfPort {
public:
    bool confirmDelete() override { return false; }
    void showAlert(const QString&) override {}
    void showError(const QString&) override {}
    std::optional<QString> promptText(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> chooseExportPath(const QString&) override { return {}; }
    std::optional<QString> chooseImportPath() override { return {}; }
    void track(const QString&) override {}
};

// Entries as users keep them: words and phrases with replacements, a few
// priorities, every tenth a regular expression, some favourites and whole-row
// translations, a few disabled.
void fillDictionary() {
    if (ObjectStore::count<RDict>() >= kEntries)
        return;
    QList<RDict> entries;
    entries.reserve(kEntries);
    const QDateTime start = QDateTime::currentDateTime().addDays(-30);
    for (int i = 0; i < kEntries; ++i) {
        RDict d;
        d.id = QStringLiteral("bench%1").arg(i, 6, 10, QChar(u'0'));
        d.keyword = QStringLiteral("term %1 %2").arg((i * 7919) % kEntries).arg(i % 13 ? "word" : "Phrase");
        d.replace = QStringLiteral("Replacement %1").arg((i * 104729) % kEntries);
        d.create_time = start.addSecs(i);
        d.priority = i % 17 == 0 ? i % 100 : 0;
        d.priority_str = d.priority ? QString::number(d.priority) : QString();
        d.is_regex = i % 10 == 0;
        d.is_fav = i % 23 == 0;
        d.is_as_translate = i % 31 == 0;
        d.is_disabled = i % 97 == 0;
        entries << d;
    }
    ObjectStore::write([&](WriteTxn& txn) { txn.addAll(entries); });
}

double msSince(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

void BM_OpenWindowToFirstPaint(benchmark::State& state) {
    fillDictionary();
    SilentDictPort port;
    double worst = 0;
    double worstModel = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto vm = std::make_unique<DictConfViewModel>(port);
        // The model's share: its entries read and put in the table's order.
        benchmark::DoNotOptimize(vm->sortedDicts().size());
        const double modelMs = msSince(timer);
        auto win = std::make_unique<DictConfWin>(*vm);
        win->show();
        QImage picture = win->grab().toImage();
        benchmark::DoNotOptimize(picture.constBits());
        const double ms = msSince(timer);
        worst = std::max(worst, ms);
        worstModel = std::max(worstModel, modelMs);
        state.PauseTiming();
        if (win->tableView()->tableModel()->rowCount() != kEntries)
            state.SkipWithError("not every entry is listed");
        win.reset();
        vm.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["worst_ms"] = worst;
    state.counters["model_worst_ms"] = worstModel;
    std::printf("dictionary window over %d entries, open to first paint: worst %.1f ms, of which the editor "
                "model %.1f ms (target < 200 ms)\n",
                kEntries, worst, worstModel);
}
BENCHMARK(BM_OpenWindowToFirstPaint)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SortByHeaderToNextPaint(benchmark::State& state) {
    fillDictionary();
    SilentDictPort port;
    DictConfViewModel vm(port);
    DictConfWin win(vm);
    win.show();
    win.grab();
    QTableView* table = win.tableView()->table();
    DictTableModel* rows = win.tableView()->tableModel();
    QHeaderView* header = table->horizontalHeader();
    const QList<DictTableModel::Column> columns{DictTableModel::Column::keyword, DictTableModel::Column::replace,
                                                DictTableModel::Column::priority, DictTableModel::Column::options};
    int round = 0;
    double worst = 0;
    for (auto _ : state) {
        const int section = rows->sectionOf(columns.at(round++ % columns.size()));
        QElapsedTimer timer;
        timer.start();
        emit header->sectionClicked(section);
        table->viewport()->repaint();
        const double ms = msSince(timer);
        worst = std::max(worst, ms);
    }
    state.counters["worst_ms"] = worst;
    std::printf("dictionary table over %d entries, header click to next paint: worst %.1f ms (target < 200 ms)\n",
                kEntries, worst);
}
BENCHMARK(BM_SortByHeaderToNextPaint)->Iterations(12)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return runWindowsInOwnHomeWithDatabase(argc, argv);
}
