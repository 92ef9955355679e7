// SPDX-License-Identifier: GPL-3.0-or-later
// The clip cutter as the launch wires it: the table's context-menu entry and
// the export menu's entry open a clip window for the editor's runs of
// selected rows, which follow the selection and export a real file.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppEditorWin.h"
#include "app/AppSession.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "editor/TaskEditorViewModel.h"
#include "editor/views/TableRightContextMenu.h"
#include "editorwin/EditorMenuPlans.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/views/EditorTopToolbar.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "media/MediaKit.h"
#include "platform/objectstore/ObjectStore.h"
#include "quickcutwin/views/CutClipWin.h"
#include "shared/ui/AlertToast.h"
#include "texts/Texts.h"
#include "velkkit/DesktopGate.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

QList<CutClipWin*> clipWindows() {
    QList<CutClipWin*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* win = qobject_cast<CutClipWin*>(widget); win && win->isVisible())
            found << win;
    return found;
}

void closeClipWindows() {
    for (CutClipWin* win : clipWindows())
        win->close();
    QTest::qWait(50);
}

TaskEditorViewModel* cutterShownEditor() {
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* win = qobject_cast<ProjectEditorWin*>(widget))
            return win->session().taskEditor();
    return nullptr;
}

QStringList rangeTexts(CutClipWin* win) {
    QStringList texts;
    for (int i = 0;; ++i) {
        auto* field = win->findChild<QLineEdit*>(QStringLiteral("clipRange%1").arg(i));
        if (!field)
            return texts;
        texts << field->text();
    }
}

class ClipCutterLaunchTest : public AppSessionTest {};

TEST_F(ClipCutterLaunchTest, TheEditorsEntriesOpenTheClipWindowForTheSelectedRuns) {
    const QString projectId = addTranscribedProject(QStringLiteral("clip-launch"));
    const auto project = ObjectStore::object<RProject>(projectId);
    const auto task = ObjectStore::object<RTask>(projectId + QStringLiteral("-task"));
    ASSERT_TRUE(project && task);
    // A third row, so that the first and the last make two separate runs.
    ObjectStore::write([&](WriteTxn& t) {
        RSubtitle row;
        row.id = ObjectStore::count<RSubtitle>() + 100;
        row.taskId = task->taskId;
        row.projectId = projectId;
        row.oid = 2;
        row.t0 = 2000;
        row.t1 = 2900;
        row.text = QStringLiteral("a third row");
        t.put(row);
    });
    session().editors().open(*project, *task, false, std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([] { return cutterShownEditor() != nullptr; }, 30000));
    TaskEditorViewModel& editor = *cutterShownEditor();
    editor.reloadRecords();
    ASSERT_EQ(editor.sortedRows().size(), 3);
    const QList<RSubtitle> rows = editor.sortedRows();

    // Nothing selected: neither entry opens a window.
    editor.setStSelection({});
    editor.services().neighbours.openClipCutter(editor);
    QApplication::processEvents();
    EXPECT_TRUE(clipWindows().isEmpty());
    // And the rows' menu says so: its entries for the chosen rows are off,
    // their tooltip asking for rows.
    for (const char* id : {"exportClips", "saveAudio"}) {
        const QList<ContextMenuEntry> none = TableRightContextMenu::plan(editor, ContextMenuEnvironment::read());
        const ContextMenuEntry* off = TableRightContextMenu::find(none, QString::fromLatin1(id));
        ASSERT_NE(off, nullptr) << id;
        EXPECT_FALSE(off->enabled) << id;
        EXPECT_TRUE(off->help.startsWith(Texts::textPleaseSelectRows())) << id << ": " << off->help.toStdString();
    }

    editor.setStSelection({rows[0].id, rows[2].id});
    const QList<ContextMenuEntry> entries = TableRightContextMenu::plan(editor, ContextMenuEnvironment::read());
    const ContextMenuEntry* entry = TableRightContextMenu::find(entries, QStringLiteral("exportClips"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->enabled);
    entry->run();
    QApplication::processEvents();
    ASSERT_EQ(clipWindows().size(), 1);
    CutClipWin* win = clipWindows().first();
    EXPECT_TRUE(win->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(rangeTexts(win), (QStringList{"00:00:00.000 - 00:00:00.900", "00:00:02.000 - 00:00:02.900"}));
    EXPECT_EQ(win->findChild<QLabel*>(QStringLiteral("clipRows"))->text(), QStringLiteral("2"));

    // The runs follow the editor's selection. The player loading the media
    // moves the selection to the row at its place now and then, so a choice
    // is made again until it holds, as a person would click again.
    const auto choose = [&](const QSet<qint64>& ids, const QStringList& expected) {
        return QTest::qWaitFor(
            [&] {
                if (editor.stSelection() != ids)
                    editor.setStSelection(ids);
                QApplication::processEvents();
                return rangeTexts(win) == expected;
            },
            5000);
    };
    ASSERT_TRUE(choose({rows[0].id, rows[1].id, rows[2].id}, {"00:00:00.000 - 00:00:02.900"}));
    EXPECT_EQ(win->findChild<QLabel*>(QStringLiteral("clipRows"))->text(), QStringLiteral("3"));
    ASSERT_TRUE(choose({rows[0].id, rows[2].id}, {"00:00:00.000 - 00:00:00.900", "00:00:02.000 - 00:00:02.900"}));

    // Export: the file asked for, the two runs joined, and the toast that
    // says where the file went, on a desktop without a file manager.
    QTemporaryDir out;
    QStringList suggested;
    QStringList revealed;
    DesktopGate::setHandlerForTesting([&](DesktopGate::Request request, const QStringList& arguments) {
        if (request == DesktopGate::Request::showItems)
            revealed << arguments;
        return false;
    });
    win->view().setChooseFile([&](const RProject&, const QString& name) -> std::optional<QString> {
        suggested << name;
        return out.filePath(name);
    });
    win->findChild<QPushButton*>(QStringLiteral("clipExport"))->click();
    ASSERT_EQ(suggested, QStringList{"clip-launch_00.00.00.000-00.00.02.900.m4a"});
    const QString clip = out.filePath(suggested.first());
    QStringList toastTexts;
    const auto toastShown = [&] {
        toastTexts.clear();
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* toast = qobject_cast<AlertToastView*>(widget);
                toast && toast->isVisible() && toast->actionButton())
                for (const QLabel* label : toast->findChildren<QLabel*>())
                    toastTexts << label->text();
        return toastTexts.contains(QStringLiteral("✅ Saved: ") + QFileInfo(clip).fileName());
    };
    EXPECT_TRUE(QTest::qWaitFor(toastShown, 30000)) << toastTexts.join(u'|').toStdString();
    DesktopGate::setHandlerForTesting({});
    EXPECT_EQ(win->view().viewModel().state(), CutClipViewModel::State::finished);
    EXPECT_TRUE(revealed.isEmpty()) << "no folder opens unasked";
    EXPECT_NEAR(MediaKit::mediaDuration(clip), 1.8, 0.3);

    // The export menu's entry opens a second, independent window.
    const EditorMenuPlan plan = exportMenuPlan(ExportMenuInputs::of(editor));
    const auto found = std::find_if(plan.entries.begin(), plan.entries.end(), [](const EditorMenuEntry& e) {
        return e.id == QLatin1String("selectedRowsMedia");
    });
    ASSERT_NE(found, plan.entries.end());
    EXPECT_TRUE(found->enabled);
    EditorTopToolbar* toolbar = nullptr;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* bar = qobject_cast<EditorTopToolbar*>(widget))
            toolbar = bar;
    ASSERT_NE(toolbar, nullptr);
    toolbar->runExportEntry(*found);
    QApplication::processEvents();
    ASSERT_EQ(clipWindows().size(), 2);
    EXPECT_NE(&clipWindows()[0]->view().viewModel(), &clipWindows()[1]->view().viewModel());
    closeClipWindows();
    EXPECT_TRUE(clipWindows().isEmpty());
}

} // namespace
