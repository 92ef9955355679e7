// SPDX-License-Identifier: GPL-3.0-or-later
// The template editor over the application's neighbours: the page's text is
// saved while the user types (once every 6 seconds, the latest text), at once
// on Save and before each test; examples replace the text; the window shows
// one tab per template by order and the test result, whose back button
// returns to the template that ran.
#include "app/AppEditorNeighbours.h"

#include "../editor/EditorFixture.h"
#include "support/TestWork.h"

#include "data/RDict.h"
#include "data/RTemplate.h"
#include "dict/DictDBHelper.h"
#include "docmodes/views/QuickSubtitleEditorView.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "scrivel/views/TextView.h"
#include "settings/SettingsKeys_Templates.h"
#include "shared/MFileBook.h"
#include "texts/Texts.h"
#include "tools/JSPKit.h"
#include "tools/views/BatchJsConfWin.h"
#include "tools/views/BatchJsViewModel.h"
#include "tools/views/CodeTextView.h"
#include "tools/views/TemplateConfWin.h"
#include "velkkit/VelkAlert.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>

namespace {

class TemplateEditorTest : public EditorTest {
protected:
    TemplateEditorTest() : app(work.runner(), fileBook) {
        storeTemplate(QStringLiteral("t-a"), 2, QStringLiteral("A {{ subtitles.count }}"), QStringLiteral("Alpha"));
        storeTemplate(QStringLiteral("t-b"), 3, QStringLiteral("{% for st in subtitles %}{{ st.text }};{% endfor %}"),
                      QString());
        addRows({{1, 0, 1000, "one"}, {2, 1000, 2000, "two"}});
        vm = std::make_unique<TaskEditorViewModel>(EditorServices{port, clock, app}, project, task);
        settle();
    }
    static void storeTemplate(const QString& id, qint64 order, const QString& content, const QString& menuName) {
        RTemplate t;
        t.id = id;
        t.mOrder = order;
        t.content = content;
        t.menuName = menuName;
        t.suffix = QStringLiteral("txt");
        t.outputType = RTemplateOutputType::clipboard;
        ObjectStore::write([&](WriteTxn& txn) { txn.put(t); });
    }
    static QString storedContent(const QString& id) { return ObjectStore::object<RTemplate>(id)->content; }
    std::unique_ptr<TemplateConfWin> window() {
        TemplateEditorHooks hooks;
        hooks.confirm = [this](const QString& message, const QString& title) {
            questions << message + "|" + title;
            return confirmAnswer;
        };
        auto win = std::make_unique<TemplateConfWin>(*vm, hooks);
        win->show();
        QApplication::processEvents();
        return win;
    }
    // Types into the page's code view as a person would.
    static void type(TemplateView& page, const QString& text) {
        page.codeView().textView().setFocus();
        page.codeView().textView().insertText(text);
    }

    TestWork work;
    MFileBook fileBook;
    AppEditorNeighbours app;
    QStringList questions;
    bool confirmAnswer = true;
};

TEST_F(TemplateEditorTest, TabsByOrderThenTheTestResult) {
    SettingsStore::write(SettingsKey::latest_edit_template, qint64(3));
    auto win = window();
    ASSERT_EQ(win->tabs().count(), 3);
    EXPECT_EQ(win->tabs().tabText(0), "Alpha");
    EXPECT_EQ(win->tabs().tabText(1), "t-b") << "a template without a menu name shows its id";
    EXPECT_EQ(win->tabs().tabText(2), Texts::textTestResult());
    settle();
    QApplication::processEvents();
    EXPECT_EQ(win->selectedTag(), 3) << "the tab shown last opens again";
    win->selectTag(2);
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_edit_template), 2);
    win->selectTag(TemplateConfWin::testResultTag);
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_edit_template), 2) << "the test result is never remembered";
}

TEST_F(TemplateEditorTest, TypingSavesOnceEverySixSecondsWithTheLatestText) {
    auto win = window();
    TemplateView* page = win->page(QStringLiteral("t-a"));
    ASSERT_NE(page, nullptr);
    settle();
    EXPECT_EQ(storedContent("t-a"), "A {{ subtitles.count }}") << "opening saves nothing";
    page->codeView().textView().setSelectedRange({0, 0});
    type(*page, QStringLiteral("x"));
    QApplication::processEvents();
    EXPECT_EQ(storedContent("t-a"), "xA {{ subtitles.count }}") << "the first edit saves at once";
    EXPECT_TRUE(page->model().showSaved());
    type(*page, QStringLiteral("y"));
    type(*page, QStringLiteral("z"));
    QApplication::processEvents();
    EXPECT_EQ(storedContent("t-a"), "xA {{ subtitles.count }}");
    clock.advance(2000);
    EXPECT_FALSE(page->model().showSaved()) << "the notice shows for 2 seconds";
    clock.advance(4000);
    EXPECT_EQ(storedContent("t-a"), "xyzA {{ subtitles.count }}") << "the window ends with the latest text";
    // Save writes at once.
    type(*page, QStringLiteral("!"));
    page->saveTemplate();
    EXPECT_EQ(storedContent("t-a"), "xyz!A {{ subtitles.count }}");
}

TEST_F(TemplateEditorTest, ExamplesReplaceTheTextAfterAsking) {
    auto win = window();
    TemplateView* page = win->page(QStringLiteral("t-a"));
    ASSERT_NE(page, nullptr);
    confirmAnswer = false;
    page->model().loadExample(QStringLiteral("example-fcp30"), 1);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions[0], Texts::textLoadExampleWillReplaceCurre() + "|" + Texts::textOkLoadExample() + " --> Alpha");
    EXPECT_EQ(page->model().textContent(), "A {{ subtitles.count }}") << "declining keeps the text";
    confirmAnswer = true;
    page->model().loadExample(QStringLiteral("example-fcp30"), 1);
    const QString text = page->model().textContent();
    EXPECT_TRUE(text.contains(">{{ st.text1|escXML }}<")) << "mode 1 shows the translation";
    EXPECT_FALSE(text.contains(">{{ st.text|escXML }}<"));
    QApplication::processEvents();
    EXPECT_EQ(page->codeView().text(), text) << "the code view shows the example";
    EXPECT_EQ(ObjectStore::object<RTemplate>("t-a")->menuName, "Alpha") << "an example changes the text only";
    page->model().loadExample(QStringLiteral("no-such-example"), 3);
    EXPECT_EQ(page->model().textContent(), text);
    // An empty editor is not asked about.
    questions.clear();
    page->model().setTextContent(QString());
    page->model().loadExample(QStringLiteral("sys-2"), 3);
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(page->model().textContent(), TemplateViewModel::loadExampleText(QStringLiteral("sys-2")));
}

TEST_F(TemplateEditorTest, TestsRenderTheEditedTextAndBackReturnsToItsTab) {
    auto win = window();
    TemplateView* page = win->page(QStringLiteral("t-b"));
    ASSERT_NE(page, nullptr);
    win->selectTag(3);
    // An edit not yet saved by the throttle: the clipboard test saves it first.
    page->model().setTextContent(QStringLiteral("{% for st in subtitles %}[{{ st.text }}]{% endfor %}"));
    page->model().setTextContent(QStringLiteral("{% for st in subtitles %}<{{ st.text }}>{% endfor %}"));
    page->testExport();
    QApplication::processEvents();
    settle();
    ASSERT_FALSE(port.clipboard.isEmpty());
    EXPECT_EQ(port.clipboard.last(), "<one><two>");

    page->testResult();
    QApplication::processEvents();
    settle();
    EXPECT_EQ(win->selectedTag(), TemplateConfWin::testResultTag);
    QApplication::processEvents();
    EXPECT_EQ(win->testResultView().codeView().text(), "<one><two>");
    win->selectTag(2);
    win->selectTag(TemplateConfWin::testResultTag);
    win->testResultView().back();
    EXPECT_EQ(win->selectedTag(), 3) << "back goes to the template whose test ran";
}

TEST_F(TemplateEditorTest, ABrokenTemplateShowsWhyAndWritesNothing) {
    auto win = window();
    TemplateView* page = win->page(QStringLiteral("t-b"));
    ASSERT_NE(page, nullptr);
    page->model().setTextContent(QStringLiteral("{% for st in subtitles %}"));
    // The reason comes in the kit's alert, closed here as a person would.
    QStringList shown;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&shown] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* alert = qobject_cast<VelkAlert*>(widget); alert && alert->isVisible()) {
                shown << alert->messageText() + alert->informativeText();
                alert->done(0);
            }
    });
    poll.start(20);
    page->testExport();
    QApplication::processEvents();
    settle();
    EXPECT_TRUE(port.clipboard.isEmpty());
    ASSERT_EQ(shown.size(), 1) << "the engine's reason is shown";
    EXPECT_TRUE(shown.first().contains(QStringLiteral("for"))) << shown.first().toStdString();
    EXPECT_EQ(storedContent("t-b"), "{% for st in subtitles %}") << "the text is kept for the next save";
}

} // namespace

namespace {

// The script editor's model shares the template model's automatic save.
class ScriptEditorModelTest : public EditorTest {
protected:
    static RJs storeScript(const QString& id, const QString& content, const QString& menuName = QString()) {
        RJs js;
        js.id = id;
        js.content = content;
        js.menuName = menuName;
        ObjectStore::write([&](WriteTxn& txn) { txn.put(js); });
        return js;
    }
    BatchJsViewModel::Hooks hooks() {
        BatchJsViewModel::Hooks h;
        h.confirm = [this](const QString& message, const QString& title) {
            questions << message + "|" + title;
            return confirmAnswer;
        };
        h.track = [this](const QString& event) { events << event; };
        return h;
    }
    static QString stored(const QString& id) { return ObjectStore::object<RJs>(id)->content; }

    QStringList questions;
    QStringList events;
    bool confirmAnswer = true;
};

TEST_F(ScriptEditorModelTest, SavesAsTheTemplateModelDoesAndKnowsTheLibraryExactly) {
    BatchJsViewModel model(storeScript(QStringLiteral("trim"), QStringLiteral("a")), clock, hooks());
    EXPECT_FALSE(model.isLibJs());
    EXPECT_EQ(stored("trim"), "a") << "opening saves nothing";
    model.setTextContent(QStringLiteral("ab"));
    EXPECT_EQ(stored("trim"), "ab");
    clock.advance(1000);
    model.setTextContent(QStringLiteral("abc"));
    model.save();
    EXPECT_EQ(stored("trim"), "abc");
    clock.advance(1000);
    EXPECT_FALSE(model.showSaved()) << "the notice goes 2 s after the first of two saves";
    clock.advance(4000);
    EXPECT_EQ(stored("trim"), "abc");
    for (const auto& [id, library] :
         {std::pair{"syslib", true}, std::pair{"SysLib", false}, std::pair{"syslib ", false}})
        EXPECT_EQ(BatchJsViewModel(storeScript(QString::fromUtf8(id), QString()), clock, hooks()).isLibJs(), library)
            << id;
}

TEST_F(ScriptEditorModelTest, ExamplesAskFirstAndNameTheProcessor) {
    BatchJsViewModel model(storeScript(QStringLiteral("p-1"), QStringLiteral("old")), clock, hooks());
    confirmAnswer = false;
    model.loadExample(QStringLiteral("example-AddLineNo"));
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions[0], Texts::textLoadExampleWillReplaceCurreJs() + "|" + Texts::textOkLoadExample() + " --> p-1");
    EXPECT_EQ(model.textContent(), "old");
    confirmAnswer = true;
    model.loadExample(QStringLiteral("no-such-example"));
    EXPECT_EQ(model.textContent(), "old");
    EXPECT_TRUE(events.isEmpty()) << "a missing example sends no event";
    model.loadExample(QStringLiteral("example-AddLineNo"));
    EXPECT_EQ(model.textContent(), BatchJsViewModel::loadExampleText(QStringLiteral("example-AddLineNo")));
    EXPECT_EQ(events, QStringList{"Load Example Js"});
    EXPECT_EQ(stored("p-1"), model.textContent()) << "the example reaches the record through the automatic save";
}

} // namespace

namespace {

class ExampleScriptsTest : public EditorTest {};

class ExampleScriptsPort : public JSScriptPort {
public:
    QStringList calls;
    void writeClipboard(const QString& text) override { calls << "clipboard:" + text; }
    void saveTextPanel(const QString& text, const QString& name, const QString& ext) override {
        calls << "save:" + name + "." + ext + ":" + text.section(u'\n', 0, 0);
    }
};

// Every example of the script editor's menu runs cleanly in a test run over
// three rows, and writes nothing.
TEST_F(ExampleScriptsTest, EveryExampleRunsCleanlyInATestRun) {
    const QList<RSubtitle> rows =
        addRows({{1, 0, 1500, "so, what is this? It is a test."},
                 {2, 1500, 3000, "[music]", "Ann"},
                 {3, 3000, 6000, "we are gonna see... a very long row that goes on past the width"}});
    const QString before = [] {
        QString all;
        for (const RSubtitle& row : ObjectStore::objects<RSubtitle>(Query().orderBy(QStringLiteral("oid"))))
            all += row.text + u'|';
        return all;
    }();
    for (const ScriptExample& example : scriptExampleMenu()) {
        if (example.resource.isEmpty())
            continue;
        SCOPED_TRACE(example.resource.toStdString());
        const auto script = BatchJsViewModel::loadExampleText(example.resource);
        ASSERT_TRUE(script.has_value()) << "the example ships";
        ExampleScriptsPort port;
        JSRuntimeOptions options;
        options.port = &port;
        const JSPOutcome outcome = JSPKit::processRows(true, project, *script, rows, options);
        EXPECT_TRUE(outcome.lastException.isEmpty()) << outcome.lastException.toStdString();
        EXPECT_FALSE(outcome.stopped);
        if (example.resource == QLatin1String("example-copyToClipboard")) {
            EXPECT_EQ(port.calls.value(0).section(u'\n', 0, 0), "clipboard:" + rows[0].text);
        }
        if (example.resource == QLatin1String("example-saveToFile")) {
            EXPECT_TRUE(port.calls.value(0).startsWith("save:" + project.fileName.section(u'.', 0, 0)));
        }
    }
    QString after;
    for (const RSubtitle& row : ObjectStore::objects<RSubtitle>(Query().orderBy(QStringLiteral("oid"))))
        after += row.text + u'|';
    EXPECT_EQ(after, before) << "test runs write nothing";
}

} // namespace

namespace {

// The script editor over the application's runner: the library's tab has
// Save only, Test runs the text as edited and shows its log in tab 99, and
// the help pane follows its setting.
TEST_F(TemplateEditorTest, ScriptEditorTestsTheEditedTextAndShowsTheLog) {
    RJs lib;
    lib.id = QStringLiteral("syslib");
    lib.content = QStringLiteral("function helper() { return 1; }");
    RJs upper;
    upper.id = QStringLiteral("upper");
    upper.mOrder = 1;
    upper.menuName = QStringLiteral("Upper");
    upper.content = QStringLiteral("function processRow(row) { console.log('stored'); }");
    ObjectStore::write([&](WriteTxn& txn) {
        txn.put(lib);
        txn.put(upper);
    });
    TemplateEditorHooks hooks;
    hooks.confirm = [](const QString&, const QString&) { return true; };
    BatchJsConfWin win(*vm, hooks);
    win.show();
    QApplication::processEvents();
    ASSERT_EQ(win.tabs().count(), 3);
    BatchJsView* library = win.page(QStringLiteral("syslib"));
    BatchJsView* page = win.page(QStringLiteral("upper"));
    ASSERT_TRUE(library && page);
    EXPECT_EQ(library->findChild<QPushButton*>(QStringLiteral("test")), nullptr) << "the library cannot be tested";
    EXPECT_NE(library->findChild<QPushButton*>(QStringLiteral("save")), nullptr);

    win.selectTag(1);
    page->model().setTextContent(QStringLiteral("function processRow(row) { console.log('edited ' + row.text); }"));
    page->test();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QApplication::processEvents();
            return win.selectedTag() == BatchJsConfWin::testResultTag;
        },
        10000));
    EXPECT_EQ(vm->batchJsTestResult, "edited one\nedited two");
    QApplication::processEvents();
    EXPECT_EQ(win.testResultView().codeView().text(), vm->batchJsTestResult);
    win.testResultView().back();
    EXPECT_EQ(win.selectedTag(), 1);
    EXPECT_EQ(ObjectStore::count<RSubtitle>(Query().where(QStringLiteral("text"), QStringLiteral("one"))), 1)
        << "a test run writes nothing";

    SettingsStore::write(SettingsKey::script_editor_desc_hidden, true);
    QApplication::processEvents();
    EXPECT_FALSE(win.helpPane().isVisible());
    SettingsStore::write(SettingsKey::script_editor_desc_hidden, false);
    QApplication::processEvents();
    EXPECT_TRUE(win.helpPane().isVisible());
}

TEST_F(TemplateEditorTest, TheSidebarButtonShowsAndHidesTheLanguageHelp) {
    SettingsStore::write(SettingsKey::template_sidebar, true);
    auto win = window();
    EXPECT_TRUE(win->helpSidebar().isVisible());
    auto* button = win->page(QStringLiteral("t-a"))->findChild<QToolButton*>(QStringLiteral("sidebar"));
    ASSERT_NE(button, nullptr);
    button->click();
    QApplication::processEvents();
    EXPECT_FALSE(SettingsStore::read(SettingsKey::template_sidebar));
    EXPECT_FALSE(win->helpSidebar().isVisible());
    button->click();
    QApplication::processEvents();
    EXPECT_TRUE(win->helpSidebar().isVisible());
}

} // namespace

namespace {

// Ctrl+Y through the application's neighbours: the demo entries turn
// "[Sound]" into the music sign, the row keeps its dictionary log, and a task
// without two snapshots gets the alert and then the snapshot window, where the
// user makes one; nothing is applied.
class DictionaryEditorTest : public EditorTest {
protected:
    DictionaryEditorTest() : app(work.runner(), fileBook) {}
    // Spins the main thread until the condition holds (or a generous limit passes).
    static bool spinUntil(const std::function<bool()>& condition) {
        QDeadlineTimer deadline(60000);
        while (!condition() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return condition();
    }
    // The pass after its start delay, until its batches are all in.
    void runBatches() {
        clock.advance(300);
        ASSERT_TRUE(spinUntil([this] { return vm->dictPassProgress >= 1.0; }));
        settle();
    }
    static void addEntry(const QString& keyword, const QString& replace, bool regex, qint64 priority) {
        RDict d;
        d.id = keyword;
        d.keyword = keyword;
        d.replace = replace;
        d.is_regex = regex;
        d.priority = priority;
        d.priority_str = QString::number(priority);
        ObjectStore::write([&](WriteTxn& t) { t.add(d); });
    }
    TestWork work;
    MFileBook fileBook;
    AppEditorNeighbours app;
};

TEST_F(DictionaryEditorTest, CtrlYAppliesTheDefaultGroupToTheSelectedRows) {
    DictDBHelper::insertDemoDicts();
    const QList<RSubtitle> rows = addRows({{1, 0, 1000, "[Sound]"}, {2, 1000, 2000, "[Sound] again"}});
    vm = std::make_unique<TaskEditorViewModel>(EditorServices{port, clock, app}, project, task);
    settle();
    vm->setStSelection({rows[0].id});
    vm->snapshots = QList<RTask>{};
    app.applyDictGroup(*vm, 0, false);
    EXPECT_EQ(port.alerts, QStringList{"|" + Texts::textPleaseUseSnapshotFeatureToBackupTranscribeRe()})
        << "no snapshots: the alert, nothing applied";
    EXPECT_EQ(port.snapshotWindows, 1) << "then the snapshot window";
    EXPECT_EQ(stored(rows[0].id).text, "[Sound]");

    vm->snapshots = QList<RTask>{task, task};
    app.applyDictGroup(*vm, 0, false);
    EXPECT_TRUE(stored(rows[0].id).running) << "the row shows the pass";
    EXPECT_TRUE(vm->isRunningDict);
    runBatches();
    EXPECT_TRUE(stored(rows[0].id).running) << "until its end";
    const RSubtitle changed = stored(rows[0].id);
    EXPECT_EQ(changed.text, QString::fromUtf8("\U0001F3B6"));
    EXPECT_TRUE(changed.dicted);
    EXPECT_FALSE(changed.dictLog.isEmpty());
    EXPECT_EQ(stored(rows[1].id).text, "[Sound] again") << "only the selected rows";
    clock.advance(300);
    settle();
    EXPECT_FALSE(stored(rows[0].id).running);
    EXPECT_FALSE(vm->isRunningDict);
    EXPECT_TRUE(port.events.contains("Dict Editor Replace"));
    EXPECT_EQ(port.alerts.size(), 1) << "nothing was skipped: no message";
}

// Ctrl+Y over the row the quick row editor shows: the box takes the replaced
// text, and the next keystroke goes on from it, so the row's log stays true.
TEST_F(DictionaryEditorTest, TheQuickRowEditorTypesOnFromTheReplacedText) {
    DictDBHelper::insertDemoDicts();
    const QList<RSubtitle> rows = addRows({{1, 0, 1000, "[Sound] at the door"}});
    vm = std::make_unique<TaskEditorViewModel>(EditorServices{port, clock, app}, project, task);
    settle();
    vm->setStSelection({rows[0].id});
    vm->snapshots = QList<RTask>{task, task};
    settle();
    QuickSubtitleEditorView view(*vm, false);
    view.show();
    view.textBox()->setFocus();
    QTextCursor cursor = view.textBox()->textCursor();
    cursor.movePosition(QTextCursor::End);
    view.textBox()->setTextCursor(cursor);

    app.applyDictGroup(*vm, 0, false);
    runBatches();
    const QString replaced = QString::fromUtf8("\U0001F3B6 at the door");
    ASSERT_EQ(stored(rows[0].id).text, replaced);
    EXPECT_EQ(view.textBox()->toPlainText(), replaced);
    EXPECT_EQ(view.textBox()->textCursor().position(), replaced.size());
    QTest::keyClicks(view.textBox(), "!");
    clock.advance(300);
    settle();
    const RSubtitle row = stored(rows[0].id);
    EXPECT_EQ(row.text, replaced + "!");
    EXPECT_TRUE(row.dictLog.contains(replaced)) << row.dictLog.toStdString();
}

// A pattern that backtracks on every row ending in punctuation runs off the
// main thread: a timer there keeps firing through the pass, the progress
// climbs, the other entry is applied to every row with its log, and the pass
// ends with the one message naming the skipped entry and its rows.
TEST_F(DictionaryEditorTest, ABacktrackingPassKeepsTheWindowLiveAndEndsWithOneMessage) {
    const QString backtracking = QStringLiteral("(\\w+\\s?)+$");
    addEntry(backtracking, QStringLiteral("x"), true, 1);
    addEntry(QStringLiteral("teh"), QStringLiteral("the"), false, 0);
    QList<RowSpec> specs;
    for (int i = 0; i < 1000; ++i)
        specs.append(
            {double(i + 1), i * 1000, i * 1000 + 900,
             QStringLiteral("teh quick brown fox jumps over a lazy dog near the river bank at night %1!").arg(i)});
    addRows(specs);
    vm = std::make_unique<TaskEditorViewModel>(EditorServices{port, clock, app}, project, task);
    settle();
    vm->snapshots = QList<RTask>{task, task};

    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(20);
    QList<double> progress;
    QObject::connect(vm.get(), &TaskEditorViewModel::changed, [&] {
        if (vm->isRunningDict && (progress.isEmpty() || progress.last() != vm->dictPassProgress))
            progress << vm->dictPassProgress;
    });
    app.applyDictGroup(*vm, 0, true);
    QElapsedTimer elapsed;
    elapsed.start();
    runBatches();
    // The pass takes its rows' match limits (a second or more); the timer was not held up meanwhile.
    EXPECT_GE(ticks, int(elapsed.elapsed() / 20 / 4)) << elapsed.elapsed() << " ms";
    EXPECT_GT(progress.size(), 10);
    EXPECT_TRUE(std::is_sorted(progress.cbegin(), progress.cend()));
    clock.advance(300);
    settle();
    EXPECT_FALSE(vm->isRunningDict);

    for (const RSubtitle& row : vm->visibleRows()) {
        ASSERT_TRUE(row.text.startsWith("the quick")) << row.text.toStdString();
        ASSERT_TRUE(row.dicted);
        ASSERT_EQ(row.dictLog.count(QStringLiteral(" -> ")), 1) << row.dictLog.toStdString();
    }
    ASSERT_EQ(port.alerts.size(), 1);
    EXPECT_EQ(port.alerts.first(),
              "|" + Texts::textSomeDictionaryEntriesWereSkipped1MatchingThe().arg(
                        Texts::text1On2Rows().arg(backtracking, QLocale().toString(1000))));
}

// Cancel stops the pass between rows: the rows it went through have their new
// text and its log together, the others are untouched, and the pass ends.
TEST_F(DictionaryEditorTest, CancelStopsThePassAndLeavesEveryRowWholeOrUntouched) {
    addEntry(QStringLiteral("(\\w+\\s?)+$"), QStringLiteral("x"), true, 1);
    addEntry(QStringLiteral("teh"), QStringLiteral("the"), false, 0);
    QList<RowSpec> specs;
    for (int i = 0; i < 1000; ++i)
        specs.append(
            {double(i + 1), i * 1000, i * 1000 + 900,
             QStringLiteral("teh quick brown fox jumps over a lazy dog near the river bank at night %1!").arg(i)});
    addRows(specs);
    vm = std::make_unique<TaskEditorViewModel>(EditorServices{port, clock, app}, project, task);
    settle();
    vm->snapshots = QList<RTask>{task, task};
    app.applyDictGroup(*vm, 0, true);
    clock.advance(300);
    ASSERT_TRUE(spinUntil([this] { return vm->dictPassProgress > 0.05; }));
    app.cancelDictPass(*vm);
    const auto ended = [this] {
        clock.advance(300);
        return !vm->isRunningDict;
    };
    ASSERT_TRUE(spinUntil(ended));
    settle();

    int changed = 0;
    for (const RSubtitle& row : vm->visibleRows()) {
        const bool replaced = row.text.startsWith("the quick");
        ASSERT_EQ(replaced, row.dicted) << row.text.toStdString();
        ASSERT_EQ(row.dictLog.count(QStringLiteral(" -> ")), replaced ? 1 : 0);
        changed += replaced;
    }
    EXPECT_GT(changed, 0);
    EXPECT_LT(changed, 1000) << "the pass stopped early";
    EXPECT_FALSE(stored(vm->visibleRows().first().id).running);
    ASSERT_EQ(port.alerts.size(), 1) << "the rows gone through are told of";
    EXPECT_TRUE(port.alerts.first().contains(Texts::text1On2Rows().arg("(\\w+\\s?)+$", QString()).chopped(5)));
}

} // namespace
