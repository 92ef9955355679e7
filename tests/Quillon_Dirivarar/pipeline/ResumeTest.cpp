// SPDX-License-Identifier: GPL-3.0-or-later
// A run stopped part way and started again: where whisper.cpp is told to
// begin, worked out by its real run plan from what the pipeline hands it.
#include "PipelineFixture.h"

#include "data/TaskDBHelper.h"
#include "engines/whisper/WhisperRunPlan.h"
#include "platform/objectstore/ObjectStore.h"

namespace {

QStringList texts(const QList<RSubtitle>& rows) {
    QStringList list;
    for (const RSubtitle& row : rows)
        list << row.text;
    return list;
}

// The offset into the audio it was given at which whisper.cpp starts.
int engineOffset(const ScriptedWhisper::Seen& seen) {
    const std::optional<RChunk> chunk =
        seen.chunkId ? ObjectStore::object<RChunk>(*seen.chunkId) : std::optional<RChunk>();
    return WhisperRunPlan(seen.options, chunk ? &*chunk : nullptr, seen.lang, seen.prompt, 4, false, QString())
        .offsetMs();
}

class ResumeTest : public PipelineTest {
protected:
    // Starts the project, waits until the engine sits in its last scripted
    // call with the rows before it stored, and cancels the run there.
    void stopInLastCall(ScriptedWhisper& engine, const RProject& p, qsizetype rowsBefore) {
        global->startProject(p, true);
        engine.waitUntilWaiting();
        ASSERT_TRUE(waitFor([&] {
            const auto latest = project(p.projectId).latestTask.key();
            return latest && rows(*latest).size() == rowsBefore;
        }));
        global->runningProjectMap.value(p.projectId)->cancelRun();
        ASSERT_TRUE(waitFor([&] { return !isRunning(p.projectId); }));
    }
};

// A chunk the run was stopped in loses the rows it had written and is
// transcribed again from its start: nothing of it before the task's last
// position may be skipped. The chunks are 0-1 s and 1-2 s.
TEST_F(ResumeTest, AChunkStoppedPartWayIsTranscribedAgainFromItsStart) {
    addModel();
    const struct {
        const char* name;
        QList<TranscribedSegment> firstChunk;
        QList<TranscribedSegment> partial; // written in the second chunk before the stop
        qint64 stoppedAt;                  // the task's position when stopped
    } cases[] = {
        {"stopped after two rows of the chunk", {seg(0, 900, "a")}, {seg(0, 300, "b"), seg(300, 600, "c")}, 1600},
        // The first chunk's last row ends past it: the task's position lies
        // inside the second chunk before any row of it was written.
        {"stopped before the chunk's first row", {seg(0, 1400, "a")}, {}, 1400},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RProject p = addReadyProject(QStringLiteral("p%1").arg(n++), [](RProject& r) {
            r.chunkMode = true;
            r.qcConf = "1.0=1&2.0=1";
        });
        // An engine of its own: it tells when this run waits in its last call.
        ScriptedWhisper engine;
        services.whisperContexts = &engine;
        engine.script = {ScriptedCall{c.firstChunk, false, {}}, ScriptedCall{c.partial, true, {}}};
        stopInLastCall(engine, p, c.firstChunk.size() + c.partial.size());
        const QString taskId = *project(p.projectId).latestTask.key();
        EXPECT_EQ(task(taskId).currentT1, c.stoppedAt);
        const QList<RChunk> chunks = TaskDBHelper::chunks(task(taskId));
        ASSERT_EQ(chunks.size(), 2);
        EXPECT_EQ(chunks[1].state, RChunkState::pause);

        engine.script = {ScriptedCall{{seg(0, 1000, "whole")}, false, {}}};
        runToEnd(project(p.projectId));
        const auto seen = engine.seen();
        ASSERT_EQ(seen.size(), 3);
        EXPECT_EQ(seen.last().chunkId, chunks[1].id);
        EXPECT_EQ(engineOffset(seen.last()), 0);
        EXPECT_EQ(task(taskId).state, TaskState::finished);
        QStringList expected;
        for (const auto& s : c.firstChunk)
            expected << s.text;
        EXPECT_EQ(texts(rows(taskId)), expected + QStringList{"whole"});
        EXPECT_EQ(rows(taskId).last().t0, 1000);
    }
    services.whisperContexts = &whisper;
}

// Without chunks the rows written before the stop stay, and the engine goes
// on from where the last of them ends.
TEST_F(ResumeTest, AWholeFileRunGoesOnAfterItsLastStoredRow) {
    addModel();
    const RProject p = addReadyProject("p");
    whisper.script = {ScriptedCall{{seg(0, 400, "a"), seg(400, 900, "b")}, true, {}}};
    stopInLastCall(whisper, p, 2);
    const QString taskId = *project("p").latestTask.key();
    EXPECT_EQ(task(taskId).state, TaskState::paused);
    EXPECT_EQ(whisper.seen().size(), 1);
    EXPECT_EQ(engineOffset(whisper.seen().first()), 0);

    whisper.script = {ScriptedCall{{seg(900, 2000, "c")}, false, {}}};
    runToEnd(project("p"));
    const auto seen = whisper.seen();
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[1].options.taskT1, 900);
    EXPECT_EQ(engineOffset(seen[1]), 900);
    EXPECT_EQ(seen[1].samples, 32000) << "the whole file is handed over; the offset skips into it";
    EXPECT_EQ(texts(rows(taskId)), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(task(taskId).state, TaskState::finished);
    EXPECT_EQ(*project("p").latestTask.key(), taskId) << "the same task goes on";
}

} // namespace
