// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorFixture.h"

#include "texts/Texts.h"

// Checks how rows holding several speakers are cut at their dashes, and what comes with a split: a
// backup task, a toast, a delayed selection and undo. Each test stores rows, opens the model,
// passes its visible rows to the split command and settles before it looks at the result. parts()
// reduces the model's rows to text and times so a whole result compares at once, while taskCount()
// shows a backup as one more task in the project.
class DashSplitTest : public EditorTest {
protected:
    struct Part {
        QString text;
        qint64 t0;
        qint64 t1;
        bool operator==(const Part&) const = default;
    };
    QList<Part> parts() const {
        QList<Part> out;
        for (const RSubtitle& r : vm->subtitles())
            out.append({r.text, r.t0, r.t1});
        return out;
    }
    // Counts in the database, not in the model, because a backup is a stored task of the same
    // project.
    qint64 taskCount() const {
        return ObjectStore::count<RTask>(Query().where(QStringLiteral("project"), project.projectId));
    }
};

TEST_F(DashSplitTest, RowsSplitAtSpeakerDashes) {
    struct Case {
        QString text;
        qint64 t0, t1;
        QList<Part> parts;
    };
    // A row's time is shared equally, whatever the length of its parts, and the last part keeps
    // the old end. From 1000 to 2001 two parts get 1001 / 2 = 500 each, rounded down, so the cut
    // is at 1500 and the second part runs to 2001.
    const Case cases[] = {
        {"- Where? - Here.", 0, 3000, {{"- Where?", 0, 1500}, {"- Here.", 1500, 3000}}},
        {"-A -B -C", 0, 1000, {{"- A", 0, 333}, {"- B", 333, 666}, {"- C", 666, 1000}}},
        {"He said -Hi", 1000, 2001, {{"He said", 1000, 1500}, {"- Hi", 1500, 2001}}},
        {"well-known", 0, 1000, {{"well-known", 0, 1000}}}, // a word's hyphen is no speaker dash
        {"- one turn only", 0, 1000, {{"- one turn only", 0, 1000}}},
    };
    for (const Case& c : cases) {
        // The old model goes before its rows are removed, so it never sees the list emptied under
        // it.
        vm.reset();
        ObjectStore::write([&](WriteTxn& txn) { txn.removeAll<RSubtitle>(); });
        addRows({{1, c.t0, c.t1, c.text, "Ann", "translation"}, {2, 5000, 6000, "after"}});
        open();
        vm->splitRowsAtSpeakerDash(vm->visibleRows());
        settle();
        QList<Part> expected = c.parts;
        expected.append({"after", 5000, 6000});
        EXPECT_EQ(parts(), expected) << c.text.toStdString();
        const QList<RSubtitle> shown = vm->subtitles();
        // Skips the first part, which is the original row, and the closing "after" row. An unsplit
        // case has two rows, so the loop does not run.
        for (qsizetype i = 1; i + 1 < shown.size(); ++i) {
            EXPECT_EQ(shown[i].speaker, "Ann");
            EXPECT_TRUE(shown[i].text1.isEmpty()) << "new rows have no translation";
            EXPECT_TRUE(shown[i].added && shown[i].split);
            EXPECT_LT(shown[i - 1].oid, shown[i].oid);
            EXPECT_LT(shown[i].oid, shown.last().oid);
        }
        EXPECT_EQ(shown.first().text1, "translation");
    }
}

TEST_F(DashSplitTest, TheSplitRowsAreSelectedAndCounted) {
    const auto rows = addRows({{1, 0, 2000, "- a - b"}, {2, 2000, 4000, "plain"}, {3, 4000, 6000, "x -y"}});
    open();
    clock.advance(1000);
    EXPECT_EQ(taskCount(), 1);
    vm->splitRowsAtSpeakerDash(vm->visibleRows());
    settle();
    EXPECT_EQ(taskCount(), 2) << "a backup before the first split";
    // The toast counts the rows that were split, two of three; the selection below counts the four
    // parts they became.
    EXPECT_EQ(vm->showToastString, QStringLiteral("🎉 ") + Texts::textChangedRows() + " 2");
    EXPECT_TRUE(vm->stSelection().isEmpty()) << "the selection waits for the table";
    clock.advance(300);
    settle();
    EXPECT_EQ(vm->stSelection().size(), 4);
    EXPECT_FALSE(vm->stSelection().contains(rows[1].id));
    EXPECT_TRUE(port.events.contains("Speaker Dash Split"));
}

TEST_F(DashSplitTest, NoCandidateMakesNoBackup) {
    // A single dash at the start opens one turn, so there is nothing to cut.
    addRows({{1, 0, 2000, "well-known"}, {2, 2000, 4000, "-lone"}});
    open();
    vm->splitRowsAtSpeakerDash(vm->visibleRows());
    settle();
    EXPECT_EQ(taskCount(), 1);
    EXPECT_EQ(vm->showToastString, Texts::textNoLinesContainingMultipleSpeakerIdentifiersE());
}

TEST_F(DashSplitTest, UndoAfterASplitBringsBackTheWholeRow) {
    const auto rows = addRows({{1, 0, 2000, "x"}});
    open();
    vm->editRowText(rows[0].id, "- a - b");
    settle();
    vm->splitRowsAtSpeakerDash(vm->visibleRows());
    settle();
    ASSERT_EQ(vm->subtitles().size(), 2);
    vm->undo();
    settle();
    // Undo takes back the split alone; the text edit made before it stays.
    EXPECT_EQ(stored(rows[0].id).text, "- a - b");
    EXPECT_EQ(vm->subtitles().size(), 1);
}
