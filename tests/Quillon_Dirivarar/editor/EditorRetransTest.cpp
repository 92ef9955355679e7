// SPDX-License-Identifier: GPL-3.0-or-later
// Range re-transcription (the range, entering, the backfill of a range task),
// the quick row editor's commit with its undo step, and the chapter panel's
// operations on the editor model.
#include "EditorFixture.h"

#include "data/ChapterDBHelper.h"
#include "platform/objectstore/ObjectStore.h"
#include "texts/Texts.h"

namespace {

// Holds what a commit or backfill may change about a row, leaving out its id and order number. The
// defaulted comparison goes member by member, so two lists are equal when times, texts and
// sequence all agree.
struct RowSpan {
    qint64 t0;
    qint64 t1;
    QString text;
    bool operator==(const RowSpan&) const = default;
};
// GoogleTest finds this through the argument's namespace and prints spans such as 0-30 'zero' when
// a list comparison fails, in place of raw bytes.
void PrintTo(const RowSpan& s, std::ostream* os) {
    *os << s.t0 << "-" << s.t1 << " '" << s.text.toStdString() << "'";
}

// The task's rows in state normal, in row order.
QList<RowSpan> liveRowSpans(const QString& taskId) {
    // Replaced and deleted rows keep their records in the store, so the state has to be part of
    // the query; without it a backfill would seem to leave the old rows beside the new ones.
    QList<RSubtitle> rows = ObjectStore::objects<RSubtitle>(
        Query().where(QStringLiteral("taskId"), taskId).where(QStringLiteral("state"), SubtitleState::normal));
    // Sorting by the editor's own order keeps the expected lists independent of the order in which
    // the store returns the records.
    std::stable_sort(rows.begin(), rows.end(), EditorRows::orderLess);
    QList<RowSpan> out;
    for (const RSubtitle& row : rows)
        out.append({row.t0, row.t1, row.text});
    return out;
}

} // namespace

class RetransTest : public EditorTest {
protected:
    void SetUp() override {
        // Each spec gives order number, start, end and text, with times in milliseconds. The rows
        // touch without gaps, and the two middle ones, 30 to 4000, are the stretch most tests here
        // lock.
        rows = addRows({{1, 0, 30, "zero"}, {2, 30, 1000, "one"}, {3, 1000, 4000, "two"}, {4, 4000, 6000, "three"}});
        open();
    }
    // A range task of the locked rows, as a finished run leaves it.
    RTask addRangeTask(const QList<RSubtitle>& locked, const QList<RowSpec>& newRows) {
        RTask range = addTask(QStringLiteral("Range-1"), clock.current);
        QStringList lockedIds;
        for (const RSubtitle& row : locked)
            lockedIds << QString::number(row.id);
        // The fields that make this a range task are set on the local copy and the whole record is
        // put, so the returned task matches the stored one. subRefillTask points back to the
        // source task, and subRangeIds names the locked rows as a comma-separated list of ids.
        ObjectStore::write([&](WriteTxn& txn) {
            range.taskType = RTaskType::range;
            range.subRefillTask = Link<RTask>(task.taskId);
            range.subRangeIds = lockedIds.join(u',');
            range.state = TaskState::finished;
            txn.put(range);
        });
        // The new rows belong to the range task and count their order numbers from 1 again, so a
        // backfill cannot carry these numbers over as they are; it has to fit the rows in among
        // those of the source task.
        addRows(newRows, range.taskId);
        return range;
    }
    QList<RSubtitle> rows;
};

TEST_F(RetransTest, TheRangeIsTheLockedRowsWidenedByTheMarginNotBelowZero) {
    const QList<RSubtitle> locked{rows[1], rows[2]}; // 30 .. 4000
    struct Case {
        qint64 margin;
        qint64 start;
        qint64 end;
    };
    // The start is 30 less the margin and the end 4000 plus it: a margin of 20 gives 10 and 4020,
    // while 50 would give -20 and so stops at 0. A margin of 300 shows that the end still widens
    // in full when the start is cut off.
    for (const Case& c : {Case{50, 0, 4050}, Case{0, 30, 4000}, Case{20, 10, 4020}, Case{300, 0, 4300}}) {
        const auto range = TaskEditorViewModel::retransRangeOf(locked, c.margin);
        ASSERT_TRUE(range);
        EXPECT_EQ(range->first, c.start) << c.margin;
        EXPECT_EQ(range->second, c.end) << c.margin;
    }
    // Without locked rows there is no first start or last end to widen, so the optional comes back
    // empty.
    EXPECT_FALSE(TaskEditorViewModel::retransRangeOf({}, 50));

    vm->setStSelection({rows[1].id, rows[2].id});
    vm->enterRangeRetranscription();
    // The view model applies the margin to the rows locked on entering, so the same two rows give
    // the same range as the static function did above.
    vm->updateRetransRange(50);
    EXPECT_EQ(std::make_pair(vm->retransRangeStart, vm->retransRangeEnd), std::make_pair(qint64(0), qint64(4050)));
    vm->updateRetransRange(100);
    EXPECT_EQ(vm->retransRangeEnd, 4100) << "a new margin gives a new range at once";
}

TEST_F(RetransTest, EnteringWantsOneRunOfNeighbouringRows) {
    // Rows 0 and 2 leave out row 1 between them, so the selection is not one run. The sidebar
    // stays closed and a single alert is raised.
    vm->setStSelection({rows[0].id, rows[2].id});
    vm->enterRangeRetranscription();
    EXPECT_FALSE(vm->isShowQuickRetranSidebar) << "a gap between the rows";
    ASSERT_EQ(port.alerts.size(), 1);
    EXPECT_TRUE(port.alerts.last().contains(Texts::textPleaseSelectAContinuousRangeOfLinesToReTrans()));
    vm->setStSelection({rows[1].id, rows[2].id, rows[3].id});
    vm->enterRangeRetranscription();
    EXPECT_TRUE(vm->isShowQuickRetranSidebar);
    // Entering copies the selection into retransLockedRows in row order, although the selection
    // itself is an unordered set.
    EXPECT_EQ(ids(vm->retransLockedRows), (QList<qint64>{rows[1].id, rows[2].id, rows[3].id}));
}

TEST_F(RetransTest, BackfillPutsTheNewRowsInPlaceOfTheLockedOnes) {
    // The two new rows cover 40 to 3900, slightly less than the locked 30 to 4000, so that the
    // test can tell an adjusted edge from one that is kept.
    const RTask range = addRangeTask({rows[1], rows[2]}, {{1, 40, 2000, "uno"}, {2, 2000, 3900, "dos"}});
    vm->switchTask(range);
    vm->isShowQuickRetranSidebar = true;
    settle();
    ASSERT_TRUE(vm->backfillRangeTask());
    settle();
    clock.advance(300);
    // The start of "uno" stays at 40 and is not pulled back to 30, but the end of "dos" moves from
    // 3900 to 4000 to meet "three" without a gap.
    EXPECT_EQ(liveRowSpans(task.taskId),
              (QList<RowSpan>{{0, 30, "zero"}, {40, 2000, "uno"}, {2000, 4000, "dos"}, {4000, 6000, "three"}}))
        << "after the last replaced row; the last new row ends where the old ones ended";
    // The old rows are not removed: their records stay in the store and change state, which takes
    // them out of the list compared above.
    EXPECT_EQ(stored(rows[1].id).state, SubtitleState::replaced);
    EXPECT_EQ(stored(rows[2].id).state, SubtitleState::replaced);
    EXPECT_EQ(vm->task().taskId, task.taskId) << "back on the source task";
    EXPECT_FALSE(vm->isShowQuickRetranSidebar);
    EXPECT_EQ(vm->stSelection().size(), 2) << "the new rows are selected";
    // A non-empty subRangeIdsRefilled on the range task records that its backfill was carried out.
    EXPECT_FALSE(ObjectStore::object<RTask>(range.taskId)->subRangeIdsRefilled.value_or(QString()).isEmpty());
}

TEST_F(RetransTest, BackfillOfARangeTaskWithoutRowsIsRefused) {
    // The range task is finished but has no rows of its own, so a backfill would take away the
    // locked stretch and put nothing in its place.
    const RTask range = addRangeTask({rows[1], rows[2]}, {});
    vm->switchTask(range);
    vm->isShowQuickRetranSidebar = true;
    settle();
    EXPECT_FALSE(vm->backfillRangeTask());
    EXPECT_EQ(port.alerts.size(), 1);
    EXPECT_EQ(stored(rows[1].id).state, SubtitleState::normal) << "the stretch stays";
    EXPECT_EQ(liveRowSpans(task.taskId).size(), 4);
    // A refusal also leaves the view model where it was, on the range task, in contrast to a
    // successful backfill, which switches to the source task.
    EXPECT_EQ(vm->task().taskId, range.taskId);
    EXPECT_TRUE(vm->isShowQuickRetranSidebar) << "Source stays offered";
}

TEST_F(RetransTest, ReturningBeforeBackfillSelectsTheLockedRowsAgain) {
    const RTask range = addRangeTask({rows[1], rows[2]}, {{1, 40, 2000, "uno"}});
    vm->switchTask(range);
    vm->isShowQuickRetranSidebar = true;
    // Going back finds the rows through the ids kept in the range task. No range was entered
    // through the view model in this test, so the locked rows cannot come from its own earlier
    // state.
    vm->returnToRefilledTask();
    // The selection is checked after the test clock has moved 300 ms and pending notices are
    // delivered.
    clock.advance(300);
    settle();
    EXPECT_EQ(vm->task().taskId, task.taskId);
    EXPECT_EQ(vm->stSelection(), (QSet<qint64>{rows[1].id, rows[2].id}));
    EXPECT_EQ(liveRowSpans(task.taskId).size(), 4) << "nothing was replaced";
}

// --- The quick row editor's commit --------------------------------------------------------------

class ApplyLinesTest : public EditorTest {
protected:
    // The rows are stored before the editor opens, so it starts with them loaded. The stored
    // records are returned because the tests need their ids later.
    QList<RSubtitle> given(const QList<RowSpec>& specs) {
        const QList<RSubtitle> made = addRows(specs);
        open();
        return made;
    }
};

// More parts than rows share the span evenly: 1000 to 7000 in four parts makes 1500 each. Where
// the division leaves a rest, as with 1000 in three, the cuts fall at 333 and 666 and the last
// part runs to 1000. With fewer parts than rows the first keeps its row's end, 2000, and the last
// reaches the end of the run, 8000. With "##" in the text the line feeds no longer cut, and those
// at the edges of a part are dropped.
TEST_F(ApplyLinesTest, PartsBecomeRowsSpreadOverTheRowsSpan) {
    struct Case {
        const char* name;
        QList<RowSpec> rows;
        QString text;
        QList<RowSpan> expected;
    };
    const QList<Case> cases = {
        {"3 rows into 4 lines",
         {{1, 1000, 3000, "a"}, {2, 3000, 5000, "b"}, {3, 5000, 7000, "c"}},
         "a\nb\nc\nd",
         {{1000, 2500, "a"}, {2500, 4000, "b"}, {4000, 5500, "c"}, {5500, 7000, "d"}}},
        {"3 rows, same 3 lines",
         {{1, 1000, 3000, "a"}, {2, 3000, 5000, "b"}, {3, 5000, 7000, "c"}},
         "x\ny\nz",
         {{1000, 3000, "x"}, {3000, 5000, "y"}, {5000, 7000, "z"}}},
        {"2 rows into 3 lines",
         {{1, 0, 500, "a"}, {2, 500, 1000, "b"}},
         "a\nb\nc",
         {{0, 333, "a"}, {333, 666, "b"}, {666, 1000, "c"}}},
        {"4 rows into 2",
         {{1, 0, 2000, "a"}, {2, 2000, 4000, "b"}, {3, 4000, 6000, "c"}, {4, 6000, 8000, "d"}},
         "a\nb",
         {{0, 2000, "a"}, {2000, 8000, "b"}}},
        {"the ## separator keeps line feeds",
         {{1, 0, 1000, "a"}, {2, 1000, 2000, "b"}},
         "one\ntwo##\nthree\n",
         {{0, 1000, "one\ntwo"}, {1000, 2000, "three"}}},
        {"a cleared text", {{1, 0, 1000, "a"}, {2, 1000, 2000, "b"}, {3, 2000, 3000, "c"}}, "", {{0, 3000, ""}}},
    };
    open();
    // Each case on rows of a task of its own.
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const Case& c = cases.at(i);
        SCOPED_TRACE(c.name);
        // A task id for each case keeps rows of earlier cases out of liveRowSpans.
        const QString taskId = QStringLiteral("case-%1").arg(i);
        const QList<RSubtitle> rows = addRows(c.rows, taskId);
        const QList<RSubtitle> result = vm->applyLinesToRows(rows, c.text, true);
        settle();
        EXPECT_EQ(result.size(), c.expected.size());
        EXPECT_EQ(liveRowSpans(taskId), c.expected);
    }
}

TEST_F(ApplyLinesTest, AddedRowsAreMarkedAndSelected) {
    const QList<RSubtitle> rows = given({{1, 1000, 3000, "a"}, {2, 3000, 5000, "b"}});
    const QList<RSubtitle> result = vm->applyLinesToRows(rows, "a\nb\nc", true);
    // The assertion stops the test before result[2] is read from a shorter list.
    ASSERT_EQ(result.size(), 3);
    EXPECT_TRUE(stored(result[2].id).added);
    // The larger order number puts the added row behind the last row of the run it came from.
    EXPECT_GT(stored(result[2].id).oid, stored(rows[1].id).oid);
    clock.advance(300);
    settle();
    EXPECT_EQ(vm->stSelection().size(), 3);
}

// No span shorter than a millisecond is written, over and over or at all:
// a run too short for its parts is refused whole.
TEST_F(ApplyLinesTest, ASpanTooShortForThePartsIsRefusedWhole) {
    // The run lasts from 1000 to 1001, a single millisecond for three parts. The first row already
    // has no length, and a refusal must leave it just as it is.
    const QList<RSubtitle> rows = given({{1, 1000, 1000, "a"}, {2, 1000, 1001, "b"}});
    EXPECT_TRUE(vm->applyLinesToRows(rows, "a\nb\nc", true).isEmpty());
    EXPECT_EQ(port.alerts.size(), 1);
    EXPECT_EQ(liveRowSpans(task.taskId), (QList<RowSpan>{{1000, 1000, "a"}, {1000, 1001, "b"}}));
    // An empty list of rows gives an empty result too. The alerts were counted before this call,
    // so it says nothing about whether one is raised.
    EXPECT_TRUE(vm->applyLinesToRows({}, "a", true).isEmpty());
}

TEST_F(ApplyLinesTest, OnlySeparatorsGiveEmptyRowsInsideTheSpan) {
    const QList<RSubtitle> rows = given({{1, 0, 900, "a"}, {2, 900, 1800, "b"}});
    // Two line feeds separate three empty parts, and 1800 ms in three gives 600 each. Empty parts
    // therefore count as rows and are not skipped.
    vm->applyLinesToRows(rows, "\n\n", true);
    EXPECT_EQ(liveRowSpans(task.taskId), (QList<RowSpan>{{0, 600, ""}, {600, 1200, ""}, {1200, 1800, ""}}));
}

TEST_F(ApplyLinesTest, UndoAfterAMultiRowCommitBringsTheRowsBack) {
    const QList<RSubtitle> rows = given({{1, 0, 1000, "first"}, {2, 1000, 2000, "second"}});
    const QList<RowSpan> before = liveRowSpans(task.taskId);
    vm->applyLinesToRows(rows, "a\nb\nc", true);
    clock.advance(300);
    settle();
    ASSERT_EQ(liveRowSpans(task.taskId).size(), 3);
    vm->undo();
    clock.advance(300);
    settle();
    EXPECT_EQ(liveRowSpans(task.taskId), before) << "texts, times and the number of rows";
    // The selection is compared by id: undo brings back the same two records, not copies under new
    // ids, and takes the third row away.
    EXPECT_EQ(vm->stSelection(), (QSet<qint64>{rows[0].id, rows[1].id}));
}

TEST_F(ApplyLinesTest, AStepWhoseRowsChangedSinceIsNotUndoneOverTheChange) {
    const QList<RSubtitle> rows = given({{1, 0, 1000, "first"}, {2, 1000, 2000, "second"}});
    const QList<RSubtitle> result = vm->applyLinesToRows(rows, "a\nb\nc", true);
    clock.advance(300);
    settle();
    // The write goes past the view model, as a change from elsewhere would. The row was cut to 666
    // to 1333, so an end of 900 is still a valid span, and an undo that ignored the change would
    // overwrite it.
    writeRow(result[1].id, [](RSubtitle& r) { r.t1 = 900; });
    vm->undo();
    EXPECT_EQ(liveRowSpans(task.taskId).size(), 3);
    EXPECT_EQ(stored(result[1].id).t1, 900);
}

// --- Chapters ------------------------------------------------------------------------------------

class ChapterPanelTest : public EditorTest {
protected:
    void SetUp() override {
        rows = addRows({{1, 0, 20000, "intro"}, {2, 20000, 60000, "middle"}, {3, 60000, 90000, "end"}});
        // The media length is what ends the last chapter, so it is set before the editor opens.
        updateProject([](RProject& p) { p.audioLen = 100000; });
        open();
        vm->setStSelection({rows[1].id});
        // Adding at the row that starts at 20 s yields two chapters, since the stretch before it,
        // from 0 to 20 s, becomes the first.
        vm->addChapterAtSelection();
        settle();
    }
    QList<RSubtitle> rows;
};

TEST_F(ChapterPanelTest, TheCurrentChaptersProgressStopsAtOne) {
    vm->inspectorView = InspectorViewObject::chapters;
    // Positions are given in seconds while rows and audioLen are in milliseconds. Second 10 lies
    // halfway through the first chapter's 20 s; second 150 would give 130 / 80 = 1.625 and is held
    // at 1.
    vm->updateCurrentChapter(30);
    ASSERT_TRUE(vm->chapterCurrent);
    EXPECT_EQ(vm->chapterCurrent->mOrder, 1);
    EXPECT_DOUBLE_EQ(vm->chapterCurrentPercent, 0.125) << "10 s of the 80 s up to the media's end";
    vm->updateCurrentChapter(10);
    EXPECT_EQ(vm->chapterCurrent->mOrder, 0);
    EXPECT_DOUBLE_EQ(vm->chapterCurrentPercent, 0.5);
    vm->updateCurrentChapter(150);
    EXPECT_EQ(vm->chapterCurrent->mOrder, 1);
    EXPECT_DOUBLE_EQ(vm->chapterCurrentPercent, 1.0) << "beyond the media's length";
}

TEST_F(ChapterPanelTest, WithNoChaptersTheFirstRowAddsNothing) {
    vm->deleteChapter(vm->chapters()[1]);
    settle();
    ASSERT_TRUE(vm->chapters().isEmpty()) << "one chapter left is none";
    // The first row starts at 0, so a chapter there would again be the sole one, and the list
    // stays empty.
    vm->setStSelection({rows[0].id});
    vm->addChapterAtSelection();
    settle();
    EXPECT_TRUE(vm->chapters().isEmpty());
}

TEST_F(ChapterPanelTest, TitlesAreWrittenAtOnceAndCleanEmptiesThemAll) {
    vm->setChapterEditMode(true);
    EXPECT_TRUE(vm->isChapterEditMode);
    vm->setChapterTitle(vm->chapters()[1].id, "Chapter two");
    settle();
    EXPECT_EQ(vm->chapters()[1].title, "Chapter two");
    vm->clearChapterTitles();
    settle();
    // Clearing empties the titles but keeps the chapters themselves. The size check also prevents
    // the loop from passing on an empty list.
    ASSERT_EQ(vm->chapters().size(), 2);
    for (const RChapter& chapter : vm->chapters())
        EXPECT_TRUE(chapter.title.isEmpty());
}

TEST_F(ChapterPanelTest, AJumpSelectsTheRowJustBeforeTheStartAndSeeks) {
    // The player is attached before the jump, because its recorded seeks are what the test reads
    // afterwards.
    vm->attachPlayer(&player);
    vm->jumpToChapter(vm->chapters()[1]); // starts at 20 s: the row holding 19.8 s
    EXPECT_EQ(vm->stSelection(), QSet<qint64>{rows[0].id});
    EXPECT_DOUBLE_EQ(player.seeks.last(), 20.0);
}
