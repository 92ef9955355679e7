// SPDX-License-Identifier: GPL-3.0-or-later
// The text kits as the launch wires them: the system kits are seeded once,
// the editors' "Kits" inspector tab shows the quick kits panel over the one
// kits model, a run there changes the editor's rows, and the hammer button's
// window edits what the panel lists.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppEditorWin.h"
#include "app/AppKits.h"
#include "batch/KitsViewModel.h"
#include "batch/views/KitsWin.h"
#include "batch/views/QuickKitsView.h"
#include "data/RKit.h"
#include "data/RProject.h"
#include "data/RTask.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/bars/InspectorTabs.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "platform/objectstore/ObjectStore.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"
#include "texts/Texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

// Follows one kit, "sys-eraseMusicRows", from both ends: its button in the panel erases a row of
// an open editor, then its checkbox in the window removes that button. The rows are prepared in
// the store before the editor opens on them. Effects that may arrive later are awaited with a time
// limit, so each step starts from a settled state.
TEST_F(AppSessionTest, TheKitsTabRunsKitsAndItsWindowEditsThem) {
    EXPECT_EQ(ObjectStore::count<RKit>(), 10);

    const QString projectId = addTranscribedProject(QStringLiteral("kits"));
    // The project has two rows; turning the one with oid 0 into "[Music]" gives the kit one row to
    // erase and one to keep.
    ObjectStore::write([&](WriteTxn& t) {
        for (const RSubtitle& row : ObjectStore::objects<RSubtitle>(
                 Query().where(QStringLiteral("taskId"), projectId + QStringLiteral("-task"))))
            if (row.oid == 0)
                t.modify<RSubtitle>(row.id, [](RSubtitle& r) { r.text = QStringLiteral("[Music]"); });
    });
    const auto project = ObjectStore::object<RProject>(projectId);
    const auto task = ObjectStore::object<RTask>(projectId + QStringLiteral("-task"));
    ASSERT_TRUE(project && task);
    session().editors().open(*project, *task, false, std::nullopt);
    EditorTabHost* tabs = session().mainWindow().tabHost();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tabs->page(projectId) != nullptr; }, 30000));
    auto* editorWin = qobject_cast<ProjectEditorWin*>(tabs->page(projectId));
    ASSERT_TRUE(editorWin);
    TaskEditorViewModel* editor = editorWin->session().taskEditor();
    ASSERT_TRUE(editor);
    editor->inspectorView = InspectorViewObject::kits;
    // The tab is chosen by assigning a member, so the signal is emitted by hand to make the views
    // follow.
    emit editor->changed();
    ASSERT_TRUE(QTest::qWaitFor([&] { return editorWin->findChild<QuickKitsView*>() != nullptr; }, 15000));
    QuickKitsView* panel = editorWin->findChild<QuickKitsView*>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->runButtons().size() == 6; }, 15000));

    // The button is found by its kit key, not its label, so the match holds in each interface
    // language.
    QPushButton* erase = nullptr;
    for (QPushButton* run : panel->runButtons())
        if (run->property("kitKey").toString() == QLatin1String("sys-eraseMusicRows"))
            erase = run;
    ASSERT_TRUE(erase);
    erase->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->visibleRows().size() == 1; }, 15000));
    EXPECT_EQ(editor->showToastString,
              QStringLiteral("✅ ") + Texts::textErasedSubtitleRows() + QStringLiteral(" -> 1 "));

    // The hammer's window: switching a kit off takes it out of the panel.
    panel->hammerButton()->click();
    QPointer<KitsWin> window;
    // The window is searched for among the application's top-level widgets right after the click,
    // without waiting, so the click itself must have created it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* kitsWin = qobject_cast<KitsWin*>(w))
            window = kitsWin;
    ASSERT_TRUE(window);
    const int row = window->view()->rowOf(QStringLiteral("sys-eraseMusicRows"));
    // The cell holds a container with the checkbox inside it, hence the search below the cell
    // widget.
    auto* enable = window->view()->table()->cellWidget(row, 3)->findChild<QCheckBox*>();
    ASSERT_TRUE(enable);
    enable->click();
    // Six buttons become five while the window is still open: the change reaches the panel without
    // closing it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->runButtons().size() == 5; }, 15000));
    window->close();
    QApplication::processEvents();

    // The editor stays open after the test, so its inspector is put back on the base tab.
    editor->inspectorView = InspectorViewObject::base;
    emit editor->changed();
}
