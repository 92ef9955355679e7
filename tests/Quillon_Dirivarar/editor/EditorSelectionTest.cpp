// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorFixture.h"

#include "texts/Texts.h"

// Checks how the editor's view model reacts to selections: when they move the player, when they
// are repaired or delayed, and how playback, jumps, scrolling, sorting and quick retranscription
// work with the rows. Whether a selection counts as a gesture depends on the press times in
// mTableHelper, so the tests stamp one with the clock's current time just before they call
// setStSelection. Advancing the clock lets a gesture grow old and brings on delayed effects. Row
// times are in milliseconds, while the player works in seconds.
class SelectionTest : public EditorTest {
protected:
    void SetUp() override {
        rows = addRows({{1, 1000, 2000, "a"}, {2, 2500, 3000, "b"}, {3, 83456, 90000, "c"}, {4, 90000, 91000, "d"}});
        open();
        vm->attachPlayer(&player);
        clock.advance(1000); // the creation times are in the past
    }
    QList<RSubtitle> rows;
};

TEST_F(SelectionTest, AClickMovesThePlayerAndASelectionByCodeDoesNot) {
    vm->setStSelection({rows[1].id});
    settle();
    EXPECT_TRUE(player.seeks.isEmpty()) << "set by code";
    // The fresh press time is what turns the next selection into a click; without it the call
    // counts as one made by code, as above.
    vm->mTableHelper.lastLeftMousePressTime = clock.current;
    vm->setStSelection({rows[2].id});
    settle();
    ASSERT_EQ(player.seeks.size(), 1);
    // The row starts at 83456 ms, which reaches the player as 83.456 s.
    EXPECT_DOUBLE_EQ(player.seeks[0], 83.456);
    // The last shot is the selection from before the click, here the row set by code.
    EXPECT_EQ(vm->stSelectionLastShot(), QList<qint64>{rows[1].id});

    clock.advance(1000);
    vm->mTableHelper.lastDownKeyPressed = clock.current;
    vm->setStSelection({rows[3].id});
    settle();
    EXPECT_EQ(player.seeks.size(), 2) << "an arrow key moves the player too";

    clock.advance(1000);
    vm->mTableHelper.lastLeftMousePressTime = clock.current;
    // Shift has to be stamped along with the press, or the two rows would pass for a plain click
    // and be cut back to the one just added.
    vm->mTableHelper.lastPressingShiftKeyTime = clock.current;
    vm->setStSelection({rows[0].id, rows[3].id});
    settle();
    EXPECT_EQ(player.seeks.size(), 2) << "a shift-click extends without moving the player";
    EXPECT_EQ(vm->stSelection().size(), 2);
}

// A plain click that leaves several rows selected keeps only the row it added;
// when it added two, the selection ends empty.
TEST_F(SelectionTest, APlainClickThatLeftSeveralRowsIsRepaired) {
    vm->setStSelection({rows[0].id});
    vm->mTableHelper.lastLeftMousePressTime = clock.current;
    vm->setStSelection({rows[0].id, rows[2].id});
    settle();
    EXPECT_EQ(vm->stSelection(), QSet<qint64>{rows[2].id});

    clock.advance(1000);
    vm->mTableHelper.lastLeftMousePressTime = clock.current;
    // Only rows[2] was selected before, so rows[0] and rows[1] are both new and neither can be
    // picked as the clicked one.
    vm->setStSelection({rows[2].id, rows[0].id, rows[1].id});
    settle();
    EXPECT_TRUE(vm->stSelection().isEmpty());
}

// A selection made whole (Select All, a screen reader) a moment
// after a click or an arrow key is kept as it is, and moves no player.
TEST_F(SelectionTest, AWholeSelectionAMomentAfterAClickOrAnArrowKeyIsKept) {
    const QSet<qint64> all{rows[0].id, rows[1].id, rows[2].id, rows[3].id};
    for (QDateTime MTableHelper::*gesture :
         {&MTableHelper::lastLeftMousePressTime, &MTableHelper::lastDownKeyPressed}) {
        // Ages the gesture of the previous pass, so that the selection by code below is not taken
        // for a click.
        clock.advance(1000);
        vm->setStSelection({rows[1].id});
        settle();
        const qsizetype seeks = player.seeks.size();
        vm->mTableHelper.*gesture = clock.current;
        // Given to setStSelection right after a click, these rows would be treated as a plain
        // click that added several and be emptied; this entry skips that repair.
        vm->takeWholeSelection(all);
        settle();
        EXPECT_EQ(vm->stSelection(), all);
        EXPECT_EQ(player.seeks.size(), seeks);
    }
}

TEST_F(SelectionTest, SelectedRowsFollowAtMostEveryThreeTenthsOfASecond) {
    vm->setStSelection({rows[0].id});
    EXPECT_EQ(ids(vm->stSelectionRows()), QList<qint64>{rows[0].id});
    vm->setStSelection({rows[1].id});
    // Replaces the change before it while both are held back. The rows come out in cue order
    // however the set was written, so {2, 1} is read as 1, 2.
    vm->setStSelection({rows[2].id, rows[1].id});
    EXPECT_EQ(ids(vm->stSelectionRows()), QList<qint64>{rows[0].id}) << "held back";
    clock.advance(300);
    EXPECT_EQ(ids(vm->stSelectionRows()), (QList<qint64>{rows[1].id, rows[2].id})) << "the latest wins";
}

// The selection lands 0.3 s after the call and locks the player for 2 s; a
// later call's lock is released by its own timer only.
TEST_F(SelectionTest, ASelectionByCodeLocksThePlayerUntilTheLatestLockEnds) {
    // On the test's clock the first selection lands at 0.3 s and its lock runs to 2.3 s. The
    // second call, at 1 s, lands at 1.3 s and locks until 3.3 s, which is where the last advance
    // stops.
    vm->setStSelectionToRows({rows[0], rows[1], rows[2]});
    clock.advance(299);
    EXPECT_TRUE(vm->stSelection().isEmpty());
    clock.advance(1);
    EXPECT_EQ(vm->stSelection().size(), 3);
    EXPECT_TRUE(vm->isLockPlayerOnMove);
    clock.advance(700); // 1 s after the first call
    vm->setStSelectionToRows({rows[3]});
    clock.advance(1300); // 2.3 s after the first call: its release comes and goes
    EXPECT_TRUE(vm->isLockPlayerOnMove) << "the first call's release must not end the second lock";
    clock.advance(1000);
    EXPECT_FALSE(vm->isLockPlayerOnMove);
    EXPECT_EQ(vm->stSelection(), QSet<qint64>{rows[3].id});
}

TEST_F(SelectionTest, PlayingARowAndSteppingTheSpeed) {
    vm->playRowSegment(rows[1]);
    EXPECT_EQ(player.seeks.last(), 2.5);
    EXPECT_EQ(player.state, MPlayState::playing);
    // The row ends at 3.0 s, but 2.995 s already pauses: the stop allows a few milliseconds before
    // the end.
    vm->handlePlayerTime(2.995);
    EXPECT_EQ(player.state, MPlayState::paused) << "stops at the end of the row";
    player.state = MPlayState::playing;
    const qsizetype seeks = player.seeks.size();
    vm->playRowSegment(rows[1]);
    EXPECT_EQ(player.state, MPlayState::paused);
    EXPECT_EQ(player.seeks.size(), seeks) << "a playing player only pauses";

    // 4.0 is the end of the speed list, so a step with false stays there, while true goes down to
    // the next entry, 2.0.
    vm->setSpeed(4.0);
    vm->stepSpeed(false);
    EXPECT_EQ(vm->currentSpeed, 4.0);
    vm->stepSpeed(true);
    EXPECT_EQ(player.speed, 2.0);
    EXPECT_EQ(vm->showToastString, "🎉 2.00X");
    vm->setSpeed(1.1);
    vm->stepSpeed(true);
    EXPECT_EQ(vm->currentSpeed, 1.1) << "a speed outside the list does not step";
}

TEST_F(SelectionTest, JumpsToTheNextMergeGroupWrapAround) {
    writeRow(rows[0].id, [](RSubtitle& r) { r.mergeGroupFirst = true; });
    writeRow(rows[2].id, [](RSubtitle& r) { r.mergeGroupFirst = true; });
    settle();
    vm->setStSelection({rows[2].id});
    // No marked row follows rows[2], so the search starts over at the top and finds rows[0]; the
    // second jump then passes the unmarked rows[1].
    vm->jumpToNextMergeGroup();
    EXPECT_EQ(vm->stSelection(), QSet<qint64>{rows[0].id});
    EXPECT_EQ(vm->stSelectionScrollTo->id, rows[0].id);
    EXPECT_DOUBLE_EQ(player.seeks.last(), 1.0);
    vm->jumpToNextMergeGroup();
    EXPECT_EQ(vm->stSelection(), QSet<qint64>{rows[2].id});
}

TEST_F(SelectionTest, TheFirstRevealAnimatesAndLaterOnesAsk) {
    QList<qint64> animated, asked;
    QObject::connect(vm.get(), &TaskEditorViewModel::animatedScrollRequested,
                     [&](qint64 id, double) { animated << id; });
    QObject::connect(vm.get(), &TaskEditorViewModel::scrollRequested, [&](qint64 id) { asked << id; });
    vm->selectRows({rows[2]});
    // The reveal comes after a delay, so the clock has to move before the animated request can be
    // seen.
    clock.advance(400);
    EXPECT_EQ(animated, QList<qint64>{rows[2].id});
    // Marking the view fixed asks for the selected row once more by the plain signal, and from
    // here on reveals no longer animate.
    vm->markScrollViewFixed();
    EXPECT_EQ(asked, QList<qint64>{rows[2].id});
    vm->scrollToFirstSelectedRow();
    EXPECT_EQ(animated.size(), 1);
    EXPECT_EQ(asked.size(), 2);
}

TEST_F(SelectionTest, FlippingTheOrderColumnOfALiveProjectStoresTheDirection) {
    // Sorting by another column must leave the project's stored order alone; only the oid column
    // writes it, where true puts the highest oid first.
    vm->handleSortOrderChange({{RowSortKey::speaker, true}});
    EXPECT_FALSE(ObjectStore::object<RProject>(project.projectId)->editorOrderOid);
    vm->handleSortOrderChange({{RowSortKey::oid, true}});
    EXPECT_TRUE(ObjectStore::object<RProject>(project.projectId)->editorOrderOid);
    EXPECT_TRUE(vm->isLatestOnTop);
    EXPECT_EQ(vm->sortedRows().first().id, rows[3].id);
}

TEST_F(SelectionTest, QuickRetranscriptionWidensASingleMergedRowToItsRun) {
    for (int i : {1, 2, 3})
        writeRow(rows[i].id, [](RSubtitle& r) { r.mergeMark = true; });
    settle();
    vm->enterRangeRetranscription();
    EXPECT_EQ(port.alerts.size(), 1) << "nothing selected";
    vm->setStSelection({rows[2].id});
    vm->enterRangeRetranscription();
    clock.advance(300);
    EXPECT_EQ(vm->stSelection(), (QSet<qint64>{rows[1].id, rows[2].id, rows[3].id}));
    // The selection grows to the whole run of three, but the locked rows keep just the one the
    // person had selected.
    EXPECT_EQ(ids(vm->retransLockedRows), QList<qint64>{rows[2].id});
    EXPECT_TRUE(vm->isShowQuickRetranSidebar);

    // A start before the beginning of the media is raised to zero, so -500 to 4000 is requested as
    // 0-4000.
    vm->startRangeRetranscription({rows[2]}, -500, 4000);
    settle();
    EXPECT_TRUE(neighbours.calls.contains("retrans 0-4000"));

    updateTask([](RTask& t) { t.state = TaskState::processing; });
    // The view model has to read the task again before it can see the processing state and refuse.
    vm->reloadRecords();
    vm->enterRangeRetranscription();
    EXPECT_TRUE(port.alerts.last().contains(Texts::textPleaseWaitUntilTheCurrentTaskIsCompletedBefo()));
}
