// SPDX-License-Identifier: GPL-3.0-or-later
// The automatic dictionary step's work: a group of 200 entries, half of them
// regular expressions, over 10,000 rows of transcript text. Absolute: no
// other program does this step. Target: under 1 s.
#include "data/RDict.h"
#include "dict/DictManager.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QStringList>

namespace {

QList<VDictItem> dictionaryBenchEntries() {
    QList<VDictItem> items;
    for (int i = 0; i < 200; ++i) {
        RDict dict;
        if (i % 2 == 0) {
            dict.keyword = QStringLiteral("word%1").arg(i);
            dict.replace = QStringLiteral("term%1").arg(i);
        } else {
            // A word with its variants, as dictionary patterns usually are.
            dict.keyword = QStringLiteral("unit%1(s|es)?\\b").arg(i);
            dict.replace = QStringLiteral("part%1$1").arg(i);
            dict.is_regex = true;
        }
        items << VDictItem::fromRecord(dict);
    }
    return items;
}

QStringList dictionaryBenchRows() {
    QStringList rows;
    for (int i = 0; i < 10000; ++i)
        rows << QStringLiteral("so we measured %1 unit%2 of it and then the word%3 came back again, %4 times")
                    .arg(i)
                    .arg(i % 400)
                    .arg(i % 400)
                    .arg(i % 7);
    return rows;
}

void BM_DictionaryStepOverRows(benchmark::State& state) {
    const QList<VDictItem> items = dictionaryBenchEntries();
    const QStringList rows = dictionaryBenchRows();
    qint64 changed = 0;
    for (auto _ : state) {
        for (const QString& text : rows) {
            DictReplaceResult result(text, QString());
            result.applyAll(items);
            changed += result.changed() ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(changed);
    state.counters["rows"] = double(rows.size());
}
BENCHMARK(BM_DictionaryStepOverRows)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
