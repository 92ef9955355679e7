// SPDX-License-Identifier: GPL-3.0-or-later
// Keys and commands act on the window and tab in front, through the launch's
// wiring and cell editors on an X server with a window manager. Two projects'
// editors open, the other one selected in the list: every key a person
// presses in the front editor (or QuickCut's page) leaves the other project
// and the current tab alone, and a double-click on a row's time cell edits
// the time. The list's commands name a project as it is stored after a
// rename, and an editor of a deleted project closes.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"
#include "support/FileDialogAnswer.h"
#include "support/XEventLog.h"

#include "app/AppDownloadViews.h"
#include "app/AppEditorWin.h"
#include "app/AppQuickCut.h"
#include "app/AppSession.h"
#include "app/AppWatch.h"
#include "batch/views/BatchExportWin.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "download/views/DownloadBarView.h"
#include "editor/TaskEditorViewModel.h"
#include "editor/views/STMarkView.h"
#include "editor/views/SubtitleRowDelegate.h"
#include "editor/views/SubtitleTableModel.h"
#include "editor/views/SubtitleTableView.h"
#include "editor/views/TaskEditorView.h"
#include "editor/windows/CellEditors.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "projectlist/ProjectListModel.h"
#include "projectlist/views/ProjectArea.h"
#include "projectlist/views/ProjectListView.h"
#include "quickcutwin/views/QuickCutWin.h"
#include "scrivel/views/TextView.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Templates.h"
#include "shell/ShellState.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"
#include "texts/Texts.h"
#include "tools/views/CodeTextView.h"
#include "velkkit/DesktopGate.h"
#include "velkkit/MText.h"
#include "support/WindowWait.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <iostream>
#include <optional>

namespace {

// What a project and its rows hold, in one text: any change of the record or
// of a row (text, translation, speaker, memo, times, state, editing) shows.
QString storedState(const QString& projectId) {
    QStringList lines;
    if (const auto p = ObjectStore::object<RProject>(projectId))
        lines << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(p->fileName, p->memo)
                     .arg(int(p->state))
                     .arg(p->marked)
                     .arg(p->priority);
    for (const RSubtitle& row : ObjectStore::objects<RSubtitle>(
             Query().where(QStringLiteral("projectId"), projectId).orderBy(QStringLiteral("id"))))
        lines << QStringLiteral("%1|%2|%3|%4|%5|%6-%7|%8|%9")
                     .arg(row.id)
                     .arg(row.text, row.text1, row.speaker, row.memo)
                     .arg(row.t0)
                     .arg(row.t1)
                     .arg(int(row.state))
                     .arg(row.editable);
    return lines.join(u'\n');
}

class FrontKeysLaunchTest : public WindowManagerSessionTest {
protected:
    // QuickCut opened from the toolbar, once its page is the shown tab; none if it never is.
    QWidget* openQuickCutPage() {
        session().quickCut().openFromToolbar();
        QWidget* page = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] {
                page = qobject_cast<QuickCutWin*>(tabs()->currentWidget());
                return page && page->isVisible();
            },
            10000);
        return shown ? page : nullptr;
    }

    void SetUp() override {
        DesktopGate::setHandlerForTesting([](DesktopGate::Request, const QStringList&) { return false; });
        // A folder panel is answered with the folder the test names.
        QObject::connect(&m_dialogs, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || m_folderAnswer.isEmpty())
                return;
            dialog->setDirectory(m_folderAnswer);
            typeIntoFileDialog(dialog, std::exchange(m_folderAnswer, QString()));
            QMetaObject::invokeMethod(
                dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); }, Qt::QueuedConnection);
        });
        m_dialogs.start(20);
    }
    void TearDown() override {
        m_dialogs.stop();
        DesktopGate::setHandlerForTesting({});
        EditorTabHost* host = tabs();
        for (const QString& key : host->pageKeys())
            host->closePage(key);
        (void)QTest::qWaitFor([host] { return host->pageKeys().isEmpty(); }, 5000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != &session().mainWindow() && widget->isVisible() && !qobject_cast<QMenu*>(widget))
                widget->close();
    }

    static EditorTabHost* tabs() { return session().mainWindow().tabHost(); }
    static ProjectEditorWin* editorOf(const QString& projectId) {
        return qobject_cast<ProjectEditorWin*>(tabs()->page(projectId));
    }
    static SubtitleTableView* tableOf(const QString& projectId) {
        ProjectEditorWin* win = editorOf(projectId);
        auto* column = win ? win->findChild<TaskEditorView*>() : nullptr;
        return column ? column->table() : nullptr;
    }

    // The project's editor in its tab, in front and holding the keyboard.
    static ProjectEditorWin* openEditor(const QString& projectId) {
        const auto project = ObjectStore::object<RProject>(projectId);
        const auto task = ObjectStore::object<RTask>(projectId + QStringLiteral("-task"));
        EXPECT_TRUE(project && task);
        if (!project || !task)
            return nullptr;
        bringTheMainWindowForward();
        session().editors().open(*project, *task, false, std::nullopt);
        EXPECT_TRUE(QTest::qWaitFor([&] { return tableOf(projectId) && tableOf(projectId)->isVisible(); }, 30000));
        EXPECT_TRUE(QTest::qWaitForWindowActive(&session().mainWindow(), kWindowWaitMs));
        return editorOf(projectId);
    }

    // Two projects' editors open, talk's in front and fmt selected in the
    // list, as the person of the report had them.
    void openTwoEditors() {
        ASSERT_TRUE(waitUntilTheRunQueueRests());
        // Projects of each test's own: the session and its database stay between tests.
        static int made = 0;
        ++made;
        m_front = addTranscribedProject(QStringLiteral("talk-%1").arg(made));
        m_other = addTranscribedProject(QStringLiteral("fmt-%1").arg(made));
        ASSERT_NE(openEditor(m_front), nullptr);
        ASSERT_NE(openEditor(m_other), nullptr);
        session().shell().setSelection({m_other});
        tabs()->setCurrentWidget(editorOf(m_front));
        ASSERT_TRUE(QTest::qWaitFor([this] { return tableOf(m_front)->isVisible(); }, 5000));
        tableOf(m_front)->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([this] { return tableOf(m_front)->hasFocus(); }, 5000));
        m_otherBefore = storedState(m_other);
        m_projectCount = ObjectStore::count<RProject>();
    }

    // Nothing but the front page changed: the other project, the tab in
    // front, the pages open, the selection and the number of projects.
    testing::AssertionResult onlyTheFrontChanged(QWidget* front, const QStringList& pages) const {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
        if (tabs()->currentWidget() != front)
            return testing::AssertionFailure()
                   << "the tab in front became " << tabs()->currentKey().toStdString() << " ("
                   << (tabs()->currentWidget() ? tabs()->currentWidget()->metaObject()->className() : "none") << ")";
        if (tabs()->pageKeys() != pages)
            return testing::AssertionFailure() << "pages open: " << tabs()->pageKeys().join(u',').toStdString();
        if (const QString now = storedState(m_other); now != m_otherBefore)
            return testing::AssertionFailure() << "the other project changed:\n"
                                               << m_otherBefore.toStdString() << "\n→\n"
                                               << now.toStdString();
        if (ObjectStore::count<RProject>() != m_projectCount)
            return testing::AssertionFailure() << "projects were added";
        if (session().shell().global().selection != QSet<QString>{m_other})
            return testing::AssertionFailure() << "the list's selection changed";
        return testing::AssertionSuccess();
    }

    // Gives each widget of the page that takes the keyboard the focus, as a
    // click or Tab would, and presses the keys a person would there.
    void pressKeysInEveryWidgetOf(QWidget* page, int atLeast) {
        const QStringList pages = tabs()->pageKeys();
        QList<QPointer<QWidget>> targets;
        for (QWidget* widget : page->findChildren<QWidget*>())
            if (widget->focusPolicy() != Qt::NoFocus && !widget->focusProxy())
                targets << widget;
        ASSERT_GE(targets.size(), atLeast) << "the page shows few widgets that take the keyboard";
        int pressed = 0;
        for (const QPointer<QWidget>& target : targets) {
            if (!target || !target->isVisible() || !target->isEnabled() || target->window() != page->window())
                continue;
            target->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            QWidget* focus = QApplication::focusWidget();
            if (!focus || (focus != page && !page->isAncestorOf(focus)))
                continue;
            const std::string name =
                (QString::fromLatin1(focus->metaObject()->className()) + u' ' + focus->objectName()).toStdString();
            SCOPED_TRACE(name);
            ++pressed;
            const struct {
                const char* what;
                Qt::Key key;
                Qt::KeyboardModifiers modifiers;
            } keys[] = {
                {"Return", Qt::Key_Return, Qt::NoModifier}, {"Enter", Qt::Key_Enter, Qt::KeypadModifier},
                {"Delete", Qt::Key_Delete, Qt::NoModifier}, {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier},
                {"Ctrl+A", Qt::Key_A, Qt::ControlModifier},
            };
            for (const auto& key : keys) {
                QWidget* now = QApplication::focusWidget();
                if (!now || (now != page && !page->isAncestorOf(now)))
                    break;
                QTest::keyClick(now, key.key, key.modifiers);
                ASSERT_TRUE(onlyTheFrontChanged(page, pages)) << "after " << key.what;
            }
            if (QWidget* now = QApplication::focusWidget(); now && page->isAncestorOf(now)) {
                QTest::keyClicks(now, QStringLiteral("Ann"));
                ASSERT_TRUE(onlyTheFrontChanged(page, pages)) << "after typing";
            }
        }
        EXPECT_GE(pressed, atLeast);
        std::cout << "keys pressed in " << pressed << " widgets of " << page->metaObject()->className() << "\n";
    }

    QString m_front;
    QString m_other;
    QString m_otherBefore;
    qint64 m_projectCount = 0;
    // Alerts and confirmations are refused as they come: the front editor
    // keeps its rows, so each of its widgets is still there to be pressed.
    std::optional<ModalCloser> m_alerts{std::in_place, false};
    QTimer m_dialogs;
    QString m_folderAnswer;
};

// The report's steps: Ctrl+K, a name in the speaker filter, Return; then
// Return, Delete, Ctrl+Z, Ctrl+A and typing in every widget of the front
// editor. None of them opens the project selected in the list, reaches the
// other editor or adds a project; with the other editor closed, Return does
// not open it again.
TEST_F(FrontKeysLaunchTest, KeysInTheFrontEditorReachNoOtherProjectAndNoOtherTab) {
    ASSERT_NO_FATAL_FAILURE(openTwoEditors());
    ProjectEditorWin* front = editorOf(m_front);
    const QStringList pages = tabs()->pageKeys();

    QTest::keyClick(tableOf(m_front), Qt::Key_K, Qt::ControlModifier);
    QLineEdit* filter = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            filter = front->findChild<QLineEdit*>(QStringLiteral("speakerFrom"));
            return filter && filter->isVisible();
        },
        10000))
        << "Ctrl+K shows the speaker bar";
    filter->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return filter->hasFocus(); }, 5000));
    QTest::keyClicks(filter, QStringLiteral("ANNA"));
    QTest::keyClick(filter, Qt::Key_Return);
    EXPECT_TRUE(onlyTheFrontChanged(front, pages)) << "Return in the speaker filter";
    EXPECT_EQ(filter->text(), QStringLiteral("ANNA"));

    ASSERT_NO_FATAL_FAILURE(pressKeysInEveryWidgetOf(front, 20));

    // The other editor closed: a Return nobody uses must not open it again.
    tabs()->closePage(m_other);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !tabs()->page(m_other); }, 5000));
    tabs()->setCurrentWidget(front);
    tableOf(m_front)->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([this] { return tableOf(m_front)->hasFocus(); }, 5000));
    QTest::keyClick(tableOf(m_front), Qt::Key_Return);
    EXPECT_TRUE(onlyTheFrontChanged(front, tabs()->pageKeys()));
    EXPECT_EQ(tabs()->page(m_other), nullptr);

    // From the list itself Return still opens the selected project.
    tabs()->setCurrentIndex(0);
    auto* list = session().projectArea()->listView()->table();
    list->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->hasFocus(); }, 5000));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([this] { return editorOf(m_other) != nullptr; }, 30000));
}

// QuickCut's page in front passes on the keys of its introduction it does
// not use: they reach neither the list's Return nor its paste of locations
// (a media file on the clipboard would become a project).
TEST_F(FrontKeysLaunchTest, KeysInQuickCutsPageReachNotTheListBehindIt) {
    ASSERT_NO_FATAL_FAILURE(openTwoEditors());
    QApplication::clipboard()->setText(makeTone(QStringLiteral("on-the-clipboard.wav")));
    QWidget* const page = openQuickCutPage();
    ASSERT_TRUE(page);
    ASSERT_NO_FATAL_FAILURE(pressKeysInEveryWidgetOf(page, 3));
    EXPECT_TRUE(onlyTheFrontChanged(page, tabs()->pageKeys()));
}

// Ctrl+V in QuickCut makes a project of a media file on the clipboard, and
// the list comes forward to show it: in its tab and in a window of its own.
TEST_F(FrontKeysLaunchTest, CtrlVInQuickCutMakesProjectsOfTheMediaOnTheClipboard) {
    ASSERT_TRUE(waitUntilTheRunQueueRests());
    QWidget* const page = openQuickCutPage();
    ASSERT_TRUE(page);
    const auto pasted = [](const QString& name) {
        return QTest::qWaitFor(
            [&] { return ObjectStore::first<RProject>(Query().where(QStringLiteral("fileName"), name)).has_value(); },
            15000);
    };
    // A shortcut answers in the active window only.
    const auto activate = [](QWidget* window) {
        window->activateWindow();
        return QTest::qWaitForWindowActive(window, 10000);
    };
    QApplication::clipboard()->setText(makeTone(QStringLiteral("pasted on its tab.wav")));
    ASSERT_TRUE(activate(page->window()));
    page->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(page, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(pasted(QStringLiteral("pasted on its tab.wav")));
    EXPECT_TRUE(session().mainWindow().projectListInFront());

    const QString key = tabs()->pageKeys().filter(QStringLiteral("quickcut-")).value(0);
    ASSERT_FALSE(key.isEmpty());
    tabs()->detachPage(key);
    QWidget* window = tabs()->windowOf(key);
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isVisible(); }, 5000));
    QApplication::clipboard()->setText(makeTone(QStringLiteral("pasted on its window.wav")));
    ASSERT_TRUE(activate(window));
    page->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(page, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(pasted(QStringLiteral("pasted on its window.wav")));
    tabs()->closePage(key);
}

// Every text field of the program's windows with its text, by its place.
QMap<QString, QString> fieldTexts() {
    QMap<QString, QString> texts;
    const auto add = [&](QWidget* window, QWidget* field, const QString& text) {
        texts.insert(QStringLiteral("%1/%2 %3")
                         .arg(QLatin1String(window->metaObject()->className()), field->objectName())
                         .arg(quintptr(field), 0, 16),
                     text);
    };
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (QLineEdit* field : window->findChildren<QLineEdit*>())
            add(window, field, field->text());
        for (QPlainTextEdit* field : window->findChildren<QPlainTextEdit*>())
            add(window, field, field->toPlainText());
        for (QTextEdit* field : window->findChildren<QTextEdit*>())
            add(window, field, field->toPlainText());
    }
    return texts;
}

// Ctrl+V of a file copied in a file manager goes to the template or script
// editor in front alone, as a tab or a window of its own, whichever of its
// parts has the keyboard: the list's download field, which had the keyboard
// before and lies hidden behind the tab, takes no address; no other field
// changes, the list does not come forward over it for a file it cannot
// add, and the code editor takes the pasted address where it has the keyboard.
TEST_F(FrontKeysLaunchTest, APasteGoesToTheEditorInFrontAlone) {
    ASSERT_NO_FATAL_FAILURE(openTwoEditors());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("Notizen für Zoë's Vorlage.txt"));
    {
        QFile notes(file);
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write("{{ text }}\n");
    }
    TaskEditorViewModel& rows = *editorOf(m_front)->session().taskEditor();
    QPlainTextEdit* download = session().downloadViews().bar()->addressField();
    const struct {
        const char* name;
        std::function<void()> open;
    } editors[] = {
        {"templates tab", [&] { rows.services().neighbours.openTemplateEditor(rows); }},
        {"scripts tab", [&] { rows.services().neighbours.openScriptEditor(rows); }},
        {"templates window", [&] { session().watch().automationHooks().openTemplateWindow(m_front); }},
    };
    QSet<CodeTextView*> seen;
    for (const auto& editor : editors) {
        SCOPED_TRACE(editor.name);
        // The list in front with its download field holding the keyboard,
        // as the toolbar's Download leaves it.
        session().mainWindow().showProjectList();
        ASSERT_TRUE(QTest::qWaitFor([&] { return download->isVisible(); }, 5000));
        download->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return download->hasFocus(); }, 5000));
        editor.open();
        CodeTextView* code = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                QWidget* active = QApplication::activeWindow();
                QWidget* front = active == &session().mainWindow() ? tabs()->currentWidget() : active;
                for (CodeTextView* view : front ? front->findChildren<CodeTextView*>() : QList<CodeTextView*>())
                    if (view->isVisible() && !seen.contains(view))
                        code = view;
                return code != nullptr;
            },
            10000));
        seen.insert(code);
        QWidget* window = code->window();
        QWidget* page = tabs()->currentWidget();
        const QStringList pages = tabs()->pageKeys();
        auto* mime = new QMimeData;
        mime->setUrls({QUrl::fromLocalFile(file)});
        QApplication::clipboard()->setMimeData(mime);

        // Ctrl+V where the editor put the keyboard, then in its code editor.
        for (const bool inCode : {false, true}) {
            SCOPED_TRACE(inCode ? "in the code editor" : "where the editor put the keyboard");
            if (inCode) {
                QWidget* viewport = code->textView().viewport();
                QTest::mouseClick(viewport, Qt::LeftButton, {}, viewport->rect().center());
                ASSERT_TRUE(QTest::qWaitFor([&] { return code->textView().hasFocus(); }, 5000));
            }
            const QMap<QString, QString> before = fieldTexts();
            const QString codeBefore = code->text();
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : window, Qt::Key_V, Qt::ControlModifier);
            QTest::qWait(200);
            QApplication::processEvents();
            const QMap<QString, QString> after = fieldTexts();
            for (auto it = after.begin(); it != after.end(); ++it) {
                EXPECT_EQ(it.value(), before.value(it.key())) << it.key().toStdString() << " took the paste";
            }
            EXPECT_TRUE(download->toPlainText().isEmpty()) << download->toPlainText().toStdString();
            EXPECT_TRUE(onlyTheFrontChanged(page, pages));
            EXPECT_EQ(QApplication::activeWindow(), window);
            if (inCode) {
                EXPECT_TRUE(code->text().contains(file)) << "the code editor takes the pasted address";
            }
            code->setText(codeBefore);
        }
        if (window != &session().mainWindow())
            window->close();
    }
}

// File locations pasted with the preferences in front become projects, and
// the list comes forward to show them.
TEST_F(FrontKeysLaunchTest, LocationsPastedOverThePreferencesBecomeProjects) {
    ASSERT_TRUE(waitUntilTheRunQueueRests());
    QAction* preferences = nullptr;
    for (QAction* top : session().mainWindow().menuBar()->actions())
        if (top->menu())
            for (QAction* action : top->menu()->actions())
                if (action->objectName() == QLatin1String("preferences") ||
                    QString(action->text()).remove(u'&').startsWith(QStringLiteral("Preferences")))
                    preferences = action;
    ASSERT_NE(preferences, nullptr);
    // The keys go to the main window, as they do once a person is in it
    // (an earlier test's window may have held them last).
    bringTheMainWindowForward();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&session().mainWindow(), kWindowWaitMs)) << XEventLog::keyboardReport().toStdString();
    preferences->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return tabs()->currentKey() == QLatin1String("preferences"); }, 10000));
    QWidget* page = tabs()->currentWidget();
    page->setFocus(Qt::OtherFocusReason);
    const QString file = makeTone(QStringLiteral("pasted over preferences.wav"));
    QApplication::clipboard()->setText(file);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : page, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor(
        [] {
            return ObjectStore::first<RProject>(
                       Query().where(QStringLiteral("fileName"), QStringLiteral("pasted over preferences.wav")))
                .has_value();
        },
        15000))
        << XEventLog::keyboardReport().toStdString();
    EXPECT_TRUE(session().mainWindow().projectListInFront());
    tabs()->closePage(QStringLiteral("preferences"));
}

// A double-click on a cell edits that cell's own field, through the launch's
// cell editors: the time cell its range, the text's line the text, the
// translation's line the translation, the memo's box the memo, the speaker
// cell the speaker's name. What is typed goes there only; the row's other
// fields and the other project stay as they were. The marks are buttons: a
// double-click opens no field.
TEST_F(FrontKeysLaunchTest, DoubleClickOnACellEditsThatCellsOwnField) {
    SettingsStore::write(SettingsKey::editor_edit_mode, false);
    struct Case {
        const char* name;
        TableColumn column;
        // The line of the subtitle cell, for that column.
        QString line;
        const char* field;
        QString typed;
        std::function<bool(const RSubtitle& before, const RSubtitle& after)> kept;
    };
    const auto sameBut = [](const RSubtitle& a, const RSubtitle& b, const char* changed) {
        const QString name = QString::fromLatin1(changed);
        return (name == u"time" || (a.t0 == b.t0 && a.t1 == b.t1)) && (name == u"text" || a.text == b.text) &&
               (name == u"translation" || a.text1 == b.text1) && (name == u"speaker" || a.speaker == b.speaker) &&
               (name == u"memo" || a.memo == b.memo);
    };
    const QList<Case> cases{
        {"time",
         TableColumn::timestamp,
         {},
         "TimeRangeField",
         QStringLiteral("00:00:05,000 - 00:00:06,500"),
         [&](const RSubtitle& a, const RSubtitle& b) { return b.t0 == 5000 && b.t1 == 6500 && sameBut(a, b, "time"); }},
        {"text", TableColumn::subtitle, QStringLiteral("text"), "RowTextField", QStringLiteral(" yes"),
         [&](const RSubtitle& a, const RSubtitle& b) { return b.text == a.text + " yes" && sameBut(a, b, "text"); }},
        {"translation", TableColumn::subtitle, QStringLiteral("translation"), "RowTranslationField",
         QStringLiteral(" ja"),
         [&](const RSubtitle& a, const RSubtitle& b) {
             return b.text1 == a.text1 + " ja" && sameBut(a, b, "translation");
         }},
        {"speaker",
         TableColumn::speaker,
         {},
         "SpeakerField",
         QStringLiteral("Anna"),
         [&](const RSubtitle& a, const RSubtitle& b) {
             return b.speaker.endsWith(QStringLiteral("Anna")) && sameBut(a, b, "speaker");
         }},
        {"mark",
         TableColumn::mark,
         {},
         nullptr,
         QStringLiteral("x"),
         [&](const RSubtitle& a, const RSubtitle& b) { return sameBut(a, b, ""); }},
    };
    ASSERT_NO_FATAL_FAILURE(openTwoEditors());
    TaskEditorViewModel* editor = editorOf(m_front)->session().taskEditor();
    // The table shows the speakers and a translation of each row.
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RTask>(editor->task().taskId, [](RTask& task) {
            task.showSpeaker = true;
            task.showText1 = true;
        });
        for (const RSubtitle& row : editor->sortedRows())
            t.setFields<RSubtitle>(row.id, {WriteTxn::assign(&RSubtitle::text1, QStringLiteral("Hallo")),
                                            WriteTxn::assign(&RSubtitle::speaker, QStringLiteral("Bo"))});
    });
    editor->reloadRecords();
    emit editor->changed();
    SubtitleTableView* table = tableOf(m_front);
    SubtitleTableModel* model = table->tableModel();
    auto* delegate = qobject_cast<SubtitleRowDelegate*>(table->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->sectionOf(TableColumn::speaker) >= 0; }, 5000))
        << "the table shows the speaker column";
    const qint64 rowId = editor->sortedRows().at(1).id;

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each edit from a row at rest, the keyboard in the table.
        STMarkView::writeRow(rowId, [](RSubtitle& r) { r.editable = false; });
        editor->editingSubtitleID.reset();
        QTest::qWait(100);
        table->setFocus(Qt::MouseFocusReason);
        const RSubtitle before = *ObjectStore::object<RSubtitle>(rowId);
        const QModelIndex cell = model->index(model->positionOf(rowId), model->sectionOf(c.column));
        const QRect box = table->visualRect(cell);
        QPoint at = box.center();
        if (!c.line.isEmpty()) {
            int y = box.top() + 2;
            while (y < box.bottom() && delegate->subtitleKeyAt(before, box, y) != c.line)
                ++y;
            ASSERT_LT(y, box.bottom()) << "the cell shows its " << c.line.toStdString() << " line";
            at = QPoint(box.left() + box.width() / 3, y + 4);
        }
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
        if (c.field) {
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    QWidget* focus = QApplication::focusWidget();
                    return focus && focus->inherits(c.field);
                },
                5000))
                << "the keyboard is in "
                << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
        }
        // A field opening beside it a moment later would take the keyboard:
        // each key goes where the keyboard is, as a person's does.
        QTest::qWait(300);
        QWidget* field = QApplication::focusWidget();
        if (c.field) {
            EXPECT_TRUE(field && field->inherits(c.field));
        } else {
            EXPECT_FALSE(qobject_cast<RowTextField*>(field)) << "a double-click on the marks opens no field";
        }
        for (const QChar ch : c.typed)
            QTest::keyClicks(QApplication::focusWidget(), QString(ch));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::qWait(200);
        const RSubtitle after = *ObjectStore::object<RSubtitle>(rowId);
        EXPECT_TRUE(c.kept(before, after))
            << "time " << after.t0 << "-" << after.t1 << " text '" << after.text.toStdString() << "' translation '"
            << after.text1.toStdString() << "' speaker '" << after.speaker.toStdString() << "' memo '"
            << after.memo.toStdString() << "'";
    }
    EXPECT_TRUE(onlyTheFrontChanged(editorOf(m_front), tabs()->pageKeys()));
}

// A rename in the list is what Batch Export lists and names its file after,
// what Delete asks about and what the open editor is titled and exports
// under; the batch window follows a rename made while it is up. Deleting a
// project closes its editor.
TEST_F(FrontKeysLaunchTest, TheListsCommandsNameTheProjectAsRenamed) {
    ASSERT_TRUE(waitUntilTheRunQueueRests());
    const QString one = addTranscribedProject(QStringLiteral("one"));
    const QString three = addTranscribedProject(QStringLiteral("three"));
    ProjectListView* listView = session().projectArea()->listView();
    QTableView* list = listView->table();
    auto* listModel = qobject_cast<ProjectListModel*>(list->model());
    ASSERT_NE(listModel, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return listModel->rowOf(three) >= 0; }, 5000));
    ASSERT_NE(openEditor(three), nullptr);
    tabs()->setCurrentIndex(0);

    // Renamed through the list's own name editor, as a person types it.
    const QModelIndex nameCell = listModel->index(listModel->rowOf(three), ProjectListModel::name);
    list->setCurrentIndex(nameCell);
    list->edit(nameCell);
    QLineEdit* nameEditor = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            nameEditor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            return nameEditor != nullptr;
        },
        5000));
    nameEditor->selectAll();
    QTest::keyClicks(nameEditor, QStringLiteral("renamed"));
    QTest::keyClick(nameEditor, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return ObjectStore::object<RProject>(three)->fileName == QStringLiteral("renamed.m4a"); }, 5000));
    // The open editor names it so too: in its tab, and in what it exports.
    EXPECT_TRUE(QTest::qWaitFor([&] { return tabs()->tabText(tabs()->indexOf(editorOf(three))) == "renamed"; }, 5000))
        << tabs()->tabText(tabs()->indexOf(editorOf(three))).toStdString();
    EXPECT_EQ(editorOf(three)->session().taskEditor()->project().fileName, QStringLiteral("renamed.m4a"));
    session().shell().setSelection({one, three});

    const auto batchExport = [&]() -> BatchExportWin* {
        auto menu = listView->makeContextMenu();
        for (const auto& [name, action] : reachableActions(QStringLiteral("Project"), menu.get()))
            if (name == QLatin1String("Project/Batch Export"))
                action->trigger();
        BatchExportWin* win = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                for (QWidget* widget : QApplication::topLevelWidgets())
                    if (auto* shown = qobject_cast<BatchExportWin*>(widget); shown && shown->isVisible())
                        win = shown;
                return win != nullptr;
            },
            5000);
        return win;
    };
    SettingsStore::write(SettingsKey::batch_export_to, BatchExportTo::srt);
    SettingsStore::write(SettingsKey::batch_export_strategy, BatchExportStrategy::eachFile);
    BatchExportWin* win = batchExport();
    ASSERT_NE(win, nullptr);
    const auto listed = [win] {
        QStringList names;
        for (int i = 0; i < win->projectList()->count(); ++i)
            names << win->projectList()->item(i)->text();
        names.sort();
        return names;
    };
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("one.m4a"), QStringLiteral("renamed.m4a")}));

    // Renamed again while the window is up: the window shows and writes the new name.
    ObjectStore::write(
        [&](WriteTxn& t) { t.modify<RProject>(three, [](RProject& p) { p.fileName = QStringLiteral("again.m4a"); }); });
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return listed() == QStringList{QStringLiteral("again.m4a"), QStringLiteral("one.m4a")};
        },
        5000));
    QTemporaryDir out;
    // The folder panel is this test's to answer.
    m_alerts.reset();
    m_folderAnswer = out.path();
    win->findChild<QPushButton*>(QStringLiteral("batchExportExport"))->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QDir(out.path()).entryList(QDir::Files).size() == 2; }, 15000))
        << QDir(out.path()).entryList(QDir::Files).join(u',').toStdString();
    m_alerts.emplace(false);
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("again.srt"), QStringLiteral("one.srt")}));
    win->close();

    // Delete asks about the name the project has now; refused, nothing goes.
    tabs()->setCurrentIndex(0);
    list->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->hasFocus(); }, 5000));
    m_alerts->restart(false);
    session().shell().setSelection({three});
    QTest::keyClick(list, Qt::Key_Delete);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_alerts->alertTexts().isEmpty(); }, 5000));
    const QString asked = (m_alerts->alertTexts() + m_alerts->alertDetails()).join(u'\n');
    EXPECT_TRUE(asked.contains(QStringLiteral("[again.m4a]"))) << asked.toStdString();
    EXPECT_NE(ObjectStore::object<RProject>(three)->state, ProjectState::deleted);

    // Accepted: the project goes, and its editor with it.
    m_alerts->restart(true);
    session().shell().setSelection({three});
    QTest::keyClick(list, Qt::Key_Delete);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return ObjectStore::object<RProject>(three)->state == ProjectState::deleted; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return tabs()->page(three) == nullptr; }, 5000))
        << "the editor of the deleted project is still open";
}

// Return in the list over more projects than a handful asks first, Cancel
// its default (a second Return opens nothing); Open opens them all. The
// editor tabs then close together from a tab's menu: Close Other Tabs
// keeps that one, Close All Tabs leaves the list alone.
TEST_F(FrontKeysLaunchTest, ReturnOverManyProjectsAsksFirstAndTheirTabsCloseTogether) {
    ASSERT_TRUE(waitUntilTheRunQueueRests());
    QStringList many;
    for (qsizetype i = 0; i <= ShellState::kProjectsOpenedUnasked; ++i)
        many << addTranscribedProject(QStringLiteral("many %1 l'été").arg(i));
    auto* listModel = qobject_cast<ProjectListModel*>(session().projectArea()->listView()->table()->model());
    ASSERT_TRUE(QTest::qWaitFor([&] { return listModel->rowOf(many.last()) >= 0; }, 5000));
    QTableView* list = session().projectArea()->listView()->table();
    const auto pressReturnInTheList = [&](const QSet<QString>& chosen) {
        bringTheMainWindowForward();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&session().mainWindow(), kWindowWaitMs));
        tabs()->setCurrentIndex(0);
        session().shell().setSelection(chosen);
        list->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->hasFocus(); }, 5000));
        QTest::keyClick(list, Qt::Key_Return);
    };
    const auto opened = [&] {
        QStringList open;
        for (const QString& id : many)
            if (tabs()->page(id))
                open << id;
        return open;
    };

    // Answered with Return: Cancel, nothing opens.
    QString defaultButton;
    m_alerts->restart(false);
    m_alerts->setInspector([&](QWidget* modal) {
        if (auto* alert = qobject_cast<VelkAlert*>(modal))
            for (QPushButton* button : alert->buttons())
                if (button->isDefault())
                    defaultButton = button->text();
    });
    ASSERT_NO_FATAL_FAILURE(pressReturnInTheList(QSet<QString>(many.begin(), many.end())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_alerts->alertTexts().isEmpty(); }, 5000)) << "no question was asked";
    EXPECT_EQ(m_alerts->alertTexts().join(u'\n').toStdString(),
              Texts::counted("textNEditorsToOpen", many.size()).toStdString());
    EXPECT_EQ(defaultButton.toStdString(), MText::sysCancel().toStdString());
    QTest::qWait(300);
    EXPECT_EQ(opened(), QStringList());
    m_alerts->setInspector({});

    // A handful opens unasked.
    m_alerts->restart(false);
    const QStringList handful = many.mid(0, ShellState::kProjectsOpenedUnasked);
    ASSERT_NO_FATAL_FAILURE(pressReturnInTheList(QSet<QString>(handful.begin(), handful.end())));
    EXPECT_TRUE(QTest::qWaitFor([&] { return opened() == handful; }, 60000)) << opened().join(u',').toStdString();
    EXPECT_EQ(m_alerts->seen(), QStringList());

    // Open: every one of them.
    m_alerts->restart(true);
    ASSERT_NO_FATAL_FAILURE(pressReturnInTheList(QSet<QString>(many.begin(), many.end())));
    EXPECT_TRUE(QTest::qWaitFor([&] { return opened() == many; }, 60000)) << opened().join(u',').toStdString();
    m_alerts->restart(false);

    // The tab menu of one editor, as a person opens it, and one of its entries.
    const auto chooseInTabMenu = [&](const QString& id, const QString& entry) {
        QTabBar* bar = tabs()->tabBar();
        const int index = tabs()->indexOf(tabs()->page(id));
        ASSERT_GE(index, 0);
        QStringList shown;
        bool chosen = false;
        QTimer::singleShot(0, [&] {
            (void)QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; },
                                  5000);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions())
                if (!action->isSeparator())
                    shown << action->text();
            for (QAction* action : menu->actions())
                if (action->text() == entry && action->isEnabled()) {
                    chosen = true;
                    action->trigger();
                }
            menu->close();
        });
        emit bar->customContextMenuRequested(bar->tabRect(index).center());
        EXPECT_TRUE(chosen) << "the tab's menu shows " << shown.join(u", ").toStdString();
    };
    const QString kept = many.at(2);
    ASSERT_NO_FATAL_FAILURE(chooseInTabMenu(kept, Texts::textCloseOtherTabs()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return tabs()->pageKeys() == QStringList{kept}; }, 10000))
        << tabs()->pageKeys().join(u',').toStdString();
    EXPECT_EQ(tabs()->count(), 2) << "the project list's tab and the one kept";
    ASSERT_NO_FATAL_FAILURE(chooseInTabMenu(kept, Texts::textCloseAllTabs()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return tabs()->pageKeys().isEmpty(); }, 10000))
        << tabs()->pageKeys().join(u',').toStdString();
    EXPECT_EQ(tabs()->count(), 1);
}

// A click on a selected project selects it and no more: the name is
// renamed on F2, and keys typed after a second click reach no name editor.
TEST_F(FrontKeysLaunchTest, AClickOnASelectedProjectStartsNoRename) {
    ASSERT_TRUE(waitUntilTheRunQueueRests());
    const QString id = addTranscribedProject(QStringLiteral("click twice"));
    QTableView* list = session().projectArea()->listView()->table();
    auto* listModel = qobject_cast<ProjectListModel*>(list->model());
    ASSERT_TRUE(QTest::qWaitFor([&] { return listModel->rowOf(id) >= 0; }, 5000));
    bringTheMainWindowForward();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&session().mainWindow(), kWindowWaitMs));
    tabs()->setCurrentIndex(0);
    const QModelIndex nameCell = listModel->index(listModel->rowOf(id), ProjectListModel::name);
    list->scrollTo(nameCell);
    const QPoint at = list->visualRect(nameCell).center();
    // A click as a person clicks, through the X server.
    const auto click = [&] {
        const QPoint global = list->viewport()->mapToGlobal(at);
        QProcess run;
        run.start(QStringLiteral("xdotool"),
                  {QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
                   QStringLiteral("click"), QStringLiteral("1")});
        ASSERT_TRUE(run.waitForStarted(5000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return run.state() == QProcess::NotRunning; }, 30000));
        QTest::qWait(100);
    };
    // A name editor open in the list's cells.
    const auto editing = [&] {
        for (auto* field : list->viewport()->findChildren<QLineEdit*>())
            if (field->isVisible())
                return true;
        return false;
    };
    ASSERT_NO_FATAL_FAILURE(click());
    ASSERT_TRUE(QTest::qWaitFor([&] { return session().shell().global().selection == QSet<QString>{id}; }, 5000));
    // The second click a while later, as a person clicks again: no double click.
    QTest::qWait(QApplication::doubleClickInterval() + 200);
    ASSERT_NO_FATAL_FAILURE(click());
    QTest::qWait(QApplication::doubleClickInterval() + 200);
    EXPECT_FALSE(editing()) << "the click began a rename";
    EXPECT_FALSE(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    EXPECT_EQ(ObjectStore::object<RProject>(id)->fileName, QStringLiteral("click twice.m4a"));
    // F2 still renames.
    list->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(list, Qt::Key_F2);
    EXPECT_TRUE(QTest::qWaitFor(editing, 5000)) << "F2 opened no name editor";
}

} // namespace
