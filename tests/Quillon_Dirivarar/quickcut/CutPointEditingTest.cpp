// SPDX-License-Identifier: GPL-3.0-or-later
// Hand edits of a session's cut points: adding, selection and Tab, Escape, the
// playhead steps with a dragged cut and the jumps to chunk starts, moving a
// cut, deleting, erasing, the lock, and undo and redo.
#include "FakePlayer.h"

#include "quickcut/QCCutPointEditor.h"
#include "support/WindowWait.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Past the editor's 0.1 s settling delay.
void settle() {
    QTest::qWait(160);
}

class CutPointEditingTest : public ::testing::Test {
protected:
    CutPointEditingTest() {
        editor.setPlayer(&player);
        editor.mediaReady(60);
    }

    QList<double> seconds() const {
        QList<double> out;
        for (const QCCutPointRef& p : editor.cutPoints())
            out << p->cutOnSecond;
        return out;
    }
    void cutAt(double second) {
        player.at = second;
        editor.cutAtPlayhead();
    }
    void cutsAt(std::initializer_list<double> list) {
        for (double s : list)
            cutAt(s);
    }
    int selectedChunk() const {
        for (const QCChunk& c : editor.chunks())
            if (c.endCutPoint->isSelected)
                return c.idx;
        return -1;
    }
    void expectSortedChunks() const {
        for (const QCChunk& c : editor.chunks())
            EXPECT_GE(c.duration, 0) << c.idx;
    }

    FakePlayer player;
    QCCutPointEditor editor;
};

TEST_F(CutPointEditingTest, CutsAreKeptInOrderAndANewOneFollowsOneAtTheSameSecond) {
    cutsAt({30, 10, 20});
    EXPECT_EQ(seconds(), (QList<double>{10, 20, 30}));
    const QString first20 = editor.cutPoints()[1]->uuid;
    cutAt(20);
    EXPECT_EQ(seconds(), (QList<double>{10, 20, 20, 30}));
    EXPECT_EQ(editor.cutPoints()[1]->uuid, first20);
    ASSERT_EQ(editor.chunks().size(), 5); // 30 is more than a second before the end
    EXPECT_EQ(editor.chunks()[2].duration, 0);
    EXPECT_EQ(editor.chunks()[4].endCutPoint, editor.lastPoint());
    EXPECT_EQ(editor.cutPointsText(), QString("10.0=1&20.0=1&20.0=1&30.0=1&60.0=1"));
}

TEST_F(CutPointEditingTest, UndoAndRedoWalkTheHistory) {
    cutsAt({10, 20});
    editor.undoCutPoints();
    editor.undoCutPoints();
    EXPECT_TRUE(editor.cutPoints().isEmpty());
    EXPECT_TRUE(editor.chunks().isEmpty());
    editor.undoCutPoints(); // at the oldest: nothing
    EXPECT_EQ(editor.cutPointsIdx(), 0);
    editor.redoCutPoints();
    EXPECT_EQ(seconds(), (QList<double>{10}));
    cutAt(40); // drops the redo step of 20
    EXPECT_EQ(editor.cutPointsHistory().size(), 3);
    editor.redoCutPoints();
    EXPECT_EQ(seconds(), (QList<double>{10, 40}));

    editor.eraseAllCutPoints();
    EXPECT_TRUE(editor.cutPoints().isEmpty());
    EXPECT_EQ(editor.lastPoint()->cutOnSecond, 60); // the end point stays
    editor.undoCutPoints();
    EXPECT_EQ(seconds(), (QList<double>{10, 40}));
    ASSERT_EQ(editor.chunks().size(), 3);
}

TEST_F(CutPointEditingTest, AnUndoneStepBringsBackItsSelection) {
    cutAt(10);
    editor.toggleChunkSelection(0);
    cutAt(20);
    editor.escape();
    cutAt(30);
    editor.undoCutPoints();
    EXPECT_EQ(seconds(), (QList<double>{10, 20}));
    EXPECT_EQ(selectedChunk(), 0);
}

// The history holds copies: what is done in place after an undo (a move, a
// drag, the keep toggle) never rewrites the step the undo brought back.
TEST_F(CutPointEditingTest, AnEditInPlaceAfterUndoLeavesTheHistoryIntact) {
    cutsAt({10, 30});
    editor.undoCutPoints();
    editor.toggleChunkSelection(0);
    player.at = 15;
    editor.moveSelectedCutToPlayhead(); // M
    EXPECT_EQ(seconds(), (QList<double>{15}));
    editor.undoCutPoints();
    EXPECT_EQ(seconds(), (QList<double>{10}));

    editor.toggleChunkSelection(0);
    editor.toggleSelectedChunkProcess(); // Return
    EXPECT_FALSE(editor.chunks()[0].isProcess());
    player.at = 12;
    editor.stepPlayhead(PositionStep::forwardShort, true, false); // Shift+Right
    EXPECT_TRUE(QTest::qWaitFor([&] { return qFuzzyCompare(editor.cutPoints()[0]->cutOnSecond, 12.1); }, kWindowWaitMs));
    EXPECT_DOUBLE_EQ(editor.cutPoints()[0]->cutOnSecond, 12.1);
    editor.redoCutPoints();
    editor.undoCutPoints();
    EXPECT_EQ(seconds(), (QList<double>{10}));
    EXPECT_EQ(editor.cutPoints()[0]->leftChunkType, QCChunkType::process);
    for (const auto& snapshot : editor.cutPointsHistory())
        for (const QCCutPointRef& p : snapshot)
            EXPECT_FALSE(editor.cutPoints().contains(p)); // never the same object
}

TEST_F(CutPointEditingTest, AMovedCutStopsAtItsNeighbours) {
    cutsAt({10, 20, 30});
    editor.toggleChunkSelection(1); // the chunk ending at 20
    player.at = 45;
    editor.moveSelectedCutToPlayhead();
    EXPECT_EQ(seconds(), (QList<double>{10, 30, 30}));
    expectSortedChunks();

    editor.escape();
    editor.toggleChunkSelection(0); // the cut at 10
    player.at = 34.9;
    editor.stepPlayhead(PositionStep::forwardShort, true, false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return seconds() == QList<double>{30, 30, 30}; }, kWindowWaitMs));
    EXPECT_EQ(seconds(), (QList<double>{30, 30, 30}));
    expectSortedChunks();

    // The flag drag of the last cut ends past the media end.
    player.at = 70;
    editor.moveChunkEndToPlayhead(editor.chunks()[2]);
    EXPECT_TRUE(QTest::qWaitFor([&] { return seconds().last() == 60; }, kWindowWaitMs));
    EXPECT_EQ(seconds().last(), 60);
    expectSortedChunks();
}

TEST_F(CutPointEditingTest, AShiftArrowDragsTheSelectedCutOnlyWhilePaused) {
    cutsAt({10, 30});
    editor.toggleChunkSelection(0);
    player.at = 12;
    editor.stepPlayhead(PositionStep::backwardLong, true, false);
    EXPECT_EQ(player.at, 7);
    EXPECT_EQ(seconds()[0], 10); // not before the delay
    EXPECT_TRUE(QTest::qWaitFor([&] { return seconds()[0] == 7; }, kWindowWaitMs));
    EXPECT_EQ(editor.cutPointsHistory().size(), 3); // no step of its own

    player.playing = true;
    editor.stepPlayhead(PositionStep::forwardShort, true, false);
    EXPECT_DOUBLE_EQ(player.at, 7.1);
    settle();
    EXPECT_EQ(seconds(), (QList<double>{7, 30})) << "no drag while playing";
}

TEST_F(CutPointEditingTest, TheLockRefusesAddingAndMovingButNotDeleting) {
    cutsAt({10, 30});
    editor.toggleChunkSelection(0);
    editor.setChunksLocked(true);
    QSignalSpy toasts(&editor, &QCCutPointEditor::toastRequested);

    cutAt(20); // C
    player.at = 15;
    editor.moveSelectedCutToPlayhead();                           // M
    editor.stepPlayhead(PositionStep::forwardShort, true, false); // Shift+Right
    editor.moveChunkEndToPlayhead(editor.chunks()[0]);            // the flag drag
    settle();
    EXPECT_EQ(seconds(), (QList<double>{10, 30}));
    EXPECT_DOUBLE_EQ(player.at, 15.1); // the playhead still steps
    ASSERT_EQ(toasts.size(), 4);
    EXPECT_TRUE(toasts[0][0].toString().startsWith(QStringLiteral("⚠️ ")));
    EXPECT_EQ(editor.cutPointsHistory().size(), 3);

    editor.deleteSelectedCutPoints();
    EXPECT_EQ(seconds(), (QList<double>{30}));
}

TEST_F(CutPointEditingTest, TabWrapsAndEscapeClosesOneThingAPress) {
    cutsAt({10, 30});
    editor.selectNextChunk(); // nothing selected: the first
    EXPECT_EQ(selectedChunk(), 0);
    EXPECT_EQ(player.at, 10);
    editor.selectNextChunk();
    editor.selectNextChunk(); // the last chunk, closed by the end point
    EXPECT_EQ(selectedChunk(), 2);
    EXPECT_TRUE(editor.lastPoint()->isSelected);
    EXPECT_EQ(player.at, 60);
    editor.selectNextChunk();
    EXPECT_EQ(selectedChunk(), 0);

    editor.setShowPopKBHelp(true);
    editor.escape();
    EXPECT_FALSE(editor.isShowPopKBHelp());
    EXPECT_EQ(selectedChunk(), 0);
    editor.escape();
    EXPECT_EQ(selectedChunk(), -1);

    settle();
    QSignalSpy scrolls(&editor, &QCCutPointEditor::scrollCurrentMarkChanged);
    editor.toggleChunkSelection(1);
    EXPECT_EQ(scrolls.size(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !scrolls.isEmpty(); }, kWindowWaitMs));
    EXPECT_EQ(scrolls.size(), 1);
    editor.toggleChunkSelection(1); // deselects without a seek
    EXPECT_EQ(selectedChunk(), -1);
    EXPECT_EQ(player.seeks.last(), 30);
}

TEST_F(CutPointEditingTest, OptionArrowsWalkChunkBoundaries) {
    cutsAt({10, 20, 30, 40});
    struct Case {
        double from;
        PositionStep step;
        double to;
    };
    const QList<Case> cases{
        {30.5, PositionStep::backwardShort, 20}, // within a second of chunk 3's start
        {35, PositionStep::backwardShort, 30},
        {35, PositionStep::backwardLong, 30},
        {5, PositionStep::backwardShort, 0},
        {0.5, PositionStep::backwardShort, 0},
        {15, PositionStep::forwardShort, 20},
        {19.5, PositionStep::forwardLong, 30},  // within a second of the end: the next end
        {59.5, PositionStep::forwardShort, 60}, // the last chunk's end stays
    };
    for (const Case& c : cases) {
        player.at = c.from;
        editor.stepPlayhead(c.step, true, true); // drag is ignored with a jump
        EXPECT_EQ(player.at, c.to) << c.from;
    }
    // Repeated presses walk back one chunk start each.
    player.at = 35;
    QList<double> walk;
    for (int i = 0; i < 5; ++i) {
        editor.stepPlayhead(PositionStep::backwardShort, false, true);
        walk << player.at;
    }
    EXPECT_EQ(walk, (QList<double>{30, 20, 10, 0, 0}));
    EXPECT_EQ(seconds(), (QList<double>{10, 20, 30, 40}));

    player.at = 10;
    editor.stepPlayhead(PositionStep::forwardLong, false, false);
    EXPECT_EQ(player.at, 15);
}

TEST_F(CutPointEditingTest, TheEndPointCannotBeDeletedOrMoved) {
    cutsAt({10, 30});
    QSignalSpy alerts(&editor, &QCCutPointEditor::alertRequested);
    editor.toggleChunkSelection(2);
    editor.deleteSelectedCutPoints();
    EXPECT_EQ(seconds(), (QList<double>{10, 30}));
    EXPECT_EQ(alerts.size(), 1);
    player.at = 50;
    editor.moveSelectedCutToPlayhead(); // M: the end point is no cut of the list
    editor.moveChunkEndToPlayhead(editor.chunks()[2]);
    settle();
    EXPECT_EQ(editor.lastPoint()->cutOnSecond, 60);
    EXPECT_EQ(alerts.size(), 2);
    EXPECT_EQ(editor.cutPointsHistory().size(), 3);

    // Two selected cuts go at once; with nothing selected nothing happens.
    editor.escape();
    editor.toggleChunkSelection(0);
    editor.cutPoints()[1]->isSelected = true;
    editor.deleteSelectedCutPoints();
    EXPECT_TRUE(editor.cutPoints().isEmpty());
    editor.deleteSelectedCutPoints();
    EXPECT_EQ(alerts.size(), 2);
}

TEST_F(CutPointEditingTest, AWaveformClickSeeksUnlessItTakesTheFocusFromAField) {
    cutsAt({10});
    QSignalSpy focus(&editor, &QCCutPointEditor::currentPosFocusMarkChanged);
    editor.setTextFieldFocused(true);
    editor.clickOnWaveform(300, 600);
    EXPECT_EQ(focus.size(), 1);
    EXPECT_TRUE(player.percentSeeks.isEmpty());
    editor.setTextFieldFocused(false);
    editor.clickOnWaveform(300, 600);
    EXPECT_EQ(player.percentSeeks, (QList<double>{50}));
    EXPECT_EQ(seconds(), (QList<double>{10})); // a click never cuts

    player.loading = true;
    editor.clickOnWaveform(150, 600);
    editor.toggleChunkSelection(0);
    EXPECT_EQ(player.percentSeeks.size(), 1);
    EXPECT_EQ(player.seeks.size(), 0);
}

TEST_F(CutPointEditingTest, TheKeepToggleAndMenuSwitchesSaveWithoutAStep) {
    cutsAt({10, 30});
    QSignalSpy saves(&editor, &QCCutPointEditor::saveRequested);
    editor.toggleSelectedChunkProcess(); // nothing selected: only the save
    EXPECT_EQ(saves.size(), 1);
    player.at = 20;
    editor.selectChunkUnderPlayhead(); // S
    EXPECT_EQ(selectedChunk(), 1);
    editor.toggleSelectedChunkProcess();
    EXPECT_EQ(editor.cutPointsText(), QString("10.0=1&30.0=0&60.0=1"));
    editor.setChunkProcess(2, false);
    EXPECT_EQ(editor.lastPoint()->leftChunkType, QCChunkType::ignore);
    editor.setAllChunksProcess(true);
    EXPECT_EQ(editor.cutPointsText(), QString("10.0=1&30.0=1&60.0=1"));
    EXPECT_EQ(saves.size(), 4);
    EXPECT_EQ(editor.cutPointsHistory().size(), 3);

    // An erased list is saved too, so the file cannot bring it back.
    editor.eraseAllCutPoints();
    EXPECT_EQ(saves.size(), 5);
    EXPECT_EQ(editor.cutPointsText(), QString());
}

} // namespace
