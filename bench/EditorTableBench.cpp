// SPDX-License-Identifier: GPL-3.0-or-later
// The transcript table on a task of 20,000 rows, on the offscreen platform:
// opening the editor column until its first paint, one row edit from the
// database write to the repainted table, and scrolling one page at a time
// (target: each page painted in under 16 ms).

#include "WidgetBenchMain.h"
#include "data/MDBHelper.h"
#include "editor/views/SubtitleTableModel.h"
#include "editor/views/SubtitleTableView.h"
#include "editor/views/TaskEditorView.h"
#include "platform/objectstore/ObjectStore.h"

#include "EditorStandIns.h"
#include "SideBySide.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// The long task with translations, marks and merges, and its model opened.
struct Fixture : LongTask {
    std::unique_ptr<TaskEditorViewModel> vm;

    Fixture()
        : LongTask(true, [](RSubtitle& row, int i) {
              row.text1 = i % 3 ? QString() : QStringLiteral("Fila %1 de la transcripción").arg(i + 1);
              row.marked = i % 17 == 0;
              row.merge = i % 29 == 0;
          }) {
        vm = open();
        QCoreApplication::processEvents();
    }
    std::unique_ptr<TaskEditorView> showColumn() {
        auto view = std::make_unique<TaskEditorView>(*vm);
        view->resize(900, 800);
        view->show();
        return view;
    }
};

// From making the column to the first painted picture of it.
void BM_OpenColumnToFirstPaint(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        auto view = f.showColumn();
        QImage picture = view->grab().toImage();
        benchmark::DoNotOptimize(picture.constBits());
        state.PauseTiming();
        view.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_OpenColumnToFirstPaint)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

// From the write of one row in view to the table's viewport painted again.
void BM_OneRowEditRepainted(benchmark::State& state) {
    Fixture f;
    auto view = f.showColumn();
    view->grab();
    SubtitleTableModel* model = view->table()->tableModel();
    bool repainted = false;
    QObject::connect(model, &SubtitleTableModel::rowsRepainted, [&] { repainted = true; });
    const qint64 id = model->rowAt(3)->id;
    int round = 0;
    for (auto _ : state) {
        repainted = false;
        const QString text = QStringLiteral("edited %1").arg(round++);
        ObjectStore::write([&](WriteTxn& txn) {
            auto row = *ObjectStore::object<RSubtitle>(id);
            row.text = text;
            txn.update(row);
        });
        while (!repainted)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        view->table()->viewport()->repaint();
    }
}
BENCHMARK(BM_OneRowEditRepainted)->Iterations(200)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One page down the table and its paint, from the top to the end and over again.
void BM_ScrollOnePage(benchmark::State& state) {
    Fixture f;
    auto view = f.showColumn();
    view->grab();
    QScrollBar* bar = view->table()->verticalScrollBar();
    for (auto _ : state) {
        if (bar->value() >= bar->maximum())
            bar->setValue(0);
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCoreApplication::processEvents();
        view->table()->viewport()->repaint();
    }
    state.counters["fetched"] = view->table()->tableModel()->fetchedRows();
}
BENCHMARK(BM_ScrollOnePage)->Iterations(500)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return runWindowsInOwnHomeWithDatabase(argc, argv);
}
