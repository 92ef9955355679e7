// SPDX-License-Identifier: GPL-3.0-or-later
// How long the main thread is held at a stretch when two million characters
// of one token are pasted with Ctrl+V into each kind of the program's text
// views, with the launch's paste gate watching (PasteGate::follow), each a
// top-level window of 800x500 with the keyboard in it:
//  - box: a QPlainTextEdit (the project memo, the row fields, the chat
//    input): refused, until its alert shows;
//  - field: a QLineEdit (the search, name and dictionary fields): the same;
//  - code editor: the script editor's CodeTextView, empty: refused (over
//    its longest pasted line, ShownText::codeLineChars), until its alert
//    shows; then a paste of that longest line, taken, until the editor
//    holds it and has painted;
//  - 30 keys: a character typed 30 times at the end of a 1,000,000-character
//    line in the code editor, each key then the code repainted; the longest
//    key and the median.
// The probe is a timer of the main thread's event loop that fires every
// millisecond: the longest gap between two of its turns is the longest stall.
// Target: no stall over 100 ms; no key over 50 ms.
//
// Run it on two cores under Xvfb with a window manager, as a person's window
// meets it, e.g. `taskset -c 11,12 build/default/bench/bench_paste_stall`
// with DISPLAY set (without DISPLAY it runs on the offscreen platform).
//
// Measured so, under Xvfb (1600x1000) with openbox, on cores 11 and 12 of a
// 15-core machine, release build (-O2), each core also kept busy by a `yes`
// of its own (machine load 7-9); three runs:
//   box (QPlainTextEdit)        18-19 ms   refused
//   field (QLineEdit)            5-10 ms   refused
//   code editor, 2,000,000       7-10 ms   refused
//   code editor, 100,000        46-52 ms   taken
//   30 keys, 1,000,000-char line  24-25 ms longest, median 20-23 ms
// The same cores without the two `yes` (load 1.5): 10-12, 5-6, 6, 49-70 ms
// (at 200,000) and 12-13 ms a key. Before the gate the box's paste held the
// window for minutes (one was still frozen after 26); before the code editor
// kept a line's rows from the edit back, it took the 2,000,000 whole in
// 1,203 ms and a key in its 1,000,000-character line cost 160 ms (load 5).

#include "EventWait.h"
#include "SideBySide.h"

#include "scrivel/views/TextView.h"
#include "shared/ui/PasteGate.h"
#include "shared/ui/ShownText.h"
#include "tools/views/CodeTextView.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr QSize kWindowSize(800, 500);
constexpr qsizetype kPastedChars = 2'000'000;
constexpr qsizetype kLineChars = 1'000'000;
constexpr int kKeys = 30;

// The longest time between two turns of the main thread's event loop.
class StallProbe {
public:
    StallProbe() {
        m_timer.setInterval(1);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longest = std::max(m_longest, double(m_sinceTurn.nsecsElapsed()) / 1e6);
            m_sinceTurn.restart();
        });
    }
    void start() {
        m_longest = 0;
        m_sinceTurn.start();
        m_timer.start();
    }
    double stop() {
        m_timer.stop();
        return m_longest;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceTurn;
    double m_longest = 0;
};

// The longest stall from the action, run in a turn of its own, until done
// holds and the loop has turned for a further 200 ms.
double stallOf(const std::function<void()>& action, const std::function<bool()>& done) {
    StallProbe probe;
    probe.start();
    QTimer::singleShot(0, action);
    const bool finished = waitFor(done, 120000);
    waitFor([] { return false; }, 200);
    const double longest = probe.stop();
    if (!finished)
        std::printf("  (did not finish in 120 s)\n");
    return longest;
}

bool focus(QWidget& window, QWidget& target) {
    window.show();
    window.activateWindow();
    target.setFocus(Qt::OtherFocusReason);
    return waitFor([&] { return window.isActiveWindow() && target.hasFocus(); }, 5000);
}

QMessageBox* shownAlert() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            return box;
    return nullptr;
}

void closeAlerts() {
    while (QMessageBox* box = shownAlert()) {
        box->done(QMessageBox::Ok);
        QApplication::processEvents();
    }
}

void pasteKey(QWidget& target) {
    QTest::keyClick(&target, Qt::Key_V, Qt::ControlModifier);
}

void printRow(const char* what, double ms, const char* outcome) {
    std::printf("%-28s %9.1f ms  %s\n", what, ms, outcome);
}

// QLineEdit and QPlainTextEdit name their text differently.
class PlainBox : public QPlainTextEdit {
public:
    QString toPlainTextOrText() const { return toPlainText(); }
};
class LineField : public QLineEdit {
public:
    QString toPlainTextOrText() const { return text(); }
};

template <typename Box> void pasteIntoRefusingBox(const char* what) {
    Box box;
    box.setWindowTitle(QString::fromUtf8(what));
    box.resize(kWindowSize);
    if (!focus(box, box))
        std::printf("  (%s did not take the keyboard)\n", what);
    const double ms = stallOf([&] { pasteKey(box); }, [] { return shownAlert() != nullptr; });
    const bool untouched = box.toPlainTextOrText().isEmpty();
    closeAlerts();
    printRow(what, ms, untouched ? "refused, alert shown" : "TAKEN");
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    useOwnHome(home.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PasteGate::follow();
    const QString token(kPastedChars, u'x');
    QGuiApplication::clipboard()->setText(token);
    std::printf("Longest main-thread stall, %s characters of one token pasted with Ctrl+V\n",
                qPrintable(QLocale().toString(kPastedChars)));

    pasteIntoRefusingBox<PlainBox>("box (QPlainTextEdit)");
    pasteIntoRefusingBox<LineField>("field (QLineEdit)");

    // Refused, then the longest line it takes, pasted into an empty script.
    for (const qsizetype chars : {kPastedChars, ShownText::codeLineChars()}) {
        QGuiApplication::clipboard()->setText(QString(chars, u'x'));
        CodeTextView code(CodeTextView::Language::javaScript, nullptr);
        code.resize(kWindowSize);
        Scrivel::TextView& view = code.textView();
        if (!focus(code, view))
            std::printf("  (the code editor did not take the keyboard)\n");
        const bool refusing = chars > ShownText::codeLineChars();
        const double ms = stallOf(
            [&] {
                pasteKey(view);
                view.viewport()->repaint();
            },
            [&] { return refusing ? shownAlert() != nullptr : code.text().size() == chars; });
        const bool taken = code.text().size() == chars;
        closeAlerts();
        const QByteArray what = QStringLiteral("code editor, %1").arg(QLocale().toString(chars)).toUtf8();
        printRow(what.constData(), ms,
                 taken ? "taken whole" : (code.text().isEmpty() ? "refused, alert shown" : "CUT"));
    }

    {
        CodeTextView code(CodeTextView::Language::javaScript, nullptr);
        code.resize(kWindowSize);
        code.setText(QString(kLineChars, u'x') + QStringLiteral("\nlet n = 1;\n"));
        Scrivel::TextView& view = code.textView();
        if (!focus(code, view))
            std::printf("  (the code editor did not take the keyboard)\n");
        waitFor([] { return false; }, 300);
        view.setSelectedRange({kLineChars, 0});
        QApplication::processEvents();
        std::vector<double> keys;
        for (int i = 0; i < kKeys; ++i) {
            QElapsedTimer key;
            key.start();
            QTest::keyClick(&view, Qt::Key_Y);
            view.viewport()->repaint();
            keys.push_back(double(key.nsecsElapsed()) / 1e6);
            QApplication::processEvents();
        }
        std::sort(keys.begin(), keys.end());
        const bool typed = code.text().size() == kLineChars + kKeys + 12;
        std::printf("%-28s %9.1f ms  median %.1f ms%s\n", "30 keys, 1,000,000-char line", keys.back(),
                    keys[keys.size() / 2], typed ? "" : "  KEYS LOST");
    }
    return 0;
}
