// SPDX-License-Identifier: GPL-3.0-or-later
#include "PipelineFixture.h"

#include "platform/objectstore/ObjectStore.h"

#include <QCoreApplication>

namespace {

// Drives the view model of one project directly, with no engine behind it: each test hands it
// segment events and then checks the rows, the task and the chunk as stored. SetUp gives the view
// model a current task and a start time by hand, since no run is started that would set them. The
// fixture's clock moves only when a test moves it, so run time, speed and remaining time come out
// as exact numbers.
class RowWriterTest : public PipelineTest {
protected:
    void SetUp() override {
        addModel();
        const RProject p = addReadyProject("p");
        vm = global->adopt(ProjectViewModel::make(services, p));
        vm->currentTask = vm->createTask(ObjectStore::resolve(p.model), {}, {}, {}, "en", 0);
        vm->taskExecStartTime = clock.now();
    }
    // Looks the task up by its id, so the checks see what was written for it and not the copy held
    // in vm->currentTask.
    RTask currentTask() const { return task(vm->currentTask->taskId); }
    static SegmentEvent event(qint64 t0, qint64 t1, const QString& text, std::optional<RChunk> chunk = std::nullopt) {
        return SegmentEvent{seg(t0, t1, text), std::move(chunk), std::nullopt, QString()};
    }
    // Stores the chunk as well as returning it, because the tests read its progress and state back
    // by id. The millisecond bounds are cut, not rounded: 12.3456 s becomes 12345.
    static RChunk chunk(qint64 id, double startf, double endf) {
        RChunk c;
        c.id = id;
        c.startf = startf;
        c.endf = endf;
        c.start = qint64(startf * 1000);
        c.end = qint64(endf * 1000);
        c.duration = c.end - c.start;
        ObjectStore::write([&](WriteTxn& t) { t.put(c); });
        return c;
    }

    std::shared_ptr<ProjectViewModel> vm;
};

// Segment times count from the start of their chunk, stored times from the start of the file. With
// the chunk at 12345 ms a segment of 0-1500 is stored as 12345-13845. In the chunk of 1000-1200 ms
// a segment of 0-900 would end at 1900 and is cut to 1200.
TEST_F(RowWriterTest, RowsTakeTheirTimesFromTheSegmentAndItsChunk) {
    struct Case {
        const char* name;
        qint64 t0, t1;
        std::optional<RChunk> chunk;
        qint64 storedT0, storedT1;
    };
    const RChunk shifted = chunk(7, 12.3456, 20.0);
    const RChunk shortChunk = chunk(8, 1.0, 1.2);
    const QList<Case> cases{
        {"no chunk", 100, 900, std::nullopt, 100, 900},
        {"shifted by the chunk start", 0, 1500, shifted, 12345, 13845},
        {"start below zero", -50, 300, std::nullopt, 0, 300},
        {"end cut to the chunk end", 0, 900, shortChunk, 1000, 1200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vm->addTranscribedSegment(event(c.t0, c.t1, "x", c.chunk));
        const RSubtitle row = *vm->lastSegment;
        EXPECT_EQ(row.t0, c.storedT0);
        EXPECT_EQ(row.t1, c.storedT1);
        EXPECT_EQ(row.tlen, c.storedT1 - c.storedT0);
        EXPECT_EQ(row.tft, row.timeRangeText());
    }
    const auto written = rows(vm->currentTask->taskId);
    ASSERT_EQ(written.size(), 4);
    // Row ids count from 1 while oid counts from 0, so the fourth row has oid 3.
    EXPECT_EQ(written[0].id, 1);
    EXPECT_EQ(written[0].oid, 0);
    EXPECT_EQ(written[3].oid, 3);
    EXPECT_EQ(written[1].chunkId, 7);
}

// The comma goes only with whisperSuppressNonSpeechTokens on, and only one of them: "wait,," keeps
// its first. White space has to be trimmed before that, or the comma in " hello, \n" would not be
// the last character.
TEST_F(RowWriterTest, TextIsTrimmedAndLosesOneTrailingComma) {
    struct Case {
        bool suppress;
        QString in, out;
    };
    for (const Case& c :
         {Case{true, " hello, \n", "hello"}, Case{false, " hello, \n", "hello,"}, Case{true, "wait,,", "wait,"}}) {
        vm->whisperSuppressNonSpeechTokens = c.suppress;
        vm->addTranscribedSegment(event(0, 10, c.in));
        EXPECT_EQ(vm->lastSegment->text, c.out);
    }
}

TEST_F(RowWriterTest, ProgressSpeedAndRemainingTime) {
    // 2000 ms of audio; 500 ms done after 2 s of run time.
    clock.current = clock.current.addMSecs(2500);
    // Run time counts in whole seconds: 2.5 s give 2, so the speed is 500 / 2 = 250 ms of audio
    // per second. The remaining 1500 ms then take 1500 / 250 = 6 s.
    vm->addTranscribedSegment(event(0, 500, "a"));
    const RTask t = currentTask();
    EXPECT_EQ(t.currentT1, 500);
    EXPECT_FLOAT_EQ(t.currentPrecent, 0.25f);
    EXPECT_DOUBLE_EQ(*t.currentSpeed, 250.0);
    EXPECT_DOUBLE_EQ(*t.currentRemainTime, 6.0);
    EXPECT_EQ(global->currentProjectCompletePercent, QString("25.0%"));
}

TEST_F(RowWriterTest, NoSpeedInTheFirstSecondAndNoProgressWithoutALength) {
    // 900 ms are no whole second yet, so there is nothing to divide by and the speed stays unset.
    // The share done needs no time: 850 / 2000 = 0.425.
    clock.current = clock.current.addMSecs(900);
    vm->addTranscribedSegment(event(0, 850, "a"));
    EXPECT_FALSE(currentTask().currentSpeed);
    EXPECT_FLOAT_EQ(currentTask().currentPrecent, 0.425f);
    EXPECT_EQ(global->currentProjectCompletePercent, QString("42.5%"));

    // With a length of 0 no share can be worked out. The stored one keeps its last value and no
    // percentage is announced, but the position still moves on to 1900.
    ObjectStore::write(
        [&](WriteTxn& t) { t.modify<RTask>(vm->currentTask->taskId, [](RTask& r) { r.audioLen = 0; }); });
    global->currentProjectCompletePercent.reset();
    clock.current = clock.current.addSecs(5);
    vm->addTranscribedSegment(event(900, 1900, "b"));
    EXPECT_FLOAT_EQ(currentTask().currentPrecent, 0.425f);
    EXPECT_FALSE(currentTask().currentSpeed);
    EXPECT_FALSE(global->currentProjectCompletePercent);
    EXPECT_EQ(currentTask().currentT1, 1900);
}

TEST_F(RowWriterTest, ChunkProgressAndTheFirstRowOfAChunk) {
    // The chunk covers 500-1500 ms. The row "half" ends at 500 + 500 = 1000, which is 500 of its
    // 1000 ms, hence 0.5; the chunk's currentT1 is that end counted from the start of the file.
    const RChunk c = chunk(9, 0.5, 1.5);
    vm->setChunkState(c, RChunkState::processing);
    // The run announces the chunk; rows written right at its start leave it untouched.
    vm->addTranscribedSegments({}); // nothing to write is no error
    SegmentEvent atStart = event(0, 0, "start", c);
    vm->addTranscribedSegment(atStart);
    EXPECT_EQ(currentTask().currentChunkPrecent, 0.0f);
    EXPECT_EQ(ObjectStore::object<RChunk>(9)->percent, 0.0f);
    vm->addTranscribedSegment(event(0, 500, "half", c));
    EXPECT_FLOAT_EQ(currentTask().currentChunkPrecent, 0.5f);
    EXPECT_FLOAT_EQ(ObjectStore::object<RChunk>(9)->percent, 0.5f);
    EXPECT_EQ(ObjectStore::object<RChunk>(9)->currentT1, 1000);
}

TEST_F(RowWriterTest, SegmentsThatArriveTogetherAreOneTransaction) {
    int commits = 0;
    QObject context;
    // The observer fires for changes to rows, so the number of calls stands for the number of
    // transactions that wrote them. The count is read after the event loop has run.
    ObjectStore::observe<RSubtitle>(&context, [&](const RecordChange&) { ++commits; });
    QList<SegmentEvent> batch;
    for (int i = 0; i < 50; ++i)
        batch.append(event(i * 10, i * 10 + 10, QString::number(i)));
    vm->addTranscribedSegments(batch);
    QCoreApplication::processEvents();
    EXPECT_EQ(commits, 1);
    const auto written = rows(vm->currentTask->taskId);
    ASSERT_EQ(written.size(), 50);
    EXPECT_EQ(written.last().oid, 49);
    EXPECT_EQ(written.last().id, 50);
}

// A run reports its progress between rows; the rows that arrived together
// still make one transaction, and the latest report is the one stored.
TEST_F(RowWriterTest, ProgressReportsBetweenRowsDoNotSplitTheirTransaction) {
    int commits = 0;
    QObject context;
    ObjectStore::observe<RSubtitle>(&context, [&](const RecordChange&) { ++commits; });
    // Events go through the run's own channel here, not straight into addTranscribedSegments, so
    // nothing is checked before the event loop has run.
    const auto events = vm->runEvents();
    for (int i = 0; i < 30; ++i) {
        events->post(event(i * 10, i * 10 + 10, QString::number(i)));
        // Reports follow rows 9, 19 and 29 with the values 10, 20 and 30; the task must end up
        // with 30.
        if (i % 10 == 9)
            events->post(EngineEvent{EngineEvent::Kind::progress, {}, false, i + 1});
    }
    // A chunk's state is written in order, in the same transaction: the rows
    // before it are stored first, the rows after it next.
    RChunk first = chunk(3, 0, 1);
    events->post(ChunkStateEvent{first, RChunkState::finished});
    events->post(event(400, 410, QStringLiteral("after")));
    QCoreApplication::processEvents();
    // A second pass handles what was queued while the first one ran, before the commits are
    // counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(commits, 1);
    const auto written = rows(vm->currentTask->taskId);
    ASSERT_EQ(written.size(), 31);
    EXPECT_EQ(written.at(29).text, QStringLiteral("29"));
    EXPECT_EQ(written.last().text, QStringLiteral("after"));
    EXPECT_EQ(currentTask().currentPrecentFromC, 30);
    EXPECT_EQ(ObjectStore::object<RChunk>(3)->state, RChunkState::finished);
}

// A segment may still arrive when the task is gone. It has no task to belong to and must be
// dropped without an error.
TEST_F(RowWriterTest, WithoutARunningTaskNothingIsStored) {
    vm->currentTask.reset();
    vm->addTranscribedSegment(event(0, 10, "lost"));
    EXPECT_EQ(ObjectStore::count<RSubtitle>(), 0);
}

TEST_F(RowWriterTest, InstantTranslationOnlyWhenBothSwitchesAreOn) {
    struct Case {
        bool autoTranslate, instant, fails;
        bool translated;
    };
    // The case without translation comes first, while no earlier row has set showText1 on the task
    // they share. A failing translation still counts as translated here: the call was made and the
    // flag is set.
    for (const Case& c :
         {Case{false, true, false, false}, Case{true, true, false, true}, Case{true, true, true, true}}) {
        neighbours.calls.clear();
        neighbours.translateFails = c.fails;
        // The switches change while the view model lives on, so it has to take up their new values
        // for the next row.
        update("p", [&](RProject& p) {
            p.autoTranslate = c.autoTranslate;
            p.autoTransInstant = c.instant;
        });
        vm->addTranscribedSegment(event(0, 10, "hola"));
        EXPECT_EQ(neighbours.calls.contains("instant hola"), c.translated);
        EXPECT_EQ(currentTask().showText1, c.translated);
        EXPECT_EQ(vm->lastSegment->text, "hola"); // a failed translation keeps the row
    }
}

// After 10 s the first row gives 1000 / 10 = 100 ms per second, leaving 9999000 / 100 = 99990 s;
// the second gives 200 and still leaves 49990 s. Both are long, yet only one request may go out.
TEST_F(RowWriterTest, ALongRemainingTimeAsksForARatingOnce) {
    ObjectStore::write(
        [&](WriteTxn& t) { t.modify<RTask>(vm->currentTask->taskId, [](RTask& r) { r.audioLen = 10000000; }); });
    clock.current = clock.current.addSecs(10);
    vm->addTranscribedSegment(event(0, 1000, "a"));
    vm->addTranscribedSegment(event(1000, 2000, "b"));
    EXPECT_EQ(port.rateRequests, 1);
}

} // namespace
