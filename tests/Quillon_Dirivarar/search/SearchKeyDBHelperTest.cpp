// SPDX-License-Identifier: GPL-3.0-or-later
// The search history over a temporary database: a keyword searched again is
// refreshed in place, keys differ by every character, clearing only marks
// them deleted, and the history lists the rest most recently used first.
#include "Quillon_Dirivarar/search/SearchFixture.h"

#include "data/RSearchKey.h"
#include "search/SearchKeyDBHelper.h"
#include "search/SearchKeyHistory.h"

#include <QThread>

namespace {

// Saves and clears search keys through SearchKeyDBHelper and reads the records back from the
// temporary database that the base fixture sets up anew for each test. One reader returns every
// stored key, the other only what the history query selects, in its order; the difference between
// them shows keys that are marked deleted but still stored. Tests that depend on the order of use
// pause between saves so that the times differ.
class SearchKeyDBHelperTest : public SearchDatabaseTest {
protected:
    static QList<RSearchKey> allKeys() { return ObjectStore::objects<RSearchKey>(); }
    static QStringList history() {
        QStringList out;
        for (const RSearchKey& key : ObjectStore::objects<RSearchKey>(SearchKeyDBHelper::historyQuery()))
            out << key.keyword;
        return out;
    }
    // createTime is kept to the millisecond: later saves must be later.
    static void tick() { QThread::msleep(3); }
};

TEST_F(SearchKeyDBHelperTest, SavingAKeywordAgainRefreshesItsKeyInPlace) {
    SearchKeyDBHelper::saveKey(QStringLiteral("cat"));
    // Copied before the later saves, so its id and time can be compared with the record
    // afterwards. On an empty list value(0) gives a default key.
    const RSearchKey first = allKeys().value(0);
    tick();
    SearchKeyDBHelper::saveKey(QStringLiteral("dog"));
    tick();
    SearchKeyDBHelper::saveKey(QStringLiteral("cat"));

    const QList<RSearchKey> keys = allKeys();
    ASSERT_EQ(keys.size(), 2);
    // Looked up by the first save's id, which proves that the same record was updated and not
    // replaced by another.
    const auto cat = ObjectStore::object<RSearchKey>(first.id);
    ASSERT_TRUE(cat);
    EXPECT_EQ(cat->keyword, QStringLiteral("cat"));
    EXPECT_GT(cat->createTime, first.createTime);
    EXPECT_EQ(cat->state, RSearchKeyState::active);
    EXPECT_FALSE(cat->replace);
    EXPECT_EQ(cat->id.size(), 10);
    // "cat" was created first but saved last, so it leads the list.
    EXPECT_EQ(history(), (QStringList{"cat", "dog"}));
}

TEST_F(SearchKeyDBHelperTest, KeysDifferingInCaseOrSpacesAreKeysOfTheirOwn) {
    // Five saves with "cat" twice, so four keys are expected.
    for (const char* keyword : {"Cat", "cat", "cat ", "   ", "cat"})
        SearchKeyDBHelper::saveKey(QString::fromUtf8(keyword));
    QStringList stored;
    for (const RSearchKey& key : allKeys())
        stored << key.keyword;
    // Sorted because the store is read without an order. A space sorts before capitals and
    // capitals before small letters, which gives the sequence below.
    stored.sort();
    // The keyword is stored as typed: nothing trimmed or folded.
    EXPECT_EQ(stored, (QStringList{"   ", "Cat", "cat", "cat "}));
}

TEST_F(SearchKeyDBHelperTest, AnEmptyKeywordIsNotSaved) {
    SearchKeyDBHelper::saveKey(QString());
    EXPECT_TRUE(allKeys().isEmpty());
}

TEST_F(SearchKeyDBHelperTest, ClearingMarksTheKeysDeletedAndALaterSaveMakesANewKey) {
    SearchKeyDBHelper::saveKey(QStringLiteral("cat"));
    SearchKeyDBHelper::saveKey(QStringLiteral("dog"));
    // The id is taken before clearing, while only one "cat" record exists, to tell the old key
    // from the new one later.
    const QString oldId =
        ObjectStore::first<RSearchKey>(Query().where(QStringLiteral("keyword"), QStringLiteral("cat")))->id;
    SearchKeyDBHelper::clearKeys();
    EXPECT_TRUE(history().isEmpty());
    ASSERT_EQ(allKeys().size(), 2);
    for (const RSearchKey& key : allKeys())
        EXPECT_EQ(key.state, RSearchKeyState::deleted);

    SearchKeyDBHelper::saveKey(QStringLiteral("cat"));
    EXPECT_EQ(history(), QStringList{"cat"});
    // Two "cat" records exist by now, one deleted and one active, so the query needs the state as
    // well.
    const auto fresh = ObjectStore::first<RSearchKey>(Query()
                                                          .where(QStringLiteral("keyword"), QStringLiteral("cat"))
                                                          .where(QStringLiteral("state"), RSearchKeyState::active));
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh->id, oldId);
    // The old record must stay deleted: the later save does not revive it.
    EXPECT_EQ(ObjectStore::object<RSearchKey>(oldId)->state, RSearchKeyState::deleted);
}

TEST_F(SearchKeyDBHelperTest, ClearingAnEmptyOrClearedHistoryWritesNothing) {
    int commits = 0;
    QObject context;
    // The observer counts change notifications, which stand here for writes to the table.
    ObjectStore::observe<RSearchKey>(&context, [&](const RecordChange&) { ++commits; });
    SearchKeyDBHelper::clearKeys();
    // Lets pending notifications arrive before the count is read; otherwise a write could go
    // unnoticed.
    QCoreApplication::processEvents();
    EXPECT_EQ(commits, 0);

    SearchKeyDBHelper::saveKey(QStringLiteral("cat"));
    SearchKeyDBHelper::clearKeys();
    QCoreApplication::processEvents();
    // The save and the first clear may notify any number of times. Only the second clear is
    // required to add nothing.
    const int afterClear = commits;
    SearchKeyDBHelper::clearKeys();
    QCoreApplication::processEvents();
    EXPECT_EQ(commits, afterClear);
}

TEST_F(SearchKeyDBHelperTest, AReplacementCountsOnlyWhenGiven) {
    SearchKeyDBHelper::saveKey(QStringLiteral("can"));
    // The key stored without a replacement does not match a save that brings one, so a second key
    // is made.
    SearchKeyDBHelper::saveKey(QStringLiteral("can"), QStringLiteral("can't"));
    ASSERT_EQ(allKeys().size(), 2);
    // With the replacement again: that key; with none: either key, no third.
    SearchKeyDBHelper::saveKey(QStringLiteral("can"), QStringLiteral("can't"));
    // Without a replacement the keyword alone decides, and both stored keys fit it.
    SearchKeyDBHelper::saveKey(QStringLiteral("can"));
    ASSERT_EQ(allKeys().size(), 2);
    // Finds the key with the replacement, as the other one holds null in this column.
    const auto replaced = ObjectStore::first<RSearchKey>(Query().where(QStringLiteral("replace"), Query::Op::notNull));
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->replace, std::optional<QString>(QStringLiteral("can't")));
}

TEST_F(SearchKeyDBHelperTest, QuotesAndPatternCharactersAreOrdinaryText) {
    const QStringList keywords{QStringLiteral("100%"),        QStringLiteral("a_b"),
                               QStringLiteral("it's"),        QStringLiteral("\"x\""),
                               QStringLiteral("back\\slash"), QStringLiteral("'); DROP TABLE RSearchKey; --")};
    for (const QString& keyword : keywords)
        SearchKeyDBHelper::saveKey(keyword);
    // Each again: found as itself, so still one key each.
    for (const QString& keyword : keywords)
        SearchKeyDBHelper::saveKey(keyword);
    // Six keywords saved twice leave six keys. A quote that broke the statement or a keyword not
    // found again would change the number.
    EXPECT_EQ(allKeys().size(), keywords.size());
    // Taken as an SQL LIKE pattern, "a%b" would match the stored "a_b" and add nothing. Compared
    // exactly it is new, making seven keys.
    SearchKeyDBHelper::saveKey(QStringLiteral("a%b"));
    EXPECT_EQ(allKeys().size(), keywords.size() + 1);
}

TEST_F(SearchKeyDBHelperTest, TheLiveHistoryFollowsEveryWrite) {
    // Created before the first save, so the keys can reach it only through later updates.
    SearchKeyHistory live;
    SearchKeyDBHelper::saveKey(QStringLiteral("cat"));
    tick();
    SearchKeyDBHelper::saveKey(QStringLiteral("dog"));
    // Runs the event loop until the list has caught up, for at most two seconds, and returns early
    // once it has.
    spinFor(2000, [&] { return live.keys().size() == 2; });
    ASSERT_EQ(live.keys().size(), 2);
    EXPECT_EQ(live.keys().first().keyword, QStringLiteral("dog"));
    tick();
    SearchKeyDBHelper::saveKey(QStringLiteral("cat"));
    // The condition reads the first key on each pass, which relies on the list having been found
    // non-empty above. Saving "cat" again moves it ahead of "dog".
    spinFor(2000, [&] { return live.keys().first().keyword == QStringLiteral("cat"); });
    EXPECT_EQ(live.keys().first().keyword, QStringLiteral("cat"));
    SearchKeyDBHelper::clearKeys();
    spinFor(2000, [&] { return live.keys().isEmpty(); });
    EXPECT_TRUE(live.keys().isEmpty());
}

} // namespace
