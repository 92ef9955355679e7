// SPDX-License-Identifier: GPL-3.0-or-later
// Every window the program's window opener knows, opened through the
// launch's own opener one after the other, as a screen reader meets it: a
// frame or dialog named by its title, every visible control in the tree with
// a name that says what it does. The windows are listed from the opener's
// own list, so a window added to it later is walked without editing this
// file.
#include "Quillon_Dirivarar/app/AccessibleAudit.h"
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppDesktop.h"
#include "app/AppEditorWin.h"
#include "app/AppLiveEditor.h"
#include "app/AppPrefs.h"
#include "app/AppQuickCut.h"
#include "app/AppSession.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/bars/BottomBarModel.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "models/EngineSelection.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "prefs/PrefPanes.h"
#include "quickcut/QuickCutViewModel.h"
#include "quickcutwin/views/QuickCutWin.h"
#include "recording/RecordViewModel.h"
#include "recording/views/StreamProjectEditorWin.h"
#include "recording/views/TinyWinRowView.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "shell/views/MainBottomStateView.h"
#include "shell/ShellState.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MWinKit.h"
#include "shell/views/MainWin.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "watch/views/PopupMonitorConfView.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMetaEnum>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

class EveryWindowLaunchTest : public AppSessionTest {
protected:
    void closeOthers() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != &session().mainWindow() && widget->isVisible() && !qobject_cast<QMenu*>(widget))
                widget->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A new live project, made as the person's entry makes it (the shell opens
    // its editor in a later turn, as a tab); none when it did not come.
    static RProject newLiveProject() {
        const qsizetype before = ObjectStore::count<RProject>();
        session().shell().setProjectOptionsSidebarShow(false);
        session().shell().createNamedLiveProject();
        RProject live;
        if (!QTest::qWaitFor([&] { return ObjectStore::count<RProject>() > before; }, 30000))
            return live;
        for (const RProject& p : ObjectStore::objects<RProject>())
            if (p.fileKind == ProjectFileKind::stream && p.state != ProjectState::deleted)
                live = p;
        return live;
    }
};

TEST_F(EveryWindowLaunchTest, EveryWindowTheOpenerKnowsIsANamedFrameWithEveryControlNamed) {
    MWinKit& windows = session().desktop().windows();
    const QMetaEnum all = QMetaEnum::fromType<MWinKit::Window>();
    ASSERT_GT(all.keyCount(), 0);
    AccessibleAudit audit;
    // An alert a window opens on its way (a refusal, a question) is read too.
    ModalCloser closer(false);
    closer.setInspector([&audit](QWidget* window) { audit.audit(window); });
    int opened = 0;
    int declined = 0;
    for (int i = 0; i < all.keyCount(); ++i) {
        const auto window = MWinKit::Window(all.value(i));
        SCOPED_TRACE(all.key(i));
        // Every window of the list is made by some area of the launch.
        EXPECT_TRUE(windows.knows(window));
        if (!windows.knows(window))
            continue;
        const qsizetype toldBefore = closer.seen().size();
        QPointer<QWidget> shown = windows.open(window);
        QApplication::processEvents();
        // A window that cannot open now (the chat without a connection, say)
        // says why in an alert, read above.
        if (!shown) {
            EXPECT_GT(closer.seen().size(), toldBefore) << "the opener made no window and said nothing";
            ++declined;
            continue;
        }
        // A window shown as a tab of the main window is read there.
        QWidget* top = shown->window();
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown && top->isVisible(); }, 10000));
        QApplication::processEvents();
        audit.audit(top);
        audit.auditOpenWindows();
        ++opened;
        closeOthers();
        if (top == &session().mainWindow())
            if (MainWin* main = qobject_cast<MainWin*>(top); main && shown)
                shown->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(opened + declined, all.keyCount());
    EXPECT_LE(declined, 2) << "most windows open in a fresh home";
    audit.expectEveryControlNamed(opened / 2);
}

// The options column of a project on whisper.cpp, and its editor's sheet of
// shortcut keys (a popup of texts, which takes no keyboard focus), as a
// screen reader meets them: the Engine and Model buttons said by their rows'
// labels, not by the choice they show; the voice detection button by what it
// does, not by its letter; the sheet a window of the application's tree, each
// of its lines there with its keys and what they do, in the language.
TEST_F(EveryWindowLaunchTest, TheOptionsColumnAndTheShortcutSheetAreReadByWhatTheyDo) {
    MainWin& main = session().mainWindow();
    const QString id = addTranscribedProject(QStringLiteral("Tastenblatt l'été"));
    EngineSelection::writeProject(id, [](RProject& p) { p.engine = TranscribeEngine::localWhisper; });
    session().shell().setProjectOptionsSidebarShow(true);
    session().shell().setSelection({id});
    // The column's choices, once it shows them.
    const auto shownMenuButtons = [&] {
        QStringList labels;
        for (QToolButton* button : main.findChildren<QToolButton*>())
            if (button->isVisible() && button->menu() && button->popupMode() == QToolButton::InstantPopup)
                labels << button->accessibleName();
        return labels;
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QApplication::processEvents();
            return shownMenuButtons().contains(MText::sysEngine()) && shownMenuButtons().contains(Texts::textModel());
        },
        15000))
        << shownMenuButtons().join(u'|').toStdString();
    AccessibleAudit audit;
    audit.audit(&main);

    const auto project = ObjectStore::object<RProject>(id);
    const auto task = ObjectStore::object<RTask>(id + QStringLiteral("-task"));
    ASSERT_TRUE(project && task);
    session().editors().open(*project, *task, false, std::nullopt);
    ProjectEditorWin* editor = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (editor = qobject_cast<ProjectEditorWin*>(main.tabHost()->page(id))) != nullptr; }, 30000));
    QToolButton* keys = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            keys = editor->findChild<QToolButton*>(QStringLiteral("shortcutHelp"));
            return keys && keys->isVisible();
        },
        15000));
    keys->click();
    QWidget* sheet = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            sheet = QApplication::activePopupWidget();
            return sheet && sheet->isVisible();
        },
        10000));
    audit.auditOpenWindows();
    const QStringList texts = audit.textsIn(sheet);
    const std::optional<RTemplate> first = editor->session().taskEditor()->firstMenuTemplate();
    const QList<ShortcutHelp::Line> lines = ShortcutHelp::lines(first ? first->menuTitle() : QString());
    ASSERT_GE(lines.size(), 27);
    for (const ShortcutHelp::Line& line : lines) {
        EXPECT_TRUE(texts.contains(line.keys)) << line.keys.toStdString();
        EXPECT_TRUE(texts.contains(line.description)) << line.description.toStdString();
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(sheet)->text(QAccessible::Name), Texts::textShortcuts());
    sheet->close();
    main.tabHost()->closePage(id);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    audit.expectEveryControlNamed(2);
}

// The floating caption panel of a live project: a window named in the
// language (the mode's name and the project's), each caption a line of its
// list read by its words.
TEST_F(EveryWindowLaunchTest, TheFloatingCaptionPanelIsANamedWindowWhoseCaptionsAreRead) {
    const RProject live = newLiveProject();
    ASSERT_FALSE(live.projectId.isEmpty());
    // The shell opens it in a later turn, as a tab; it is opened anew here as a window.
    const auto shellsOwn = [&]() -> StreamProjectEditorWin* {
        for (StreamProjectEditorWin* win : session().liveEditor().windows())
            if (win->projectId() == live.projectId)
                return win;
        return nullptr;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return shellsOwn() != nullptr; }, 30000));
    {
        QPointer<StreamProjectEditorWin> guard(shellsOwn());
        guard->performClose();
        ASSERT_TRUE(QTest::qWaitFor([&] { return guard.isNull(); }, 30000));
    }
    const std::optional<QString> taskId = live.latestTask.key<RTask>();
    ASSERT_TRUE(taskId);
    const QStringList captions{QStringLiteral("Guten Morgen, Zoë."), QStringLiteral("L'été arrive bientôt."),
                               QStringLiteral("会議を始めます。")};
    const QList<RSubtitle> last =
        ObjectStore::objects<RSubtitle>(Query().orderBy(QStringLiteral("id"), Query::Order::descending).limit(1));
    const qint64 firstId = (last.isEmpty() ? 0 : last.first().id) + 1;
    ObjectStore::write([&](WriteTxn& t) {
        for (int i = 0; i < int(captions.size()); ++i) {
            RSubtitle row;
            row.id = firstId + i;
            row.taskId = *taskId;
            row.projectId = live.projectId;
            row.oid = i;
            row.t0 = i * 1000;
            row.t1 = i * 1000 + 900;
            row.text = captions.at(i);
            t.put(row);
        }
    });
    StreamProjectEditorWin* win = session().liveEditor().open(live);
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return win->taskEditor() && win->taskEditor()->subtitles().size() == 3; }, 15000));
    QAction* tiny = win->toolbar()->findChild<QAction*>(QStringLiteral("streamWinTinyWin"));
    ASSERT_NE(tiny, nullptr);
    tiny->trigger();
    const auto shownRows = [&] {
        QList<TinyWinRowView*> rows;
        for (TinyWinRowView* row : win->findChildren<TinyWinRowView*>())
            if (row->isVisible())
                rows << row;
        return rows;
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return win->isVisible() && win->isFloatingPanel() && shownRows().size() == captions.size(); }, 15000))
        << win->isVisible() << win->isFloatingPanel() << " rows " << shownRows().size() << " of "
        << win->findChildren<TinyWinRowView*>().size() << " session rows "
        << win->recordViewModel().tinyViewSessionRows.size();
    AccessibleAudit audit;
    audit.audit(win);
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(win);
    EXPECT_EQ(panel->role(), QAccessible::Window);
    EXPECT_TRUE(panel->text(QAccessible::Name).startsWith(Texts::textFloatWindow()))
        << panel->text(QAccessible::Name).toStdString();
    QStringList said;
    for (TinyWinRowView* row : shownRows()) {
        QAccessibleInterface* line = QAccessible::queryAccessibleInterface(row);
        EXPECT_EQ(line->role(), QAccessible::ListItem);
        said << line->text(QAccessible::Name);
    }
    said.sort();
    QStringList expected = captions;
    expected.sort();
    EXPECT_EQ(said, expected);
    audit.expectEveryControlNamed(1);
    win->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}


// The places a person meets in the first hour that the opener's windows do
// not show, as a screen reader meets them, in the language: every pane of the
// preferences (the translation services' numbers of requests among them), a
// live editor recording from a microphone (its Source and Device buttons say
// the choice they show, or that none is set), the folder monitor's panel
// with each of its tabs (the log among them), and two QuickCut tabs over two
// media files with their chunks (each tab its file, each chunk's box its
// chunk). No name is a number alone or markup, no two controls of a window
// share one.
TEST_F(EveryWindowLaunchTest, ThePlacesOfTheFirstHourSayWhatEachControlIsAndHolds) {
    MainWin& main = session().mainWindow();
    AccessibleAudit audit;
    ModalCloser closer(false);
    closer.setInspector([&audit](QWidget* window) { audit.audit(window); });

    for (const PrefPane& pane : session().desktop().prefs().panes().panes()) {
        SCOPED_TRACE(pane.id.toStdString());
        session().desktop().prefs().open(pane.id);
        QApplication::processEvents();
        ASSERT_NE(main.tabHost()->page(QStringLiteral("preferences")), nullptr);
        audit.audit(&main);
    }
    main.tabHost()->closePage(QStringLiteral("preferences"));
    main.tabHost()->setCurrentIndex(0);

    // The folder monitor's panel, each tab read.
    main.bottomBar()->folderButton()->click();
    QApplication::processEvents();
    auto* monitor = main.findChild<PopupMonitorConfView*>();
    ASSERT_NE(monitor, nullptr);
    ASSERT_TRUE(monitor->isVisibleTo(&main));
    audit.audit(&main);
    monitor->closeButton()->click();

    // A live editor recording from a microphone.
    const RProject live = newLiveProject();
    ASSERT_FALSE(live.projectId.isEmpty());
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(live.projectId, [](RProject& p) { p.recordSource = RecordSource::mic; });
    });
    StreamProjectEditorWin* editor = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (StreamProjectEditorWin* win : session().liveEditor().windows())
                if (win->projectId() == live.projectId)
                    editor = win;
            return editor && editor->isVisible();
        },
        30000));
    QToolButton* device = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QApplication::processEvents();
            device = editor->findChild<QToolButton*>(QStringLiteral("streamRecordMicMenu"));
            return device && device->isVisible();
        },
        15000));
    audit.audit(editor->window());
    {
        QPointer<StreamProjectEditorWin> guard(editor);
        guard->performClose();
        ASSERT_TRUE(QTest::qWaitFor([&] { return guard.isNull() || !guard->isVisible(); }, 30000));
    }

    // Two QuickCut tabs, each over its own media, cut into chunks.
    QTemporaryDir cache;
    SettingsStore::write(SettingsKey::quickcut_cache_folder, std::optional<QUrl>(QUrl::fromLocalFile(cache.path())));
    SettingsStore::write(SettingsKey::quickcut_welcome_page, false);
    QuickCutWin::Dialogs dialogs = QuickCutWin::Dialogs::standard();
    QStringList chosen;
    dialogs.chooseMedia = [&chosen](QWidget*) { return chosen; };
    dialogs.reveal = [](const QString&) {};
    dialogs.showFolder = [](const QString&) {};
    session().quickCut().setDialogs(dialogs);
    for (const QString& name : {QStringLiteral("Interview Zoë.wav"), QStringLiteral("l'été au lac.wav")}) {
        chosen = {makeTone(name)};
        session().quickCut().openFromToolbar();
        auto* cut = qobject_cast<QuickCutWin*>(main.tabHost()->currentWidget());
        ASSERT_NE(cut, nullptr) << name.toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return cut->session().wavState() == CutMediaWavState::wavDone; }, 30000));
        cut->session().editor().addCutPoint(1);
        ASSERT_GE(cut->session().chunks().size(), 2);
    }
    QApplication::processEvents();
    audit.audit(&main);
    for (const QString& key : main.tabHost()->pageKeys())
        if (key.startsWith(QLatin1String("quickcut-")))
            main.tabHost()->closePage(key);
    SettingsStore::write(SettingsKey::quickcut_welcome_page, true);
    session().quickCut().setDialogs(QuickCutWin::Dialogs::standard());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    audit.expectEveryControlNamed(1);
}

} // namespace
