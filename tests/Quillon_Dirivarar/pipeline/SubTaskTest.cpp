// SPDX-License-Identifier: GPL-3.0-or-later
#include "PipelineFixture.h"

#include "platform/objectstore/ObjectStore.h"

namespace {

using SubTaskTest = PipelineTest;

TEST_F(SubTaskTest, TheEngineReportsReachTheTaskAndAnInterruptPausesIt) {
    addModel();
    whisper.script = {ScriptedCall{{seg(0, 500, "a")}, true, {}}};
    const RProject p = addReadyProject("p", [](RProject& r) { r.lang = "de"; });
    global->startProject(p, true);
    whisper.waitUntilWaiting();
    const auto vm = global->runningProjectMap.value("p");
    ASSERT_TRUE(vm);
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
    EXPECT_EQ(task(vm->taskId).state, TaskState::interrupting);
    EXPECT_FALSE(neighbours.calls.contains("interrupt translation"));

    ASSERT_TRUE(waitFor([&] { return !isRunning("p"); }));
    t = task(vm->taskId);
    EXPECT_EQ(t.state, TaskState::paused);
    EXPECT_EQ(t.totalUseTime, 59);
    EXPECT_EQ(vm->currentTaskState, TaskProcessingState::normal);
    EXPECT_EQ(vm->currentTaskPreProcessingState, TaskPreProcessingState::normal);
    EXPECT_EQ(project("p").state, ProjectState::waitExec);
    EXPECT_TRUE(port.errors.isEmpty());
}

// An LLM role the step after the run started stops with the run's interrupt;
// its end marks the task finished, not left interrupting.
TEST_F(SubTaskTest, AnInterruptDuringTheLLMStepStopsTheRoleAndTheRunEnds) {
    addModel();
    neighbours.holdsLLM = true;
    whisper.script = {ScriptedCall{{seg(0, 500, "a")}, false, {}}};
    const RProject p = addReadyProject("p", [](RProject& r) { r.autoAIProcessor = true; });
    runToEnd(p);
    const auto vm = global->runningProjectMap.value("p");
    ASSERT_TRUE(vm);
    ASSERT_TRUE(waitFor([&] {
        clock.advance(100);
        return bool(neighbours.pendingLLM);
    }));
    ASSERT_EQ(task(vm->taskId).state, TaskState::autoLLMing);

    vm->interruptSubTask();
    EXPECT_TRUE(neighbours.calls.contains("interrupt llm"));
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
    ASSERT_TRUE(neighbours.pendingTranslation);
    ASSERT_EQ(vm->currentTaskState, TaskProcessingState::autoTranslating);

    vm->interruptSubTask();
    EXPECT_TRUE(neighbours.calls.contains("interrupt translation"));
    EXPECT_EQ(vm->currentTaskState, TaskProcessingState::interrupt);
    EXPECT_EQ(task(vm->taskId).state, TaskState::interrupting);
    neighbours.pendingTranslation();
}

TEST_F(SubTaskTest, OnlyTheFirstRecognitionStartOfATaskInPreparationCounts) {
    addModel();
    const RProject p = addReadyProject("p");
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

    setState(TaskState::preProcessing);
    vm->onEngineStarted();
    EXPECT_EQ(vm->currentTaskPreProcessingState, TaskPreProcessingState::finish);
    EXPECT_EQ(task(id).state, TaskState::processing);

    setState(TaskState::preProcessing);
    vm->onEngineStarted();
    EXPECT_EQ(task(id).state, TaskState::preProcessing);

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
    vm->interruptSubTask();
    EXPECT_EQ(vm->currentTaskState, TaskProcessingState::interrupt);
    vm->onEngineCancelled();
    EXPECT_EQ(vm->currentTaskState, TaskProcessingState::normal);
    vm->onLanguageDetected("fr");
    EXPECT_EQ(vm->lang, std::optional<QString>("fr"));
    vm->onEngineStarted();
    vm->onEngineProgress(3);
    EXPECT_EQ(ObjectStore::count<RTask>(), 0);
}

} // namespace
