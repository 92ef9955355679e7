// SPDX-License-Identifier: GPL-3.0-or-later
#include "DBServiceFixture.h"

#include "data/ChapterDBHelper.h"
#include "data/MDBHelperUni.h"
#include "data/RChapter.h"
#include "data/RChunk.h"
#include "data/RMediaFormat.h"
#include "data/TaskDBHelper.h"

namespace {

// Checks how chunks, chapters and media formats are selected from the tables. The tests store rows
// that differ in state, order or owner, and compare what the helpers return, so a missing filter
// shows up as an extra row. Progress and deletion also write to the store, which is read back
// afterwards.
QList<qint64> ordersOf(const QList<RChunk>& chunks) {
    QList<qint64> out;
    for (const auto& c : chunks)
        out.append(c.mOrder);
    return out;
}

} // namespace

TEST_F(DBServiceTest, ChunkSelectionsAndProgress) {
    RTask task;
    task.taskId = QStringLiteral("t1");
    add(task);
    struct Seed {
        qint64 order;
        RChunkState state;
        RChunkActivity activity;
    };
    // Created out of order on purpose.
    const Seed seeds[] = {
        {5, RChunkState::finished, RChunkActivity::voice},   {1, RChunkState::normal, RChunkActivity::voice},
        {3, RChunkState::processing, RChunkActivity::voice}, {2, RChunkState::normal, RChunkActivity::silent},
        {4, RChunkState::deleted, RChunkActivity::voice},    {6, RChunkState::finished, RChunkActivity::silent},
        {7, RChunkState::pause, RChunkActivity::voice},
    };
    for (const Seed& s : seeds) {
        RChunk c;
        c.task = Link<RTask>::to(task);
        c.mOrder = s.order;
        c.state = s.state;
        c.activity = s.activity;
        add(c);
    }
    RTask other;
    other.taskId = QStringLiteral("other");
    add(other);
    // A chunk of another task, left with its default values. It would appear in the lists below if
    // they didn't filter by the task link.
    RChunk foreign;
    foreign.task = Link<RTask>::to(other);
    add(foreign);

    EXPECT_EQ(ordersOf(TaskDBHelper::chunks(task)), (QList<qint64>{1, 2, 3, 5, 6, 7}));
    // Normal refers to the state alone, so the silent chunk 2 is included.
    EXPECT_EQ(ordersOf(TaskDBHelper::normalChunks(task)), (QList<qint64>{1, 2}));
    EXPECT_EQ(ordersOf(TaskDBHelper::voiceChunks(task)), (QList<qint64>{1, 3, 5, 7}));
    // Pending covers normal and processing voice chunks. Paused chunk 7 and finished chunk 5 are
    // left out.
    EXPECT_EQ(ordersOf(TaskDBHelper::pendingVoiceChunks(task)), (QList<qint64>{1, 3}));
    // Finished voice chunks over the voice chunks not deleted: chunk 5 out of 1, 3, 5 and 7. The
    // finished silent chunk 6 counts on neither side. The text is also written to the task's row,
    // as the next check shows.
    EXPECT_EQ(TaskDBHelper::chunkProgress(task), QStringLiteral("1/4"));
    EXPECT_EQ(ObjectStore::object<RTask>(task.taskId)->chunkState, QStringLiteral("1/4"));

    RTask silentOnly;
    silentOnly.taskId = QStringLiteral("t2");
    add(silentOnly);
    RChunk c;
    c.task = Link<RTask>::to(silentOnly);
    c.activity = RChunkActivity::silent;
    add(c);
    // A task without voice chunks still gets a text, with zero as the total.
    EXPECT_EQ(TaskDBHelper::chunkProgress(silentOnly), QStringLiteral("0/0"));
    EXPECT_EQ(ObjectStore::object<RTask>(silentOnly.taskId)->chunkState, QStringLiteral("0/0"));
}

TEST_F(DBServiceTest, ChaptersAreReadInOrderAndRemovedByMark) {
    for (qint64 order : {3, 1, 2}) {
        RChapter c;
        c.projectId = QStringLiteral("p");
        c.mOrder = order;
        c.title = QString::number(order);
        add(c);
    }
    RChapter other;
    other.projectId = QStringLiteral("q");
    add(other);
    QStringList titles;
    for (const auto& c : ChapterDBHelper::chapters(QStringLiteral("p")))
        titles.append(c.title);
    EXPECT_EQ(titles, (QStringList{"1", "2", "3"}));
    ChapterDBHelper::deleteChapters(QStringLiteral("p"));
    EXPECT_TRUE(ChapterDBHelper::chapters(QStringLiteral("p")).isEmpty());
    // Deleting sets a state and keeps the rows: the three are still in the table, but reads skip
    // them.
    EXPECT_EQ(ObjectStore::count<RChapter>(Query().where(QStringLiteral("state"), RChapterState::deleted)), 3);
    EXPECT_EQ(ChapterDBHelper::chapters(QStringLiteral("q")).size(), 1);
    // A project without chapters must go through without an error.
    ChapterDBHelper::deleteChapters(QStringLiteral("none"));
}

TEST_F(DBServiceTest, MediaFormatByProjectAndFormatId) {
    RMediaFormat f;
    f.id = QStringLiteral("p---137---1");
    f.projectId = QStringLiteral("p");
    f.downId = QStringLiteral("137");
    f.state = RStreamState::tmp;
    add(f);
    EXPECT_EQ(MDBHelperUni::mediaFormat(QStringLiteral("p"), QStringLiteral("137"))->id, f.id);
    // Both parts have to match: here the project is right and the format id wrong, below it is the
    // other way round. A row in the tmp state is still found.
    EXPECT_FALSE(MDBHelperUni::mediaFormat(QStringLiteral("p"), QStringLiteral("140")));
    EXPECT_FALSE(MDBHelperUni::mediaFormat(QStringLiteral("q"), QStringLiteral("137")));
}
