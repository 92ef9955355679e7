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
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

class DocModesLaunchTest : public AppSessionTest {
protected:
    void SetUp() override {
        m_project = addTranscribedProject(QStringLiteral("docmodes"));
        const auto project = ObjectStore::object<RProject>(m_project);
        const auto task = ObjectStore::object<RTask>(m_project + QStringLiteral("-task"));
        ASSERT_TRUE(project && task);
        session().editors().open(*project, *task, false, std::nullopt);
        ASSERT_TRUE(QTest::qWaitFor([this] { return editor() != nullptr; }, 5000));
        QApplication::processEvents();
    }
    ProjectEditorWin* window() const {
        return qobject_cast<ProjectEditorWin*>(session().mainWindow().tabHost()->page(m_project));
    }
    TaskEditorViewModel* editor() const {
        ProjectEditorWin* win = window();
        return win ? win->session().taskEditor() : nullptr;
    }
    template <class W> W* find(const QString& name = {}) const {
        for (W* widget : window()->findChildren<W*>(name))
            if (widget->isVisible())
                return widget;
        return nullptr;
    }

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
    const QString firstRow = editor()->visibleRows().value(0).text;
    ASSERT_FALSE(firstRow.isEmpty());
    EXPECT_TRUE(view->document()->toPlainText().contains(firstRow));
    view->menubar()->findChild<QToolButton*>(QStringLiteral("tableMode"))->click();
    QApplication::processEvents();
    EXPECT_EQ(editor()->task().taskViewStyle, RTaskViewStyle::table);
    EXPECT_FALSE(view->isVisible());
}

TEST_F(DocModesLaunchTest, TheBottomBarsSnapshotButtonOpensTheWindowOfTheEditor) {
    QToolButton* camera = find<QToolButton>(QStringLiteral("camera"));
    ASSERT_TRUE(camera);
    camera->click();
    QApplication::processEvents();
    SnapshotWin* snapshots = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* win = qobject_cast<SnapshotWin*>(widget); win && win->isVisible())
            snapshots = win;
    ASSERT_TRUE(snapshots);
    EXPECT_EQ(snapshots->view()->viewModel().editor(), editor());
    snapshots->view()->emptyButton()->click();
    QApplication::processEvents();
    EXPECT_NE(editor()->task().taskId, m_project + QStringLiteral("-task"));
    EXPECT_TRUE(editor()->visibleRows().isEmpty());
    snapshots->close();
}

} // namespace
