// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorFixture.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"

#include <functional>

// Checks how the player and the row table steer each other. Time reports go in through
// onPlayerMove(), and the row they choose becomes the selection only once settle() has run; the
// other way round, selections and seek steps reach the player, which records them in player.seeks.
// Who wins depends on the time stamps in mTableHelper, compared with a clock the tests move by
// hand, so stamps are set or the clock advanced before a report. Range playback, chapters, stream
// file rows and the delayed clearing of the selection are covered as well.
class PlayerSyncTest : public EditorTest {
protected:
    // The rows join without gaps, two seconds each, so a play head before 6 s always has a row
    // under it.
    void SetUp() override {
        rows = addRows({{1, 0, 2000, "a"}, {2, 2000, 4000, "b"}, {3, 4000, 6000, "c"}});
        open();
        vm->attachPlayer(&player);
        clock.advance(2000); // past every window of the model's creation
    }
    // The id selected after a time report, or -1.
    qint64 selectedAfter(bool manual, double seconds) {
        // The report alone does not change the selection yet, so settle() comes before the
        // reading. A selection of several rows also gives -1.
        vm->onPlayerMove(manual, seconds);
        settle();
        return vm->stSelection().size() == 1 ? *vm->stSelection().begin() : -1;
    }
    QList<RSubtitle> rows;
};

// Which side wins: a report selects the row under the play head unless a
// recent click, jump or lock says the user is in charge.
TEST_F(PlayerSyncTest, TheTimingWindows) {
    using Setup = std::function<void(TaskEditorViewModel&, const QDateTime&)>;
    struct Case {
        const char* name;
        Setup setup;
        bool manual;
        double seconds;
        int row; // index into rows, -1 for no selection
    };
    // Returns a function of the current time rather than a stamp, because the clock moves on
    // before each case and the stamp has to count back from then.
    auto ago = [](int ms) { return [ms](const QDateTime& now) { return now.addMSecs(-ms); }; };
    // A row is chosen by the time less 0.2 s: 2.3 gives 2.1, the second row, while 2.1 gives 1.9,
    // still the first, and 0.1 falls before zero but counts as the first. A click holds off
    // reports at 0.5 s but no longer at 1.1 s, and a manual seek overrides it. A jump holds off
    // even a manual seek at 0.5 s and has lapsed at 0.7 s.
    const Case cases[] = {
        {"plain report", [](auto&, auto&) {}, false, 2.3, 1},
        {"0.2 s lead", [](auto&, auto&) {}, false, 2.1, 0},
        {"start of the file", [](auto&, auto&) {}, false, 0.1, 0},
        {"past the last row", [](auto&, auto&) {}, false, 7.0, -1},
        {"click 0.5 s ago", [&](auto& vm, auto& now) { vm.mTableHelper.lastLeftMousePressTime = ago(500)(now); }, false,
         2.3, -1},
        {"click 0.5 s ago, manual seek",
         [&](auto& vm, auto& now) { vm.mTableHelper.lastLeftMousePressTime = ago(500)(now); }, true, 2.3, 1},
        {"command-click 0.5 s ago",
         [&](auto& vm, auto& now) {
             // Both stamps carry the same moment: a click made with the command key does not hold
             // off the report.
             vm.mTableHelper.lastLeftMousePressTime = ago(500)(now);
             vm.mTableHelper.lastPressingCommandKeyTime = ago(500)(now);
         },
         false, 2.3, 1},
        {"click 1.1 s ago", [&](auto& vm, auto& now) { vm.mTableHelper.lastLeftMousePressTime = ago(1100)(now); },
         false, 2.3, 1},
        {"jump 0.5 s ago", [&](auto& vm, auto& now) { vm.mTableHelper.lastManualJumpPlayerRow = ago(500)(now); }, true,
         2.3, -1},
        {"jump 0.7 s ago", [&](auto& vm, auto& now) { vm.mTableHelper.lastManualJumpPlayerRow = ago(700)(now); }, false,
         2.3, 1},
        {"the player arrives at the selected row's start late",
         [&](auto& vm, auto& now) {
             // At 2.0 s the lead alone would point to 1.8 s and so to the first row. The selected
             // row starts exactly there and must stay selected.
             vm.setStSelection({rows[1].id});
             vm.mTableHelper.lastManualJumpPlayerRow = ago(1500)(now);
         },
         false, 2.0, 1},
        {"playback leaves the selected row", [&](auto& vm, auto&) { vm.setStSelection({rows[0].id}); }, false, 2.3, 1},
        {"the lead keeps the selected row", [&](auto& vm, auto&) { vm.setStSelection({rows[0].id}); }, false, 2.1, 0},
        {"locked", [](auto& vm, auto&) { vm.isLockPlayerOnMove = true; }, false, 2.3, -1},
        {"large preview", [](auto& vm, auto&) { vm.setProjectEditorLayout(EditorLayout::largeSizePreview); }, false,
         2.3, -1},
        {"sync off", [](auto&, auto&) { SettingsStore::write(SettingsKey::editor_sync_player_row, false); }, false, 2.3,
         -1},
    };
    for (const Case& c : cases) {
        // A fresh model drops the stamps, the selection and the lock that the case before has set.
        reopen();
        vm->attachPlayer(&player);
        clock.advance(2000);
        c.setup(*vm, clock.current);
        const qint64 expected = c.row < 0 ? -1 : rows[c.row].id;
        EXPECT_EQ(selectedAfter(c.manual, c.seconds), expected) << c.name;
        EXPECT_DOUBLE_EQ(vm->currentPlayerTime, c.seconds) << c.name << ": the time is always taken";
        // This setting lives in the settings store and outlasts the model, so the case that turns
        // it off would silence those after it.
        SettingsStore::write(SettingsKey::editor_sync_player_row, true);
    }
}

TEST_F(PlayerSyncTest, AFreshModelLetsThePlayerSelectOnlyAfterItsJumpWindow) {
    // No time passes after the reopening, so the new model behaves as if a jump had just been
    // made. The same report selects its row 600 ms later.
    reopen();
    EXPECT_EQ(selectedAfter(false, 2.3), -1);
    clock.advance(600);
    EXPECT_EQ(selectedAfter(false, 2.3), rows[1].id);
}

// The row a report chooses lands a moment later; a key pressed meanwhile
// keeps its row and its one seek.
TEST_F(PlayerSyncTest, AKeyPressedBeforeTheReportsRowLandsWins) {
    // Without settle() the second row is chosen but not yet selected. The key's stamp and its
    // selection of the third row come in between and must not be overwritten.
    vm->onPlayerMove(false, 2.3);
    vm->mTableHelper.lastRightArrowKeyPressed = clock.current;
    vm->setStSelection({rows[2].id});
    settle();
    EXPECT_EQ(vm->stSelection(), QSet<qint64>{rows[2].id});
    // A single seek, to the start of the third row; the dropped report adds none.
    EXPECT_EQ(player.seeks, QList<double>{4.0});
    // The next report decides afresh.
    clock.advance(1000);
    EXPECT_EQ(selectedAfter(false, 0.5), rows[0].id);
}

TEST_F(PlayerSyncTest, AnAppliedSelectionIsStampedAndScrolledTo) {
    int before = 0;
    // Counts the scroll requests, whichever row they name.
    QObject::connect(vm.get(), &TaskEditorViewModel::scrollRequested, [&](qint64) { ++before; });
    EXPECT_EQ(selectedAfter(true, 4.5), rows[2].id);
    EXPECT_EQ(vm->mTableHelper.lastPlayerOnMove, clock.current);
    EXPECT_EQ(vm->mTableHelper.lastManualSeekBySlider, clock.current);
    EXPECT_TRUE(vm->isUpdatingSelectionByManual);
    ASSERT_TRUE(vm->stSelectionOjb);
    EXPECT_EQ(vm->stSelectionOjb->id, rows[2].id);
    EXPECT_EQ(before, 1);
    EXPECT_TRUE(player.seeks.isEmpty()) << "the player's own selection does not seek it back";

    const QDateTime stamped = vm->mTableHelper.lastPlayerOnMove;
    clock.advance(100);
    // 4.6 s is still in the third row, which is already selected, so nothing is applied and the
    // stamp stays at the earlier moment although the clock has moved.
    vm->onPlayerMove(false, 4.6);
    settle();
    EXPECT_EQ(vm->mTableHelper.lastPlayerOnMove, stamped) << "the row is already the selection";
}

TEST_F(PlayerSyncTest, RangePlaybackPausesAtTheEnd) {
    player.state = MPlayState::paused;
    vm->playRowRange({rows[0], rows[1]});
    ASSERT_TRUE(vm->playSegmentEndTime);
    // The second row ends at 4.0 s, and playback is to stop 0.01 s before that. So 3.98 plays on,
    // while 3.995 pauses and clears the end time.
    EXPECT_DOUBLE_EQ(*vm->playSegmentEndTime, 3.99);
    vm->onPlayerMove(false, 3.98);
    EXPECT_EQ(player.state, MPlayState::playing);
    vm->onPlayerMove(false, 3.995);
    EXPECT_EQ(player.state, MPlayState::paused);
    EXPECT_FALSE(vm->playSegmentEndTime);
}

TEST_F(PlayerSyncTest, MouseDownsAreStamped) {
    clock.advance(100);
    // One press can set several stamps: each modifier has its own, beside the one for the left
    // button.
    vm->recordMouseDown(EditorKeys::command | Qt::ShiftModifier, Qt::LeftButton);
    EXPECT_EQ(vm->mTableHelper.lastPressingCommandKeyTime, clock.current);
    EXPECT_EQ(vm->mTableHelper.lastPressingShiftKeyTime, clock.current);
    EXPECT_EQ(vm->mTableHelper.lastLeftMousePressTime, clock.current);
    clock.advance(100);
    vm->recordMouseDown(Qt::NoModifier, Qt::RightButton);
    // The right button leaves the left button's stamp where it was, 100 ms back.
    EXPECT_LT(vm->mTableHelper.lastLeftMousePressTime, clock.current);
}

TEST_F(PlayerSyncTest, ChaptersFollowThePlayHeadOnTheChaptersTab) {
    updateProject([](RProject& p) { p.audioLen = 100000; });
    ObjectStore::write([&](WriteTxn& txn) {
        // The second chapter has no end of its own. Chapter times are in seconds while audioLen is
        // in milliseconds, so it runs from 10 to 100 s.
        for (const auto& [order, start, end] :
             QList<std::tuple<qint64, qint64, std::optional<qint64>>>{{0, 0, 10}, {1, 10, std::nullopt}}) {
            RChapter c;
            c.id = txn.nextKey<RChapter>();
            c.projectId = project.projectId;
            c.mOrder = order;
            c.startTime = start;
            c.endTime = end;
            txn.add(c);
        }
    });
    reopen();
    vm->inspectorView = InspectorViewObject::base;
    vm->onPlayerMove(false, 5);
    EXPECT_FALSE(vm->chapterCurrent) << "only while the chapters tab shows";
    vm->inspectorView = InspectorViewObject::chapters;
    vm->onPlayerMove(false, 5);
    ASSERT_TRUE(vm->chapterCurrent);
    EXPECT_DOUBLE_EQ(vm->chapterCurrentPercent, 0.5);
    vm->onPlayerMove(false, 55);
    EXPECT_EQ(vm->chapterCurrent->mOrder, 1);
    // (55 - 10) / (100 - 10) = 0.5, measured within the chapter and not over the whole audio.
    EXPECT_DOUBLE_EQ(vm->chapterCurrentPercent, 0.5) << "an open chapter ends with the audio";
}

TEST_F(PlayerSyncTest, StreamFileRows) {
    // Only the second row belongs to file 7. The first row does cover 0.0 s, but its sid differs,
    // so the later call must not select it.
    writeRow(rows[1].id, [](RSubtitle& r) { r.sid = 7; });
    settle();
    vm->selectRowAtStreamFileTime(7, 2.0);
    EXPECT_EQ(vm->stSelection(), QSet<qint64>{rows[1].id});
    EXPECT_TRUE(vm->isUpdatingSelectionByStreamFilePlayer);
    vm->setStSelection({});
    vm->selectRowAtStreamFileTime(7, 0.0);
    EXPECT_TRUE(vm->stSelection().isEmpty()) << "rows without the file's id never match";
}

TEST_F(PlayerSyncTest, SeeksAndPausedFrames) {
    vm->currentPlayerTime = 40;
    vm->seekPlayerBy(TaskEditorViewModel::SeekStep::forward30);
    vm->seekPlayerBy(TaskEditorViewModel::SeekStep::back5);
    // Both steps count from currentPlayerTime, which a seek does not change by itself: 40 + 30 and
    // 40 - 5, not 70 - 5.
    EXPECT_EQ(player.seeks, (QList<double>{70, 35}));
    player.loading = true;
    vm->seekPlayerBy(TaskEditorViewModel::SeekStep::forward5);
    EXPECT_EQ(player.seeks.size(), 2) << "no seek while a file loads";
    player.loading = false;

    player.coverType = CoverType::audio;
    vm->refreshPausedVideoFrame();
    EXPECT_EQ(player.seeks.size(), 2);
    player.coverType = CoverType::movie;
    vm->refreshPausedVideoFrame();
    // For a movie the frame is refreshed by seeking to the current time, 40; with an audio cover
    // no seek is made.
    EXPECT_EQ(player.seeks.value(2), 40);
}

TEST_F(PlayerSyncTest, TheSelectionClearsTwiceAfterALayoutSwitch) {
    vm->setStSelection({rows[0].id});
    vm->clearSelectionAfterLayoutSwitch();
    // The first clearing comes exactly one second after the switch and the second 300 ms later, so
    // a row selected in between is cleared too.
    clock.advance(999);
    EXPECT_FALSE(vm->stSelection().isEmpty());
    clock.advance(1);
    EXPECT_TRUE(vm->stSelection().isEmpty());
    vm->setStSelection({rows[0].id});
    clock.advance(300);
    EXPECT_TRUE(vm->stSelection().isEmpty());
}

TEST_F(PlayerSyncTest, TheSelectedRowsAudioIsOfferedWhenRowsAreSelected) {
    vm->saveSelectedRowsAudio();
    // The recorded calls are filtered because the list may hold other entries; without a selection
    // no audio call is made.
    EXPECT_TRUE(neighbours.calls.filter("audio clips").isEmpty());
    vm->setStSelection({rows[0].id, rows[2].id});
    vm->saveSelectedRowsAudio();
    EXPECT_EQ(neighbours.calls.filter("audio clips"), QStringList{"audio clips 2"});
}
