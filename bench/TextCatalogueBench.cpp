// SPDX-License-Identifier: GPL-3.0-or-later
// The interface texts. Targets: making the application's catalogue and putting
// a language in force under 5 ms (at launch); looking up every id once under
// 2 ms; reading a text that was read before costs a few nanoseconds.
#include "texts/Texts.h"
#include "velkkit/TextCatalogue.h"

#include <benchmark/benchmark.h>

namespace {

QStringList ids() {
    static const char* const table[] = {
#define QUILLON_TEXT_ID(id) id,
#include "texts/quillon_ids.inc"
#undef QUILLON_TEXT_ID
    };
    QStringList all;
    for (const char* id : table)
        all << QString::fromUtf8(id);
    return all;
}

void BM_LoadCatalogueAndLanguage(benchmark::State& state) {
    for (auto _ : state) {
        TextCatalogue catalogue(QStringLiteral("quillon"));
        benchmark::DoNotOptimize(catalogue.useLanguage(QStringLiteral("de")));
    }
}
BENCHMARK(BM_LoadCatalogueAndLanguage)->Unit(benchmark::kMicrosecond);

void BM_LookUpEveryId(benchmark::State& state) {
    TextCatalogue catalogue(QStringLiteral("quillon"));
    catalogue.useLanguage(QStringLiteral("de"));
    const QStringList all = ids();
    for (auto _ : state)
        for (const QString& id : all)
            benchmark::DoNotOptimize(catalogue.find(id));
    state.counters["ids"] = double(all.size());
}
BENCHMARK(BM_LookUpEveryId)->Unit(benchmark::kMicrosecond);

void BM_ReadAKeptText(benchmark::State& state) {
    benchmark::DoNotOptimize(Texts::textOK());
    for (auto _ : state)
        benchmark::DoNotOptimize(Texts::textOK().size());
}
BENCHMARK(BM_ReadAKeptText);

} // namespace

BENCHMARK_MAIN();
