// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/PyannoteKit.h"
#include "velkkit/DomainError.h"

#include "../exchange/ProjectRecords.h"

#include <gtest/gtest.h>

TEST(PyannoteKit, ReadsSegmentLinesAndSkipsTheRest) {
    const auto segments = PyannoteKit::parseDiarization(QStringLiteral("start=0.5s stop=2.25s SPEAKER_01\r\n"
                                                                       "garbage\n"
                                                                       "start=3s stop=1s SPEAKER_02\n"
                                                                       "start=4.0s stop=5.0s Anna Maria\n"));
    ASSERT_EQ(segments.size(), 2);
    EXPECT_EQ(segments[0].startMs, 500);
    EXPECT_EQ(segments[0].endMs, 2250);
    EXPECT_EQ(segments[0].speaker, QStringLiteral("SPEAKER_01"));
    EXPECT_EQ(segments[1].speaker, QStringLiteral("Anna Maria"));
}

TEST(PyannoteKit, EachRowTakesTheSpeakerItOverlapsMost) {
    const QList<PyannoteKit::Segment> segments{{0, 1500, QStringLiteral("A")}, {1500, 4000, QStringLiteral("B")}};
    QList<RSubtitle> rows(4);
    rows[0].t0 = 0, rows[0].t1 = 1000;    // A only
    rows[1].t0 = 1000, rows[1].t1 = 2500; // 500 A, 1000 B
    rows[2].t0 = 1200, rows[2].t1 = 1700; // 300 A, 200 B
    rows[3].t0 = 5000, rows[3].t1 = 6000; // none
    EXPECT_EQ(PyannoteKit::speakersForRows(segments, rows),
              (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A"), QString()}));
}

using PyannoteKitRecords = ProjectRecordsTest;

TEST_F(PyannoteKitRecords, WritesTheRowsAndReturnsSortedNames) {
    addProject(QStringLiteral("p1"), TaskState::finished, {{0, 1000}, {1000, 2000}, {9000, 9500}});
    const QStringList names = PyannoteKit::applyDiarization(
        QStringLiteral("start=1.0s stop=2.0s SPEAKER_10\nstart=0.0s stop=1.0s SPEAKER_2\n"),
        project(QStringLiteral("p1")).frozenSortedSubtitles());
    EXPECT_EQ(names, (QStringList{QStringLiteral("SPEAKER_2"), QStringLiteral("SPEAKER_10")}));
    EXPECT_EQ(speakers(QStringLiteral("p1")),
              (QStringList{QStringLiteral("SPEAKER_2"), QStringLiteral("SPEAKER_10"), QString()}));
}

// A result a person hands in that gives no row a speaker is refused whole.
TEST_F(PyannoteKitRecords, AssigningAResultThatFitsNoRowWritesNothingAndThrows) {
    addProject(QStringLiteral("p1"), TaskState::finished, {{0, 1000}, {1000, 2000}});
    const auto rows = project(QStringLiteral("p1")).frozenSortedSubtitles();
    for (const QString& result : {QStringLiteral("start=5.0s stop=6.0s A\n"),
                                  QStringLiteral("start=2.0s stop=1.0s A\n"), QStringLiteral("no segment here\n")}) {
        try {
            PyannoteKit::assignSpeakers(result, rows);
            ADD_FAILURE() << result.toStdString();
        } catch (const DomainError& error) {
            EXPECT_EQ(error.code(), 4001) << result.toStdString();
        }
        EXPECT_EQ(speakers(QStringLiteral("p1")), (QStringList{QString(), QString()}));
    }
    EXPECT_EQ(PyannoteKit::assignSpeakers(QStringLiteral("start=0.0s stop=1.0s A\n"), rows), QStringList{"A"});
    EXPECT_EQ(speakers(QStringLiteral("p1")), (QStringList{QStringLiteral("A"), QString()}));
}
