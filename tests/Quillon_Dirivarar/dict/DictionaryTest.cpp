// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/MDBHelper.h"
#include "data/RDict.h"
#include "data/RSubtitle.h"
#include "dict/DictDBHelper.h"
#include "dict/DictManager.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_MediaTools.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// The log line of an entry starts with one of these marks: red when the entry works as a pattern
// (regex, whole word, whole-row pattern), green for plain and whole-row entries.
const QString kRed = QString::fromUtf8("\U0001F4D5");
const QString kGreen = QString::fromUtf8("\U0001F4D7");

// Stands for the combinations of flags the tests need; dictTestItem() turns each into flags of the
// record.
enum class Kind { plain, word, regex, row, rowRegex };

// The defaults let a table row such as {"teh", "the"} stand for a plain entry; kind and case are
// given only where they matter.
struct Entry {
    const char* keyword;
    const char* replace;
    Kind kind = Kind::plain;
    bool caseSensitive = false;
};

// Builds a record and converts it with fromRecord(), so the tests use items prepared the same way
// as elsewhere and don't set a pattern by hand. rowRegex is the one kind that sets two flags,
// regex and as-translate.
VDictItem dictTestItem(const Entry& e) {
    RDict d;
    d.keyword = QString::fromUtf8(e.keyword);
    d.replace = QString::fromUtf8(e.replace);
    d.is_word = e.kind == Kind::word;
    d.is_regex = e.kind == Kind::regex || e.kind == Kind::rowRegex;
    d.is_as_translate = e.kind == Kind::row || e.kind == Kind::rowRegex;
    d.is_case_sensitive = e.caseSensitive;
    return VDictItem::fromRecord(d);
}

QString u(const char* s) {
    return QString::fromUtf8(s);
}

// Each test gets a new fixture object and with it a new directory and an empty database. The store
// itself is reached through static calls, so the tests share it one after the other and SetUp()
// has to point it at the new file.
class DictionaryStoreTest : public testing::Test {
protected:
    // The store is configured before it is opened, and opened before anything is written.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ObjectStore::configure(MDBHelper::configuration(m_dir.filePath(QStringLiteral("default.sqlite"))));
        ObjectStore::open();
        // Cleared so that the seeding tests don't depend on what an earlier test left in the flag.
        SettingsStore::write(SettingsKey::is_dict_demos_added, false);
    }
    // Runs before the members are destroyed, so the connection is closed by the time m_dir deletes
    // the database file.
    void TearDown() override { ObjectStore::closeThreadConnection(); }

    // The age is subtracted from a fixed moment, so a larger ageSeconds means an older entry and
    // the order doesn't depend on the clock. The group isn't set, and the tests find these entries
    // in group 0.
    static RDict entry(const QString& id, const QString& keyword, qint64 priority, int ageSeconds) {
        RDict d;
        d.id = id;
        d.keyword = keyword;
        d.replace = keyword.toUpper();
        d.priority = priority;
        d.create_time = QDateTime(QDate(2026, 1, 1), QTime(12, 0)).addSecs(-ageSeconds);
        return d;
    }
    // All entries go in with one write transaction.
    static void add(const QList<RDict>& entries) {
        ObjectStore::write([&](WriteTxn& t) { t.addAll(entries); });
    }
    // Stores a row and returns the copy with the id that the store gave it, which the tests need
    // to read the row back. The id is filled in only after the write, so the row is added without
    // one.
    static RSubtitle storedRow(const QString& text, const QString& text1 = QString()) {
        RSubtitle r;
        r.taskId = QStringLiteral("task");
        r.text = text;
        r.text1 = text1;
        r.id = ObjectStore::write([&](WriteTxn& t) { return t.add(r); });
        return r;
    }

    // Owns the directory of the database and removes it when the fixture is destroyed.
    QTemporaryDir m_dir;
};

} // namespace

// One row's texts through a list of entries: the outcome and the log lines.
TEST(DictReplaceResultTest, AppliesEachKindOfEntry) {
    // text is the row's own text and text1 its translation; the want fields are both after all
    // entries have run, and wantLog has one line per change, in order.
    struct Case {
        const char* name;
        QList<Entry> entries;
        const char* text;
        const char* text1;
        const char* wantText;
        const char* wantText1;
        QStringList wantLog;
    };
    // Entries run in order on the result so far: "teh cat" becomes "the cat", which only then
    // matches the second entry. Outer white space is dropped only when a text changes, and the log
    // shows both sides trimmed. A whole-row entry ignores that white space when comparing, but
    // leaves the row's text as it was and writes text1. An entry that changes both texts logs the
    // row text first. An empty translation is skipped, or "^" would put an X into it. A
    // replacement equal to its match is still logged.
    const Case cases[] = {
        {"chaining in list order",
         {{"teh", "the"}, {"the cat", "the dog"}},
         "teh cat",
         "",
         "the dog",
         "",
         {kGreen + u(" teh cat -> the cat"), kGreen + u(" the cat -> the dog")}},
        {"a changed text is trimmed",
         {{"Hello", "Hi"}},
         "  Hello world ",
         "",
         "Hi world",
         "",
         {kGreen + u(" Hello world -> Hi world")}},
        {"an unchanged text keeps its spaces", {{"Hello", "Hi"}}, "  Bye world ", "", "  Bye world ", "", {}},
        {"line separators are trimmed too", {{"a", "b"}}, "\u2028a\u3000\n", "", "b", "", {kGreen + u(" a -> b")}},
        {"plain entries are case-sensitive", {{"ai", "AI"}}, "Ai is here", "", "Ai is here", "", {}},
        {"whole words ignore case",
         {{"ai", "AI", Kind::word}},
         "Ai is here",
         "",
         "AI is here",
         "",
         {kRed + u(" Ai is here -> AI is here")}},
        {"whole words leave longer words", {{"ai", "AI", Kind::word}}, "said", "", "said", "", {}},
        {"whole-word keywords are not escaped",
         {{"a.c", "X", Kind::word}},
         "abc",
         "",
         "X",
         "",
         {kRed + u(" abc -> X")}},
        {"case-sensitive whole word",
         {{"ai", "AI", Kind::word, true}},
         "Ai ai",
         "",
         "Ai AI",
         "",
         {kRed + u(" Ai ai -> Ai AI")}},
        {"whole row writes only the translation",
         {{"thank you", "merci", Kind::row}},
         "Thank you",
         "old",
         "Thank you",
         "merci",
         {kGreen + u(" Thank you -> merci")}},
        {"case-sensitive whole row", {{"thank you", "merci", Kind::row, true}}, "Thank you", "", "Thank you", "", {}},
        {"whole row needs the whole text",
         {{"thank you", "merci", Kind::row}},
         "thank you all",
         "",
         "thank you all",
         "",
         {}},
        {"whole-row pattern covering the row",
         {{"\\d+ people", "des gens", Kind::rowRegex}},
         " 12 people",
         "",
         " 12 people",
         "des gens",
         {kRed + u(" 12 people -> des gens")}},
        {"whole-row pattern not covering the row",
         {{"\\d+ people", "des gens", Kind::rowRegex}},
         "about 12 people",
         "",
         "about 12 people",
         "",
         {}},
        {"template in text and translation",
         {{"(\\d+)%", "$1 percent", Kind::regex}},
         "50% off",
         "20% plus",
         "50 percent off",
         "20 percent plus",
         {kRed + u(" 50% off -> 50 percent off"), kRed + u(" 20% plus -> 20 percent plus")}},
        {"whole match and escaped dollar",
         {{"\\d+", "[$0\\$]", Kind::regex}},
         "a 7 b 8",
         "",
         "a [7$] b [8$]",
         "",
         {kRed + u(" a 7 b 8 -> a [7$] b [8$]")}},
        {"a pattern that does not compile is skipped",
         {{"(", "x", Kind::regex}, {"cat", "dog"}},
         "(cat",
         "",
         "(dog",
         "",
         {kGreen + u(" (cat -> (dog")}},
        {"a template naming a missing group is a no-op", {{"cat", "$3", Kind::regex}}, "cat", "", "cat", "", {}},
        {"an empty keyword never applies", {{"", "x", Kind::regex}, {"", "x"}}, "cat", "", "cat", "", {}},
        {"an empty translation is never searched",
         {{"^", "X", Kind::regex}},
         "a",
         "",
         "Xa",
         "",
         {kRed + u(" a -> Xa")}},
        {"a row of white space", {{"a", "b"}}, " \t ", "", " \t ", "", {}},
        {"an unchanged replacement still counts",
         {{"same", "same"}},
         "same",
         "",
         "same",
         "",
         {kGreen + u(" same -> same")}},
        {"composed keyword, decomposed row",
         {{"caf\u00e9", "coffee"}},
         "cafe\u0301 noir",
         "",
         "coffee noir",
         "",
         {kGreen + u(" cafe\u0301 noir -> coffee noir")}},
        {"decomposed keyword, composed row",
         {{"cafe\u0301", "coffee"}},
         "caf\u00e9",
         "",
         "coffee",
         "",
         {kGreen + u(" caf\u00e9 -> coffee")}},
        {"a later entry changes what a whole row wrote",
         {{"hello", "bonjour", Kind::row}, {"jour", "soir"}},
         "hello",
         "",
         "hello",
         "bonsoir",
         {kGreen + u(" hello -> bonjour"), kGreen + u(" bonjour -> bonsoir")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<VDictItem> items;
        for (const Entry& e : c.entries)
            items.append(dictTestItem(e));
        // A new result for each case, so no log line carries over.
        DictReplaceResult r(u(c.text), u(c.text1));
        r.applyAll(items);
        EXPECT_EQ(r.text, u(c.wantText));
        EXPECT_EQ(r.text1, u(c.wantText1));
        // Comparing the whole list also catches extra lines, such as one for an entry that should
        // have been skipped.
        EXPECT_EQ(r.log, c.wantLog);
        // Whole-row entries never write the row text.
        EXPECT_FALSE(r.result && c.entries.first().kind == Kind::row);
    }
}

// A pattern that backtracks without end is stopped by the match limit: the
// entry changes nothing for the row and the entries after it still apply.
TEST(DictReplaceResultTest, CatastrophicPatternIsStoppedByItsLimit) {
    // The ! keeps "$" from matching after the letters, and the row has no b or c, so none of the
    // patterns can match. What is at stake is time: (a+)+ can split 40 letters in 2^39 ways, and a
    // search without a limit would try them before giving up.
    const QString row = QString(40, QLatin1Char('a')) + QStringLiteral("!");
    for (const char* pattern : {"(a+)+$", "(a|aa)*b", "((a*)*)*c"}) {
        SCOPED_TRACE(pattern);
        // The row is also its own translation, so the limit has to work for both texts.
        DictReplaceResult r(row, row);
        r.applyAll({dictTestItem({pattern, "x", Kind::regex}), dictTestItem({"!", "?"})});
        // The plain entry comes second, so the ? shows that the list went on after the stopped
        // pattern.
        EXPECT_EQ(r.text, QString(40, QLatin1Char('a')) + QStringLiteral("?"));
        EXPECT_EQ(r.log.size(), 2); // the plain entry, in text and translation
    }
}

// Deep backtracking on a long text hits the stack limit instead of taking
// the process's memory.
TEST(DictReplaceResultTest, DeepBacktrackingIsStoppedByTheStackLimit) {
    // Every letter is one more round of the group, and each round leaves a point to come back to.
    // With no x in the row, the matcher would have to keep all 300000 of them before failing.
    const QString row(300000, QLatin1Char('a'));
    DictReplaceResult r(row, QString());
    r.apply(dictTestItem({"(.)*x", "y", Kind::regex}));
    EXPECT_EQ(r.text, row);
    // A stopped pattern leaves no line in the log.
    EXPECT_TRUE(r.log.isEmpty());
}

// The same items applied on several threads at once give the same outcome.
TEST(DictReplaceResultTest, ItemsApplyOnSeveralThreadsAtOnce) {
    // The threads share this one list and only read it; each round makes its own
    // DictReplaceResult.
    const QList<VDictItem> items = {dictTestItem({"(\\d+)%", "$1 percent", Kind::regex}),
                                    dictTestItem({"ai", "AI", Kind::word}), dictTestItem({"teh", "the"})};
    std::vector<std::thread> threads;
    // Wrong results are counted and not asserted inside the threads, and the counter is atomic
    // because all four add to it.
    std::atomic<int> wrong = 0;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&items, &wrong, t] {
            for (int i = 0; i < 500; ++i) {
                // arg() replaces only %1, so the second percent sign stays: for 7 the row reads
                // "teh 7% of ai", and all three entries have something to change.
                DictReplaceResult r(QStringLiteral("teh %1% of ai").arg(i + t), QString());
                r.applyAll(items);
                wrong += r.text != QStringLiteral("the %1 percent of AI").arg(i + t);
            }
        });
    // Every thread must be joined before the vector is destroyed, as a running std::thread ends
    // the process in its destructor. It also makes the count final before it is checked.
    for (std::thread& th : threads)
        th.join();
    EXPECT_EQ(wrong, 0);
}

// Copies of an item share one compiled pattern, usable from several threads.
TEST(DictReplaceResultTest, ItemsCompileOnceAndRecompileOnRequest) {
    VDictItem item = dictTestItem({"b+", "B", Kind::regex});
    // Copied before the keyword changes, so it keeps the first pattern.
    const VDictItem copy = item;
    EXPECT_EQ(copy.pattern, item.pattern);
    item.keyword = QStringLiteral("(");
    // A new keyword needs prepare() to build its pattern. "(" doesn't compile, so the item becomes
    // unusable, while the copy stays usable: prepare() gives the item a new pattern and leaves the
    // shared one alone.
    item.prepare();
    EXPECT_FALSE(item.isUsable());
    EXPECT_TRUE(copy.isUsable());
}

TEST_F(DictionaryStoreTest, LoadsAGroupInPriorityThenAgeOrder) {
    // The entries that must be left out have priority 9, above all the others, so one that slipped
    // through would come first in the list.
    RDict disabled = entry(QStringLiteral("d"), QStringLiteral("disabled"), 9, 0);
    disabled.is_disabled = true;
    RDict removed = entry(QStringLiteral("r"), QStringLiteral("removed"), 9, 0);
    removed.deleted = true;
    RDict other = entry(QStringLiteral("o"), QStringLiteral("other"), 9, 0);
    other.group = 2;
    RDict word = entry(QStringLiteral("w"), QStringLiteral("word"), 0, 50);
    word.is_word = true;
    RDict row = entry(QStringLiteral("t"), QStringLiteral("row"), 0, 5);
    row.is_as_translate = true;
    // Added in an order other than the expected one, so the result can't come from the order of
    // insertion. The blank entry has an empty keyword and is left out; a single space is not empty
    // and stays.
    add({entry(QStringLiteral("young"), QStringLiteral("young"), 0, 10),
         entry(QStringLiteral("old"), QStringLiteral("old"), 0, 100),
         entry(QStringLiteral("high"), QStringLiteral("high"), 5, 1), entry(QStringLiteral("blank"), QString(), 9, 0),
         entry(QStringLiteral("spaces"), QStringLiteral(" "), -1, 0), disabled, removed, other, word, row});

    QStringList keywords;
    for (const VDictItem& item : DictManager::shared().loadDictItems(0))
        keywords << item.keyword;
    // Highest priority first, then oldest first: high has 5, then come the entries with 0 by their
    // ages of 100, 50, 10 and 5 seconds, and the space with -1 is last. The whole-word keyword is
    // already wrapped in \b.
    EXPECT_EQ(keywords, (QStringList{"high", "old", "\\bword\\b", "young", "row", " "}));

    // The second argument narrows the list to the whole-row entries.
    const QList<VDictItem> rows = DictManager::shared().loadDictItems(0, true);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().keyword, QStringLiteral("row"));
    EXPECT_EQ(DictManager::shared().loadDictItems(2).size(), 1);
    // A group without entries gives an empty list.
    EXPECT_TRUE(DictManager::shared().loadDictItems(3).isEmpty());

    const VDictItem w = DictManager::shared().loadDictItems(0).at(2);
    // The record only had is_word set; the conversion turns a whole word into a pattern and keeps
    // the flag.
    EXPECT_TRUE(w.is_regex);
    EXPECT_TRUE(w.is_word);
}

TEST_F(DictionaryStoreTest, StoresChangedRowsWithOneParagraphPerRun) {
    // Priority 1 puts this entry before the older one that was added first. The order matters,
    // because "the cat" appears only after teh has been replaced.
    RDict teh = entry(QStringLiteral("a"), QStringLiteral("teh"), 1, 0);
    teh.replace = QStringLiteral("the");
    RDict cat = entry(QStringLiteral("b"), QStringLiteral("the cat"), 0, 100);
    cat.replace = QStringLiteral("the dog");
    add({cat, teh});
    const QList<VDictItem> items = DictManager::shared().loadDictItems(0);

    const RSubtitle changed = storedRow(QStringLiteral("teh cat"));
    const RSubtitle untouched = storedRow(QStringLiteral(" a bird "));
    // Only changed rows come back, so of the two rows just the first is returned.
    const QList<RSubtitle> first = DictManager::shared().applyDictItems(QList<RSubtitle>{changed, untouched}, items);
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first.first().id, changed.id);
    // The log lines are joined with an empty line between them, here two lines from a single run.
    const QString run1 = kGreen + u(" teh cat -> the cat\n\n") + kGreen + u(" the cat -> the dog");
    EXPECT_EQ(first.first().dictLog, run1);

    // Read again from the store, to show that the change was saved and not only returned.
    const auto stored = ObjectStore::object<RSubtitle>(changed.id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->text, QStringLiteral("the dog"));
    EXPECT_TRUE(stored->dicted);
    EXPECT_EQ(stored->dictLog, run1);

    const auto still = ObjectStore::object<RSubtitle>(untouched.id);
    ASSERT_TRUE(still);
    EXPECT_FALSE(still->dicted);
    // The outer spaces are still there, so a row without a match isn't even trimmed.
    EXPECT_EQ(still->text, QStringLiteral(" a bird "));
    // The call for a single row returns an empty optional when nothing changed.
    EXPECT_FALSE(DictManager::shared().applyDictItems(*still, items));

    // A second run that changes the row adds a paragraph after a blank line.
    RDict dog = entry(QStringLiteral("c"), QStringLiteral("dog"), 0, 0);
    dog.replace = QStringLiteral("cat");
    // The row passed in is the one read back after the first run. Its log is what the new line is
    // added to; the copy in changed still has the old text and an empty log.
    const auto second = DictManager::shared().applyDictItems(*stored, {VDictItem::fromRecord(dog)});
    ASSERT_TRUE(second);
    EXPECT_EQ(second->text, QStringLiteral("the cat"));
    EXPECT_EQ(ObjectStore::object<RSubtitle>(changed.id)->dictLog,
              run1 + u("\n\n") + kGreen + u(" the dog -> the cat"));
}

TEST_F(DictionaryStoreTest, StoringTheLogOnlyLeavesTheTexts) {
    // This row is never added to the store; the test only looks at what happens to the object
    // passed in.
    RSubtitle row;
    row.text = QStringLiteral("hello");
    row.dictLog = QStringLiteral("earlier");
    DictReplaceResult r(row.text, QString());
    // The entry writes "bonjour" to the translation held by the result, which gives storeDictLog()
    // a changed text that it must not copy.
    r.apply(dictTestItem({"hello", "bonjour", Kind::row}));
    DictManager::storeDictLog(row, r);
    EXPECT_TRUE(row.dicted);
    // The row is marked and its log extended, but the new translation stays in the result.
    EXPECT_TRUE(row.text1.isEmpty());
    EXPECT_EQ(row.dictLog, u("earlier\n\n") + kGreen + u(" hello -> bonjour"));
}

TEST_F(DictionaryStoreTest, SeedsTheDemoEntriesOncePerSettingsStore) {
    DictDBHelper::insertDemoDicts();
    // The flag is what later calls go by, so it has to be set along with the entries.
    EXPECT_TRUE(SettingsStore::read(SettingsKey::is_dict_demos_added));
    const QList<RDict> demos = ObjectStore::objects<RDict>();
    ASSERT_EQ(demos.size(), 3);
    EXPECT_EQ(demos.at(0).keyword, QStringLiteral("[Sound]"));
    EXPECT_EQ(demos.at(0).replace, QString::fromUtf8("\U0001F3B6"));
    EXPECT_TRUE(demos.at(1).is_as_translate);
    EXPECT_TRUE(demos.at(2).is_regex);
    EXPECT_EQ(demos.at(2).keyword.size(), 23);
    // The demos belong to group 0, which is also the group loaded further down.
    for (const RDict& d : demos) {
        EXPECT_EQ(d.group, 0);
        EXPECT_EQ(d.id.size(), 10);
    }
    EXPECT_NE(demos.at(0).id, demos.at(1).id);
    // Their creation times keep the listed order, whatever their random ids.
    QStringList byAge;
    // Sorted by creation time because entries of equal priority are applied from the oldest to the
    // newest, so these times decide the order of the demos.
    for (const RDict& d : ObjectStore::objects<RDict>(Query().orderBy(QStringLiteral("create_time"))))
        byAge << d.keyword;
    EXPECT_EQ(byAge, (QStringList{demos.at(0).keyword, demos.at(1).keyword, demos.at(2).keyword}));
    // Strictly earlier: equal times would leave the order open.
    EXPECT_LT(demos.at(0).create_time, demos.at(1).create_time);
    EXPECT_LT(demos.at(1).create_time, demos.at(2).create_time);

    // The demo sound tag becomes its symbol.
    DictReplaceResult r(QStringLiteral("[Sound] "), QString());
    // The space after the tag goes too, as a changed text is trimmed.
    r.applyAll(DictManager::shared().loadDictItems(0));
    EXPECT_EQ(r.text, QString::fromUtf8("\U0001F3B6"));

    // Once seeded, an emptied dictionary is not seeded again.
    ObjectStore::write([&](WriteTxn& t) {
        for (const RDict& d : demos)
            t.remove<RDict>(d.id);
    });
    // The store is empty now, so only the flag set by the first call can keep the demos from
    // coming back.
    DictDBHelper::insertDemoDicts();
    EXPECT_EQ(ObjectStore::count<RDict>(), 0);
}

TEST_F(DictionaryStoreTest, DemoSeedingSkipsAnyExistingEntry) {
    // Both passes run in the same database, so each has to undo what the one before left behind.
    for (const bool deleted : {false, true}) {
        SCOPED_TRACE(deleted ? "soft-deleted" : "live");
        // Without this, the second pass would stop at the flag and never get to look at the
        // existing entry.
        SettingsStore::write(SettingsKey::is_dict_demos_added, false);
        ObjectStore::write([&](WriteTxn& t) {
            // Removes the entry of the previous pass; the first pass finds nothing to remove.
            for (const RDict& d : ObjectStore::objects<RDict>())
                t.remove<RDict>(d.id);
        });
        RDict mine = entry(QStringLiteral("mine"), QStringLiteral("mine"), 0, 0);
        mine.deleted = deleted;
        add({mine});
        DictDBHelper::insertDemoDicts();
        // Exactly one entry means that no demo was added, and that a soft-deleted entry still
        // counts as present.
        EXPECT_EQ(ObjectStore::count<RDict>(), 1);
        // The flag is set even though nothing was added, so deleting the entry later doesn't bring
        // the demos in.
        EXPECT_TRUE(SettingsStore::read(SettingsKey::is_dict_demos_added));
    }
}
