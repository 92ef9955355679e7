// SPDX-License-Identifier: GPL-3.0-or-later
// A keystroke in the script editor's page on a 5 MB script, and a 50 MB
// paste into it. The page is the program's own (BatchJsView: the code view
// in JavaScript, bound to the tab's model, which saves while the user types),
// a top-level window of 1000x700 on a processor stored in the benchmark's
// database.
//
// - keystroke: one character typed at the end of a line in the middle of the
//   script: the key event, everything it posts, then the code view's
//   viewport and gutter repainted at once. Target: median and 95th
//   percentile under 50 ms. The same on a 5-line script is shown beside it.
// - paste: 50 MB of script on the clipboard pasted with Ctrl+V into the
//   5 MB page (above the code view's limit: refused with an alert), then
//   8 MB (taken), each until the page has taken or refused it and repainted;
//   the change of the process's resident memory over each is shown.
//   Target: under 3 s each.
//
// Run it on an X server, for instance
//   Xvfb :91 -screen 0 1600x1000x24 & DISPLAY=:91 build/default/bench/bench_script_editor
// Without a display it runs offscreen. --keys=N sets the number of
// keystrokes (200); --no-paste leaves the paste out; --window [characters] opens
// the 5 MB page (or one of that many characters) alone at its last line and stays open until the window is closed.

#include "CodePageBench.h"
#include "PeakMemory.h"

#include "data/RTemplate.h"
#include "scrivel/views/TextView.h"
#include "tools/views/BatchJsConfWin.h"
#include "tools/views/CodeTextView.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMessageBox>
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

// One function of a row processor, about 400 characters.
QString scriptBlock(int n) {
    return QStringLiteral("// Step %1: trims the row and marks questions\n"
                          "function step%1(row) {\n"
                          "  const text = row.text.trim();\n"
                          "  if (text.endsWith(\"?\") && text.length > %1 % 7) {\n"
                          "    row.mark = 1; // a question\n"
                          "  }\n"
                          "  return { text: text.replace(/\\s+/g, ' '), speaker: row.speaker || 'A' };\n"
                          "}\n\n")
        .arg(n);
}

// Blocks up to the given size, and the line to type at (1-based, the
// function's first statement).
std::pair<QString, int> scriptOf(qsizetype characters) {
    QString text;
    int blocks = 0;
    while (text.size() < characters)
        text += scriptBlock(++blocks);
    return {text, (blocks / 2) * 9 + 3};
}

RJs storeScript(const QString& id, const QString& content) {
    RJs script;
    script.id = id;
    script.mOrder = 10;
    script.menuName = id;
    script.content = content;
    ObjectStore::write([&](WriteTxn& txn) { txn.put(script); });
    return script;
}

struct Page {
    std::unique_ptr<BatchJsView> view;
    Scrivel::TextView* code = nullptr;
    std::vector<double> keys;
};

Page openPage(TaskEditorViewModel& editor, const RJs& script, int line, QPoint at) {
    Page page;
    page.view = std::make_unique<BatchJsView>(editor, script, TemplateEditorHooks{});
    page.view->setWindowTitle(script.id);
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

int runBenchmark(TaskEditorViewModel& editor, int keystrokes, bool paste) {
    const auto [large, largeLine] = scriptOf(5 * 1024 * 1024);
    const auto [small, smallLine] = scriptOf(300);
    std::printf("Script editor page: a keystroke in a 5 MB script, a 50 MB paste\n");
    std::printf("  5 MB script: %lld lines, %lld characters; small: %lld lines\n", qlonglong(large.count(u'\n') + 1),
                qlonglong(large.size()), qlonglong(small.count(u'\n') + 1));
    std::printf("  platform %s, window %dx%d\n", qPrintable(QGuiApplication::platformName()), kWindowSize.width(),
                kWindowSize.height());
    std::fflush(stdout);

    QElapsedTimer opening;
    opening.start();
    Page big = openPage(editor, storeScript(QStringLiteral("bench-large"), large), largeLine, {0, 0});
    const double openMs = elapsedMs(opening);
    Page little = openPage(editor, storeScript(QStringLiteral("bench-small"), small), smallLine, {200, 150});
    const bool switchFocus = focusCode(*big.code) && focusCode(*little.code);

    const auto strike = [&](Page& page, char c) {
        if (switchFocus)
            focusCode(*page.code);
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(page.code, c);
        QCoreApplication::processEvents();
        repaintCode(*page.code);
        page.keys.push_back(elapsedMs(timer));
    };
    for (int i = 0; i < keystrokes; ++i) {
        const char c = kTyped[i % (sizeof kTyped - 1)];
        if (i % 2 == 0) {
            strike(little, c);
            strike(big, c);
        } else {
            strike(big, c);
            strike(little, c);
        }
    }
    const double median = percentileOf(big.keys, 0.5);
    const double p95 = percentileOf(big.keys, 0.95);
    std::printf("\n  %-32s %10s %10s\n", "ms", "5 MB", "5 lines");
    const auto row = [](const char* what, double a, double b) { std::printf("  %-32s %10.3f %10.3f\n", what, a, b); };
    char label[64];
    std::snprintf(label, sizeof label, "keystroke to repaint, median (%d)", keystrokes);
    row(label, median, percentileOf(little.keys, 0.5));
    row("keystroke to repaint, p95", p95, percentileOf(little.keys, 0.95));
    row("keystroke to repaint, max", percentileOf(big.keys, 1), percentileOf(little.keys, 1));
    std::printf("  opening the 5 MB page: %.1f ms\n", openMs);
    std::printf("  target: keystroke median and p95 < 50 ms: %s\n", median < 50 && p95 < 50 ? "met" : "MISSED");
    const QString typed = QString::fromLatin1(kTyped, std::min<int>(keystrokes, int(sizeof kTyped - 1)));
    if (!big.code->text().contains(typed) || !little.code->text().contains(typed))
        std::printf("  note: some keys did not reach a page\n");
    std::fflush(stdout);

    if (paste) {
        // Refused above the code view's limit; the one below it is taken.
        for (const qsizetype size : {qsizetype(50 * 1024 * 1024), qsizetype(8 * 1024 * 1024)}) {
            QString pasted;
            pasted.reserve(size + 512);
            for (int i = 0; pasted.size() < size; ++i)
                pasted += scriptBlock(i);
            QGuiApplication::clipboard()->setText(pasted);
            pasted = QString();
            QCoreApplication::processEvents();
            if (switchFocus)
                focusCode(*big.code);
            const qint64 before = big.code->text().size();
            const qint64 rssBefore = PeakMemory::statusKb("VmRSS");
            QElapsedTimer timer;
            timer.start();
            QTest::keyClick(big.code, Qt::Key_V, Qt::ControlModifier);
            QCoreApplication::processEvents();
            repaintCode(*big.code);
            const double pasteMs = elapsedMs(timer);
            const qint64 rssAfter = PeakMemory::statusKb("VmRSS");
            const qint64 after = big.code->text().size();
            std::printf("\n  %lld MB paste into the 5 MB page: %.1f ms, %s, resident memory %+lld MB\n",
                        qlonglong(size / (1024 * 1024)), pasteMs, after > before ? "taken" : "refused",
                        qlonglong((rssAfter - rssBefore) / 1024));
            std::printf("  target: taken or refused in < 3000 ms: %s\n", pasteMs < 3000 ? "met" : "MISSED");
            // A refusal's alert is a sheet on the page.
            for (QMessageBox* box : big.view->findChildren<QMessageBox*>()) {
                std::printf("  alert: %s\n", qPrintable(box->text()));
                box->accept();
            }
            std::fflush(stdout);
        }
    }
    return 0;
}

int runWindow(TaskEditorViewModel& editor, qsizetype characters) {
    const auto [large, line] = scriptOf(characters);
    Page page = openPage(editor, storeScript(QStringLiteral("bench-large"), large), int(large.count(u'\n')), {0, 0});
    page.view->setWindowTitle(QStringLiteral("Script page: 5 MB"));
    focusCode(*page.code);
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    int keystrokes = 200;
    bool paste = true;
    bool window = false;
    qsizetype windowSize = 5 * 1024 * 1024;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--keys=", 7) == 0)
            keystrokes = std::max(1, std::atoi(argv[i] + 7));
        else if (std::strcmp(argv[i], "--no-paste") == 0)
            paste = false;
        else if (std::strcmp(argv[i], "--window") == 0) {
            window = true;
            if (i + 1 < argc && argv[i + 1][0] >= '0' && argv[i + 1][0] <= '9')
                windowSize = std::atoll(argv[++i]);
        }
    }
    return runOverAnEditor(argc, argv, [&](TaskEditorViewModel& editor) {
        return window ? runWindow(editor, windowSize) : runBenchmark(editor, keystrokes, paste);
    });
}
