// SPDX-License-Identifier: GPL-3.0-or-later
#include "PostRunRows.h"

#include "pipeline/ProjectKit.h"
#include "texts/Texts.h"

#include <QDir>
#include <QFile>

namespace {

using RangeRetransTest = PostRunTest;

// Two pairs of bounds are in play: the wider cut, 9950 to 16050, goes into the name, while the
// stored range is that of the rows, 10000 (first start) to 16000 (last end).
TEST_F(RangeRetransTest, ARangeTaskCopiesTheMainTaskWithItsRange) {
    const RProject p = projectWithRows({{"A", 10000, 12000}, {"A", 12000, 14000}, {"A", 14000, 16000}},
                                       [](RProject& r) { r.prompt = "names"; });
    const auto group = rows("t");
    const RTask sub = ProjectKit::makeRangeTask(task("t"), p, "Range-1", 9950, 16050, group, 6100, clock.now());
    EXPECT_EQ(sub.snapshotName, Texts::textRange() + "-0:00:09,950-0:00:16,050");
    EXPECT_EQ(sub.subRangeStart, 10000);
    EXPECT_EQ(sub.subRangeEnd, 16000);
    // The ids are joined in row order; they are how the range task keeps hold of the rows it is to
    // replace.
    EXPECT_EQ(sub.subRangeIds, QStringLiteral("%1,%2,%3").arg(group[0].id).arg(group[1].id).arg(group[2].id));
    EXPECT_EQ(sub.taskType, RTaskType::range);
    EXPECT_EQ(sub.state, TaskState::inited);
    EXPECT_EQ(*sub.subRefillTask.key(), "t");
    EXPECT_EQ(sub.subPrompt, "names");
    // The length is the one passed in, here that of the cut: 16050 - 9950 = 6100.
    EXPECT_EQ(sub.audioLen, 6100);
    EXPECT_EQ(*sub.project.key(), "p");

    // Without rows there is no first start or last end to take, so the bounds passed in are stored
    // as they are.
    const RTask empty = ProjectKit::makeRangeTask(task("t"), p, "Range-2", 20, 900, {}, 0, clock.now());
    EXPECT_EQ(empty.subRangeStart, 20);
    EXPECT_EQ(empty.subRangeEnd, 900);
    // 3723004 ms is 3600000 + 2 * 60000 + 3 * 1000 + 4. Hours are not padded; minutes, seconds and
    // milliseconds are.
    EXPECT_EQ(ProjectKit::rangeTimeText(3723004), "1:02:03,004");
}

// New rows take oids just above the last replaced row, so they sort before the next row without
// renumbering it. After 12 the step is 0.0001; after 12.5, which already has a decimal place, it
// is 0.00001.
TEST_F(RangeRetransTest, RefilledRowsFollowTheLastOldRow) {
    struct Case {
        double lastOid;
        QList<double> newOids;
    };
    for (const Case& c : {Case{12, {12.0001, 12.0002, 12.0003}}, Case{12.5, {12.50001, 12.50002, 12.50003}}}) {
        // Both cases use the same task ids. Rows left from the first would also spoil the count of
        // replaced rows below.
        ObjectStore::write([](WriteTxn& t) {
            t.removeAll<RSubtitle>();
            t.removeAll<RTask>();
        });
        projectWithRows({{"A", 1000, 2000}, {"A", 2000, 3000}});
        addRows("t", {{"after", 5000, 6000}}, 20);
        QList<RSubtitle> old = rows("t").mid(0, 2);
        // Only the stored row changes; the copy in the list keeps its former oid. The expected
        // oids thus follow from what the store holds.
        ObjectStore::write(
            [&](WriteTxn& t) { t.modify<RSubtitle>(old[1].id, [&](RSubtitle& r) { r.oid = c.lastOid; }); });
        RTask range = ProjectKit::makeRangeTask(task("t"), project("p"), "Range-x", 950, 3050, old, 0, clock.now());
        ObjectStore::write([&](WriteTxn& t) { t.add(range); });
        addRows("Range-x", {{"one", 1000, 1500}, {"two", 1500, 2200}, {"three", 2200, 2900}});

        // The range task placed its rows from the first row's start; the cut began 50 ms earlier.
        ProjectKit::refillRangeRows(task("Range-x"), std::nullopt, port, -50);
        const auto now = rows("t");
        ASSERT_EQ(texts(now), (QStringList{"one", "two", "three", "after"}));
        // The tolerance absorbs floating-point rounding and is still far below the smallest step,
        // 0.00001.
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(now[i].oid, c.newOids[i], 1e-9);
        EXPECT_EQ(now[0].t0, 950);
        EXPECT_EQ(now[1].t1, 2150);
        // Shifting alone would give 2900 - 50 = 2850; the last new row ends at 3000 instead, where
        // the last replaced row ended, so no gap is left.
        EXPECT_EQ(now[2].t1, 3000);
        EXPECT_TRUE(now[0].refill);
        // The old rows stay in the store under their own state instead of being removed.
        EXPECT_EQ(ObjectStore::count<RSubtitle>(Query().where("state", SubtitleState::replaced)), 2);
        EXPECT_EQ(task("Range-x").subRangeIdsRefilled,
                  QStringLiteral("%1,%2,%3").arg(now[0].id).arg(now[1].id).arg(now[2].id));
    }
}

// A refill needs both new rows and the old ones they replace. Without new rows it leaves the old
// ones alone, and silently: the single alert expected at the end comes from the second call.
TEST_F(RangeRetransTest, ARangeHeardAsNothingKeepsItsRows) {
    projectWithRows({{"A", 1000, 2000}, {"A", 2000, 3000}});
    RTask range = ProjectKit::makeRangeTask(task("t"), project("p"), "Range-x", 950, 3050, rows("t"), 0, clock.now());
    ObjectStore::write([&](WriteTxn& t) { t.add(range); });
    ProjectKit::refillRangeRows(task("Range-x"), std::nullopt, port);
    EXPECT_EQ(texts(rows("t")), (QStringList{"A", "A"}));
    EXPECT_EQ(task("Range-x").subRangeIdsRefilled, QString());

    // The rows it would replace are gone: the user is told, nothing is written.
    ObjectStore::write([](WriteTxn& t) {
        for (RSubtitle r : ObjectStore::objects<RSubtitle>()) {
            r.state = SubtitleState::deleted;
            t.update(r);
        }
    });
    // Added after the loop above, which marks every stored row as deleted; added earlier, this row
    // would be lost too and the refill would have nothing to place.
    addRows("Range-x", {{"new", 1000, 2000}});
    ProjectKit::refillRangeRows(task("Range-x"), std::nullopt, port);
    EXPECT_EQ(port.alerts, QStringList{"|" + Texts::textSourceSubtitlesCantLoadDidY()});
    EXPECT_TRUE(rows("t").isEmpty());
}

// Runs the chain from the main transcription through the range runs to the email step, which
// serves as the sign that the chain has ended.
class RetransLoopTest : public PostRunTest {
protected:
    RetransLoopTest() { neighbours.realSteps = true; }

    // A project whose run hears "A" three times; the range runs hear script.
    void runWithRetrans(const QList<ScriptedCall>& ranges, const std::function<void(RProject&)>& adjust = {}) {
        addModel();
        // Calls are scripted in order: the first is the main run, those after it are for the
        // ranges.
        whisper.script =
            QList<ScriptedCall>{ScriptedCall{{seg(100, 400, "A"), seg(400, 800, "A"), seg(800, 1200, "A")}}} + ranges;
        const RProject p = addReadyProject("p", [&](RProject& r) {
            r.autoMergeMark = true;
            r.autoRetrans = true;
            if (adjust)
                adjust(r);
        });
        // The range cuts read the project's extracted audio in its folder.
        QDir().mkpath(projectFolderPath("p"));
        // QFile::copy creates no folders, so the folder must exist first. Without this file the
        // cut fails, which AFailedCutStillEndsTheChain relies on.
        QFile::copy(QUrl(*p.audioUrl).toLocalFile(), *p.audioWavPath());
        global->startProject(p, true);
        ASSERT_TRUE(waitFor([&] { return project("p").state != ProjectState::running; }));
        // Noted before the range runs start, so a test can check that they do not take over as the
        // project's latest task.
        mainTask = *project("p").latestTask.key();
        clock.advance(1000);
        // The clock moves on with each poll because a step may set its timer only after the
        // previous one has finished; a single advance could come too early for it.
        ASSERT_TRUE(waitFor([&] {
            clock.advance(1000);
            return neighbours.calls.contains("email");
        }));
    }

    QString mainTask;
};

TEST_F(RetransLoopTest, AMarkedGroupIsHeardAgainAndRefilled) {
    runWithRetrans({ScriptedCall{{seg(0, 300, "B"), seg(300, 600, "C")}}});
    EXPECT_EQ(*project("p").latestTask.key(), mainTask);
    EXPECT_TRUE(project("p").autoRetransState.isEmpty());
    const auto now = rows(mainTask);
    ASSERT_EQ(texts(now), (QStringList{"B", "C"}));
    // The cut began 50 ms before the group: the new rows sit at project time.
    EXPECT_EQ(now[0].t0, 50);
    EXPECT_EQ(now[0].t1, 350);
    // The second segment ends at 50 + 600 = 650, but as the last new row it is stretched to the
    // group's end, 1200.
    EXPECT_EQ(now[1].t1, 1200);
    const auto ranges = ObjectStore::objects<RTask>(Query().where("taskType", RTaskType::range));
    // The three repeated rows form one group, so they are heard again in one range task, not
    // three.
    ASSERT_EQ(ranges.size(), 1);
    EXPECT_EQ(ranges[0].state, TaskState::finished);
    EXPECT_TRUE(QFile::exists(*ranges[0].audioPath()));
    EXPECT_TRUE(port.events.contains("Retrans Range"));
    EXPECT_EQ(project("p").state, ProjectState::finished);
}

// The extracted audio is not put in the project's folder here, so there is nothing to cut. The
// failure is reported once, the rows stay as they were, and the steps after it still run.
TEST_F(RetransLoopTest, AFailedCutStillEndsTheChain) {
    addModel();
    whisper.script = {ScriptedCall{{seg(100, 400, "A"), seg(400, 800, "A"), seg(800, 1200, "A")}}};
    const RProject p = addReadyProject("p", [&](RProject& r) {
        r.autoMergeMark = true;
        r.autoRetrans = true;
    });
    global->startProject(p, true);
    ASSERT_TRUE(waitFor([&] { return project("p").state != ProjectState::running; }));
    const QString main = *project("p").latestTask.key();
    clock.advance(1000);
    ASSERT_TRUE(waitFor([&] { return neighbours.calls.contains("email"); }));
    EXPECT_EQ(port.errors.size(), 1);
    EXPECT_EQ(texts(rows(main)), (QStringList{"A", "A", "A"}));
    EXPECT_EQ(*project("p").latestTask.key(), main);
    // The retranscription state must be cleared on failure as well as on success.
    EXPECT_TRUE(project("p").autoRetransState.isEmpty());
}

} // namespace
