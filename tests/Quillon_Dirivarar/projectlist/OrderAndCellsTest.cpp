// SPDX-License-Identifier: GPL-3.0-or-later
#include "projectlist/ProjectCells.h"
#include "projectlist/ProjectOrder.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/NumberText.h"

#include <gtest/gtest.h>

namespace {

// Checks the rules behind the rows of the project list on plain records, without a window: their
// order, the state pieces, the long-file warning, the duration text, renaming and the priority
// badge. The order tests sort through projectDisplayOrder and put the same question to
// projectLessThan and changesDisplayPlace, because a sort and a move that disagree would leave a
// row in the wrong place. The cell tests hand a project, an optional task and a StateContext to
// functions and compare the pieces or text that come back. Fields a test leaves alone keep their
// defaults, and some expectations rest on those.
RProject made(const QString& id, bool marked, qint64 priority, qint64 audioLen = 0) {
    RProject p;
    p.projectId = id;
    p.marked = marked;
    p.priority = priority;
    p.audioLen = audioLen;
    return p;
}

// projectDisplayOrder returns positions in the list, not projects, so each one is looked up to
// turn the result into readable ids.
QStringList orderedIds(const QList<RProject>& list, const ProjectSortOrder& order) {
    QStringList ids;
    for (qsizetype i : projectDisplayOrder(list, order))
        ids << list.at(i).projectId;
    return ids;
}

TEST(ProjectOrderTest, MarkedFirstThenHigherPriorityThenTheColumnsAndStableOnTies) {
    using F = ProjectComparator::Field;
    const struct {
        QList<RProject> list;
        // Each key pairs a field with a flag, where true means descending: lengths 1 and 5 come
        // out as 5, 1 with true and as 1, 5 with false. An empty order leaves mark, priority and
        // list order to decide.
        ProjectSortOrder order;
        QStringList expected;
    } cases[] = {
        // Marks and priorities win over the column sort.
        {{made("a", false, 0, 9), made("b", true, 3), made("c", true, 7), made("d", false, 2)},
         {{F::audioLen, true}},
         {"c", "b", "d", "a"}},
        // Equal on every key: the list's order stays, whatever the direction.
        {{made("x", false, 0), made("y", false, 0), made("z", false, 0)}, {{F::audioLen, true}}, {"x", "y", "z"}},
        {{made("x", true, 1), made("y", true, 1), made("z", false, 0)}, {}, {"x", "y", "z"}},
        // Within the same mark and priority, the columns decide.
        {{made("s", false, 0, 1), made("l", false, 0, 5)}, {{F::audioLen, true}}, {"l", "s"}},
        {{made("s", false, 0, 1), made("l", false, 0, 5)}, {{F::audioLen, false}}, {"s", "l"}},
    };
    // In the first row c (priority 7) and b (3) lead as marked, then d (2) and a (0) follow; a
    // comes last although its length of 9 is the greatest.
    for (const auto& c : cases)
        EXPECT_EQ(orderedIds(c.list, c.order), c.expected);
}

// The Duration column sorts by the length its cells show: a file still being
// read shows its media's probed length, which its audio length is not yet.
TEST(ProjectOrderTest, TheDurationColumnSortsByTheLengthItShows) {
    using F = ProjectComparator::Field;
    // made() gives all three the same mark and priority, so nothing but the length can order them.
    const auto lengths = [](const QString& id, ProjectState state, qint64 audioLen, qint64 assetLen) {
        RProject p = made(id, false, 0, audioLen);
        p.state = state;
        p.audioAssetLen = assetLen;
        return p;
    };
    // The lengths that count are 65'000 from the audio, 70'000 from the probe, and 200'000 from
    // the probe, although 12'000 of that audio is already there.
    const QList<RProject> list{lengths("read", ProjectState::finished, 65'000, 0),
                               lengths("waiting", ProjectState::waitExec, 0, 70'000),
                               lengths("extracting", ProjectState::audioExtracting, 12'000, 200'000)};
    const ProjectSortOrder longestFirst{{F::audioLen, true}};
    EXPECT_EQ(orderedIds(list, longestFirst), QStringList({"extracting", "waiting", "read"}));
    QStringList shown;
    // Collects the cell texts in display order, so they must fall from top to bottom: 200'000 ms
    // is 0:03:20, 70'000 is 0:01:10 and 65'000 is 0:01:05.
    for (const QString& id : orderedIds(list, longestFirst))
        for (const RProject& p : list)
            if (p.projectId == id)
                shown << durationCellText(p);
    EXPECT_EQ(shown, QStringList({"0:03:20", "0:01:10", "0:01:05"}));
    // The comparator the list's moves are asked with agrees.
    const auto before = projectLessThan(longestFirst);
    EXPECT_TRUE(before(list.at(2), list.at(1)));
    EXPECT_TRUE(before(list.at(1), list.at(0)));
    RProject probed = list.at(1);
    probed.audioAssetLen = 90'000;
    // The question compares two versions of one record and knows nothing of its neighbours. 90'000
    // would still stand between 200'000 and 65'000, yet the answer is true because a sort key
    // changed.
    EXPECT_TRUE(changesDisplayPlace(list.at(1), probed, longestFirst));
}

TEST(ProjectOrderTest, OnlyChangesOfSortKeysMoveARow) {
    using F = ProjectComparator::Field;
    const ProjectSortOrder order{{F::audioLen, true}};
    RProject before = made("p", false, 0, 100);
    RProject after = before;
    after.memo = "note";
    EXPECT_FALSE(changesDisplayPlace(before, after, order));
    after.audioLen = 200;
    EXPECT_TRUE(changesDisplayPlace(before, after, order));
    // Starts again from the first version, so that the priority is the only difference left.
    after = before;
    after.priority = 1;
    EXPECT_TRUE(changesDisplayPlace(before, after, order));
}

TEST(ProjectCellsTest, TaskStateRowByStage) {
    RProject p;
    p.fileKind = ProjectFileKind::file;
    RTask t;
    t.state = TaskState::processing;
    // Progress is a fraction of one, shown with one decimal: 0.456 reads "45.6%".
    t.currentPrecent = 0.456f;
    const StateContext context;
    using K = StatePiece::Kind;
    auto kinds = [](const QList<StatePiece>& pieces) {
        QList<K> out;
        for (const auto& piece : pieces)
            out << piece.kind;
        return out;
    };
    EXPECT_EQ(kinds(taskStatePieces(p, t, context)), (QList<K>{K::bar, K::spinner, K::text}));
    EXPECT_EQ(taskStatePieces(p, t, context).last().text, "45.6%");
    // The parakeet engine shows no bar and no percentage.
    p.engine = TranscribeEngine::parakeet;
    const auto parakeet = taskStatePieces(p, t, context);
    EXPECT_EQ(kinds(parakeet), (QList<K>{K::spinner, K::text}));
    EXPECT_EQ(parakeet.last().text, MText::sysProcessing());
    // Live and imported-outline projects, and projects without a task, show nothing.
    p.fileKind = ProjectFileKind::stream;
    // The task is still processing, so it is the file kind alone that empties the list.
    EXPECT_TRUE(taskStatePieces(p, t, context).isEmpty());
    // Put back, so that the next empty result can only come from the missing task.
    p.fileKind = ProjectFileKind::file;
    EXPECT_TRUE(taskStatePieces(p, std::nullopt, context).isEmpty());
}

TEST(ProjectCellsTest, RemainingTimeFromTwoPercentAndTheCoreMLBadge) {
    RProject p;
    RTask t;
    t.state = TaskState::inited;
    t.currentRemainTime = 65.0;
    const struct {
        float progress;
        bool shown;
    } cases[] = {{0.019f, false}, {0.02f, true}, {0.5f, true}};
    // In this state the time left is the only piece, so a size of one means it is shown. 0.019
    // lies just below the limit and 0.02 meets it.
    for (const auto& c : cases) {
        // The loop leaves its last value, 0.5, in the task, and the text check after it needs that
        // to have a time to read.
        t.currentPrecent = c.progress;
        EXPECT_EQ(taskStatePieces(p, t, {}).size() == 1, c.shown) << c.progress;
    }
    // The time is named as the time left, not a bare "1m 5s" beside the percentage.
    EXPECT_EQ(taskStatePieces(p, t, {}).value(0).text,
              Texts::text1Left().arg(Double::hmsDurationText(65.0, UnitsStyle::abbreviated)));
    // Without progress there is no time left to show, so the badge is the only piece that can
    // appear.
    t.currentPrecent = 0;
    t.useCoreML = true;
    StateContext gpu;
    gpu.isUseGPU = true;
    EXPECT_TRUE(taskStatePieces(p, t, gpu).isEmpty());
    StateContext cpu;
    cpu.isUseGPU = false;
    // value(0) gives a default piece when the list is empty, so a missing badge fails the
    // comparison and does not trip an index check.
    EXPECT_EQ(taskStatePieces(p, t, cpu).value(0).text, "c.circle");
    // Inside the model's start-up the badge shows whatever the setting says.
    t.state = TaskState::preProcessing;
    EXPECT_EQ(taskStatePieces(p, t, gpu).last().text, "c.circle");
}

TEST(ProjectCellsTest, FinishedCheckMarkAndRunTimeOnlyInTheList) {
    RProject p;
    // The failed mail adds the third piece in the list and is the one that remains in the toolbar.
    p.autoEmailState = RSendMailState::error;
    RTask t;
    t.state = TaskState::finished;
    t.totalUseTime = 75;
    StateContext list;
    list.showTimeInColumn = true;
    const auto inList = taskStatePieces(p, t, list);
    ASSERT_EQ(inList.size(), 3);
    EXPECT_EQ(inList.at(0).kind, StatePiece::Kind::check);
    EXPECT_EQ(inList.at(1).text, "1m 15s");
    // A copy, so showTimeInColumn stays on: the run time goes away because of the toolbar flag,
    // not because the setting is off.
    StateContext toolbar = list;
    toolbar.isInEditorToolbar = true;
    // No check mark in the editor's toolbar; the failed mail still shows.
    const auto inToolbar = taskStatePieces(p, t, toolbar);
    ASSERT_EQ(inToolbar.size(), 1);
}

TEST(ProjectCellsTest, LongFileWarningRule) {
    RProject p;
    p.vad = false;
    // One millisecond over twenty minutes. Exactly 1'200'000 stays quiet below, so the limit
    // itself is not yet too long.
    p.audioLen = 1'200'001;
    p.state = ProjectState::queued;
    p.engine = TranscribeEngine::localWhisper;
    EXPECT_TRUE(needsVadWarning(p, std::nullopt));
    // Each row takes away one condition of the project above, which does get the warning; the last
    // row changes nothing but the task's state.
    const struct {
        std::function<void(RProject&)> change;
        std::optional<TaskState> task;
    } quiet[] = {
        {[](RProject& x) { x.audioLen = 1'200'000; }, std::nullopt},
        {[](RProject& x) { x.engine = TranscribeEngine::deepgram; }, std::nullopt},
        {[](RProject& x) { x.engine = TranscribeEngine::parakeet; }, std::nullopt},
        {[](RProject& x) { x.state = ProjectState::finished; }, std::nullopt},
        {[](RProject& x) { x.state = ProjectState::running; }, std::nullopt},
        {[](RProject& x) { x.vad = true; }, std::nullopt},
        {[](RProject& x) { x.fileKind = ProjectFileKind::stream; }, std::nullopt},
        {{}, TaskState::finished},
    };
    for (const auto& c : quiet) {
        // A fresh copy for each row keeps the changes from adding up.
        RProject q = p;
        if (c.change)
            c.change(q);
        EXPECT_FALSE(needsVadWarning(q, c.task));
    }
    RProject shortOne;
    // Milliseconds are cut, not rounded: 61.999 seconds read 0:01:01, where rounding would give
    // 0:01:02.
    shortOne.audioLen = 61'999;
    EXPECT_EQ(durationCellText(shortOne), "0:01:01");
    shortOne.fileKind = ProjectFileKind::stream;
    EXPECT_EQ(durationCellText(shortOne), "");

    // A file just added: the probed length of the media until its audio is whole.
    const struct {
        ProjectState state;
        qint64 audioLen;
        // 0 stands for no probed length. With 12'000 of 70'000 extracted the cell reads 0:01:10
        // and not 0:00:12; the finished row has no probe and shows its 65'000 of audio.
        qint64 assetLen;
        const char* shown;
    } added[] = {
        {ProjectState::inited, 0, 0, "0:00:00"},
        {ProjectState::audioExtracting, 0, 70'000, "0:01:10"},
        {ProjectState::audioExtracting, 12'000, 70'000, "0:01:10"},
        {ProjectState::waitExec, 70'016, 70'000, "0:01:10"},
        {ProjectState::waitExec, 0, 70'000, "0:01:10"},
        {ProjectState::finished, 65'000, 0, "0:01:05"},
    };
    for (const auto& c : added) {
        RProject q;
        q.state = c.state;
        q.audioLen = c.audioLen;
        q.audioAssetLen = c.assetLen;
        EXPECT_EQ(durationCellText(q), c.shown) << c.audioLen << " " << c.assetLen;
    }
}

TEST(ProjectCellsTest, RenameKeepsTheOldExtensionWhenTheNewNameHasNone) {
    const struct {
        QString old;
        QString typed;
        // An empty optional means the typed name is blank once trimmed, so there is no name to
        // store.
        std::optional<QString> stored;
    } cases[] = {
        {"talk.mp4", "interview", "interview.mp4"},
        {"talk.mp4", "  interview.wav \n", "interview.wav"},
        {"talk", "interview", "interview"},
        {"talk.mp4", " \n\t ", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(renamedFileName(c.old, c.typed), c.stored) << c.typed.toStdString();
    RProject p;
    p.fileName = "a.b.mp4";
    // Only the last ending is taken off, so a dot inside the name survives editing.
    EXPECT_EQ(editableProjectName(p), "a.b");
    p.priority = 3;
    EXPECT_EQ(priorityBadgeSymbol(p), "3.circle");
    p.priority = 0;
    EXPECT_EQ(priorityBadgeSymbol(p), "");
}

} // namespace
