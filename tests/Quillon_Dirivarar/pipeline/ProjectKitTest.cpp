// SPDX-License-Identifier: GPL-3.0-or-later
#include "PostRunRows.h"

#include "pipeline/ProjectKit.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

namespace {

using ProjectKitTest = PostRunTest;

// Rows come back by ascending oid, and rows with an equal oid come newest first. The deleted row
// is left out.
TEST_F(ProjectKitTest, ActiveRowsInCueOrder) {
    RProject p = projectWithRows({{"b", 0, 1}, {"gone", 0, 1}});
    ObjectStore::write([](WriteTxn& t) {
        for (RSubtitle r : ObjectStore::objects<RSubtitle>()) {
            if (r.text == "gone")
                r.state = SubtitleState::deleted;
            // Moves this row behind the two added below, which share oid 1.
            if (r.text == "b")
                r.oid = 2;
            t.update(r);
        }
        RSubtitle older, newer;
        older.id = t.nextKey<RSubtitle>();
        older.taskId = newer.taskId = "t";
        older.text = "older";
        older.oid = newer.oid = 1;
        older.createTime = QDateTime(QDate(2026, 1, 1), QTime(9, 0));
        t.add(older);
        newer.id = t.nextKey<RSubtitle>();
        newer.text = "newer";
        // The two rows tie on oid, so the one created a second later is expected first.
        newer.createTime = older.createTime.addSecs(1);
        t.add(newer);
    });
    EXPECT_EQ(texts(ProjectKit::sortedSubtitles(p)), (QStringList{"newer", "older", "b"}));
    EXPECT_EQ(ProjectKit::activeSubtitles("t").size(), 3);
    // Only the local copy loses its task; the stored project and the rows stay. An empty result
    // therefore shows that the task is taken from the project passed in.
    p.latestTask = {};
    EXPECT_TRUE(ProjectKit::sortedSubtitles(p).isEmpty());
}

TEST_F(ProjectKitTest, MediaFormatsLeaveOutDeletedAndTemporary) {
    const RProject p = projectWithRows({});
    ObjectStore::write([](WriteTxn& t) {
        for (auto [id, state] : {std::pair{"a", RStreamState::active}, std::pair{"d", RStreamState::deleted},
                                 std::pair{"m", RStreamState::tmp}}) {
            RMediaFormat f;
            f.id = id;
            f.projectId = "p";
            f.state = state;
            t.add(f);
        }
    });
    const auto formats = ProjectKit::mediaFormats(p);
    ASSERT_EQ(formats.size(), 1);
    EXPECT_EQ(formats[0].id, "a");
}

// A snapshot is a new finished task of the same project with its own copies of the rows. The
// project's latest task stays the source, so taking a snapshot does not switch what the project
// shows as current.
TEST_F(ProjectKitTest, SnapshotCopiesActiveRowsAndLeavesTheSourceAlone) {
    projectWithRows({{"one", 0, 1000}, {"two", 1000, 2000}});
    const RTask source = task("t");
    const RTask snap = ProjectKit::createSnapshot(source, "first", false, clock.now());
    const RTask stored = task(snap.taskId);
    EXPECT_EQ(stored.state, TaskState::finished);
    EXPECT_EQ(stored.snapshotName, "first");
    // The source has no snapshot name of its own, so the default label stands in for it; a named
    // source gives its name, as the second snapshot below shows.
    EXPECT_EQ(stored.snapshotFrom, MText::sysDefault());
    EXPECT_EQ(stored.createTime, clock.now());
    EXPECT_EQ(*stored.project.key(), "p");
    const auto copies = rows(snap.taskId);
    EXPECT_EQ(texts(copies), (QStringList{"one", "two"}));
    // The copies get fresh, consecutive ids of their own, which is why the source rows can stay
    // beside them.
    EXPECT_EQ(copies[1].id, copies[0].id + 1);
    EXPECT_EQ(texts(rows("t")), (QStringList{"one", "two"}));
    EXPECT_EQ(*project("p").latestTask.key(), "t");

    // A snapshot of a snapshot names the first; without rows it holds none.
    const RTask second = ProjectKit::createSnapshot(stored, "second", true);
    EXPECT_EQ(task(second.taskId).snapshotFrom, "first");
    EXPECT_TRUE(rows(second.taskId).isEmpty());
}

TEST_F(ProjectKitTest, AutoSnapshotNeedsALatestTask) {
    RProject p = projectWithRows({{"x", 0, 1}});
    ProjectKit::createAutoSnapshot(p, clock.now());
    const auto named = ObjectStore::objects<RTask>(Query().where("snapshotName", Query::Op::ne, QString()));
    ASSERT_EQ(named.size(), 1);
    // The suffix is built from the time passed in, so the test clock makes the whole name
    // predictable.
    EXPECT_EQ(named[0].snapshotName, MText::sysAutomation() + "-0102-100000");

    // With no latest task there is nothing to copy, and the call must add no task at all, not even
    // an empty one.
    p.latestTask = {};
    const qint64 before = ObjectStore::count<RTask>();
    ProjectKit::createAutoSnapshot(p, clock.now());
    EXPECT_EQ(ObjectStore::count<RTask>(), before);
}

TEST_F(ProjectKitTest, CuesBecomeATaskNumberedFromOne) {
    const RProject p = projectWithRows({}, [](RProject& r) { r.fileName = "talk.mp4"; });
    Subtitles::Cue a, b;
    // The cue's own identifier is not used for numbering: this row is stored with oid 1, by its
    // place in the list.
    a.identifier = "7";
    a.startTime = Subtitles::Time::fromMilliseconds(1000);
    a.endTime = Subtitles::Time::fromMilliseconds(2500);
    a.text = "hello";
    // A cue that starts and ends at 5000 has length 0. It is kept and numbered like the others,
    // but carries a warning.
    b.startTime = b.endTime = Subtitles::Time::fromMilliseconds(5000);
    b.text = "flat";
    // The caller's transaction is passed in, so the task and its rows are written within that one
    // write.
    ObjectStore::write([&](WriteTxn& t) { ProjectKit::writeCuesAsTask(task("t"), "pasted", "Paste", t, {a, b}, p); });
    EXPECT_EQ(task("pasted").snapshotName, "Paste");
    const auto stored = rows("pasted");
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[0].oid, 1);
    // 2500 - 1000 = 1500 ms.
    EXPECT_EQ(stored[0].tlen, 1500);
    EXPECT_EQ(stored[0].projectName, "talk");
    EXPECT_FALSE(stored[0].warn);
    EXPECT_EQ(stored[1].oid, 2);
    EXPECT_EQ(stored[1].tlen, 0);
    EXPECT_TRUE(stored[1].warn);
    EXPECT_EQ(stored[1].warnMsg, Texts::textRowStarttimeAndEndtimeLengh());
}

} // namespace
