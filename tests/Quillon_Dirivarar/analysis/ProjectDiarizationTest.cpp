// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/ProjectDiarization.h"

#include "../exchange/ProjectRecords.h"
#include "FakeDiarizer.h"
#include "support/TestWork.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

// Checks how diarization segments become the speakers of subtitle rows. The first tests work on
// lists in memory: segments are merged, rows take a speaker by overlap, and rows left over take
// one from a neighbour. The record tests add a project to the store first, apply a result and read
// the rows' speakers back from it. The fake toolkit stands behind the run tests, giving scripted
// segments or a failure. Rows count in milliseconds and segments in seconds, so a row from 3000
// meets a segment from 3.
RSubtitle row(qint64 id, qint64 t0, qint64 t1, const QString& speaker = {}) {
    RSubtitle r;
    r.id = id;
    r.t0 = t0;
    r.t1 = t1;
    r.speaker = speaker;
    return r;
}

QStringList speakersOf(const QList<RSubtitle>& rows) {
    QStringList out;
    for (const RSubtitle& r : rows)
        out << r.speaker;
    return out;
}

} // namespace

TEST(ProjectDiarization, MergesRunsOfOneSpeakerAndAssignsTheGapToIt) {
    // The two segments of SPEAKER 1, 0-2 s and 5-7 s, join into 0-7 s because no other speaker
    // comes between them. The space in a name becomes an underscore.
    const QList<SpeakerSegment> merged = ProjectDiarization::mergeSpeakerSegments(
        {speakerSegment("SPEAKER 1", 0, 2), speakerSegment("SPEAKER 1", 5, 7), speakerSegment("SPEAKER 2", 7, 9)});
    ASSERT_EQ(merged.size(), 2);
    EXPECT_EQ(merged[0].speakerId, QStringLiteral("SPEAKER_1"));
    EXPECT_EQ(merged[0].startTimeSeconds, 0);
    EXPECT_EQ(merged[0].endTimeSeconds, 7);
    EXPECT_TRUE(merged[0].embedding.isEmpty());
    EXPECT_NE(merged[0].segmentId, merged[1].segmentId);
    EXPECT_EQ(merged[1].speakerId, QStringLiteral("SPEAKER_2"));
    // This row lies in the pause from 2 to 5 s, which neither original segment covers. Only the
    // merged span reaches it.
    QList<RSubtitle> rows{row(1, 3000, 4000)};
    ProjectDiarization::assignSpeakersByOverlap(rows, merged);
    EXPECT_EQ(rows[0].speaker, QStringLiteral("SPEAKER_1"));
    EXPECT_TRUE(ProjectDiarization::mergeSpeakerSegments({}).isEmpty());
    EXPECT_EQ(ProjectDiarization::speakerList(merged), (QStringList{"SPEAKER_1", "SPEAKER_2"}));
}

TEST(ProjectDiarization, ARowTakesTheLongestOverlapWhenItCoversFifteenPerCent) {
    struct Case {
        const char* name;
        RSubtitle row;
        QList<SpeakerSegment> segments;
        QString speaker;
    };
    // The share is the overlap divided by the row's own length. A row of 1000-3000 and a segment
    // from 2.5 s share 500 of 2000 ms, 25 %, which is enough; 500 of 4000 ms is 12.5 %, below the
    // limit. With equal overlaps of 1000 ms A wins as the earlier; with 500 ms against 1500 ms B
    // wins. A row or a segment of no length gives no speaker.
    const QList<Case> cases{
        {"25 %", row(1, 1000, 3000), {speakerSegment("A", 2.5f, 6.0f)}, "A"},
        {"12.5 %", row(1, 1000, 5000), {speakerSegment("A", 4.5f, 9.0f)}, ""},
        {"equal overlaps: the earlier",
         row(1, 1000, 3000),
         {speakerSegment("A", 0, 2), speakerSegment("B", 2, 4)},
         "A"},
        {"the longer overlap", row(1, 1000, 3000), {speakerSegment("A", 0, 1.5f), speakerSegment("B", 1.5f, 4)}, "B"},
        {"a row of no length", row(1, 2000, 2000), {speakerSegment("A", 0, 4)}, ""},
        {"a segment ending at its start", row(1, 1000, 3000), {speakerSegment("A", 2, 2)}, ""},
    };
    for (const Case& c : cases) {
        // Assignment edits the list in place, so each case works on a copy of its row.
        QList<RSubtitle> rows{c.row};
        ProjectDiarization::assignSpeakersByOverlap(rows, c.segments);
        EXPECT_EQ(rows[0].speaker, c.speaker) << c.name;
    }
}

TEST(ProjectDiarization, RowsWithoutSpeakerTakeANeighbourWithinTwoSeconds) {
    struct Case {
        const char* name;
        QList<RSubtitle> rows;
        QStringList speakers;
    };
    // The gap runs from the end of one row to the start of the next and must be under 2000 ms. In
    // the chain, row 3 starts 3000 ms after the row that had X, so it can only get X from row 2,
    // which was itself just given it. In the third case the previous row wins at 500 ms although
    // the next is only 100 ms away. In the fourth the previous is 4000 ms away, so Y is taken from
    // the row after.
    const QList<Case> cases{
        {"a chain takes the speaker before it",
         {row(1, 8000, 10000, "X"), row(2, 11500, 12000), row(3, 13000, 14000)},
         {"X", "X", "X"}},
        {"a gap of 2 s is too wide", {row(1, 0, 1000, "X"), row(2, 3000, 4000)}, {"X", ""}},
        {"the previous one first",
         {row(1, 0, 1000, "X"), row(2, 1500, 2000), row(3, 2100, 3000, "Y")},
         {"X", "X", "Y"}},
        {"else the next one", {row(1, 0, 1000, "X"), row(2, 5000, 6000), row(3, 6100, 7000, "Y")}, {"X", "Y", "Y"}},
        {"in start order, whatever the list order", {row(2, 11500, 12000), row(1, 8000, 10000, "X")}, {"X", "X"}},
    };
    // Taken by value, as the inference writes into the rows.
    for (Case c : cases) {
        ProjectDiarization::inferSpeakersByContinuity(c.rows);
        EXPECT_EQ(speakersOf(c.rows), c.speakers) << c.name;
    }
}

TEST(ProjectDiarization, StatisticsListTheSpeakersInTextOrder) {
    // The report opens with an empty line and a heading, then counts the rows of each speaker,
    // here two for X. The rows without a speaker come last as 未分配, unassigned.
    EXPECT_EQ(ProjectDiarization::speakerStatistics({row(1, 0, 1, "X"), row(2, 1, 2), row(3, 2, 3, "X")}),
              (QStringList{"", "=== 说话人分配统计 ===", "  X: 2 条字幕", "  未分配: 1 条字幕"}));
}

using ProjectDiarizationRecords = ProjectRecordsTest;

TEST_F(ProjectDiarizationRecords, AResultReplacesTheListedSpeakersInOneWrite) {
    addProject(QStringLiteral("p"), TaskState::finished, {{0, 1000}, {1000, 2000}, {9000, 9500}});
    // Every row and the task start out as Old, so the checks can tell a value that was cleared or
    // replaced from one that was never touched.
    ObjectStore::write([&](WriteTxn& t) {
        for (const RSubtitle& r : project(QStringLiteral("p")).frozenSortedSubtitles())
            t.modify<RSubtitle>(r.id, [](RSubtitle& s) { s.speaker = QStringLiteral("Old"); });
        t.modify<RTask>(taskIdOf(QStringLiteral("p")), [](RTask& s) { s.pyannoteSpeakers = QStringLiteral("Old"); });
    });
    const QList<RSubtitle> rows = project(QStringLiteral("p")).frozenSortedSubtitles();
    DiarizationResult result;
    // The first segment covers row 1 and the second covers row 2. Row 3, at 9000-9500 ms, is out
    // of reach of both.
    result.segments = {speakerSegment("SPEAKER 10", 0, 1), speakerSegment("SPEAKER 2", 1, 2)};
    const QStringList list =
        ProjectDiarization::applyDiarizationResult(result, taskIdOf(QStringLiteral("p")), rows, rows);
    // The list is sorted with numbers read as numbers: 2 comes before 10, though SPEAKER_10 speaks
    // first and would also come first as plain text.
    EXPECT_EQ(list, (QStringList{"SPEAKER_2", "SPEAKER_10"}));
    EXPECT_EQ(task(QStringLiteral("p")).pyannoteSpeakers, QStringLiteral("SPEAKER_2;SPEAKER_10"));
    EXPECT_EQ(speakers(QStringLiteral("p")), (QStringList{"SPEAKER_10", "SPEAKER_2", ""}))
        << "the listed row no segment reaches is cleared";

    // No segments: the speaker list and the rows stay.
    ProjectDiarization::applyDiarizationResult({}, taskIdOf(QStringLiteral("p")), rows);
    EXPECT_EQ(task(QStringLiteral("p")).pyannoteSpeakers, QStringLiteral("SPEAKER_2;SPEAKER_10"));
    EXPECT_EQ(speakers(QStringLiteral("p")), (QStringList{"SPEAKER_10", "SPEAKER_2", ""}));
}

TEST(SpeechDiarization, TheToolkitHereHasNoModel) {
    UnavailableDiarizationToolkit toolkit;
    EXPECT_FALSE(toolkit.isAvailable());
    // Caught by hand rather than with EXPECT_THROW, since the message matters as well as the type.
    // Reaching ADD_FAILURE means nothing was thrown.
    try {
        toolkit.prepareModels(SpeechDiarization::modelsFolder(), {});
        ADD_FAILURE();
    } catch (const DomainError& error) {
        EXPECT_EQ(error.localizedDescription(), Texts::textModelUnavailable());
    }
    EXPECT_TRUE(SpeechDiarization::modelsFolder().endsWith(QStringLiteral("/speaker-diarization-coreml")));
}

TEST(SpeechDiarization, TheRunHandsTheToolkitSixteenKilohertzSamplesAndItsConfiguration) {
    // One second of audio: at 16 kHz the rate and the number of samples are both 16000.
    const QString wav = writeTestWav(16000);
    FakeDiarizationToolkit toolkit;
    toolkit.segments = {speakerSegment("A", 0, 0.5f)};
    const DiarizationResult result = SpeechDiarization::runOnDevice(toolkit, wav, QStringLiteral("/models"), {});
    ASSERT_EQ(result.segments.size(), 1);
    EXPECT_EQ(toolkit.preparedIn, QStringLiteral("/models"));
    EXPECT_EQ(toolkit.sampleRate, 16000);
    EXPECT_EQ(toolkit.sampleCount, 16000);
    EXPECT_FLOAT_EQ(toolkit.config.clusteringThreshold, 0.7f);
    EXPECT_EQ(toolkit.config.numClusters, -1);
    EXPECT_EQ(toolkit.config.minActiveFramesCount, 10);
    EXPECT_FLOAT_EQ(toolkit.config.chunkDuration, 10.0f);

    // A failure inside the toolkit comes out of runOnDevice as a DomainError instead of an empty
    // result.
    for (const auto failing : {FakeDiarizationToolkit::Fail::prepare, FakeDiarizationToolkit::Fail::diarize}) {
        FakeDiarizationToolkit broken;
        broken.fail = failing;
        EXPECT_THROW(SpeechDiarization::runOnDevice(broken, wav, QStringLiteral("/models"), {}), DomainError);
    }
    // This toolkit is not set to fail, so the error comes from the path, which names no file.
    EXPECT_THROW(SpeechDiarization::runOnDevice(toolkit, wav + QStringLiteral(".missing"), {}, {}), DomainError);
}

TEST_F(ProjectDiarizationRecords, ThePipelineRunCompletesOnEveryOutcome) {
    addProject(QStringLiteral("p"), TaskState::finished, {{0, 1000}});
    const QString wav = writeTestWav(16000);
    // The order matters. The successful run has to come first, because the check at the end of the
    // loop expects A after the failing run too, and that run writes no speaker.
    for (const auto failing : {FakeDiarizationToolkit::Fail::nothing, FakeDiarizationToolkit::Fail::diarize}) {
        TestWork work;
        auto toolkit = std::make_shared<FakeDiarizationToolkit>();
        toolkit->fail = failing;
        toolkit->segments = {speakerSegment("A", 0, 1)};
        bool completed = false;
        ProjectDiarization::runDiarization(
            work.runner(), toolkit, taskIdOf(QStringLiteral("p")), wav,
            [] { return project(QStringLiteral("p")).frozenSortedSubtitles(); }, nullptr, [&] { completed = true; });
        QElapsedTimer timer;
        timer.start();
        // Completion is awaited by processing events, so that callbacks queued for this thread can
        // run. The limit of ten seconds turns a run that never completes into a failed check
        // instead of a hang.
        while (!completed && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_TRUE(completed);
        // The success writes A; the failure after it leaves A in place.
        EXPECT_EQ(speakers(QStringLiteral("p")), QStringList{QStringLiteral("A")});
    }
}
