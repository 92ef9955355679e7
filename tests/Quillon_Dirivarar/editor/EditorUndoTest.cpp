// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorFixture.h"

#include "data/REditorHistory.h"
#include "texts/Texts.h"

class UndoTest : public EditorTest {
protected:
    void SetUp() override {
        rows = addRows({{1, 0, 1000, "first"}, {2, 1000, 2000, "other"}});
        open();
        vm->setStSelection({rows[0].id});
    }
    QString text() { return stored(rows[0].id).text; }
    QList<RSubtitle> rows;
};

TEST_F(UndoTest, EditsStepBackAndForwardThroughTheHistory) {
    vm->editRowText(rows[0].id, "second");
    vm->editRowText(rows[0].id, "third");
    vm->editRowText(rows[0].id, "fourth");
    settle();
    EXPECT_EQ(vm->subtitles()[0].text, "fourth") << "the model sees its own edits";
    for (const char* expected : {"third", "second", "first", "first"}) {
        vm->undo();
        settle();
        EXPECT_EQ(text(), expected);
        EXPECT_EQ(vm->subtitles()[0].text, expected);
    }
    EXPECT_FALSE(vm->canUndo());
    vm->redo();
    vm->redo();
    settle();
    EXPECT_EQ(text(), "third");
    EXPECT_EQ(stored(rows[1].id).text, "other");
}

// A new edit after an undo abandons the undone step: redo cannot bring back
// its text, and undo walks back through the kept steps only.
TEST_F(UndoTest, ANewEditAfterUndoDropsTheRedoBranch) {
    vm->editRowText(rows[0].id, "second");
    vm->editRowText(rows[0].id, "third");
    vm->undo();
    settle();
    vm->editRowText(rows[0].id, "branch");
    settle();
    EXPECT_FALSE(vm->canRedo());
    vm->redo();
    settle();
    EXPECT_EQ(text(), "branch");
    vm->undo();
    settle();
    EXPECT_EQ(text(), "second");
    vm->undo();
    settle();
    EXPECT_EQ(text(), "first");
    EXPECT_EQ(ObjectStore::count<REditorHistory>(Query().where("state", RBaseState::active)), 2)
        << "the row's own record drops the undone edit with the redo branch";
}

// One history for the editor: undo takes back the latest change wherever it
// was, whatever is selected, and selects the rows it gave back.
TEST_F(UndoTest, UndoTakesBackTheLatestChangeWhateverIsSelected) {
    vm->editRowText(rows[1].id, "other edited");
    vm->editRowText(rows[0].id, "first edited");
    vm->setStSelection({});
    vm->undo();
    settle();
    EXPECT_EQ(text(), "first");
    EXPECT_EQ(stored(rows[1].id).text, "other edited");
    EXPECT_EQ(vm->stSelection(), QSet<qint64>{rows[0].id});
    vm->undo();
    settle();
    EXPECT_EQ(stored(rows[1].id).text, "other");
    EXPECT_EQ(vm->stSelection(), QSet<qint64>{rows[1].id});
}

// A step whose rows were changed since by something outside the history (an
// engine's run, another window) is not written over that change: the toast
// says why, and the history starts again.
TEST_F(UndoTest, AChangeOutsideTheHistoryIsNeverUndoneOver) {
    vm->editRowText(rows[0].id, "second");
    ObjectStore::write(
        [&](WriteTxn& t) { t.modify<RSubtitle>(rows[0].id, [](RSubtitle& r) { r.text = "from elsewhere"; }); });
    settle();
    vm->undo();
    settle();
    EXPECT_EQ(text(), "from elsewhere");
    EXPECT_EQ(vm->showToastString, Texts::textTheRowsWereChangedOutsideTheEditorSoItsUndoH());
    EXPECT_FALSE(vm->canUndo());
    EXPECT_FALSE(vm->canRedo());
}

// An editor opened again has no steps of its own: undo and redo walk each
// selected row's stored record of its edits, in turn with the steps the
// walk becomes, and a row whose text changed since without a record (from
// elsewhere) is left as it is.
TEST_F(UndoTest, AnEditorOpenedAgainWalksTheStoredRecordButNeverOverAnOutsideChange) {
    vm->editRowText(rows[0].id, "second");
    vm->editRowText(rows[1].id, "other edited");
    reopen();
    vm->setStSelection({rows[0].id, rows[1].id});
    settle();
    ASSERT_FALSE(vm->history().canUndo());
    EXPECT_TRUE(vm->canUndo());
    writeRow(rows[1].id, [](RSubtitle& r) { r.text = "from elsewhere"; });
    settle();
    vm->undo();
    settle();
    EXPECT_EQ(text(), "first");
    EXPECT_EQ(stored(rows[1].id).text, "from elsewhere");
    EXPECT_EQ(stored(rows[0].id).cursor, 0);
    vm->undo();
    settle();
    EXPECT_EQ(text(), "first") << "nothing before the first edit";
    vm->redo();
    settle();
    EXPECT_EQ(text(), "second");
    EXPECT_EQ(stored(rows[0].id).cursor, 1);
    EXPECT_EQ(stored(rows[1].id).text, "from elsewhere");
}

// Rows a change adds go when it is undone and come back with redo; rows it
// deletes come back with undo; the flags of the moment (a row open for
// editing) are left as they are.
TEST_F(UndoTest, AddedAndDeletedRowsComeAndGoWithTheirStep) {
    vm->splitRowByLines(stored(rows[0].id), "one\ntwo");
    settle();
    ASSERT_EQ(vm->subtitles().size(), 3);
    ObjectStore::write([&](WriteTxn& t) { t.modify<RSubtitle>(rows[1].id, [](RSubtitle& r) { r.editable = true; }); });
    vm->setStSelection({rows[1].id});
    vm->deleteRows();
    settle();
    ASSERT_EQ(vm->subtitles().size(), 2);
    vm->undo();
    settle();
    EXPECT_EQ(vm->subtitles().size(), 3);
    EXPECT_TRUE(stored(rows[1].id).editable);
    vm->undo();
    settle();
    EXPECT_EQ(vm->subtitles().size(), 2);
    EXPECT_EQ(text(), "first");
    vm->redo();
    settle();
    EXPECT_EQ(vm->subtitles().size(), 3);
    EXPECT_EQ(text(), "one");
}

// A run that stays open (a translation, a role) while the person edits its
// rows: the run is one step before the person's edit, whose row ends for the
// run as it was before the edit. Undo takes the edit back first, alone,
// then the whole run; while the run is still open its place undoes nothing.
TEST_F(UndoTest, APersonsEditDuringARunIsAStepOfItsOwnAfterTheRun) {
    const auto write = [](qint64 id, const QString& text1) {
        ObjectStore::write([&](WriteTxn& t) { t.modify<RSubtitle>(id, [&](RSubtitle& r) { r.text1 = text1; }); });
    };
    const struct {
        const char* name;
        bool answeredBeforeTheEdit; // the run wrote the edited row before the person did
    } cases[] = {{"late answer dropped", false}, {"edited after its answer", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write(rows[0].id, {});
        write(rows[1].id, {});
        reopen(); // a history of its own
        const qint64 run = vm->openRowStep({rows[0].id, rows[1].id});
        write(rows[0].id, "answer 1");
        if (c.answeredBeforeTheEdit)
            write(rows[1].id, "answer 2");
        vm->recordRowStep({rows[1].id}, [&] { write(rows[1].id, "typed"); });
        // Undo while the run goes on: the edit, then nothing.
        EXPECT_TRUE(vm->canUndo());
        vm->undo();
        settle();
        EXPECT_EQ(stored(rows[1].id).text1, c.answeredBeforeTheEdit ? "answer 2" : "");
        EXPECT_EQ(stored(rows[0].id).text1, "answer 1");
        vm->redo();
        settle();
        EXPECT_EQ(stored(rows[1].id).text1, "typed");
        vm->closeRowStep(run);
        vm->undo();
        settle();
        EXPECT_EQ(stored(rows[1].id).text1, c.answeredBeforeTheEdit ? "answer 2" : "");
        EXPECT_EQ(stored(rows[0].id).text1, "answer 1");
        vm->undo();
        settle();
        EXPECT_EQ(stored(rows[0].id).text1, "");
        EXPECT_EQ(stored(rows[1].id).text1, "");
        EXPECT_FALSE(vm->canUndo());
        vm->redo();
        vm->redo();
        settle();
        EXPECT_EQ(stored(rows[0].id).text1, "answer 1");
        EXPECT_EQ(stored(rows[1].id).text1, "typed");
    }
}

// A change opened with the project's memo (a role's summary) is one step with
// it: undo brings the memo back, redo the change's; a memo typed over since
// in its box is never undone over; a step opened without the memo leaves a
// memo written meanwhile to its box.
TEST_F(UndoTest, AMemoAChangeWroteComesBackWithItsStepAndATypedOneIsKept) {
    const auto memo = [&] { return ObjectStore::object<RProject>(project.projectId)->memo; };
    const auto writeMemo = [&](const QString& text) {
        ObjectStore::write(
            [&](WriteTxn& t) { t.modify<RProject>(project.projectId, [&](RProject& p) { p.memo = text; }); });
    };
    writeMemo("the person's notes");
    qint64 step = vm->openRowStep(EditorHistory::idsOf(rows), {.memo = true});
    writeMemo("a summary");
    vm->closeRowStep(step);
    settle();
    ASSERT_TRUE(vm->canUndo());
    vm->undo();
    settle();
    EXPECT_EQ(memo(), "the person's notes");
    vm->redo();
    settle();
    EXPECT_EQ(memo(), "a summary");

    writeMemo("typed in the box since");
    vm->undo();
    settle();
    EXPECT_EQ(memo(), "typed in the box since");
    EXPECT_EQ(vm->showToastString, Texts::textTheRowsWereChangedOutsideTheEditorSoItsUndoH());
    EXPECT_FALSE(vm->canUndo());

    // A row's edit while the box saved its memo: the step is the row's alone.
    step = vm->openRowStep({rows[0].id});
    writeMemo("saved by the box meanwhile");
    ObjectStore::write([&](WriteTxn& t) { t.modify<RSubtitle>(rows[0].id, [](RSubtitle& r) { r.text = "typed"; }); });
    vm->closeRowStep(step);
    settle();
    vm->undo();
    settle();
    EXPECT_EQ(text(), "first");
    EXPECT_EQ(memo(), "saved by the box meanwhile");
}
