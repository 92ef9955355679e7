// SPDX-License-Identifier: GPL-3.0-or-later
#include "PipelineFixture.h"

#include "platform/objectstore/ObjectStore.h"

#include <QSemaphore>

namespace {

using SubTaskTest = PipelineTest;

// Follows one run from start to pause. The engine is held after its first row, so the state during
// the run, right after the interrupt and after the end can each be checked.
TEST_F(SubTaskTest, TheEngineReportsReachTheTaskAndAnInterruptPausesIt) {
    addModel();
    whisper.script = {ScriptedCall{{seg(0, 500, "a")}, true, {}}};
    const RProject p = addReadyProject("p", [](RProject& r) { r.lang = "de"; });
    global->startProject(p, true);
    // Returns once the scripted engine is waiting in its call. An interrupt sent earlier could
    // come before there is a recognition to stop.
    whisper.waitUntilWaiting();
    const auto vm = global->runningProjectMap.value("p");
    ASSERT_TRUE(vm);
    // The row reaches the store on its own time, so it is waited for. Once it is there, the
    // engine's earlier reports can be checked without further waiting.
    ASSERT_TRUE(waitFor([&] { return rows(vm->taskId).size() == 1; }));

    RTask t = task(vm->taskId);
    EXPECT_EQ(t.state, TaskState::processing);
    EXPECT_EQ(t.lang, QString("de"));
    EXPECT_FALSE(t.useCoreML);
    EXPECT_EQ(vm->lang, std::optional<QString>("de"));
    EXPECT_EQ(vm->currentTaskPreProcessingState, TaskPreProcessingState::finish);

    // 59.9 s of running count as 59.
    clock.advance(59900);
    vm->interruptSubTask();
    EXPECT_EQ(vm->currentTaskState, TaskProcessingState::interrupt);
    // The interrupt only marks the task. It becomes paused when the engine has really stopped,
    // which is what the wait for isRunning below is for.
    EXPECT_EQ(task(vm->taskId).state, TaskState::interrupting);
    // No translation was running, so the interrupt must not be passed on to one.
    EXPECT_FALSE(neighbours.calls.contains("interrupt translation"));

    ASSERT_TRUE(waitFor([&] { return !isRunning("p"); }));
    t = task(vm->taskId);
    EXPECT_EQ(t.state, TaskState::paused);
    EXPECT_EQ(t.totalUseTime, 59);
    // Both states of the view model go back to normal at the end. The interrupt state must not be
    // left over, or the next run would begin as a stopped one.
    EXPECT_EQ(vm->currentTaskState, TaskProcessingState::normal);
    EXPECT_EQ(vm->currentTaskPreProcessingState, TaskPreProcessingState::normal);
    EXPECT_EQ(project("p").state, ProjectState::waitExec);
    EXPECT_TRUE(port.errors.isEmpty());
}

// An LLM role the step after the run started stops with the run's interrupt;
// its end marks the task finished, not left interrupting.
TEST_F(SubTaskTest, AnInterruptDuringTheLLMStepStopsTheRoleAndTheRunEnds) {
    addModel();
    // Makes the fake keep the role's completion in pendingLLM and not finish at once, so there is
    // a running role to interrupt.
    neighbours.holdsLLM = true;
    whisper.script = {ScriptedCall{{seg(0, 500, "a")}, false, {}}};
    const RProject p = addReadyProject("p", [](RProject& r) { r.autoAIProcessor = true; });
    runToEnd(p);
    const auto vm = global->runningProjectMap.value("p");
    ASSERT_TRUE(vm);
    ASSERT_TRUE(waitFor([&] {
        // Time in the pipeline comes from the test's clock. It is moved on at each poll, since a
        // wait measured by it would not end otherwise.
        clock.advance(100);
        return bool(neighbours.pendingLLM);
    }));
    ASSERT_EQ(task(vm->taskId).state, TaskState::autoLLMing);

    vm->interruptSubTask();
    EXPECT_TRUE(neighbours.calls.contains("interrupt llm"));
    // The interrupt itself takes the held completion away, so the test has nothing to release
    // here, unlike in the translation test below.
    EXPECT_FALSE(neighbours.pendingLLM);
    EXPECT_TRUE(waitFor([&] { return !isRunning("p"); }));
    EXPECT_EQ(task(vm->taskId).state, TaskState::finished) << caseName(task(vm->taskId).state);
}

TEST_F(SubTaskTest, AnInterruptDuringTheTranslationStepStopsTheTranslation) {
    addModel();
    neighbours.holdsTranslation = true;
    whisper.script = {ScriptedCall{{seg(0, 500, "a")}, false, {}}};
    const RProject p = addReadyProject("p", [](RProject& r) { r.autoTranslate = true; });
    runToEnd(p);
    const auto vm = global->runningProjectMap.value("p");
    ASSERT_TRUE(vm);
    // Checked without a wait: by the time runToEnd returns, the translation has begun and its
    // completion is held.
    ASSERT_TRUE(neighbours.pendingTranslation);
    ASSERT_EQ(vm->currentTaskState, TaskProcessingState::autoTranslating);

    vm->interruptSubTask();
    EXPECT_TRUE(neighbours.calls.contains("interrupt translation"));
    EXPECT_EQ(vm->currentTaskState, TaskProcessingState::interrupt);
    EXPECT_EQ(task(vm->taskId).state, TaskState::interrupting);
    // The held completion is still there after the interrupt. Calling it lets the stopped
    // translation end, and the run with it.
    neighbours.pendingTranslation();
}

// A stop during a step after the run (dictionary, translation, LLM role)
// ends the run there: the task is finished with what the step wrote, and no
// later step begins, the export and its mail included.
TEST_F(SubTaskTest, AStopDuringAStepAfterTheRunLeavesOutTheStepsAfterIt) {
    addModel();
    enum class Step { dictionary, translation, llm };
    const struct {
        Step step;
        TaskState running;
        QStringList after; // the steps that must not begin
    } cases[] = {
        {Step::dictionary, TaskState::autoDicting, {"translate", "diarize", "js", "llm", "export", "email"}},
        {Step::translation, TaskState::autoTranslating, {"diarize", "js", "llm", "export", "email"}},
        {Step::llm, TaskState::autoLLMing, {"export", "email"}},
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString id = QString("p%1").arg(n++);
        SCOPED_TRACE(id.toStdString() + " " + caseName(c.running));
        // The fake's call list is shared by all cases. A "translate" left from an earlier case
        // would look like a step that began after the stop.
        neighbours.calls.clear();
        neighbours.realFinishSteps = c.step == Step::dictionary;
        neighbours.holdsTranslation = c.step == Step::translation;
        neighbours.holdsLLM = c.step == Step::llm;
        // The dictionary holds its first row until the stop has come.
        QSemaphore looking, released;
        // Tells the test that a lookup has begun, then blocks until the test allows it to go on.
        // The stop can so be placed exactly inside the first row's lookup.
        neighbours.replacer = [&](const QString& text, const QString&) {
            looking.release();
            released.acquire();
            return DictReplaceOutcome{{"a → b"}, text + " (dict)", std::nullopt, {}};
        };
        // Two rows, so that the dictionary has a second one left to skip when the stop comes
        // during the first. The false lets the recognition end by itself.
        whisper.script = {ScriptedCall{{seg(0, 500, "a"), seg(600, 900, "c")}, false, {}}};
        const RProject p = addReadyProject(id, [](RProject& r) {
            r.autoDict = true;
            r.autoTranslate = true;
            r.autoDiarization = true;
            r.autoJsProcessor = true;
            r.autoJsName = "js";
            r.autoAIProcessor = true;
        });
        // Turns off the steps that would come before the one under test and get in its way: the
        // dictionary for the two later steps, and the translation for the LLM role.
        if (c.step != Step::dictionary)
            ObjectStore::write([&](WriteTxn& t) { t.modify<RProject>(id, [](RProject& r) { r.autoDict = false; }); });
        if (c.step == Step::llm)
            ObjectStore::write(
                [&](WriteTxn& t) { t.modify<RProject>(id, [](RProject& r) { r.autoTranslate = false; }); });
        // The project is read again, because p still has the steps switched on that were just
        // turned off in the store.
        runToEnd(project(id));
        const auto vm = global->runningProjectMap.value(id);
        ASSERT_TRUE(vm);
        ASSERT_TRUE(waitFor([&] {
            clock.advance(100);
            // The state is compared first, since tryAcquire uses up the permit when it succeeds.
            // Taken while the state did not match yet, it would be gone at the next poll.
            return task(vm->taskId).state == c.running && (c.step != Step::dictionary || looking.tryAcquire()) &&
                   (c.step != Step::translation || bool(neighbours.pendingTranslation)) &&
                   (c.step != Step::llm || bool(neighbours.pendingLLM));
        })) << caseName(task(vm->taskId).state);

        // The stop has to come before the release. In the other order the first lookup could end
        // and the second row be replaced before the interrupt was seen.
        vm->interruptSubTask();
        // More permits than there are rows, so a lookup that did begin after the stop would show
        // up as a wrong text and not as a blocked test.
        released.release(10);
        // Empties the holder before calling the completion, so the case after this one does not
        // find an old completion there.
        if (neighbours.pendingTranslation)
            std::exchange(neighbours.pendingTranslation, {})();
        ASSERT_TRUE(waitFor([&] {
            clock.advance(100);
            return !isRunning(id);
        }));
        EXPECT_EQ(task(vm->taskId).state, TaskState::finished) << caseName(task(vm->taskId).state);
        EXPECT_EQ(project(id).state, ProjectState::finished);
        for (const QString& step : c.after)
            EXPECT_FALSE(neighbours.calls.contains(step)) << step.toStdString() << " began after the stop";
        if (c.step == Step::dictionary) {
            // The row looked up before the stop keeps its change; the other is left.
            const QList<RSubtitle> stored = rows(vm->taskId);
            // Must hold before the two rows are read by index.
            ASSERT_EQ(stored.size(), 2);
            EXPECT_EQ(stored[0].text, "a (dict)");
            EXPECT_EQ(stored[1].text, "c");
        }
    }
}

TEST_F(SubTaskTest, OnlyTheFirstRecognitionStartOfATaskInPreparationCounts) {
    addModel();
    const RProject p = addReadyProject("p");
    // Not adopted by the global object and never started: the test calls the engine's report
    // handlers directly and sets the task's state itself between the calls.
    const auto vm = ProjectViewModel::make(services, p);
    vm->currentTask = vm->createTask(std::nullopt, std::nullopt, std::nullopt, std::nullopt, "en", 0);
    const QString id = vm->currentTask->taskId;
    const auto setState = [&](TaskState state) {
        ObjectStore::write([&](WriteTxn& w) { w.modify<RTask>(id, [&](RTask& r) { r.state = state; }); });
    };

    // A resumed task already processing: nothing changes.
    setState(TaskState::processing);
    vm->onEngineStarted();
    EXPECT_EQ(vm->currentTaskPreProcessingState, TaskPreProcessingState::normal);
    EXPECT_EQ(task(id).state, TaskState::processing);

    // With the task in preparation, the report moves it to processing and marks the preparation as
    // finished in the view model.
    setState(TaskState::preProcessing);
    vm->onEngineStarted();
    EXPECT_EQ(vm->currentTaskPreProcessingState, TaskPreProcessingState::finish);
    EXPECT_EQ(task(id).state, TaskState::processing);

    // Puts the task back into preparation, but the view model still has finish from the report
    // before. The second start is therefore ignored and the stored state stays.
    setState(TaskState::preProcessing);
    vm->onEngineStarted();
    EXPECT_EQ(task(id).state, TaskState::preProcessing);

    // Only 1 counts as use of Core ML; 2 and -1 do not. It comes first, so the 0 after it also
    // shows that a stored true is taken back.
    for (const auto& [flag, stored] : {std::pair{1, true}, {0, false}, {2, false}, {-1, false}}) {
        vm->onCoreMLUsage(flag);
        EXPECT_EQ(task(id).useCoreML, stored) << flag;
    }
    vm->onEngineProgress(42);
    EXPECT_EQ(task(id).currentPrecentFromC, 42);
}

TEST_F(SubTaskTest, WithoutATaskTheReportsAndTheInterruptChangeNoRecord) {
    const RProject p = addReadyProject("p");
    const auto vm = ProjectViewModel::make(services, p);
    // With no current task the state of the view model still changes. Only the stored records stay
    // untouched, which the count of zero at the end proves.
    vm->interruptSubTask();
    EXPECT_EQ(vm->currentTaskState, TaskProcessingState::interrupt);
    vm->onEngineCancelled();
    EXPECT_EQ(vm->currentTaskState, TaskProcessingState::normal);
    // The detected language is kept in the view model even though there is no task to write it to.
    vm->onLanguageDetected("fr");
    EXPECT_EQ(vm->lang, std::optional<QString>("fr"));
    vm->onEngineStarted();
    vm->onEngineProgress(3);
    EXPECT_EQ(ObjectStore::count<RTask>(), 0);
}

} // namespace
