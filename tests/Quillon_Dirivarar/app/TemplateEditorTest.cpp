// SPDX-License-Identifier: GPL-3.0-or-later
// The template editor over the application's neighbours: the page's text is
// saved while the user types (once every 6 seconds, the latest text) and at
// once on Save; the tests render the text as edited and store nothing; examples replace the text; the window shows
// one tab per template by order and the test result, whose back button
// returns to the template that ran.
#include "app/AppEditorNeighbours.h"
#include "app/AppPipeline.h"

#include "../editor/EditorFixture.h"
#include "support/TestWork.h"

#include "data/RDict.h"
#include "data/RTemplate.h"
#include "dict/DictDBHelper.h"
#include "docmodes/views/QuickSubtitleEditorView.h"
#include "pipeline/ProjectKit.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "scrivel/template/TemplateLanguageMode.h"
#include "scrivel/themes/Themes.h"
#include "scrivel/ts/TreeSitterInternalLanguageMode.h"
#include "scrivel/views/GutterView.h"
#include "scrivel/views/LineController.h"
#include "scrivel/views/TextView.h"
#include "scrivel/views/TextViewController.h"
#include "settings/SettingsKeys_Templates.h"
#include "shared/MFileBook.h"
#include "texts/Texts.h"
#include "tools/JSPKit.h"
#include "tools/JsDBHelper.h"
#include "tools/views/BatchJsConfWin.h"
#include "tools/views/BatchJsViewModel.h"
#include "tools/views/CodeTextView.h"
#include "tools/views/TemplateConfWin.h"
#include "velkkit/MText.h"
#include "velkkit/VelkAlert.h"
#include "support/WindowWait.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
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

// A template page colours its tags in the template mode and keeps each key
// to the line it typed into, even in a large template; the script editor
// stays in JavaScript.
TEST_F(TemplateEditorTest, TemplatePagesTypeInTheTemplateModeAndScriptsStayJavaScript) {
    QString large;
    for (int i = 0; i < 10000; ++i)
        large += QStringLiteral("{% for st in subtitles %}\n<p>{{ st.text|escXML }}</p>\n{% endfor %}\n");
    storeTemplate(QStringLiteral("t-big"), 4, large, QStringLiteral("Big"));
    auto win = window();
    win->selectTag(4);
    TemplateView* page = win->page(QStringLiteral("t-big"));
    ASSERT_NE(page, nullptr);
    QApplication::processEvents();
    Scrivel::TextView& code = page->codeView().textView();
    auto* mode = dynamic_cast<Scrivel::TemplateInternalLanguageMode*>(code.controller().document.languageMode.get());
    ASSERT_NE(mode, nullptr) << "the template page's code view is in the template mode";

    // A line on screen that opens the loop shows its tag's name in the
    // theme's keyword colour.
    code.layoutIfNeeded();
    const Scrivel::LineController* first = nullptr;
    for (const Scrivel::VisibleLineFragment& row : code.controller().visibleFragments())
        if (row.controller->string().startsWith(QStringLiteral("{% for")))
            first = row.controller;
    ASSERT_NE(first, nullptr);
    // Lines off the typing path are coloured on the next turn of the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !first->isSyntaxHighlightingInvalid; }, 30000));
    const auto keyword = page->codeView().theme()->textColorFor(QStringLiteral("keyword"));
    const auto forWord = std::find_if(first->formats().begin(), first->formats().end(),
                                      [](const auto& range) { return range.start == 3 && range.length == 3; });
    ASSERT_NE(forWord, first->formats().end()) << "\"for\" is coloured";
    EXPECT_EQ(forWord->format.foreground().color(), *keyword);

    const quint64 scans = mode->wholeTextScans();
    const quint64 lines = mode->linesScannedOnEdits();
    code.setFocus();
    code.goToLine(15003, Scrivel::GoToLineSelection::end);
    for (const QChar c : QStringLiteral("{{ x }}"))
        QTest::keyClick(&code, c.toLatin1());
    QTest::keyClick(&code, Qt::Key_Return);
    QTest::keyClick(&code, 'y');
    QApplication::processEvents();
    EXPECT_TRUE(page->model().textContent().contains(QStringLiteral("{% endfor %}{{ x }}\ny\n{% for")))
        << "the keys reached the page's text";
    EXPECT_EQ(mode->wholeTextScans(), scans) << "no key reads the whole template";
    EXPECT_LE(mode->linesScannedOnEdits() - lines, 10u) << "each key reads its own lines";

    TemplateEditorHooks hooks;
    hooks.confirm = [](const QString&, const QString&) { return true; };
    BatchJsConfWin scripts(*vm, hooks);
    const auto* script = scripts.findChild<CodeTextView*>();
    ASSERT_NE(script, nullptr);
    EXPECT_NE(dynamic_cast<Scrivel::TreeSitterInternalLanguageMode*>(
                  script->textView().controller().document.languageMode.get()),
              nullptr)
        << "scripts are highlighted as JavaScript";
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
    EXPECT_TRUE(text.contains(">{{ st.text1|fcpxml }}<")) << "mode 1 shows the translation";
    EXPECT_FALSE(text.contains(">{{ st.text|fcpxml }}<"));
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

// Every example of the menu, each as its entry loads it, leaves the
// template writing the example's kind of file ("html" for the HTML example,
// never the "txt" the template had); an example the person declines changes
// nothing.
TEST_F(TemplateEditorTest, EveryExampleGivesTheTemplateItsSuffix) {
    auto win = window();
    TemplateView* page = win->page(QStringLiteral("t-a"));
    ASSERT_NE(page, nullptr);
    QList<TemplateExample> examples;
    for (const TemplateExampleEntry& item : templateExampleMenu()) {
        if (!item.example.resource.isEmpty())
            examples << item.example;
        examples << item.entries;
    }
    ASSERT_GT(examples.size(), 30);
    const auto action = [&](const TemplateExample& example) {
        return page->findChild<QAction*>(QStringLiteral("example:%1:%2").arg(example.resource).arg(example.mode));
    };
    for (const TemplateExample& example : examples) {
        SCOPED_TRACE(example.resource.toStdString() + " " + example.title.toStdString());
        EXPECT_FALSE(example.suffix.isEmpty());
        QAction* entry = action(example);
        ASSERT_NE(entry, nullptr);
        ObjectStore::write([](WriteTxn& txn) {
            txn.setFields<RTemplate>("t-a", {WriteTxn::assign(&RTemplate::suffix, QString("txt"))});
        });
        entry->trigger();
        EXPECT_EQ(ObjectStore::object<RTemplate>("t-a")->suffix, example.suffix);
    }
    confirmAnswer = false;
    ObjectStore::write(
        [](WriteTxn& txn) { txn.setFields<RTemplate>("t-a", {WriteTxn::assign(&RTemplate::suffix, QString("txt"))}); });
    action(examples.last())->trigger();
    EXPECT_EQ(ObjectStore::object<RTemplate>("t-a")->suffix, "txt");
}

TEST_F(TemplateEditorTest, TestsRenderTheEditedTextAndBackReturnsToItsTab) {
    auto win = window();
    TemplateView* page = win->page(QStringLiteral("t-b"));
    ASSERT_NE(page, nullptr);
    win->selectTag(3);
    // An edit not yet saved by the throttle: the tests render it and store nothing.
    page->model().setTextContent(QStringLiteral("{% for st in subtitles %}[{{ st.text }}]{% endfor %}"));
    const QString saved = storedContent(QStringLiteral("t-b"));
    page->model().setTextContent(QStringLiteral("{% for st in subtitles %}<{{ st.text }}>{% endfor %}"));
    page->testExport();
    // The render comes back from the work runner.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !port.clipboard.isEmpty(); }, 30000));
    EXPECT_EQ(port.clipboard.last(), "<one><two>");

    page->testResult();
    ASSERT_TRUE(QTest::qWaitFor([&win] { return win->selectedTag() == TemplateConfWin::testResultTag; }, 30000));
    settle();
    QApplication::processEvents();
    EXPECT_EQ(win->testResultView().codeView().text(), "<one><two>");
    EXPECT_EQ(storedContent(QStringLiteral("t-b")), saved) << "a test stored the text";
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
    ASSERT_TRUE(QTest::qWaitFor([&shown] { return !shown.isEmpty(); }, 30000));
    settle();
    EXPECT_TRUE(port.clipboard.isEmpty());
    ASSERT_EQ(shown.size(), 1) << "the engine's reason is shown";
    EXPECT_TRUE(shown.first().contains(QStringLiteral("for"))) << shown.first().toStdString();
    EXPECT_EQ(storedContent("t-b"), "{% for st in subtitles %}") << "the text is kept for the next save";
}

// Templates that take long render off the window: a loop in a loop ends at
// the step limit with its error, and one the limit would take minutes to end
// (a long row's text put in upper case on every step) is ended by Cancel or
// by quitting. The slow row comes with the other two.
class LongRenderTest : public TemplateEditorTest {
protected:
    static constexpr const char* kNested =
        "{% for i in 1...999999 %}{% for j in 1...999999 %}{% endfor %}{% endfor %}done";
    static constexpr const char* kSlow = "{% for i in 1...999999 %}{% for st in subtitles %}"
                                         "{% if st.text|uppercase == \"x\" %}{% endif %}{% endfor %}{% endfor %}";

    LongRenderTest() {
        addRows({{3, 3000, 4000, QString(200000, u'a')}});
        vm = std::make_unique<TaskEditorViewModel>(EditorServices{port, clock, app}, project, task);
        settle();
        storeTemplate(QStringLiteral("t-slow"), 4, QString::fromLatin1(kSlow), QStringLiteral("Slow"));
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* alert = qobject_cast<VelkAlert*>(widget); alert && alert->isVisible()) {
                    shown << alert->messageText() + alert->informativeText();
                    alert->done(0);
                }
        });
        m_poll.start(20);
    }
    // The rendering dialog while the render runs.
    static QProgressDialog* renderingDialog() {
        for (QWidget* widget : QApplication::allWidgets())
            if (widget->objectName() == QStringLiteral("templateRenderProgress"))
                return qobject_cast<QProgressDialog*>(widget);
        return nullptr;
    }
    // Waits for the dialog to show and presses its Cancel as a person would.
    static void pressCancel() {
        ASSERT_TRUE(QTest::qWaitFor([] { return renderingDialog() && renderingDialog()->isVisible(); }, 30000));
        QProgressDialog* dialog = renderingDialog();
        EXPECT_EQ(dialog->labelText(), Texts::textRenderingTheTemplate());
        auto* cancel = dialog->findChild<QPushButton*>();
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->text(), MText::sysCancel());
        QTest::mouseClick(cancel, Qt::LeftButton);
    }

    QStringList shown;

private:
    QTimer m_poll;
};

TEST_F(LongRenderTest, TheWindowAnswersWhileATestRendersAndCancelEndsIt) {
    auto win = window();
    TemplateView* page = win->page(QStringLiteral("t-slow"));
    ASSERT_NE(page, nullptr);
    page->testResult();
    ASSERT_TRUE(QTest::qWaitFor([] { return renderingDialog() != nullptr; }, 30000));

    // An event posted now is handled while the render goes on.
    bool answered = false;
    bool stillRendering = false;
    QMetaObject::invokeMethod(
        win.get(),
        [&] {
            answered = true;
            stillRendering = renderingDialog() != nullptr;
        },
        Qt::QueuedConnection);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 15000));
    EXPECT_TRUE(stillRendering);

    pressCancel();
    ASSERT_TRUE(QTest::qWaitFor([] { return renderingDialog() == nullptr; }, 30000)) << "Cancel ends the render";
    EXPECT_TRUE(work.pool().waitForDone(5000));
    QApplication::processEvents();
    EXPECT_TRUE(shown.isEmpty()) << shown.join('\n').toStdString();
    EXPECT_TRUE(vm->templateTestResult.isEmpty());
    EXPECT_NE(win->selectedTag(), TemplateConfWin::testResultTag);
}

TEST_F(LongRenderTest, ALoopInALoopEndsWithTheStepLimitsError) {
    storeTemplate(QStringLiteral("t-b"), 3, QString::fromLatin1(kNested), QString());
    auto win = window();
    TemplateView* page = win->page(QStringLiteral("t-b"));
    ASSERT_NE(page, nullptr);
    QElapsedTimer elapsed;
    elapsed.start();
    page->testResult();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !shown.isEmpty(); }, 20000));
    // About a second on an idle machine.
    RecordProperty("renderMs", int(elapsed.elapsed()));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first(), QStringLiteral("Template \"t-b\": render too long: the template did not finish within "
                                            "5000000 steps (line 1, column 26)"));
    EXPECT_TRUE(QTest::qWaitFor([] { return renderingDialog() == nullptr; }, 30000));
    EXPECT_TRUE(vm->templateTestResult.isEmpty());
}

// The name is asked first, with no rendering box over the save panel; Cancel
// then leaves the earlier file as it was, nothing beside it, the rows as they
// were.
TEST_F(LongRenderTest, ACancelledExportWritesNothingAndLosesNothing) {
    ObjectStore::write([](WriteTxn& txn) {
        txn.modify<RTemplate>(QStringLiteral("t-slow"), [](RTemplate& t) { t.outputType = RTemplateOutputType::file; });
    });
    QTemporaryDir out;
    port.savePath = out.filePath(QStringLiteral("notes.txt"));
    QFile earlier(*port.savePath);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier export");
    earlier.close();
    const QList<RSubtitle> rowsBefore = vm->subtitles();
    bool boxOverSavePanel = false;
    port.onSavePanel = [&boxOverSavePanel] { boxOverSavePanel = renderingDialog() != nullptr; };

    vm->exportWithTemplate(*ObjectStore::object<RTemplate>(QStringLiteral("t-slow")));
    pressCancel();
    ASSERT_TRUE(QTest::qWaitFor([] { return renderingDialog() == nullptr; }, 30000));
    EXPECT_TRUE(work.pool().waitForDone(5000));
    QApplication::processEvents();

    EXPECT_EQ(port.savePanels.size(), 1) << "the name is asked before the render";
    EXPECT_FALSE(boxOverSavePanel);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "earlier export");
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("notes.txt")});
    EXPECT_TRUE(shown.isEmpty()) << shown.join('\n').toStdString();
    const QList<RSubtitle> rowsAfter =
        ObjectStore::objects<RSubtitle>(Query().where(QStringLiteral("taskId"), task.taskId));
    ASSERT_EQ(rowsAfter.size(), rowsBefore.size());
    for (const RSubtitle& row : rowsBefore)
        EXPECT_TRUE(std::any_of(rowsAfter.cbegin(), rowsAfter.cend(),
                                [&row](const RSubtitle& r) { return r.id == row.id && r.text == row.text; }));
}

// The quit request waits for the event loop, which the render no longer
// holds; then the quit's shutdown of the long work ends the render at once
// (the step limit would take minutes) and nothing more is shown.
TEST_F(LongRenderTest, QuittingDuringARenderQuits) {
    auto win = window();
    TemplateView* page = win->page(QStringLiteral("t-slow"));
    ASSERT_NE(page, nullptr);
    page->testResult();
    ASSERT_TRUE(QTest::qWaitFor([] { return renderingDialog() != nullptr; }, 30000));

    QEventLoop loop;
    bool timedOut = false;
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    QTimer::singleShot(5000, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    loop.exec();
    EXPECT_FALSE(timedOut) << "the quit request was handled";

    // What the application does as its event loop ends.
    QApplication::closeAllWindows();
    work.synchronizer().shutDown();
    EXPECT_TRUE(work.pool().waitForDone(10000));
    QApplication::processEvents();
    EXPECT_TRUE(shown.isEmpty()) << shown.join('\n').toStdString();
    EXPECT_TRUE(vm->templateTestResult.isEmpty());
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
        30000));
    EXPECT_EQ(vm->batchJsTestResult, "edited one\nedited two\n");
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

void storeScript(const QString& id, const QString& content) {
    RJs script;
    script.id = id;
    script.mOrder = 1;
    script.menuName = id;
    script.content = content;
    ObjectStore::write([&](WriteTxn& txn) { txn.put(script); });
}

TEST_F(TemplateEditorTest, ASyntaxErrorShowsItsLineInTheTestResult) {
    storeScript(QStringLiteral("broken"), QStringLiteral("function processRow(row) {\n  return row.text +* ;\n}"));
    TemplateEditorHooks hooks;
    hooks.confirm = [](const QString&, const QString&) { return true; };
    BatchJsConfWin win(*vm, hooks);
    win.show();
    QApplication::processEvents();
    BatchJsView* page = win.page(QStringLiteral("broken"));
    ASSERT_TRUE(page);
    win.selectTag(1);
    page->test();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QApplication::processEvents();
            return win.selectedTag() == BatchJsConfWin::testResultTag;
        },
        30000));
    QApplication::processEvents();
    EXPECT_EQ(win.testResultView().codeView().text(),
              "SyntaxError: Expected token `numeric literal' (line 2, column 20)\n");
}

// Keys go to the focus widget as the window system delivers them, in order:
// a key that switches the tab (or the editor switching it, as a finished test
// run does) must not carry the keys after it into the other tab's text, where
// the automatic save would store them over a built-in at once.
TEST_F(TemplateEditorTest, KeysTypedIntoOneTabNeverReachAnother) {
    JsDBHelper::initBuiltInProcessors();
    storeScript(QStringLiteral("mine"), QStringLiteral("// mine\n"));
    ObjectStore::write([&](WriteTxn& txn) {
        txn.setFields<RJs>(QStringLiteral("mine"), {WriteTxn::assign(&RJs::mOrder, qint64(4))});
    });
    TemplateEditorHooks hooks;
    hooks.confirm = [](const QString&, const QString&) { return true; };
    BatchJsConfWin win(*vm, hooks);
    win.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&win, kWindowWaitMs));
    BatchJsView* trim = win.page(QStringLiteral("sys-1"));
    BatchJsView* mine = win.page(QStringLiteral("mine"));
    ASSERT_TRUE(trim && mine);
    // Each script's text and menu name, which its page writes as they are typed.
    QHash<QString, QStringList> stored;
    for (const RJs& script : ObjectStore::objects<RJs>(Query()))
        stored.insert(script.id, {script.content, script.menuName});
    ASSERT_FALSE(stored.value(QStringLiteral("sys-1")).value(0).isEmpty());

    struct Switch {
        const char* how;
        std::function<void()> act;
    };
    const Switch switches[] = {
        {"Ctrl+Tab", [&] { QTest::keyClick(win.windowHandle(), Qt::Key_Tab, Qt::ControlModifier); }},
        {"Ctrl+Shift+Tab",
         [&] { QTest::keyClick(win.windowHandle(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier); }},
        {"the editor selecting the built-in's tab", [&] {
             vm->batchJsTabViewSelection = 1;
             emit vm->changed();
         }}};
    for (const Switch& change : switches) {
        SCOPED_TRACE(change.how);
        // The built-in's text had the focus once, so its page would hand it back.
        win.selectTag(1);
        trim->codeView().textView().setFocus();
        win.selectTag(4);
        mine->codeView().textView().setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(mine->codeView().textView().hasFocus());
        QTest::keyClick(win.windowHandle(), 'a');
        change.act();
        for (const char key : {'x', 'y', 'z'})
            QTest::keyClick(win.windowHandle(), key);
        QApplication::processEvents();
        settle();
        EXPECT_NE(win.selectedTag(), 4) << "the tab switched";
        for (const RJs& script : ObjectStore::objects<RJs>(Query())) {
            if (script.id == QLatin1String("mine"))
                continue;
            SCOPED_TRACE(script.id.toStdString());
            BatchJsView* page = win.page(script.id);
            ASSERT_TRUE(page);
            EXPECT_EQ(page->model().textContent(), stored.value(script.id).value(0));
            EXPECT_EQ(QStringList({script.content, script.menuName}), stored.value(script.id));
            EXPECT_FALSE(page->codeView().textView().hasFocus());
        }
        EXPECT_TRUE(mine->model().textContent().contains(u'a'));
    }
}

// The template editor shares the script editor's tab frame: a key that
// switches its tab leaves the other template's text and fields alone too.
TEST_F(TemplateEditorTest, KeysTypedIntoOneTemplateNeverReachAnother) {
    auto win = window();
    TemplateView* alpha = win->page(QStringLiteral("t-a"));
    TemplateView* beta = win->page(QStringLiteral("t-b"));
    ASSERT_TRUE(alpha && beta);
    const RTemplate before = *ObjectStore::object<RTemplate>(QStringLiteral("t-a"));
    win->selectTag(2);
    alpha->codeView().textView().setFocus();
    win->selectTag(3);
    beta->codeView().textView().setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(beta->codeView().textView().hasFocus());
    QTest::keyClick(win->windowHandle(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    for (const char key : {'x', 'y', 'z'})
        QTest::keyClick(win->windowHandle(), key);
    QApplication::processEvents();
    settle();
    EXPECT_EQ(win->selectedTag(), 2) << "the tab switched";
    const RTemplate after = *ObjectStore::object<RTemplate>(QStringLiteral("t-a"));
    EXPECT_EQ(alpha->model().textContent(), before.content);
    EXPECT_EQ(QStringList({after.content, after.menuName, after.fileName, after.suffix}),
              QStringList({before.content, before.menuName, before.fileName, before.suffix}));
    EXPECT_FALSE(alpha->codeView().textView().hasFocus());
}

// A paste longer than the code view takes is refused with the alert that
// says how long it was and what it takes, and leaves the text as it was; one
// within the limit goes in.
TEST_F(TemplateEditorTest, APasteOverTheLimitIsRefusedWithItsReason) {
    storeScript(QStringLiteral("mine"), QStringLiteral("// mine\n"));
    TemplateEditorHooks hooks;
    BatchJsConfWin win(*vm, hooks);
    win.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&win, kWindowWaitMs));
    win.selectTag(1);
    BatchJsView* page = win.page(QStringLiteral("mine"));
    ASSERT_TRUE(page);
    Scrivel::TextView& code = page->codeView().textView();
    code.setFocus();
    code.setSelectedRange({0, 0});
    const qint64 limit = CodeTextView::maximumPasteLength;
    QGuiApplication::clipboard()->setText(QString(limit + 1, u'x'));
    QTest::keyClick(win.windowHandle(), Qt::Key_V, Qt::ControlModifier);
    // The alert is a sheet on the script editor.
    const auto shown = [&] {
        QStringList texts;
        for (QMessageBox* box : win.findChildren<QMessageBox*>())
            if (box->isVisible())
                texts << box->text();
        return texts;
    };
    ASSERT_EQ(shown().size(), 1);
    const QLocale locale;
    EXPECT_EQ(shown().value(0),
              Texts::textNothingWasPastedTheTextHas1().arg(locale.toString(limit + 1), locale.toString(limit)));
    for (QMessageBox* box : win.findChildren<QMessageBox*>())
        box->accept();
    EXPECT_EQ(page->model().textContent(), "// mine\n");
    QGuiApplication::clipboard()->setText(QStringLiteral("let n = 1;\n"));
    QTest::keyClick(win.windowHandle(), Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(page->model().textContent(), "let n = 1;\n// mine\n");
    EXPECT_TRUE(shown().isEmpty()) << "a paste within the limit asks nothing";
}

// A script too long to be parsed for colours (over 1 MiB) says so above its
// code, whether it was opened that long, grew past the limit by a paste or
// shrank under it again by a deletion; a shorter one says nothing.
TEST_F(TemplateEditorTest, AScriptOverOneMebibyteSaysItsColoursAreOff) {
    const qint64 limit = Scrivel::TreeSitterInternalLanguageMode::parsedLengthLimit;
    const QString line = QStringLiteral("let n = 1;\n");
    const QString over = line.repeated(limit / line.size() + 1);
    const QString under = line.repeated(limit / line.size() - 1);
    ASSERT_GT(over.size(), limit);
    storeScript(QStringLiteral("big"), over);
    storeScript(QStringLiteral("small"), under);
    ObjectStore::write([](WriteTxn& t) { t.modify<RJs>(QStringLiteral("small"), [](RJs& js) { js.mOrder = 2; }); });
    TemplateEditorHooks hooks;
    BatchJsConfWin win(*vm, hooks);
    win.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&win, kWindowWaitMs));
    const auto notice = [](BatchJsView* page) {
        return page->codeView().findChild<QLabel*>(QStringLiteral("codeColoursOffNotice"));
    };
    BatchJsView* big = win.page(QStringLiteral("big"));
    BatchJsView* small = win.page(QStringLiteral("small"));
    ASSERT_TRUE(big && small && notice(big) && notice(small));
    for (int tag = 1; tag <= 2; ++tag) {
        win.selectTag(tag);
        QApplication::processEvents();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return big->codeView().text().size() == over.size(); }, 30000));
    EXPECT_TRUE(notice(big)->isVisibleTo(&big->codeView()));
    EXPECT_EQ(notice(big)->text(), Texts::textColoursAreOffTextsOver1MibAreShownWithoutSyn());
    EXPECT_FALSE(notice(small)->isVisibleTo(&small->codeView()));

    struct Step {
        const char* name;
        BatchJsView* page;
        QString paste; // none: the first line is deleted
        bool off;
    };
    const Step steps[] = {
        {"the long one shrinks under the limit", big, QString(), false},
        {"the short one grows over it", small, line.repeated(3), true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        Scrivel::TextView& code = step.page->codeView().textView();
        code.setFocus();
        if (step.paste.isEmpty()) {
            // Two lines go: the text is then under the limit.
            code.setSelectedRange({0, 2 * line.size()});
            QTest::keyClick(code.window()->windowHandle(), Qt::Key_Backspace);
        } else {
            code.setSelectedRange({0, 0});
            QGuiApplication::clipboard()->setText(step.paste);
            QTest::keyClick(code.window()->windowHandle(), Qt::Key_V, Qt::ControlModifier);
        }
        QApplication::processEvents();
        EXPECT_EQ(step.page->codeView().coloursOff(), step.off);
        EXPECT_EQ(notice(step.page)->isVisibleTo(&step.page->codeView()), step.off);
    }
}

// The gutter is as wide as the longest line number in the line-number font,
// when the text is loaded and as soon as typing gives the count another digit.
TEST_F(TemplateEditorTest, TheGutterFitsSixAndSevenDigitLineNumbers) {
    for (const int lines : {99'999, 999'999}) {
        SCOPED_TRACE(lines);
        storeScript(QStringLiteral("long"), QString(QStringLiteral("x\n")).repeated(lines - 1) + u'x');
        BatchJsConfWin win(*vm, TemplateEditorHooks{});
        win.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&win, kWindowWaitMs));
        win.selectTag(1);
        BatchJsView* page = win.page(QStringLiteral("long"));
        ASSERT_TRUE(page);
        Scrivel::TextView& code = page->codeView().textView();
        auto* gutter = code.findChild<Scrivel::GutterView*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(gutter);
        const QFontMetricsF metrics(code.controller().theme()->lineNumberFont);
        const auto fits = [&](qint64 number) {
            QApplication::processEvents();
            return gutter->width() >= metrics.horizontalAdvance(QString::number(number)) +
                                          code.controller().gutterLeadingPadding() +
                                          code.controller().gutterTrailingPadding();
        };
        EXPECT_TRUE(fits(lines)) << "width " << gutter->width();
        code.setFocus();
        code.goToLine(lines, Scrivel::GoToLineSelection::end);
        QTest::keyClick(win.windowHandle(), Qt::Key_Return);
        EXPECT_TRUE(fits(lines + 1)) << "width " << gutter->width();
    }
}

// The automatic run after a transcription, through the application's
// pipeline neighbours: the script runs in the background, a panel shows it,
// input reaches the windows meanwhile, Stop ends it, and an error stays in
// the panel until it is closed.
class AutoScriptRunTest : public TemplateEditorTest {
protected:
    AutoScriptRunTest() : neighbours(network, work.runner()) {}
    // Starts the project's automatic run of the script; finished turns true
    // when the chain would go on.
    void start(const QString& id) {
        RProject p = project;
        p.autoJsName = id;
        finished = false;
        ProjectKit::runAutoJsProcessor(p, neighbours, [this] { finished = true; });
    }
    static QDialog* panel() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QLatin1String("autoScriptRun") && widget->isVisible())
                return qobject_cast<QDialog*>(widget);
        return nullptr;
    }
    static void postClick(QWidget* widget) {
        const QPointF at = QRectF(widget->rect()).center();
        const QPointF global = widget->mapToGlobal(at);
        QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                            Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                            Qt::NoButton, Qt::NoModifier));
    }
    static QString shownText(QDialog* dialog) {
        return dialog->findChild<QLabel*>(QStringLiteral("autoScriptRunText"))->text();
    }
    QNetworkAccessManager network;
    AppPipelineNeighbours neighbours;
    bool finished = false;
};

TEST_F(AutoScriptRunTest, TheWindowTakesInputWhileItRunsAndStopEndsIt) {
    storeScript(QStringLiteral("slow"),
                QStringLiteral("function processRow(row) { var end = Date.now() + 60000; while (Date.now() < end) {} "
                               "row.text = 'never'; return row; }"));
    QLineEdit field;
    field.show();
    start(QStringLiteral("slow"));
    QPointer<QDialog> shown = panel();
    ASSERT_TRUE(shown) << "the run shows that it runs";
    EXPECT_TRUE(shownText(shown).contains(QStringLiteral("slow"))) << shownText(shown).toStdString();
    auto* button = shown->findChild<QPushButton*>(QStringLiteral("autoScriptRunButton"));
    EXPECT_EQ(button->text(), MText::sysStop());

    // Posted input goes through the event loop, as the user's does.
    QCoreApplication::postEvent(&field, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    QCoreApplication::postEvent(&field, new QKeyEvent(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return field.text() == QLatin1String("a"); }, 30000));
    EXPECT_FALSE(finished) << "the key arrived while the script ran";

    postClick(button);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 30000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown; }, 30000)) << "a stopped run's panel goes";
    EXPECT_EQ(ObjectStore::count<RSubtitle>(Query().where(QStringLiteral("text"), QStringLiteral("never"))), 0);
}

TEST_F(AutoScriptRunTest, AnErrorStaysInThePanelUntilItIsClosed) {
    storeScript(QStringLiteral("throws"), QStringLiteral("function processRow(row) { null.x; }"));
    start(QStringLiteral("throws"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 30000));
    QPointer<QDialog> shown = panel();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shownText(shown).endsWith(QStringLiteral("TypeError: Cannot read property 'x' of null")))
        << shownText(shown).toStdString();
    auto* button = shown->findChild<QPushButton*>(QStringLiteral("autoScriptRunButton"));
    EXPECT_EQ(button->text(), MText::sysClose());
    postClick(button);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown; }, 30000));
}

// The rows a script gave values they cannot hold stay in the panel, with why,
// until it is closed; no row takes them.
TEST_F(AutoScriptRunTest, RefusedRowsStayInThePanelWithWhy) {
    storeScript(QStringLiteral("refused"),
                QStringLiteral("function processRow(row) { if (row.idx === 0) row.text = 42; return row; }"));
    start(QStringLiteral("refused"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 30000));
    QPointer<QDialog> shown = panel();
    ASSERT_TRUE(shown);
    const QString text = shownText(shown);
    EXPECT_TRUE(text.contains(Texts::counted("textNRowsWereLeftAsTheyWereTheScriptGaveThemValu", 1) + u'\n' +
                              Texts::textRow123().left(Texts::textRow123().indexOf(u'%')) + u'1'))
        << text.toStdString();
    EXPECT_TRUE(text.contains(Texts::text1TakesATextNot2().arg(Texts::textSubtitle() + " (text)", "42")))
        << text.toStdString();
    EXPECT_EQ(ObjectStore::count<RSubtitle>(Query().where(QStringLiteral("text"), QStringLiteral("42"))), 0);
    auto* button = shown->findChild<QPushButton*>(QStringLiteral("autoScriptRunButton"));
    EXPECT_EQ(button->text(), MText::sysClose());
    postClick(button);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown; }, 30000));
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
    // A pass still running when the test ends reports to the neighbours
    // declared after the work: it is stopped while they still exist.
    ~DictionaryEditorTest() override { work.synchronizer().shutDown(); }
    // Spins the main thread until the condition holds (or a generous limit passes).
    static bool spinUntil(const std::function<bool()>& condition) {
        QDeadlineTimer deadline(180000);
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

// The window stays open while a pass runs: a row the person edits before the
// pass writes it keeps the edit, with the entries applied to the edited text;
// a row the edit took the entries' match from is left as the person wrote it.
TEST_F(DictionaryEditorTest, AnEditMadeWhileThePassRunsIsKept) {
    DictDBHelper::insertDemoDicts();
    const QList<RSubtitle> rows = addRows({{1, 0, 1000, "[Sound]"}, {2, 1000, 2000, "[Sound] again"}});
    vm = std::make_unique<TaskEditorViewModel>(EditorServices{port, clock, app}, project, task);
    settle();
    vm->snapshots = QList<RTask>{task, task};
    app.applyDictGroup(*vm, 0, true);
    ASSERT_TRUE(vm->isRunningDict);
    // Typed while the pass waits for its batches (they read the rows at its start).
    vm->editRowText(rows[0].id, "[Sound] at the door");
    vm->editRowText(rows[1].id, "no sound now");
    runBatches();
    EXPECT_EQ(stored(rows[0].id).text, QString::fromUtf8("\U0001F3B6 at the door"));
    EXPECT_EQ(stored(rows[1].id).text, "no sound now");
    clock.advance(300);
    settle();
    EXPECT_FALSE(vm->isRunningDict);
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

    QList<double> progress;
    // Asked of the main thread's loop at the first report of progress: it
    // answers while the pass still runs (a second or more of its rows' match
    // limits), where a pass that held the main thread would let it answer
    // only once done.
    std::optional<bool> answeredWhileRunning;
    QObject::connect(vm.get(), &TaskEditorViewModel::changed, [&] {
        if (vm->isRunningDict && (progress.isEmpty() || progress.last() != vm->dictPassProgress))
            progress << vm->dictPassProgress;
        if (vm->isRunningDict && vm->dictPassProgress > 0 && vm->dictPassProgress < 1 && !answeredWhileRunning) {
            answeredWhileRunning = false;
            QMetaObject::invokeMethod(
                vm.get(), [&] { answeredWhileRunning = vm->isRunningDict && vm->dictPassProgress < 1; },
                Qt::QueuedConnection);
        }
    });
    app.applyDictGroup(*vm, 0, true);
    runBatches();
    EXPECT_EQ(answeredWhileRunning, std::optional(true)) << "the window's loop went on during the pass";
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
    EXPECT_EQ(port.alerts.first(), "|" + Texts::textSomeDictionaryEntriesWereSkipped1MatchingThe().arg(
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
