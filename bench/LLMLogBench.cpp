// SPDX-License-Identifier: GPL-3.0-or-later
// The Logs of an LLM pane over 200 tests, on the offscreen platform: each
// test logs its request and its answer, as the GPT slot's and the role
// editor's tests do, and the pane lays them out and paints. "worst_ms" is
// the longest the main thread was held by one test's entries (target: under
// 100 ms after 200 tests); "last_ms" the 200th test's. The log keeps a
// bounded tail and the pane adds an entry alone, so neither grows with the
// tests run before.
#include "SilentLLMPort.h"

#include "llm/api/ChatQuery.h"
#include "llm/core/LLMGlobalVM.h"
#include "llm/core/LLMLogText.h"
#include "llm/views/LLMGlobalLogView.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kTests = 200;

void BM_TwoHundredTestsInTheLogs(benchmark::State& state) {
    for (auto _ : state) {
        SilentLLMPort port;
        LLMGlobalVM global(port);
        QScrollArea page;
        page.setWidgetResizable(true);
        auto* inside = new QWidget;
        auto* column = new QVBoxLayout(inside);
        // As the GPT slot's pane holds it: every entry laid out in the page.
        column->addWidget(new LLMGlobalLogView(global, true, inside));
        column->addStretch();
        page.setWidget(inside);
        page.resize(700, 900);
        page.show();
        QApplication::processEvents();
        std::vector<Chat> messages{Chat{Chat::Role::system,
                                        QStringLiteral("Translate into German. Answer with the translation only."),
                                        std::nullopt, std::nullopt},
                                   Chat{Chat::Role::user, QStringLiteral("Hello world"), std::nullopt, std::nullopt}};
        const ChatQuery query(QStringLiteral("gpt-4o-mini"), messages, std::nullopt, std::nullopt, std::nullopt, 0.3);
        const QString answer = QStringLiteral("model: gpt-4o-mini\nusage: 21/4/25\n[Response]\nHallo Welt");
        double worst = 0;
        double last = 0;
        double first = 0;
        double worstPaint = 0;
        for (int test = 0; test < kTests; ++test) {
            QElapsedTimer held;
            held.start();
            global.appendLog(LLMLogText::requestEntry(query));
            QApplication::processEvents();
            global.appendLog(answer);
            QApplication::processEvents();
            const qint64 beforePaint = held.nsecsElapsed();
            page.repaint();
            last = double(held.nsecsElapsed()) / 1e6;
            worstPaint = std::max(worstPaint, double(held.nsecsElapsed() - beforePaint) / 1e6);
            if (test == 0)
                first = last;
            worst = std::max(worst, last);
        }
        state.counters["worst_ms"] = worst;
        state.counters["first_ms"] = first;
        state.counters["last_ms"] = last;
        state.counters["paint_worst_ms"] = worstPaint;
        state.counters["entries"] = double(global.logs().size());
    }
}
BENCHMARK(BM_TwoHundredTestsInTheLogs)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
