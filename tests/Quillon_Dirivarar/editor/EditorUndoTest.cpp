// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorFixture.h"

#include "data/REditorHistory.h"

class UndoTest : public EditorTest {
protected:
    void SetUp() override {
        rows = addRows({{1, 0, 1000, "first"}, {2, 1000, 2000, "other"}});
        open();
        vm->setStSelection({rows[0].id});
    }
    QString text() { return stored(rows[0].id).text; }
    qint64 cursor() { return stored(rows[0].id).cursor; }
    QList<RSubtitle> rows;
};

TEST_F(UndoTest, EditsStepBackAndForwardThroughTheRowsHistory) {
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
    EXPECT_EQ(cursor(), 0);
    vm->redo();
    vm->redo();
    settle();
    EXPECT_EQ(text(), "third");
    EXPECT_EQ(cursor(), 2);
    EXPECT_EQ(stored(rows[1].id).text, "other") << "only the selected row moves";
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
    EXPECT_EQ(cursor(), 2);
    vm->redo();
    settle();
    EXPECT_EQ(text(), "branch");
    vm->undo();
    settle();
    EXPECT_EQ(text(), "second");
    vm->undo();
    settle();
    EXPECT_EQ(text(), "first");
    EXPECT_EQ(ObjectStore::count<REditorHistory>(Query().where("state", RBaseState::active)), 2);
}

TEST_F(UndoTest, EachSelectedRowIsUndoneOnItsOwn) {
    vm->editRowText(rows[1].id, "changed");
    vm->setStSelection({rows[0].id, rows[1].id});
    vm->undo();
    settle();
    EXPECT_EQ(stored(rows[1].id).text, "other");
    EXPECT_EQ(text(), "first");
    vm->setStSelection({});
    vm->editRowText(rows[0].id, "x");
    vm->undo();
    settle();
    EXPECT_EQ(text(), "x") << "nothing selected, nothing undone";
}

TEST_F(UndoTest, RedoMovesOnlyTheRowsThatHaveAStepAhead) {
    const auto third = addRows({{3, 2000, 3000, "third"}});
    vm->editRowText(rows[1].id, "other edited");
    settle();
    vm->setStSelection({rows[1].id});
    vm->undo();
    settle();
    vm->setStSelection({rows[0].id, rows[1].id, third[0].id});
    vm->redo();
    settle();
    EXPECT_EQ(text(), "first");
    EXPECT_EQ(stored(rows[1].id).text, "other edited");
    EXPECT_EQ(stored(rows[1].id).cursor, 1);
    EXPECT_EQ(stored(third[0].id).text, "third");
    vm->redo();
    settle();
    EXPECT_EQ(stored(rows[1].id).cursor, 1) << "nothing further to redo";
}
