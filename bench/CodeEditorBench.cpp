// SPDX-License-Identifier: GPL-3.0-or-later
// The code editor's core on the JavaScript grammar's own grammar.js repeated
// 20 times (about 25,000 lines), side by side with the bare tree-sitter calls
// doing the same work, in alternating rounds:
// - load: lines built, the text parsed and its indentation detected, against
//   one full parse of the same UTF-16 buffer;
// - keystroke: a letter typed (and taken back on the next round) in the
//   middle, the incremental parse, and the captures of the 60 lines on screen
//   turned into tokens, against ts_tree_edit, the reparse and a cursor over
//   the same 60 lines' bytes.
// Targets: median ratio (ours over bare) at most 1.5 for both; the 95th
// percentile is reported beside it.
#include "scrivel/TextEdit.h"
#include "scrivel/ts/TreeSitterInternalLanguageMode.h"
#include "scrivel/ts/TreeSitterJavaScript.h"
#include "scrivel/ts/TreeSitterLanguage.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>

#include <algorithm>
#include <vector>

namespace {

QString benchText() {
    QFile file(QStringLiteral(QUILLON_GRAMMAR_JS));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).repeated(20);
}

template <class F> double millis(F&& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

struct Timings {
    std::vector<double> ours;
    std::vector<double> bare;

    // One round of each side, the order alternating between rounds so that
    // a warm cache favours neither.
    template <class Bare, class Ours> void round(Bare&& bare, Ours&& ours, bool& bareFirst) {
        if (bareFirst) {
            this->bare.push_back(millis(bare));
            this->ours.push_back(millis(ours));
        } else {
            this->ours.push_back(millis(ours));
            this->bare.push_back(millis(bare));
        }
        bareFirst = !bareFirst;
    }

    static double percentile(std::vector<double> values, double p) {
        std::sort(values.begin(), values.end());
        return values.empty() ? 0 : values[std::size_t(p * double(values.size() - 1))];
    }
    void report(benchmark::State& state) const {
        state.counters["ours_median_ms"] = percentile(ours, 0.5);
        state.counters["bare_median_ms"] = percentile(bare, 0.5);
        state.counters["ours_p95_ms"] = percentile(ours, 0.95);
        state.counters["bare_p95_ms"] = percentile(bare, 0.95);
        state.counters["ratio_median"] = percentile(ours, 0.5) / percentile(bare, 0.5);
        state.counters["ratio_p95"] = percentile(ours, 0.95) / percentile(bare, 0.95);
    }
};

struct Editor {
    explicit Editor(const QString& text)
        : view(std::make_shared<Scrivel::StringView>(text)), lines(std::make_shared<Scrivel::LineManager>(view)) {
        lines->rebuildLines();
        mode = Scrivel::makeInternalLanguageMode(Scrivel::TreeSitterLanguageMode(language), view, lines);
        mode->parseText(text);
        benchmark::DoNotOptimize(mode->detectIndentation());
    }
    static inline std::shared_ptr<Scrivel::TreeSitterLanguage> language = Scrivel::TreeSitterLanguage::javaScript();
    Scrivel::StringViewRef view;
    std::shared_ptr<Scrivel::LineManager> lines;
    std::shared_ptr<Scrivel::TreeSitterInternalLanguageMode> mode;
};

void BM_LoadAgainstAFullParse(benchmark::State& state) {
    const QString text = benchText();
    if (text.isEmpty()) {
        state.SkipWithError("grammar.js is missing");
        return;
    }
    Editor::language->prepare();
    TSParser* parser = ts_parser_new();
    ts_parser_set_language(parser, Scrivel::treeSitterJavaScriptLanguage());
    Timings timings;
    bool bareFirst = true;
    for (auto _ : state) {
        const auto bare = [&] {
            TSTree* tree = ts_parser_parse_string_encoding(parser, nullptr, reinterpret_cast<const char*>(text.utf16()),
                                                           quint32(text.size() * 2), TSInputEncodingUTF16);
            ts_tree_delete(tree);
        };
        const auto ours = [&] { Editor editor(text); };
        timings.round(bare, ours, bareFirst);
    }
    ts_parser_delete(parser);
    timings.report(state);
}
BENCHMARK(BM_LoadAgainstAFullParse)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_KeystrokeAgainstTheBareCalls(benchmark::State& state) {
    const QString text = benchText();
    if (text.isEmpty()) {
        state.SkipWithError("grammar.js is missing");
        return;
    }
    Editor editor(text);
    const auto highlighter = editor.mode->makeLineHighlighter();
    const qint64 middleRow = editor.lines->lineCount() / 2;
    const Scrivel::Line middle = editor.lines->line(middleRow);
    const qint64 at = Scrivel::LineManager::location(middle) + 2;

    // The bare side: its own parser, tree and copy of the text.
    QString bareText = text;
    TSParser* parser = ts_parser_new();
    ts_parser_set_language(parser, Scrivel::treeSitterJavaScriptLanguage());
    TSTree* tree = ts_parser_parse_string_encoding(parser, nullptr, reinterpret_cast<const char*>(bareText.utf16()),
                                                   quint32(bareText.size() * 2), TSInputEncodingUTF16);
    const auto highlights = Scrivel::TreeSitterLanguage::javaScript()->internalLanguage()->highlightsQuery;
    TSQueryCursor* cursor = ts_query_cursor_new();

    Timings timings;
    bool typed = false;
    bool bareFirst = true;
    for (auto _ : state) {
        const bool typing = !typed;
        const auto ours = [&] {
            const auto result = Scrivel::TextEditHelper(*editor.view, *editor.lines, Scrivel::LineEnding::lf)
                                    .replaceText(typing ? Scrivel::Utf16Range{at, 0} : Scrivel::Utf16Range{at, 1},
                                                 typing ? QStringLiteral("x") : QString());
            editor.mode->applyTextChange(result.textChange);
            for (qint64 row = middleRow - 30; row < middleRow + 30; ++row)
                benchmark::DoNotOptimize(
                    highlighter->highlightSynchronously(Scrivel::LineManager::lineByteRange(editor.lines->line(row))));
        };
        const auto bare = [&] {
            const quint32 byte = quint32(at * 2);
            const quint32 row = quint32(middleRow);
            if (typing)
                bareText.insert(at, u'x');
            else
                bareText.remove(at, 1);
            TSInputEdit edit{byte,
                             typing ? byte : byte + 2,
                             typing ? byte + 2 : byte,
                             {row, 4},
                             typing ? TSPoint{row, 4} : TSPoint{row, 6},
                             typing ? TSPoint{row, 6} : TSPoint{row, 4}};
            ts_tree_edit(tree, &edit);
            TSTree* next =
                ts_parser_parse_string_encoding(parser, tree, reinterpret_cast<const char*>(bareText.utf16()),
                                                quint32(bareText.size() * 2), TSInputEncodingUTF16);
            ts_tree_delete(tree);
            tree = next;
            const auto first = Scrivel::LineManager::lineByteRange(editor.lines->line(middleRow - 30));
            const auto last = Scrivel::LineManager::lineByteRange(editor.lines->line(middleRow + 29));
            ts_query_cursor_set_byte_range(cursor, quint32(first.location.value),
                                           quint32((last.location + last.length).value));
            ts_query_cursor_exec(cursor, highlights->pointer(), ts_tree_root_node(tree));
            TSQueryMatch match;
            quint32 index = 0;
            quint32 count = 0;
            while (ts_query_cursor_next_capture(cursor, &match, &index))
                ++count;
            benchmark::DoNotOptimize(count);
        };
        timings.round(bare, ours, bareFirst);
        typed = typing;
    }
    ts_query_cursor_delete(cursor);
    ts_tree_delete(tree);
    ts_parser_delete(parser);
    timings.report(state);
}
BENCHMARK(BM_KeystrokeAgainstTheBareCalls)->Unit(benchmark::kMillisecond)->Iterations(400);

} // namespace

int main(int argc, char** argv) {
    // The default theme reads the system fonts.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
