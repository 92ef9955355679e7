// SPDX-License-Identifier: GPL-3.0-or-later
#include "KitsFixture.h"

#include "editor/kits/RowTextKit.h"

#include "velkkit/DomainError.h"

using RowTextKit::TimeSpan;
using Times = QList<QPair<qint64, qint64>>;

TEST(RowTextKitPure, PartsAndLines) {
    struct Case {
        QString text;
        QStringList parts;
        QStringList lines;
    };
    // If the text has "##", parts are cut there and line breaks stay inside them; otherwise each
    // line is a part. Parts keep blank lines because each stands for a row, whereas splitLines
    // drops them. Empty text therefore has one part but no lines.
    const Case cases[] = {
        {"", {""}, {}},
        {"one", {"one"}, {"one"}},
        {"a\nb\nc", {"a", "b", "c"}, {"a", "b", "c"}},
        {"a##b\nc", {"a", "b\nc"}, {"a##b", "c"}},
        {"a\n\n  \nb\n", {"a", "", "  ", "b", ""}, {"a", "b"}},
        {QStringLiteral("你好世界"), {QStringLiteral("你好世界")}, {QStringLiteral("你好世界")}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RowTextKit::distributionParts(c.text), c.parts) << c.text.toStdString();
        EXPECT_EQ(RowTextKit::splitLines(c.text), c.lines) << c.text.toStdString();
    }
}

TEST(RowTextKitPure, EvenSpansGiveEveryPartAMillisecondInsideTheSpan) {
    struct Case {
        qint64 start, end, count, divisor;
        std::optional<QList<TimeSpan>> spans;
    };
    // The step is the span divided by the divisor, rounded down, and the last span always runs to
    // the end: 1000 / 3 gives 333, and the last takes 334. With count 2 and divisor 3 the second
    // span covers two steps. A step below 1 ms, as in 2 / 3, or an empty or reversed span gives no
    // result.
    const Case cases[] = {
        {0, 1000, 3, 3, QList<TimeSpan>{{0, 333}, {333, 666}, {666, 1000}}},
        {0, 3000, 2, 3, QList<TimeSpan>{{0, 1000}, {1000, 3000}}},
        {0, 2, 2, 2, QList<TimeSpan>{{0, 1}, {1, 2}}},
        {0, 2, 3, 3, std::nullopt},
        {500, 500, 2, 2, std::nullopt},
        {1000, 500, 2, 2, std::nullopt},
        {0, 0, 1, 1, std::nullopt},
        {7200000, 7200005, 5, 5,
         QList<TimeSpan>{
             {7200000, 7200001}, {7200001, 7200002}, {7200002, 7200003}, {7200003, 7200004}, {7200004, 7200005}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RowTextKit::evenSpans(c.start, c.end, c.count, c.divisor), c.spans) << c.start << "-" << c.end;
}

TEST_F(KitsTest, DistributeKeepsTimesWhenTheRowCountStays) {
    const auto rows = addRows({{0, 1000, "x"}, {1000, 2000, "y"}, {2000, 3000, "z"}});
    // As many parts as rows means the times are left alone. White space around a part is trimmed,
    // so " a " is stored as "a".
    const auto result = RowTextKit::distributeTextOverRows(rows, QStringLiteral(" a \nb\nc"), true);
    EXPECT_EQ(textsOf(result), QStringList({"a", "b", "c"}));
    EXPECT_EQ(textsOf(liveRows()), QStringList({"a", "b", "c"}));
    EXPECT_EQ(timesOf(liveRows()), Times({{0, 1000}, {1000, 2000}, {2000, 3000}}));
}

TEST_F(KitsTest, DistributeAddsOrDeletesRowsAndRetimesTheRun) {
    struct Case {
        const char* what;
        QList<RowSpec> rows;
        QString text;
        QStringList texts;
        Times times;
    };
    // With fewer parts the step still comes from the old row count: 3000 / 3 is 1000, and the last
    // of two rows runs from 1000 to 3000. With more parts it comes from the part count: 2000 / 4
    // is 500. The whole run keeps its first start and last end.
    const Case cases[] = {
        {"fewer parts: the last stretches to the end",
         {{0, 1000, "x"}, {1000, 2000, "y"}, {2000, 3000, "z"}},
         "a##b\nc",
         {"a", "b\nc"},
         {{0, 1000}, {1000, 3000}}},
        {"more parts: new rows after the last",
         {{0, 1000, "x"}, {1000, 2000, "y"}},
         "a\nb\nc\nd",
         {"a", "b", "c", "d"},
         {{0, 500}, {500, 1000}, {1000, 1500}, {1500, 2000}}},
        {"white-space parts stay as empty rows",
         {{0, 900, "x"}},
         "a\n \nb",
         {"a", "", "b"},
         {{0, 300}, {300, 600}, {600, 900}}},
        {"a run ending far into the task",
         {{10799000, 10800000, "x"}},
         QStringLiteral("一\n二"),
         {QStringLiteral("一"), QStringLiteral("二")},
         {{10799000, 10799500}, {10799500, 10800000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ObjectStore::write([](WriteTxn& t) { t.removeAll<RSubtitle>(); });
        const auto rows = addRows(c.rows);
        const auto result = RowTextKit::distributeTextOverRows(rows, c.text, true);
        EXPECT_EQ(textsOf(result), c.texts);
        // The returned rows and the stored rows must agree, since callers get the former without
        // reading the store again.
        EXPECT_EQ(textsOf(liveRows()), c.texts);
        EXPECT_EQ(timesOf(liveRows()), c.times);
        for (const RSubtitle& r : liveRows()) {
            // tlen and tft are stored copies of what the times say, so retiming has to update them
            // too.
            EXPECT_EQ(r.tlen, r.t1 - r.t0);
            EXPECT_EQ(r.tft, r.timeRangeText());
        }
    }
}

TEST_F(KitsTest, DistributedNewRowsAreMarkedAddedWithoutTranslation) {
    const auto rows = addRows({{0, 1000, "x", "tx"}, {1000, 2000, "y", "ty"}});
    for (const bool mark : {true, false}) {
        // The second pass takes the first two live rows again, while the row added by the first
        // pass stays in the store outside the run.
        const auto result = RowTextKit::distributeTextOverRows(liveRows().mid(0, 2), QStringLiteral("a\nb\nc"), mark);
        ASSERT_EQ(result.size(), 3);
        EXPECT_EQ(result[2].added, mark);
        // A new row must not inherit the translation of the row it was placed after.
        EXPECT_TRUE(result[2].text1.isEmpty());
        EXPECT_GT(result[2].oid, result[1].oid);
        EXPECT_EQ(result[2].taskId, m_task.taskId);
    }
    EXPECT_EQ(rows.size(), 2);
}

TEST_F(KitsTest, EditsThatCannotGiveEveryRowAMillisecondChangeNothing) {
    // The run is 2 ms long, so three parts would get less than a millisecond each.
    const auto rows = addRows({{5000, 5001, "x"}, {5001, 5002, "y"}});
    try {
        RowTextKit::distributeTextOverRows(rows, QStringLiteral("a\nb\nc"), true);
        FAIL() << "expected a refusal";
    } catch (const DomainError& e) {
        EXPECT_TRUE(e.is(QStringLiteral("RowTextKit"), RowTextKit::kSpanTooShortCode));
        EXPECT_FALSE(e.localizedDescription().isEmpty());
    }
    // A single row of 1 ms cannot hold two lines either, so the split is refused in the same way.
    EXPECT_THROW(RowTextKit::splitRowByLines(rows[0], QStringLiteral("a\nb")), DomainError);
    // Both texts and times are compared, as a refusal must not leave a half-written edit.
    EXPECT_EQ(textsOf(liveRows()), QStringList({"x", "y"}));
    EXPECT_EQ(timesOf(liveRows()), Times({{5000, 5001}, {5001, 5002}}));
}

TEST_F(KitsTest, DistributeOverNoRowsWritesNothing) {
    // New rows are placed after the last row of the run, so without a run there is nowhere to put
    // the two parts.
    EXPECT_TRUE(RowTextKit::distributeTextOverRows({}, QStringLiteral("a\nb"), true).isEmpty());
    EXPECT_TRUE(liveRows().isEmpty());
}

TEST_F(KitsTest, SplitByLines) {
    struct Case {
        const char* what;
        RowSpec row;
        QString text;
        QStringList texts;
        Times times;
    };
    // Blank lines are removed before the time is divided, so "a" and "b" get 500 ms each. One
    // remaining line replaces the text and keeps the times, and no remaining line leaves the row
    // as it was.
    const Case cases[] = {
        {"three lines", {0, 1000, "x"}, "a\nb\nc", {"a", "b", "c"}, {{0, 333}, {333, 666}, {666, 1000}}},
        {"blank lines dropped first", {0, 1000, "x"}, "\na\n\n  \nb\n", {"a", "b"}, {{0, 500}, {500, 1000}}},
        {"one line only changes the text", {200, 900, "x"}, "  solo \n", {"solo"}, {{200, 900}}},
        {"no line changes nothing", {200, 900, "x"}, " \n ", {"x"}, {{200, 900}}},
        {"one word", {0, 10, "x"}, "word", {"word"}, {{0, 10}}},
        {"CJK lines", {0, 3, "x"}, QStringLiteral("你\n好\n吗"), {"你", "好", "吗"}, {{0, 1}, {1, 2}, {2, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ObjectStore::write([](WriteTxn& t) { t.removeAll<RSubtitle>(); });
        // The neighbour shows that a split stays inside its own row and that the pieces sort
        // before the next one.
        const auto rows = addRows({c.row, {5000, 6000, "next"}});
        const auto selected = RowTextKit::splitRowByLines(rows[0], c.text);
        auto live = liveRows();
        // Takes the neighbour off the list while checking that it still comes last, so the rest of
        // live is the split row alone.
        ASSERT_EQ(live.takeLast().text, QStringLiteral("next"));
        EXPECT_EQ(textsOf(live), c.texts);
        EXPECT_EQ(timesOf(live), c.times);
        if (c.texts.size() > 1) {
            EXPECT_EQ(textsOf(selected), c.texts);
            // The first piece reuses the original row, so anything that refers to its id stays
            // valid.
            EXPECT_EQ(selected[0].id, rows[0].id);
            for (qsizetype i = 0; i < live.size(); ++i) {
                EXPECT_TRUE(live[i].split);
                EXPECT_EQ(live[i].tlen, live[i].t1 - live[i].t0);
                if (i > 0) {
                    // The pieces of row 1 get 1, 1.1 and 1.2, which keeps them below the
                    // neighbour's 2 without renumbering it.
                    EXPECT_DOUBLE_EQ(live[i].oid, live[i - 1].oid + 0.1);
                }
            }
        }
    }
}

TEST_F(KitsTest, CombineJoinsIntoTheFirstRow) {
    // The second row starts before the first and has no text. That tests two rules: the span runs
    // from the earliest start to the latest end, and empty texts add no extra space.
    const auto rows = addRows({{10000500, 10001000, "x", "tx"},
                               {10000000, 10000400, "", ""},
                               {10001000, 10002000, "z", "tz"},
                               {10003000, 10004000, "untouched"}});
    // Handed in out of order: the first of the standard order receives the rest.
    const auto combined = RowTextKit::combineRows({rows[2], rows[0], rows[1]});
    ASSERT_TRUE(combined);
    // The receiving row is chosen by cue order, not by earliest time or by position in the
    // argument, and it keeps its id.
    EXPECT_EQ(combined->id, rows[0].id);
    const auto live = liveRows();
    ASSERT_EQ(live.size(), 2);
    EXPECT_EQ(live[0].text, QStringLiteral("x z"));
    EXPECT_EQ(live[0].text1, QStringLiteral("tx tz"));
    EXPECT_EQ(timesOf(live.mid(0, 1)), Times({{10000000, 10002000}}));
    // 10002000 - 10000000 gives 2000, counting the gap that lay between the rows.
    EXPECT_EQ(live[0].tlen, 2000);
    EXPECT_EQ(live[0].mergeGroupLen, 2000);
    EXPECT_TRUE(live[0].merge);
    EXPECT_EQ(live[0].tft, live[0].timeRangeText());
    EXPECT_EQ(live[1].text, QStringLiteral("untouched"));
    // Rows merged away are marked as deleted and not removed: they can still be loaded by id, but
    // liveRows leaves them out.
    EXPECT_EQ(ObjectStore::object<RSubtitle>(rows[1].id)->state, SubtitleState::deleted);
}

TEST_F(KitsTest, CombineNeedsTwoRows) {
    const auto rows = addRows({{0, 1000, "x"}});
    // One row or none gives an empty result, and the stored row keeps its text.
    EXPECT_FALSE(RowTextKit::combineRows(rows));
    EXPECT_FALSE(RowTextKit::combineRows({}));
    EXPECT_EQ(textsOf(liveRows()), QStringList({"x"}));
}
