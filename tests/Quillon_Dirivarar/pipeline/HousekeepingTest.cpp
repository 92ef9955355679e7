// SPDX-License-Identifier: GPL-3.0-or-later
#include "PostRunRows.h"

#include "data/RChunk.h"
#include "data/REditorHistory.h"
#include "pipeline/ProjectGroupViewModel.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Live.h"

#include <QDir>
#include <QFile>

namespace {

// Checks cleaning, resetting and deleting of projects and tasks, along with marks, clip names and
// the remembered sort order. Deleted records stay in the store under a deleted state, while files
// in the project folder really go, so the tests look at both. Some tests store finished records by
// hand; others start a run that hangs in the scripted engine, interrupt it, and wait for its
// thread to end so that a late write would show. DeletionTest adds a group view model for the
// tests that delete whole projects.
class HousekeepingTest : public PostRunTest {
protected:
    static void touch(const QString& projectId, const QStringList& names) {
        QDir().mkpath(projectFolderPath(projectId));
        for (const QString& name : names) {
            QFile f(QDir(projectFolderPath(projectId)).filePath(name));
            // Opening for writing is enough to create an empty file; only the names matter here.
            f.open(QIODevice::WriteOnly);
        }
    }
    static QStringList filesOf(const QString& projectId) {
        // Sorted by name, so that the result can be compared with a fixed list.
        return QDir(projectFolderPath(projectId)).entryList(QDir::Files, QDir::Name);
    }
    // A project whose run waits in the engine until it is cancelled.
    std::shared_ptr<ProjectViewModel> startHangingRun(const QString& projectId) {
        addModel();
        whisper.script = {ScriptedCall{{seg(0, 100, "x")}, true, {}}};
        global->startProject(addReadyProject(projectId), true);
        // Blocks until the engine is inside the hanging call, so that the test acts on a run that
        // is really under way.
        whisper.waitUntilWaiting();
        // The shared pointer lets the test go on watching hasTaskThread after the project no
        // longer counts as running.
        return global->runningProjectMap.value(projectId);
    }
};

TEST_F(HousekeepingTest, OnlyChunkAndRangeWavsAreCleaned) {
    const RProject p = addReadyProject("p");
    // Only the first and third names are to go. The others miss by a little: an upper-case
    // extension, a different prefix, and a chunk name that is not a wav.
    touch("p", {"chunk_0001.wav", "chunk_0002.WAV", "Range-12.wav", "audio.wav", "chunk_notes.txt"});
    GlobalViewModel::cleanChunkWavs(p);
    EXPECT_EQ(filesOf("p"), (QStringList{"audio.wav", "chunk_0002.WAV", "chunk_notes.txt"}));
}

TEST_F(HousekeepingTest, ResetMarksEverythingDeletedAndClearsTheRun) {
    RProject p = projectWithRows({{"a", 0, 1}}, [](RProject& r) {
        r.state = ProjectState::finished;
        r.autoRetransState = "1/2";
    });
    ObjectStore::write([](WriteTxn& t) {
        RChunk c;
        // The chunk carries the project id and no task id, so the reset has to find it through the
        // project.
        c.projectId = "p";
        t.add(c);
    });
    touch("p", {"chunk_0001.wav"});
    global->resetProject(p);
    const RProject after = project("p");
    EXPECT_EQ(after.state, ProjectState::inited);
    EXPECT_FALSE(after.latestTask.key());
    EXPECT_TRUE(after.autoRetransState.isEmpty());
    // A project made from a file keeps its name, unlike the address project in the next test.
    EXPECT_EQ(after.fileName, "p.mp4");
    EXPECT_EQ(task("t").state, TaskState::deleted);
    EXPECT_TRUE(rows("t").isEmpty());
    EXPECT_EQ(ObjectStore::objects<RChunk>().first().state, RChunkState::deleted);
    EXPECT_TRUE(filesOf("p").isEmpty());
}

TEST_F(HousekeepingTest, ResetOfAnAddressProjectRebuildsItsName) {
    const RProject p = addReadyProject("u", [](RProject& r) {
        r.fileKind = ProjectFileKind::url;
        r.url = "https://www.example.com/v/1";
        // A title, a size and a state as a finished download would leave them; the reset has to
        // undo all three.
        r.fileName = "Some title.mp4";
        r.fileSize = 99;
        r.urlState = URLProjectState::downloaded;
        r.audioUrl = std::nullopt;
    });
    global->resetProject(p);
    EXPECT_EQ(project("u").fileName, "example.com/v/1");
    EXPECT_EQ(project("u").fileSize, 0);
    EXPECT_EQ(project("u").urlState, URLProjectState::inited);
}

TEST_F(HousekeepingTest, ResettingARunningProjectInterruptsItForGood) {
    const auto vm = startHangingRun("p");
    // Read before the reset, which clears the link to the task.
    const QString taskId = *project("p").latestTask.key();
    touch("p", {"chunk_0001.wav"});
    global->resetProject(project("p"));
    EXPECT_FALSE(isRunning("p"));
    // The run ends in the background; it writes nothing back.
    ASSERT_TRUE(waitFor([&] { return !vm->hasTaskThread; }));
    // Gives steps that wait on the clock their chance to run; none of them may bring the old state
    // back.
    clock.advance(2000);
    EXPECT_EQ(project("p").state, ProjectState::inited);
    EXPECT_FALSE(project("p").latestTask.key());
    EXPECT_EQ(task(taskId).state, TaskState::deleted);
    EXPECT_TRUE(rows(taskId).isEmpty());
    // It was busy: its chunk files stay.
    EXPECT_EQ(filesOf("p"), QStringList{"chunk_0001.wav"});
}

TEST_F(HousekeepingTest, DeletingATaskLeavesTheOtherTasksRows) {
    projectWithRows({{"a", 0, 1}});
    // These rows belong to a second task id, so a deletion that went by more than the task would
    // show.
    addRows("other", {{"b", 0, 1}});
    ObjectStore::write([](WriteTxn& t) {
        REditorHistory h;
        h.taskId = "t";
        t.add(h);
    });
    GlobalViewModel::deleteTask(task("t"));
    EXPECT_EQ(task("t").state, TaskState::deleted);
    EXPECT_TRUE(rows("t").isEmpty());
    EXPECT_EQ(texts(rows("other")), QStringList{"b"});
    EXPECT_EQ(ObjectStore::objects<REditorHistory>().first().state, RBaseState::deleted);
    // Deleting a task does not touch the project's link, which still names the deleted task.
    EXPECT_EQ(*project("p").latestTask.key(), "t");
}

TEST_F(HousekeepingTest, MarksFlipOneByOne) {
    addReadyProject("a", [](RProject& r) { r.marked = true; });
    addReadyProject("b");
    global->toggleMarkOfSelectedProjects();
    // Nothing was selected, so the first call changes no mark.
    EXPECT_TRUE(project("a").marked);
    global->selection = {"a", "b"};
    global->toggleMarkOfSelectedProjects();
    // Each project is flipped from its own state: the marked one loses its mark while the other
    // gains one, rather than both ending the same.
    EXPECT_FALSE(project("a").marked);
    EXPECT_TRUE(project("b").marked);
}

TEST_F(HousekeepingTest, ClipCopyNamesAndTheRememberedSort) {
    RProject p;
    p.fileName = "talk.mp4";
    RSubtitle row;
    row.oid = 15;
    EXPECT_EQ(GlobalViewModel::clipCopyName(p, row), "talk_clip_15");
    row.sid = 2;
    // A row with a sid gets it as "_F2" between the file's base name and the clip part.
    EXPECT_EQ(GlobalViewModel::clipCopyName(p, row), "talk_F2_clip_15");

    GlobalViewModel::rememberSortOrder({{"fileName", false}});
    EXPECT_FALSE(SettingsStore::read(SettingsKey::tb_order_createtime));
    GlobalViewModel::rememberSortOrder({{"fileName", false}, {"createTime", true}});
    // The createTime entry counts in second place too; the list without it left the setting false.
    EXPECT_TRUE(SettingsStore::read(SettingsKey::tb_order_createtime));
}

class DeletionTest : public HousekeepingTest {
protected:
    ProjectGroupViewModel groups{*global, port};
};

TEST_F(DeletionTest, EverythingOfTheProjectIsMarkedAndItsFolderRemoved) {
    RProjectGroup g;
    g.groupId = "g";
    g.kProjectCount = 1;
    ObjectStore::write([&](WriteTxn& t) { t.add(g); });
    // The group was written straight to the store, so the view model has to load it before the
    // deletion.
    groups.reloadGroups();
    const RProject p =
        projectWithRows({{"a", 0, 1}}, [](RProject& r) { r.group = Link<RProjectGroup>(QStringLiteral("g")); });
    touch("p", {"audio.wav"});
    global->deleteProject(p);
    EXPECT_EQ(project("p").state, ProjectState::deleted);
    EXPECT_EQ(task("t").state, TaskState::deleted);
    EXPECT_TRUE(rows("t").isEmpty());
    EXPECT_FALSE(QDir(projectFolderPath("p")).exists());
    // The count started at 1 for the single project in the group and drops with it.
    EXPECT_EQ(ObjectStore::object<RProjectGroup>("g")->kProjectCount, 0);
    EXPECT_FALSE(global->projects.contains(project("p")));
}

TEST_F(DeletionTest, AskedOnceForAllAndCancelDeletesNothing) {
    addReadyProject("a");
    addReadyProject("b");
    global->selection = {"a", "b"};
    // The first round declines the question, so both projects must stay as they were.
    port.confirmAnswer = false;
    global->deleteProjects({project("a"), project("b")});
    EXPECT_EQ(port.confirmations.size(), 1);
    // A single question names all the projects, one to a line inside the brackets.
    EXPECT_TRUE(port.confirmations[0].endsWith("\n[a.mp4\nb.mp4]?"));
    EXPECT_EQ(project("a").state, ProjectState::waitExec);

    port.confirmAnswer = true;
    global->deleteProjects({project("a"), project("b")});
    EXPECT_EQ(project("b").state, ProjectState::deleted);
    // The selection may be emptied a little after the call returns, so it is awaited.
    EXPECT_TRUE(waitFor([&] { return global->selection.isEmpty(); }));
}

TEST_F(DeletionTest, ARunningProjectIsInterruptedAndStaysDeleted) {
    const auto vm = startHangingRun("p");
    const QString taskId = *project("p").latestTask.key();
    global->deleteProject(project("p"));
    EXPECT_FALSE(isRunning("p"));
    ASSERT_TRUE(waitFor([&] { return !vm->hasTaskThread; }));
    // Lets anything still waiting on the clock run, to show that the ended run does not overwrite
    // the deleted state.
    clock.advance(2000);
    EXPECT_EQ(project("p").state, ProjectState::deleted);
    EXPECT_EQ(task(taskId).state, TaskState::deleted);
}

} // namespace
