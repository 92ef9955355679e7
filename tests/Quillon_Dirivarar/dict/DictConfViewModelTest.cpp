// SPDX-License-Identifier: GPL-3.0-or-later
#include "dict/DictConfViewModel.h"
#include "Quillon_Dirivarar/dict/RecordingDictPort.h"
#include "data/MDBHelper.h"
#include "data/RDict.h"
#include "data/RSubtitle.h"
#include "dict/DictManager.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/ServiceSettings.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "texts/Texts.h"

#include "support/WindowWait.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Drives the dictionary view model against a real temporary database, with a recording port in
// place of dialogs, messages and events. A test stores entries, then acts through the model, and
// checks both the shown list and the stored rows. The active group, the search and the selection
// are state inside the model that carries over from one call to the next, so the order of calls
// within a test matters. Debounced search, the scroll target and change signals arrive later
// through the event loop, which is why those checks wait.
class DictConfViewModelTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ObjectStore::configure(MDBHelper::configuration(m_dir.filePath(QStringLiteral("default.sqlite"))));
        ObjectStore::open();
        // One test empties the name of group 2, so every test begins by naming the groups after
        // their numbers.
        for (int group = 1; group <= 6; ++group)
            ServiceSettings::renameDictionaryGroup(group, QString::number(group));
    }
    void TearDown() override {
        // The model reads from the store, so it goes before the connection it works on is closed.
        m_model.reset();
        ObjectStore::closeThreadConnection();
    }

    // The replacement is the keyword in capitals unless a test changes it. Priority 0 gets an
    // empty text, the same form that resetting a priority leaves behind.
    static RDict entry(const char* id, const char* keyword, qint64 group = 0, qint64 priority = 0) {
        RDict d;
        d.id = QString::fromLatin1(id);
        d.keyword = QString::fromUtf8(keyword);
        d.replace = d.keyword.toUpper();
        d.group = group;
        d.priority = priority;
        d.priority_str = priority ? QString::number(priority) : QString();
        return d;
    }
    static void store(const QList<RDict>& entries) {
        ObjectStore::write([&](WriteTxn& t) {
            for (const RDict& d : entries)
                t.add(d);
        });
    }
    // The result is dereferenced unchecked, so the id must exist. Entries marked as deleted are
    // still found, which the deletion test depends on.
    static RDict stored(const char* id) { return *ObjectStore::object<RDict>(QString::fromLatin1(id)); }

    // The model is created on first use, so a test can fill the store beforehand. From then on the
    // same instance is returned, with its group, search and selection.
    DictConfViewModel& model() {
        if (!m_model)
            m_model = std::make_unique<DictConfViewModel>(m_port);
        return *m_model;
    }
    QStringList shownIds() {
        QStringList ids;
        for (const RDict& d : model().sortedDicts())
            ids << d.id;
        return ids;
    }
    void select(std::initializer_list<const char*> ids) {
        QSet<QString> set;
        for (const char* id : ids)
            set.insert(QString::fromLatin1(id));
        model().setSelection(set);
    }

    QTemporaryDir m_dir;
    RecordingDictPort m_port;
    // Declared after the port it is built with, so it is also destroyed before it.
    std::unique_ptr<DictConfViewModel> m_model;
};

TEST_F(DictConfViewModelTest, GroupsShowTheirLiveEntriesAndAllGroupsAddToTheDefault) {
    store({entry("a", "alpha", 0), entry("b", "beta", 3), entry("c", "gamma", 3)});
    store({[] {
        RDict gone = entry("d", "deleted", 3);
        gone.deleted = true;
        return gone;
    }()});
    EXPECT_EQ(shownIds(), QStringList{"a"});
    EXPECT_EQ(model().matchedRecords(), 1);

    model().setActiveGroup(3);
    const QStringList group3 = shownIds();
    // Compared as sets, because the two entries have equal priority and their order isn't the
    // subject here.
    EXPECT_EQ(QSet<QString>(group3.cbegin(), group3.cend()), (QSet<QString>{"b", "c"}));
    EXPECT_EQ(model().activeGroupName(), QStringLiteral("3"));

    model().setActiveGroup(DictConfViewModel::kAllGroups);
    EXPECT_EQ(model().matchedRecords(), 3);
    model().addDict();
    ASSERT_EQ(model().selection().size(), 1);
    const QString added = *model().selection().cbegin();
    // All groups is a view and not a place to store into, so the new entry goes to the default
    // group 0.
    EXPECT_EQ(ObjectStore::object<RDict>(added)->group, 0);
    EXPECT_EQ(model().matchedRecords(), 4);
    // The new entry becomes the scroll target a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return model().selectionScrollTo() == added; }, kWindowWaitMs));

    // Writes made elsewhere show up; the count waits for the next operation.
    QSet<QString> announced;
    // The ids are collected over several signals, since the changes of one write needn't be
    // announced in one go.
    QObject::connect(&model(), &DictConfViewModel::dictsChanged,
                     [&](const QSet<QString>& ids, bool) { announced.unite(ids); });
    ObjectStore::write([](WriteTxn& t) {
        t.setFields<RDict>(QStringLiteral("b"), {WriteTxn::assign(&RDict::keyword, QStringLiteral("bravo"))});
        t.add(entry("e", "echo", 5));
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return announced == QSet<QString>{"b", "e"}; }, kWindowWaitMs))
        << QStringList(announced.cbegin(), announced.cend()).join(u',').toStdString();
    EXPECT_EQ(model().dict(QStringLiteral("b"))->keyword, QStringLiteral("bravo"));
    EXPECT_EQ(model().sortedDicts().size(), 5);
    // The list already has five entries, while the count still shows the four from the last
    // operation of the model itself.
    EXPECT_EQ(model().matchedRecords(), 4);
}

TEST_F(DictConfViewModelTest, SearchIsDebouncedKeptAcrossGroupsAndClearsTheSelection) {
    store({entry("a", "ÉCOLE normale"), entry("b", "gare"), entry("c", "école", 2), entry("d", "mairie", 2)});
    select({"b"});
    model().setSearchKeyword(QString::fromUtf8("école"));
    // This runs what is already due. The search waits for a pause in typing, so both entries of
    // group 0 must still be shown.
    QCoreApplication::processEvents();
    EXPECT_EQ(shownIds().size(), 2) << "not applied before the pause";
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownIds().size() != 2; }, kWindowWaitMs));
    EXPECT_EQ(shownIds(), QStringList{"a"}) << "letter case folded beyond ASCII";
    EXPECT_TRUE(model().selection().isEmpty());
    EXPECT_EQ(model().matchedRecords(), 1);

    // A group switch shows the whole group; the next edit of the text filters it again.
    model().setActiveGroup(2);
    // The text stays in the search field but isn't applied to the new group: "mairie" is shown
    // although it doesn't match.
    EXPECT_EQ(shownIds().size(), 2);
    EXPECT_EQ(model().searchKeyword(), QString::fromUtf8("école"));
    model().setSearchKeyword(QStringLiteral("mair"));
    // Applies the text at once, without waiting for the pause.
    model().applySearch();
    EXPECT_EQ(shownIds(), QStringList{"d"});

    select({"d"});
    model().setSearchKeyword(QString());
    model().applySearch();
    EXPECT_EQ(shownIds().size(), 2);
    // Going back to an empty search clears the selection as well, although "d" is still in the
    // list.
    EXPECT_TRUE(model().selection().isEmpty());
}

TEST_F(DictConfViewModelTest, PriorityStepsNeverGoBelowZeroAndKeepTheSelection) {
    store({entry("zero", "a", 0, 0), entry("five", "b", 0, 5), entry("big", "c", 0, 1000)});
    struct Case {
        const char* id;
        qint64 step;
        qint64 priority;
        const char* text;
    };
    // "zero" appears twice on purpose: it goes to 10 and then, from the stored value, to 9. For
    // "five" the sum 5 - 10 is held at 0, and its text becomes "0".
    for (const Case& c : {Case{"zero", 10, 10, "10"}, Case{"five", -10, 0, "0"}, Case{"big", -1, 999, "999"},
                          Case{"zero", -1, 9, "9"}}) {
        select({c.id});
        model().changePriorityOfSelected(c.step);
        EXPECT_EQ(stored(c.id).priority, c.priority) << c.id << ' ' << c.step;
        EXPECT_EQ(stored(c.id).priority_str, QString::fromLatin1(c.text));
        EXPECT_EQ(model().selection(), QSet<QString>{QString::fromLatin1(c.id)});
    }
    select({"zero", "big"});
    // A reset differs from stepping down to zero: the number is 0 in both cases, but here the text
    // is emptied.
    model().resetPriorityOfSelected();
    for (const char* id : {"zero", "big"}) {
        EXPECT_EQ(stored(id).priority, 0);
        EXPECT_TRUE(stored(id).priority_str.isEmpty());
    }
    EXPECT_EQ(model().selection().size(), 2);
}

TEST_F(DictConfViewModelTest, TogglesInvertEachEntryAndMovedEntriesLeaveTheBatch) {
    RDict fav = entry("fav", "a");
    fav.is_fav = true;
    store({fav, entry("plain", "b"), entry("other", "c")});
    select({"fav", "plain"});
    // Each entry flips its own mark, so a mixed selection stays mixed and isn't brought to one
    // common value.
    model().toggleFavOfSelected();
    EXPECT_FALSE(stored("fav").is_fav);
    EXPECT_TRUE(stored("plain").is_fav);
    EXPECT_TRUE(model().selection().isEmpty());

    // Moved out of the shown group: gone from the list, still selected, out of reach of the next batch.
    select({"fav", "plain"});
    model().moveSelected(4);
    EXPECT_EQ(shownIds(), QStringList{"other"});
    EXPECT_EQ(model().selection().size(), 2);
    EXPECT_EQ(stored("fav").group, 4);
    // A batch works on entries that are both selected and shown. The two ids are still selected
    // but belong to group 4 now, so nothing is changed.
    model().toggleDisabledOfSelected();
    EXPECT_FALSE(stored("fav").is_disabled);
    EXPECT_FALSE(stored("plain").is_disabled);

    // Duplicates are selected in place of their originals.
    model().setActiveGroup(4);
    select({"fav", "plain"});
    model().duplicateSelected();
    // Two originals plus two copies. The copies stay in the group of their originals.
    EXPECT_EQ(model().sortedDicts().size(), 4);
    EXPECT_EQ(model().selection().size(), 2);
    EXPECT_FALSE(model().selection().contains(QStringLiteral("fav")));
    for (const QString& id : model().selection())
        EXPECT_EQ(ObjectStore::object<RDict>(id)->group, 4);
}

TEST_F(DictConfViewModelTest, DeleteAsksFirstAndRenameGuardsTheDefaultGroup) {
    store({entry("a", "a"), entry("b", "b")});
    // With nothing selected the user isn't asked at all.
    model().deleteSelected();
    EXPECT_EQ(m_port.deleteQuestions, 0);

    select({"a"});
    m_port.answerDelete = false;
    model().deleteSelected();
    EXPECT_EQ(m_port.deleteQuestions, 1);
    EXPECT_FALSE(stored("a").deleted);
    m_port.answerDelete = true;
    model().deleteSelected();
    // Deletion marks the row and keeps it in the table, so it can still be read here while the
    // list no longer shows it.
    EXPECT_TRUE(stored("a").deleted);
    EXPECT_EQ(shownIds(), QStringList{"b"});
    EXPECT_EQ(model().matchedRecords(), 1);
    EXPECT_TRUE(model().selection().isEmpty());

    // Neither the default group nor the view of all groups can be renamed. Each attempt ends in an
    // error message before any prompt opens.
    for (qint64 group : {qint64(0), DictConfViewModel::kAllGroups}) {
        model().setActiveGroup(group);
        model().renameActiveGroup();
    }
    EXPECT_EQ(m_port.errors, QStringList(2, Texts::textDefaultGroupCantChangeName())) << "a refusal is a failure";
    EXPECT_TRUE(m_port.alerts.isEmpty());
    EXPECT_TRUE(m_port.prompts.isEmpty());

    model().setActiveGroup(2);
    // An empty answer is a valid name and is stored. It must be told apart from no answer at all,
    // which is set further down and leaves group 3 with its name.
    m_port.promptAnswer = QString();
    model().renameActiveGroup();
    EXPECT_EQ(m_port.prompts, QStringList{Texts::textSetCurrentGroupName() + QStringLiteral("|2")});
    EXPECT_EQ(DictConfViewModel::groupName(2), QString());
    m_port.promptAnswer.reset();
    model().setActiveGroup(3);
    model().renameActiveGroup();
    EXPECT_EQ(DictConfViewModel::groupName(3), QStringLiteral("3"));
}

TEST_F(DictConfViewModelTest, EditorRowsBecomeSelectedEntriesOfTheShownGroup) {
    model().setActiveGroup(DictConfViewModel::kAllGroups);
    RSubtitle translated;
    translated.text = QStringLiteral("hello");
    translated.text1 = QStringLiteral("bonjour");
    RSubtitle plain;
    plain.text = QStringLiteral("world");
    model().addDictsToActiveGroup({translated, plain});
    const QList<RDict> added = model().selectedDicts();
    ASSERT_EQ(added.size(), 2);
    for (const RDict& d : added) {
        EXPECT_EQ(d.group, 0);
        // A second text makes the entry a translation with that text as its replacement. Without
        // one, the replacement stays empty.
        EXPECT_EQ(d.is_as_translate, d.keyword == QStringLiteral("hello")) << d.keyword.toStdString();
        EXPECT_EQ(d.replace, d.keyword == QStringLiteral("hello") ? QStringLiteral("bonjour") : QString());
    }
    EXPECT_EQ(model().matchedRecords(), 2);
    // The target is set with a delay, so right after the call there must be none yet.
    EXPECT_FALSE(model().selectionScrollTo());
    ASSERT_TRUE(QTest::qWaitFor([&] { return model().selectionScrollTo().has_value(); }, kWindowWaitMs));
    EXPECT_TRUE(model().selection().contains(*model().selectionScrollTo()));
}

TEST_F(DictConfViewModelTest, TheDefaultOrderAndAClickedColumn) {
    RDict old = entry("old", "b", 0, 5);
    old.create_time = QDateTime::currentDateTime().addDays(-1);
    RDict disabled = entry("off", "a", 0, 50);
    disabled.is_disabled = true;
    store({entry("new", "c", 0, 5), old, disabled, entry("top", "d", 0, 9)});
    // Enabled entries come first, then the higher priority, then the older entry. "off" is last in
    // spite of its priority 50, and "old" precedes "new" at an equal 5.
    EXPECT_EQ(shownIds(), (QStringList{"top", "old", "new", "off"}));
    model().setSortOrder({{DictSortKey::Column::keyword, true}});
    // A chosen column replaces the default order completely, so the disabled entry no longer sinks
    // to the end.
    EXPECT_EQ(shownIds(), (QStringList{"off", "old", "new", "top"}));
    model().setSortOrder({{DictSortKey::Column::keyword, false}});
    EXPECT_EQ(shownIds(), (QStringList{"top", "new", "old", "off"}));
}

// Entries of equal priority apply oldest first: a chain "a" -> "b" -> ... ->
// "m" only ends at "m" in its own order. A file written and read back keeps
// that order, and rows sent to the dictionary keep theirs.
TEST_F(DictConfViewModelTest, AnExportedAndImportedGroupAppliesInTheSameOrder) {
    // Runs the group's entries over the text in the order the manager loads them, each working on
    // the result of the one before.
    const auto applied = [](qint64 group, const QString& text) {
        DictReplaceResult result(text, QString());
        result.applyAll(DictManager::shared().loadDictItems(group));
        return result.text;
    };
    QList<RDict> chain;
    const QDateTime start = QDateTime::currentDateTime().addDays(-1);
    // Twelve entries, from "a" to "b" up to "l" to "m".
    for (char letter = 'a'; letter < 'm'; ++letter) {
        RDict d;
        // Ids running against the order of age.
        d.id = QStringLiteral("id%1").arg(QChar(u'z' - (letter - 'a')));
        d.keyword = QString(QChar(letter));
        d.replace = QString(QChar(letter + 1));
        d.group = 2;
        // One second apart, so the age alone gives the order of the chain.
        d.create_time = start.addSecs(letter - 'a');
        chain.append(d);
    }
    RDict first = entry("p", "m", 2, 3);
    first.replace = QStringLiteral("a");
    chain.append(first); // the higher priority still runs first
    store(chain);
    // The entry with priority 3 turns "m" into "a" first, and the chain then leads back to "m".
    // Were it to run last, the result would be "a".
    ASSERT_EQ(applied(2, "m"), "m");

    model().setActiveGroup(2);
    const QString file = m_dir.filePath(QStringLiteral("chain.tsv"));
    ASSERT_TRUE(model().exportDictsTo(file, false));
    model().setActiveGroup(3);
    // Twelve links of the chain plus the entry with the higher priority.
    ASSERT_EQ(model().importDictsFrom(file), 13);
    EXPECT_EQ(applied(3, "m"), "m");
    EXPECT_EQ(applied(3, "a"), applied(2, "a"));
    EXPECT_EQ(applied(3, "c"), "m");

    // Rows sent to the dictionary together: in the order they were sent.
    model().setActiveGroup(4);
    QList<RSubtitle> rows;
    for (const char* text : {"x", "y", "z"}) {
        RSubtitle row;
        row.text = QString::fromLatin1(text);
        row.text1 = QString::fromLatin1(text).toUpper();
        rows.append(row);
    }
    model().addDictsToActiveGroup(rows);
    QStringList order;
    for (const VDictItem& item : DictManager::shared().loadDictItems(4))
        order << item.keyword;
    EXPECT_EQ(order, (QStringList{"x", "y", "z"}));
}

TEST_F(DictConfViewModelTest, FilesRoundTripIntoTheShownGroupAndBadFilesAddNothing) {
    // The leading space, tab, quotes and line break would each break a plain tab-separated line,
    // so they test the quoting in both directions.
    RDict awkward = entry("x", " lead\ttab \"quoted\"\nline", 1, 7);
    awkward.is_regex = true;
    awkward.is_word = true;
    store({awkward, entry("y", "plain", 1)});
    model().setActiveGroup(1);
    const QString file = m_dir.filePath(QStringLiteral("out.tsv"));
    // The port returns this path for the export and for the import below, so the file just written
    // is read back.
    m_port.path = file;
    model().exportDicts(false);
    EXPECT_EQ(m_port.proposedNames, QStringList{QStringLiteral("quillon.tsv")});
    EXPECT_EQ(m_port.events, QStringList{QStringLiteral("Dict Export")});

    model().setActiveGroup(DictConfViewModel::kAllGroups);
    select({"y"});
    model().importDicts();
    EXPECT_TRUE(m_port.errors.isEmpty()) << m_port.errors.join(u'\n').toStdString();
    const QList<RDict> imported = model().selectedDicts();
    // The import replaces the selection: the two new entries are selected, and the "y" chosen
    // before is not among them.
    ASSERT_EQ(imported.size(), 2);
    for (const RDict& d : imported) {
        EXPECT_EQ(d.group, 0) << "all groups shown: the default group";
        EXPECT_NE(d.id, QStringLiteral("x"));
        if (d.keyword == awkward.keyword) {
            EXPECT_EQ(d.replace, awkward.replace);
            EXPECT_EQ(d.priority, 7);
            EXPECT_EQ(d.priority_str, QStringLiteral("7"));
            EXPECT_TRUE(d.is_regex && d.is_word && !d.is_fav);
        }
    }
    // The two originals stay next to the two imported copies, since importing adds and doesn't
    // merge.
    EXPECT_EQ(model().matchedRecords(), 4);

    // A quote error stops the import before anything is written.
    QFile broken(file);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The stray quote sits in the second data row. The valid row before it must not be stored
    // either, so the count stays at four.
    broken.write("keyword\treplace\na\tb\nc\"d\te\nf\tg");
    broken.close();
    model().importDicts();
    EXPECT_EQ(m_port.errors.size(), 1);
    EXPECT_EQ(ObjectStore::count<RDict>(), 4);

    // A header alone adds nothing and still clears the selection.
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("keyword\treplace\tpriority\toptions");
    broken.close();
    model().importDicts();
    EXPECT_TRUE(model().selection().isEmpty());
    EXPECT_EQ(ObjectStore::count<RDict>(), 4);

    // A failed write is reported and sends no event.
    m_port.events.clear();
    // The folder doesn't exist, so the file can't be opened for writing.
    m_port.path = m_dir.filePath(QStringLiteral("missing/folder/out.tsv"));
    model().exportDicts(true);
    // The messages add up over the test: one from the broken import and one from this export. The
    // import of a bare header added none.
    EXPECT_EQ(m_port.errors.size(), 2);
    EXPECT_TRUE(m_port.events.isEmpty());
}

} // namespace
