// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorFixture.h"

// Checks the speaker names of rows and the separate list of names stored on the task as one text
// joined by semicolons. Names are written by selection, by rename or by clearing, and a search
// limits which rows the first two touch. The helpers read the object store rather than the view
// model, so they show what was really written. The last test covers the placeholder rows that a
// stream project shows after its own.
class SpeakersTest : public EditorTest {
protected:
    void SetUp() override {
        // Two rows have no speaker and one name has spaces around it, so the tests can tell exact
        // matching of names from trimmed matching.
        rows = addRows({{1, 0, 1000, "one", "Ann"},
                        {2, 1000, 2000, "two"},
                        {3, 2000, 3000, "three", " Bob "},
                        {4, 3000, 4000, "four"}});
        open();
        clock.advance(1000);
    }
    QStringList speakers() const {
        QStringList out;
        for (const RSubtitle& r : rows)
            out << stored(r.id).speaker;
        return out;
    }
    // Sorted so that comparisons don't depend on the stored order. A task without a list gives no
    // names, since empty parts are skipped.
    QStringList storedSpeakerList() const {
        QStringList names = ObjectStore::object<RTask>(task.taskId)
                                ->pyannoteSpeakers.value_or(QString())
                                .split(';', Qt::SkipEmptyParts);
        names.sort();
        return names;
    }
    QList<RSubtitle> rows;
};

TEST_F(SpeakersTest, ByNameAndByIndex) {
    vm->setStSelection({rows[1].id, rows[3].id});
    vm->setSpeakerOfSelectedRows(QStringLiteral("Cleo"));
    EXPECT_EQ(speakers(), QStringList({"Ann", "Cleo", " Bob ", "Cleo"}));

    vm->projectSpeakers = {"Ann", "Dan", "Eve", "Fay"};
    // The cast picks the overload that takes an index into projectSpeakers. It counts from zero,
    // so 1 is Dan.
    vm->setSpeakerOfSelectedRows(qsizetype(1));
    EXPECT_EQ(speakers(), QStringList({"Ann", "Dan", " Bob ", "Dan"}));
    vm->setSpeakerOfSelectedRows(qsizetype(5));
    EXPECT_EQ(speakers(), QStringList({"Ann", "Dan", " Bob ", "Dan"})) << "an index past the list writes nothing";

    vm->setSpeakerOfSelectedRows(QString());
    EXPECT_EQ(speakers(), QStringList({"Ann", "", " Bob ", ""})) << "an empty name clears";

    vm->setStSelection({});
    vm->setSpeakerOfSelectedRows(QStringLiteral("Zed"));
    EXPECT_EQ(speakers(), QStringList({"Ann", "", " Bob ", ""})) << "no selection, no write";
}

TEST_F(SpeakersTest, ASelectedRowTheSearchHidesIsLeftAlone) {
    vm->setStSelection({rows[0].id, rows[1].id});
    vm->stKeyword = QStringLiteral("two");
    vm->searchSubtitles();
    // Selected again after the search, so that the hidden rows[0] is in the selection when the
    // name is written.
    vm->setStSelection({rows[0].id, rows[1].id});
    vm->setSpeakerOfSelectedRows(QStringLiteral("Cleo"));
    EXPECT_EQ(speakers(), QStringList({"Ann", "Cleo", " Bob ", ""}));
}

TEST_F(SpeakersTest, RenameAndTheSpeakerList) {
    // A dash as the old name stands for rows without a speaker. The match is exact, so " Bob "
    // keeps its spaces in the row, though it gives the same list entry as the new name.
    vm->renameSpeaker(QStringLiteral("-"), QStringLiteral("Bob"));
    settle();
    EXPECT_EQ(speakers(), QStringList({"Ann", "Bob", " Bob ", "Bob"}));
    EXPECT_EQ(storedSpeakerList(), QStringList({"Ann", "Bob"})) << "names enter the list trimmed, once";
    // One event for the whole rename, not one for each row changed.
    EXPECT_EQ(port.events.count("Speaker Replace"), 1);

    vm->stKeyword = QStringLiteral("@Bob");
    vm->searchSubtitles();
    // Renaming to nothing clears the two exact matches. The search would then lose them, so the
    // dash is added to the keyword; " Bob " still matches @Bob, which makes three rows.
    vm->renameSpeaker(QStringLiteral("Bob"), QString());
    settle();
    EXPECT_EQ(speakers(), QStringList({"Ann", "", " Bob ", ""}));
    EXPECT_EQ(vm->stKeyword, "@Bob|-");
    EXPECT_EQ(vm->subtitles().size(), 3) << "the filter shows the old and the new name";
}

// Only the shown rows are renamed, but the list keeps the speakers of the
// rows the search hides.
TEST_F(SpeakersTest, RenameUnderASearchKeepsTheHiddenSpeakersInTheList) {
    vm->stKeyword = QStringLiteral("one");
    vm->searchSubtitles();
    vm->renameSpeaker(QStringLiteral("Ann"), QStringLiteral("Anna"));
    settle();
    EXPECT_EQ(speakers(), QStringList({"Anna", "", " Bob ", ""}));
    // Ann goes because no row has that name any more, while Bob comes from the hidden third row.
    EXPECT_EQ(storedSpeakerList(), QStringList({"Anna", "Bob"}));
}

TEST_F(SpeakersTest, ClearingLeavesTheStoredList) {
    updateTask([](RTask& t) { t.pyannoteSpeakers = "Ann;Bob"; });
    ObjectStore::write([&](WriteTxn& txn) { vm->clearAllSpeakers(txn); });
    EXPECT_EQ(speakers(), QStringList({"", "", "", ""}));
    EXPECT_EQ(storedSpeakerList(), QStringList({"Ann", "Bob"}));

    ObjectStore::write([&](WriteTxn& txn) { vm->setPyannoteSpeakers(txn, {"Zed", "Amy"}); });
    // Read directly, because the helper's sorting would hide that the names are stored in the
    // order given.
    EXPECT_EQ(ObjectStore::object<RTask>(task.taskId)->pyannoteSpeakers.value_or(QString()), "Zed;Amy");
}

TEST_F(SpeakersTest, PlaceholderRowsFollowALiveTableOnly) {
    MDBHelper::initVirtualSubtitles();
    const auto placeholders = ObjectStore::objects<RSubtitle>(
        Query().where("taskId", MDBHelper::virtualTaskId).orderBy(QStringLiteral("oid")));
    ASSERT_EQ(placeholders.size(), MDBHelper::virtualSubtitleCount);
    // Cleared on purpose, so that the check after reopening proves the editor sets the flag again.
    writeRow(placeholders.first().id, [](RSubtitle& r) { r.chunkFirst = false; });

    EXPECT_EQ(ids(vm->displayRows()), ids(vm->sortedRows())) << "a file project shows no placeholders";

    updateProject([](RProject& p) { p.fileKind = ProjectFileKind::stream; });
    reopen();
    const QList<RSubtitle> shown = vm->displayRows();
    ASSERT_EQ(shown.size(), rows.size() + MDBHelper::virtualSubtitleCount);
    // The placeholders follow the four real rows, so the first one is at index 4; sortedRows
    // leaves them out.
    EXPECT_EQ(shown.at(rows.size()).id, placeholders.first().id);
    EXPECT_TRUE(stored(placeholders.first().id).chunkFirst) << "the first placeholder draws the mark row";
    EXPECT_EQ(vm->sortedRows().size(), rows.size());
}
