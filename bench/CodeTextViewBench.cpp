// SPDX-License-Identifier: GPL-3.0-or-later
// The code editor's text view on the JavaScript grammar's own grammar.js
// repeated 20 times (about 25,000 lines), side by side in one run with a
// QPlainTextEdit coloured by a QSyntaxHighlighter of six regular-expression
// rules (keywords, numbers, type names, calls, strings, comments; a block
// comment carries on into the next lines through the block state). Each
// editor is a top-level window of 1000x700 in the theme's monospaced 12 pt
// font, set up as the template editor sets its editor up.
//
// - open: constructed, text set, shown, until the viewport's first paint has
//   run (ours also until the lines on screen have their colours). Target:
//   ours no slower than the baseline.
// - keystroke: a character typed at the end of a line in the middle of the
//   file, then the viewport (and our gutter) repainted at once; the editors
//   take turns, the order alternating each round. Targets: median ratio
//   (ours over baseline) at most 2, our 95th percentile under 16 ms. The time
//   until every line on screen has its final colours and is painted again is
//   reported beside it, and so are a third as many Backspaces after them.
// - "/*": typed at the start of the first line of code near the top, each key
//   followed by a repaint, until the lines on screen show their new colours
//   (everything down to the next "*/" turns into a comment). Target: under
//   50 ms.
//
// Run it on an X server, for instance
//   Xvfb :91 -screen 0 1280x1024x24 & DISPLAY=:91 build/default/bench/bench_code_text_view
// Without a display it runs offscreen, which is good for a smoke run only.
// --keys=N sets the number of keystrokes (300); --window [themeIndex] opens
// our editor on the file instead (0 Tomorrow Night, 1 plain text, 2 One Dark,
// 3 Tomorrow) and stays open until the window is closed.

#include "scrivel/themes/Themes.h"
#include "scrivel/ts/TreeSitterLanguage.h"
#include "scrivel/views/GutterView.h"
#include "scrivel/views/CodeEditorLook.h"
#include "scrivel/views/TextView.h"
#include "scrivel/views/TextViewController.h"
#include "scrivel/views/TextViewState.h"

#include "SideBySide.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSyntaxHighlighter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

using namespace Scrivel;

namespace {

constexpr QSize kWindowSize{1000, 700};
constexpr int kOpenRounds = 5;
constexpr int kCommentRounds = 10;
// What the keystroke rounds type, over and over; no character of a pair.
constexpr char kTyped[] = " total = count + 1;";

QString codeTextViewBenchText() {
    QFile file(QStringLiteral(QUILLON_GRAMMAR_JS));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).repeated(20);
}

double elapsedMs(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

double percentileOf(std::vector<double> values, double p) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::size_t(p * double(values.size() - 1))];
}

// The baseline's colouring: six rules of regular expressions, the way a
// QSyntaxHighlighter for JavaScript is commonly written. Comments come last
// so that they win over what the other rules found inside them.
class RegexJavaScriptHighlighter : public QSyntaxHighlighter {
public:
    explicit RegexJavaScriptHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {
        const auto rule = [this](const char* pattern, const char* colour, bool bold = false) {
            QTextCharFormat format;
            format.setForeground(QColor(QLatin1String(colour)));
            if (bold)
                format.setFontWeight(QFont::Bold);
            m_rules.push_back({QRegularExpression(QLatin1String(pattern)), format});
        };
        rule("\\b(?:async|await|break|case|catch|class|const|continue|debugger|default|delete|do|else|export|"
             "extends|finally|for|from|function|get|if|import|in|instanceof|let|new|of|return|set|static|super|"
             "switch|this|throw|try|typeof|var|void|while|with|yield)\\b",
             "#b294bb", true);
        rule("\\b(?:0[xXbBoO][0-9a-fA-F_]+|\\d[\\d_]*(?:\\.\\d+)?(?:[eE][+-]?\\d+)?)\\b", "#de935f");
        rule("\\b[A-Z][A-Za-z0-9_$]*\\b", "#f0c674");
        rule("\\b[A-Za-z_$][\\w$]*(?=\\s*\\()", "#81a2be");
        rule("\"(?:[^\"\\\\]|\\\\.)*\"|'(?:[^'\\\\]|\\\\.)*'|`(?:[^`\\\\]|\\\\.)*`", "#b5bd68");
        m_commentFormat.setForeground(QColor(QLatin1String("#969896")));
    }

protected:
    void highlightBlock(const QString& text) override {
        for (const Rule& rule : m_rules) {
            auto matches = rule.pattern.globalMatch(text);
            while (matches.hasNext()) {
                const QRegularExpressionMatch match = matches.next();
                setFormat(int(match.capturedStart()), int(match.capturedLength()), rule.format);
            }
        }
        // Line comments, and block comments that may go on over many lines.
        setCurrentBlockState(0);
        qsizetype at = 0;
        if (previousBlockState() == 1) {
            const qsizetype end = text.indexOf(QLatin1String("*/"));
            if (end < 0) {
                setFormat(0, int(text.size()), m_commentFormat);
                setCurrentBlockState(1);
                return;
            }
            setFormat(0, int(end + 2), m_commentFormat);
            at = end + 2;
        }
        while (at < text.size()) {
            const QRegularExpressionMatch start = m_commentStart.match(text, at);
            if (!start.hasMatch())
                return;
            const qsizetype from = start.capturedStart();
            if (start.capturedView() == QLatin1String("//")) {
                setFormat(int(from), int(text.size() - from), m_commentFormat);
                return;
            }
            const qsizetype end = text.indexOf(QLatin1String("*/"), from + 2);
            if (end < 0) {
                setFormat(int(from), int(text.size() - from), m_commentFormat);
                setCurrentBlockState(1);
                return;
            }
            setFormat(int(from), int(end + 2 - from), m_commentFormat);
            at = end + 2;
        }
    }

private:
    struct Rule {
        QRegularExpression pattern;
        QTextCharFormat format;
    };
    std::vector<Rule> m_rules;
    QRegularExpression m_commentStart{QStringLiteral("//|/\\*")};
    QTextCharFormat m_commentFormat;
};

// Notes the first paint event that reaches a viewport.
class FirstPaintWatcher : public QObject {
public:
    explicit FirstPaintWatcher(QWidget* viewport) { viewport->installEventFilter(this); }
    bool painted = false;

    // Runs the event loop until the paint has run; false after 10 s without.
    bool wait() {
        QTimer wake; // WaitForMoreEvents never sleeps past it
        wake.start(20);
        QElapsedTimer guard;
        guard.start();
        while (!painted && guard.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        return painted;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            watched->removeEventFilter(this);
        }
        return false;
    }
};

// Our editor as the template editor sets it up.
std::unique_ptr<TextView> makeOurEditor(const QString& text, const std::shared_ptr<EditorTheme>& theme) {
    auto view = std::make_unique<TextView>();
    view->setWindowTitle(QStringLiteral("TextView"));
    view->resize(kWindowSize);
    applyCodeEditorLook(*view, theme);
    view->setState(TextViewState(text, theme, TreeSitterLanguage::jsx()), false);
    return view;
}

std::unique_ptr<QPlainTextEdit> makeBaselineEditor(const QString& text, const QFont& font) {
    auto edit = std::make_unique<QPlainTextEdit>();
    edit->setWindowTitle(QStringLiteral("QPlainTextEdit"));
    edit->resize(kWindowSize);
    edit->setFont(font);
    new RegexJavaScriptHighlighter(edit->document());
    edit->setPlainText(text);
    return edit;
}

// Whether every line on screen has had its colours read.
bool visibleLinesColoured(TextView& view) {
    view.layoutIfNeeded();
    for (const VisibleLineFragment& row : view.controller().visibleFragments())
        if (row.controller->isSyntaxHighlightingInvalid)
            return false;
    return true;
}

// Lets the highlight pool finish and its results reach the lines on screen;
// false when some line is still without colours after 5 s.
bool waitForColours(TextView& view) {
    QElapsedTimer guard;
    guard.start();
    while (!visibleLinesColoured(view)) {
        if (guard.elapsed() > 5000)
            return false;
        QCoreApplication::processEvents();
    }
    return true;
}

void repaintEditor(QAbstractScrollArea& editor) {
    editor.viewport()->repaint();
    // Ours shows its line numbers beside the viewport; they change with it.
    if (auto* gutter = editor.findChild<GutterView*>(QString(), Qt::FindDirectChildrenOnly))
        gutter->repaint();
}

// Makes the editor's window the active one with the editor focused, as a
// person typing into it has it. False when the platform never confirms it.
bool focusEditor(QWidget& editor) {
    editor.activateWindow();
    editor.setFocus(Qt::OtherFocusReason);
    QElapsedTimer guard;
    guard.start();
    while (!(editor.isActiveWindow() && editor.hasFocus()) && guard.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
    return editor.isActiveWindow() && editor.hasFocus();
}

void closeEditor(std::unique_ptr<QWidget> editor) {
    editor.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Opening

struct OpenTimes {
    std::vector<double> ours;
    std::vector<double> oursColoured;
    std::vector<double> baseline;
    bool allPainted = true;
    bool allColoured = true;
};

void openOursOnce(const QString& text, const std::shared_ptr<EditorTheme>& theme, OpenTimes& times) {
    QElapsedTimer timer;
    timer.start();
    auto view = makeOurEditor(text, theme);
    FirstPaintWatcher watcher(view->viewport());
    view->show();
    times.allPainted &= watcher.wait();
    times.ours.push_back(elapsedMs(timer));
    times.allColoured &= waitForColours(*view);
    repaintEditor(*view);
    times.oursColoured.push_back(elapsedMs(timer));
    closeEditor(std::move(view));
}

void openBaselineOnce(const QString& text, const QFont& font, OpenTimes& times) {
    QElapsedTimer timer;
    timer.start();
    auto edit = makeBaselineEditor(text, font);
    FirstPaintWatcher watcher(edit->viewport());
    edit->show();
    times.allPainted &= watcher.wait();
    times.baseline.push_back(elapsedMs(timer));
    closeEditor(std::move(edit));
}

// Typing

struct KeyTimes {
    std::vector<double> key;      // the key and the repaint
    std::vector<double> coloured; // on until the lines on screen have their colours, painted again
};

struct Typist {
    QAbstractScrollArea& editor;
    TextView* ours = nullptr; // null for the baseline
    KeyTimes typed;
    KeyTimes backspaces;
    bool allColoured = true;

    void type(char c) {
        strike([&] { QTest::keyClick(&editor, c); }, typed);
    }
    void backspace() {
        strike([&] { QTest::keyClick(&editor, Qt::Key_Backspace); }, backspaces);
    }
    void strike(const std::function<void()>& key, KeyTimes& times) {
        QElapsedTimer timer;
        timer.start();
        key();
        repaintEditor(editor);
        times.key.push_back(elapsedMs(timer));
        settle();
        times.coloured.push_back(elapsedMs(timer));
    }
    // What is left to show after a key: colours coming from the pool for
    // ours, posted updates for both.
    void settle() {
        if (ours)
            allColoured &= waitForColours(*ours);
        QCoreApplication::processEvents();
        repaintEditor(editor);
    }
};

struct CommentTimes {
    std::vector<double> keys;
    std::vector<double> coloured;
};

// "/*" typed at a line's start, each key repainted, until the colours are in;
// then both characters taken back, untimed.
void typeCommentOpener(Typist& typist, CommentTimes& times) {
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(&typist.editor, '/');
    repaintEditor(typist.editor);
    QTest::keyClick(&typist.editor, '*');
    repaintEditor(typist.editor);
    times.keys.push_back(elapsedMs(timer));
    typist.settle();
    times.coloured.push_back(elapsedMs(timer));
    QTest::keyClick(&typist.editor, Qt::Key_Backspace);
    QTest::keyClick(&typist.editor, Qt::Key_Backspace);
    typist.settle();
}

// The first line from the fifth on that holds code rather than a comment.
int firstCodeLineFrom(const QString& text, int fromLine) {
    const QStringList lines = text.split(u'\n');
    for (int i = fromLine - 1; i < lines.size(); ++i) {
        const QString trimmed = lines.at(i).trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith(u'*') && !trimmed.startsWith(u'/'))
            return i + 1;
    }
    return fromLine;
}

void caretToBaselineLine(QPlainTextEdit& edit, int lineNumber, bool atEnd) {
    QTextCursor cursor(edit.document()->findBlockByNumber(lineNumber - 1));
    if (atEnd)
        cursor.movePosition(QTextCursor::EndOfBlock);
    edit.setTextCursor(cursor);
}

// Reporting

const char* verdict(bool met) {
    return met ? "met" : "MISSED";
}

void printRow(const char* what, double ours, double baseline, const char* target, const char* result) {
    std::printf("  %-34s %10.2f %14.2f %8.2f   %-16s %s\n", what, ours, baseline, baseline > 0 ? ours / baseline : 0.0,
                target, result);
}

int runWindow(const QString& text, int themeIndex) {
    auto view = makeOurEditor(text, makeEditorTheme(themeIndex));
    view->setWindowTitle(QStringLiteral("TextView: grammar.js x 20, theme %1").arg(themeIndex));
    view->show();
    view->activateWindow();
    view->setFocus();
    return QApplication::exec();
}

int runBenchmark(const QString& text, int keystrokes) {
    const std::shared_ptr<EditorTheme> theme = makeEditorTheme(0);
    const QFont font = theme->font;
    const qsizetype lineCount = text.count(u'\n') + 1;
    std::printf("Code editor text view against QPlainTextEdit + QSyntaxHighlighter (6 regex rules)\n");
    std::printf("  file: grammar.js x 20, %lld lines, %lld characters\n", qlonglong(lineCount), qlonglong(text.size()));
    std::printf("  platform %s, window %dx%d, font \"%s\" %.0f pt\n", qPrintable(QGuiApplication::platformName()),
                kWindowSize.width(), kWindowSize.height(), qPrintable(QFontInfo(font).family()), font.pointSizeF());
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        std::printf("  (not on an X server: a smoke run; the targets are for xcb under Xvfb)\n");
    std::fflush(stdout);

    // Opening, alternating which goes first; the first of each also pays
    // for loading the fonts and filling the glyph caches, so it is shown apart.
    OpenTimes open;
    for (int round = 0; round <= kOpenRounds; ++round) {
        if (round % 2 == 0) {
            openOursOnce(text, theme, open);
            openBaselineOnce(text, font, open);
        } else {
            openBaselineOnce(text, font, open);
            openOursOnce(text, theme, open);
        }
    }
    const auto warm = [](std::vector<double> values) { return std::vector<double>(values.begin() + 1, values.end()); };
    const double oursOpen = percentileOf(warm(open.ours), 0.5);
    const double baselineOpen = percentileOf(warm(open.baseline), 0.5);

    // Both editors open for typing, the caret at the end of the middle line.
    auto oursView = makeOurEditor(text, theme);
    auto baselineEdit = makeBaselineEditor(text, font);
    oursView->move(0, 0);
    baselineEdit->move(200, 150);
    for (QWidget* editor : {static_cast<QWidget*>(oursView.get()), static_cast<QWidget*>(baselineEdit.get())}) {
        FirstPaintWatcher watcher(static_cast<QAbstractScrollArea*>(editor)->viewport());
        editor->show();
        watcher.wait();
    }
    const int middleLine = int(lineCount / 2);
    oursView->goToLine(middleLine, GoToLineSelection::end);
    caretToBaselineLine(*baselineEdit, middleLine, true);
    baselineEdit->centerCursor();
    Typist ours{*oursView, oursView.get()};
    Typist baseline{*baselineEdit};
    const bool focusOurs = focusEditor(*oursView);
    ours.settle();
    const bool focusBaseline = focusEditor(*baselineEdit);
    baseline.settle();
    const bool switchFocus = focusOurs && focusBaseline;
    if (!switchFocus)
        std::printf("  (the platform did not confirm window activation: typing without switching focus)\n");

    // Each round one key into each editor, the order alternating between
    // rounds so that neither always meets the other's leftovers.
    bool baselineFirst = true;
    const auto round = [&](const std::function<void()>& toBaseline, const std::function<void()>& toOurs) {
        const auto baselineTurn = [&] {
            if (switchFocus)
                focusEditor(*baselineEdit);
            toBaseline();
        };
        const auto oursTurn = [&] {
            if (switchFocus)
                focusEditor(*oursView);
            toOurs();
        };
        if (baselineFirst) {
            baselineTurn();
            oursTurn();
        } else {
            oursTurn();
            baselineTurn();
        }
        baselineFirst = !baselineFirst;
    };
    for (int i = 0; i < keystrokes; ++i) {
        const char c = kTyped[i % (sizeof kTyped - 1)];
        round([&] { baseline.type(c); }, [&] { ours.type(c); });
    }
    // A third as many of them taken back with Backspace.
    for (int i = 0; i < std::max(1, keystrokes / 3); ++i)
        round([&] { baseline.backspace(); }, [&] { ours.backspace(); });

    // "/*" near the top: the caret at the start of the first line of code
    // from the fifth on, the view scrolled to the top.
    const int commentLine = firstCodeLineFrom(text, 5);
    oursView->goToLine(commentLine, GoToLineSelection::beginning);
    oursView->scrollTo(QPointF(0, 0));
    caretToBaselineLine(*baselineEdit, commentLine, false);
    baselineEdit->verticalScrollBar()->setValue(0);
    ours.settle();
    baseline.settle();
    CommentTimes oursComment;
    CommentTimes baselineComment;
    for (int i = 0; i < kCommentRounds; ++i)
        round([&] { typeCommentOpener(baseline, baselineComment); }, [&] { typeCommentOpener(ours, oursComment); });

    const double oursMedian = percentileOf(ours.typed.key, 0.5);
    const double baselineMedian = percentileOf(baseline.typed.key, 0.5);
    const double oursP95 = percentileOf(ours.typed.key, 0.95);
    const double oursCommentMedian = percentileOf(oursComment.coloured, 0.5);
    char keysLabel[64];
    std::snprintf(keysLabel, sizeof keysLabel, "keystroke + repaint, median (%d)", keystrokes);

    std::printf("\n  %-34s %10s %14s %8s   %-16s %s\n", "ms", "ours", "QPlainTextEdit", "ratio", "target", "");
    printRow("open to first paint, first run", open.ours.front(), open.baseline.front(), "", "");
    printRow("open to first paint, median of 5", oursOpen, baselineOpen, "ratio <= 1",
             verdict(oursOpen <= baselineOpen));
    printRow("open to coloured paint, median", percentileOf(warm(open.oursColoured), 0.5), baselineOpen, "", "");
    printRow(keysLabel, oursMedian, baselineMedian, "ratio <= 2", verdict(oursMedian <= 2 * baselineMedian));
    printRow("keystroke + repaint, p95", oursP95, percentileOf(baseline.typed.key, 0.95), "ours < 16 ms",
             verdict(oursP95 < 16));
    printRow("keystroke + repaint, max", percentileOf(ours.typed.key, 1), percentileOf(baseline.typed.key, 1), "", "");
    printRow("keystroke to coloured paint, median", percentileOf(ours.typed.coloured, 0.5),
             percentileOf(baseline.typed.coloured, 0.5), "", "");
    printRow("keystroke to coloured paint, p95", percentileOf(ours.typed.coloured, 0.95),
             percentileOf(baseline.typed.coloured, 0.95), "", "");
    char backspaceLabel[64];
    std::snprintf(backspaceLabel, sizeof backspaceLabel, "backspace + repaint, median (%zu)",
                  ours.backspaces.key.size());
    printRow(backspaceLabel, percentileOf(ours.backspaces.key, 0.5), percentileOf(baseline.backspaces.key, 0.5), "",
             "");
    printRow("backspace + repaint, p95", percentileOf(ours.backspaces.key, 0.95),
             percentileOf(baseline.backspaces.key, 0.95), "", "");
    char commentLabel[64];
    std::snprintf(commentLabel, sizeof commentLabel, "\"/*\" at line %d, keys, median", commentLine);
    printRow(commentLabel, percentileOf(oursComment.keys, 0.5), percentileOf(baselineComment.keys, 0.5), "", "");
    printRow("\"/*\" to coloured paint, median", oursCommentMedian, percentileOf(baselineComment.coloured, 0.5),
             "ours < 50 ms", verdict(oursCommentMedian < 50));
    printRow("\"/*\" to coloured paint, max", percentileOf(oursComment.coloured, 1),
             percentileOf(baselineComment.coloured, 1), "", "");
    // The same keys at the same places leave the same text in both.
    if (oursView->text() != baselineEdit->toPlainText())
        std::printf("  note: the two editors' texts differ after typing: some key went astray\n");
    if (!open.allPainted)
        std::printf("  note: some window never painted within 10 s\n");
    if (!open.allColoured || !ours.allColoured)
        std::printf("  note: some line on screen was still without colours after 5 s\n");
    std::fflush(stdout);

    closeEditor(std::move(oursView));
    closeEditor(std::move(baselineEdit));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Without an X server to draw on, the offscreen platform serves a smoke run.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    bool window = false;
    int themeIndex = 0;
    int keystrokes = 300;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--window") == 0) {
            window = true;
            if (i + 1 < argc && argv[i + 1][0] >= '0' && argv[i + 1][0] <= '9')
                themeIndex = std::atoi(argv[++i]);
        } else if (std::strncmp(argv[i], "--keys=", 7) == 0) {
            keystrokes = std::max(1, std::atoi(argv[i] + 7));
        }
    }
    auto* home = new QTemporaryDir;
    useOwnHome(home->path().toUtf8());
    int rc = 0;
    {
        QApplication app(argc, argv);
        const QString text = codeTextViewBenchText();
        if (text.isEmpty()) {
            std::fprintf(stderr, "bench_code_text_view: %s is missing\n", QUILLON_GRAMMAR_JS);
            rc = 1;
        } else {
            rc = window ? runWindow(text, themeIndex) : runBenchmark(text, keystrokes);
        }
    }
    delete home;
    return rc;
}
