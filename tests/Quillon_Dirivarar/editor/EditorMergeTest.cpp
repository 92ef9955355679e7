// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorFixture.h"

#include "texts/Texts.h"

// Checks how the view model folds subtitle rows together, by end punctuation, by speaker and by
// repeated text, and how it backs up, reports and undoes such a merge. A test stores its rows and
// opens the editor through start(), asks for a merge, and lets settle() finish the pending work.
// It then reads the result either from the model's list or, by the ids kept in rows, from the
// store. The clock moves only by hand, so work put off to a later turn can be looked at while it
// is still waiting.
class MergeTest : public EditorTest {
protected:
    // Language and rows are stored before open(), so the model loads them as they are. The kept
    // rows are copies from before the merge: use their ids with stored() to see what a merge did.
    void start(const QList<RowSpec>& specs, const QString& lang = QStringLiteral("en")) {
        updateTask([&](RTask& t) { t.lang = lang; });
        rows = addRows(specs);
        open();
        clock.advance(1000);
    }
    // Reads the model's list, not the store, so a row folded into another is absent here although
    // it is still stored.
    QStringList texts() const {
        QStringList out;
        for (const RSubtitle& r : vm->subtitles())
            out << r.text;
        return out;
    }
    // Counts the project's tasks in every state. A backup is a task of the same project, so it
    // shows as one more.
    qint64 taskCount() const {
        return ObjectStore::count<RTask>(Query().where(QStringLiteral("project"), project.projectId));
    }
    QList<RSubtitle> rows;
};

TEST_F(MergeTest, EndPunctuationGroups) {
    struct Case {
        QString lang;
        QList<RowSpec> rows;
        QStringList texts;
        QStringList translations;
    };
    // A row without end punctuation runs on into the next: "Hello" takes in "world.", while "tail"
    // has nothing after it and stays alone. The language decides both the joint and the ending:
    // Chinese rows join without a space, and in English "。" does not close a row, so "one。" goes
    // on into "two.". An empty translation adds no space, giving "eins" rather than "eins ".
    const QList<Case> cases = {
        {"en",
         {{1, 0, 1000, "Hello"}, {2, 1000, 2000, "world."}, {3, 2000, 3000, "tail"}},
         {"Hello world.", "tail"},
         {"", ""}},
        {"en",
         {{1, 0, 1000, "Wow!"}, {2, 1000, 2000, "and"}, {3, 2000, 3000, "then."}},
         {"Wow!", "and then."},
         {"", ""}},
        {"zh",
         {{1, 0, 1000, QStringLiteral("你好")}, {2, 1000, 2000, QStringLiteral("世界.")}},
         {QStringLiteral("你好世界.")},
         {""}},
        {"en",
         {{1, 0, 1000, QStringLiteral("one。")}, {2, 1000, 2000, "two."}},
         {
             QStringLiteral("one。 two."),
         },
         {""}},
        {"en", {{1, 0, 1000, "a", "", "eins"}, {2, 1000, 2000, "b.", "", ""}}, {"a b."}, {"eins"}},
        {"en", {{1, 0, 1000, "a", "", "eins"}, {2, 1000, 2000, "b.", "", "zwei"}}, {"a b."}, {"eins zwei"}},
    };
    for (const Case& c : cases) {
        // The cases share one task and reuse the row numbers, so the rows of the case before must
        // go, and the old model with them, before start() stores new ones.
        ObjectStore::write([&](WriteTxn& txn) { txn.removeAll<RSubtitle>(); });
        vm.reset();
        start(c.rows, c.lang);
        vm->mergeByEndPunctuation(vm->visibleRows(), true);
        settle();
        EXPECT_EQ(texts(), c.texts) << c.rows.first().text.toStdString();
        QStringList translations;
        for (const RSubtitle& r : vm->subtitles())
            translations << r.text1;
        EXPECT_EQ(translations, c.translations) << c.rows.first().text.toStdString();
    }
}

TEST_F(MergeTest, AMergedRowKeepsItsStartAndTakesTheLastEnd) {
    start({{1, 100, 1000, "Hello"}, {2, 1200, 2500, "world."}, {3, 2600, 3000, "tail"}});
    vm->mergeByEndPunctuation(vm->visibleRows(), true);
    settle();
    const RSubtitle head = stored(rows[0].id);
    EXPECT_EQ(head.t0, 100);
    EXPECT_EQ(head.t1, 2500);
    // The length spans the 200 ms gap between the two rows: 2500 - 100 = 2400, not the sum of both
    // lengths.
    EXPECT_EQ(head.tlen, 2400);
    EXPECT_EQ(head.tft, head.timeRangeText());
    EXPECT_TRUE(head.merge && head.mergeGroupFirst);
    // The folded row keeps its record and only changes state, so it can still be looked up by its
    // id.
    EXPECT_EQ(stored(rows[1].id).state, SubtitleState::deleted);
    EXPECT_EQ(stored(rows[2].id).text, "tail");
}

TEST_F(MergeTest, MarksOnlyWhenAsked) {
    start({{1, 0, 1000, "Hello"}, {2, 1000, 2000, "world."}});
    // The second argument decides whether the head row is marked as the first of a merged group.
    vm->mergeByEndPunctuation(vm->visibleRows(), false);
    settle();
    EXPECT_FALSE(stored(rows[0].id).merge);
    EXPECT_FALSE(stored(rows[0].id).mergeGroupFirst);
}

TEST_F(MergeTest, ContinuousSpeakers) {
    start({{1, 0, 1000, "1", "A"},
           {2, 1000, 2000, "2", "A"},
           {3, 2000, 3000, "3", "B"},
           {4, 3000, 4000, "4", "A"},
           {5, 4000, 5000, "5"},
           {6, 5000, 6000, "6"}});
    vm->mergeByContinuousSpeaker(vm->visibleRows(), true);
    settle();
    // Rows 1 and 2 share speaker A and join with a line break. Row 4 is A again, but B stands
    // between, so it stays apart. Rows 5 and 6 have no speaker, which counts as the same one.
    EXPECT_EQ(texts(), QStringList({"1\n2", "3", "4", "5\n6"}));
    EXPECT_TRUE(port.events.contains("Merge By Speaker"));

    // The merged rows now run A, B, A, none, so no neighbours match. The toast is there at once,
    // without settle().
    vm->mergeByContinuousSpeaker(vm->visibleRows(), false);
    EXPECT_EQ(vm->showToastString, Texts::textNoRowsNeedToMerge());
}

TEST_F(MergeTest, ABackupComesFirstWhenTheTaskHasNoSnapshot) {
    start({{1, 0, 1000, "1", "A"}, {2, 1000, 2000, "2", "B"}});
    EXPECT_EQ(taskCount(), 1);
    // Speakers A and B differ, so no row changes and the added task can only be the backup.
    vm->mergeByContinuousSpeaker(vm->visibleRows(), false);
    settle();
    EXPECT_EQ(taskCount(), 2) << "a backup even with nothing to merge";
    EXPECT_EQ(vm->showToastString, Texts::textNoRowsNeedToMerge());
    vm->mergeByEndPunctuation(vm->visibleRows(), true);
    settle();
    EXPECT_EQ(taskCount(), 2) << "one backup is enough";
}

// The second phase splits rows that hold several sentences, one row per
// turn; a merge asked for meanwhile waits.
TEST_F(MergeTest, SentencesAreSplitAfterTheMerge) {
    start({{1, 0, 1000, "One. Two."}, {2, 1000, 2000, "three"}, {3, 2000, 4000, "four. Five."}});
    vm->mergeByEndPunctuation(vm->visibleRows(), true);
    settle();
    // "One. Two." already ends in a full stop and stays alone, while "three" runs on into the row
    // after it. Both resulting rows hold two sentences, hence 0 of 2 split so far.
    EXPECT_EQ(texts(), QStringList({"One. Two.", "three four. Five."}));
    ASSERT_TRUE(vm->reformatSingleRowByEndPunctuationState);
    EXPECT_EQ(*vm->reformatSingleRowByEndPunctuationState, "0/2");

    vm->mergeByEndPunctuation(vm->visibleRows(), true);
    EXPECT_EQ(vm->showToastString, QStringLiteral("⚠️ ") + Texts::textSubtitlesAreBeingBatchAlignedPleaseWait());

    // settle() alone left the split at 0/2, because its turns wait on the clock. These 10 ms let
    // both rows through, and the state is cleared at the end.
    clock.advance(10);
    settle();
    EXPECT_EQ(texts(), QStringList({"One.", "Two.", "three four.", "Five."}));
    EXPECT_FALSE(vm->reformatSingleRowByEndPunctuationState);
    EXPECT_EQ(vm->showToastString, Texts::textMergeFinished());
}

TEST_F(MergeTest, NothingToMergeStillSplitsSentences) {
    start({{1, 0, 1000, "One. Two."}});
    vm->mergeByEndPunctuation(vm->visibleRows(), true);
    clock.advance(10);
    settle();
    EXPECT_EQ(texts(), QStringList({"One.", "Two."}));
}

TEST_F(MergeTest, GhostRowsFoldIntoTheFirstWhichIsSelected) {
    start({{1, 0, 1000, "Same"}, {2, 1000, 2000, "Same "}, {3, 2000, 3000, "Same\n"}, {4, 3000, 4000, "Other"}});
    // Trailing spaces and line breaks do not count in the comparison, so rows 2 and 3 repeat row
    // 1. It keeps its own text and takes the end of row 3.
    vm->mergeGhostRows();
    settle();
    EXPECT_EQ(vm->subtitles().size(), 2);
    EXPECT_EQ(stored(rows[0].id).t1, 3000);
    EXPECT_EQ(stored(rows[0].id).text, "Same");
    EXPECT_EQ(vm->stSelection(), QSet<qint64>{rows[0].id});
    ASSERT_EQ(port.alerts.size(), 1);
    EXPECT_TRUE(port.alerts[0].startsWith(Texts::textMergeReport()));
    EXPECT_EQ(taskCount(), 1) << "no backup before a ghost merge";

    vm->mergeGhostRows();
    // An alert is recorded as title, bar, message; the leading bar means an empty title.
    EXPECT_EQ(port.alerts.value(1), "|" + Texts::textNoRowsNeedToMerge());
}

// The merge is one step: undo gives back both rows as they were before it,
// and the edit before it is the step after that.
TEST_F(MergeTest, UndoAfterAMergeBringsBackTheRowsItFolded) {
    start({{1, 0, 1000, "Hallo"}, {2, 1000, 2000, "world."}});
    // This edit gives the history a step older than the merge, so the first undo must stop at
    // "Hello" and only the second may reach "Hallo".
    vm->editRowText(rows[0].id, "Hello");
    settle();
    vm->mergeByEndPunctuation(vm->visibleRows(), true);
    settle();
    ASSERT_EQ(stored(rows[0].id).text, "Hello world.");
    vm->undo();
    settle();
    EXPECT_EQ(stored(rows[0].id).text, "Hello");
    EXPECT_EQ(stored(rows[1].id).state, SubtitleState::normal);
    EXPECT_EQ(stored(rows[1].id).text, "world.");
    vm->undo();
    settle();
    EXPECT_EQ(stored(rows[0].id).text, "Hallo");
}
