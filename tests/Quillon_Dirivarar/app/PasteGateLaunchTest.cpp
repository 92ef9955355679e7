// SPDX-License-Identifier: GPL-3.0-or-later
// Two million characters of one token pasted into the program's text views
// as the launch wires them, on an X server with a window manager: every
// editable box and field shown in the main window with a project's memo,
// the editor with each of its row's cell editors, the chat, the script and
// template editors and the dictionary refuses it with the alert that says
// why, leaves its text and the clipboard as they were and the window
// answering; each road a paste comes by (the keys, the box's menu, the Edit
// menu, the selection's middle click, a drop) is refused alike, and an
// ordinary paste by each of them still lands whole.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppDesktop.h"
#include "app/AppEditorWin.h"
#include "data/RProject.h"
#include "data/RTask.h"
#include "dict/views/PrefDictView.h"
#include "editor/TaskEditorViewModel.h"
#include "editor/views/SubtitleTableView.h"
#include "editor/views/TaskEditorView.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/bars/InspectorTabs.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "llm/views/LLMChatViews.h"
#include "platform/objectstore/ObjectStore.h"
#include "projectlist/views/ProjectArea.h"
#include "projectlist/views/ProjectMemoEditorView.h"
#include "projectlist/views/ProjectOptionsColumn.h"
#include "scrivel/views/TextView.h"
#include "shared/ui/ShownText.h"
#include "shell/ShellState.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MWinKit.h"
#include "shell/views/MainWin.h"
#include "texts/Texts.h"
#include "tools/views/BatchJsConfWin.h"
#include "tools/views/CodeTextView.h"
#include "tools/views/TaggedTabsWindow.h"
#include "tools/views/TemplateConfWin.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include <iostream>

namespace {

const QString kEndless(2'000'000, u'x');

bool answersATimer() {
    bool answered = false;
    QTimer::singleShot(0, [&] { answered = true; });
    return QTest::qWaitFor([&] { return answered; }, 30000);
}

// The texts of the alerts shown now.
QStringList shownAlerts() {
    QStringList texts;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            texts << box->text();
    return texts;
}

void closeAlerts() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            box->done(QMessageBox::Ok);
    (void)QTest::qWaitFor([] { return shownAlerts().isEmpty(); }, 10000);
}

// What the refusal of a paste into a box says: the characters pasted, from
// the clipboard or the selection (a middle click), and the line they make.
QString pasteRefusal(const QString& pasted, qsizetype line, bool fromSelection = false) {
    const QLocale locale;
    const QString& words = fromSelection ? Texts::textNothingWasPastedThe1SelectedCharactersWouldM()
                                         : Texts::textNothingWasPastedThe1CharactersFromTheClipboa();
    return words.arg(locale.toString(pasted.size()), locale.toString(line),
                     locale.toString(ShownText::fieldLineChars()));
}

// What the code editor's refusal says of a line of that length in a box taking `limit`.
QString refusal(qsizetype line, qsizetype limit = ShownText::fieldLineChars()) {
    const QLocale locale;
    return Texts::textNothingWasPastedTheLineWoul().arg(locale.toString(line), locale.toString(limit));
}

QString textOf(const QWidget* box) {
    if (const auto* field = qobject_cast<const QLineEdit*>(box))
        return field->text();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(box))
        return plain->toPlainText();
    if (const auto* rich = qobject_cast<const QTextEdit*>(box))
        return rich->toPlainText();
    return {};
}

bool isEditableBox(const QWidget* widget) {
    if (!widget->isVisible() || !widget->isEnabled())
        return false;
    if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
        // A spin box's or a choice's field is that control's own.
        const QWidget* parent = field->parentWidget();
        return !field->isReadOnly() && !qobject_cast<const QAbstractSpinBox*>(parent) &&
               !qobject_cast<const QComboBox*>(parent);
    }
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        return !plain->isReadOnly();
    if (const auto* rich = qobject_cast<const QTextEdit*>(widget))
        return !rich->isReadOnly();
    return false;
}

// Where a box takes the mouse and drops.
QWidget* surfaceOf(QWidget* box) {
    auto* area = qobject_cast<QAbstractScrollArea*>(box);
    return area ? area->viewport() : box;
}

// The box's caret at the end of its text, so that the line a paste makes is
// its last line and the pasted text.
void caretToEnd(QWidget* box) {
    if (auto* field = qobject_cast<QLineEdit*>(box))
        field->end(false);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        plain->moveCursor(QTextCursor::End);
    else if (auto* rich = qobject_cast<QTextEdit*>(box))
        rich->moveCursor(QTextCursor::End);
}

qsizetype caretLineLength(const QWidget* box);

// The line the box would hold with the text pasted at its caret, counted
// whole also in a field, whose own most would cut the paste.
qsizetype lineWith(const QWidget* box, const QString& text) {
    return caretLineLength(box) + text.size();
}

// The length of the line the box's caret is on.
qsizetype caretLineLength(const QWidget* box) {
    if (const auto* field = qobject_cast<const QLineEdit*>(box))
        return field->text().size();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(box))
        return plain->textCursor().block().length() - 1;
    if (const auto* rich = qobject_cast<const QTextEdit*>(box))
        return rich->textCursor().block().length() - 1;
    return 0;
}

class PasteGateLaunchTest : public WindowManagerSessionTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(waitUntilTheRunQueueRests());
        QGuiApplication::clipboard()->setText(kEndless);
    }
    void TearDown() override {
        closeAlerts();
        // The project list in front again for the next test.
        EditorTabHost* tabs = session().mainWindow().tabHost();
        for (const QString& key : tabs->pageKeys())
            tabs->closePage(key);
        QApplication::processEvents();
    }

    // Ctrl+V of the endless token into every editable box shown in the
    // window; each is named in `walked` by its window's and its own class.
    void refuseInEachBox(QWidget* window, const QString& where) {
        ASSERT_TRUE(window);
        window->activateWindow();
        // The walk's alerts come and go, and a window may make or drop its
        // widgets meanwhile.
        QList<QPointer<QWidget>> widgets;
        for (QWidget* widget : window->findChildren<QWidget*>())
            widgets << widget;
        for (const QPointer<QWidget>& widget : widgets) {
            if (!widget || !isEditableBox(widget))
                continue;
            walked << where + QStringLiteral(": ") + QString::fromLatin1(widget->metaObject()->className());
            refuseByKeys(widget, where);
        }
    }

    void refuseByKeys(QWidget* box, const QString& where) {
        const QString name = where + QStringLiteral(" ") + QString::fromLatin1(box->metaObject()->className()) +
                             QStringLiteral(" ") + box->objectName();
        box->setFocus(Qt::OtherFocusReason);
        caretToEnd(box);
        const QString before = textOf(box);
        const QString expected = pasteRefusal(kEndless, lineWith(box, kEndless));
        const QPointer<QWidget> alive(box);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_TRUE(QTest::qWaitFor([] { return !shownAlerts().isEmpty(); }, 10000)) << qPrintable(name);
        EXPECT_EQ(shownAlerts().join(u'\n').toStdString(), expected.toStdString()) << qPrintable(name);
        closeAlerts();
        // The box keeps its text (a cell's field stays open under the alert).
        if (alive) {
            EXPECT_EQ(textOf(alive), before) << qPrintable(name);
        }
        EXPECT_EQ(QGuiApplication::clipboard()->text(), kEndless) << qPrintable(name);
        EXPECT_TRUE(answersATimer()) << qPrintable(name);
    }

    // The project's memo box, shown in the options column of the main window.
    static QPlainTextEdit* shownMemoBox(const QString& projectId) {
        bringTheMainWindowForward();
        session().shell().setProjectOptionsSidebarShow(true);
        session().shell().setSelection({projectId});
        QPlainTextEdit* memo = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                auto* pane = session().projectArea()->optionsColumn()->findChild<ProjectMemoEditorView*>(
                    QStringLiteral("ProjectMemoEditor"));
                memo = pane && pane->isVisible() ? pane->findChild<QPlainTextEdit*>() : nullptr;
                return memo != nullptr;
            },
            30000);
        return memo;
    }

    static ProjectEditorWin* openEditor(const QString& projectId) {
        const auto project = ObjectStore::object<RProject>(projectId);
        const auto task = ObjectStore::object<RTask>(projectId + QStringLiteral("-task"));
        if (!project || !task)
            return nullptr;
        session().editors().open(*project, *task, false, std::nullopt);
        ProjectEditorWin* editor = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                editor = qobject_cast<ProjectEditorWin*>(session().mainWindow().tabHost()->page(projectId));
                return editor && editor->isVisible() && editor->findChild<TaskEditorView*>();
            },
            30000);
        return editor;
    }

    template <typename Shown> static Shown* shownOne() {
        Shown* shown = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                for (QWidget* widget : QApplication::allWidgets())
                    if (auto* one = qobject_cast<Shown*>(widget); one && one->isVisible())
                        shown = one;
                return shown != nullptr;
            },
            15000);
        return shown;
    }

    template <typename Shown> static Shown* shownOneIn(QWidget* window) {
        if (!window)
            return nullptr;
        for (Shown* one : window->findChildren<Shown*>())
            if (one->isVisible())
                return one;
        return nullptr;
    }

    // Each road a paste comes by into the box: the endless token refused
    // with its reason, the box and the clipboard as they were; an ordinary
    // text taken whole.
    void walkTheRoads(QWidget* box, const QString& name) {
        QWidget* surface = surfaceOf(box);
        const QPoint middle = surface->rect().center();
        const auto paste = [&](const QString& text, const std::function<void()>& road) {
            QGuiApplication::clipboard()->setText(text);
            QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
            box->window()->activateWindow();
            box->setFocus(Qt::OtherFocusReason);
            caretToEnd(box);
            road();
            QApplication::processEvents();
        };
        const std::vector<std::pair<const char*, std::function<void()>>> roads{
            {"Shift+Insert", [&] { QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier); }},
            {"the box's menu",
             [&] {
                 QContextMenuEvent ask(QContextMenuEvent::Mouse, middle, surface->mapToGlobal(middle));
                 QApplication::sendEvent(surface, &ask);
                 QMenu* menu = nullptr;
                 ASSERT_TRUE(QTest::qWaitFor(
                     [&] {
                         for (QWidget* widget : QApplication::topLevelWidgets())
                             if (auto* shown = qobject_cast<QMenu*>(widget); shown && shown->isVisible())
                                 menu = shown;
                         return menu != nullptr;
                     },
                     10000));
                 QAction* pasteAction = nullptr;
                 // Named in the language by Qt's own tables.
                 const QStringList titles{QCoreApplication::translate("QLineEdit", "&Paste"),
                                          QCoreApplication::translate("QWidgetTextControl", "&Paste")};
                 for (QAction* action : menu->actions())
                     if (action->objectName() == QLatin1String("edit-paste") ||
                         titles.contains(action->text().section(u'\t', 0, 0)))
                         pasteAction = action;
                 ASSERT_TRUE(pasteAction) << [&] {
                     QStringList texts;
                     for (QAction* action : menu->actions())
                         texts << action->text();
                     return texts.join(u'|').toStdString();
                 }();
                 // As a click on it: the entry runs, the menu goes.
                 pasteAction->trigger();
                 menu->close();
             }},
            {"the Edit menu",
             [&] {
                 auto* edit = session().mainWindow().menuBar()->findChild<QMenu*>(QStringLiteral("editMenu"));
                 ASSERT_TRUE(edit);
                 emit edit->aboutToShow();
                 auto* action = edit->findChild<QAction*>(QStringLiteral("editPaste"));
                 ASSERT_TRUE(action && action->isEnabled());
                 action->trigger();
             }},
            {"a middle click", [&] { QTest::mouseClick(surface, Qt::MiddleButton, {}, middle); }},
        };
        ASSERT_TRUE(QGuiApplication::clipboard()->supportsSelection());
        for (const auto& [road, take] : roads) {
            const QString before = textOf(box);
            const qsizetype line = lineWith(box, kEndless);
            paste(kEndless, take);
            EXPECT_TRUE(QTest::qWaitFor([] { return !shownAlerts().isEmpty(); }, 10000)) << name.toStdString() << road;
            const bool fromSelection = std::string_view(road) == "a middle click";
            EXPECT_EQ(shownAlerts().join(u'\n').toStdString(), pasteRefusal(kEndless, line, fromSelection).toStdString())
                << name.toStdString() << road;
            closeAlerts();
            EXPECT_EQ(textOf(box), before) << name.toStdString() << road;
            EXPECT_EQ(QGuiApplication::clipboard()->text(), kEndless) << name.toStdString() << road;
            EXPECT_TRUE(answersATimer()) << name.toStdString() << road;
            const QString ordinary = QStringLiteral(" «%1» d'Ørsted").arg(QString::fromLatin1(road));
            paste(ordinary, take);
            EXPECT_TRUE(QTest::qWaitFor([&] { return textOf(box).contains(ordinary); }, 10000))
                << name.toStdString() << road << " took no ordinary paste";
            EXPECT_TRUE(shownAlerts().isEmpty()) << name.toStdString() << road;
        }
        // A drop, which comes with its own text.
        const auto drop = [&](const QString& text) {
            QMimeData data;
            data.setText(text);
            QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(surface, &enter);
            QDragMoveEvent move(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(surface, &move);
            QDropEvent dropped(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(surface, &dropped);
            QApplication::processEvents();
        };
        const QString before = textOf(box);
        drop(kEndless);
        EXPECT_TRUE(QTest::qWaitFor([] { return !shownAlerts().isEmpty(); }, 10000)) << name.toStdString();
        ASSERT_EQ(shownAlerts().size(), 1) << name.toStdString();
        // Its words up to the line's length, in any language's punctuation.
        EXPECT_TRUE(shownAlerts().first().startsWith(
            Texts::textNothingWasDroppedTheLineWou().section(QStringLiteral("%1"), 0, 0)))
            << name.toStdString();
        closeAlerts();
        EXPECT_EQ(textOf(box), before) << name.toStdString();
        drop(QStringLiteral("dropped words"));
        EXPECT_TRUE(textOf(box).contains(QStringLiteral("dropped words"))) << name.toStdString();
        EXPECT_TRUE(shownAlerts().isEmpty()) << name.toStdString();
    }

    QStringList walked;
};

} // namespace

TEST_F(PasteGateLaunchTest, EachRoadOfAPasteIntoABoxAndAFieldIsGated) {
    const QString projectId = addTranscribedProject(QStringLiteral("l'été roads"));
    QPlainTextEdit* memo = shownMemoBox(projectId);
    ASSERT_TRUE(memo);
    walkTheRoads(memo, QStringLiteral("the memo box"));
    ProjectEditorWin* editor = openEditor(projectId);
    ASSERT_TRUE(editor);
    QLineEdit* field = nullptr;
    for (QLineEdit* one : editor->findChildren<QLineEdit*>())
        if (!field && isEditableBox(one))
            field = one;
    ASSERT_TRUE(field) << "a field of the editor";
    walkTheRoads(field, QStringLiteral("the editor's ") + field->objectName());
}

TEST_F(PasteGateLaunchTest, EveryShownTextBoxRefusesAnEndlessPasteWithItsReason) {
    const QString projectId = addTranscribedProject(QStringLiteral("l'été endless paste"));
    ASSERT_TRUE(shownMemoBox(projectId));
    refuseInEachBox(&session().mainWindow(), QStringLiteral("main window"));
    EXPECT_TRUE(walked.contains(QStringLiteral("main window: QPlainTextEdit"))) << "the memo and name boxes";

    // The editor, and each cell editor of its first row.
    ProjectEditorWin* editor = openEditor(projectId);
    ASSERT_TRUE(editor);
    refuseInEachBox(editor, QStringLiteral("editor"));
    SubtitleTableView* table = editor->findChild<TaskEditorView*>()->table();
    ASSERT_TRUE(table && table->model()->rowCount() > 0);
    for (int column = 0; column < table->model()->columnCount(); ++column) {
        table->setFocus();
        table->setCurrentIndex(table->model()->index(0, column));
        table->edit(table->model()->index(0, column));
        QApplication::processEvents();
        refuseInEachBox(table->viewport(), QStringLiteral("cell"));
        if (QWidget* open = QApplication::focusWidget(); open && table->viewport()->isAncestorOf(open))
            QTest::keyClick(open, Qt::Key_Escape);
        QApplication::processEvents();
    }
    EXPECT_TRUE(walked.contains(QStringLiteral("cell: RowTextField"))) << walked.join(u'\n').toStdString();
    EXPECT_TRUE(walked.contains(QStringLiteral("cell: RowTextField"))) << walked.join(u'\n').toStdString();
    EXPECT_TRUE(walked.contains(QStringLiteral("cell: TimeRangeField")));

    // The editor's chat tab and its input.
    TaskEditorViewModel* rows = editor->session().taskEditor();
    ASSERT_TRUE(rows);
    rows->inspectorView = InspectorViewObject::llmchat;
    emit rows->changed();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownOneIn<LLMChatTextEdit>(editor) != nullptr; }, 15000));
    refuseInEachBox(shownOneIn<LLMChatTextEdit>(editor)->parentWidget(), QStringLiteral("chat"));
    EXPECT_TRUE(walked.contains(QStringLiteral("chat: LLMChatTextEdit")));

    // The script and template editors: their fields by the gate, their code
    // editor by its own line limit, with the same words: the first page
    // with code, its fields, then its code.
    const auto walkTheCodePages = [&](TaggedTabsWindow* window) {
        ASSERT_TRUE(window);
        QTabWidget& pages = window->tabs();
        CodeTextView* code = nullptr;
        for (int page = 0; page < pages.count() && !code; ++page) {
            pages.setCurrentIndex(page);
            (void)QTest::qWaitFor([&] { return (code = shownOneIn<CodeTextView>(window)) != nullptr; }, 2000);
        }
        refuseInEachBox(window, QStringLiteral("code page"));
        ASSERT_TRUE(code) << pages.count() << " pages, visible " << window->isVisible();
        // Its text comes from its page's model.
        (void)QTest::qWaitFor([&] { return !code->text().isEmpty(); }, 10000);
        Scrivel::TextView& view = code->textView();
        view.setFocus();
        view.setSelectedRange({0, 0});
        const QString before = code->text();
        const qsizetype firstLine = before.indexOf(u'\n') < 0 ? before.size() : before.indexOf(u'\n');
        QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
        ASSERT_TRUE(QTest::qWaitFor([] { return !shownAlerts().isEmpty(); }, 10000));
        EXPECT_EQ(shownAlerts().join(u'\n').toStdString(),
                  refusal(firstLine + kEndless.size(), ShownText::codeLineChars()).toStdString());
        closeAlerts();
        EXPECT_EQ(code->text(), before);
        EXPECT_TRUE(answersATimer());
    };
    rows->services().neighbours.openScriptEditor(*rows);
    walkTheCodePages(shownOne<BatchJsConfWin>());
    rows->services().neighbours.openTemplateEditor(*rows);
    walkTheCodePages(shownOne<TemplateConfWin>());
    EXPECT_TRUE(walked.contains(QStringLiteral("code page: QLineEdit"))) << "the script's name";

    // The dictionary and its search field.
    session().desktop().windows().showDictPreferences();
    refuseInEachBox(shownOne<PrefDictView>(), QStringLiteral("dictionary"));
    EXPECT_TRUE(walked.contains(QStringLiteral("dictionary: QLineEdit")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), kEndless);
    std::cout << "walked:\n" << walked.join(u'\n').toStdString() << std::endl;
}
