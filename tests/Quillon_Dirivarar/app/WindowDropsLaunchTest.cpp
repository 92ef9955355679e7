// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows beside the main one (the floating preview, the Tune
// window, the Video Export window, the dictionary) take a media file dropped
// on them, or pasted with Ctrl+V, as the main window does: it becomes a
// project in the list, which comes forward. The main window's Edit › Paste is
// enabled wherever its Ctrl+V adds files.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"
#include "Quillon_Dirivarar/media/MediaFixtures.h"

#include "app/AppEditorWin.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "editor/TaskEditorViewModel.h"
#include "editor/views/SubtitleTableView.h"
#include "editor/windows/EditorWindowsOpener.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "platform/objectstore/ObjectStore.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"
#include "texts/Texts.h"
#include "support/WindowWait.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <functional>

namespace {

ProjectEditorWin* dropsEditorWin() {
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* win = qobject_cast<ProjectEditorWin*>(widget); win && win->session().taskEditor())
            return win;
    return nullptr;
}

std::optional<RProject> dropsProjectOf(const QString& name) {
    return ObjectStore::first<RProject>(Query().where(QStringLiteral("fileName"), name));
}

// The windows of the program other than the main one, as a person sees them.
QList<QWidget*> dropsOtherWindows(const QWidget* main) {
    QList<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        // The first start's welcome window is closed as it comes (it asks for a model first).
        if (widget->isVisible() && widget != main && !qobject_cast<QMenu*>(widget) && !qobject_cast<QDialog*>(widget) &&
            !widget->inherits("WelcomeWin") && (widget->windowType() == Qt::Window || widget->windowType() == Qt::Tool))
            found << widget;
    return found;
}

// A drop at a point of the window, handed as the window system's drop is:
// to the widget under it that takes drops, or its nearest parent that does.
bool dropsDropOn(QWidget* window, const QPoint& at, const QList<QUrl>& urls) {
    QWidget* target = window->childAt(at);
    if (!target)
        target = window;
    while (target && !target->acceptDrops() && !target->isWindow())
        target = target->parentWidget();
    if (!target || !target->acceptDrops())
        return false;
    const QPoint local = target->mapFrom(window, at);
    QMimeData mime;
    mime.setUrls(urls);
    QDragEnterEvent enter(local, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(local, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(local), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

// A point of the window over none of its text fields (which take a drop of
// text themselves): its top left corner's neighbourhood, else its centre.
QPoint dropsQuietPoint(QWidget* window) {
    for (const QPoint& at : {QPoint(4, 4), window->rect().center(), QPoint(window->width() - 5, window->height() - 5)})
        if (QWidget* under = window->childAt(at); !under || !under->inherits("QLineEdit"))
            return at;
    return QPoint(4, 4);
}

class WindowDropsLaunchTest : public WindowManagerSessionTest {
protected:
    // Opens the editor of a video project, and from it the windows it opens.
    TaskEditorViewModel& openEditorWithVideo() {
        static MediaFixtures media;
        const QString id = addTranscribedProject(QStringLiteral("drops"));
        const QString video = media.videoWithTwoAudioStreams(QStringLiteral("drops.mp4"));
        ObjectStore::write([&](WriteTxn& txn) {
            txn.modify<RProject>(id, [&](RProject& p) {
                p.fileName = QStringLiteral("drops.mp4");
                p.fileUrl = QUrl::fromLocalFile(video).toString();
            });
        });
        const auto project = ObjectStore::object<RProject>(id);
        const auto task = ObjectStore::object<RTask>(id + QStringLiteral("-task"));
        EXPECT_TRUE(project && task);
        session().editors().open(*project, *task, false, std::nullopt);
        EXPECT_TRUE(QTest::qWaitFor([] { return dropsEditorWin() != nullptr; }, 30000));
        return *dropsEditorWin()->session().taskEditor();
    }
};

TEST_F(WindowDropsLaunchTest, EveryWindowTakesADroppedOrPastedMediaFileAsTheMainWindowDoes) {
    // The first start's welcome window goes, as a person closes it.
    bringTheMainWindowForward();
    TaskEditorViewModel& editor = openEditorWithVideo();
    editor.isVideo = true;
    ProjectEditorWin* editorWin = dropsEditorWin();

    // Each window as a person opens it: the editor's entries and the View menu.
    QAction* floating = nullptr;
    for (QAction* action : editorWin->toolbar()->actions())
        if (action->objectName() == QLatin1String("editorFloatPreview"))
            floating = action;
    ASSERT_NE(floating, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return floating->isEnabled(); }, 30000))
        << "waited for the floating preview's entry to be enabled: " << floating->toolTip().toStdString();
    floating->trigger();
    EditorWindowsOpener::openTuneWindow(editor, editor.sortedRows().mid(0, 1));
    editor.services().neighbours.openVideoExport(editor, false);
    QAction* dictionary = session().mainWindow().findChild<QAction*>(QStringLiteral("viewDictionary"));
    ASSERT_NE(dictionary, nullptr);
    dictionary->trigger();
    const QStringList expected{"FloatingPreviewWin", "TuneWin", "BurnWin", "DictConfWin"};
    QStringList open;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            open.clear();
            for (QWidget* window : dropsOtherWindows(&session().mainWindow()))
                open << QString::fromLatin1(window->metaObject()->className());
            return std::all_of(expected.begin(), expected.end(), [&](const QString& c) { return open.contains(c); });
        },
        30000))
        << "waited for the four windows; open: " << open.join(u' ').toStdString();

    int n = 0;
    for (QWidget* window : dropsOtherWindows(&session().mainWindow())) {
        const QString kind = QString::fromLatin1(window->metaObject()->className());
        SCOPED_TRACE(kind.toStdString());
        // Dropped.
        const QString dropped = QStringLiteral("dropped on %1 %2.wav").arg(kind).arg(++n);
        // The editor in front, so that the list coming forward shows.
        if (EditorTabHost* host = session().mainWindow().tabHost(); host->indexOf(editorWin) >= 0)
            host->setCurrentWidget(editorWin);
        ASSERT_TRUE(dropsDropOn(window, dropsQuietPoint(window), {QUrl::fromLocalFile(makeTone(dropped))}))
            << "the drop is taken";
        EXPECT_TRUE(QTest::qWaitFor([&] { return dropsProjectOf(dropped).has_value(); }, 15000)) << "a project of it";
        EXPECT_TRUE(QTest::qWaitFor([] { return session().mainWindow().projectListInFront(); }, 5000))
            << "the list comes forward";
        // Pasted, with the keyboard in the window but in no text field (a
        // field keeps its own paste).
        const QString pasted = QStringLiteral("pasted in %1 %2.wav").arg(kind).arg(n);
        QApplication::clipboard()->setText(makeTone(pasted));
        // The first start's welcome window may come up late and take the
        // keyboard; a person closes it.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (QWidget* other : QApplication::topLevelWidgets())
                    if (other != window && other->isVisible() && other->inherits("WelcomeWin"))
                        other->close();
                if (QApplication::activeWindow() != window) {
                    window->raise();
                    window->activateWindow();
                }
                return QApplication::activeWindow() == window;
            },
            15000))
            << "waited for the window to be active; active: "
            << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "none");
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
        QWidget* keys = window;
        QTest::keyClick(keys, Qt::Key_V, Qt::ControlModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return dropsProjectOf(pasted).has_value(); }, 15000))
            << "Ctrl+V made a project of the file";
    }
}

// Where Ctrl+V adds the clipboard's files (the project list in front,
// whichever of its parts has the keyboard), Edit › Paste does too.
TEST_F(WindowDropsLaunchTest, EditPasteIsEnabledWhereCtrlVAddsFiles) {
    MainWin& window = session().mainWindow();
    bringTheMainWindowForward();
    window.showProjectList();
    QAction* paste = window.findChild<QAction*>(QStringLiteral("editPaste"));
    ASSERT_NE(paste, nullptr);
    // The toolbar has the keyboard: no text field, no list.
    QWidget* bar = window.mainToolbar();
    bar->setFocusPolicy(Qt::StrongFocus);
    bar->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == bar; }, 5000));
    const QString name = QStringLiteral("menu paste.wav");
    QApplication::clipboard()->setText(makeTone(name));
    window.updateEditActions();
    EXPECT_TRUE(paste->isEnabled()) << paste->toolTip().toStdString();
    paste->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return dropsProjectOf(name).has_value(); }, 15000));
}

// The template and script editors' pages, which have no Ctrl+V of their
// own outside their text: Ctrl+V there with the keyboard on the help column
// (or the page itself) makes a project of a pasted file, as the list does,
// and Edit › Paste is enabled for it; the code keeps its own paste.
TEST_F(WindowDropsLaunchTest, CtrlVOnTheTemplateAndScriptEditorsHelpPastesFilesForTheList) {
    MainWin& window = session().mainWindow();
    bringTheMainWindowForward();
    TaskEditorViewModel& editor = openEditorWithVideo();
    QAction* paste = window.findChild<QAction*>(QStringLiteral("editPaste"));
    ASSERT_NE(paste, nullptr);
    const struct {
        const char* kind;
        std::function<void()> open;
        const char* pageClass;
        const char* helpClass;
    } pages[] = {
        {"templates", [&] { session().editors().openTemplateEditor(editor); }, "TemplateConfWin", "TemplateTipsView"},
        {"scripts", [&] { session().editors().openScriptEditor(editor); }, "BatchJsConfWin", nullptr},
    };
    for (const auto& place : pages) {
        SCOPED_TRACE(place.kind);
        place.open();
        QWidget* page = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                page = window.tabHost()->currentWidget();
                return page && page->inherits(place.pageClass);
            },
            15000));
        QWidget* help = place.helpClass ? nullptr : page;
        for (QWidget* child : page->findChildren<QWidget*>())
            if (place.helpClass && child->inherits(place.helpClass))
                help = child;
        ASSERT_NE(help, nullptr);
        bringTheMainWindowForward();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kWindowWaitMs));
        help->setFocusPolicy(Qt::StrongFocus);
        help->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == help; }, 5000));
        const QString name = QStringLiteral("pasted on the %1 page.wav").arg(QLatin1String(place.kind));
        QApplication::clipboard()->setText(makeTone(name));
        window.updateEditActions();
        EXPECT_TRUE(paste->isEnabled()) << paste->toolTip().toStdString();
        QTest::keyClick(help, Qt::Key_V, Qt::ControlModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return dropsProjectOf(name).has_value(); }, 15000))
            << "Ctrl+V made a project of the file";
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.projectListInFront(); }, 5000)) << "the list comes forward";
    }
}

// Edit › Paste is enabled only where Ctrl+V acts on what the clipboard
// holds: plain words (no file, no address, no SRT) leave it disabled over the
// project list, its toolbar, a transcript table and the rest of an editor,
// and Ctrl+V there adds nothing either.
TEST_F(WindowDropsLaunchTest, EditPasteIsDisabledWherePlainWordsAreNoPaste) {
    MainWin& window = session().mainWindow();
    bringTheMainWindowForward();
    openEditorWithVideo();
    ProjectEditorWin* editorWin = dropsEditorWin();
    ASSERT_NE(editorWin, nullptr);
    QAction* paste = window.findChild<QAction*>(QStringLiteral("editPaste"));
    ASSERT_NE(paste, nullptr);
    auto* list = window.findChild<QTableView*>(QStringLiteral("ProjectTable"));
    ASSERT_NE(list, nullptr);
    auto* table = editorWin->findChild<SubtitleTableView*>();
    ASSERT_NE(table, nullptr);
    QWidget* editorButton = nullptr;
    for (auto* button : editorWin->findChildren<QToolButton*>())
        if (button->isVisible() && button->focusPolicy() != Qt::NoFocus && !editorButton)
            editorButton = button;
    ASSERT_NE(editorButton, nullptr);
    const struct {
        const char* name;
        bool listInFront;
        QWidget* focus;
    } places[] = {
        {"the project list", true, list},
        {"the main toolbar", true, window.mainToolbar()},
        {"a transcript table", false, table},
        {"a button of an editor", false, editorButton},
    };
    const QString words = QStringLiteral("ein paar Wörter, nothing to add");
    for (const auto& place : places) {
        SCOPED_TRACE(place.name);
        if (place.listInFront)
            window.showProjectList();
        else
            window.tabHost()->setCurrentWidget(editorWin);
        bringTheMainWindowForward();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kWindowWaitMs));
        place.focus->setFocusPolicy(Qt::StrongFocus);
        place.focus->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == place.focus; }, 5000));
        // With a media file's location the paste acts: enabled.
        QApplication::clipboard()->setText(makeTone(QStringLiteral("paste enabled %1.wav").arg(place.name)));
        window.updateEditActions();
        EXPECT_TRUE(paste->isEnabled()) << "a media file's location";
        // Plain words: nothing to paste.
        QApplication::clipboard()->setText(words);
        window.updateEditActions();
        EXPECT_FALSE(paste->isEnabled()) << "plain words";
        EXPECT_EQ(paste->toolTip(), Texts::textNotPossibleWhereTheKeyboardFocusIsNow());
        // The stored projects and rows, as Ctrl+V would change them.
        const auto stored = [] {
            QStringList lines{QString::number(ObjectStore::count<RProject>())};
            for (const RSubtitle& row : ObjectStore::objects<RSubtitle>(Query().orderBy(QStringLiteral("id"))))
                lines << QStringLiteral("%1 %2").arg(row.id).arg(row.text);
            return lines;
        };
        const QStringList before = stored();
        QTest::keyClick(place.focus, Qt::Key_V, Qt::ControlModifier);
        QTest::qWait(200);
        EXPECT_EQ(stored(), before);
    }
}

} // namespace
