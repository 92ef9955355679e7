// SPDX-License-Identifier: GPL-3.0-or-later
// The live project editor as the launch wires it, offscreen: the Live button
// opens it as a tab with its sidebar, its toolbar switches the tiny panel,
// the tab group and stay-on-top, the keys act by mode, the tiny panel's frame
// comes from the project, the mini mode folds it away, and closing leaves no
// session holding the window.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"
#include "support/FileDialogAnswer.h"

#include "app/AppLiveEditor.h"
#include "app/AppRecording.h"
#include "data/EnumDisplayTexts.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "editor/TaskEditorViewModel.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "recording/RecordSessionRegistry.h"
#include "recording/RecordViewModel.h"
#include "recording/views/EditorToolbarStreamStateView.h"
#include "recording/views/MiniStatusItem.h"
#include "recording/views/StreamControlHost.h"
#include "recording/views/StreamControlServices.h"
#include "recording/views/StreamProjectEditorView.h"
#include "recording/views/StreamProjectEditorWin.h"
#include "recording/views/StreamStartStopButtonView.h"
#include "recording/views/StreamTinyView.h"
#include "recording/views/TinyWinRowView.h"
#include "settings/SettingsKeys_Download.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Live.h"
#include "shell/ShellState.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"
#include "shell/views/MediaOpenDialog.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace {

QList<RProject> liveProjects() {
    QList<RProject> out;
    for (const RProject& p : ObjectStore::objects<RProject>())
        if (p.fileKind == ProjectFileKind::stream && p.state != ProjectState::deleted)
            out.append(p);
    return out;
}

class LiveEditorTest : public AppSessionTest {
protected:
    void SetUp() override {
        SettingsStore::write(SettingsKey::stream_win_stay_top, false);
        SettingsStore::write(SettingsKey::stream_project_hidesidebar, false);
        SettingsStore::write(SettingsKey::tiny_win_transparent_alpha, 0.95);
        // The first run's welcome window (the launch is settled with it
        // shown) would take the keyboard focus.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == QStringLiteral("WelcomeWin"))
                window->close();
    }
    void TearDown() override {
        for (StreamProjectEditorWin* win : session().liveEditor().windows())
            win->performClose();
        QTest::qWait(20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    EditorTabHost* host() { return session().mainWindow().tabHost(); }

    // A live project with its live task, made as the shell makes one.
    RProject newLiveProject(const std::function<void(RProject&)>& adjust = {}) {
        const qsizetype before = liveProjects().size();
        session().shell().setProjectOptionsSidebarShow(false);
        session().shell().createNamedLiveProject();
        EXPECT_TRUE(QTest::qWaitFor([&] { return liveProjects().size() == before + 1; }, 30000));
        RProject p = liveProjects().last();
        // The shell opens it in a later turn; each test opens it its own way.
        EXPECT_TRUE(QTest::qWaitFor([&] { return windowOf(p.projectId) != nullptr; }, 30000));
        if (StreamProjectEditorWin* shellsOwn = windowOf(p.projectId)) {
            QPointer<StreamProjectEditorWin> guard(shellsOwn);
            shellsOwn->performClose();
            EXPECT_TRUE(QTest::qWaitFor([&] { return guard.isNull(); }, 30000));
        }
        if (adjust) {
            ObjectStore::write([&](WriteTxn& t) { t.modify<RProject>(p.projectId, adjust); });
            p = *ObjectStore::object<RProject>(p.projectId);
        }
        return p;
    }

    StreamProjectEditorWin* windowOf(const QString& projectId) {
        for (StreamProjectEditorWin* win : session().liveEditor().windows())
            if (win->projectId() == projectId)
                return win;
        return nullptr;
    }

    static QAction* item(StreamProjectEditorWin* win, const QString& id) {
        return win->toolbar()->findChild<QAction*>(id);
    }

    // The keyboard focus on a widget of the window, as a click would put it.
    static void focusIn(QWidget* widget) {
        QApplication::setActiveWindow(widget->window());
        widget->setFocusPolicy(Qt::StrongFocus);
        widget->setFocus();
        settle();
    }

    static void settle() {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(5);
        }
    }
};

TEST_F(LiveEditorTest, TheLiveButtonOpensTheLiveEditorWithItsSidebar) {
    QToolBar* bar = session().mainWindow().findChild<QToolBar*>(QStringLiteral("mainToolbar"));
    ASSERT_NE(bar, nullptr);
    QAction* live = bar->findChild<QAction*>(QStringLiteral("recordApp"));
    ASSERT_NE(live, nullptr);
    ASSERT_TRUE(live->isEnabled());
    const qsizetype before = liveProjects().size();
    session().shell().setProjectOptionsSidebarShow(false);
    live->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return liveProjects().size() == before + 1; }, 30000));
    const RProject project = liveProjects().last();
    StreamProjectEditorWin* win = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (win = windowOf(project.projectId)) != nullptr; }, 30000));
    EXPECT_EQ(host()->page(project.projectId), win);
    EXPECT_EQ(host()->currentWidget(), win);
    EXPECT_TRUE(win->editorView()->sidebar()->isVisible());
    EXPECT_EQ(win->toolbar()->objectName(), StreamProjectEditorWin::kToolbarId);
    QStringList ids;
    for (QAction* action : win->toolbar()->actions())
        if (!action->objectName().isEmpty())
            ids << action->objectName();
    EXPECT_EQ(ids,
              QStringList({"streamWinStayOnTop", "streamExitGroupWin", "streamWinTinyWin", "streamWinToggleSlideBar"}));
    EXPECT_EQ(item(win, "streamWinToggleSlideBar")->toolTip(),
              Texts::textShowHideStreamOptionSidebar() + " " + MText::sysShortCut() + " '" +
                  QKeySequence(Qt::Key_Escape).toString(QKeySequence::NativeText) + "'");

    // The same project again: the open tab comes forward, no second window.
    session().liveEditor().open(project);
    EXPECT_EQ(session().liveEditor().windows().size(), 1);
}

TEST_F(LiveEditorTest, TheSidebarPanelFollowsTheInspectorTab) {
    const RProject project = newLiveProject();
    StreamProjectEditorWin* win = session().liveEditor().open(project);
    ASSERT_NE(win, nullptr);
    TaskEditorViewModel& editor = *win->taskEditor();
    struct Case {
        InspectorViewObject tab;
        bool panel;
    };
    // The recording files are the launch's too.
    for (const Case& c : {Case{InspectorViewObject::memo, true}, Case{InspectorViewObject::llmRole, true},
                          Case{InspectorViewObject::llmchat, true}, Case{InspectorViewObject::kits, true},
                          Case{InspectorViewObject::base, true}, Case{InspectorViewObject::files, true},
                          Case{InspectorViewObject::chapters, false}, Case{InspectorViewObject::quickEditor, false},
                          Case{InspectorViewObject::subtitleStyle, false}, Case{InspectorViewObject::export_, false}}) {
        editor.inspectorView = c.tab;
        emit editor.changed();
        settle();
        EXPECT_EQ(win->editorView()->shownTab(), c.tab);
        EXPECT_EQ(win->editorView()->sidebarPanel() != nullptr, c.panel) << int(c.tab);
    }
    EXPECT_EQ(win->editorView()->sidebarPanel(), nullptr);
    editor.inspectorView = InspectorViewObject::memo;
    emit editor.changed();
    settle();
    ASSERT_NE(win->editorView()->sidebarPanel(), nullptr);
    EXPECT_EQ(win->editorView()->sidebarPanel()->objectName(), QStringLiteral("memoPanel"));
}

// The toolbar's start and stop row follows the window's own tabs, whatever
// other panel of the project (the main window's column) links its editor
// model to the session meanwhile and goes again: on the Files tab it shows,
// back on the panel's tab only the panel's own row is left.
TEST_F(LiveEditorTest, TheToolbarsRowFollowsTheWindowsOwnTabs) {
    const RProject project = newLiveProject();
    StreamProjectEditorWin* win = session().liveEditor().open(project);
    ASSERT_NE(win, nullptr);
    auto* item = win->toolbar()->findChild<EditorToolbarStreamStateView*>(QStringLiteral("streamWinStateView"));
    ASSERT_NE(item, nullptr);
    TaskEditorViewModel& editor = *win->taskEditor();
    const auto visibleRows = [&] {
        int shown = 0;
        for (auto* row : win->findChildren<StreamStartStopButtonView*>())
            shown += row->isVisible() ? 1 : 0;
        return shown;
    };
    for (const InspectorViewObject tab : {InspectorViewObject::files, InspectorViewObject::base}) {
        editor.inspectorView = tab;
        emit editor.changed();
        {
            // The main window's column is built for the project and goes.
            ASSERT_NE(streamControlServices(), nullptr);
            const auto column = StreamControlViewModels::make(*streamControlServices(), project.projectId);
            ASSERT_TRUE(column);
            column->taskEditorViewModel()->inspectorView = InspectorViewObject::memo;
            emit win->recordViewModel().changed();
            settle();
        }
        emit win->recordViewModel().changed();
        settle();
        EXPECT_EQ(item->row() != nullptr, tab != InspectorViewObject::base) << int(tab);
        EXPECT_EQ(visibleRows(), 1) << int(tab);
    }
}

TEST_F(LiveEditorTest, TheTinyPanelTakesItsFrameFromTheProjectAndComesBackAsATab) {
    const RProject project = newLiveProject([](RProject& p) {
        p.recordAutoTranslate = true;
        p.tinyRecordShowTranslateOnly = true;
    });
    StreamProjectEditorWin* win = session().liveEditor().open(project);
    ASSERT_NE(win, nullptr);
    // Translate-only captions are cleared at opening.
    EXPECT_FALSE(ObjectStore::object<RProject>(project.projectId)->tinyRecordShowTranslateOnly);

    item(win, "streamWinTinyWin")->trigger();
    settle();
    RecordViewModel& record = win->recordViewModel();
    EXPECT_EQ(record.winMode, RecordWinMode::tiny);
    EXPECT_TRUE(win->isWindow());
    EXPECT_EQ(host()->page(project.projectId), nullptr);
    EXPECT_TRUE(win->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(win->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ((win->windowFlags() & Qt::WindowType_Mask), Qt::Tool);
    EXPECT_EQ(win->size(), QSize(500, 200));
    EXPECT_FALSE(win->toolbar()->isVisible());
    EXPECT_EQ(win->windowTitle(), win->tinyTitle());
    EXPECT_TRUE(win->windowTitle().startsWith(Texts::textFloatWindow()));
    EXPECT_TRUE(win->editorView()->tinyView()->isVisible());

    // Moved and resized: the project keeps the frame.
    win->setGeometry(QRect(120, 140, 620, 160));
    settle();
    const RProject stored = *ObjectStore::object<RProject>(project.projectId);
    EXPECT_EQ(stored.tinyWinWidth, 620.0);
    EXPECT_EQ(stored.tinyWinHeight, 160.0);
    EXPECT_EQ(stored.tinyWinX, 120.0);
    EXPECT_EQ(stored.tinyWinY, 140.0);

    // Back to normal: it was a tab, so it becomes one again.
    record.switchWinMode();
    settle();
    EXPECT_EQ(record.winMode, RecordWinMode::normal);
    EXPECT_EQ(host()->page(project.projectId), win);
    EXPECT_TRUE(win->toolbar()->isVisible());

    // The stored frame, exactly, the next time.
    record.switchWinMode();
    settle();
    EXPECT_EQ(win->geometry(), QRect(120, 140, 620, 160));
}

TEST_F(LiveEditorTest, TheTinyRowsAreSeededWithTheLastThreeRows) {
    const RProject project = newLiveProject();
    const QString taskId = ObjectStore::resolve(project.latestTask)->taskId;
    QList<qint64> ids;
    ObjectStore::write([&](WriteTxn& t) {
        for (int i = 0; i < 5; ++i) {
            RSubtitle row;
            row.id = t.nextKey<RSubtitle>();
            row.oid = i + 1;
            row.projectId = project.projectId;
            row.taskId = taskId;
            row.t0 = i * 1000;
            row.t1 = i * 1000 + 900;
            row.text = QStringLiteral("line %1").arg(i + 1);
            row.streamState = i == 4 ? RealTimeStreamState::streaming : RealTimeStreamState::finish;
            t.add(row);
            ids << row.id;
        }
    });
    AppLiveEditor::OpenRequest request;
    request.tiny = true;
    request.asTab = false;
    StreamProjectEditorWin* win = session().liveEditor().open(project, request);
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !win->recordViewModel().tinyViewSessionRows.isEmpty(); }, 30000));
    QStringList texts;
    for (const RSubtitle& row : win->recordViewModel().tinyViewSessionRows) {
        texts << row.text;
        EXPECT_EQ(row.streamState, RealTimeStreamState::finish);
    }
    EXPECT_EQ(texts, QStringList({"line 3", "line 4", "line 5"}));
    EXPECT_EQ(ObjectStore::object<RSubtitle>(ids.last())->streamState, RealTimeStreamState::finish);
    // The caption view shows them.
    settle();
    auto* captions = qobject_cast<StreamTinyView*>(win->editorView()->tinyView());
    ASSERT_TRUE(captions);
    QStringList shown;
    for (int i = 0; i < captions->rowsColumn()->rowCount(); ++i)
        if (TinyWinRowView* row = captions->rowsColumn()->builtRows().value(captions->rowsColumn()->rowId(i)))
            shown << row->sourceLabel()->text();
    EXPECT_EQ(shown, texts);
}

TEST_F(LiveEditorTest, KeysActByMode) {
    const RProject project = newLiveProject([](RProject& p) { p.recordAutoScroll = true; });
    StreamProjectEditorWin* win = session().liveEditor().open(project);
    ASSERT_NE(win, nullptr);
    focusIn(win->editorView());
    const auto autoScroll = [&] { return ObjectStore::object<RProject>(project.projectId)->recordAutoScroll; };

    EXPECT_TRUE(win->handleKeyDown(Qt::Key_Space, {}));
    EXPECT_FALSE(autoScroll());
    settle();
    EXPECT_FALSE(win->recordViewModel().projectRecordAutoScroll);
    EXPECT_TRUE(win->handleKeyDown(Qt::Key_Space, {}));
    EXPECT_TRUE(autoScroll());
    settle();
    EXPECT_TRUE(win->recordViewModel().projectRecordAutoScroll);

    // Escape in normal mode shows and hides the sidebar.
    EXPECT_TRUE(win->handleKeyDown(Qt::Key_Escape, {}));
    settle();
    EXPECT_TRUE(SettingsStore::read(SettingsKey::stream_project_hidesidebar));
    EXPECT_FALSE(win->editorView()->sidebar()->isVisible());
    EXPECT_TRUE(win->handleKeyDown(Qt::Key_Escape, {}));
    settle();
    EXPECT_TRUE(win->editorView()->sidebar()->isVisible());

    // A focused text field takes its keys.
    auto* field = new QLineEdit(win->editorView()->sidebar());
    field->show();
    focusIn(field);
    ASSERT_EQ(QApplication::focusWidget(), field);
    EXPECT_FALSE(win->handleKeyDown(Qt::Key_Space, {}));
    EXPECT_TRUE(autoScroll());
    delete field;

    // In tiny mode: the transparency steps, and every Ctrl+Shift key is taken.
    win->recordViewModel().switchWinMode();
    focusIn(win->editorView());
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    EXPECT_TRUE(win->handleKeyDown(Qt::Key_Plus, ctrlShift));
    settle();
    EXPECT_EQ(SettingsStore::read(SettingsKey::tiny_win_transparent_alpha), 0.98);
    EXPECT_TRUE(win->handleKeyDown(Qt::Key_Equal, ctrlShift));
    EXPECT_TRUE(win->handleKeyDown(Qt::Key_Equal, ctrlShift)); // from 1.0: nothing
    settle();
    EXPECT_EQ(SettingsStore::read(SettingsKey::tiny_win_transparent_alpha), 1.0);
    EXPECT_TRUE(win->handleKeyDown(Qt::Key_Minus, ctrlShift));
    settle();
    EXPECT_EQ(SettingsStore::read(SettingsKey::tiny_win_transparent_alpha), 0.98);
    EXPECT_TRUE(win->handleKeyDown(Qt::Key_K, ctrlShift));
    SettingsStore::write(SettingsKey::tiny_win_transparent_alpha, 0.33);
    EXPECT_TRUE(win->handleKeyDown(Qt::Key_Minus, ctrlShift));
    settle();
    EXPECT_EQ(SettingsStore::read(SettingsKey::tiny_win_transparent_alpha), 0.33);

    // Ctrl+= and Ctrl+- size the captions.
    const qint64 size = SettingsStore::read(SettingsKey::st_font_size_tiny);
    EXPECT_TRUE(win->handleKeyDown(Qt::Key_Equal, Qt::ControlModifier));
    EXPECT_EQ(SettingsStore::read(SettingsKey::st_font_size_tiny), size + 1);
    EXPECT_TRUE(win->handleKeyDown(Qt::Key_Minus, Qt::ControlModifier));
    EXPECT_EQ(SettingsStore::read(SettingsKey::st_font_size_tiny), size);

    // Escape: the panel covers its screen by its own frame (a tool window
    // need not be taken full screen by the window manager), then goes back.
    const QRect frame = win->geometry();
    ASSERT_TRUE(win->screen());
    EXPECT_TRUE(win->handleKeyDown(Qt::Key_Escape, {}));
    settle();
    EXPECT_TRUE(win->coversScreen());
    EXPECT_EQ(win->geometry(), win->screen()->geometry());
    EXPECT_TRUE(win->handleKeyDown(Qt::Key_Escape, {}));
    settle();
    EXPECT_FALSE(win->coversScreen());
    EXPECT_EQ(win->geometry(), frame);
}

TEST_F(LiveEditorTest, TheTabAndStayOnTopButtons) {
    const RProject project = newLiveProject();
    StreamProjectEditorWin* win = session().liveEditor().open(project);
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(win->isMainWindowTab());

    // Stay on top of a tab: out into a window of its own, on top.
    item(win, "streamWinStayOnTop")->trigger();
    settle();
    EXPECT_FALSE(win->isMainWindowTab());
    EXPECT_TRUE(win->isWindow());
    EXPECT_TRUE(SettingsStore::read(SettingsKey::stream_win_stay_top));
    EXPECT_TRUE(win->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(item(win, "streamWinStayOnTop")->isChecked());
    // On a free window it only switches the setting.
    item(win, "streamWinStayOnTop")->trigger();
    settle();
    EXPECT_FALSE(SettingsStore::read(SettingsKey::stream_win_stay_top));
    EXPECT_FALSE(win->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(win->isWindow());

    // Joining the tabs turns stay-on-top off first; the button leaves again.
    SettingsStore::write(SettingsKey::stream_win_stay_top, true);
    item(win, "streamExitGroupWin")->trigger();
    settle();
    EXPECT_FALSE(SettingsStore::read(SettingsKey::stream_win_stay_top));
    EXPECT_EQ(host()->page(project.projectId), win);
    item(win, "streamExitGroupWin")->trigger();
    settle();
    EXPECT_EQ(host()->page(project.projectId), nullptr);
    EXPECT_TRUE(win->isWindow());
    EXPECT_TRUE(win->isVisible());
}

TEST_F(LiveEditorTest, TheMiniModeFoldsThePanelAway) {
    const RProject project = newLiveProject();
    AppLiveEditor::OpenRequest request;
    request.tiny = true;
    request.asTab = false;
    StreamProjectEditorWin* win = session().liveEditor().open(project, request);
    ASSERT_NE(win, nullptr);
    RecordViewModel& record = win->recordViewModel();
    const QRect frame = win->geometry();
    record.setMiniMode(true);
    settle();
    // Offscreen has no tray: the panel is minimised instead.
    EXPECT_TRUE(!win->isVisible() || win->isMinimized());
    record.setMiniMode(false);
    settle();
    EXPECT_TRUE(win->isVisible());
    EXPECT_FALSE(win->isMinimized());
    EXPECT_EQ(win->geometry(), frame);

    // The tray icon's count and menu, as the tray would show them.
    MiniStatusItem tray(record, [] {});
    record.miniMode = true;
    struct Case {
        int unreads;
        QString badge;
    };
    for (const Case& c : {Case{0, ""}, Case{7, " 7"}, Case{100, " 99+"}}) {
        record.setMiniModeUnreads(c.unreads);
        EXPECT_EQ(tray.badgeText(), c.badge) << c.unreads;
    }
    record.miniMode = false;
    EXPECT_EQ(tray.startEntry()->text(), Texts::textStartRecord());
    EXPECT_EQ(tray.stopEntry()->text(), Texts::textStop());
    EXPECT_EQ(tray.closeEntry()->text(), MText::sysClose());
    EXPECT_TRUE(tray.startEntry()->isEnabled());
    EXPECT_FALSE(tray.stopEntry()->isEnabled());
}

TEST_F(LiveEditorTest, ClosingLeavesNoSessionHoldingTheWindow) {
    const RProject project = newLiveProject();
    StreamProjectEditorWin* win = session().liveEditor().open(project);
    ASSERT_NE(win, nullptr);
    const std::shared_ptr<RecordViewModel> record = win->recordSession();
    EXPECT_EQ(record->recordWin(), win);
    EXPECT_EQ(record->taskEditorViewModel, win->taskEditor());
    QPointer<StreamProjectEditorWin> guard(win);
    // A close request is one flip of the mark.
    record->flipWinCloseMark();
    ASSERT_TRUE(QTest::qWaitFor([&] { return guard.isNull(); }, 30000));
    EXPECT_EQ(record->recordWin(), nullptr);
    EXPECT_EQ(record->taskEditorViewModel, nullptr);
    EXPECT_TRUE(record->isResReleased());
    EXPECT_EQ(host()->page(project.projectId), nullptr);
    EXPECT_TRUE(session().liveEditor().windows().isEmpty());

    // Opened again: a new session, and a mark flipped before the window
    // opened is no request to it.
    const auto fresh = session().recording().registry().modelFor(project);
    EXPECT_NE(fresh, record);
    fresh->flipWinCloseMark();
    StreamProjectEditorWin* again = session().liveEditor().open(project);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->recordSession(), fresh);
    settle();
    EXPECT_EQ(windowOf(project.projectId), again);

    // Deleted meanwhile: its window closes.
    QPointer<StreamProjectEditorWin> second(again);
    session().shell().global().deleteProject(*ObjectStore::object<RProject>(project.projectId));
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.isNull(); }, 30000));
}

TEST_F(LiveEditorTest, ALiveProjectWithoutATaskOpensNothing) {
    RProject project = newLiveProject([](RProject& p) { p.latestTask = {}; });
    EXPECT_EQ(session().liveEditor().open(project), nullptr);
    EXPECT_EQ(windowOf(project.projectId), nullptr);
}

TEST_F(LiveEditorTest, AWindowOfTheSidebarsSessionOnlyDropsItsWhisperContext) {
    const RProject project = newLiveProject();
    // The live panel made the session first.
    const auto record = session().recording().registry().modelFor(project);
    StreamProjectEditorWin* win = session().liveEditor().open(project);
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->isFromSidebar());
    EXPECT_EQ(win->recordSession(), record);
    QPointer<StreamProjectEditorWin> guard(win);
    win->performClose();
    ASSERT_TRUE(QTest::qWaitFor([&] { return guard.isNull(); }, 30000));
    EXPECT_FALSE(record->isResReleased());
    EXPECT_EQ(session().recording().registry().modelFor(project), record);
}

} // namespace

namespace {

TEST_F(LiveEditorTest, TheShortcutsAndTheTrayReachTheWindow) {
    // On whisper.cpp without a model (a new one would take an installed system recognizer).
    const RProject project = newLiveProject([](RProject& p) {
        p.engine = TranscribeEngine::localWhisper;
        p.model = {};
    });
    StreamProjectEditorWin* win = session().liveEditor().open(project);
    ASSERT_NE(win, nullptr);
    // The window-mode shortcut switches the first open window.
    session().shell().toggleRecWinModeShortcut();
    settle();
    EXPECT_EQ(win->recordViewModel().winMode, RecordWinMode::tiny);
    session().shell().toggleRecWinModeShortcut();
    settle();
    EXPECT_EQ(win->recordViewModel().winMode, RecordWinMode::normal);
    EXPECT_TRUE(win->isMainWindowTab());

    // The tray's entry: the tiny panel, started; a whisper.cpp project
    // without a model is told to choose one.
    ModalCloser closer(true);
    session().liveEditor().openFromTray(project);
    settle();
    EXPECT_EQ(win->recordViewModel().winMode, RecordWinMode::tiny);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.alertTexts().isEmpty(); }, 30000));
    EXPECT_EQ(closer.alertTexts().first(),
              Texts::textLiveTranscriptionWith1HasNoModelYetChooseOne().arg(
                  label(TranscribeEngine::localWhisper), MText::sysModel(), Texts::textTranscription()));
    EXPECT_FALSE(win->recordViewModel().recording());
}

} // namespace

namespace {

// Live, Download and Search act on the project list; pressed while another tab
// is in front, they bring the list forward with what they made shown.
TEST_F(LiveEditorTest, ToolbarCommandsOfTheProjectListBringItForwardFromAnotherTab) {
    QToolBar* bar = session().mainWindow().findChild<QToolBar*>(QStringLiteral("mainToolbar"));
    ASSERT_NE(bar, nullptr);
    const auto frontTab = [&] {
        const RProject other = newLiveProject();
        session().liveEditor().open(other);
        EXPECT_TRUE(QTest::qWaitFor([&] { return windowOf(other.projectId) != nullptr; }, 30000));
        EXPECT_EQ(host()->currentWidget(), windowOf(other.projectId));
    };

    frontTab();
    session().shell().setProjectOptionsSidebarShow(true);
    const qsizetype before = liveProjects().size();
    bar->findChild<QAction*>(QStringLiteral("recordApp"))->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return liveProjects().size() == before + 1; }, 30000));
    const QString made = liveProjects().last().projectId;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QList<RProject>& picked = session().shell().selectionProjects();
            return picked.size() == 1 && picked.first().projectId == made;
        },
        30000));
    EXPECT_TRUE(host()->currentKey().isEmpty()) << host()->currentKey().toStdString();

    // The bars: shown with the list, not toggled off behind another tab.
    for (const char* id : {"addProjectURL", "searchSt"}) {
        const Setting<bool>& shown =
            QByteArray(id) == "searchSt" ? SettingsKey::search_bar : SettingsKey::plugin_downloader_action_bar_show;
        SettingsStore::write(shown, true);
        frontTab();
        QAction* action = bar->findChild<QAction*>(QString::fromLatin1(id));
        ASSERT_NE(action, nullptr) << id;
        action->trigger();
        EXPECT_TRUE(host()->currentKey().isEmpty()) << id;
        EXPECT_TRUE(SettingsStore::read(shown)) << id;
        // With the list in front the command toggles as before.
        action->trigger();
        EXPECT_FALSE(SettingsStore::read(shown)) << id;
        frontTab();
        action->trigger();
        EXPECT_TRUE(host()->currentKey().isEmpty()) << id;
        EXPECT_TRUE(SettingsStore::read(shown)) << id;
    }

    // Files chosen with Add Media, or handed by a later launch, become projects
    // in the list, which comes forward with them.
    const auto fileProjects = [] {
        qsizetype count = 0;
        for (const RProject& p : ObjectStore::objects<RProject>())
            if (p.fileKind != ProjectFileKind::stream && p.state != ProjectState::deleted)
                ++count;
        return count;
    };
    const QString chosen = makeTone(QStringLiteral("chosen-from-a-tab.wav"));
    frontTab();
    qsizetype files = fileProjects();
    QTimer::singleShot(0, &session().mainWindow(), [&] {
        auto* dialog = qobject_cast<MediaOpenDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        typeIntoFileDialog(dialog, chosen);
        dialog->accept();
    });
    session().mainWindow().chooseAndAddMediaFiles();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fileProjects() == files + 1; }, 30000));
    EXPECT_TRUE(host()->currentKey().isEmpty()) << host()->currentKey().toStdString();

    frontTab();
    files = fileProjects();
    session().open({QUrl::fromLocalFile(makeTone(QStringLiteral("handed-by-a-later-launch.wav")))});
    ASSERT_TRUE(QTest::qWaitFor([&] { return fileProjects() == files + 1; }, 30000));
    EXPECT_TRUE(host()->currentKey().isEmpty()) << host()->currentKey().toStdString();
}

} // namespace

namespace {

TEST_F(LiveEditorTest, TheTinyPanelStaysTinyWhenItsFontSizeChanges) {
    const RProject project = newLiveProject([](RProject&) {});
    AppLiveEditor::OpenRequest request;
    request.tiny = true;
    request.asTab = false;
    StreamProjectEditorWin* win = session().liveEditor().open(project, request);
    ASSERT_NE(win, nullptr);
    settle();
    ASSERT_TRUE(win->isFloatingPanel());
    const QSize before = win->size();
    for (const qint64 size : {40, 18, 72}) {
        SettingsStore::write(SettingsKey::st_font_size_tiny, size);
        settle();
        EXPECT_TRUE(win->isFloatingPanel()) << size;
        EXPECT_TRUE(qobject_cast<StreamTinyView*>(win->editorView()->tinyView())) << size;
        EXPECT_LT(win->width(), 1000) << size << " was " << before.width();
    }
}

} // namespace
