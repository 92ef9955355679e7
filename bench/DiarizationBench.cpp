// SPDX-License-Identifier: GPL-3.0-or-later
// A result of the outside diarization script applied to a long transcript on
// the main thread: 2,000 result lines over 5,000 rows, parse, overlap walk
// and the one write, in under 0.3 s.
#include "BenchDatabase.h"

#include "analysis/PyannoteKit.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"

namespace {

// 5,000 rows of 900 ms a second apart, and 2,000 segments of 2.5 s, one
// speaker of four each.
QList<RSubtitle> addRows() {
    ObjectStore::write([](WriteTxn& t) {
        t.removeAll<RSubtitle>();
        for (int i = 0; i < 5000; ++i) {
            RSubtitle row;
            row.taskId = QStringLiteral("bench-task");
            row.oid = i;
            row.t0 = qint64(i) * 1000;
            row.t1 = row.t0 + 900;
            t.add(row);
        }
    });
    return ObjectStore::objects<RSubtitle>(
        Query().where(QStringLiteral("taskId"), QStringLiteral("bench-task")).orderBy(QStringLiteral("oid")));
}

QString resultText() {
    QString text;
    for (int i = 0; i < 2000; ++i)
        text += QStringLiteral("start=%1s stop=%2s SPEAKER_%3\n")
                    .arg(i * 2.5, 0, 'f', 2)
                    .arg(i * 2.5 + 2.4, 0, 'f', 2)
                    .arg(i % 4, 2, 10, QLatin1Char('0'));
    return text;
}

void BM_ApplyDiarization(benchmark::State& state) {
    const QList<RSubtitle> rows = addRows();
    const QString text = resultText();
    for (auto _ : state) {
        const QStringList labels = PyannoteKit::applyDiarization(text, rows);
        benchmark::DoNotOptimize(labels);
    }
}
BENCHMARK(BM_ApplyDiarization)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir* home = nullptr;
    return runInOwnHomeWithDatabase(argc, argv, home);
}
