// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorFixture.h"

#include "texts/Texts.h"

using ActionsTest = EditorTest;

// The fixture's own task-1 lies between these two. Deleting task-2 leaves the editor on task-1,
// and deleting task-1 moves it to task-0. Deleting that one too empties the list, but the editor
// keeps the task it had.
TEST_F(ActionsTest, DeletingTheShownSnapshotMovesToTheOldestLeft) {
    const RTask older = addTask("task-0", clock.current.addDays(-3));
    const RTask newer = addTask("task-2", clock.current);
    open();
    ASSERT_EQ(vm->snapshots->size(), 3);
    vm->deleteSnapshot(newer);
    EXPECT_EQ(vm->task().taskId, "task-1") << "not the shown task: the editor stays";
    vm->deleteSnapshot(task);
    EXPECT_EQ(vm->task().taskId, older.taskId);
    vm->deleteSnapshot(older);
    EXPECT_TRUE(vm->snapshots->isEmpty());
    EXPECT_EQ(vm->task().taskId, older.taskId) << "the last task: nothing to move to";
}

TEST_F(ActionsTest, QuickBackupCopiesTheRowsAndStaysOnTheTask) {
    addRows({{1, 0, 1000, "a"}, {2, 1000, 2000, "b"}});
    open();
    vm->quickBackup();
    EXPECT_EQ(vm->task().taskId, task.taskId);
    EXPECT_EQ(vm->snapshots->size(), 2);
    // The backup stands at the end of the snapshots, behind the task it was made from.
    const RTask backup = vm->snapshots->last();
    // Counting by the backup's own task id shows that the two rows were really copied, not just
    // shared with the original.
    EXPECT_EQ(ObjectStore::count<RSubtitle>(Query().where("taskId", backup.taskId)), 2);
    EXPECT_TRUE(vm->showToastString.startsWith("🎉 " + Texts::textQuickBackupSuccess() + " - "));
}

// A backup that could not be stored says nothing of success.
TEST_F(ActionsTest, AFailedQuickBackupShowsNoSuccess) {
    open();
    // Kept to put the store back. The connection is closed before each change of configuration, so
    // that the next access opens the store anew and does not go on with the old one.
    const StoreConfig working = ObjectStore::configuration();
    StoreConfig unreachable = working;
    unreachable.path = QStringLiteral("/proc/no-such-folder/default.sqlite");
    ObjectStore::closeThreadConnection();
    ObjectStore::configure(unreachable);
    vm->quickBackup();
    ObjectStore::closeThreadConnection();
    ObjectStore::configure(working);
    EXPECT_FALSE(vm->showToast);
    // Read from the working store again: only the original task is there.
    EXPECT_EQ(ObjectStore::count<RTask>(), 1);
}

// A size with a zero side is ignored, so 0 by 720 does not count as the first. 1280 by 720 is
// stored, and 1920 by 1080 comes too late to replace it.
TEST_F(ActionsTest, TheFirstVideoSizeIsKept) {
    open();
    vm->updateVideoSize(0, 720);
    vm->updateVideoSize(1280, 720);
    vm->updateVideoSize(1920, 1080);
    const RProject p = *ObjectStore::object<RProject>(project.projectId);
    EXPECT_EQ(p.videoWidth, 1280);
    EXPECT_EQ(p.videoHeight, 720);
}

TEST_F(ActionsTest, SavedLayoutIsRememberedForTheVideoSize) {
    updateProject([](RProject& p) {
        p.videoWidth = 1920;
        p.videoHeight = 1080;
    });
    open(QSizeF(1400, 900));
    vm->attachPlayer(&player);
    vm->projectLeftWidth = 820;
    vm->saveEditorLayout();
    const RProject p = *ObjectStore::object<RProject>(project.projectId);
    EXPECT_EQ(p.editorLeftWidth, 820);
    EXPECT_EQ(p.editorViewWidth, 640);
    // The project's own width is cleared, so the 820 found after reopening can only come from what
    // was remembered for the video size.
    updateProject([](RProject& q) { q.editorLeftWidth = 0; });
    reopen(QSizeF(1400, 900));
    EXPECT_EQ(vm->projectLeftWidth, 820) << "remembered for 1920 by 1080";
}

TEST_F(ActionsTest, FullScreenKeepsTheLayoutToReturnTo) {
    open();
    vm->attachPlayer(&player);
    vm->setProjectEditorLayout(EditorLayout::vstack);
    // The first toggle stores vstack as the layout to return to and switches to the large preview.
    // The second must not overwrite it with the preview layout. Each toggle reaches the port once,
    // hence the count of two.
    vm->toggleFullScreenLayout();
    EXPECT_EQ(vm->projectEditorLayout(), EditorLayout::largeSizePreview);
    EXPECT_EQ(vm->projectEditorLayoutLast, EditorLayout::vstack);
    EXPECT_TRUE(player.calls.isEmpty()) << "a layout change leaves the player as it is";
    vm->toggleFullScreenLayout();
    EXPECT_EQ(vm->projectEditorLayoutLast, EditorLayout::vstack);
    EXPECT_EQ(port.fullScreenToggles, 2);
}

TEST_F(ActionsTest, OnlyAFileTaskWithAPictureHasAVisibleVideo) {
    open();
    EXPECT_TRUE(vm->hasVisibleVideo());
    updateProject([](RProject& p) { p.isPreviewMaskAudio = true; });
    // The update goes to the store only. The editor works on records it has already loaded, so it
    // needs this call to see the change.
    vm->reloadRecords();
    EXPECT_FALSE(vm->hasVisibleVideo());
    // The mask is taken off again, so that the stream kind alone is what hides the video in the
    // last check.
    updateProject([](RProject& p) { p.isPreviewMaskAudio = false; });
    updateTask([](RTask& t) { t.fileKind = TaskFileKind::stream; });
    vm->reloadRecords();
    EXPECT_FALSE(vm->hasVisibleVideo());
}
