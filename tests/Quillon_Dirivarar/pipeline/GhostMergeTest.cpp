// SPDX-License-Identifier: GPL-3.0-or-later
#include "PostRunRows.h"

#include "pipeline/ProjectKit.h"
#include "texts/Texts.h"

namespace {

using GhostMergeTest = PostRunTest;

// Checks how neighbouring subtitle rows with equal trimmed text are merged. mergeGhostSubtitles
// finds the groups and, depending on its flags, deletes the repeats or only marks them; the tests
// read back the returned heads, the stored rows, the alerts and the events. mergeAfterRun applies
// this to the latest task of a project and writes the number of groups to the task, and
// mergeRowIntoPrevious joins a single row to the one before it.
TEST_F(GhostMergeTest, GroupsAreRunsOfEqualTrimmedText) {
    struct Case {
        QStringList texts;
        QList<QPair<QString, int>> heads; // head text, number of repeats
    };
    // The number leaves out the head itself, so three equal rows give 2, and A, A, B, B, B gives A
    // with 1 and B with 2. Equal texts with another row between them form no group, while an empty
    // row and a blank one do.
    const QList<Case> cases{
        {{"Hello", "Hello ", " Hello"}, {{"Hello", 2}}},
        {{"Hello", "World", "Hello"}, {}},
        {{"", " "}, {{"", 1}}},
        {{"A", "A", "B", "B", "B"}, {{"A", 1}, {"B", 2}}},
    };
    for (const Case& c : cases) {
        QList<Row> list;
        for (const QString& text : c.texts)
            list << Row{text, 0, 1000};
        // Rows left from the case before would belong to the same task and could join its groups.
        ObjectStore::write([](WriteTxn& t) { t.removeAll<RSubtitle>(); });
        addRows("t", list);
        const auto heads = ProjectKit::mergeGhostSubtitles(rows("t"), false, true, port);
        QList<QPair<QString, int>> found;
        for (const auto& h : heads)
            found.append({h.text, int(h.needMergeSts.size())});
        EXPECT_EQ(found, c.heads) << c.texts.join('|').toStdString();
    }
}

TEST_F(GhostMergeTest, MergeStretchesTheHeadAndDeletesTheRepeats) {
    projectWithRows({{"A", 0, 1000}, {"A", 1000, 2500}, {"A", 2500, 4000}, {"B", 4000, 5000}});
    // With true and false the repeats are deleted, a report is shown and an event is counted; the
    // marking test passes false and true and gets none of these.
    const auto heads = ProjectKit::mergeGhostSubtitles(ProjectKit::activeSubtitles("t"), true, false, port);
    ASSERT_EQ(heads.size(), 1);
    const auto left = rows("t");
    EXPECT_EQ(texts(left), (QStringList{"A", "B"}));
    // The head takes the end of the last repeat, 4000, and its length becomes 4000 - 0.
    EXPECT_EQ(left[0].t1, 4000);
    EXPECT_EQ(left[0].tlen, 4000);
    EXPECT_TRUE(left[0].merge && left[0].mergeGroupFirst);
    // The stored time text has to be rebuilt along with the times, or it would still show the
    // first second only.
    EXPECT_EQ(left[0].tft, left[0].timeRangeText());
    // The repeats stay in the store with a deleted state, which rows() leaves out.
    EXPECT_EQ(ObjectStore::count<RSubtitle>(Query().where("state", SubtitleState::deleted)), 2);
    ASSERT_EQ(port.alerts.size(), 1);
    EXPECT_EQ(port.alerts[0], Texts::textMergeReport() + "|A " + Texts::textMerged() + " 2 rows" +
                                  ".\n00:00:00,000 - 00:00:01,000 1s -> 00:00:00,000 - 00:00:04,000 4s");
    EXPECT_EQ(port.events, QStringList{"Merge Ghost"});
}

TEST_F(GhostMergeTest, MarkKeepsEveryRowAndNotesTheSpan) {
    projectWithRows({{"A", 0, 1000}, {"A", 1000, 2500}, {"A", 2500, 4000}});
    ProjectKit::mergeGhostSubtitles(ProjectKit::activeSubtitles("t"), false, true, port);
    const auto marked = rows("t");
    ASSERT_EQ(marked.size(), 3);
    // Marking leaves the head's own end at 1000 and puts the span of the whole group, 0 to 4000,
    // into mergeGroupLen.
    EXPECT_EQ(marked[0].t1, 1000);
    EXPECT_EQ(marked[0].mergeGroupLen, 4000);
    EXPECT_TRUE(marked[0].mergeGroupFirst);
    for (const auto& r : marked)
        EXPECT_TRUE(r.mergeMark);
    EXPECT_TRUE(port.alerts.isEmpty());
    EXPECT_TRUE(port.events.isEmpty());
}

TEST_F(GhostMergeTest, ReportShowsFifteenGroupsAtMost) {
    // Fifteen groups give fifteen entries and the closing "...", and a sixteenth group does not
    // add to that.
    for (const int groups : {15, 16}) {
        ObjectStore::write([](WriteTxn& t) { t.removeAll<RSubtitle>(); });
        QList<Row> list;
        // Two rows with the same number make one group, and the next number ends it.
        for (int g = 0; g < groups; ++g)
            list << Row{QString::number(g), 0, 1} << Row{QString::number(g), 1, 2};
        addRows("t", list);
        port.alerts.clear();
        ProjectKit::mergeGhostSubtitles(rows("t"), true, true, port);
        ASSERT_EQ(port.alerts.size(), 1);
        const QStringList entries = port.alerts[0].split("\n\n");
        EXPECT_EQ(entries.size(), 16);
        EXPECT_EQ(entries.last(), "...");
    }
}

TEST_F(GhostMergeTest, NothingToMergeSaysSoAndStillCounts) {
    projectWithRows({{"A", 0, 1}, {"B", 1, 2}});
    EXPECT_TRUE(ProjectKit::mergeGhostSubtitles(rows("t"), true, false, port).isEmpty());
    // An alert is recorded as title, bar and message; the title is empty here.
    EXPECT_EQ(port.alerts, QStringList{"|" + Texts::textNoRowsNeedToMerge()});
    EXPECT_EQ(port.events, QStringList{"Merge Ghost"});
}

TEST_F(GhostMergeTest, AfterARunTheTaskCountsItsGroups) {
    RProject p = projectWithRows({{"A", 0, 1}, {"A", 1, 2}, {"B", 2, 3}, {"B", 3, 4}});
    const auto heads = ProjectKit::mergeAfterRun(p, true, port);
    ASSERT_TRUE(heads);
    EXPECT_EQ(heads->size(), 2);
    EXPECT_EQ(task("t").mergeGroupFirstCount, 2);
    p.latestTask = {};
    // Without a latest task the result holds no list at all, which differs from a list without
    // heads.
    EXPECT_FALSE(ProjectKit::mergeAfterRun(p, true, port));
}

TEST_F(GhostMergeTest, AfterARunRepeatsAreFoundInCueOrder) {
    // Rows as stored: text, oid and creation time (seconds after a fixed instant).
    struct Stored {
        QString text;
        double oid;
        int created;
    };
    struct Case {
        const char* name;
        QList<Stored> rows;
        QStringList heads;
    };
    // Cue order goes by oid, and within one oid the row created later comes first. In the third
    // case A(1, 10), B(1, 20), A(2, 0) sorts to B, A, A, so the two A meet; with the times swapped
    // in the fourth the order is A, B, A and nothing repeats.
    const QList<Case> cases{
        {"no repeat", {{"A", 1, 0}, {"B", 2, 0}, {"A", 3, 0}}, {}},
        {"repeat next in oid order only", {{"A", 1, 0}, {"B", 3, 0}, {" A", 2, 0}}, {"A"}},
        {"the later row of an oid comes first", {{"A", 1, 10}, {"B", 1, 20}, {"A", 2, 0}}, {"A"}},
        {"the earlier row of an oid comes last", {{"A", 1, 20}, {"B", 1, 10}, {"A", 2, 0}}, {}},
        {"rows the fields cannot order", {{"A", 1, 5}, {"A", 1, 5}, {"B", 2, 5}}, {"A"}},
    };
    const QDateTime base = QDateTime::fromSecsSinceEpoch(1700000000);
    for (const Case& c : cases) {
        clearRecords();
        RProject p = projectWithRows({});
        ObjectStore::write([&](WriteTxn& txn) {
            // The rows are built by hand because each case needs its own oids and creation times.
            for (const Stored& r : c.rows) {
                RSubtitle row;
                row.id = txn.nextKey<RSubtitle>();
                row.projectId = "p";
                row.taskId = "t";
                row.text = r.text;
                row.oid = r.oid;
                row.createTime = base.addSecs(r.created);
                txn.add(row);
            }
        });
        const auto heads = ProjectKit::mergeAfterRun(p, true, port);
        ASSERT_TRUE(heads) << c.name;
        QStringList found;
        for (const RSubtitle& head : *heads)
            found << head.text.trimmed();
        EXPECT_EQ(found, c.heads) << c.name;
        EXPECT_EQ(task("t").mergeGroupFirstCount, c.heads.size()) << c.name;
        // Each case with a group has one head and one repeat, and both carry the mark.
        EXPECT_EQ(ObjectStore::count<RSubtitle>(Query().where("mergeMark", true)), c.heads.isEmpty() ? 0 : 2) << c.name;
    }
}

TEST_F(GhostMergeTest, ALiveRowJoinsTheRowBefore) {
    projectWithRows({{"same", 0, 1000}, {"same", 1000, 3000}});
    auto list = rows("t");
    // The earlier row is passed first; it survives and takes over the end of the later one, 3000.
    ObjectStore::write([&](WriteTxn& t) { ProjectKit::mergeRowIntoPrevious(list[0], list[1], t); });
    const auto left = rows("t");
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0].t1, 3000);
    EXPECT_EQ(left[0].tlen, 3000);
    EXPECT_EQ(left[0].mergeGroupLen, 3000);
}

} // namespace
