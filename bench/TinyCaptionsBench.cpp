// SPDX-License-Identifier: GPL-3.0-or-later
// The tiny panel's caption column on the offscreen platform with 5,000 rows
// of a live session: one new row taken into the column, laid out, scrolled
// into sight as the view aims at its newest row and the panel repainted
// (target: under 16 ms, one frame, on the main thread), and the first showing
// of the 5,000 rows.

#include "WidgetBenchMain.h"
#include "data/MDBHelper.h"
#include "data/RSubtitle.h"
#include "platform/objectstore/ObjectStore.h"
#include "recording/views/StreamTinyView.h"
#include "shared/TypedSave.h"

#include "SideBySide.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

constexpr int kSessionRows = 5000;

RSubtitle liveRow(WriteTxn& txn, int i) {
    RSubtitle row;
    row.id = txn.nextKey<RSubtitle>();
    row.oid = i + 1;
    row.projectId = QStringLiteral("tiny-bench");
    row.taskId = QStringLiteral("tiny-bench-task");
    row.t0 = qint64(i) * 3000;
    row.t1 = row.t0 + 2800;
    row.text = QStringLiteral("Caption %1 of the meeting, as the speaker said it a moment ago").arg(i + 1);
    row.mergeGroupFirst = i % 7 == 0;
    row.mergeGroupLen = 12999;
    txn.add(row);
    return row;
}

// The panel's caption layer as the tiny view lays it out.
struct Panel {
    QScrollArea scroll;
    TypedSave typedSave;
    QWidget* content = new QWidget;
    TinyRowsColumn* column = new TinyRowsColumn(typedSave, content);
    QWidget* mark = new QWidget(content);
    RProject project;
    QList<RSubtitle> rows;

    Panel() {
        project.projectId = QStringLiteral("tiny-bench");
        project.fileKind = ProjectFileKind::stream;
        auto* layout = new QVBoxLayout(content);
        layout->setContentsMargins(0, 0, 16, 0);
        layout->setSpacing(TinyRowsColumn::kSpacing);
        layout->addWidget(column);
        mark->setFixedHeight(1);
        layout->addWidget(mark);
        layout->addStretch(1);
        scroll.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll.setWidget(content);
        scroll.resize(466, 162);
        scroll.show();
        content->resize(scroll.viewport()->width(), scroll.viewport()->height());
    }
    // What the view does for a new row: the column takes it, and the view's
    // own aim lays the content out, scrolls to the newest row and builds the
    // band on screen; then the panel is painted.
    void take() {
        column->syncSession(rows, false, project);
        StreamTinyView::aimAtNewest(&scroll, column, mark);
        scroll.viewport()->repaint();
    }
};

void BM_AddOneRowAndScrollIntoView(benchmark::State& state) {
    Panel panel;
    ObjectStore::write([&](WriteTxn& txn) {
        for (int i = 0; i < kSessionRows; ++i)
            panel.rows.append(liveRow(txn, i));
    });
    QElapsedTimer first;
    first.start();
    panel.take();
    QCoreApplication::processEvents();
    const double firstMs = double(first.nsecsElapsed()) / 1e6;
    int next = kSessionRows;
    for (auto _ : state) {
        state.PauseTiming();
        ObjectStore::write([&](WriteTxn& txn) { panel.rows.append(liveRow(txn, next++)); });
        QCoreApplication::processEvents();
        state.ResumeTiming();
        panel.take();
    }
    state.counters["rows"] = double(panel.rows.size());
    state.counters["first_show_ms"] = firstMs;
    state.counters["built_rows"] = double(panel.column->builtRows().size());
    // 1 when the aim followed the session: the newest row is among the built.
    state.counters["newest_built"] = double(panel.column->builtRows().contains(panel.rows.last().id));
}
BENCHMARK(BM_AddOneRowAndScrollIntoView)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return runWindowsInOwnHomeWithDatabase(argc, argv);
}
