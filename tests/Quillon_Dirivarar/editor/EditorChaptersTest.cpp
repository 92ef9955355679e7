// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorFixture.h"

#include "data/ChapterDBHelper.h"

namespace {
using Span = std::pair<qint64, std::optional<qint64>>;
// Reads the chapters from the store on each call. Their times are whole seconds, while subtitle
// rows use milliseconds, and an end without a value means that the chapter is open.
QList<Span> spans() {
    QList<Span> out;
    for (const RChapter& c : ChapterDBHelper::chapters("project-1"))
        out.append({c.startTime, c.endTime});
    return out;
}
} // namespace

class ChaptersTest : public EditorTest {
protected:
    // The rows are chosen for their starts: 12345 and 30500 ms fall between whole seconds and are
    // rounded up to 13 and 31, while 60000 ms is exactly 60.
    void SetUp() override {
        rows = addRows({{1, 0, 12000, "intro"},
                        {2, 12345, 30000, "second"},
                        {3, 30500, 60000, "third"},
                        {4, 60000, 70000, "fourth"}});
        open();
    }
    // Takes an index into rows, counted from 0, not a row id: insertAt(1) selects the row with id
    // 2.
    void insertAt(int row) {
        vm->setStSelection({rows[row].id});
        vm->addChapterAtSelection();
        settle();
    }
    QList<RSubtitle> rows;
};

TEST_F(ChaptersTest, TheFirstInsertionMakesTwoChaptersTitledByTheirRows) {
    insertAt(0);
    EXPECT_TRUE(spans().isEmpty()) << "the first row starts the project";
    insertAt(1);
    EXPECT_EQ(spans(), (QList<Span>{{0, 13}, {13, std::nullopt}}));
    const auto chapters = ChapterDBHelper::chapters("project-1");
    EXPECT_EQ(chapters[0].title, "intro");
    EXPECT_EQ(chapters[1].title, "second");
    EXPECT_EQ(stored(rows[0].id).chapter.key(), std::optional<qint64>(chapters[0].id));
    // The third row lies inside the second chapter but carries no link, as it does not start one.
    EXPECT_EQ(stored(rows[2].id).chapter.key(), std::nullopt);
}

// Chapters are half-open: a row that starts where a chapter starts or ends
// lies in exactly one chapter, and no chapter of zero length is made.
TEST_F(ChaptersTest, ChaptersAreHalfOpenAndNeverEmpty) {
    insertAt(3); // 0-60, 60-open
    EXPECT_EQ(spans(), (QList<Span>{{0, 60}, {60, std::nullopt}}));
    insertAt(3);
    EXPECT_EQ(spans(), (QList<Span>{{0, 60}, {60, std::nullopt}})) << "a chapter already starts there";
    insertAt(2); // 30.5 s: rounded up to 31
    EXPECT_EQ(spans(), (QList<Span>{{0, 31}, {31, 60}, {60, std::nullopt}}));
    EXPECT_EQ(ChapterDBHelper::chapters("project-1")[1].title, "third");
}

TEST_F(ChaptersTest, ReplacingTheChaptersIsOneTransaction) {
    insertAt(1);
    int notices = 0;
    QObject::connect(ObjectStoreNotifier::instance(), &ObjectStoreNotifier::recordsChanged, vm.get(),
                     [&](const RecordChange& change) { notices += change.recordClass == "RChapter"; });
    insertAt(2);
    EXPECT_EQ(notices, 1);
    // The first insertion stores two chapters and the second replaces them with three, which makes
    // five records. spans() would show only the last three.
    const qint64 kept = ObjectStore::count<RChapter>();
    EXPECT_EQ(kept, 5) << "the old chapters stay, marked deleted";
}

TEST_F(ChaptersTest, RemovingAChapterHandsItsTimeToTheOneBefore) {
    insertAt(1);
    insertAt(2); // 0-13, 13-31, 31-open
    auto chapters = ChapterDBHelper::chapters("project-1");
    vm->deleteChapter(chapters[0]);
    EXPECT_EQ(spans().size(), 3) << "the first chapter cannot be removed";
    vm->deleteChapter(chapters[1]);
    EXPECT_EQ(spans(), (QList<Span>{{0, 31}, {31, std::nullopt}}));
    // The list is read again because the removal before it changed the chapters. Taking away the
    // second of two would leave just one, so that one goes as well.
    vm->deleteChapter(ChapterDBHelper::chapters("project-1")[1]);
    EXPECT_TRUE(spans().isEmpty()) << "one chapter alone is no division";
}

// The row starts at 30.5 s but its chapter at 31. The second toggle must still find that chapter
// from the row, and removing it leaves no chapters.
TEST_F(ChaptersTest, ToggleRemovesTheChapterOfTheRowOrInsertsOne) {
    vm->setStSelection({rows[2].id});
    vm->toggleChapterAtSelection();
    settle();
    EXPECT_EQ(spans().size(), 2);
    EXPECT_EQ(vm->inspectorView, InspectorViewObject::chapters);
    vm->toggleChapterAtSelection();
    settle();
    EXPECT_TRUE(spans().isEmpty());
}

// The player is sent to the chapter's start, 31 s, while the selection goes to the row that began
// it at 30.5 s. The two are matched even though the times differ.
TEST_F(ChaptersTest, JumpingToAChapterSelectsItsRowAndSeeks) {
    vm->attachPlayer(&player);
    insertAt(2);
    const auto chapters = ChapterDBHelper::chapters("project-1");
    vm->jumpToChapter(chapters[1]);
    EXPECT_EQ(vm->stSelection(), QSet<qint64>{rows[2].id});
    EXPECT_DOUBLE_EQ(player.seeks.last(), 31.0);
    vm->jumpToChapter(chapters[0]);
    EXPECT_EQ(vm->stSelection(), QSet<qint64>{rows[0].id});
}
