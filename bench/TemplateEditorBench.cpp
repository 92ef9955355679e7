// SPDX-License-Identifier: GPL-3.0-or-later
// A keystroke in the template editor's page on a 1 MB template, side by side
// in one run with the same keystroke on a 5-line one. Both pages are the
// program's own (TemplateView: the code view in the template mode, bound to
// the page's model, which saves while the user types), each a top-level
// window of 1000x700 on a template stored in the benchmark's database.
//
// Each round types one character at the end of a line in the middle of each
// template (the line of the same kind in both), the order alternating: the key
// event, everything it posts, then the code view's viewport and gutter
// repainted at once. Target: the 1 MB page's keystroke to repaint at most 2
// times the 5-line page's (median over the rounds; the mean ratio and the 95th
// percentiles are reported beside it).
//
// Run it on an X server, for instance
//   Xvfb :91 -screen 0 1600x1000x24 & DISPLAY=:91 build/default/bench/bench_template_editor
// Without a display it runs offscreen, which is good for a smoke run only.
// --keys=N sets the number of keystrokes (300); --window opens the 1 MB page
// alone and stays open until the window is closed.

#include "CodePageBench.h"

#include "data/RTemplate.h"
#include "scrivel/views/TextView.h"
#include "tools/views/CodeTextView.h"
#include "tools/views/TemplateView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr QSize kWindowSize{1000, 700};
// What the rounds type, over and over; no character of a pair.
constexpr char kTyped[] = " total = count + 1;";

// One block of an export template: a comment, a loop, a row's line with its
// filters, a condition, the loop's end. The third line is where keys go.
QString templateBlock(int n) {
    return QStringLiteral("{# Block %1 of the cue list #}\n"
                          "{% for st in subtitles %}\n"
                          "<p begin=\"{{ st.t0|timecode:fps }}\" end=\"{{ st.t1|timecode:fps }}\">{{ st.text|escXML "
                          "}}</p>\n"
                          "{% if st.speaker and not st.hidden %}<span>{{ st.speaker|upper }}</span>{% endif %}\n"
                          "{% endfor %}\n")
        .arg(n);
}

// Blocks up to a mebibyte, and the line to type at (1-based, a row's line).
std::pair<QString, int> largeTemplate() {
    QString text;
    int blocks = 0;
    while (text.size() < 1024 * 1024)
        text += templateBlock(++blocks);
    return {text, (blocks / 2) * 5 + 3};
}

RTemplate storeTemplate(const QString& id, const QString& content) {
    RTemplate t;
    t.id = id;
    t.content = content;
    t.menuName = id;
    t.suffix = QStringLiteral("xml");
    t.outputType = RTemplateOutputType::clipboard;
    ObjectStore::write([&](WriteTxn& txn) { txn.put(t); });
    return t;
}

struct Page {
    std::unique_ptr<TemplateView> view;
    Scrivel::TextView* code = nullptr;
    std::vector<double> keys;
    std::vector<double> edits; // the key and what it posts, before the repaint
};

Page openPage(TaskEditorViewModel& editor, const RTemplate& tmpl, int line, QPoint at) {
    Page page;
    page.view = std::make_unique<TemplateView>(editor, tmpl, TemplateEditorHooks{});
    page.view->setWindowTitle(tmpl.id);
    page.view->resize(kWindowSize);
    page.view->move(at);
    page.view->show();
    QApplication::processEvents();
    page.code = &page.view->codeView().textView();
    page.code->goToLine(line, Scrivel::GoToLineSelection::end);
    page.code->layoutIfNeeded();
    repaintCode(*page.code);
    return page;
}

int runBenchmark(TaskEditorViewModel& editor, int keystrokes) {
    const auto [large, largeLine] = largeTemplate();
    QString small;
    for (int i = 1; small.count(u'\n') < 5; ++i)
        small += templateBlock(i);
    small = small.section(u'\n', 0, 4);
    std::printf("Template page: a keystroke on a 1 MB template against the same on a 5-line one\n");
    std::printf("  1 MB template: %lld lines, %lld characters; small: %lld lines\n", qlonglong(large.count(u'\n') + 1),
                qlonglong(large.size()), qlonglong(small.count(u'\n') + 1));
    std::printf("  platform %s, window %dx%d\n", qPrintable(QGuiApplication::platformName()), kWindowSize.width(),
                kWindowSize.height());
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        std::printf("  (not on an X server: a smoke run; the target is for xcb under Xvfb)\n");
    std::fflush(stdout);

    QElapsedTimer opening;
    opening.start();
    Page big = openPage(editor, storeTemplate(QStringLiteral("bench-large"), large), largeLine, {0, 0});
    const double openMs = elapsedMs(opening);
    Page little = openPage(editor, storeTemplate(QStringLiteral("bench-small"), small), 3, {200, 150});
    const bool switchFocus = focusCode(*big.code) && focusCode(*little.code);
    if (!switchFocus)
        std::printf("  (the platform did not confirm window activation: typing without switching focus)\n");

    const auto strike = [&](Page& page, char c) {
        if (switchFocus)
            focusCode(*page.code);
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(page.code, c);
        QCoreApplication::processEvents();
        page.edits.push_back(elapsedMs(timer));
        repaintCode(*page.code);
        page.keys.push_back(elapsedMs(timer));
    };
    // Each round one key into each page, the order alternating so that
    // neither always meets the other's leftovers.
    double smallTotal = 0;
    double largeTotal = 0;
    for (int i = 0; i < keystrokes; ++i) {
        const char c = kTyped[i % (sizeof kTyped - 1)];
        if (i % 2 == 0) {
            strike(little, c);
            strike(big, c);
        } else {
            strike(big, c);
            strike(little, c);
        }
        smallTotal += little.keys.back();
        largeTotal += big.keys.back();
    }
    const double largeMedian = percentileOf(big.keys, 0.5);
    const double smallMedian = percentileOf(little.keys, 0.5);
    const double ratio = smallMedian > 0 ? largeMedian / smallMedian : 0;
    std::printf("\n  %-32s %10s %10s %8s\n", "ms", "1 MB", "5 lines", "ratio");
    const auto row = [](const char* what, double a, double b) {
        std::printf("  %-32s %10.3f %10.3f %8.2f\n", what, a, b, b > 0 ? a / b : 0.0);
    };
    char label[64];
    std::snprintf(label, sizeof label, "keystroke to repaint, median (%d)", keystrokes);
    row(label, largeMedian, smallMedian);
    row("keystroke to repaint, mean", largeTotal / keystrokes, smallTotal / keystrokes);
    row("keystroke to repaint, p95", percentileOf(big.keys, 0.95), percentileOf(little.keys, 0.95));
    row("keystroke to repaint, max", percentileOf(big.keys, 1), percentileOf(little.keys, 1));
    row("of which the key, median", percentileOf(big.edits, 0.5), percentileOf(little.edits, 0.5));
    std::printf("  opening the 1 MB page: %.1f ms\n", openMs);
    std::printf("  target: median ratio <= 2: %s (ratio %.2f)\n", ratio <= 2 ? "met" : "MISSED", ratio);
    const QString typed = QString::fromLatin1(kTyped, std::min<int>(keystrokes, int(sizeof kTyped - 1)));
    if (!big.code->text().contains(typed) || !little.code->text().contains(typed))
        std::printf("  note: some keys did not reach a page\n");
    std::fflush(stdout);
    return 0;
}

int runWindow(TaskEditorViewModel& editor) {
    const auto [large, line] = largeTemplate();
    Page page = openPage(editor, storeTemplate(QStringLiteral("bench-large"), large), line, {0, 0});
    page.view->setWindowTitle(QStringLiteral("Template page: 1 MB"));
    focusCode(*page.code);
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    bool window = false;
    int keystrokes = 300;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--window") == 0)
            window = true;
        else if (std::strncmp(argv[i], "--keys=", 7) == 0)
            keystrokes = std::max(1, std::atoi(argv[i] + 7));
    }
    return runOverAnEditor(argc, argv, [&](TaskEditorViewModel& editor) {
        return window ? runWindow(editor) : runBenchmark(editor, keystrokes);
    });
}
