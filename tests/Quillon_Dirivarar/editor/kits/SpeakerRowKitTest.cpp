// SPDX-License-Identifier: GPL-3.0-or-later
#include "KitsFixture.h"

#include "editor/kits/SpeakerRowKit.h"

#include "texts/Texts.h"
#include "velkkit/DomainError.h"

using SpeakerRowKit::SpeakerSegment;
using Segments = QList<SpeakerSegment>;

// Pins how speaker names in square brackets are cut out of subtitle text and turned into separate
// timed rows. The splitter is checked alone on plain strings. The fixture tests store rows with
// addRows, run parseSubtitleSpeakers or eraseMusicRows on them, and then read the object store
// back, because the outcome lies in the stored rows and in the task's speaker fields.
TEST(SpeakerTags, SegmentsInTextOrder) {
    struct Case {
        QString text;
        Segments segments;
    };
    // Text ahead of the first tag gets an empty name, and a tag with nothing after it yields no
    // segment, so "[Anna][Ben]" gives an empty list. Blank text without tags still gives one empty
    // segment. Spaces inside a tag stay in the name.
    const Case cases[] = {
        {"no tags here ", {{"", "no tags here"}}},
        {"  ", {{"", ""}}},
        {"[Anna] Hello there. [Ben] Hi.", {{"Anna", "Hello there."}, {"Ben", "Hi."}}},
        {"intro [ Ann ] hi", {{"", "intro"}, {" Ann ", "hi"}}},
        {"[Anna]   [Ben] only Ben", {{"Ben", "only Ben"}}},
        {"[Anna][Ben]", {}},
        {"[Anna] a co-operative - answer", {{"Anna", "a co-operative - answer"}}},
        {"[] not a tag", {{"", "[] not a tag"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpeakerRowKit::splitBySpeakerTags(c.text), c.segments) << c.text.toStdString();
}

TEST_F(KitsTest, SpeakerSplitSpreadsSegmentsByTheirCharacters) {
    const auto rows = addRows({{0, 1500, "[Anna] Hello there."}, {1500, 3000, "[Ben] Hi. [Anna] Bye"}});
    const auto split = SpeakerRowKit::parseSubtitleSpeakers(rows, m_task);
    EXPECT_EQ(split.speakers, QStringList({"Anna", "Ben"}));
    const auto live = liveRows();
    EXPECT_EQ(textsOf(live), QStringList({"Hello there.", "Hi.", "Bye"}));
    // The rows' spans are pooled: 12, 3 and 3 characters share 3000 ms, so the first segment gets
    // 12/18 of it, 2000 ms, and the others 500 ms each.
    EXPECT_EQ(timesOf(live), (QList<QPair<qint64, qint64>>{{0, 2000}, {2000, 2500}, {2500, 3000}}));
    // The first segment reuses the first row and its id. The second source row stays in the store,
    // marked deleted, so it can still be read by id.
    EXPECT_EQ(live[0].id, rows[0].id);
    EXPECT_EQ(live[1].speaker, QStringLiteral("Ben"));
    EXPECT_EQ(ObjectStore::object<RSubtitle>(rows[1].id)->state, SubtitleState::deleted);
    const RTask task = *ObjectStore::object<RTask>(m_task.taskId);
    EXPECT_EQ(task.pyannoteSpeakers, QStringLiteral("Anna;Ben"));
    EXPECT_TRUE(task.showSpeaker);
}

TEST_F(KitsTest, SpeakerSplitLeavesEverySegmentALength) {
    struct Case {
        const char* what;
        QList<RowSpec> rows;
        QList<QPair<qint64, qint64>> times;
    };
    // A segment gets at least 500 ms when the span allows it, which is why the long first segment
    // stops at 2000. With 1000 ms for three, the shares fall to 333 and the last one ends exactly
    // on the span's end.
    const Case cases[] = {
        {"short span, three segments", {{0, 1000, "[A] a [B] b [C] c"}}, {{0, 333}, {333, 666}, {666, 1000}}},
        {"a long first segment leaves the floor to the others",
         {{0, 3000, "[A] aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa [B] b [C] c"}},
         {{0, 2000}, {2000, 2500}, {2500, 3000}}},
        {"no tags merge into the first row", {{0, 1000, "one"}, {1000, 2000, "two"}}, {{0, 2000}}},
        {"rows at the end of a long task",
         {{10799000, 10800000, "[A] x [B] y"}},
         {{10799000, 10799500}, {10799500, 10800000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one store, so rows left by an earlier case would show up in liveRows().
        ObjectStore::write([](WriteTxn& t) { t.removeAll<RSubtitle>(); });
        SpeakerRowKit::parseSubtitleSpeakers(addRows(c.rows), m_task);
        EXPECT_EQ(timesOf(liveRows()), c.times);
    }
}

TEST_F(KitsTest, SpeakerSplitRefusesASpanShorterThanItsSegments) {
    // One millisecond can't give two segments a length each. The throw must leave the row and the
    // task as they were.
    const auto rows = addRows({{100, 101, "[A] a [B] b"}});
    EXPECT_THROW(SpeakerRowKit::parseSubtitleSpeakers(rows, m_task), DomainError);
    EXPECT_EQ(textsOf(liveRows()), QStringList({"[A] a [B] b"}));
    EXPECT_FALSE(ObjectStore::object<RTask>(m_task.taskId)->showSpeaker);
}

TEST_F(KitsTest, OnlyTagsChangeNoRowButTheTaskSpeakers) {
    const auto rows = addRows({{0, 1000, "[A]"}, {1000, 2000, "[B]"}});
    const auto split = SpeakerRowKit::parseSubtitleSpeakers(rows, m_task);
    // With no segment to place, both rows survive, yet the task still switches to showing
    // speakers.
    EXPECT_EQ(split.rows.size(), 2);
    EXPECT_EQ(textsOf(liveRows()), QStringList({"[A]", "[B]"}));
    const RTask task = *ObjectStore::object<RTask>(m_task.taskId);
    EXPECT_EQ(task.pyannoteSpeakers, QString());
    EXPECT_TRUE(task.showSpeaker);
}

TEST_F(KitsTest, SymbolOnlyRowsAreErased) {
    struct Case {
        QString text;
        bool erased;
    };
    // Each line of a row must be a sound note for the row to be erased. One line of real words
    // keeps it, as does a line mixing bracket kinds, and blank rows are left alone.
    const Case cases[] = {
        {"[music]\n(applause) (laughs)\n♫ la la ♫", true},
        {"♫♫", true},
        {"[music] hello", false},
        {"[music] (applause)", false},
        {"", false},
        {" \n ", false},
        {"(laughs)\nreal words", false},
    };
    QList<RowSpec> specs;
    for (const Case& c : cases)
        specs.append({0, 1000, c.text});
    const auto rows = addRows(specs);
    EXPECT_EQ(SpeakerRowKit::eraseMusicRows(rows), 2);
    for (qsizetype i = 0; i < rows.size(); ++i)
        EXPECT_EQ(ObjectStore::object<RSubtitle>(rows[i].id)->erased, cases[i].erased) << cases[i].text.toStdString();
    EXPECT_EQ(SpeakerRowKit::eraseToast(2), QStringLiteral("✅ ") + Texts::textErasedSubtitleRows() + " -> 2 ");
    // mid(2) leaves out the two rows that matched, so the count is zero and the toast changes its
    // emoji.
    EXPECT_EQ(SpeakerRowKit::eraseMusicRows(rows.mid(2)), 0);
    EXPECT_EQ(SpeakerRowKit::eraseToast(0), QStringLiteral("😂 ") + Texts::textErasedSubtitleRows() + " -> 0 ");
}
