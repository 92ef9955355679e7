// SPDX-License-Identifier: GPL-3.0-or-later
// The video export as the launch wires it: the table's context-menu entry and
// the export menu's entry of a video project's editor open the burn window.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppEditorWin.h"
#include "app/AppSession.h"
#include "burn/views/BurnWin.h"
#include "data/RProject.h"
#include "data/RTask.h"
#include "editor/TaskEditorViewModel.h"
#include "editor/views/TableRightContextMenu.h"
#include "editorwin/EditorMenuPlans.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/views/EditorTopToolbar.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "platform/objectstore/ObjectStore.h"

#include <QApplication>
#include <QTest>

namespace {

QList<BurnWin*> burnWindows() {
    QList<BurnWin*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* win = qobject_cast<BurnWin*>(widget); win && win->isVisible())
            found << win;
    return found;
}

TaskEditorViewModel* shownEditor() {
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* win = qobject_cast<ProjectEditorWin*>(widget))
            return win->session().taskEditor();
    return nullptr;
}

class BurnLaunchTest : public AppSessionTest {};

TEST_F(BurnLaunchTest, TheEditorsEntriesOpenTheBurnWindow) {
    const QString projectId = addTranscribedProject(QStringLiteral("burn-launch"));
    const auto project = ObjectStore::object<RProject>(projectId);
    const auto task = ObjectStore::object<RTask>(projectId + QStringLiteral("-task"));
    ASSERT_TRUE(project && task);
    session().editors().open(*project, *task, false, std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([] { return shownEditor() != nullptr; }, 5000));
    TaskEditorViewModel& editor = *shownEditor();
    editor.isVideo = true;

    const QList<ContextMenuEntry> entries = TableRightContextMenu::plan(editor, ContextMenuEnvironment::read());
    const ContextMenuEntry* entry = TableRightContextMenu::find(entries, QStringLiteral("exportVideo"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->enabled);
    EXPECT_FALSE(entry->notYetAvailable);
    entry->run();
    QApplication::processEvents();
    ASSERT_EQ(burnWindows().size(), 1);
    EXPECT_TRUE(burnWindows().first()->viewModel()->isFromContextMenu);
    EXPECT_EQ(burnWindows().first()->projectId(), projectId);
    burnWindows().first()->close();
    QApplication::processEvents();

    const EditorMenuPlan plan = exportMenuPlan(ExportMenuInputs::of(editor));
    const auto found = std::find_if(plan.entries.begin(), plan.entries.end(),
                                    [](const EditorMenuEntry& e) { return e.id == QLatin1String("videoOrGif"); });
    ASSERT_NE(found, plan.entries.end());
    EXPECT_FALSE(found->notBuilt);
    EditorTopToolbar* toolbar = nullptr;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* bar = qobject_cast<EditorTopToolbar*>(widget))
            toolbar = bar;
    ASSERT_NE(toolbar, nullptr);
    toolbar->runExportEntry(*found);
    QApplication::processEvents();
    ASSERT_EQ(burnWindows().size(), 1);
    EXPECT_FALSE(burnWindows().first()->viewModel()->isFromContextMenu);
    burnWindows().first()->close();
}

} // namespace
