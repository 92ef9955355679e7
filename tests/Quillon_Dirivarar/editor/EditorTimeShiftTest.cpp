// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorFixture.h"

#include "texts/Texts.h"

// Checks moving the start and end times of rows by a batch offset, and bringing the old times
// back. A shift saves each row's times in t0src and t1src if none are saved yet, clamps at zero,
// and rewrites the length and the time text to match. Shifts that would end a row before its start
// are refused outright, and those that cut rows off or make them overlap go ahead only if the
// port's question is answered with yes. Offsets and row times are in milliseconds.
class TimeShiftTest : public EditorTest {
protected:
    void SetUp() override {
        rows = addRows({{1, 1000, 2000, "one"}, {2, 3000, 5000, "two"}});
        open();
    }
    QString range(qint64 id) { return stored(id).tft; }
    QList<RSubtitle> rows;
};

TEST_F(TimeShiftTest, ShiftsKeepTheFirstSourceTimesAndRestoreBringsThemBack) {
    ASSERT_TRUE(vm->batchModifyTimeRange(1500, 1500));
    RSubtitle row = stored(rows[0].id);
    EXPECT_EQ(row.tft, "00:00:02,500 - 00:00:03,500");
    EXPECT_EQ(row.tlen, 1000);
    EXPECT_EQ(row.t0src, 1000);
    EXPECT_EQ(row.t1src, 2000);
    // The row now stands at 2500 to 3500 and moves to 2000 to 3000, but the saved start stays at
    // 1000, not 2500.
    ASSERT_TRUE(vm->batchModifyTimeRange(-500, -500));
    row = stored(rows[0].id);
    EXPECT_EQ(row.tft, "00:00:02,000 - 00:00:03,000");
    EXPECT_EQ(row.t0src, 1000) << "later shifts keep the times from before the first";
    vm->restoreSourceTimes();
    // The second call must change nothing: restoring works from the saved times and does not apply
    // an offset again.
    vm->restoreSourceTimes();
    EXPECT_EQ(range(rows[0].id), "00:00:01,000 - 00:00:02,000");
    EXPECT_EQ(range(rows[1].id), "00:00:03,000 - 00:00:05,000");
}

TEST_F(TimeShiftTest, AShiftBelowZeroClampsAndResetBringsBackTheSavedTimes) {
    const QList<RSubtitle> more = addRows({{3, 3000, 9000, "three"}});
    // With the first two rows deleted, only the new row is shifted and its numbers stand alone.
    writeRow(rows[0].id, [](RSubtitle& r) { r.state = SubtitleState::deleted; });
    writeRow(rows[1].id, [](RSubtitle& r) { r.state = SubtitleState::deleted; });
    reopen();
    // The start would be -2000 and becomes 0, while the end goes from 9000 to 4000. The length is
    // worked out anew from the clamped times, so it is 4000 and no longer 6000.
    ASSERT_TRUE(vm->batchModifyTimeRange(-5000, -5000));
    RSubtitle row = stored(more[0].id);
    EXPECT_EQ(row.t0, 0);
    EXPECT_EQ(row.t1, 4000);
    EXPECT_EQ(row.tlen, 4000);
    EXPECT_EQ(row.t0src, 3000);
    EXPECT_EQ(row.t1src, 9000);
    // Cut off at 0:00: marked, as the question before the shift said.
    EXPECT_TRUE(row.warn);
    EXPECT_EQ(row.warnMsg, Texts::textThisRowWasMovedBefore000ByATimeShiftAndCutOf());
    vm->restoreSourceTimes();
    EXPECT_EQ(range(more[0].id), "00:00:03,000 - 00:00:09,000");
    EXPECT_EQ(stored(more[0].id).tlen, 6000);
    EXPECT_FALSE(stored(more[0].id).warn) << "its times back, the mark goes";
}

TEST_F(TimeShiftTest, ZeroOffsetsStillSaveTheSourceTimes) {
    // Length and time text are wiped so that the test can see them rebuilt from t0 and t1, even
    // when nothing moves.
    writeRow(rows[0].id, [](RSubtitle& r) {
        r.tlen = 0;
        r.tft.clear();
    });
    ASSERT_TRUE(vm->batchModifyTimeRange(0, 0));
    const RSubtitle row = stored(rows[0].id);
    EXPECT_EQ(row.t0src, 1000);
    EXPECT_EQ(row.t1src, 2000);
    EXPECT_EQ(row.tlen, 1000);
    EXPECT_EQ(row.tft, "00:00:01,000 - 00:00:02,000");
}

TEST_F(TimeShiftTest, StartsAndEndsClampAtZero) {
    // The first row would run from -2000 to -1000, so both ends become 0. The second goes from
    // 3000 to exactly 0 and ends at 2000, keeping its full length.
    ASSERT_TRUE(vm->batchModifyTimeRange(-3000, -3000));
    EXPECT_EQ(range(rows[0].id), "00:00:00,000 - 00:00:00,000");
    EXPECT_EQ(stored(rows[0].id).tlen, 0);
    EXPECT_EQ(range(rows[1].id), "00:00:00,000 - 00:00:02,000");
    // The row left with no length says so; the one moved exactly to 0:00
    // lost nothing and is not marked.
    EXPECT_EQ(stored(rows[0].id).warnMsg, Texts::textRowStarttimeAndEndtimeLengh());
    EXPECT_FALSE(stored(rows[1].id).warn);
}

// Moving ends back past their starts would leave rows that end before they
// begin: the shift is refused whole with an alert and no row changes.
TEST_F(TimeShiftTest, AShiftThatWouldEndARowBeforeItsStartIsRefusedWhole) {
    // Only the first row would break, running from 1000 to 500. The second would still be valid at
    // 3000 to 3500, yet it must stay unchanged too, without even its source times saved.
    EXPECT_FALSE(vm->batchModifyTimeRange(0, -1500));
    EXPECT_EQ(port.alerts.size(), 1);
    EXPECT_EQ(range(rows[0].id), "00:00:01,000 - 00:00:02,000");
    EXPECT_EQ(range(rows[1].id), "00:00:03,000 - 00:00:05,000");
    EXPECT_FALSE(stored(rows[1].id).t0src.has_value());
}

TEST_F(TimeShiftTest, OnlyTheRowsTheSearchShowsAreShifted) {
    vm->narrowRows({Query::cond(QStringLiteral("text"), Query::Op::containsNoCase, QStringLiteral("two"))});
    ASSERT_TRUE(vm->batchModifyTimeRange(100, 100));
    EXPECT_EQ(range(rows[0].id), "00:00:01,000 - 00:00:02,000");
    EXPECT_EQ(range(rows[1].id), "00:00:03,100 - 00:00:05,100");
}

TEST_F(TimeShiftTest, TheBatchWindowOpensForTheSelectedRowsInCueOrder) {
    // A set has no order of its own, so the window has to get the ids sorted by cue.
    vm->setStSelection({rows[1].id, rows[0].id});
    vm->openBatchTimeWindow();
    EXPECT_EQ(port.batchTimeWindows, (QList<QList<qint64>>{{rows[0].id, rows[1].id}}));
}

TEST(TimecodeText, ReadsWholeMillisecondsWithTheFractionAfterTheSeparator) {
    // The fraction is read as a decimal, so .5 is 500 ms and .05 is 50 ms, and digits after the
    // third are dropped. Minutes above 59 are accepted: 61 minutes make 3660000. Empty fields are
    // skipped, which lets 00::00:01 still count as three.
    const struct {
        const char* text;
        // No value means the text can't be read as a time, which is different from zero: bad hours
        // give no value, but bad seconds count as 0.
        std::optional<qint64> ms;
    } cases[] = {
        {"00:01:02,345", 62345},    {"1:2:3", 3723000},      {"00:00:01.5", 1500},  {"00:00:01,5", 1500},
        {"00:00:01.05", 1050},      {"00:00:01.0009", 1000}, {"00:61:00", 3660000}, {"12:34", std::nullopt},
        {"aa:00:01", std::nullopt}, {"00:00:xx", 0},         {"+1:00:00", 3600000}, {"00::00:01", 1000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TaskEditorViewModel::msFromTimecodeText(c.text), c.ms) << c.text;
}

// A shift that cuts rows off at 0:00 or makes them overlap asks first and
// says what it would do; No changes nothing.
TEST_F(TimeShiftTest, AShiftThatClipsOrOverlapsAsksFirst) {
    port.answer = false;
    // The first row would run from -1500 to -500, so it is counted twice, as cut off and as left
    // without length. The second lands on 500 to 2500 and is not counted.
    EXPECT_FALSE(vm->batchModifyTimeRange(-2500, -2500));
    ASSERT_EQ(port.questions.size(), 1);
    EXPECT_EQ(port.questions[0], Texts::counted("textNRowsWouldBeMovedBefore000AndCutOffThere", 1) + u' ' +
                                     Texts::counted("textNRowsWouldBeLeftWithNoLength", 1) + u' ' +
                                     Texts::textShiftTheRowsAnywayThoseRowsWillBeMarkedInThe());
    EXPECT_EQ(range(rows[0].id), "00:00:01,000 - 00:00:02,000");
    EXPECT_FALSE(stored(rows[0].id).t0src.has_value());

    // Ends moved later over the next start.
    port.questions.clear();
    // The first row would end at 3500, after the second one starts at 3000.
    EXPECT_FALSE(vm->batchModifyTimeRange(0, 1500));
    ASSERT_EQ(port.questions.size(), 1);
    EXPECT_EQ(port.questions[0], Texts::counted("textNRowsWouldStartBeforeTheRowAboveEnds", 1) + u' ' +
                                     Texts::textShiftTheRowsAnywayThoseRowsWillBeMarkedInThe());

    // A shift that moves within the time asks nothing.
    port.questions.clear();
    // The port would still answer no, so success here also shows that nothing was asked.
    EXPECT_TRUE(vm->batchModifyTimeRange(500, 500));
    EXPECT_TRUE(port.questions.isEmpty());
}
