// SPDX-License-Identifier: GPL-3.0-or-later
// Processor scripts.
// - BM_ProcessRowOverRowObjects: one processRow pass over 10,000 row objects
//   (JSSubtitle, wrapped for each call as a run does) against the same
//   function over plain script objects with the same fields, made in the same
//   engine; both sides call through the runtime's callGlobal. Target: ratio
//   at most 3.
// - BM_RunSetUp: a run's runtime made from nothing: the engine, lodash, a
//   small "syslib" record read from the database, the bridges. Target: under
//   150 ms.
//
// Measured (RelWithDebInfo, a machine shared with other builds), nine runs:
//   processRow: ratio 2.54-2.99 (row objects 61-119 ms, plain 22-47 ms)
//   set-up: 28-50 ms
// Of the row side's extra time, most is the engine's QObject property access
// (each read or write of a row property costs some 0.1-0.4 us against tens
// of nanoseconds on a plain object) and its collector marking the 10,000 row
// wrappers, which the context keeps alive for the run.
#include "BenchDatabase.h"
#include "SideBySide.h"

#include "data/RTemplate.h"
#include "platform/objectstore/ObjectStore.h"
#include "tools/JSCommunicationHandler.h"
#include "tools/JSScriptObjects.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJSEngine>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kRows = 10000;

const QString kProcessRow = QStringLiteral(
    "function processRow(row, context) {\n"
    "    row.text = row.text.trim();\n"
    "    if (row.text.indexOf('.') >= 0)\n"
    "        row.memo = 'has a full stop';\n"
    "    if (row.t1 - row.t0 > 2000)\n"
    "        row.markChanged = true;\n"
    "    row.speaker = 'Speaker ' + (row.idx % 3);\n"
    "    context.num1 = context.num1 + 1;\n"
    "    return row;\n"
    "}\n"
    // The plain side's rows, with the fields a row object starts with.
    "function makePlainRow(i, text, t0, t1) {\n"
    "    return {words: [], text: text, text1: '', sentences: [], blocks: [], cutOnChars: [], speaker: '',\n"
    "            memo: '', t0: t0, t1: t1, idx: i, stid: i + 1, oid: i + 1, warnMsg: '', markWarn: false,\n"
    "            markNeedFix: false, markChanged: false, markHighlight: false, markAdded: false,\n"
    "            markDeleted: false}\n"
    "}\n");

RSubtitle benchRow(int i) {
    RSubtitle s;
    s.id = i + 1;
    s.oid = i + 1;
    s.t0 = qint64(i) * 2750;
    s.t1 = s.t0 + 1500 + (i % 4) * 500;
    s.text = QStringLiteral(" Row %1: the quick brown fox jumps over the lazy dog. ").arg(i + 1);
    return s;
}

void BM_ProcessRowOverRowObjects(benchmark::State& state) {
    JSCommunicationHandler handler;
    handler.evaluate(kProcessRow);
    QList<JSSubtitle*> rows;
    for (int i = 0; i < kRows; ++i)
        rows << new JSSubtitle(benchRow(i), i);
    JSQuillonContext* context = handler.own(std::make_unique<JSQuillonContext>(RProject(), rows));
    const QJSValue wrappedContext = handler.wrap(context);

    QJSValueList plainRows;
    const QJSValue plainContext = handler.context()->evaluate(QStringLiteral("({num1: 0})"));
    for (int i = 0; i < kRows; ++i) {
        const RSubtitle s = benchRow(i);
        plainRows << *handler.callGlobal(
            QStringLiteral("makePlainRow"),
            {QJSValue(i), QJSValue(s.text), QJSValue(double(s.t0)), QJSValue(double(s.t1))});
    }
    const QString name = QStringLiteral("processRow");
    SideBySide rounds;
    for (auto _ : state)
        rounds.round(
            [&] {
                for (const QJSValue& row : plainRows)
                    benchmark::DoNotOptimize(handler.callGlobal(name, {row, plainContext}));
            },
            [&] {
                for (JSSubtitle* row : rows)
                    benchmark::DoNotOptimize(handler.callGlobal(name, {handler.wrap(row), wrappedContext}));
            });
    rounds.report(state, "row_objects");
    if (!handler.consoleLogs().isEmpty() || context->num1 != qint64(state.iterations()) * kRows)
        state.SkipWithError("the script failed");
}
BENCHMARK(BM_ProcessRowOverRowObjects)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RunSetUp(benchmark::State& state) {
    RJs syslib;
    syslib.id = QStringLiteral("syslib");
    syslib.content =
        QStringLiteral("function sysJoin(rows) { return _.map(rows, function (r) { return r.text }).join(' ') }\n"
                       "function sysLog(x) { console.log(x) }\n");
    ObjectStore::write([&](WriteTxn& t) { t.put(syslib); });
    double totalMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        JSCommunicationHandler handler;
        totalMs += double(timer.nsecsElapsed()) / 1e6;
        if (!handler.consoleLogs().isEmpty()) {
            state.SkipWithError("the set-up recorded an error");
            return;
        }
    }
    state.counters["setup_ms"] = totalMs / double(state.iterations());
}
BENCHMARK(BM_RunSetUp)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

QTemporaryDir* g_dir = nullptr;

} // namespace

int main(int argc, char** argv) {
    return runInOwnHomeWithDatabase(argc, argv, g_dir);
}
