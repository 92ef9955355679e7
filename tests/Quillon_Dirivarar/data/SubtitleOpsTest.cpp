// SPDX-License-Identifier: GPL-3.0-or-later
#include "DBServiceFixture.h"

#include "data/SubTitleDBHelper.h"
#include "velkkit/DomainError.h"

#include <QLocale>

#include <clocale>

namespace {

// Exercises the operations on subtitle rows: finding a key between two neighbours, copying and
// splitting rows, reading them in order, parsing typed text, and undoing edits. Rows of a task are
// sorted by a fractional number, so a new row gets a value just above its anchor and below the row
// after it, and the other rows keep theirs. Tests add rows through the fixture, call a helper and
// then read the task back to compare order or content. The undo test also relies on a cursor that
// lives both in the row object and in the store.
QList<double> oidsOf(const QList<RSubtitle>& rows) {
    QList<double> out;
    for (const auto& r : rows)
        out.append(r.oid);
    return out;
}

// Ids identify rows where the sort keys can't: two rows of one task may carry the same key.
QList<qint64> idsOf(const QList<RSubtitle>& rows) {
    QList<qint64> out;
    for (const auto& r : rows)
        out.append(r.id);
    return out;
}

// The task is never stored. Reading subtitles needs just its id, so an object with that one field
// set is enough.
RTask taskNamed(const char* id) {
    RTask t;
    t.taskId = QString::fromLatin1(id);
    return t;
}

} // namespace

// The unit is one decimal digit finer than the base, and the extra count adds further digits. For
// 5.25 with 3 extra that is 2 + 1 + 3 = 6 digits, so 0.000001.
TEST(SubtitleStepUnit, DecimalStepRuleInAnyLocale) {
    struct Case {
        double base;
        int extra;
        double unit;
    };
    // The sum 0.1 + 0.2 is really 0.30000000000000004 as a double. It has to count as one fraction
    // digit, giving 0.01, so the digits can't be taken from the full binary value.
    const Case cases[] = {
        {5, 0, 0.1}, {5.5, 0, 0.01}, {5.25, 0, 0.001}, {5.25, 3, 0.000001}, {0.1 + 0.2, 0, 0.01}, {7.1, 0, 0.01},
    };
    const QLocale saved;
    // The text is copied because a later setlocale call may overwrite the buffer the pointer
    // refers to.
    const std::string savedNumeric = std::setlocale(LC_NUMERIC, nullptr);
    // German writes the decimal sign as a comma. Code that counted the digits after a point in
    // locale-dependent text would give a different unit here.
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        std::setlocale(LC_NUMERIC, locale); // may be missing; the Qt default locale is set either way
        for (const auto& c : cases)
            EXPECT_DOUBLE_EQ(SubTitleDBHelper::stepUnit(c.base, c.extra), c.unit) << c.base << " in " << locale;
    }
    // Both locales are process-wide, so leaving them changed would affect tests that run later.
    std::setlocale(LC_NUMERIC, savedNumeric.c_str());
    QLocale::setDefault(saved);
}

TEST_F(DBServiceTest, InsertBesideARowStaysBeforeTheNextRow) {
    struct Case {
        const char* what;
        QList<double> existing; // the first is the anchor
        // The step multiplies the unit: anchor 7 has the unit 0.1, so step 2 gives 7.2.
        double step;
        double expected;
    };
    // In the last two cases a tenth is too coarse. From 1 it would give 1.1, beyond the next row
    // at 1.05, and from 3 it would land exactly on 3.1. The finer unit 0.01 gives 1.01 and 3.01,
    // which stay strictly between.
    const Case cases[] = {
        {"integer anchor", {7}, 1, 7.1},
        {"one fraction digit", {7.1}, 1, 7.11},
        {"two fraction digits", {7.25}, 1, 7.251},
        {"second step", {7}, 2, 7.2},
        {"next row closer than the unit", {1, 1.05}, 1, 1.01},
        {"next row right at the unit", {3, 3.1}, 1, 3.01},
    };
    for (const auto& c : cases) {
        // The case's label doubles as its task id, which keeps rows of earlier cases out of the
        // neighbour search and the listing.
        const QString task = QString::fromLatin1(c.what);
        RSubtitle anchor = add(row(task, c.existing.front()));
        for (qsizetype i = 1; i < c.existing.size(); ++i)
            add(row(task, c.existing[i]));
        const RSubtitle made = SubTitleDBHelper::insertSubtitle(anchor, false, false, false, nullptr, c.step);
        EXPECT_DOUBLE_EQ(made.oid, c.expected) << c.what;
        const auto listed = idsOf(SubTitleDBHelper::subtitles(taskNamed(c.what)));
        EXPECT_EQ(listed.indexOf(made.id), listed.indexOf(anchor.id) + 1) << c.what;
    }
}

// Tenths alone don't suffice here: 3 + 10 × 0.1 already lands on the next row at 4, and steps 11
// and 12 would go past it. The twelve rows must still keep the order of their steps.
TEST_F(DBServiceTest, PastedSegmentsStayInOrderBetweenAnchorAndNextRow) {
    const RSubtitle anchor = add(row(QStringLiteral("t"), 3));
    const RSubtitle next = add(row(QStringLiteral("t"), 4));
    QList<qint64> made;
    ObjectStore::write([&](WriteTxn& txn) {
        // The anchor stays the same for the whole paste and k carries the position. Handing over
        // the open transaction puts the twelve inserts into one write.
        for (int k = 1; k <= 12; ++k)
            made.append(SubTitleDBHelper::insertSubtitle(anchor, false, false, false, &txn, k).id);
    });
    QList<qint64> expected{anchor.id};
    expected += made;
    expected.append(next.id);
    EXPECT_EQ(idsOf(SubTitleDBHelper::subtitles(taskNamed("t"))), expected);
    // Rows added in one transaction get consecutive ids.
    for (qsizetype i = 1; i < made.size(); ++i)
        EXPECT_EQ(made[i], made[i - 1] + 1);
}

TEST_F(DBServiceTest, AnchorWithoutPrecisionLeftStillGetsALaterKey) {
    // Near 0.12 neighbouring doubles lie about 1.4e-17 apart, so one more digit after these
    // sixteen is at the limit of what the key can hold. The new key must still be strictly
    // greater, or the order of the two rows would no longer be given by it.
    const RSubtitle anchor = add(row(QStringLiteral("t"), 0.1234567890123456));
    const RSubtitle made = SubTitleDBHelper::insertSubtitle(anchor, true, false, true);
    EXPECT_GT(made.oid, anchor.oid);
    EXPECT_EQ(idsOf(SubTitleDBHelper::subtitles(taskNamed("t"))), (QList<qint64>{anchor.id, made.id}));
}

TEST_F(DBServiceTest, InsertedRowCopiesTheAnchor) {
    RSubtitle anchor = row(QStringLiteral("t"), 2, 1500, 2500);
    anchor.text = QStringLiteral("hello");
    anchor.text1 = QStringLiteral("hallo");
    anchor.speaker = QStringLiteral("Ann");
    anchor.marked = 3;
    anchor.sid = 9;
    anchor.memo = QStringLiteral("not copied");
    anchor = add(anchor);
    const RSubtitle copy = SubTitleDBHelper::insertSubtitle(anchor, true, false, true);
    EXPECT_EQ(copy.text, QStringLiteral("hello"));
    EXPECT_EQ(copy.text1, QStringLiteral("hallo"));
    EXPECT_EQ(copy.speaker, QStringLiteral("Ann"));
    EXPECT_EQ(copy.marked, 3);
    EXPECT_EQ(copy.sid, 9);
    // The memo belongs to the anchor alone, while the texts, speaker, mark and sid go along to the
    // new row.
    EXPECT_TRUE(copy.memo.isEmpty());
    EXPECT_TRUE(copy.dupli);
    // The length follows from the times: 2500 - 1500 = 1000.
    EXPECT_EQ(copy.tlen, 1000);
    EXPECT_EQ(copy.tft, QStringLiteral("00:00:01,500 - 00:00:02,500"));
    // With this combination of flags the second text stays empty, although the anchor has one.
    EXPECT_TRUE(SubTitleDBHelper::insertSubtitle(anchor, false, true, false).text1.isEmpty());
}

TEST_F(DBServiceTest, EmptyRowsAndSplitParts) {
    RProject project;
    project.projectId = QStringLiteral("p1");
    project.fileName = QStringLiteral("talk.mp4");
    // With no earlier rows, numbering starts at id 1 and key 0, and the cue gets a default length
    // of one second. The project name is the file name without its extension.
    const RSubtitle first = SubTitleDBHelper::newEmptySubtitle(project, taskNamed("t"));
    EXPECT_EQ(first.id, 1);
    EXPECT_EQ(first.oid, 0);
    EXPECT_EQ(first.tft, QStringLiteral("00:00:00,000 - 00:00:01,000"));
    EXPECT_EQ(first.projectName, QStringLiteral("talk"));
    EXPECT_TRUE(first.added);

    // Write-back of a re-transcribed range: each row after the one before, at the last row's precision.
    RSubtitle last = add(row(QStringLiteral("r"), 5, 61500, 62500));
    add(row(QStringLiteral("r"), 6));
    RSubtitle anchor = last;
    // Each new row becomes the next anchor, while the precision keeps coming from the last
    // original row. Base 5 with 3 extra digits gives the unit 0.0001 each time. Taken from the
    // anchor 5.0001 instead, the unit would shrink with every row.
    for (int i = 0; i < 3; ++i)
        anchor = SubTitleDBHelper::insertEmptySubtitle(anchor, false, true, last.oid, 3);
    const QList<double> listed = oidsOf(SubTitleDBHelper::subtitles(taskNamed("r")));
    const QList<double> expected{5, 5.0001, 5.0002, 5.0003, 6};
    ASSERT_EQ(listed.size(), expected.size());
    for (qsizetype i = 0; i < listed.size(); ++i)
        EXPECT_NEAR(listed[i], expected[i], 1e-12);
    // The empty row starts where its anchor ends, at 62500 ms, and lasts one second.
    const RSubtitle empty = SubTitleDBHelper::insertEmptySubtitle(last, true, false);
    EXPECT_EQ(empty.tft, QStringLiteral("00:01:02,500 - 00:01:03,500"));
    EXPECT_TRUE(empty.text.isEmpty());

    // A row from 0 to 1000 ms split into three lines.
    RSubtitle split = add(row(QStringLiteral("s"), 3, 0, 1000));
    // This row leaves little room: the second part gets 3.1, and the third has to fit between 3.1
    // and 3.15.
    add(row(QStringLiteral("s"), 3.15));
    // Integer division gives 333. The last part is therefore given the end 1000 instead of 3 × 333
    // = 999, so that it takes up the remaining millisecond.
    const qint64 share = split.tlen / 3;
    SubTitleDBHelper::updateSplitPart(split, 0, share, QStringLiteral("one"));
    const RSubtitle two = SubTitleDBHelper::insertSplitPart(split, QStringLiteral("two"), share, 2 * share);
    const RSubtitle three = SubTitleDBHelper::insertSplitPart(two, QStringLiteral("three"), 2 * share, 1000);
    QStringList texts;
    for (const auto& r : SubTitleDBHelper::subtitles(taskNamed("s")))
        texts.append(r.text + QLatin1Char('@') + QString::number(r.t0) + QLatin1Char('-') + QString::number(r.t1));
    // The final entry is the untouched neighbour at 3.15, with no text and its own times, which
    // shows that the parts were placed before it.
    EXPECT_EQ(texts, (QStringList{"one@0-333", "two@333-666", "three@666-1000", "@0-1000"}));
    EXPECT_DOUBLE_EQ(two.oid, 3.1);
    EXPECT_TRUE(three.split);
}

TEST_F(DBServiceTest, ReadsAreLiveRowsInCueOrder) {
    RSubtitle older = row(QStringLiteral("t"), 1);
    // Both rows have key 1, so the creation time breaks the tie, with the newer one first. Ten
    // seconds between them keep the result independent of the clock's resolution.
    older.createTime = QDateTime::currentDateTime().addSecs(-10);
    older = add(older);
    const RSubtitle newer = add(row(QStringLiteral("t"), 1));
    const RSubtitle two = add(row(QStringLiteral("t"), 2));
    // The deleted, erased and silent rows have keys below 1. If one of them slipped through, it
    // would show up at the head of the list.
    RSubtitle gone = row(QStringLiteral("t"), 0.5);
    gone.state = SubtitleState::deleted;
    add(gone);
    RSubtitle erased = row(QStringLiteral("t"), 0.6);
    erased.erased = true;
    add(erased);
    RSubtitle silent = row(QStringLiteral("t"), 0.7);
    silent.state = SubtitleState::liveSilent;
    add(silent);
    add(row(QStringLiteral("other"), 0));
    EXPECT_EQ(idsOf(SubTitleDBHelper::subtitles(taskNamed("t"))), (QList<qint64>{newer.id, older.id, two.id}));
}

TEST_F(DBServiceTest, IdListsAreParsedIntoIntegers) {
    QList<qint64> ids;
    for (int i = 0; i < 14; ++i)
        ids.append(add(row(QStringLiteral("t"), i)).id);
    struct Case {
        const char* text;
        QList<qint64> parsed;
    };
    // Items are split at commas and must be whole integers: a space, a letter or an empty item
    // drops that item and leaves the others. Signs are accepted and duplicates kept. The
    // twenty-digit number doesn't fit into 64 bits, so it is dropped and the 2 after it survives.
    const Case cases[] = {
        {"12,,13,x", {12, 13}},          {"12, 13", {12}}, {"+3,-4,5", {3, -4, 5}}, {"", {}}, {"1) OR 1=1 --", {}},
        {"99999999999999999999,2", {2}}, {"2,2", {2, 2}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SubTitleDBHelper::parseIdList(QString::fromLatin1(c.text)), c.parsed) << c.text;
    // Ids start at 1 and keys at 0, so ids 13, 12 and 3 have the keys 12, 11 and 2. The rows come
    // back in key order, not in the order of the list.
    EXPECT_EQ(oidsOf(SubTitleDBHelper::subtitlesWithIdList(QStringLiteral("13,12,,x,3"))), (QList<double>{2, 11, 12}));
    // A list without a valid id must select nothing, rather than fall back to every row.
    EXPECT_TRUE(SubTitleDBHelper::subtitlesWithIdList(QStringLiteral("1 OR 1=1")).isEmpty());
}

TEST_F(DBServiceTest, TimeRangeTextIsReadOrRefused) {
    struct Case {
        const char* text;
        bool accepted;
        qint64 t0, t1;
    };
    // Equal start and end are accepted, a reversed range is not. There must be exactly two times,
    // and ".5" means half a second, so 1500 ms and not 1005.
    const Case cases[] = {
        {"00:00:01,001 - 00:00:02,500", true, 1001, 2500}, {"00:01:02,001 - 00:01:05,000", true, 62001, 65000},
        {" 00:00:01.5 -\n00:00:03 ", true, 1500, 3000}, // a decimal fraction of a second
        {"00:00:01,000 - 00:00:01,000", true, 1000, 1000}, {"00:00:01,000 - 00:00:02,000 - 00:00:03,000", false, 0, 0},
        {"00:00:05,000 - 00:00:02,000", false, 0, 0},      {"00:00:01,000", false, 0, 0},
        {"00:00:aa,000 - 00:00:02,000", false, 0, 0},
    };
    for (const auto& c : cases) {
        // Every case gets its own row from 100 to 200 ms, so a refused text can be checked against
        // known old values.
        RSubtitle r = add(row(QStringLiteral("t"), 1, 100, 200));
        const QString before = r.tft;
        try {
            SubTitleDBHelper::applyTimeRangeText(r, QString::fromLatin1(c.text));
            EXPECT_TRUE(c.accepted) << c.text;
        } catch (const DomainError& e) {
            EXPECT_FALSE(c.accepted) << c.text;
            EXPECT_EQ(e.code(), 4012) << c.text;
        }
        // The row is read back from the store, because the object passed in wouldn't show whether
        // the change was written.
        const RSubtitle stored = *ObjectStore::object<RSubtitle>(r.id);
        EXPECT_EQ(stored.t0, c.accepted ? c.t0 : 100) << c.text;
        EXPECT_EQ(stored.t1, c.accepted ? c.t1 : 200) << c.text;
        EXPECT_EQ(stored.tlen, stored.t1 - stored.t0) << c.text;
        // An accepted text is stored in the standard form built from the times, not as it was
        // typed. A refused one leaves the old text.
        if (c.accepted)
            EXPECT_EQ(stored.tft, stored.timeRangeText()) << c.text;
        else
            EXPECT_EQ(stored.tft, before) << c.text;
    }
    RSubtitle r = add(row(QStringLiteral("t"), 1));
    try {
        SubTitleDBHelper::applyTimeRangeText(r, QStringLiteral("00:00:03,000 - 00:00:02,000"));
        // Without this, a call that threw nothing would skip the check in the handler and the test
        // would pass.
        ADD_FAILURE();
    } catch (const DomainError& e) {
        EXPECT_EQ(e.domain(), QStringLiteral("MDBHelper"));
    }
}

TEST_F(DBServiceTest, NewEditAfterUndosDropsTheUndoneBranch) {
    RSubtitle r = row(QStringLiteral("t"), 1);
    r.text = QStringLiteral("a");
    r = add(r);
    // An edit is two steps: the text is written, then the change from old to new is recorded. The
    // local object is updated by hand because the write alters just the stored row, while
    // recording moves the object's cursor.
    auto edit = [&](const QString& to) {
        const QString from = r.text;
        ObjectStore::write([&](WriteTxn& t) { t.modify<RSubtitle>(r.id, [&](RSubtitle& s) { s.text = to; }); });
        r.text = to;
        SubTitleDBHelper::recordTextEdit(r, from, to);
    };
    // The cursor points at the last applied entry, so undo takes that one back. At 0 there is
    // nothing left to undo.
    auto undo = [&] {
        if (r.cursor < 1)
            return;
        if (auto entry = SubTitleDBHelper::historyEntry(r, r.cursor))
            SubTitleDBHelper::applyUndo(r, *entry);
    };
    // Redo looks one entry above the cursor. No entry there means no change.
    auto redo = [&] {
        if (auto entry = SubTitleDBHelper::historyEntry(r, r.cursor + 1))
            SubTitleDBHelper::applyRedo(r, *entry);
    };

    edit(QStringLiteral("b"));
    EXPECT_EQ(r.cursor, 1);
    edit(QStringLiteral("c"));
    edit(QStringLiteral("d"));
    undo();
    undo();
    EXPECT_EQ(r.text, QStringLiteral("b"));
    EXPECT_EQ(r.cursor, 1);
    // Two undos left the cursor at 1, so "x" becomes entry 2, and the former entries 2 and 3,
    // which led to "c" and "d", have to go.
    edit(QStringLiteral("x"));
    EXPECT_EQ(r.cursor, 2);
    // The stored cursor must match the one in the object, or undo would continue from the wrong
    // entry after a reload.
    EXPECT_EQ(ObjectStore::object<RSubtitle>(r.id)->cursor, 2);
    redo(); // nothing left above the new edit
    EXPECT_EQ(r.text, QStringLiteral("x"));
    undo();
    EXPECT_EQ(r.text, QStringLiteral("b"));
    undo();
    EXPECT_EQ(r.text, QStringLiteral("a"));
    undo();
    EXPECT_EQ(r.text, QStringLiteral("a"));
    redo();
    redo();
    EXPECT_EQ(r.text, QStringLiteral("x"));
    redo();
    EXPECT_EQ(r.text, QStringLiteral("x")); // "c" and "d" never come back
    // Entries 1 ("a" to "b") and 2 ("b" to "x") remain, so the next one is 3. Leftovers of the
    // dropped branch would push it higher.
    EXPECT_EQ(SubTitleDBHelper::nextHistoryCursor(r.id), 3);
}
