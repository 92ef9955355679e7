// SPDX-License-Identifier: GPL-3.0-or-later
#include "PipelineFixture.h"

#include "platform/objectstore/ObjectStore.h"
#include "texts/Texts.h"

namespace {

// Checks the chain of automatic steps that follows a finished transcription: their order, which
// switches leave steps out, and the states stored on the way. The steps go to fake neighbours that
// note their names in a list, so a test compares that list with the expected order. A test clock
// holds the chain back until it is advanced by a second, which leaves time to start tracking
// states between the finish and the chain. Some tests call the view model directly to reach range
// tasks, clean-up and run time.
class ChainTest : public PipelineTest {
protected:
    // A finished whisper.cpp run of a project with the given switches; the
    // chain runs after the second that follows the finish.
    QStringList runWith(const std::function<void(RProject&)>& switches) {
        addModel();
        const RProject p = addReadyProject("p", switches);
        global->startProject(p, true);
        // The run works in the background, so its end has to be seen before the clock moves. The
        // chain is still pending at this point.
        EXPECT_TRUE(waitFor([&] { return project("p").state != ProjectState::running; }));
        finishedStates.clear();
        // Tracking starts after the finish and before the clock moves, so the list holds states of
        // the chain and none of the run itself.
        trackStates(global->runningProjectMap.value("p"));
        clock.advance(1000);
        return neighbours.calls;
    }
    // The project's stored state after each change the view model announces.
    void trackStates(const std::shared_ptr<ProjectViewModel>& vm) {
        ASSERT_TRUE(vm);
        // The view model is also the context object, so the connection ends together with it.
        QObject::connect(vm.get(), &ProjectViewModel::changed, vm.get(), [this] {
            const QString state = QString::number(int(project("p").state));
            // A change that leaves the state as it was adds no entry, so the list shows
            // transitions and not the number of signals.
            if (finishedStates.isEmpty() || finishedStates.last() != state)
                finishedStates << state;
        });
    }

    // States as the text of their numbers, in order, without repeats in a row.
    QStringList finishedStates;
};

TEST_F(ChainTest, EveryStepInItsOrder) {
    // The merge step has to find something, or the re-transcription would be left out of the list.
    neighbours.mergeFinds = {RSubtitle()};
    const auto calls = runWith([](RProject& p) {
        p.autoSnapshot = p.autoMergeMark = p.autoRetrans = p.autoDict = p.autoTranslate = p.autoDiarization = true;
        p.autoJsProcessor = p.autoAIProcessor = true;
    });
    // Export and email are reached although neither was switched on here: the chain hands over to
    // them and the fake notes the call.
    EXPECT_EQ(calls, (QStringList{"snapshot", "mark", "retrans", "dict", "translate", "diarize", "js", "llm", "export",
                                  "email"}));
    EXPECT_TRUE(port.events.contains("Dict Auto"));
    EXPECT_EQ(project("p").state, ProjectState::finished);
    EXPECT_TRUE(task(*project("p").latestTask.key()).showSpeaker);
    EXPECT_FALSE(isRunning("p"));
}

// The dictionary and translation steps after a run keep its rows and end in
// a plain finish, with nothing to tell the user.
TEST_F(ChainTest, TheDictionaryAndTranslationStepsKeepTheRowsAndFinish) {
    neighbours.realFinishSteps = true;
    whisper.script = {ScriptedCall{{seg(0, 500, "x")}, false, {}}};
    const auto calls = runWith([&](RProject& p) {
        p.autoDict = true;
        p.autoTranslate = true;
    });
    EXPECT_TRUE(port.alerts.isEmpty()) << port.alerts.join("|").toStdString();
    // Only the last two calls are compared. Marking merges is on by default and may add an entry
    // before them.
    EXPECT_EQ(calls.mid(calls.size() - 2), (QStringList{"export", "email"})) << calls.join(",").toStdString();
    const RTask t = task(*project("p").latestTask.key());
    EXPECT_EQ(t.state, TaskState::finished);
    EXPECT_EQ(project("p").state, ProjectState::finished);
    EXPECT_EQ(rows(t.taskId).size(), 1);
    EXPECT_EQ(rows(t.taskId).value(0).text, "x");
    EXPECT_FALSE(isRunning("p"));
}

TEST_F(ChainTest, MergeChoicesAndRetranscription) {
    struct Case {
        bool repeat, mark, retrans;
        QStringList calls;
    };
    // Marking wins when both merge switches are on. Merging repeats alone gives "merge", but
    // together with re-transcription and without marking it gives neither step.
    for (const Case& c : {Case{true, false, false, {"merge"}}, Case{true, true, true, {"mark"}},
                          Case{true, false, true, {}}, Case{false, true, true, {"mark"}}}) {
        // The passes share one fixture, so the calls of the pass before would otherwise be counted
        // again.
        neighbours.calls.clear();
        const auto calls = runWith([&](RProject& p) {
            p.autoMergeRepeat = c.repeat;
            p.autoMergeMark = c.mark;
            p.autoRetrans = c.retrans;
        });
        // Nothing was found to merge: no re-transcription.
        EXPECT_EQ(calls, c.calls + QStringList({"export", "email"}));
    }
}

TEST_F(ChainTest, AllSwitchesOffWritesNoStateAndEnds) {
    std::optional<RTask> completed;
    addModel();
    // Marking merges is the one step that is on by default, so it has to be switched off to leave
    // the chain empty.
    const RProject p = addReadyProject("p", [](RProject& r) { r.autoMergeMark = false; });
    global->startProject(p, true, [&](const std::optional<RTask>& t) { completed = t; });
    ASSERT_TRUE(waitFor([&] { return project("p").state == ProjectState::finished; }));
    trackStates(global->runningProjectMap.value("p"));
    clock.advance(1000);
    EXPECT_TRUE(finishedStates.isEmpty());
    // The completion callback given to startProject gets a task even when no step had anything to
    // do.
    EXPECT_TRUE(completed);
    EXPECT_EQ(neighbours.calls, (QStringList{"export", "email"}));
}

// Without an on-device toolkit that runs here the step is passed over, as on
// a system without one: no diarizing state, the later steps at once.
TEST_F(ChainTest, DiarizationIsPassedOverWhereItCannotRun) {
    // The switch is on but the toolkit is reported as unavailable, so "diarize" is missing from
    // the calls and "js" follows directly.
    neighbours.onDeviceDiarization = false;
    const auto calls = runWith([](RProject& p) {
        p.autoMergeMark = false;
        p.autoDiarization = true;
        p.autoJsProcessor = true;
    });
    EXPECT_EQ(calls, (QStringList{"js", "export", "email"}));
    EXPECT_FALSE(finishedStates.contains(QString::number(int(ProjectState::autoDiarization))));
    EXPECT_EQ(project("p").state, ProjectState::finished);
}

TEST_F(ChainTest, DictionariesWithoutTranslationFinishBeforeDiarization) {
    runWith([](RProject& p) {
        p.autoMergeMark = false;
        p.autoDict = true;
        p.autoDiarization = true;
    });
    const QString finished = QString::number(int(ProjectState::finished));
    const QString diarizing = QString::number(int(ProjectState::autoDiarization));
    // With no translation to wait for, the dictionary step ends in finished. Diarization then
    // opens its own state and closes with finished again.
    EXPECT_EQ(finishedStates, (QStringList{finished, diarizing, finished}));
}

TEST_F(ChainTest, DictionaryAndTranslationRunAsTheFinishSaid) {
    addModel();
    const RProject p = addReadyProject("p", [](RProject& r) {
        r.autoDict = true;
        r.autoTranslate = true;
    });
    global->startProject(p, true);
    ASSERT_TRUE(waitFor([&] { return project("p").state != ProjectState::running; }));
    // The clock has not moved, so no chain step has run. The finish itself stored this state on
    // both project and task, and the dictionary comes before translation.
    EXPECT_EQ(project("p").state, ProjectState::autoDicting);
    EXPECT_EQ(task(*project("p").latestTask.key()).state, TaskState::autoDicting);
}

TEST_F(ChainTest, ARangeRunSkipsSnapshotExportAndMail) {
    addModel();
    const RProject p = addReadyProject("p", [](RProject& r) {
        r.autoSnapshot = true;
        r.autoRetrans = true;
        r.autoDict = true;
    });
    // A merge is found and re-transcription is on, so its absence from the calls comes from the
    // task being a range.
    neighbours.mergeFinds = {RSubtitle()};
    const auto vm = global->adopt(ProjectViewModel::make(services, p));
    RTask range = vm->createTask(ObjectStore::resolve(p.model), {}, {}, {}, "en", 0);
    range.taskType = RTaskType::range;
    ObjectStore::write([&](WriteTxn& t) { t.update(range); });
    // The task is read back after the type was changed in the store, so the chain sees a range
    // task.
    vm->currentTask = task(range.taskId);
    // Called directly, the chain starts at once, without a run and without the one second wait.
    vm->runPostTranscriptionChain();
    EXPECT_EQ(neighbours.calls, (QStringList{"mark", "dict"}));
    // The editor mark of a range run comes only after another second on the clock.
    clock.advance(1000);
    EXPECT_EQ(port.editorMarks, QStringList{"p"});
}

TEST_F(ChainTest, CleanUpAndRunTime) {
    addModel();
    const RProject p = addReadyProject("p");
    const auto vm = global->adopt(ProjectViewModel::make(services, p));
    // The running state is written by hand to have something to clean: the project has to return
    // to waiting and lose its latest task.
    update("p", [](RProject& r) { r.state = ProjectState::running; });
    vm->cleanTask();
    ASSERT_TRUE(waitFor([&] { return project("p").state == ProjectState::waitExec; }));
    EXPECT_FALSE(project("p").latestTask);

    RTask t;
    // Without a start time nothing is added, so the total stays 0.
    vm->addElapsedRunTime(t);
    EXPECT_EQ(t.totalUseTime, 0);
    vm->taskExecStartTime = clock.now();
    // 59.9 seconds count as 59, since only whole seconds are added and the rest is dropped.
    clock.current = clock.current.addMSecs(59900);
    vm->addElapsedRunTime(t);
    EXPECT_EQ(t.totalUseTime, 59);
}

TEST_F(ChainTest, ADeletedProjectStaysDeletedWhenItsRunEnds) {
    addModel();
    // The second field makes the fake engine hold the call after its segment until the run is
    // cancelled.
    whisper.script = {ScriptedCall{{seg(0, 100, "x")}, true, {}}};
    const RProject p = addReadyProject("p");
    global->startProject(p, true);
    // The engine has to be inside its call before the project is deleted, so that the cancel meets
    // a run in progress.
    whisper.waitUntilWaiting();
    update("p", [](RProject& r) { r.state = ProjectState::deleted; });
    global->runningProjectMap.value("p")->cancelRun();
    ASSERT_TRUE(waitFor([&] { return !isRunning("p"); }));
    // A cancelled run normally puts its project back to waiting. Here that write must not bring
    // the deleted project back.
    EXPECT_EQ(project("p").state, ProjectState::deleted);
}

} // namespace
