// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorFixture.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"

// Checks the text the editor puts on the clipboard for selected rows, and where a duplicated row
// lands. SetUp stores ten rows before it opens the model: row n starts at n - 1 seconds and lasts
// half a second, so rows[3] is "row 4" at 3000 to 3500, spoken by Ann. The tests select rows by
// id, call a command on the model and read what the recording port collected. Changes to rows need
// settle() before the model's list is read.
class CopyTest : public EditorTest {
protected:
    void SetUp() override {
        QList<RowSpec> specs;
        for (int i = 0; i < 10; ++i)
            specs.append({double(i + 1), i * 1000, i * 1000 + 500, QString("row %1").arg(i + 1)});
        rows = addRows(specs);
        writeRow(rows[3].id, [](RSubtitle& r) { r.speaker = "Ann"; });
        open();
    }
    QList<RSubtitle> rows;
};

// The blocks continue the task's numbering and count on through gaps.
TEST_F(CopyTest, SrtCopyNumbersBlocksByTheirPlaceInTheTask) {
    vm->setStSelection({rows[3].id, rows[6].id});
    vm->copySelectedRowsAsSrt();
    ASSERT_EQ(port.clipboard.size(), 1);
    EXPECT_EQ(port.clipboard[0], "4\n00:00:03,000 --> 00:00:03,500\nAnn: row 4\n\n"
                                 "5\n00:00:06,000 --> 00:00:06,500\nrow 7");
    // The open model follows the setting at the next copy, so "Ann: " goes without a reopen.
    SettingsStore::write(SettingsKey::subtitle_hide_speaker, true);
    vm->copySelectedRowsAsSrt();
    EXPECT_TRUE(port.clipboard[1].contains("\nrow 4\n"));
}

// An erased row before the copy is not counted, so the numbers are the ones a
// paste of the same text finds its rows by.
TEST_F(CopyTest, CopyAndPasteShareOneNumbering) {
    // With row 2 erased, rows 1, 3 and 4 take the numbers 1 to 3, and rows[4] becomes block 4.
    writeRow(rows[1].id, [](RSubtitle& r) { r.erased = true; });
    settle();
    vm->setStSelection({rows[1].id, rows[4].id});
    vm->copySelectedRowsAsSrt();
    ASSERT_TRUE(port.clipboard.last().startsWith("4\n"));
    EXPECT_EQ(vm->rowForSrtNumber(4)->id, rows[4].id);
    // Nine rows still count, so the number 10 finds no row.
    EXPECT_FALSE(vm->rowForSrtNumber(10));
    // An empty selection copies the whole task here, while the copy with times then copies
    // nothing.
    vm->setStSelection({});
    vm->copySelectedRowsAsSrt();
    EXPECT_TRUE(port.clipboard.last().startsWith("1\n"));
    EXPECT_TRUE(port.clipboard.last().endsWith("\n9\n00:00:09,000 --> 00:00:09,500\nrow 10"));
}

TEST_F(CopyTest, BilingualAndTranslationOnlyBlocks) {
    writeRow(rows[0].id, [](RSubtitle& r) { r.text1 = "Zeile 1"; });
    updateTask([](RTask& t) { t.showText1 = true; });
    // Builds a new model from the stored task, so it starts with the changed showText1.
    reopen();
    vm->setStSelection({rows[0].id});
    vm->copySelectedRowsAsSrt();
    EXPECT_EQ(port.clipboard.last(), "1\n00:00:00,000 --> 00:00:00,500\nrow 1\nZeile 1");
    updateTask([](RTask& t) { t.showText = false; });
    reopen();
    vm->setStSelection({rows[0].id});
    vm->copySelectedRowsAsSrt();
    EXPECT_TRUE(port.clipboard.last().endsWith("\nZeile 1"));
}

TEST_F(CopyTest, CopyWithTimesNeedsASelection) {
    vm->copySelectedRowsWithTimes();
    EXPECT_TRUE(port.clipboard.isEmpty());
    writeRow(rows[3].id, [](RSubtitle& r) { r.text1 = "Hallo"; });
    updateTask([](RTask& t) { t.showText1 = true; });
    reopen();
    vm->setStSelection({rows[3].id});
    vm->copySelectedRowsWithTimes();
    EXPECT_EQ(port.clipboard.last(),
              "Ann 00:00:03,000 - 00:00:03,500: row 4\n\nAnn 00:00:03,000 - 00:00:03,500: Hallo");
}

TEST_F(CopyTest, DuplicateAddsACopyRightAfterTheRow) {
    vm->duplicateFirstSelectedRow();
    settle();
    EXPECT_EQ(vm->subtitles().size(), 10) << "nothing selected";
    vm->setStSelection({rows[3].id});
    vm->duplicateFirstSelectedRow();
    settle();
    ASSERT_EQ(vm->subtitles().size(), 11);
    // Index 4 is the place after rows[3]; the old rows[4] moves on to index 5.
    const RSubtitle copy = vm->subtitles()[4];
    EXPECT_NE(copy.id, rows[3].id);
    EXPECT_TRUE(copy.dupli);
    EXPECT_EQ(copy.t0, rows[3].t0);
    EXPECT_EQ(copy.text, "row 4");
    EXPECT_EQ(vm->subtitles()[5].id, rows[4].id);
}
