// SPDX-License-Identifier: GPL-3.0-or-later
// The row commands of a transcript editor the application opened: the rows'
// context menu, the top bar's Tools menu and its Reformat button, run through
// the application's own wiring (its editor port, its tools-menu hook), each
// checked by the rows it leaves; a disabled entry says why; the subtitle size
// keys and the stored floating preview; the built-in scripts and templates,
// the person's once edited and brought back from their editor, and the
// editors' test and real runs, which store nothing.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppEditorWin.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "data/RTemplate.h"
#include "docmodes/views/SnapshotWin.h"
#include "editor/RowOverlaps.h"
#include "editor/TaskEditorViewModel.h"
#include "editor/views/SubtitleTableView.h"
#include "editor/views/TableRightContextMenu.h"
#include "editor/windows/BatchTimeWin.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/ProjectEditorViewModel.h"
#include "editorwin/views/EditorTopToolbar.h"
#include "editorwin/views/ProjectEditorView.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "playerwin/views/FloatingPreviewWin.h"
#include "scrivel/views/TextView.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Export.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"
#include "texts/Texts.h"
#include "tools/JsDBHelper.h"
#include "tools/ScriptComments.h"
#include "tools/TemplateDBHelper.h"
#include "tools/views/BatchJsConfWin.h"
#include "tools/views/CodeTextView.h"
#include "tools/views/TemplateConfWin.h"
#include "velkkit/MText.h"
#include "support/WindowWait.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>
#include <vector>

namespace {

struct Row {
    QString text;
    qint64 t0 = 0;
    qint64 t1 = 0;
    QString speaker = {};
    bool operator==(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << '"' << row.text.toStdString() << "\" " << row.t0 << '-' << row.t1 << " @"
               << row.speaker.toStdString();
}

class EditorMenusTest : public AppSessionTest {
protected:
    void SetUp() override {
        // Alerts the desktop raises meanwhile (no sleep prevention here) are answered.
        m_closer = std::make_unique<ModalCloser>(true);
        if (m_project.isEmpty())
            m_project = addTranscribedProject(QStringLiteral("editormenus"));
        restore();
    }

    ProjectEditorWin* window() const {
        return qobject_cast<ProjectEditorWin*>(session().mainWindow().tabHost()->page(m_project));
    }
    TaskEditorViewModel* editor() const {
        ProjectEditorWin* win = window();
        return win ? win->session().taskEditor() : nullptr;
    }

    // The editor open on the project's first task, no other window open.
    void restore() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != &session().mainWindow() && widget->isVisible() && !qobject_cast<QMenu*>(widget) &&
                !qobject_cast<ProjectEditorWin*>(widget))
                widget->close();
        if (TaskEditorViewModel* vm = editor(); vm && vm->task().taskId != taskId())
            if (const auto task = ObjectStore::object<RTask>(taskId()))
                vm->switchTask(*task);
        if (!editor()) {
            const auto project = ObjectStore::object<RProject>(m_project);
            const auto task = ObjectStore::object<RTask>(taskId());
            ASSERT_TRUE(project && task);
            session().editors().open(*project, *task, false, std::nullopt);
            ASSERT_TRUE(QTest::qWaitFor([this] { return editor() != nullptr; }, 30000));
        }
        QApplication::processEvents();
    }

    QString taskId() const { return m_project + QStringLiteral("-task"); }

    // The task's rows become these, one second apart unless times are given.
    void setRows(const QList<Row>& rows) {
        ObjectStore::write([&](WriteTxn& txn) {
            txn.removeAll<RSubtitle>(Query().where(QStringLiteral("taskId"), taskId()));
            qint64 id = ObjectStore::maxOf<RSubtitle, qint64>(QStringLiteral("id")).value_or(0);
            for (int i = 0; i < rows.size(); ++i) {
                RSubtitle row;
                row.id = ++id;
                row.taskId = taskId();
                row.projectId = m_project;
                row.oid = i;
                row.t0 = rows[i].t1 > 0 ? rows[i].t0 : i * 1000;
                row.t1 = rows[i].t1 > 0 ? rows[i].t1 : i * 1000 + 900;
                row.tlen = row.t1 - row.t0;
                row.tft = row.timeRangeText();
                row.text = rows[i].text;
                row.speaker = rows[i].speaker;
                txn.put(row);
            }
        });
        QTest::qWait(50);
    }

    void select(const QList<int>& positions) {
        const QList<RSubtitle> rows = editor()->visibleRows();
        QSet<qint64> ids;
        for (int at : positions)
            ids.insert(rows.at(at).id);
        editor()->setStSelection(ids);
    }

    // The rows the editor lists, in cue order, once its work has settled.
    QList<Row> shownRows() const {
        QList<Row> out;
        for (const RSubtitle& row : editor()->visibleRows())
            out.append({row.text, row.t0, row.t1, row.speaker});
        return out;
    }

    QList<QString> shownTexts() const {
        QList<QString> out;
        for (const Row& row : shownRows())
            out << row.text;
        return out;
    }

    // The context menu the table opens over the selection.
    // The batch time window the tools menu opens, or none.
    BatchTimeWin* openBatchTimeWindow() {
        trigger(entry(toolsMenu(), QStringLiteral("batchTime")));
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* win = qobject_cast<BatchTimeWin*>(widget); win && win->isVisible())
                return win;
        return nullptr;
    }

    std::unique_ptr<QMenu> contextMenu() {
        auto menu = std::make_unique<QMenu>();
        TableRightContextMenu::fill(menu.get(), TableRightContextMenu::plan(*editor(), ContextMenuEnvironment::read()));
        return menu;
    }

    // The top bar's Tools menu, filled as when it opens.
    QMenu* toolsMenu() {
        auto* button = window()->editorView()->topToolbar()->findChild<QToolButton*>(QStringLiteral("toolsMenu"));
        EXPECT_NE(button, nullptr);
        if (!button)
            return nullptr;
        emit button->menu()->aboutToShow();
        return button->menu();
    }

    static QAction* entry(QMenu* menu, const QString& name) {
        QAction* found = menu->findChild<QAction*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    // Runs the menu's entry and lets the editor's delayed steps finish.
    void trigger(QAction* action) {
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled()) << action->objectName().toStdString();
        m_closer->restart(true);
        action->trigger();
        QTest::qWait(400);
    }

    static QList<QAction*> allActions(QMenu* menu) {
        QList<QAction*> out;
        for (QAction* action : menu->actions()) {
            if (action->menu())
                out << allActions(action->menu());
            else if (!action->isSeparator())
                out << action;
        }
        return out;
    }

    std::unique_ptr<ModalCloser> m_closer;
    static QString m_project;
};

QString EditorMenusTest::m_project;

// The script and the template editors of the running program, over a
// built-in each ("Upper-case speaker names", the SRT template). Test and
// Process Real Data run the text in the editor and store nothing: the stored
// text stays the one the automatic save wrote. An edited built-in is the
// person's; the Examples menu names the built-in and, asking first, brings
// its bundled text back, which the automatic save then stores.
TEST_F(EditorMenusTest, TestsAndRunsStoreNothingAndAnEditedBuiltInComesBackFromItsEditor) {
    setRows({{"one"}, {"two"}});
    editor()->setStSelection({});
    editor()->snapshots = QList<RTask>{editor()->task(), editor()->task()};
    const auto stored = [] { return ObjectStore::object<RJs>(QStringLiteral("sys-3"))->content; };
    const std::optional<RJs> builtIn = JsDBHelper::builtInProcessor(QStringLiteral("sys-3"));
    ASSERT_TRUE(builtIn);
    ASSERT_EQ(stored(), builtIn->content) << "the built-in as installed";

    session().editors().openScriptEditor(*editor());
    BatchJsView* page = shownPage<BatchJsConfWin>(session().mainWindow(), QStringLiteral("sys-3"));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->codeView().isVisible(); }, 15000));
    // The first edit after a quiet spell is saved at once; the next waits for its interval.
    page->codeView().textView().setFocus();
    page->codeView().textView().insertText(QStringLiteral("// mine\n"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return stored() == page->model().textContent(); }, 5000));
    const QString saved = stored();
    const struct {
        const char* name;
        const char* button;
        const char* script;
    } runs[] = {
        {"Test", "test", "function processRow(row) { console.log('tested ' + row.text); }"},
        {"Process Real Data", "run", "function processRow(row) { row.text = row.text + '!'; return row; }"},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        QElapsedTimer typed;
        typed.start();
        page->model().setTextContent(QString::fromUtf8(run.script));
        m_closer->restart(true);
        QTest::mouseClick(page->findChild<QPushButton*>(QString::fromLatin1(run.button)), Qt::LeftButton);
        // Within the automatic save's interval only the run could have stored it.
        if (typed.elapsed() < AutoSaveThrottle::interval - 1000) {
            EXPECT_EQ(stored(), saved) << "the run stored the text";
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !editor()->batchJsRunning; }, 30000));
    }
    EXPECT_EQ(editor()->batchJsTestResult, "tested one\ntested two\n");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return shownTexts() == QList<QString>{"one!", "two!"};
        },
        15000))
        << "the real run ran the script in the editor";
    // The automatic save keeps its interval.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return stored() == page->model().textContent(); }, 3 * AutoSaveThrottle::interval));

    // The built-in back: named in the Examples menu, asked first, shown as bundled, then stored so.
    auto* examples = page->findChild<QToolButton*>(QStringLiteral("examples"));
    ASSERT_NE(examples, nullptr);
    QAction* restore = examples->menu()->findChild<QAction*>(QStringLiteral("restoreBuiltIn"));
    ASSERT_NE(restore, nullptr);
    EXPECT_EQ(restore->text(), Texts::textRestoreTheBuiltIn1().arg(builtIn->displayName()));
    m_closer->restart(true);
    restore->trigger();
    EXPECT_TRUE((m_closer->alertTexts() + m_closer->alertDetails())
                    .join(u'\n')
                    .contains(Texts::textRestoringTheBuiltInTextReplacesTheTextInTheE()))
        << m_closer->alertTexts().join(u'|').toStdString();
    EXPECT_EQ(page->model().textContent(), ScriptComments::localized(builtIn->content));
    EXPECT_TRUE(QTest::qWaitFor([&] { return stored() == builtIn->content; }, 3 * AutoSaveThrottle::interval));

    // A built-in template: its test renders the text in the editor and stores
    // nothing; the Examples menu brings the bundled text back.
    const auto storedTemplate = [] { return ObjectStore::object<RTemplate>(QStringLiteral("sys-2"))->content; };
    const std::optional<RTemplate> builtInTemplate = TemplateDBHelper::builtInTemplate(QStringLiteral("sys-2"));
    ASSERT_TRUE(builtInTemplate);
    session().editors().openTemplateEditor(*editor());
    TemplateView* templatePage = shownPage<TemplateConfWin>(session().mainWindow(), QStringLiteral("sys-2"));
    ASSERT_NE(templatePage, nullptr);
    TemplateConfWin* templates = nullptr;
    for (QWidget* w = templatePage; w && !templates; w = w->parentWidget())
        templates = qobject_cast<TemplateConfWin*>(w);
    ASSERT_NE(templates, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return templatePage->codeView().isVisible(); }, 15000));
    templatePage->codeView().textView().setFocus();
    templatePage->codeView().textView().insertText(QStringLiteral("mine "));
    ASSERT_TRUE(QTest::qWaitFor([&] { return storedTemplate() == templatePage->model().textContent(); }, 5000));
    const QString savedTemplate = storedTemplate();
    QElapsedTimer typed;
    typed.start();
    templatePage->model().setTextContent(QStringLiteral("{% for st in subtitles %}<{{ st.text }}>{% endfor %}"));
    QTest::mouseClick(templatePage->findChild<QPushButton*>(QStringLiteral("testResult")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return templates->selectedTag() == TemplateConfWin::testResultTag; }, 30000));
    EXPECT_EQ(editor()->templateTestResult, "<one!><two!>");
    if (typed.elapsed() < AutoSaveThrottle::interval - 1000) {
        EXPECT_EQ(storedTemplate(), savedTemplate) << "the test stored the text";
    }
    templates->tabs().setCurrentWidget(templatePage);
    QAction* restoreTemplate =
        templatePage->examplesButton().menu()->findChild<QAction*>(QStringLiteral("restoreBuiltIn"));
    ASSERT_NE(restoreTemplate, nullptr);
    EXPECT_EQ(restoreTemplate->text(), Texts::textRestoreTheBuiltIn1().arg(builtInTemplate->displayName()));
    m_closer->restart(true);
    restoreTemplate->trigger();
    EXPECT_EQ(templatePage->model().textContent(), builtInTemplate->content);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return storedTemplate() == builtInTemplate->content; }, 3 * AutoSaveThrottle::interval));
    // A template of the person's own offers no built-in to restore.
    if (TemplateView* own = templates->page(QStringLiteral("sys-8"))) {
        EXPECT_EQ(own->examplesButton().menu()->findChild<QAction*>(QStringLiteral("restoreBuiltIn")), nullptr);
    }
    // The two editors' tabs close.
    EditorTabHost* host = session().mainWindow().tabHost();
    for (const char* kind : {"scripts", "templates"})
        host->closePage(
            QStringLiteral("%1:%2:%3").arg(QString::fromLatin1(kind), m_project).arg(editor()->instanceNumber()));
}

// Each enabled row command changes the rows as its operation says.
TEST_F(EditorMenusTest, RowCommandsOfTheMenusChangeTheRows) {
    struct Case {
        const char* name;
        const char* menu; // "context", "tools" or the top bar's "reformat" button
        QString entry;
        QList<Row> rows;
        QList<int> selected;
        QList<Row> expected;
    };
    const QList<Row> sentences{{"hello"}, {"world."}, {"next one"}, {"ends here."}};
    const Case cases[] = {
        {"context merge by end punctuation, nothing selected: all rows",
         "context",
         "mergeByPunctuation",
         sentences,
         {},
         {{"hello world.", 0, 1900}, {"next one ends here.", 2000, 3900}}},
        {"tools merge by end punctuation, the selected rows only",
         "tools",
         "mergeByPunctuation",
         sentences,
         {0, 1},
         {{"hello world.", 0, 1900}, {"next one", 2000, 2900}, {"ends here.", 3000, 3900}}},
        {"reformat button: every listed row",
         "reformat",
         {},
         sentences,
         {1},
         {{"hello world.", 0, 1900}, {"next one ends here.", 2000, 3900}}},
        {"context clean speakers: every row",
         "context",
         "cleanSpeakers",
         {{"a", 0, 0, "Ann"}, {"b", 0, 0, "Bo"}},
         {0},
         {{"a", 0, 900}, {"b", 1000, 1900}}},
        {"context remove speaker: the selected row",
         "context",
         "removeSpeaker",
         {{"a", 0, 0, "Ann"}, {"b", 0, 0, "Bo"}},
         {0},
         {{"a", 0, 900}, {"b", 1000, 1900, "Bo"}}},
        {"tools hyphen fix: a row of two turns becomes two rows",
         "tools",
         "hyphenFix",
         {{"- Where? - Here.", 0, 3000}, {"plain", 5000, 6000}},
         {},
         {{"- Where?", 0, 1500}, {"- Here.", 1500, 3000}, {"plain", 5000, 6000}}},
        {"tools merge continuous repeats",
         "tools",
         "mergeRepeats",
         {{"same"}, {"same"}, {"other"}},
         {},
         {{"same", 0, 1900}, {"other", 2000, 2900}}},
    };
    for (const Case& c : cases) {
        restore();
        ObjectStore::write([&](WriteTxn& txn) { txn.modify<RTask>(taskId(), [](RTask& t) { t.showSpeaker = true; }); });
        editor()->reloadRecords();
        setRows(c.rows);
        select(c.selected);
        const QString menu = QString::fromLatin1(c.menu);
        if (menu == QStringLiteral("context")) {
            auto context = contextMenu();
            trigger(entry(context.get(), c.entry));
        } else if (menu == QStringLiteral("tools")) {
            trigger(entry(toolsMenu(), c.entry));
        } else {
            auto* reformat =
                window()->editorView()->topToolbar()->findChild<QToolButton*>(QStringLiteral("reformatButton"));
            ASSERT_NE(reformat, nullptr);
            reformat->click();
        }
        // The editor's delayed steps are late on a loaded machine.
        (void)QTest::qWaitFor([&] { return shownRows() == c.expected; }, 15000);
        EXPECT_EQ(shownRows(), c.expected) << c.name;
    }
}

// The two windows the menus open work on the editor's rows.
TEST_F(EditorMenusTest, BatchTimeWindowShiftsAndResetsEveryRowAndWrapOpensItsWindow) {
    setRows({{"one", 1000, 2000}, {"two", 3000, 9000}});
    BatchTimeWin* batch = openBatchTimeWindow();
    ASSERT_NE(batch, nullptr);
    // It opens wide and tall enough for what it holds: its last button is
    // whole in view and no scroll bar shows.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(batch, kWindowWaitMs));
    auto* scroll = batch->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    QCoreApplication::processEvents();
    const QRect reset(batch->resetButton()->mapTo(scroll->viewport(), QPoint(0, 0)), batch->resetButton()->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(reset)) << reset.right() << " of " << scroll->viewport()->width();
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    batch->startShift()->setValue(1500);
    batch->endShift()->setValue(1500);
    batch->confirmButton()->click();
    QTest::qWait(50);
    EXPECT_EQ(shownRows(), (QList<Row>{{"one", 2500, 3500}, {"two", 4500, 10500}}));
    EXPECT_TRUE(batch->doneNote()->isVisible());
    // A shift that would end a row before it starts changes nothing.
    batch->startShift()->setValue(0);
    batch->endShift()->setValue(-1200);
    m_closer->restart(true);
    batch->confirmButton()->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_closer->seen().isEmpty(); }, 15000)) << "the refusal is shown";
    EXPECT_EQ(shownRows(), (QList<Row>{{"one", 2500, 3500}, {"two", 4500, 10500}}));
    batch->resetButton()->click();
    QTest::qWait(50);
    EXPECT_EQ(shownRows(), (QList<Row>{{"one", 1000, 2000}, {"two", 3000, 9000}}));
    batch->close();

    auto context = contextMenu();
    trigger(entry(context.get(), QStringLiteral("wrapLines")));
    bool wrapShown = false;
    for (QWidget* widget : QApplication::topLevelWidgets())
        wrapShown |= widget->objectName() == QStringLiteral("wrapWin") && widget->isVisible();
    EXPECT_TRUE(wrapShown);
}

// Each of the editor's small windows asked for twice over the same rows (by
// its key on the table, its menu entry) is one window, brought to the front
// again; the Tune window over other rows is a window of its own.
TEST_F(EditorMenusTest, ASmallWindowAskedForAgainOverTheSameRowsIsRaisedNotDoubled) {
    setRows({{"one"}, {"two"}, {"three"}});
    select({0});
    auto* table = window()->findChild<SubtitleTableView*>();
    ASSERT_NE(table, nullptr);
    const auto shown = [](const char* className) {
        QList<QWidget*> found;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && widget->inherits(className))
                found << widget;
        return found;
    };
    // The table holding the keyboard, its window in front, as a person
    // clicks back into it.
    const auto backToTheTable = [&] {
        session().mainWindow().raise();
        session().mainWindow().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&session().mainWindow(), kWindowWaitMs));
        table->setFocus(Qt::MouseFocusReason);
        EXPECT_TRUE(QTest::qWaitFor([&] { return table->hasFocus(); }, 5000));
    };
    const auto press = [&](Qt::Key key) {
        backToTheTable();
        QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
    };
    const struct {
        const char* window;
        std::function<void()> ask;
    } windows[] = {
        {"TuneWin", [&] { press(Qt::Key_T); }},
        {"SplitWin", [&] { press(Qt::Key_P); }},
        {"WrapWin", [&] { contextMenu()->findChild<QAction*>(QStringLiteral("wrapLines"))->trigger(); }},
        {"BatchTimeWin", [&] { toolsMenu()->findChild<QAction*>(QStringLiteral("batchTime"))->trigger(); }},
    };
    for (const auto& small : windows) {
        SCOPED_TRACE(small.window);
        backToTheTable();
        small.ask();
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown(small.window).size() == 1; }, 5000));
        QWidget* first = shown(small.window).first();
        backToTheTable();
        small.ask();
        QTest::qWait(200);
        EXPECT_EQ(shown(small.window), QList<QWidget*>{first}) << "a second window over the same rows";
    }
    // Tune over another row: a window of its own beside the first.
    select({1});
    press(Qt::Key_T);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown("TuneWin").size() == 2; }, 5000));
}

// A shift that pushes rows before 0:00 or over the row above asks first,
// saying what it would cut and overlap; No leaves the rows, Confirm shifts
// them and marks the rows it emptied, cut off at 0:00 or made overlap; Reset
// takes the marks off.
TEST_F(EditorMenusTest, ATimeShiftThatClipsOrOverlapsAsksAndMarksTheRows) {
    setRows({{"one", 0, 900}, {"two", 1000, 1900}, {"three", 3000, 9000}, {"four", 9500, 12000}});
    BatchTimeWin* batch = openBatchTimeWindow();
    ASSERT_NE(batch, nullptr);
    const QList<Row> before{{"one", 0, 900}, {"two", 1000, 1900}, {"three", 3000, 9000}, {"four", 9500, 12000}};
    batch->startShift()->setValue(-5000);
    batch->endShift()->setValue(-2500);
    const QString question = Texts::counted("textNRowsWouldBeMovedBefore000AndCutOffThere", 3) + u' ' +
                             Texts::counted("textNRowsWouldBeLeftWithNoLength", 2) + u' ' +
                             Texts::counted("textNRowsWouldStartBeforeTheRowAboveEnds", 1) + u' ' +
                             Texts::textShiftTheRowsAnywayThoseRowsWillBeMarkedInThe();
    m_closer->restart(false);
    batch->confirmButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_closer->alertTexts().isEmpty(); }, 15000)) << "no question came";
    // The question as it is shown, headed by the question itself.
    const auto shownQuestion = [&] {
        return (m_closer->alertTexts() + m_closer->alertDetails()).join(u' ').simplified();
    };
    EXPECT_EQ(shownQuestion(), question);
    EXPECT_EQ(shownRows(), before) << "answered No";

    m_closer->restart(true);
    batch->confirmButton()->click();
    const QList<Row> shifted{{"one", 0, 0}, {"two", 0, 0}, {"three", 0, 6500}, {"four", 4500, 9500}};
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownRows() == shifted; }, 15000));
    EXPECT_EQ(shownQuestion(), question);
    QStringList marks;
    for (const RSubtitle& row : editor()->visibleRows())
        marks << (row.warn ? row.warnMsg : QString());
    EXPECT_EQ(marks, (QStringList{Texts::textRowStarttimeAndEndtimeLengh(), Texts::textRowStarttimeAndEndtimeLengh(),
                                  Texts::textThisRowWasMovedBefore000ByATimeShiftAndCutOf(), RowOverlaps::message()}));

    batch->resetButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownRows() == before; }, 15000));
    for (const RSubtitle& row : editor()->visibleRows())
        EXPECT_FALSE(row.warn) << row.text.toStdString() << ": " << row.warnMsg.toStdString();
    batch->close();
}

// SRT from the clipboard or from a chosen file becomes a snapshot the editor
// shows: the project stays transcribed (its state, no Start offered), and the
// player's subtitle file holds the new rows at once.
TEST_F(EditorMenusTest, SubtitlesFromTheClipboardOrAFileBecomeTheShownSnapshot) {
    const QString srt = QStringLiteral("1\n00:00:01,000 --> 00:00:02,000\nfirst cue\n\n"
                                       "2\n00:00:03,000 --> 00:00:04,500\nsecond cue\n");
    struct Case {
        const char* name;
        QString entry;
        std::function<void()> prepare;
    };
    const QString file = QDir(QDir::tempPath()).filePath(QStringLiteral("editormenus-import.srt"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(srt.toUtf8());
    }
    const Case cases[] = {
        {"clipboard SRT as snapshot", QStringLiteral("clipboardAsSnapshot"),
         [&] { QApplication::clipboard()->setText(srt); }},
        {"import SRT subtitle", QStringLiteral("importSrt"),
         [&] { session().editors().chooseSubtitleFiles = [file] { return QStringList{file}; }; }},
    };
    const auto previewText = [this] {
        const auto project = ObjectStore::object<RProject>(m_project);
        QString text;
        for (const QString& name : {QStringLiteral("ass1.ass"), QStringLiteral("sub1.srt")}) {
            QFile file(QDir(project->projectFolder()).filePath(name));
            if (file.open(QIODevice::ReadOnly))
                text += QString::fromUtf8(file.readAll());
        }
        return text;
    };
    for (const Case& c : cases) {
        restore();
        setRows({{"old"}});
        editor()->exportPreviewSubtitles();
        const QString stateBefore = shownState(m_project);
        ASSERT_FALSE(stateBefore.isEmpty());
        ASSERT_TRUE(previewText().contains(QStringLiteral("old"))) << previewText().toStdString();
        c.prepare();
        trigger(entry(toolsMenu(), c.entry));
        ASSERT_TRUE(QTest::qWaitFor([this] { return editor()->task().taskId != taskId(); }, 15000)) << c.name;
        EXPECT_EQ(shownRows(), (QList<Row>{{"first cue", 1000, 2000}, {"second cue", 3000, 4500}})) << c.name;
        EXPECT_EQ(ObjectStore::count<RSubtitle>(Query().where(QStringLiteral("taskId"), taskId())), 1)
            << c.name << ": the edited task keeps its rows";
        const auto shown = ObjectStore::object<RTask>(editor()->task().taskId);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->state, TaskState::finished) << c.name;
        EXPECT_EQ(shownState(m_project).toStdString(), stateBefore.toStdString()) << c.name;
        const QString preview = previewText();
        EXPECT_TRUE(preview.contains(QStringLiteral("second cue")) && !preview.contains(QStringLiteral("old")))
            << c.name << ": " << preview.toStdString();
    }
    session().editors().chooseSubtitleFiles = {};
}

// Every disabled entry of the rows' menu and the Tools menu explains itself in
// its tooltip.
TEST_F(EditorMenusTest, DisabledEntriesSayWhyInTheirTooltip) {
    setRows({{"a"}, {"b"}});
    select({0});
    auto context = contextMenu();
    QMenu* tools = toolsMenu();
    for (QMenu* menu : {context.get(), tools})
        for (QAction* a : allActions(menu))
            if (!a->isEnabled()) {
                EXPECT_FALSE(a->toolTip().isEmpty() || a->toolTip() == a->text()) << a->text().toStdString();
            }
}

// The rows' entries of features built elsewhere in the editor lead to them;
// sharing, which has no counterpart on this desktop, says so.
TEST_F(EditorMenusTest, TheRowsMenuSavesClipsCleansThumbnailsAndSaysWhyItCannotShare) {
    setRows({{"a"}, {"b"}});
    select({0});
    auto context = contextMenu();
    QAction* save = entry(context.get(), QStringLiteral("saveAudio"));
    ASSERT_NE(save, nullptr);
    ASSERT_TRUE(save->isEnabled());
    m_closer->restart(false);
    save->trigger();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !m_closer->seen().isEmpty(); }, 15000))
        << "the save panel of the row's clip";

    editor()->showToastString.clear();
    trigger(entry(context.get(), QStringLiteral("cleanThumbnails")));
    EXPECT_EQ(editor()->showToastString, QStringLiteral("✅ ") + MText::sysDone());

    QAction* share = entry(context.get(), QStringLiteral("share"));
    ASSERT_NE(share, nullptr);
    EXPECT_FALSE(share->isEnabled());
    EXPECT_EQ(share->toolTip(), Texts::textThisDesktopHasNoShareMenuForTextCopyTheRowsC());
}

// A task without two snapshots: Ctrl+Y and a script run say a snapshot is
// needed first, then the snapshot window opens, where the user makes one; the
// script editor's Snapshot button opens it too.
TEST_F(EditorMenusTest, WithoutTwoSnapshotsTheAlertsLeadToTheSnapshotWindow) {
    setRows({{"[Sound]"}, {"b"}});
    select({0});
    // The edited task alone: no snapshot to go back to.
    const auto noSnapshot = [this] { editor()->snapshots = QList<RTask>{editor()->task()}; };
    const auto snapshotWindows = [] {
        int shown = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<SnapshotWin*>(widget) && widget->isVisible())
                ++shown;
        return shown;
    };
    const auto closeSnapshotWindows = [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<SnapshotWin*>(widget))
                widget->close();
        QApplication::processEvents();
    };
    closeSnapshotWindows();

    noSnapshot();
    auto context = contextMenu();
    m_closer->restart(true);
    entry(context.get(), QStringLiteral("dictDefault"))->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return snapshotWindows() == 1; }, 15000)) << "Ctrl+Y";
    EXPECT_TRUE(m_closer->alertTexts().contains(Texts::textPleaseUseSnapshotFeatureToBackupTranscribeRe()));
    EXPECT_EQ(shownTexts(), (QList<QString>{"[Sound]", "b"})) << "nothing applied";
    closeSnapshotWindows();

    const QList<RJs> scripts = ObjectStore::objects<RJs>(Query().orderBy(QStringLiteral("mOrder")));
    ASSERT_FALSE(scripts.isEmpty());
    noSnapshot();
    m_closer->restart(true);
    editor()->runBatchJs(scripts.first(), false, false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return snapshotWindows() == 1; }, 15000)) << "a script run";
    EXPECT_TRUE(m_closer->alertTexts().contains(Texts::textBatchProcessorMustAtLeastHa()));
    closeSnapshotWindows();

    session().editors().openScriptEditor(*editor());
    QPushButton* snapshot = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (BatchJsConfWin* scriptEditor : session().mainWindow().findChildren<BatchJsConfWin*>())
                if (auto* button = scriptEditor->findChild<QPushButton*>(QStringLiteral("snapshot")))
                    snapshot = button;
            return snapshot != nullptr;
        },
        15000));
    EXPECT_TRUE(snapshot->isEnabled());
    snapshot->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return snapshotWindows() == 1; }, 15000)) << "the script editor's button";
    closeSnapshotWindows();
}

// A processor run from the editor, through the application's script runner:
// the values a row cannot hold are refused with the row and field named in
// the alert, which counts only the rows that changed; the run is one undo step.
TEST_F(EditorMenusTest, AScriptRunSaysWhichValuesItRefusedAndCountsOnlyChangedRows) {
    setRows({{"one"}, {"two"}, {"three"}, {"four"}, {"five"}, {"six"}, {"seven"}});
    const QList<Row> before = shownRows();
    editor()->setStSelection({});
    editor()->snapshots = QList<RTask>{editor()->task(), editor()->task()};
    RJs script;
    script.id = QStringLiteral("refusals");
    script.menuName = QStringLiteral("Refusals");
    script.applyWith = RJsApplyWith::all;
    // Every row comes back, the seventh as it is stored.
    script.content = QStringLiteral("function processRow(row) {"
                                    " if (row.idx === 0) row.text = 42;"
                                    " if (row.idx === 1) row.text = null;"
                                    " if (row.idx === 2) row.text = {a: 1};"
                                    " if (row.idx === 3) { try { row.t0 = 'abc'; } catch (e) {} row.t1 = -5; }"
                                    " if (row.idx === 4) row.text = 'X'.repeat(20000000);"
                                    " if (row.idx === 5) row.text = 'six!';"
                                    " return row; }");
    m_closer->restart(true);
    editor()->runBatchJs(script, false, false);
    // The question first, then the outcome.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !editor()->batchJsRunning && m_closer->alertTexts().size() == 2; }, 60000));

    const QString text = Texts::textSubtitle() + QStringLiteral(" (text)");
    const auto line = [](int place, const QString& reason) {
        const QString at = QString::number(place - 1);
        return Texts::textRow123().arg(QString::number(place), QStringLiteral("00:00:0%1,000 - 00:00:0%1,900").arg(at),
                                       reason);
    };
    const QString expected =
        Texts::textChangedRows() + ": 1 " + Texts::textAddedRows() + ": 0\n\n" +
        Texts::counted("textNRowsWereLeftAsTheyWereTheScriptGaveThemValu", 5) + u'\n' +
        QStringList{
            line(1, Texts::text1TakesATextNot2().arg(text, "42")),
            line(2, Texts::text1TakesATextNot2().arg(text, "null")),
            line(3, Texts::text1TakesATextNot2().arg(text, Texts::textAnObject())),
            line(4, Texts::text1TakesATimeInMilliseconds0OrMoreNot2().arg(Texts::textStartTime() + " (t0)", "“abc”")),
            line(4, Texts::text1TakesATimeInMilliseconds0OrMoreNot2().arg(Texts::textEndTime() + " (t1)", "-5")),
            // "five": 2000 + 20 × 4 characters at most.
            line(5, Texts::text1WouldBe2CharactersLongARowMayHoldAtMost3Her().arg(text, "20000000", "2080")),
        }
            .join(u'\n');
    EXPECT_EQ(m_closer->alertTexts().last().toStdString(), expected.toStdString());
    // Rows the run could not change are a failure of the run, told with the error icon.
    ASSERT_EQ(m_closer->alertStyles().size(), 2);
    EXPECT_EQ(m_closer->alertStyles().last(), AlertStyle::critical);

    QList<Row> after = before;
    after[5].text = QStringLiteral("six!");
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownRows() == after; }, 5000)) << testing::PrintToString(shownRows());
    // The run is one step: one undo takes all of it back.
    ASSERT_TRUE(editor()->canUndo());
    editor()->undo();
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownRows() == before; }, 5000));
}

// Ctrl+Shift+= and Ctrl+Shift+- step the size of the subtitles over the
// video; the table's font keeps its size.
TEST_F(EditorMenusTest, ShiftedSizeKeysStepTheVideoSubtitlesNotTheTable) {
    const qint64 table = SettingsStore::read(SettingsKey::st_font_size);
    // With the speakers shown, = and - choose speakers instead (an earlier
    // step may have shown them).
    ObjectStore::write([&](WriteTxn& txn) {
        if (auto task = ObjectStore::object<RTask>(editor()->task().taskId)) {
            task->showSpeaker = false;
            txn.update(*task);
        }
    });
    editor()->reloadRecords();
    ASSERT_FALSE(editor()->task().showSpeaker);
    for (const bool fixed : {true, false}) {
        SettingsStore::write(SettingsKey::embed_st_font_size_fixed, fixed);
        const qint64 size = SettingsStore::read(SettingsKey::embed_st_font_size);
        const double scale = SettingsStore::read(SettingsKey::embed_st_font_scale);
        const auto press = [this](int key) {
            editor()->handleKeyDown(EditorKeyEvent{key, Qt::ControlModifier | Qt::ShiftModifier, false});
        };
        press(Qt::Key_Plus); // Ctrl+Shift+= as a keyboard reports it
        if (fixed)
            EXPECT_GT(SettingsStore::read(SettingsKey::embed_st_font_size), size);
        else
            EXPECT_GT(SettingsStore::read(SettingsKey::embed_st_font_scale), scale);
        press(Qt::Key_Underscore); // Ctrl+Shift+-
        EXPECT_EQ(SettingsStore::read(SettingsKey::embed_st_font_size), size);
        EXPECT_EQ(SettingsStore::read(SettingsKey::embed_st_font_scale), scale);
        EXPECT_EQ(SettingsStore::read(SettingsKey::st_font_size), table) << "the table keeps its font";
    }
}

// A project whose floating preview was open when its editor closed opens
// with it again: the video is in the floating window, and the toolbar's entry
// turns it off.
TEST_F(EditorMenusTest, AStoredFloatingPreviewOpensAgainWithTheEditor) {
    const QString name = addTranscribedProject(QStringLiteral("editorfloating"));
    ObjectStore::write([&](WriteTxn& txn) { txn.modify<RProject>(name, [](RProject& p) { p.floatingWin = true; }); });
    const auto project = ObjectStore::object<RProject>(name);
    const auto task = ObjectStore::object<RTask>(name + QStringLiteral("-task"));
    ASSERT_TRUE(project && task);
    session().editors().open(*project, *task, false, std::nullopt);
    ProjectEditorWin* win = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (win = qobject_cast<ProjectEditorWin*>(session().mainWindow().tabHost()->page(name))); }, 30000));
    const auto floatingShown = [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<FloatingPreviewWin*>(widget) && widget->isVisible())
                return true;
        return false;
    };
    EXPECT_TRUE(QTest::qWaitFor(floatingShown, 15000));
    EXPECT_TRUE(win->session().projectEditor().isFloatPreviewWindow());
    QAction* floating = win->toolbar()->findChild<QAction*>(QStringLiteral("editorFloatPreview"));
    ASSERT_NE(floating, nullptr);
    ASSERT_TRUE(floating->isEnabled());
    floating->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !floatingShown(); }, 15000));
    EXPECT_FALSE(win->session().projectEditor().isFloatPreviewWindow());
    EXPECT_FALSE(ObjectStore::object<RProject>(name)->floatingWin);
    session().mainWindow().tabHost()->closePage(name);
}

} // namespace
