// SPDX-License-Identifier: GPL-3.0-or-later
// A run whose writes the store refuses (a full disk) while its engine goes
// on: the engine is told to stop, and when it does not the run ends a moment
// later all the same, failed, with its reason on the project and one report;
// the next start takes the reason away.
#include "PipelineFixture.h"

#include "platform/objectstore/ObjectStore.h"
#include "texts/Texts.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

using RefusedRunTest = PipelineTest;

TEST_F(RefusedRunTest, ARunWhoseEngineGoesOnAfterARefusedWriteEndsFailedAfterTheGrace) {
    // An engine that writes its progress from main-thread steps, as the
    // system recognizer does, and that does not look at its cancel.
    auto release = std::make_shared<std::atomic<bool>>(false);
    auto cancelSeen = std::make_shared<std::atomic<bool>>(false);
    int attempts = 0; // the engine's writes
    neighbours.appleSpeech = [&, release, cancelSeen](ProjectViewModel& vm, const RTask& t, const QString&) {
        vm.currentTask = t;
        vm.currentTaskThread = vm.services().runner.start([release, cancelSeen](const CancelToken& cancel) {
            while (!release->load()) {
                if (cancel.isCancelled())
                    cancelSeen->store(true);
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
        vm.hasTaskThread = true;
        // Its first progress meets a full disk.
        const QString taskId = t.taskId;
        ObjectStore::refuseCommits(ObjectStoreError::Cause::diskFull);
        vm.runStep(
            [&attempts, taskId](ProjectViewModel&) {
                ++attempts;
                ObjectStore::write([&](WriteTxn& txn) {
                    txn.modify<RTask>(taskId, [](RTask& stored) { stored.currentPrecent = 0.1f; });
                });
            },
            false);
        // The room kept for endings takes the run's end.
        ObjectStore::refuseCommits(std::nullopt);
    };
    const RProject p = addReadyProject("full", [](RProject& r) {
        r.engine = TranscribeEngine::apple;
        r.modelApple = QStringLiteral("en_US");
    });
    global->startProject(p, true);
    ASSERT_EQ(attempts, 1);
    EXPECT_TRUE(waitFor([&] { return cancelSeen->load(); }));
    EXPECT_TRUE(isRunning("full")) << "the engine is given its grace to end the run itself";

    clock.advance(ProjectViewModel::kRefusedRunGraceMs - 1);
    EXPECT_TRUE(isRunning("full"));
    clock.advance(1);
    EXPECT_FALSE(isRunning("full"));
    const QString reason = Texts::textTheDiskHoldingQuillonsDataIsFull();
    EXPECT_EQ(project("full").state, ProjectState::waitExec);
    EXPECT_EQ(project("full").errMsg, Texts::textTranscriptionFail() + QStringLiteral(": ") + reason);
    ASSERT_EQ(port.errors.size(), 1);
    EXPECT_EQ(port.errors[0].localizedDescription(),
              Texts::textTheTranscriptionOf1Stopped2TheRowsItHadWritt().arg("full.mp4", reason));

    // The engine's late end changes nothing; the next start clears the reason.
    release->store(true);
    neighbours.appleSpeech = [](ProjectViewModel&, const RTask&, const QString&) {};
    global->startProject(project("full"), true);
    EXPECT_FALSE(project("full").errMsg);
}

} // namespace
