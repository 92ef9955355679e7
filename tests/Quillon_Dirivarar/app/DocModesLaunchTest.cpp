// SPDX-License-Identifier: GPL-3.0-or-later
// Text mode and the snapshot window of an editor the application opened,
// through its own wiring: the top bar's text-mode button shows the rendered
// document, the menu bar's table button returns; the bottom bar's snapshot
// button opens the window, whose versions the editor then shows.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppEditorWin.h"
#include "data/RProject.h"
#include "data/RTask.h"
#include "docmodes/SnapshotViewModel.h"
#include "docmodes/views/SnapshotWin.h"
#include "docmodes/views/TaskEditorBigTextView.h"
#include "docmodes/views/ProjectChaptersView.h"
#include "docmodes/views/QuickSubtitleEditorView.h"
#include "docmodes/views/RetransBottomBarView.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Templates.h"
#include "editor/TaskEditorViewModel.h"
#include "editor/views/TaskEditorView.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/views/EditorTopToolbar.h"
#include "editorwin/views/ProjectEditorView.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "platform/objectstore/ObjectStore.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {

// Each test starts with an editor open on a transcribed project. The helpers look the window and
// view model up again on each call, so they reflect what the tab host currently holds. Tests click
// or send keys, run the pending events, then read the outcome from the view model, the widgets or
// the ObjectStore.
class DocModesLaunchTest : public AppSessionTest {
protected:
    void SetUp() override {
        m_project = addTranscribedProject(QStringLiteral("docmodes"));
        const auto project = ObjectStore::object<RProject>(m_project);
        const auto task = ObjectStore::object<RTask>(m_project + QStringLiteral("-task"));
        // A fatal failure in SetUp makes googletest skip the test body, so the tests can rely on
        // an open editor.
        ASSERT_TRUE(project && task);
        session().editors().open(*project, *task, false, std::nullopt);
        // editor() stays null until the tab host has the page and its session has a task editor,
        // so opening may finish after open() returns.
        ASSERT_TRUE(QTest::qWaitFor([this] { return editor() != nullptr; }, 30000));
        QApplication::processEvents();
    }
    ProjectEditorWin* window() const {
        // The tab host finds pages by project id. The cast gives null both for a missing page and
        // for a page of another type.
        return qobject_cast<ProjectEditorWin*>(session().mainWindow().tabHost()->page(m_project));
    }
    TaskEditorViewModel* editor() const {
        ProjectEditorWin* win = window();
        return win ? win->session().taskEditor() : nullptr;
    }
    // Searches all descendants of the editor window, which must exist. Without a name any object
    // name matches. Hidden widgets are skipped, so a null result also means "built but not shown",
    // which the range test uses to check that the bar has gone.
    template <class W> W* find(const QString& name = {}) const {
        for (W* widget : window()->findChildren<W*>(name))
            if (widget->isVisible())
                return widget;
        return nullptr;
    }

    // Id of the project, key of its tab page and, with "-task" appended, id of its original task.
    QString m_project;
};

TEST_F(DocModesLaunchTest, TheTextModeButtonShowsTheDocumentAndTheTableButtonReturns) {
    QToolButton* textButton = nullptr;
    for (QToolButton* button : window()->findChildren<QToolButton*>())
        if (button->isVisible() && button->text() == MText::sysText())
            textButton = button;
    ASSERT_TRUE(textButton);
    textButton->click();
    QApplication::processEvents();
    auto* view = find<TaskEditorBigTextView>();
    ASSERT_TRUE(view);
    // value(0) gives a default row when there are none. The emptiness check matters because
    // contains() is true for an empty string, whatever the document holds.
    const QString firstRow = editor()->visibleRows().value(0).text;
    ASSERT_FALSE(firstRow.isEmpty());
    EXPECT_TRUE(view->document()->toPlainText().contains(firstRow));
    view->menubar()->findChild<QToolButton*>(QStringLiteral("tableMode"))->click();
    QApplication::processEvents();
    EXPECT_EQ(editor()->task().taskViewStyle, RTaskViewStyle::table);
    // The pointer found before the click is read again, so returning to the table has to hide the
    // view, not destroy it.
    EXPECT_FALSE(view->isVisible());
}

TEST_F(DocModesLaunchTest, TheBottomBarsSnapshotButtonOpensTheWindowOfTheEditor) {
    QToolButton* camera = find<QToolButton>(QStringLiteral("camera"));
    ASSERT_TRUE(camera);
    camera->click();
    QApplication::processEvents();
    SnapshotWin* snapshots = nullptr;
    // The snapshot window is looked for among the top-level widgets by type, since find() searches
    // only inside the editor window.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* win = qobject_cast<SnapshotWin*>(widget); win && win->isVisible())
            snapshots = win;
    ASSERT_TRUE(snapshots);
    // Compares pointers: the window must work on this very view model, not on another one for the
    // same project.
    EXPECT_EQ(snapshots->view()->viewModel().editor(), editor());
    snapshots->view()->emptyButton()->click();
    QApplication::processEvents();
    // The differing id shows that the editor moved to another task; the missing rows show that
    // this one is empty.
    EXPECT_NE(editor()->task().taskId, m_project + QStringLiteral("-task"));
    EXPECT_TRUE(editor()->visibleRows().isEmpty());
    snapshots->close();
}

// Ctrl+Shift+R over two selected rows shows the bar under the table; Run
// cuts the range out of the project's audio and the editor shows the range task.
TEST_F(DocModesLaunchTest, TheRangeKeyShowsTheBarAndRunMakesTheRangeTask) {
    TaskEditorViewModel* vm = editor();
    // Created before Run is pressed so that it is in place when the alert comes; seen() is checked
    // after the failed run.
    ModalCloser closer(true);
    // The page may still show a snapshot an earlier test switched to.
    if (vm->task().taskId != m_project + QStringLiteral("-task"))
        vm->switchTask(*ObjectStore::object<RTask>(m_project + QStringLiteral("-task")));
    // Two rows are needed because rows[0] and rows[1] are indexed below. On a timeout the message
    // sets the loaded rows against the stored ones.
    const bool loaded = QTest::qWaitFor([vm] { return vm->visibleRows().size() >= 2; }, 5000);
    ASSERT_TRUE(loaded) << vm->task().taskId.toStdString() << " rows " << vm->subtitles().size() << " stored "
                        << ObjectStore::count<RSubtitle>(Query().where(QStringLiteral("taskId"), vm->task().taskId));
    const QList<RSubtitle> rows = vm->visibleRows();
    // The selection goes in first because the shortcut acts on it. The key event is handed
    // straight to the view model, so keyboard focus plays no part.
    vm->setStSelection({rows[0].id, rows[1].id});
    vm->handleKeyDown(EditorKeyEvent{Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier, false});
    QApplication::processEvents();
    auto* bar = find<RetransBottomBarView>();
    ASSERT_TRUE(bar) << "the bar under the table";
    EXPECT_EQ(bar->lockedRowsTable()->rowCount(), 2);
    EXPECT_TRUE(bar->findChild<QWidget*>(QStringLiteral("retransEngineSelector"))) << "the engine selector";
    // The expected end is computed from the same two rows and the stored extension setting, so the
    // check holds whatever that setting is.
    const auto range = TaskEditorViewModel::retransRangeOf(rows.mid(0, 2), SettingsStore::read(SettingsKey::retrans_extend));
    EXPECT_EQ(vm->retransRangeEnd, range->second);
    // Taken before Run so that the failed attempt can be shown to leave both the current task and
    // the number of stored tasks unchanged.
    const QString source = vm->task().taskId;
    const qsizetype tasks = ObjectStore::count<RTask>();
    // Without the extracted audio the cut fails: an alert, no task, Run again.
    const RProject project = *ObjectStore::object<RProject>(m_project);
    const QString wav = *project.audioWavPath();
    QFile::remove(wav);
    bar->runButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([vm] { return vm->retransState == RetransPreState::error; }, 30000));
    EXPECT_EQ(vm->task().taskId, source);
    EXPECT_EQ(ObjectStore::count<RTask>(), tasks);
    EXPECT_TRUE(QTest::qWaitFor([&closer] { return !closer.seen().isEmpty(); }, 15000)) << "the error was shown";
    EXPECT_TRUE(bar->runButton()->isVisible());
    // With it, the range task is stored and shown (the run may then ask for a model).
    QDir().mkpath(QFileInfo(wav).absolutePath());
    // QFile::copy does not overwrite and does not create folders: it works here because the file
    // was removed above and mkpath made the folder. A project without an audio URL gives an empty
    // source path, and the assertion stops the test.
    ASSERT_TRUE(QFile::copy(QUrl(project.audioUrl.value_or(QString())).toLocalFile(), wav));
    bar->runButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([vm, source] { return vm->task().taskId != source; }, 30000));
    EXPECT_TRUE(vm->task().taskId.startsWith(QStringLiteral("Range-")));
    EXPECT_EQ(vm->task().taskType, RTaskType::range);
    EXPECT_EQ(vm->retransState, RetransPreState::taskStarted);
    QApplication::processEvents();
    // Looked up again after the switch of task. The same view class serves both cases, and
    // isRangeForm() tells the range task's bar from the one that starts a run.
    auto* rangeBar = find<RetransBottomBarView>();
    ASSERT_TRUE(rangeBar);
    EXPECT_TRUE(rangeBar->isRangeForm());
    rangeBar->sourceButton()->click();
    QApplication::processEvents();
    EXPECT_EQ(vm->task().taskId, source);
    EXPECT_FALSE(find<RetransBottomBarView>());
}

TEST_F(DocModesLaunchTest, TheInspectorShowsTheChapterPanelAndTheQuickEditor) {
    TaskEditorViewModel* vm = editor();
    // Assigning the field notifies nobody, so changed() is emitted by hand to make the views
    // follow.
    vm->inspectorView = InspectorViewObject::chapters;
    emit vm->changed();
    QApplication::processEvents();
    auto* chapters = find<ProjectChaptersView>();
    ASSERT_TRUE(chapters);
    chapters->demoButton()->click();
    QApplication::processEvents();
    vm->inspectorView = InspectorViewObject::quickEditor;
    emit vm->changed();
    QApplication::processEvents();
    ASSERT_TRUE(find<QuickSTEditorView>());
}

} // namespace
