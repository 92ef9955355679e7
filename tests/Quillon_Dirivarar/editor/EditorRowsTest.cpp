// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorFixture.h"

#include "platform/objectstore/ObjectStoreError.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "texts/Texts.h"

#include <QLocale>

class RowsTest : public EditorTest {
protected:
    void SetUp() override {
        // The times follow on without a gap, but the order numbers jump from 3 to 7. Runs are cut
        // by order number, so the jump is what parts "three" from "seven".
        rows = addRows({{1, 0, 1000, "one"},
                        {2, 1000, 2000, "two"},
                        {3, 2000, 3000, "three"},
                        {7, 3000, 4000, "seven"},
                        {8, 4000, 5000, "eight"},
                        {9, 5000, 6000, "nine"}});
        open();
    }
    // Takes positions in rows: index 3 is the row with order number 7.
    void select(std::initializer_list<int> indexes) {
        QSet<qint64> ids;
        for (int i : indexes)
            ids.insert(rows[i].id);
        vm->setStSelection(ids);
    }
    QList<RSubtitle> rows;
};

TEST_F(RowsTest, RowSetsTellSelectedVisibleAndAllRows) {
    writeRow(rows[1].id, [](RSubtitle& r) { r.erased = true; });
    settle();
    EXPECT_EQ(vm->selectedOrAllRows().size(), 6) << "nothing selected: every row, erased ones too";
    EXPECT_EQ(vm->visibleRows().size(), 5);
    EXPECT_TRUE(vm->selectedRows().isEmpty());
    // With nothing selected this falls back to the first row of the table, while selectedRows()
    // stays empty.
    EXPECT_EQ(vm->firstSelectedRow()->id, rows[0].id);
    // Row 1 is erased: selectedRows() leaves it out, selectedOrAllRows() keeps it. Callers that
    // must reach erased rows need the second.
    select({1, 2});
    EXPECT_EQ(ids(vm->selectedRows()), QList<qint64>{rows[2].id});
    EXPECT_EQ(ids(vm->selectedOrAllRows()), (QList<qint64>{rows[1].id, rows[2].id}));
    EXPECT_EQ(vm->firstSelectedRowCursor(), 0);
    vm->narrowRows({Query::cond("text", Query::Op::eq, QString("one"))});
    EXPECT_FALSE(vm->row(rows[2].id)) << "a row hidden by a search is not found";
}

TEST_F(RowsTest, SelectedRowsAreCutIntoRunsOfNeighbouringOrderNumbers) {
    // The order numbers are 1, 2, 7, 8 and 9, which gives runs of two and three rows. The second
    // run's range text spans its first start, 3000, to its last end, 6000.
    select({0, 1, 3, 4, 5});
    auto runs = vm->selectedSequences();
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0].subtitles.size(), 2);
    EXPECT_EQ(runs[1].subtitles.size(), 3);
    EXPECT_EQ(runs[1].fromto, "00:00:03.000 - 00:00:06.000");
    // Without the row numbered 8, its neighbours 7 and 9 no longer adjoin, so the runs are 1-2, 7
    // and 9.
    writeRow(rows[4].id, [](RSubtitle& r) { r.erased = true; });
    settle();
    EXPECT_EQ(vm->selectedSequences().size(), 3) << "an erased row breaks its run";
}

TEST_F(RowsTest, RangeTextsOfARunAreChecked) {
    RSubtitleSequence run({rows[0]});
    // The end must lie after the start, so equal times fail as well. A comma is accepted before
    // the milliseconds like a point, but a missing end or a short form such as 1:00 is not.
    const QList<QPair<QString, bool>> cases{
        {"00:01:00.000 - 00:00:59.000", false},
        {"00:00:01.000 - 00:00:01.000", false},
        {"00:00:01,000 - 00:00:02,000", true},
        {"00:00:01.000", false},
        {"00:00:01.000 - ", false},
        {"00:00:01.000 - 1:00", false},
    };
    for (const auto& [text, valid] : cases) {
        // The text is set directly on the run, as an edited field would leave it; the times of its
        // row play no part in the expected results.
        run.fromto = text;
        EXPECT_EQ(run.isValidRange(), valid) << text.toStdString();
    }
}

TEST_F(RowsTest, DeletionAsksWithTheCountAndAtMostElevenTimeLinesAndKeepsTheRecords) {
    auto more = addRows({{10, 6000, 7000, "a"},
                         {11, 7000, 8000, "b"},
                         {12, 8000, 9000, "c"},
                         {13, 9000, 10000, "d"},
                         {14, 10000, 11000, "e"},
                         {15, 11000, 12000, "f"}});
    rows += more;
    // Ten rows give the heading and 10 time lines, 11 in all. Eleven rows give 1 + 11 + 1 = 13,
    // because the closing "...?" already appears at that count, and twelve rows give 13 again.
    for (int count : {10, 11, 12}) {
        QSet<qint64> chosen;
        for (int i = 0; i < count; ++i)
            chosen.insert(rows[i].id);
        vm->setStSelection(chosen);
        // The question is declined each time, so the rows are still there for the next count.
        port.answer = false;
        vm->deleteRows();
        const QStringList lines = port.questions.last().split('\n');
        EXPECT_EQ(lines.size(), 1 + std::min(count, 11) + (count >= 11 ? 1 : 0)) << count;
        EXPECT_EQ(lines.last() == "...?", count >= 11) << count;
        EXPECT_EQ(lines.first(), QStringLiteral(" Delete the rows (Rows: %1) ").arg(QLocale().toString(count)))
            << "the count of every row, listed or not";
    }
    select({0, 1});
    port.answer = true;
    vm->deleteRows();
    settle();
    // Two of the twelve rows leave the table. Their records remain with the state deleted, which
    // is how an undeleted copy of the text stays in the store.
    EXPECT_EQ(vm->subtitles().size(), 10);
    EXPECT_EQ(stored(rows[0].id).state, SubtitleState::deleted);
    EXPECT_TRUE(vm->stSelection().isEmpty());
}

TEST_F(RowsTest, BulkEditsWriteWhatTheyName) {
    // The fields start with values, so that clearing them is visible: a mark of 2 has to fall to
    // 0, and the translation must become empty.
    writeRow(rows[0].id, [](RSubtitle& r) {
        r.marked = 2;
        r.text1 = "eins";
        r.warn = true;
        r.warnMsg = "w";
    });
    // One selection serves all the edits below; none of them may drop it, or the next would find
    // no row of its own.
    select({0});
    vm->toggleMarked();
    vm->toggleErased();
    vm->toggleEditable();
    vm->clearRowsTranslation();
    vm->toggleMemoEditing();
    settle();
    RSubtitle r = stored(rows[0].id);
    EXPECT_EQ(r.marked, 0);
    EXPECT_TRUE(r.erased);
    EXPECT_TRUE(r.editable);
    EXPECT_EQ(r.text1, "");
    EXPECT_EQ(r.memoState, MemoState::edit);
    // Saving a memo writes the text and moves the box from edit to view in the same call.
    vm->setMemo("note", rows[0].id);
    EXPECT_EQ(stored(rows[0].id).memoState, MemoState::view);
    // The call removes the warning, its message and the editable flag together; the first two were
    // set at the start, the flag by toggleEditable().
    vm->clearRowMarks(true);
    r = stored(rows[0].id);
    EXPECT_FALSE(r.warn || r.editable);
    EXPECT_EQ(r.warnMsg, "");

    // Clearing the text asks first, and a declined question must leave the stored text alone.
    port.answer = false;
    vm->clearRowsText();
    EXPECT_EQ(stored(rows[0].id).text, "one") << "declined";
    port.answer = true;
    vm->clearRowsText();
    EXPECT_EQ(stored(rows[0].id).text, "");
}

// A memo box is opened and closed from what the row shows: where the store
// refuses it, the rows hold it; a memo saved then is refused with the box
// kept open, and once stored the box closes from the state held.
TEST_F(RowsTest, TheMemoBoxIsHeldWhereTheStoreRefusesIt) {
    select({0});
    // From here commits fail as if the disk were full. The toggle still changes the row shown by
    // the view model, while the stored state remains hidden.
    ObjectStore::refuseCommits(ObjectStoreError::Cause::diskFull);
    vm->toggleMemoEditing();
    EXPECT_EQ(vm->row(rows[0].id)->memoState, MemoState::edit);
    EXPECT_EQ(stored(rows[0].id).memoState, MemoState::hidden);
    // Unlike the toggle, saving passes the store's error on to the caller, since a memo that was
    // not written must not look saved.
    EXPECT_THROW(vm->setMemo("note", rows[0].id), ObjectStoreError);
    EXPECT_EQ(vm->row(rows[0].id)->memoState, MemoState::edit) << "the box stays open with the refused memo";
    // The stored state is hidden throughout, so a toggle that started from it would open the box
    // again. It closes, which shows that the held state is the one being flipped.
    vm->toggleMemoEditing();
    EXPECT_EQ(vm->row(rows[0].id)->memoState, MemoState::hidden);
    vm->toggleMemoEditing();
    // With commits let through again, the box was last opened while the store refused it; saving
    // therefore has to go from the held edit state to view.
    ObjectStore::refuseCommits(std::nullopt);
    vm->setMemo("note", rows[0].id);
    settle();
    EXPECT_EQ(stored(rows[0].id).memo, "note");
    EXPECT_EQ(stored(rows[0].id).memoState, MemoState::view);
    EXPECT_EQ(vm->row(rows[0].id)->memoState, MemoState::view);
    EXPECT_TRUE(port.alerts.isEmpty()) << port.alerts.join(u'|').toStdString();
}

TEST_F(RowsTest, CopiedTextFollowsColumnsSpeakerAndOrder) {
    writeRow(rows[0].id, [](RSubtitle& r) {
        r.speaker = "A";
        r.text = "T";
        r.text1 = "U";
    });
    // Speaker and translation are copied when the task shows them. The editor is reopened
    // afterwards so that it works with the new column settings.
    updateTask([](RTask& t) {
        t.showSpeaker = true;
        t.showText1 = true;
    });
    reopen();
    select({0});
    EXPECT_EQ(vm->copyRowsText(), "A: T\n\nA: U");
    // The setting is read at the time of copying, so the order of the two texts turns round
    // without reopening.
    SettingsStore::write(SettingsKey::preview_srt_translate_first, true);
    EXPECT_EQ(vm->copyRowsText(), "A: U\n\nA: T");
    writeRow(rows[0].id, [](RSubtitle& r) { r.erased = true; });
    settle();
    EXPECT_EQ(vm->copyRowsText(), "") << "only erased rows selected";
    vm->copyRowsToClipboard();
    EXPECT_EQ(port.clipboard.last(), "");
}

TEST_F(RowsTest, KitRewritesJoinAndSplitTranslations) {
    // Both functions change the list they are given. A row without a translation keeps its text as
    // it is, with no trailing line feed.
    QList<RSubtitle> list{rows[0], rows[1]};
    list[0].text1 = "uno";
    TaskEditorViewModel::mergeTranslationIntoText(list);
    EXPECT_EQ(list[0].text, "one\nuno");
    EXPECT_EQ(list[1].text, "two");
    // The blank line between the two does not count, so "top" and "bottom" are split. Three lines
    // cannot be told apart as text and translation and stay together.
    list[0].text = "top\n\nbottom";
    list[1].text = "a\nb\nc";
    TaskEditorViewModel::splitTwoLineText(list);
    EXPECT_EQ(list[0].text, "top");
    EXPECT_EQ(list[0].text1, "bottom");
    EXPECT_EQ(list[1].text, "a\nb\nc");
}

namespace {

// A long file's rows are stored and then the editor opens: the notice of
// their insertion comes after the editor has read them, and it reads nothing
// again for rows it already holds. Rows inserted later still enter.
TEST_F(EditorTest, TheNoticeOfRowsReadAlreadyReadsNothingAgain) {
    QList<RowSpec> specs;
    for (int i = 1; i <= 300; ++i)
        specs.append({double(i), qint64(i) * 1000, qint64(i) * 1000 + 900, QStringLiteral("row %1").arg(i)});
    addRows(specs);
    // A row list on its own, without a view model, reads the stored rows as soon as the query is
    // set, while the notice of their insertion is still pending.
    EditorRows live;
    EditorRows::RowQuery query;
    query.taskId = QStringLiteral("task-1");
    live.setQuery(query);
    ASSERT_EQ(live.rowCount(), 300);
    int touched = 0;
    // Connected after the first read, so the counter sees just what the notices cause: 0 for the
    // 300 rows already held, 1 for the late row.
    QObject::connect(&live, &EditorRows::rowsTouched, [&] { ++touched; });
    settle();
    EXPECT_EQ(touched, 0);
    addRows({{301, 301000, 301900, "late"}});
    settle();
    EXPECT_EQ(touched, 1);
    EXPECT_EQ(live.rowCount(), 301);
}

} // namespace
