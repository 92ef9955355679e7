// SPDX-License-Identifier: GPL-3.0-or-later
#include "Quillon_Dirivarar/shell/ShellFixture.h"

#include "pipeline/ProjectGroupViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "projectlist/ProjectDrops.h"
#include "projectlist/ProjectListModel.h"
#include "projectlist/ProjectMemoEditorViewModel.h"
#include "projectlist/ProjectMenuCommands.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SettingsKeys_Live.h"
#include "velkkit/MText.h"

#include <QCoreApplication>
#include <QDir>
#include <QMimeData>
#include <QSignalSpy>

namespace {

class ProjectListModelTest : public ShellTest {
protected:
    ProjectListModelTest() {
        for (const char* id : {"p1", "p2", "p3"})
            addReadyProject(id);
        model = std::make_unique<ProjectListModel>(*shell);
    }
    QStringList shownIds() const {
        QStringList ids;
        for (int r = 0; r < model->rowCount(); ++r)
            ids << model->index(r, 0).data(ProjectListModel::projectIdRole).toString();
        return ids;
    }
    // Lets the store's announcements arrive.
    static void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    std::unique_ptr<ProjectListModel> model;
};

TEST_F(ProjectListModelTest, AChangedProjectRepaintsItsRowOnly) {
    QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy moved(model.get(), &QAbstractItemModel::layoutChanged);
    update("p2", [](RProject& p) { p.state = ProjectState::queued; });
    settle();
    ASSERT_EQ(changed.size(), 1);
    const auto topLeft = changed.at(0).at(0).value<QModelIndex>();
    const auto bottomRight = changed.at(0).at(1).value<QModelIndex>();
    EXPECT_EQ(topLeft.row(), 1);
    EXPECT_EQ(bottomRight.row(), 1);
    EXPECT_EQ(model->project(1).state, ProjectState::queued);
    EXPECT_TRUE(reset.isEmpty());
    EXPECT_TRUE(moved.isEmpty());

    // The latest task's progress repaints the row's state, read afresh.
    const RTask t = addTask("p3", TaskState::processing);
    settle();
    EXPECT_TRUE(model->index(2, ProjectListModel::state).data().toString().contains("0.0%"));
    changed.clear();
    ObjectStore::write([&](WriteTxn& w) { w.modify<RTask>(t.taskId, [](RTask& x) { x.currentPrecent = 0.25f; }); });
    settle();
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>().row(), 2);
    EXPECT_TRUE(model->index(2, ProjectListModel::state).data().toString().contains("25.0%"));
    EXPECT_TRUE(reset.isEmpty());
}

TEST_F(ProjectListModelTest, MarksMoveRowsAndTheListGrowsAndShrinksWithoutAReset) {
    QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
    QPersistentModelIndex third = model->index(2, 0);
    update("p3", [](RProject& p) { p.marked = true; });
    settle();
    EXPECT_EQ(shownIds(), (QStringList{"p3", "p1", "p2"}));
    EXPECT_EQ(third.row(), 0); // the view's selection travels with the row
    update("p1", [](RProject& p) { p.priority = 4; });
    settle();
    EXPECT_EQ(shownIds(), (QStringList{"p3", "p1", "p2"}));
    update("p2", [](RProject& p) { p.priority = 6; });
    settle();
    EXPECT_EQ(shownIds(), (QStringList{"p3", "p2", "p1"}));

    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
    addReadyProject("p4");
    EXPECT_EQ(shownIds(), (QStringList{"p3", "p2", "p1", "p4"}));
    EXPECT_EQ(inserted.size(), 1);
    ObjectStore::write(
        [](WriteTxn& t) { t.modify<RProject>("p2", [](RProject& p) { p.state = ProjectState::deleted; }); });
    global->reloadProjects();
    EXPECT_EQ(shownIds(), (QStringList{"p3", "p1", "p4"}));
    EXPECT_EQ(removed.size(), 1);
    EXPECT_TRUE(reset.isEmpty());
}

TEST_F(ProjectListModelTest, HeaderSortPutsItsColumnFirstAndIsRemembered) {
    update("p1", [](RProject& p) { p.audioLen = 100; });
    update("p2", [](RProject& p) { p.audioLen = 300; });
    update("p3", [](RProject& p) { p.audioLen = 200; });
    settle();
    model->sort(ProjectListModel::duration, Qt::DescendingOrder);
    EXPECT_EQ(shownIds(), (QStringList{"p2", "p3", "p1"}));
    model->sort(ProjectListModel::created, Qt::DescendingOrder);
    EXPECT_EQ(shownIds(), (QStringList{"p3", "p2", "p1"}));
    EXPECT_TRUE(SettingsStore::read(SettingsKey::tb_order_createtime));
}

TEST_F(ProjectListModelTest, RenameIsStoredWhenEditingEnds) {
    const QModelIndex name = model->index(0, ProjectListModel::name);
    EXPECT_TRUE(model->flags(name) & Qt::ItemIsEditable);
    EXPECT_EQ(name.data(Qt::EditRole).toString(), "p1");
    EXPECT_TRUE(model->setData(name, "  interview ", Qt::EditRole));
    EXPECT_EQ(project("p1").fileName, "interview.mp4");
    EXPECT_FALSE(model->setData(name, "   ", Qt::EditRole));
    EXPECT_EQ(project("p1").fileName, "interview.mp4");
    settle();
    EXPECT_EQ(name.data().toString(), "interview.mp4");
}

TEST_F(ProjectListModelTest, DroppedFilesAndFoldersBecomeProjects) {
    addModel();
    const QString wav = makeWav("dropped.WAV", 1.0);
    QDir(m_dir.path()).mkpath("folder/inner");
    makeWav("folder/inner/deep.wav", 1.0);
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(wav), QUrl::fromLocalFile(m_dir.filePath("readme.txt"))});
    ASSERT_TRUE(model->canDropMimeData(&files, Qt::CopyAction, -1, -1, {}));
    EXPECT_TRUE(model->dropMimeData(&files, Qt::CopyAction, -1, -1, {}));
    ASSERT_TRUE(waitFor([&] { return global->projects.size() == 4; }));
    EXPECT_EQ(global->projects.last().fileName, "dropped.WAV");

    QMimeData folder;
    folder.setUrls({QUrl::fromLocalFile(m_dir.filePath("folder"))});
    EXPECT_TRUE(model->dropMimeData(&folder, Qt::CopyAction, -1, -1, {}));
    ASSERT_TRUE(waitFor([&] {
        return std::any_of(global->projects.begin(), global->projects.end(),
                           [](const RProject& p) { return p.fileName == "deep.wav"; }) ||
               ObjectStore::count<RProject>(Query().where("fileName", QStringLiteral("deep.wav"))) == 1;
    }));
    QMimeData text;
    text.setText("/etc/passwd");
    EXPECT_FALSE(model->canDropMimeData(&text, Qt::CopyAction, -1, -1, {}));
}

TEST_F(ProjectListModelTest, DraggedRowsCarryTheWholeSelectionInListOrder) {
    shell->setSelection({"p3", "p1"});
    std::unique_ptr<QMimeData> data(model->mimeData({model->index(2, 0)}));
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->text().contains("[\"p1\",\"p3\"]"));
    EXPECT_EQ(data->data(kSuggestedNameMimeType), "2 " + MText::sysProjects().toUtf8());
}

class ProjectMenuCommandsTest : public ShellTest {
protected:
    ProjectMenuCommandsTest() : groups(*global, port), commands(*shell, groups) {
        for (const char* id : {"p1", "p2"})
            addReadyProject(id);
    }
    ProjectMenuEntry entry(ProjectMenuAction action, qint64 value = -1, const QString& groupId = {}) {
        ProjectMenuEntry e;
        e.action = action;
        e.value = value;
        e.groupId = groupId;
        return e;
    }
    ProjectGroupViewModel groups;
    ProjectMenuCommands commands;
};

TEST_F(ProjectMenuCommandsTest, ActionsWorkOnTheSelection) {
    shell->setSelection({"p1", "p2"});
    EXPECT_EQ(commands.plan().at(0).kind, ProjectMenuEntry::Kind::submenu);

    commands.run(entry(ProjectMenuAction::mark));
    EXPECT_TRUE(project("p1").marked);
    EXPECT_TRUE(project("p2").marked);

    commands.run(entry(ProjectMenuAction::priority, 5));
    EXPECT_EQ(project("p1").priority, 5);
    EXPECT_EQ(project("p2").priority, 5);
    EXPECT_EQ(shell->projectPriority(), -1);

    const RProjectGroup target = groups.addGroup();
    commands.run(entry(ProjectMenuAction::moveToGroup, -1, target.groupId));
    EXPECT_EQ(project("p1").group.key<RProjectGroup>(), target.groupId);

    commands.run(entry(ProjectMenuAction::newGroup));
    ASSERT_TRUE(groups.viewLocalSelectedGroup);
    EXPECT_NE(groups.viewLocalSelectedGroup->groupId, target.groupId);
    EXPECT_EQ(project("p2").group.key<RProjectGroup>(), groups.viewLocalSelectedGroup->groupId);
    EXPECT_TRUE(SettingsStore::read(SettingsKey::project_sidebar_show));

    port.confirmAnswer = false;
    commands.run(entry(ProjectMenuAction::remove));
    EXPECT_EQ(port.confirmations.size(), 1);
    EXPECT_EQ(project("p1").state, ProjectState::waitExec); // asked, refused
    port.confirmAnswer = true;
    commands.run(entry(ProjectMenuAction::remove));
    EXPECT_EQ(project("p1").state, ProjectState::deleted);
}

TEST_F(ProjectMenuCommandsTest, CopyURLTakesOnlyWebProjects) {
    update("p1", [](RProject& p) {
        p.fileKind = ProjectFileKind::url;
        p.url = "https://example.org/v";
    });
    global->reloadProjects();
    shell->setSelection({"p1", "p2"});
    commands.run(entry(ProjectMenuAction::copyURL));
    EXPECT_EQ(shellPort.clipboard, QStringList{"https://example.org/v"});
}

class ProjectMemoTest : public ShellTest {};

TEST_F(ProjectMemoTest, SavesTheLatestTextOncePerIntervalAndWhatIsLeftWhenClosed) {
    addReadyProject("p1", [](RProject& p) { p.memo = "old"; });
    int writes = 0;
    ObjectStore::observe<RProject>(global.get(), [&](const RecordChange& c) { writes += int(c.modifications.size()); });
    {
        ProjectMemoEditorViewModel memo("p1");
        memo.setIntervals(60, 30);
        EXPECT_EQ(memo.textMemo(), "old");
        QCoreApplication::processEvents();
        EXPECT_EQ(writes, 0); // opening writes nothing
        memo.setTextMemo("a");
        memo.setTextMemo("ab");
        EXPECT_EQ(project("p1").memo, "old");
        ASSERT_TRUE(waitFor([&] { return memo.showSaved(); }, 2000));
        EXPECT_EQ(project("p1").memo, "ab");
        ASSERT_TRUE(waitFor([&] { return !memo.showSaved(); }, 2000));
        memo.setTextMemo("");
    }
    EXPECT_EQ(project("p1").memo, ""); // the pending empty text was saved on close
}

} // namespace
