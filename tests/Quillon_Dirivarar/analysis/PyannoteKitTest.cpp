// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/PyannoteKit.h"
#include "velkkit/DomainError.h"

#include "../exchange/ProjectRecords.h"

#include <gtest/gtest.h>

namespace {

// Checks how the text output of a diarization, lines of a start, a stop and a label, becomes the
// speakers of subtitle rows. Parsing turns the lines into segments in milliseconds, and those are
// applied one after another to the rows. An ApplyState carries the best overlap, the pending
// writes and the labels from one segment to the next, so the order of the lines can decide who
// gets a row. The record tests take the whole path, from text to the rows in the store.
RSubtitle pyannoteRow(qint64 id, qint64 t0, qint64 t1) {
    RSubtitle r;
    r.id = id;
    r.t0 = t0;
    r.t1 = t1;
    return r;
}

// The two empty fields are the start and stop tokens as written, which only parsing fills in.
PyannoteKit::PyAnn segment(qint64 start, qint64 end, const QString& speaker) {
    return {start, end, {}, {}, speaker};
}

} // namespace

TEST(PyannoteKit, ParsesEachTokenAndTruncatesToMilliseconds) {
    struct Case {
        QString line;
        PyannoteKit::PyAnn parsed;
    };
    // Times are cut, not rounded: 1.005 times 1000 is slightly under 1005 in floating point and
    // gives 1004. The line is split at spaces, so the label is the third token alone and "SPEAKER
    // 00" yields SPEAKER. A number that cannot be read counts as 0, and a line with fewer than two
    // tokens gives an empty result.
    const QList<Case> cases{
        {"start=0.55s stop=2.30s SPEAKER_01", {550, 2300, "start=0.55s", "stop=2.30s", "SPEAKER_01"}},
        {"start=1.001s stop=1.005s A", {1000, 1004, "start=1.001s", "stop=1.005s", "A"}},
        {"start=1.0s stop=2.0s SPEAKER 00", {1000, 2000, "start=1.0s", "stop=2.0s", "SPEAKER"}},
        {"start=1.0s stop=2.0s", {1000, 2000, "start=1.0s", "stop=2.0s", ""}},
        {"start=x.0s stop=2.0s B tail", {0, 2000, "start=x.0s", "stop=2.0s", "B"}},
        {"start=1.0s", {}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PyannoteKit::parseLine(c.line), c.parsed) << c.line.toStdString();
}

TEST(PyannoteKit, RecognisesDiarizationOutput) {
    struct Case {
        QString text;
        bool output;
    };
    // Blank lines are passed over, but there must be at least one result line and every other line
    // must be one too: a single line of garbage refuses the whole text. A space before start, a
    // missing label or a time without decimals, such as 0s, is not accepted.
    const QList<Case> cases{
        {"start=0.55s stop=2.30s SPEAKER_01\nstart=2.89s stop=8.40s SPEAKER_00\n", true},
        {"start=0.55s stop=2.30s SPEAKER_01\r\nstart=2.89s stop=8.40s SPEAKER_00\r\n", true},
        {"\n  \t\nstart=0.55s stop=2.30s SPEAKER_01 and more\n\n", true},
        {"", false},
        {" \n\t\n", false},
        {" start=0.55s stop=2.30s SPEAKER_01", false},
        {"start=0.55s stop=2.30s", false},
        {"start=0s stop=1s A", false},
        {"start=0.55s stop=2.30s A\ngarbage", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PyannoteKit::isDiarizationOutput(c.text), c.output) << c.text.toStdString();
}

TEST(PyannoteKit, OnlyUsableResultLinesBecomeSegments) {
    // Five of the seven lines are dropped: garbage, no label, an empty third token because of the
    // double space before X, a stop before its start, and a blank line. Unlike the check of the
    // whole text, one bad line does not spoil the others.
    const auto segments = PyannoteKit::resultSegments(QStringLiteral("start=0.5s stop=2.25s SPEAKER_01\r\n"
                                                                     "garbage\n"
                                                                     "start=1.0s stop=2.0s\n"
                                                                     "start=1.0s stop=2.0s  X\n"
                                                                     "start=3.0s stop=1.0s SPEAKER_02\n"
                                                                     "\n"
                                                                     "start=4.0s stop=5.0s Anna Maria\n"));
    ASSERT_EQ(segments.size(), 2);
    EXPECT_EQ(segments[0].speaker, QStringLiteral("SPEAKER_01")) << "no carriage return in the label";
    EXPECT_EQ(segments[0].start, 500);
    EXPECT_EQ(segments[0].end, 2250);
    EXPECT_EQ(segments[1].speaker, QStringLiteral("Anna"));
}

TEST(PyannoteKit, OverlapIsMeasuredOverTheUnionOfBothSpans) {
    PyannoteKit::ApplyState state;
    PyannoteKit::applySegment(segment(0, 99, "A"), {pyannoteRow(1, 0, 99), pyannoteRow(2, 1000, 2000)}, state);
    ASSERT_TRUE(state.bestOverlap.contains(1));
    // Even identical spans score about 98, not 100, so a full match must not be tested for as 100.
    EXPECT_NEAR(state.bestOverlap.value(1), 98.0, 0.05);
    EXPECT_FALSE(state.bestOverlap.contains(2));

    // Touching at one instant is no overlap; a row of no length never takes a label.
    PyannoteKit::ApplyState touching;
    PyannoteKit::applySegment(segment(1000, 2000, "A"), {pyannoteRow(1, 2000, 3000), pyannoteRow(2, 1500, 1500)}, touching);
    EXPECT_TRUE(touching.writes.isEmpty());
    // A label is noted only when its segment takes a row, so this one leaves no trace.
    EXPECT_TRUE(touching.speakers.isEmpty());
}

TEST(PyannoteKit, BetterOrEqualOverlapsTakeTheRowOver) {
    struct Case {
        const char* name;
        QList<PyannoteKit::PyAnn> segments;
        QString speaker;
        // The labels that held the row at some time, not just the last. In the first two cases A
        // is overtaken by B but stays listed; in the third A never beats B's 60 % and is missing.
        QStringList labels;
    };
    // One row of 1000 ms; 0-499 and 500-999 both cover 499 ms of it.
    const QList<Case> cases{
        {"tie: the later line wins", {segment(0, 499, "A"), segment(500, 999, "B")}, "B", {"A", "B"}},
        {"30 % then 60 %", {segment(0, 299, "A"), segment(0, 599, "B")}, "B", {"A", "B"}},
        {"60 % then 30 %", {segment(0, 599, "B"), segment(0, 299, "A")}, "B", {"B"}},
    };
    for (const Case& c : cases) {
        // One state for all segments of a case. A fresh one for each segment would forget the 60 %
        // and let the later 30 % take the row.
        PyannoteKit::ApplyState state;
        for (const auto& s : c.segments)
            PyannoteKit::applySegment(s, {pyannoteRow(7, 0, 999)}, state);
        EXPECT_EQ(state.writes.value(7), c.speaker) << c.name;
        EXPECT_EQ(PyannoteKit::sortedLabels(state.speakers.keys()), c.labels) << c.name;
    }
}

TEST(PyannoteKit, TheWalkEndsAtTheSecondRowWithoutOverlap) {
    // Rows 1 to 7 a second apart; row 8, listed last, lies inside the segment.
    QList<RSubtitle> rows;
    for (int i = 1; i <= 7; ++i)
        rows << pyannoteRow(i, i * 1000, i * 1000 + 900);
    rows << pyannoteRow(8, 3500, 3600);
    PyannoteKit::ApplyState state;
    // The segment covers rows 3 (3000-3900) and 4 (4000-4900). Rows 1 and 2 miss it as well but do
    // not end the walk; the misses that do come after the matches. Rows therefore have to be
    // handed over in start order, or one like row 8 is passed by.
    PyannoteKit::applySegment(segment(3000, 4900, "A"), rows, state);
    EXPECT_EQ(QSet<qint64>(state.writes.keyBegin(), state.writes.keyEnd()), (QSet<qint64>{3, 4}))
        << "rows 5 and 6 are the two misses; row 8 is never reached";
}

TEST(PyannoteKit, LabelsSortNumericAware) {
    // As plain text SPEAKER_10 would come before SPEAKER_2.
    EXPECT_EQ(PyannoteKit::sortedLabels({"SPEAKER_10", "SPEAKER_2", "SPEAKER_1"}),
              (QStringList{"SPEAKER_1", "SPEAKER_2", "SPEAKER_10"}));
    EXPECT_EQ(PyannoteKit::sortedLabels({"b", "A"}), (QStringList{"A", "b"}));
}

using PyannoteKitRecords = ProjectRecordsTest;

TEST_F(PyannoteKitRecords, WritesTheRowsAndReturnsSortedNames) {
    addProject(QStringLiteral("p1"), TaskState::finished, {{0, 1000}, {1000, 2000}, {9000, 9500}});
    // The lines stand in reverse order of time and end in carriage returns. Neither matters: each
    // row gets the label that covers it, and the names come back sorted, not in line order.
    const QStringList names = PyannoteKit::applyDiarization(
        QStringLiteral("start=1.0s stop=2.0s SPEAKER_10\r\nstart=0.0s stop=1.0s SPEAKER_2\r\n"),
        project(QStringLiteral("p1")).frozenSortedSubtitles());
    EXPECT_EQ(names, (QStringList{QStringLiteral("SPEAKER_2"), QStringLiteral("SPEAKER_10")}));
    EXPECT_EQ(speakers(QStringLiteral("p1")),
              (QStringList{QStringLiteral("SPEAKER_2"), QStringLiteral("SPEAKER_10"), QString()}));
}

TEST_F(PyannoteKitRecords, ARowThatEndsBeforeItStartsIsLeftAlone) {
    addProject(QStringLiteral("p1"), TaskState::finished, {{0, 1000}, {800, 200}});
    // The segment contains both 800 and 200, so only the reversed times keep the second row from
    // taking A.
    PyannoteKit::applyDiarization(QStringLiteral("start=0.0s stop=1.0s A\n"),
                                  project(QStringLiteral("p1")).frozenSortedSubtitles());
    EXPECT_EQ(speakers(QStringLiteral("p1")), (QStringList{QStringLiteral("A"), QString()}));
}

// A result a person hands in that gives no row a speaker is refused whole.
TEST_F(PyannoteKitRecords, AssigningAResultThatFitsNoRowWritesNothingAndThrows) {
    addProject(QStringLiteral("p1"), TaskState::finished, {{0, 1000}, {1000, 2000}});
    // Both rows start with a speaker, so any write by a refused result would show.
    ObjectStore::write([&](WriteTxn& t) {
        for (const RSubtitle& r : project(QStringLiteral("p1")).frozenSortedSubtitles())
            t.modify<RSubtitle>(r.id, [](RSubtitle& s) { s.speaker = QStringLiteral("Kept"); });
    });
    const auto rows = project(QStringLiteral("p1")).frozenSortedSubtitles();
    // Six ways to fit no row: a segment past the last row, a stop before its start, text that is
    // no result, an empty text, blank lines, and a line without a label. All are refused with the
    // same code.
    for (const QString& result : {QStringLiteral("start=5.0s stop=6.0s A\n"),
                                  QStringLiteral("start=2.0s stop=1.0s A\n"), QStringLiteral("no segment here\n"),
                                  QString(), QStringLiteral("  \n\n"), QStringLiteral("start=0.0s stop=1.0s\n")}) {
        try {
            PyannoteKit::assignSpeakers(result, rows);
            ADD_FAILURE() << result.toStdString();
        } catch (const DomainError& error) {
            EXPECT_EQ(error.code(), 4001) << result.toStdString();
        }
        // Read from the store anew after each refusal, so a write made before the throw would be
        // seen.
        EXPECT_EQ(speakers(QStringLiteral("p1")), (QStringList{"Kept", "Kept"})) << result.toStdString();
    }
    EXPECT_EQ(PyannoteKit::assignSpeakers(QStringLiteral("start=0.0s stop=1.0s A\n"), rows), QStringList{"A"});
    // The segment only touches the second row at 1000 ms, and that row keeps its speaker: here a
    // row without a match is left alone, not cleared.
    EXPECT_EQ(speakers(QStringLiteral("p1")), (QStringList{QStringLiteral("A"), "Kept"}));
}
