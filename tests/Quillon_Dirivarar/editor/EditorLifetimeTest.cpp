// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorFixture.h"

#include "data/RProjectPreset.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Transcription.h"
#include "velkkit/MText.h"

#include <QSignalSpy>

// Adds nothing to the fixture, so a test that needs a model has to put its project, tasks and rows
// in place before it creates or opens one.
class LifetimeTest : public EditorTest {};

TEST_F(LifetimeTest, AProjectWithoutATaskGetsOneOnceAndKeepsIt) {
    updateProject([](RProject& p) { p.latestTask = Link<RTask>(nullptr); });
    int created = 0;
    // Stores the task before returning it, so the link that forProject then saves on the project
    // leads to an object that exists. The count goes into the id, so a second creation would show
    // up as made-2.
    const auto createTask = [&](const RProject& p) {
        ++created;
        RTask t;
        t.taskId = "made-" + QString::number(created);
        t.project = Link<RProject>(p.projectId);
        ObjectStore::write([&](WriteTxn& txn) { txn.add(t); });
        return t;
    };
    auto first = TaskEditorViewModel::forProject({port, clock, neighbours}, project, createTask);
    EXPECT_EQ(first->task().taskId, "made-1");
    EXPECT_EQ(ObjectStore::object<RProject>(project.projectId)->latestTask.key(), "made-1");
    // The project is read from the store again, because that is where the first call saved the
    // link to the new task. Finding it, the second call has no need of createTask.
    auto second = TaskEditorViewModel::forProject({port, clock, neighbours},
                                                  *ObjectStore::object<RProject>(project.projectId), createTask);
    EXPECT_EQ(second->task().taskId, "made-1");
    EXPECT_EQ(created, 1);
}

// An editor left open while its project is reset and transcribed again
// follows the run's new task; a live task chosen elsewhere is not followed.
TEST_F(LifetimeTest, AnOpenEditorFollowsTheNewTaskOfAResetProject) {
    const auto rows = addRows({{1, 0, 1000, "old a"}, {2, 1000, 2000, "old b"}});
    open();
    ASSERT_EQ(vm->subtitles().size(), 2);

    // The reset: the task and its rows are deleted and the project has no task.
    ObjectStore::write([&](WriteTxn& txn) {
        // The task, its rows and the project's link change in one transaction, so the model does
        // not get to see a half-done reset, such as a deleted task with live rows.
        txn.modify<RTask>(task.taskId, [](RTask& t) { t.state = TaskState::deleted; });
        for (const RSubtitle& row : rows)
            txn.modify<RSubtitle>(row.id, [](RSubtitle& r) { r.state = SubtitleState::deleted; });
        txn.modify<RProject>(project.projectId, [](RProject& p) { p.latestTask = Link<RTask>(nullptr); });
    });
    settle();
    EXPECT_TRUE(vm->subtitles().isEmpty());
    // With no newer task to go to, the model stays on the deleted one and simply shows no rows.
    EXPECT_EQ(vm->task().taskId, task.taskId);

    // The next run makes its task and writes rows as they come.
    addTask("task-2", QDateTime::currentDateTime());
    // The link is written after the task it names. The model follows it because the task it has
    // open is deleted.
    updateProject([](RProject& p) { p.latestTask = Link<RTask>(QStringLiteral("task-2")); });
    settle();
    EXPECT_EQ(vm->task().taskId, "task-2");
    // Added after the move, so seeing this row proves that the model now watches the rows of the
    // new task and did not merely change its task record.
    addRows({{1, 0, 1500, "new a"}}, "task-2");
    settle();
    ASSERT_EQ(vm->subtitles().size(), 1);
    EXPECT_EQ(vm->subtitles().first().text, "new a");

    // A live task made the project's latest elsewhere is left to the person.
    addTask("task-3", QDateTime::currentDateTime());
    updateProject([](RProject& p) { p.latestTask = Link<RTask>(QStringLiteral("task-3")); });
    settle();
    // task-2 is still live, so the changed link alone does not move the editor.
    EXPECT_EQ(vm->task().taskId, "task-2");
}

TEST_F(LifetimeTest, AfterReleaseRowChangesAndPlayerReportsNoLongerReachTheModel) {
    const auto rows = addRows({{1, 0, 1000, "a"}, {2, 1000, 2000, "b"}});
    open();
    vm->attachPlayer(&player);
    vm->setStSelection({rows[0].id});
    // Leaves delayed work waiting on the clock, so the release is tested with something pending
    // and not only at rest.
    writeRow(rows[0].id, [](RSubtitle& r) { r.text = "arms the preview throttle"; });
    settle();
    vm->releaseResources();
    EXPECT_TRUE(vm->isReleased());
    EXPECT_EQ(vm->player(), nullptr);
    EXPECT_TRUE(vm->stSelection().isEmpty());
    // Created after the release, so notices sent by the release itself are not counted.
    QSignalSpy changes(vm.get(), &TaskEditorViewModel::rowsChanged);
    writeRow(rows[1].id, [](RSubtitle& r) { r.text = "changed"; });
    vm->playerTimeDidChange(false, 1.5);
    settle();
    // Gives work that was still waiting ample time to run; with the model released, none of it may
    // report a row change.
    clock.advance(3000);
    EXPECT_EQ(changes.size(), 0);
    EXPECT_EQ(vm->currentPlayerTime, 0);
}

TEST_F(LifetimeTest, AnAbsentAndAnEmptyReplacementAreDifferentSearchKeys) {
    EXPECT_NE((SearchKeyOption{"word", std::nullopt}), (SearchKeyOption{"word", QString()}));
    EXPECT_EQ((SearchKeyOption{"word", QString()}), (SearchKeyOption{"word", QString()}));
    // Three entries go in and the two with an empty replacement merge into one. That needs the
    // hash to agree with the comparison: equal keys must hash alike.
    const QSet<SearchKeyOption> keys{{"word", std::nullopt}, {"word", QString()}, {"word", QString()}};
    EXPECT_EQ(keys.size(), 2);
}

// Opens the editor on three rows whose sid values are 5, 6 and 5, so a filter on 5 has to pick
// rows that are not neighbours. Settings are checked on the stored project, not on the model's
// copy.
class ViewSettingsTest : public EditorTest {
protected:
    void SetUp() override {
        rows = addRows({{1, 0, 1000, "a"}, {2, 1000, 2000, "b"}, {3, 2000, 3000, "c"}});
        writeRow(rows[0].id, [](RSubtitle& r) { r.sid = 5; });
        writeRow(rows[1].id, [](RSubtitle& r) { r.sid = 6; });
        writeRow(rows[2].id, [](RSubtitle& r) { r.sid = 5; });
        open();
    }
    // Reads a fresh copy each time, so a test sees what was really saved. The project must exist,
    // as the result is dereferenced without a check.
    RProject storedProject() { return *ObjectStore::object<RProject>(project.projectId); }
    QList<RSubtitle> rows;
};

TEST_F(ViewSettingsTest, TheLayoutStoresTheViewSizeOnlyWithAPlayer) {
    // Starts from sizes other than zero, so the zeros found later must have been written by the
    // save and cannot be mere defaults.
    updateProject([](RProject& p) {
        p.editorViewWidth = 800;
        p.editorViewHeight = 450;
    });
    vm->reloadRecords();
    vm->saveEditorLayout();
    EXPECT_EQ(storedProject().editorViewWidth, 0);
    EXPECT_EQ(storedProject().editorViewHeight, 0);
    vm->attachPlayer(&player);
    // The same save with a player attached now stores a real size, 640 by 360, in place of the
    // zeros.
    vm->saveEditorLayout();
    EXPECT_EQ(storedProject().editorViewWidth, 640);
    EXPECT_EQ(storedProject().editorViewHeight, 360);
}

TEST_F(ViewSettingsTest, TheFirstKnownVideoSizeStays) {
    // A zero size counts as not known: it is not stored and does not take the place of the first
    // real one.
    vm->storeProjectVideoSize(0, 0);
    settle();
    EXPECT_EQ(storedProject().videoWidth, 0);
    vm->storeProjectVideoSize(1280, 720);
    vm->storeProjectVideoSize(1920, 1080);
    settle();
    EXPECT_EQ(storedProject().videoWidth, 1280);
    EXPECT_EQ(storedProject().videoHeight, 720);
}

TEST_F(ViewSettingsTest, ZenModeFlipsTheProjectAndGivesTheLatestPresetTheSameValue) {
    vm->toggleZenMode();
    EXPECT_TRUE(storedProject().zenMode) << "without a latest preset only the project changes";
    RProjectPreset preset;
    preset.presetId = "preset-1";
    // The toggle above left the project in zen mode, so both start at true. The loop then takes
    // them to false and back to true, checking that they agree at each step.
    preset.zenMode = true;
    ObjectStore::write([&](WriteTxn& txn) { txn.add(preset); });
    // This setting tells the model which preset is the latest; storing the preset alone would not
    // connect the two.
    SettingsStore::write(SettingsKey::latest_project_preset_id, QStringLiteral("preset-1"));
    for (const bool expected : {false, true}) {
        vm->toggleZenMode();
        EXPECT_EQ(storedProject().zenMode, expected);
        EXPECT_EQ(ObjectStore::object<RProjectPreset>("preset-1")->zenMode, expected);
    }
}

TEST_F(ViewSettingsTest, ARecordingFilesRowsShowAndClearingTheFilterScrollsToTheEnd) {
    // A task id that is not known changes nothing, so all three rows stay in view.
    vm->showStreamFileRows("no-such-task", 5);
    settle();
    EXPECT_EQ(vm->subtitles().size(), 3);
    vm->showStreamFileRows(task.taskId, 5);
    settle();
    EXPECT_EQ(vm->filteringSID, 5);
    EXPECT_EQ(ids(vm->subtitles()), (QList<qint64>{rows[0].id, rows[2].id}));
    vm->clearStreamFileFilter();
    settle();
    EXPECT_EQ(vm->subtitles().size(), 3);
    EXPECT_FALSE(vm->filteringSID.has_value());
    // Forgets earlier scroll targets, so the one found after the delay must come from clearing the
    // filter.
    vm->stSelectionScrollTo.reset();
    clock.advance(300);
    ASSERT_TRUE(vm->stSelectionScrollTo.has_value());
    EXPECT_EQ(vm->stSelectionScrollTo->id, rows[2].id);
}

TEST_F(ViewSettingsTest, ATypedSnapshotNameIsKeptAsTypedAndAnEmptyOneTakesTheDefault) {
    // No value stands for a cancelled prompt. No snapshot is made then, even though a name was
    // proposed.
    port.promptAnswer = std::nullopt;
    EXPECT_FALSE(vm->promptAndCreateSnapshot(QString("proposed")).has_value());
    // Two spaces are an answer, not an empty one: the name is neither trimmed nor replaced by the
    // default.
    port.promptAnswer = QString("  ");
    auto spaced = vm->promptAndCreateSnapshot(std::nullopt);
    ASSERT_TRUE(spaced.has_value());
    EXPECT_EQ(spaced->snapshotName, "  ");
    // An empty string means the prompt was confirmed without a name, so unlike a cancelled one it
    // still makes a snapshot.
    port.promptAnswer = QString();
    auto unnamed = vm->promptAndCreateSnapshot(std::nullopt);
    ASSERT_TRUE(unnamed.has_value());
    EXPECT_TRUE(unnamed->snapshotName.startsWith(MText::sysBackup() + "-")) << unnamed->snapshotName.toStdString();
    EXPECT_EQ(vm->task().taskId, unnamed->taskId);
}
