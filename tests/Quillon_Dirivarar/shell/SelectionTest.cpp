// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellFixture.h"

#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Live.h"

#include <QCoreApplication>

namespace {

using SelectionTest = ShellTest;

// compare gives -1 when the first project goes ahead, 1 when it goes after and 0 on a tie; the
// flag in a column turns the order round.
TEST_F(SelectionTest, SortOrderComparatorsBreakTiesInTurn) {
    using F = ProjectComparator::Field;
    RProject a, b;
    // Comparing these names as plain text would put b first, both for its capital C and because
    // the character 1 comes before 9. The expected -1 holds only if case is ignored and 9 is read
    // as less than 10.
    a.fileName = "clip 9.mp4";
    b.fileName = "Clip 10.mp4";
    const struct {
        ProjectComparator column;
        // Left empty in the rows where the file names alone decide.
        std::function<void(RProject&, RProject&)> set;
        // With audioLen descending, 5 against 3 gives -1 since the larger goes first. With state
        // ascending, queued against waitExec gives 1, so waitExec ranks ahead.
        int expected;
    } cases[] = {
        {{F::fileName, false}, {}, -1}, // numbers by value, case-blind
        {{F::fileName, true}, {}, 1},
        {{F::audioLen, true}, [](RProject& x, RProject& y) { x.audioLen = 5, y.audioLen = 3; }, -1},
        {{F::state, false},
         [](RProject& x, RProject& y) { x.state = ProjectState::queued, y.state = ProjectState::waitExec; },
         1},
        {{F::mSize, true}, [](RProject& x, RProject& y) { x.mSize = y.mSize = 2; }, 0},
    };
    for (const auto& c : cases) {
        // Each row changes its own copies, so values set for one column can't leak into the next.
        RProject x = a, y = b;
        if (c.set)
            c.set(x, y);
        EXPECT_EQ(c.column.compare(x, y), c.expected);
    }
    // The first sort: oldest first, or newest first when asked.
    EXPECT_EQ(defaultProjectSortOrder(false).first(), (ProjectComparator{F::createTime, false}));
    EXPECT_EQ(defaultProjectSortOrder(true).first(), (ProjectComparator{F::createTime, true}));
    EXPECT_EQ(defaultProjectSortOrder(true).size(), 5);
}

TEST_F(SelectionTest, MarkedComeFirstThenPriorityThenTheColumns) {
    addReadyProject("p1");
    addReadyProject("p2", [](RProject& p) { p.marked = true; });
    addReadyProject("p3", [](RProject& p) { p.marked = true, p.priority = 5; });
    addReadyProject("p4", [](RProject& p) { p.priority = 9; });
    addReadyProject("p5", [](RProject& p) { p.marked = true; });
    // p4 has the highest priority, 9, yet stands below all the marked projects. p2 and p5 are
    // equal in mark and priority, so their creation time decides.
    EXPECT_EQ(listedIds(), (QStringList{"p3", "p2", "p5", "p4", "p1"}));
    // Newest first reverses only the column order.
    shell->setSortOrder(defaultProjectSortOrder(true));
    // Just the tied pair p2 and p5 changes places; p4 and p1 are already told apart by priority.
    EXPECT_EQ(listedIds(), (QStringList{"p3", "p5", "p2", "p4", "p1"}));
}

TEST_F(SelectionTest, SelectionListsFollowTheSortAndRememberTheFirstListed) {
    // List order C, A, B (creation); sort by name gives A, B, C.
    addReadyProject("c", [](RProject& p) { p.fileName = "a-first.mp4"; });
    addReadyProject("a", [](RProject& p) { p.fileName = "b-second.mp4"; });
    addReadyProject("b", [](RProject& p) { p.fileName = "c-third.mp4"; });
    // Descending by name, c-third.mp4 leads, so the ids come out as b, a, c whatever the order in
    // which they were selected.
    shell->setSortOrder({{ProjectComparator::Field::fileName, true}});
    shell->setSelection({"a", "b", "c"});
    QStringList ids;
    for (const RProject& p : shell->selectionProjects())
        ids << p.projectId;
    EXPECT_EQ(ids, (QStringList{"b", "a", "c"}));
    EXPECT_EQ(shell->selectionProjectsKeyString(), "b-a-c");
    // The remembered id is not the head of the sorted selection, which is b: c is the project
    // created first.
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_open_project_id), "c");
    EXPECT_TRUE(shell->isProjectOptionsSidebarShow());

    // Nothing selected: the remembered project and the sidebar stay.
    shell->setSelection({});
    EXPECT_TRUE(shell->selectionProjects().isEmpty());
    EXPECT_EQ(shell->selectionProjectsKeyString(), "");
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_open_project_id), "c");
    EXPECT_TRUE(shell->isProjectOptionsSidebarShow());

    // A selection made by the run queue or the add operation is seen too.
    global->selection = {"b"};
    emit global->changed();
    EXPECT_EQ(shell->selectionProjectsKeyString(), "b");
}

TEST_F(SelectionTest, PriorityAppliesToTheSelectionAndTheCommandResets) {
    addReadyProject("p1");
    addReadyProject("p2");
    addReadyProject("p3");
    // With nothing selected the command has no project to act on, and p1 keeps its 0.
    shell->setProjectPriority(3);
    EXPECT_EQ(shell->projectPriority(), -1);
    EXPECT_EQ(project("p1").priority, 0);

    shell->setSelection({"p1", "p3"});
    shell->setProjectPriority(3);
    EXPECT_EQ(project("p1").priority, 3);
    EXPECT_EQ(project("p2").priority, 0);
    EXPECT_EQ(project("p3").priority, 3);
    // -1 is the command's resting value and not a project's priority: it is back although p1 and
    // p3 now hold 3.
    EXPECT_EQ(shell->projectPriority(), -1);
}

TEST_F(SelectionTest, LastOpenedProjectIsRestoredAfterAMoment) {
    addReadyProject("p1");
    addReadyProject("p2");
    struct Case {
        std::optional<QString> remembered;
        // Milliseconds until the restore acts. The selection must still be empty one millisecond
        // earlier, so a restore that comes too soon fails as well. For the project that is gone,
        // 1000 outlasts both other delays, so an empty result means nothing is coming.
        int wait;
        QSet<QString> expected;
    } cases[] = {
        {std::nullopt, 300, {"p1"}},
        {QString("p2"), 100, {"p2"}},
        {QString("gone"), 1000, {}},
    };
    for (const auto& c : cases) {
        // The row before may have left its project selected, which would fail the check for an
        // empty selection below.
        shell->setSelection({});
        SettingsStore::write(SettingsKey::latest_open_project_id, c.remembered);
        shell->restoreLastOpenedProject();
        clock.advance(c.wait - 1);
        EXPECT_TRUE(global->selection.isEmpty());
        clock.advance(1);
        EXPECT_EQ(global->selection, c.expected) << c.remembered.value_or("none").toStdString();
    }
}

TEST_F(SelectionTest, ASelectionMadeBeforeTheRestoreStays) {
    addReadyProject("p1");
    addReadyProject("p2");
    addReadyProject("p3");
    for (const std::optional<QString>& remembered : {std::optional<QString>(), std::optional<QString>("p2")}) {
        shell->setSelection({});
        SettingsStore::write(SettingsKey::latest_open_project_id, remembered);
        shell->restoreLastOpenedProject();
        // 50 ms falls before both restore delays, 300 ms with nothing remembered and 100 ms with
        // p2; the 1000 ms further down then runs past both.
        clock.advance(50);
        shell->setSelection({"p3"});
        clock.advance(1000);
        EXPECT_EQ(global->selection, QSet<QString>{"p3"}) << remembered.value_or("none").toStdString();
    }
}

TEST_F(SelectionTest, ToastTextShowsInALaterTurnAndTheLastWins) {
    shell->showToast("one");
    shell->showToast("two");
    // Both texts are still waiting for the event loop; processEvents below lets them through, and
    // the later one is what remains.
    EXPECT_FALSE(shell->isToastShown());
    QCoreApplication::processEvents();
    EXPECT_TRUE(shell->isToastShown());
    EXPECT_EQ(shell->toastText(), "two");
    shell->dismissToast();
    EXPECT_FALSE(shell->isToastShown());
}

TEST_F(SelectionTest, RatingPromptTwoSecondsLaterAndCountedOnlyWhenShown) {
    shell->scheduleRateRequest();
    clock.advance(1999);
    EXPECT_EQ(shellPort.ratingPrompts, 0);
    clock.advance(1);
    EXPECT_EQ(shellPort.ratingPrompts, 1);
    EXPECT_EQ(shellPort.events, QStringList{"Rate Request"});
    shellPort.ratingShown = false;
    shell->requestAppRating();
    // The port now answers that no prompt was shown, so no second event may be tracked.
    EXPECT_EQ(shellPort.events.size(), 1);
}

TEST(ShellStateFacts, ProcessorBudget) {
    // 16 processors give half, 8 give two fewer, and a single one gives 0, not a negative count.
    EXPECT_EQ(ShellState::maxCPUCount(16), 8);
    EXPECT_EQ(ShellState::maxCPUCount(8), 6);
    EXPECT_EQ(ShellState::maxCPUCount(1), 0);
}

} // namespace
